#include "discovery/codecs/K9Codec.h"

#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/codecs/ReplyBytes.h"

#include <array>
#include <cstring>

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

// The last line containing "-" + key, for every key, in one pass over the bytes. Containment,
// not a prefix test: "ddn" also matches the "ddnsuser" and "ddnspswd" lines. Lines end at CR,
// LF or CR LF; empty lines hold no key, so any run of them is one break.
std::array<QByteArrayView, KeyCount> lastLines(QByteArrayView text)
{
  const char *p = text.data();
  const qsizetype size = text.size();
  auto keyAt = [&](qsizetype at, Key k) {
    const QByteArrayView key = kKeys[k];
    if (size - at < key.size())
      return false;
    for (qsizetype i = 0; i < key.size(); ++i)
      if (p[at + i] != key[i])
        return false;
    return true;
  };
  auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
  std::array<qsizetype, KeyCount> startOf;
  startOf.fill(-1);
  for (const char *dash = static_cast<const char *>(std::memchr(p, '-', static_cast<std::size_t>(size)));
       dash != nullptr; dash = static_cast<const char *>(
                            std::memchr(dash + 1, '-', static_cast<std::size_t>(p + size - dash - 1)))) {
    const qsizetype i = dash - p;
    if (i + 1 == size)
      break;
    qsizetype lineStart = -1; // found only when a key matches
    // Only the keys that start with the next byte can match.
    auto mark = [&](Key k) {
      if (!keyAt(i + 1, k))
        return;
      if (lineStart < 0) {
        lineStart = i;
        while (lineStart > 0 && !isBreak(p[lineStart - 1]))
          --lineStart;
      }
      startOf[k] = lineStart;
    };
    switch (p[i + 1]) {
    case 'n':
      mark(Name);
      mark(NetMask);
      break;
    case 's':
      mark(Sn);
      mark(SDns);
      break;
    case 'p':
      mark(PortCtp);
      break;
    case 'i':
      mark(Ip);
      break;
    case 'm':
      mark(MDns);
      mark(Mac);
      break;
    case 'g':
      mark(Gw);
      break;
    case 'd':
      mark(DhcpEn);
      mark(DdnsUser);
      mark(DdnsPswd);
      mark(Ddn);
      break;
    case 'v':
      mark(Version);
      break;
    default:
      break;
    }
  }
  std::array<QByteArrayView, KeyCount> lines{};
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (startOf[k] < 0)
      continue;
    qsizetype end = startOf[k];
    while (end < size && !isBreak(p[end]))
      ++end;
    lines[k] = text.sliced(startOf[k], end - startOf[k]);
  }
  return lines;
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
