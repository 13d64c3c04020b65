/*
 * Answers K9 text datagrams for one simulated camera: a search returns the current settings, and a
 * setip command is parsed into a map, checked and applied. handleSet checks framing and keys
 * first, then whether the MAC and current address are this camera's, then the password, then the
 * values. Settings change only after all of that. A wrong password and a success are answered; the
 * other outcomes of a setip command are just noted.
 */
#include "sim/K9Camera.h"

#include "sim/SimBytes.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");
// A setip body must hold each of these exactly once, in any order.
const QByteArray kSetKeys[] = {"sn",    "interface", "pswd", "dhcpen", "ip",  "netmask",
                               "defgw", "name",      "mdns", "sdns",   "mac", "port"};

// Returns at least one line, and text ending in CR LF yields an empty last one: "a\r\n" gives "a"
// and "". A lone CR or LF stays inside its line for the caller to refuse.
QList<QByteArray> splitCrLf(QByteArrayView text)
{
  QList<QByteArray> lines;
  for (;;) {
    const qsizetype at = text.indexOf(kCrLf);
    if (at < 0) {
      lines.append(text.toByteArray());
      return lines;
    }
    lines.append(text.first(at).toByteArray());
    text = text.sliced(at + 2);
  }
}

bool isDecimal(const QByteArray &text)
{
  // Nine digits at most, so 999999999 is the largest value and still fits an int.
  if (text.isEmpty() || text.size() > 9)
    return false;
  for (char c : text)
    if (c < '0' || c > '9')
      return false;
  return true;
}

QString quoted(const QByteArray &bytes)
{
  return u"'"_s + QString::fromLatin1(bytes) + u"'"_s;
}

} // namespace

K9Camera::K9Camera(CameraSetup setup, const QString &codePage) : SimCamera(std::move(setup))
{
  m_codec.select(codePage);
}

QByteArray K9Camera::searchReply() const
{
  QByteArray r = QByteArrayLiteral("REPLY * CTP/1.0\r\n");
  auto line = [&r](const char *key, const QByteArray &value) {
    // The key is wrapped because '-' + key would be pointer arithmetic, not joined text.
    r += '-' + QByteArray(key) + ' ' + value + kCrLf;
  };
  line("name", m_codec.encode(m_setup.name));
  line("sn", m_codec.encode(m_setup.serial));
  line("portctp", QByteArray::number(m_setup.httpPort));
  line("ip", m_setup.ip.toLatin1());
  line("netmask", m_setup.mask.toLatin1());
  line("mdns", m_setup.dns1.toLatin1());
  line("sdns", m_setup.dns2.toLatin1());
  line("gw", m_setup.gateway.toLatin1());
  line("dhcpen", m_setup.dhcp ? "1" : "0");
  line("version", m_codec.encode(m_setup.version));
  line("mac", m_codec.encode(m_setup.id));
  line("ddnsuser", m_codec.encode(m_setup.ddnsUser));
  line("ddnspswd", m_codec.encode(m_setup.ddnsPassword));
  line("ddn", m_codec.encode(m_setup.ddnsServer));
  return r;
}

QList<SimReply> K9Camera::handle(const QByteArray &data, const QHostAddress &from, quint16 fromPort)
{
  // The search text counts anywhere in the datagram and is tested first, so a setip command
  // containing it is answered as a search.
  if (data.contains("SEARCH * CTP/1.0"))
    return {replyTo(from, fromPort, searchReply())};
  if (data.startsWith("CMD setip CTP/1.0\r\n"))
    return handleSet(data, from, fromPort);
  note(SimEvent::Kind::Ignored, from, fromPort, u"neither a search nor a setip command"_s);
  return {};
}

QList<SimReply> K9Camera::handleSet(const QByteArray &data, const QHostAddress &from, quint16 fromPort)
{
  auto refuse = [&](const QString &why) {
    note(SimEvent::Kind::Refused, from, fromPort, why);
    return QList<SimReply>();
  };

  const qsizetype headEnd = data.indexOf("\r\n\r\n");
  if (headEnd < 0)
    return refuse(u"the header does not end with CR LF CR LF"_s);
  // Left unset until the header is seen, which tells a missing length from a length of 0.
  std::optional<qsizetype> contentLength;
  const QList<QByteArray> head = splitCrLf(QByteArrayView(data).first(headEnd));
  for (qsizetype i = 1; i < head.size(); ++i) {
    const qsizetype colon = head[i].indexOf(':');
    // Header names match in any case and with blanks around them; other header lines are skipped.
    // If the length is given twice, the last one counts.
    if (colon < 0 || head[i].first(colon).trimmed().toLower() != "content-length")
      continue;
    const QByteArray value = head[i].sliced(colon + 1).trimmed();
    if (!isDecimal(value))
      return refuse(u"Content-Length %1 is not a number"_s.arg(quoted(value)));
    contentLength = value.toLongLong();
  }
  if (!contentLength)
    return refuse(u"no Content-Length header"_s);
  const QByteArray body = data.sliced(headEnd + 4);
  if (*contentLength != body.size())
    return refuse(u"Content-Length %1 but the body has %2 bytes"_s.arg(*contentLength).arg(body.size()));
  if (!body.endsWith("\r\n\r\n"))
    return refuse(u"the body does not end with CR LF CR LF"_s);

  QMap<QByteArray, QByteArray> values;
  for (const QByteArray &line : splitCrLf(QByteArrayView(body).chopped(4))) {
    // The first blank ends the key, so values may hold blanks or be empty: "-name Front door"
    // gives "name" and "Front door". In a line starting with '-' the blank is at 1 or later, so
    // the key length below cannot be negative.
    const qsizetype blank = line.indexOf(' ');
    if (!line.startsWith('-') || blank < 0 || line.contains('\r') || line.contains('\n'))
      return refuse(u"malformed body line %1"_s.arg(quoted(line)));
    const QByteArray key = line.sliced(1, blank - 1);
    if (std::find(std::begin(kSetKeys), std::end(kSetKeys), key) == std::end(kSetKeys))
      return refuse(u"unknown key -%1"_s.arg(QString::fromLatin1(key)));
    if (values.contains(key))
      return refuse(u"key -%1 given twice"_s.arg(QString::fromLatin1(key)));
    values.insert(key, line.sliced(blank + 1));
  }
  // With unknown and repeated keys refused above, the map now holds exactly the listed keys, and
  // the lookups below find an entry for each.
  for (const QByteArray &key : kSetKeys)
    if (!values.contains(key))
      return refuse(u"key -%1 is missing"_s.arg(QString::fromLatin1(key)));

  const QByteArray myMac = m_codec.encode(m_setup.id);
  if (SimBytes::MacKey(values["mac"]) != SimBytes::MacKey(myMac)) {
    note(SimEvent::Kind::Ignored, from, fromPort, u"set for MAC %1"_s.arg(quoted(values["mac"])));
    return {};
  }
  // This must be the address the camera has now, as the same text. After a command has changed the
  // address, the next one has to carry the new one.
  if (values["interface"] != m_setup.ip.toLatin1()) {
    note(SimEvent::Kind::Ignored, from, fromPort,
         u"-interface %1 is not this camera's address %2"_s.arg(quoted(values["interface"]), m_setup.ip));
    return {};
  }
  // Tested after MAC and address, so a camera that was not addressed does not answer with a
  // refusal.
  if (values["pswd"] != m_codec.encode(m_setup.password)) {
    note(SimEvent::Kind::Refused, from, fromPort, u"wrong password %1"_s.arg(quoted(values["pswd"])));
    return {replyTo(from, fromPort, unauthorizedReply())};
  }

  for (const char *key : {"ip", "netmask", "defgw", "mdns", "sdns"})
    if (!SimBytes::IsIPv4(values[key]))
      return refuse(u"-%1 %2 is not an IPv4 address"_s.arg(QLatin1StringView(key), quoted(values[key])));
  if (values["dhcpen"] != "0" && values["dhcpen"] != "1")
    return refuse(u"-dhcpen %1 is neither 0 nor 1"_s.arg(quoted(values["dhcpen"])));
  const QByteArray &port = values["port"];
  // isDecimal comes first, so toInt sees only digits; the range then makes the cast to quint16
  // exact.
  if (!isDecimal(port) || port.toInt() < 1 || port.toInt() > 65535)
    return refuse(u"-port %1 is not a port number"_s.arg(quoted(port)));

  // The answer leaves from the address the command was sent to, so build it before applying.
  const SimReply ok = replyTo(from, fromPort, okReply());
  m_setup.ip = QString::fromLatin1(values["ip"]);
  m_setup.mask = QString::fromLatin1(values["netmask"]);
  m_setup.gateway = QString::fromLatin1(values["defgw"]);
  m_setup.dns1 = QString::fromLatin1(values["mdns"]);
  m_setup.dns2 = QString::fromLatin1(values["sdns"]);
  m_setup.dhcp = values["dhcpen"] == "1";
  m_setup.httpPort = static_cast<quint16>(port.toInt());
  // The name is not checked and may be empty. MAC, serial number and password keep their values; a
  // setip command cannot change them.
  m_setup.name = m_codec.decode(values["name"]);
  note(SimEvent::Kind::Applied, from, fromPort,
       u"ip=%1 mask=%2 gw=%3 dns1=%4 dns2=%5 dhcp=%6 port=%7 name=%8"_s.arg(
           m_setup.ip, m_setup.mask, m_setup.gateway, m_setup.dns1, m_setup.dns2,
           m_setup.dhcp ? u"1"_s : u"0"_s, QString::number(m_setup.httpPort), m_setup.name));
  return {ok};
}
