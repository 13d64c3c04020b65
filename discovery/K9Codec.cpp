#include "discovery/K9Codec.h"

#include "core/AnsiCodec.h"
#include "core/Families.h"

#include <QStringList>

#include <array>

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

enum Key {
  Name,
  Sn,
  PortCtp,
  Ip,
  NetMask,
  MDns,
  SDns,
  Gw,
  DhcpEn,
  Version,
  Mac,
  DdnsUser,
  DdnsPswd,
  Ddn,
  KeyCount
};
constexpr std::array<QStringView, KeyCount> kKeys{u"name", u"sn",       u"portctp",  u"ip",     u"netmask",
                                                  u"mdns", u"sdns",     u"gw",       u"dhcpen", u"version",
                                                  u"mac",  u"ddnsuser", u"ddnspswd", u"ddn"};

// The value of every key, in one pass over the lines: the last line containing "-" + key
// wins, and its first key-length + 1 characters are dropped. Containment, not a prefix test:
// "ddn" also matches the "ddnsuser" and "ddnspswd" lines.
std::array<QString, KeyCount> lookupAll(QStringView text)
{
  std::array<QStringView, KeyCount> lastLine{};
  std::array<bool, KeyCount> found{};
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
      ++end;
    const QStringView line = text.sliced(start, end - start);
    for (qsizetype dash = line.indexOf(u'-'); dash >= 0; dash = line.indexOf(u'-', dash + 1)) {
      const QStringView rest = line.sliced(dash + 1);
      for (int k = 0; k < KeyCount; ++k) {
        if (rest.startsWith(kKeys[static_cast<std::size_t>(k)])) {
          lastLine[static_cast<std::size_t>(k)] = line;
          found[static_cast<std::size_t>(k)] = true;
        }
      }
    }
    start = end + 1;
  }
  std::array<QString, KeyCount> values;
  for (std::size_t k = 0; k < values.size(); ++k)
    if (found[k])
      values[k] = trimControls(lastLine[k].mid(kKeys[k].size() + 1)).toString();
  return values;
}

int number(const QString &value, int fallback)
{
  bool ok = false;
  const int n = value.toInt(&ok, 10);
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

  // Lines end at CR, LF or CR LF; empty lines hold no key, so any run of them is one break.
  const std::array<QString, KeyCount> v = lookupAll(whole);
  TDevInfo &d = m.dev;
  d.szName = ToAnsi(v[Name]);
  d.szSN = ToAnsi(v[Sn]);
  d.Port = static_cast<std::uint16_t>(number(v[PortCtp], 8001));
  d.szIP = ToAnsi(v[Ip]);
  d.szSubMask = ToAnsi(v[NetMask]);
  d.szDnsServer = ToAnsi(v[MDns]);
  d.szDnsServer2 = ToAnsi(v[SDns]);
  d.szGateway = ToAnsi(v[Gw]);
  d.IpAss = static_cast<std::uint8_t>(number(v[DhcpEn], 0));
  d.szVersion = ToAnsi(v[Version]);
  d.szMac = ToAnsi(v[Mac]);
  d.szDDnsUser = ToAnsi(v[DdnsUser]);
  d.szDDnsPwd = ToAnsi(v[DdnsPswd]);
  d.szDDnsServer = ToAnsi(v[Ddn]);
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
