#include "K9Codec.h"

#include "AnsiCodec.h"
#include "Families.h"

#include <QStringList>

namespace K9Codec {
namespace {

const QString kReplyMarker = QStringLiteral("REPLY * CTP/1.0");
const QString kStatusOk = QStringLiteral("CTP/1.0 200 OK");
const QString kStatusUnauthorized = QStringLiteral("CTP/1.0 401 Unauthorized");

// Removes leading and trailing blanks and control characters.
QStringView trimControls(QStringView s)
{
  while (!s.isEmpty() && s.front().unicode() <= 0x20)
    s = s.sliced(1);
  while (!s.isEmpty() && s.back().unicode() <= 0x20)
    s.chop(1);
  return s;
}

// The last line containing "-" + key wins; its first key-length + 1 characters are dropped.
// Containment, not a prefix test: "ddn" also matches the "ddnsuser" and "ddnspswd" lines.
QString lookup(const QStringList &lines, const QString &key)
{
  const QString needle = u'-' + key;
  QString value;
  for (const QString &line : lines)
    if (line.contains(needle))
      value = trimControls(QStringView(line).mid(key.size() + 1)).toString();
  return value;
}

QByteArray text(const QStringList &lines, const char *key)
{
  return ToAnsi(lookup(lines, QString::fromLatin1(key)));
}

int number(const QStringList &lines, const char *key, int fallback)
{
  bool ok = false;
  const int n = lookup(lines, QString::fromLatin1(key)).toInt(&ok, 10);
  return ok ? n : fallback;
}

} // namespace

QByteArray SearchQuery()
{
  return QByteArrayLiteral("SEARCH * CTP/1.0\r\n\r\n");
}

Message Parse(const QByteArray &datagram)
{
  Message m;
  // Text ends at a NUL byte, as with any C string the cameras send.
  const qsizetype nul = datagram.indexOf('\0');
  const QString whole = FromAnsi(nul < 0 ? datagram : datagram.left(nul));
  if (whole.isEmpty())
    return m;

  if (!whole.contains(kReplyMarker)) {
    const bool ok = whole.contains(kStatusOk);
    if (ok || whole.contains(kStatusUnauthorized)) {
      m.kind = Kind::StatusReply;
      m.accepted = ok;
      m.text = whole;
    }
    return m;
  }

  QString normalized = whole;
  normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  const QStringList lines = normalized.split(u'\n');

  TDevInfo &d = m.dev;
  d.szName = text(lines, "name");
  d.szSN = text(lines, "sn");
  d.Port = static_cast<std::uint16_t>(number(lines, "portctp", 8001));
  d.szIP = text(lines, "ip");
  d.szSubMask = text(lines, "netmask");
  d.szDnsServer = text(lines, "mdns");
  d.szDnsServer2 = text(lines, "sdns");
  d.szGateway = text(lines, "gw");
  d.IpAss = static_cast<std::uint8_t>(number(lines, "dhcpen", 0));
  d.szVersion = text(lines, "version");
  d.szMac = text(lines, "mac");
  d.szDDnsUser = text(lines, "ddnsuser");
  d.szDDnsPwd = text(lines, "ddnspswd");
  d.szDDnsServer = text(lines, "ddn");
  d.nDevType = FamilyType::K9;
  d.nCnt = Family(FamilyType::K9).parsedLifetime;
  m.kind = Kind::SearchReply;
  return m;
}

SetCommand BuildSetCommand(const TDevInfo &n, const QByteArray &oldip, const QByteArray &pwd)
{
  struct Line
  {
    const char *key;
    QByteArray value;
  };
  const Line lines[] = {
      {"-sn ", n.szSN},          {"-interface ", oldip},
      {"-pswd ", pwd},           {"-dhcpen ", n.IpAss == 1 ? QByteArrayLiteral("1") : QByteArrayLiteral("0")},
      {"-ip ", n.szIP},          {"-netmask ", n.szSubMask},
      {"-defgw ", n.szGateway},  {"-name ", n.szName},
      {"-mdns ", n.szDnsServer}, {"-sdns ", n.szDnsServer2},
      {"-mac ", n.szMac},        {"-port ", QByteArray::number(n.Port)},
  };
  SetCommand out;
  QByteArray body;
  for (const Line &line : lines) {
    // A line break inside a value would start a line of its own choosing (another -ip, -pswd).
    if (line.value.contains('\r') || line.value.contains('\n')) {
      out.error = QStringLiteral("The value of %1contains a line break.").arg(QString::fromLatin1(line.key));
      return out;
    }
    body += line.key + line.value + "\r\n";
  }
  body += "\r\n";
  out.datagram =
      "CMD setip CTP/1.0\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
  return out;
}

} // namespace K9Codec
