#include "sim/K5Camera.h"

#include "sim/SimBytes.h"

using namespace Qt::StringLiterals;

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");
const QByteArray kEnd = QByteArrayLiteral("\r\n\r\n");

// Five digits at most, so a later toInt or toUInt cannot overflow (99999 is the largest). Signs
// and blanks, which those conversions would accept, are refused here.
bool isDecimal(QByteArrayView text)
{
  if (text.isEmpty() || text.size() > 5)
    return false;
  for (char c : text)
    if (c < '0' || c > '9')
      return false;
  return true;
}

// A range check for anything stored in a quint16: "65536" passes isDecimal but fails here. least
// is 1 where zero makes no valid value, otherwise 0.
bool isPort(QByteArrayView text, int least)
{
  return isDecimal(text) && text.toInt() >= least && text.toInt() <= 65535;
}

QString quoted(QByteArrayView bytes)
{
  return u"'"_s + QString::fromLatin1(bytes) + u"'"_s;
}

// Splits a request into its header values and body. The header must be the request line, then
// exactly the named lines in that order ("Name:value", no blank after the colon), then an empty
// line. Returns why it is malformed, or empty.
QString splitRequest(const QByteArray &data, QByteArrayView requestLine,
                     std::initializer_list<QByteArrayView> names, QList<QByteArray> &values, QByteArray &body)
{
  const qsizetype headEnd = data.indexOf(kEnd);
  if (headEnd < 0)
    return u"the header does not end with CR LF CR LF"_s;
  // A bare LF splits as well; it then either upsets the line count or leaves a line without its
  // CR, and both are refused below.
  const QList<QByteArray> lines = data.first(headEnd).split('\n');
  if (lines.size() != qsizetype(names.size()) + 1)
    return u"%1 header lines, expected %2"_s.arg(lines.size()).arg(names.size() + 1);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Every line but the last ends in CR before the LF split at; the last one's CR LF is the
    // start of the header's end.
    QByteArrayView line = lines[i];
    if (i + 1 < lines.size()) {
      if (!line.endsWith('\r'))
        return u"header line %1 does not end with CR LF"_s.arg(i + 1);
      line.chop(1);
    }
    if (line.contains('\r'))
      return u"a stray CR in header line %1"_s.arg(i + 1);
    if (i == 0) {
      if (line != requestLine)
        return u"request line %1"_s.arg(quoted(line));
      continue;
    }
    const QByteArrayView name = *(names.begin() + (i - 1));
    // The size is tested before the index, so a line holding just the name, with no colon, is
    // refused instead of being read past its end.
    if (!line.startsWith(name) || line.size() <= name.size() || line[name.size()] != ':')
      return u"header line %1 is %2, expected %3:..."_s.arg(i + 1).arg(quoted(line), quoted(name));
    // A blank after the colon stays in the value: "CSeq: 1" gives " 1", which the callers'
    // comparisons then refuse. "Name:" alone gives an empty value.
    values.append(line.sliced(name.size() + 1).toByteArray());
  }
  body = data.sliced(headEnd + 4);
  return {};
}

// "verb set -key1 v1 -key2 v2 ...": the values of the given keys, which must all be there in
// that order, each followed by one blank-free value (empty values allowed).
QString parseOptions(QByteArrayView text, QByteArrayView verb, std::initializer_list<QByteArrayView> keys,
                     QList<QByteArray> &values)
{
  // Splitting at each single blank keeps empty values: "-fuser  -fpasswd x" gives "-fuser", "",
  // "-fpasswd", "x". The count is two words plus two for each key, so 18 for the eight netconf
  // keys; a value with a blank in it changes the count and is refused.
  const QList<QByteArray> words = text.toByteArray().split(' ');
  if (words.size() != 2 + 2 * qsizetype(keys.size()) || words[0] != verb || words[1] != "set")
    return u"body %1 is not '%2 set' with %3 options"_s.arg(quoted(text), QString::fromLatin1(verb))
        .arg(keys.size());
  qsizetype i = 2;
  for (QByteArrayView key : keys) {
    // Comparing the sizes first makes sure there is a character to slice off, even when the word
    // is empty.
    if (words[i].size() != key.size() + 1 || !words[i].startsWith('-') || words[i].sliced(1) != key)
      return u"option %1 where -%2 belongs"_s.arg(quoted(words[i]), QString::fromLatin1(key));
    values.append(words[i + 1]);
    i += 2;
  }
  return {};
}

bool isMac(QByteArrayView text)
{
  return !SimBytes::MacDigits(text).isEmpty();
}

} // namespace

K5Camera::K5Camera(CameraSetup setup, const QString &codePage, const QHostAddress &replyTo, quint16 replyPort)
    : SimCamera(std::move(setup)), m_replyTo(replyTo), m_replyPort(replyPort)
{
  // Names, versions and logins pass through this codec in both directions; addresses, the MAC and
  // the device ID are handled as Latin-1.
  m_codec.select(codePage);
}

QByteArray K5Camera::searchReply(const QByteArray &clientId) const
{
  QByteArray body;
  // The parentheses matter: '=' + value makes a QByteArray first, while key + '=' would be pointer
  // arithmetic on the key.
  auto line = [&body](const char *key, const QByteArray &value) { body += key + ('=' + value) + kCrLf; };
  const auto num = [](int n) { return QByteArray::number(n); };
  // Keys in the order a first-occurrence lookup needs (see the class comment).
  line("Device-ID", m_setup.id.toLatin1());
  line("Device-Name", m_codec.encode(m_setup.name));
  line("Device-Model", m_codec.encode(m_setup.model));
  line("IP", m_setup.ip.toLatin1());
  line("MASK", m_setup.mask.toLatin1());
  line("MAC", m_setup.mac.toLatin1());
  line("Gateway", m_setup.gateway.toLatin1());
  line("Http-Port", num(m_setup.httpPort));
  line("Software-Version", m_codec.encode(m_setup.version));
  line("Dhcp", m_setup.dhcp ? "1" : "0");
  // This key carries the DNS mode that -dnsstat sets; the dynamic DNS settings are in the DDNS-
  // keys below.
  line("Ddns", num(m_setup.dnsMode));
  line("Fdns", m_setup.dns1.toLatin1());
  line("Sdns", m_setup.dns2.toLatin1());
  line("DDNS-Enable", m_setup.ddnsEnable ? "1" : "0");
  line("DDNS-User", m_codec.encode(m_setup.ddnsUser));
  line("DDNS-Passwd", m_codec.encode(m_setup.ddnsPassword));
  line("DDNS-Host", m_codec.encode(m_setup.ddnsServer));
  line("DDNS-Port", num(m_setup.ddnsPort));
  // The length counts the body alone, whose last line already ends in CR LF. No blank line follows
  // it.
  return "HDS/1.0 200 OK\r\nCSeq:1\r\nClient-ID:" + clientId +
         "\r\nContent-Length:" + QByteArray::number(body.size()) + kEnd + body;
}

QList<SimReply> K5Camera::handle(const QByteArray &data, const QHostAddress &from, quint16 fromPort)
{
  // Only the first word picks the path. The rest of the request line is checked in splitRequest,
  // so "SEARCH x" is noted as a malformed search.
  if (data.startsWith("SEARCH "))
    return handleSearch(data, from, fromPort);
  if (data.startsWith("CMD ")) {
    handleCommand(data, from, fromPort);
    return {};
  }
  note(SimEvent::Kind::Ignored, from, fromPort, u"neither a search nor a command"_s);
  return {};
}

QList<SimReply> K5Camera::handleSearch(const QByteArray &data, const QHostAddress &from, quint16 fromPort)
{
  QList<QByteArray> values;
  QByteArray body;
  QString why = splitRequest(data, "SEARCH * HDS/1.0", {"CSeq", "Client-ID", "Accept-Type", "Content-Length"},
                             values, body);
  // values holds its four entries only when splitRequest found no fault, so the indexing has to
  // stay inside this test.
  if (why.isEmpty()) {
    if (values[0] != "1")
      why = u"CSeq %1 in a search"_s.arg(quoted(values[0]));
    else if (values[1].isEmpty())
      why = u"empty Client-ID"_s;
    else if (values[2] != "text/HDP")
      why = u"Accept-Type %1"_s.arg(quoted(values[2]));
    else if (values[3] != "0" || !body.isEmpty())
      why = u"Content-Length %1 with %2 bytes after the header"_s.arg(quoted(values[3])).arg(body.size());
  }
  if (!why.isEmpty()) {
    note(SimEvent::Kind::Ignored, from, fromPort, u"malformed search: "_s + why);
    return {};
  }
  return {replyTo(m_replyTo, m_replyPort, searchReply(values[1]))};
}

void K5Camera::handleCommand(const QByteArray &data, const QHostAddress &from, quint16 fromPort)
{
  auto refuse = [&](const QString &why) { note(SimEvent::Kind::Refused, from, fromPort, why); };
  QList<QByteArray> v;
  QByteArray body;
  if (const QString why = splitRequest(
          data, "CMD * HDS/1.0",
          {"CSeq", "Client-ID", "Accept-Type", "Authorization", "Device-ID", "Content-Length"}, v, body);
      !why.isEmpty())
    return refuse(u"malformed command: "_s + why);
  // These names follow the order of the header list passed above; changing one means changing the
  // other.
  const QByteArray &cseqText = v[0], &clientId = v[1], &acceptType = v[2], &auth = v[3], &deviceId = v[4],
                   &length = v[5];
  // The size test keeps out texts such as "25", which start with a valid digit. From here on the
  // number is 2, 3, 4 or 5.
  if (cseqText.size() != 1 || cseqText[0] < '2' || cseqText[0] > '5')
    return refuse(u"CSeq %1 is not a command (2..5)"_s.arg(quoted(cseqText)));
  const int cseq = cseqText[0] - '0';
  if (clientId.isEmpty())
    return refuse(u"empty Client-ID"_s);
  if (acceptType != "text/HDP")
    return refuse(u"Accept-Type %1"_s.arg(quoted(acceptType)));
  // The first colon ends the user name, so a password may hold colons but a user name may not:
  // "Basic a:b:c" has its colon at 7 and gives user "a" and password "b:c". Since "Basic " has no
  // colon, the position is at least 6 once the prefix matches.
  const qsizetype colon = auth.indexOf(':');
  if (!auth.startsWith("Basic ") || colon < 0)
    return refuse(u"Authorization %1 is not 'Basic user:password'"_s.arg(quoted(auth)));
  // A command for another camera is normal traffic, so it is noted as Ignored, not Refused. The
  // faults tested before this point are refused whichever camera the command names.
  if (deviceId != m_setup.id.toLatin1()) {
    note(SimEvent::Kind::Ignored, from, fromPort, u"command for Device-ID %1"_s.arg(quoted(deviceId)));
    return;
  }
  if (!isDecimal(length))
    return refuse(u"Content-Length %1 is not a number"_s.arg(quoted(length)));
  if (!body.endsWith(kEnd))
    return refuse(u"the body does not end with CR LF CR LF"_s);
  // The name command counts its body without the closing CR LF CR LF, the others with it.
  const qsizetype expected = cseq == 4 ? body.size() - 4 : body.size();
  if (length.toLongLong() != expected)
    return refuse(
        u"Content-Length %1 for CSeq %2, expected %3 (bytes%4)"_s.arg(QString::fromLatin1(length))
            .arg(cseq)
            .arg(expected)
            .arg(cseq == 4 ? u" without the closing CR LF CR LF"_s : u", closing CR LF CR LF included"_s));
  // The ending was checked above, so there are four bytes to drop. The view points into body,
  // which must outlive the call to apply.
  const QByteArrayView text = QByteArrayView(body).chopped(4);
  if (text.contains('\r') || text.contains('\n'))
    return refuse(u"a line break inside the body"_s);

  const QByteArray user = auth.sliced(6, colon - 6);
  const QByteArray password = auth.sliced(colon + 1);
  QString applied;
  if (const QString why = apply(cseq, text, user, password, &applied); !why.isEmpty())
    return refuse(why);
  note(SimEvent::Kind::Applied, from, fromPort, applied);
}

QString K5Camera::apply(int cseq, QByteArrayView text, const QByteArray &user, const QByteArray &password,
                        QString *applied)
{
  const bool ownLogin = user == m_codec.encode(m_setup.user) && password == m_codec.encode(m_setup.password);
  QString wrongLogin =
      u"wrong user or password '%1:%2'"_s.arg(m_codec.decode(user), m_codec.decode(password));
  QList<QByteArray> v;
  switch (cseq) {
  case 2: {
    if (QString why = parseOptions(
            text, "netconf",
            {"ipaddr", "netmask", "gateway", "dhcp", "fdnsip", "sdnsip", "dnsstat", "hwaddr"}, v);
        !why.isEmpty())
      return why;
    if (!ownLogin)
      return wrongLogin;
    for (int i : {0, 1, 2, 4, 5})
      if (!SimBytes::IsIPv4(v[i]))
        return u"%1 is not an IPv4 address"_s.arg(quoted(v[i]));
    if (v[3] != "on" && v[3] != "off")
      return u"-dhcp %1 is neither on nor off"_s.arg(quoted(v[3]));
    if (!isPort(v[6], 0))
      return u"-dnsstat %1 is not a number"_s.arg(quoted(v[6]));
    if (!isMac(v[7]))
      return u"-hwaddr %1 is not a MAC address"_s.arg(quoted(v[7]));
    m_setup.ip = QString::fromLatin1(v[0]);
    m_setup.mask = QString::fromLatin1(v[1]);
    m_setup.gateway = QString::fromLatin1(v[2]);
    m_setup.dhcp = v[3] == "on";
    m_setup.dns1 = QString::fromLatin1(v[4]);
    m_setup.dns2 = QString::fromLatin1(v[5]);
    m_setup.dnsMode = static_cast<quint16>(v[6].toUInt());
    m_setup.mac = QString::fromLatin1(v[7]);
    *applied = u"ip=%1 mask=%2 gw=%3 dhcp=%4 dns1=%5 dns2=%6 dnsstat=%7 mac=%8"_s.arg(
        m_setup.ip, m_setup.mask, m_setup.gateway, QString::fromLatin1(v[3]), m_setup.dns1, m_setup.dns2,
        QString::number(m_setup.dnsMode), m_setup.mac);
    return {};
  }
  case 3:
    if (QString why = parseOptions(text, "httpport", {"httpport"}, v); !why.isEmpty())
      return why;
    if (!ownLogin)
      return wrongLogin;
    if (!isPort(v[0], 1))
      return u"-httpport %1 is not a port number"_s.arg(quoted(v[0]));
    m_setup.httpPort = static_cast<quint16>(v[0].toUInt());
    *applied = u"port=%1"_s.arg(m_setup.httpPort);
    return {};
  case 4: {
    // The name may hold blanks; the full stop after it is not part of it.
    constexpr QByteArrayView kPrefix = "dnameset set -name ";
    if (!text.startsWith(kPrefix) || !text.endsWith('.'))
      return u"body %1 is not 'dnameset set -name NAME.'"_s.arg(quoted(text));
    if (!ownLogin)
      return wrongLogin;
    m_setup.name = m_codec.decode(text.sliced(kPrefix.size()).chopped(1).toByteArray());
    *applied = u"name=%1"_s.arg(m_setup.name);
    return {};
  }
  case 5:
    if (QString why = parseOptions(text, "ddnsset", {"fenable", "fport", "fuser", "fpasswd", "fhost"}, v);
        !why.isEmpty())
      return why;
    if (user != v[2] || password != v[3])
      return u"login '%1:%2' is not the command's DDNS user and password"_s.arg(m_codec.decode(user),
                                                                                m_codec.decode(password));
    if (v[0] != "on" && v[0] != "off")
      return u"-fenable %1 is neither on nor off"_s.arg(quoted(v[0]));
    if (!isPort(v[1], 0))
      return u"-fport %1 is not a port number"_s.arg(quoted(v[1]));
    m_setup.ddnsEnable = v[0] == "on";
    m_setup.ddnsPort = static_cast<quint16>(v[1].toUInt());
    m_setup.ddnsUser = m_codec.decode(v[2]);
    m_setup.ddnsPassword = m_codec.decode(v[3]);
    m_setup.ddnsServer = m_codec.decode(v[4]);
    *applied = u"ddns=%1 port=%2 user=%3 password=%4 host=%5"_s.arg(
        QString::fromLatin1(v[0]), QString::number(m_setup.ddnsPort), m_setup.ddnsUser, m_setup.ddnsPassword,
        m_setup.ddnsServer);
    return {};
  }
  return u"CSeq %1"_s.arg(cseq);
}
