#include "discovery/W4Codec.h"

#include "core/AnsiCodec.h"
#include "core/Families.h"

namespace W4Codec {
namespace {

// Parse() reads up to index 16, so a search reply with fewer fields is ignored; fields beyond
// these are counted but not kept.
constexpr qsizetype kReplyFields = 17;

bool isSpace(QChar c)
{
  return c.unicode() >= 1 && c.unicode() <= 32;
}

// A quoted field from the opening quote at i; i ends after the closing quote (or at the end).
QString quoted(const QString &text, qsizetype &i)
{
  QString out;
  ++i;
  while (i < text.size()) {
    if (text[i] == u'"') {
      if (i + 1 < text.size() && text[i + 1] == u'"') {
        out += u'"';
        i += 2;
        continue;
      }
      ++i;
      return out;
    }
    out += text[i++];
  }
  return out;
}

bool unsafeField(const QByteArray &value)
{
  // The cast matters where char is signed: bytes from 128 up would be negative, count as below 32,
  // and names with accented letters would be refused.
  for (char c : value)
    if (c == ',' || (static_cast<unsigned char>(c) < 32))
      return true;
  return false;
}

} // namespace

QByteArray SearchQuery()
{
  return QByteArrayLiteral("IMAGIAQUERY,0");
}

QStringList SplitCommaText(const QString &input)
{
  const qsizetype nul = input.indexOf(QChar(0));
  const QString text = nul < 0 ? input : input.left(nul);
  QStringList fields;
  qsizetype i = 0;
  while (i < text.size() && isSpace(text[i]))
    ++i;
  while (i < text.size()) {
    if (text[i] == u'"') {
      fields.append(quoted(text, i));
    } else {
      const qsizetype start = i;
      while (i < text.size() && !isSpace(text[i]) && text[i] != u',')
        ++i;
      fields.append(text.mid(start, i - start));
    }
    while (i < text.size() && isSpace(text[i]))
      ++i;
    if (i < text.size() && text[i] == u',') {
      if (i + 1 == text.size())
        fields.append(QString());
      ++i;
      while (i < text.size() && isSpace(text[i]))
        ++i;
    }
  }
  return fields;
}

Message Parse(const QByteArray &datagram)
{
  Message m;
  const QString text = FromAnsi(datagram);
  const QStringList f = SplitCommaText(text);
  if (f.size() < 2 || f[0] != u"IMAGIAREPLY")
    return m;
  if (f[1] == u"3") {
    if (text.contains(u"success"))
      m.kind = Kind::SetAnswer;
    return m;
  }
  if (f[1] != u"0" || f.size() < kReplyFields)
    return m;

  TDevInfo &d = m.dev;
  d.szMac = ToAnsi(f[2]);
  const qsizetype colon = f[3].indexOf(u':');
  if (colon >= 0) {
    d.szIP = ToAnsi(f[3].left(colon));
    bool ok = false;
    const int port = f[3].mid(colon + 1).toInt(&ok, 10);
    d.Port = ok ? static_cast<std::uint16_t>(port) : 0;
  }
  d.szSubMask = ToAnsi(f[4]);
  d.szGateway = ToAnsi(f[5]);
  d.szName = ToAnsi(f[6]);
  d.szDnsServer = ToAnsi(f[9]);
  d.szDnsServer2 = ToAnsi(f[10]);
  d.szDDnsServer = ToAnsi(f[12]);
  d.szDDnsUser = f[14] == u"NULL" ? QByteArray() : ToAnsi(f[14]);
  d.szDDnsPwd = f[15] == u"NULL" ? QByteArray() : ToAnsi(f[15]);
  d.szVersion = ToAnsi(f[16]);
  d.nVer = 0;
  d.nDevType = FamilyType::W4;
  d.nCnt = Family(FamilyType::W4).parsedLifetime;
  m.kind = Kind::SearchReply;
  return m;
}

QByteArray Scramble(const QByteArray &password, const ScrambleKey &key)
{
  // Works on a copy, byte by byte with the eight key bytes in turn: the ninth byte meets the first
  // key byte again. The length stays the same, and a second pass with the same key restores the
  // password.
  QByteArray out = password;
  for (qsizetype i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(static_cast<std::uint8_t>(out[i]) ^ key[static_cast<std::size_t>(i % 8)]);
  return out;
}

Commands BuildSetCommands(const TDevInfo &n, const TDevInfo &o, const QByteArray &user, const QByteArray &pwd,
                          const ScrambleKey &key)
{
  Commands out;
  const QByteArray port = QByteArray::number(n.Port);
  // All values are checked before either command is built, so an error leaves both empty. The port
  // needs no check, being made from a number.
  const QList<QByteArray> fields{o.szMac,  n.szMac,       n.szIP,         n.szSubMask, n.szGateway,
                                 n.szName, n.szDnsServer, n.szDnsServer2, user,        pwd};
  for (const QByteArray &field : fields) {
    if (unsafeField(field)) {
      out.error =
          QStringLiteral("\"%1\" holds a comma or a control character, which the camera would read as "
                         "a field boundary; nothing was sent.")
              .arg(FromAnsi(field == pwd ? QByteArrayLiteral("(password)") : field));
      // The message names the value at fault, but a value equal to the password is replaced, so
      // the password is not shown.
      return out;
    }
  }
  out.credentials = "IMAGIAQUERY,3," + n.szMac + ',' + n.szName + ',' + user + ',' + Scramble(pwd, key);
  out.settings = "IMAGIAQUERY,9," + o.szMac + ',' + n.szMac + ',' + n.szIP + ':' + port + ',' + n.szSubMask +
                 ',' + n.szGateway + ',' + n.szName + ",null,null," + n.szDnsServer + ',' + n.szDnsServer2 +
                 ',' + user + ',' + pwd + ',';
  return out;
}

} // namespace W4Codec
