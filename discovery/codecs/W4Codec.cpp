#include "discovery/codecs/W4Codec.h"

#include "core/AddressText.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/codecs/ReplyBytes.h"

#include <algorithm>

namespace W4Codec {
namespace {

constexpr qsizetype kReplyFields = 17;
// A name with blanks arrives as several fields; more words than this are no name.
constexpr qsizetype kMaxNameWords = 32;
constexpr qsizetype kNameField = 6;
constexpr qsizetype kDnsField = 9;

bool isSpace(char c)
{
  const auto u = static_cast<unsigned char>(c);
  return u >= 1 && u <= 32;
}

// One field as it stands in the text: quoted fields still hold their doubled quotes.
struct Field
{
  QByteArrayView raw;
  bool quoted = false;
};

// Calls emit(field) for every field, in order.
template <typename Emit> void splitFields(QByteArrayView input, Emit &&emit)
{
  const qsizetype nul = input.indexOf('\0');
  const QByteArrayView text = nul < 0 ? input : input.first(nul);
  qsizetype i = 0;
  while (i < text.size() && isSpace(text[i]))
    ++i;
  while (i < text.size()) {
    if (text[i] == '"') {
      // To the closing quote (or the end); a doubled quote stays inside.
      const qsizetype start = ++i;
      while (i < text.size()) {
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            i += 2;
            continue;
          }
          break;
        }
        ++i;
      }
      emit(Field{text.sliced(start, i - start), true});
      if (i < text.size())
        ++i; // the closing quote
    } else {
      const qsizetype start = i;
      while (i < text.size() && !isSpace(text[i]) && text[i] != ',')
        ++i;
      emit(Field{text.sliced(start, i - start), false});
    }
    while (i < text.size() && isSpace(text[i]))
      ++i;
    if (i < text.size() && text[i] == ',') {
      if (i + 1 == text.size())
        emit(Field{QByteArrayView(), false});
      ++i;
      while (i < text.size() && isSpace(text[i]))
        ++i;
    }
  }
}

// The field's text: a view into the datagram, or into storage for a quoted field that holds
// doubled quotes.
QByteArrayView fieldText(const Field &f, QByteArray &storage)
{
  if (!f.quoted || !f.raw.contains('"'))
    return f.raw;
  storage.clear();
  for (qsizetype i = 0; i < f.raw.size(); ++i) {
    storage.append(f.raw[i]);
    if (f.raw[i] == '"')
      ++i; // the second of a doubled quote
  }
  return storage;
}

void assignField(QByteArray &dst, const Field &f)
{
  QByteArray storage;
  AssignBytes(dst, fieldText(f, storage));
}

bool fieldIs(const Field &f, QByteArrayView literal)
{
  QByteArray storage;
  return fieldText(f, storage) == literal;
}

bool fieldIsIPv4(const Field &f)
{
  QByteArray storage;
  return IsValidIPv4(fieldText(f, storage).toByteArray());
}

} // namespace

QByteArray SearchQuery()
{
  return QByteArrayLiteral("IMAGIAQUERY,0");
}

QList<QByteArray> SplitCommaText(QByteArrayView text)
{
  QList<QByteArray> fields;
  splitFields(text, [&](const Field &f) { assignField(fields.emplace_back(), f); });
  return fields;
}

Message Parse(QByteArrayView datagram)
{
  Message m;
  Parse(datagram, m);
  return m;
}

void Parse(QByteArrayView datagram, Message &m)
{
  m.kind = Kind::Ignored;
  std::array<Field, kReplyFields + kMaxNameWords - 1> all{};
  qsizetype count = 0;
  splitFields(datagram, [&](const Field &field) {
    if (count < qsizetype(all.size()))
      all[static_cast<std::size_t>(count)] = field;
    ++count;
  });
  if (count < 2 || !fieldIs(all[0], "IMAGIAREPLY"))
    return;
  if (fieldIs(all[1], "3")) {
    if (datagram.contains("success"))
      m.kind = Kind::SetAnswer;
    return;
  }
  if (!fieldIs(all[1], "0") || count < kReplyFields)
    return;

  // A name with blanks splits into words that push the later fields along: its words are
  // joined again (with one blank each) when the DNS fields then read as addresses, and the
  // later fields are read where they stand.
  qsizetype extra = 0;
  if (const qsizetype k = count - kReplyFields; k > 0 && k < kMaxNameWords &&
                                                fieldIsIPv4(all[std::size_t(kDnsField + k)]) &&
                                                fieldIsIPv4(all[std::size_t(kDnsField + 1 + k)]))
    extra = k;
  const auto f = [&](qsizetype i) -> const Field & {
    return all[std::size_t(i <= kNameField ? i : i + extra)];
  };

  TDevInfo &d = m.dev;
  assignField(d.szMac, f(2));
  QByteArray storage;
  const QByteArrayView address = fieldText(f(3), storage);
  const qsizetype colon = address.indexOf(':');
  if (colon >= 0) {
    AssignBytes(d.szIP, address.first(colon));
    bool ok = false;
    const int port = address.sliced(colon + 1).toInt(&ok, 10);
    d.Port = ok ? static_cast<std::uint16_t>(port) : 0;
  } else {
    d.szIP.resize(0);
    d.Port = 0;
  }
  assignField(d.szSubMask, f(4));
  assignField(d.szGateway, f(5));
  assignField(d.szName, f(kNameField));
  for (qsizetype i = 1; i <= extra; ++i) {
    QByteArray word;
    d.szName.append(' ');
    d.szName.append(fieldText(all[std::size_t(kNameField + i)], word));
  }
  assignField(d.szDnsServer, f(9));
  assignField(d.szDnsServer2, f(10));
  assignField(d.szDDnsServer, f(12));
  if (fieldIs(f(14), "NULL"))
    d.szDDnsUser.resize(0);
  else
    assignField(d.szDDnsUser, f(14));
  if (fieldIs(f(15), "NULL"))
    d.szDDnsPwd.resize(0);
  else
    assignField(d.szDDnsPwd, f(15));
  assignField(d.szVersion, f(16));
  d.nVer = 0;
  d.nDevType = FamilyType::W4;
  d.nCnt = Family(FamilyType::W4).parsedLifetime;
  m.kind = Kind::SearchReply;
}

QByteArray Scramble(const QByteArray &password, const ScrambleKey &key)
{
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
  // The addresses are checked as addresses before this; a blank secondary DNS server is the
  // family's way of sending none, so only their commas and control characters count here.
  const auto refuse = [&](const QByteArray &field, const char *holds) {
    out.error =
        QStringLiteral("\"%1\" holds %2, which the camera would read as a field boundary; "
                       "nothing was sent.")
            .arg(FromAnsi(field == pwd ? QByteArrayLiteral("(password)") : field), QLatin1StringView(holds));
  };
  for (const QByteArray &field : {n.szName, user, pwd})
    if (SplitsCommaFields(field)) {
      refuse(field, "a blank, a comma or a control character");
      return out;
    }
  for (const QByteArray &field :
       {o.szMac, n.szMac, n.szIP, n.szSubMask, n.szGateway, n.szDnsServer, n.szDnsServer2})
    if (std::any_of(field.begin(), field.end(),
                    [](char c) { return c == ',' || static_cast<unsigned char>(c) < 32; })) {
      refuse(field, "a comma or a control character");
      return out;
    }
  out.credentials = "IMAGIAQUERY,3," + n.szMac + ',' + n.szName + ',' + user + ',' + Scramble(pwd, key);
  out.settings = "IMAGIAQUERY,9," + o.szMac + ',' + n.szMac + ',' + n.szIP + ':' + port + ',' + n.szSubMask +
                 ',' + n.szGateway + ',' + n.szName + ",null,null," + n.szDnsServer + ',' + n.szDnsServer2 +
                 ',' + user + ',' + pwd + ',';
  return out;
}

} // namespace W4Codec
