#include "discovery/K9Codec.h"

#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/ReplyBytes.h"

#include <array>

namespace K9Codec {
namespace {

constexpr QByteArrayView kReplyMarker("REPLY * CTP/1.0");
constexpr QByteArrayView kStatusOk("CTP/1.0 200 OK");
constexpr QByteArrayView kStatusUnauthorized("CTP/1.0 401 Unauthorized");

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
constexpr std::array<QByteArrayView, KeyCount> kKeys{"name", "sn",       "portctp",  "ip",     "netmask",
                                                     "mdns", "sdns",     "gw",       "dhcpen", "version",
                                                     "mac",  "ddnsuser", "ddnspswd", "ddn"};

// The last line containing "-" + key, for every key, in one pass over the lines. Containment,
// not a prefix test: "ddn" also matches the "ddnsuser" and "ddnspswd" lines. Lines end at CR,
// LF or CR LF; empty lines hold no key, so any run of them is one break.
std::array<QByteArrayView, KeyCount> lastLines(QByteArrayView text)
{
  std::array<QByteArrayView, KeyCount> lastLine{};
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
      ++end;
    const QByteArrayView line = text.sliced(start, end - start);
    for (qsizetype dash = line.indexOf('-'); dash >= 0; dash = line.indexOf('-', dash + 1)) {
      const QByteArrayView rest = line.sliced(dash + 1);
      for (std::size_t k = 0; k < kKeys.size(); ++k)
        if (rest.startsWith(kKeys[k]))
          lastLine[k] = line;
    }
    start = end + 1;
  }
  return lastLine;
}

// The value of a key's line: the line without its first key-length + 1 characters, trimmed of
// blanks and control characters. A key no line holds gives the empty value.
void value(QByteArray &dst, const std::array<QByteArrayView, KeyCount> &lines, Key key)
{
  QByteArray storage;
  AssignBytes(dst, TrimControls(AfterChars(lines[key], kKeys[key].size() + 1, storage)));
}

int number(const std::array<QByteArrayView, KeyCount> &lines, Key key, int fallback)
{
  if (lines[key].isNull())
    return fallback;
  QByteArray storage;
  bool ok = false;
  const int n = TrimControls(AfterChars(lines[key], kKeys[key].size() + 1, storage)).toInt(&ok, 10);
  return ok ? n : fallback;
}

} // namespace

QByteArray SearchQuery()
{
  return QByteArrayLiteral("SEARCH * CTP/1.0\r\n\r\n");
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
  // Text ends at a NUL byte, as with any C string the cameras send.
  const qsizetype nul = datagram.indexOf('\0');
  const QByteArrayView whole = nul < 0 ? datagram : datagram.first(nul);
  if (whole.isEmpty())
    return;

  if (!whole.contains(kReplyMarker)) {
    const bool ok = whole.contains(kStatusOk);
    if (ok || whole.contains(kStatusUnauthorized)) {
      m.kind = Kind::StatusReply;
      m.accepted = ok;
      m.text = FromAnsi(whole.toByteArray());
    }
    return;
  }

  const std::array<QByteArrayView, KeyCount> lines = lastLines(whole);
  TDevInfo &d = m.dev;
  value(d.szName, lines, Name);
  value(d.szSN, lines, Sn);
  d.Port = static_cast<std::uint16_t>(number(lines, PortCtp, 8001));
  value(d.szIP, lines, Ip);
  value(d.szSubMask, lines, NetMask);
  value(d.szDnsServer, lines, MDns);
  value(d.szDnsServer2, lines, SDns);
  value(d.szGateway, lines, Gw);
  d.IpAss = static_cast<std::uint8_t>(number(lines, DhcpEn, 0));
  value(d.szVersion, lines, Version);
  value(d.szMac, lines, Mac);
  value(d.szDDnsUser, lines, DdnsUser);
  value(d.szDDnsPwd, lines, DdnsPswd);
  value(d.szDDnsServer, lines, Ddn);
  d.nDevType = FamilyType::K9;
  d.nCnt = Family(FamilyType::K9).parsedLifetime;
  m.kind = Kind::SearchReply;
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
