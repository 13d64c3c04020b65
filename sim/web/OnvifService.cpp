#include "sim/web/OnvifService.h"

#include "sim/OnvifCamera.h"
#include "sim/SimBytes.h"
#include "sim/SimXml.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <bit>
#include <optional>

using namespace Qt::StringLiterals;
using OnvifNs::kTds;
using OnvifNs::kTt;

namespace {

// At most this many Configurable scopes (a real camera's table is small too).
constexpr qsizetype kMaxScopes = 16;

struct Fault
{
  bool sender = true;   // env:Sender (HTTP 400) or env:Receiver (HTTP 500)
  QStringList subcodes; // "ter:NotAuthorized", outermost first
  QString reason;
  QString detail; // for the log only
};

// What an operation did: the response element, or a fault; for a set, what changed.
struct Outcome
{
  QString response;
  std::optional<Fault> fault;
  QString change;
  bool isSet = false;
};

Fault senderFault(QStringList subcodes, const QString &reason, const QString &detail = {})
{
  return {true, std::move(subcodes), reason, detail};
}

Fault invalidArg(const QString &subcode, const QString &reason)
{
  return senderFault({u"ter:InvalidArgVal"_s, subcode}, reason);
}

QString el(const QString &qname, const QString &content)
{
  return u"<"_s + qname + u">"_s + content + u"</"_s + qname + u">"_s;
}

QString text(const QString &qname, const QString &value)
{
  return el(qname, SimXml::Escape(value));
}

QString boolText(bool value)
{
  return value ? u"true"_s : u"false"_s;
}

int prefixLength(const QString &mask)
{
  return std::popcount(QHostAddress(mask).toIPv4Address());
}

QString maskOf(int prefix)
{
  return QHostAddress(prefix == 0 ? 0u : ~0u << (32 - prefix)).toString();
}

// An address a camera can take: dotted IPv4, not 0.0.0.0, not multicast or broadcast.
bool isHostAddress(const QString &text)
{
  if (!SimBytes::IsIPv4(QStringView(text)))
    return false;
  const QHostAddress a(text);
  return a.toIPv4Address() != 0 && !a.isMulticast() && !a.isBroadcast();
}

std::optional<bool> xsdBool(const QString &text)
{
  if (text == u"true"_s || text == u"1"_s)
    return true;
  if (text == u"false"_s || text == u"0"_s)
    return false;
  return std::nullopt;
}

bool isHostname(const QString &name)
{
  static const QRegularExpression kLabel(u"^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"_s);
  if (name.isEmpty() || name.size() > 253)
    return false;
  for (const QString &label : name.split(u'.'))
    if (!kLabel.match(label).hasMatch())
      return false;
  return true;
}

// ---- HTTP -------------------------------------------------------------------------------

struct HttpRequest
{
  QByteArray method, target;
  QList<std::pair<QByteArray, QByteArray>> headers; // names in lower case
  QByteArray header(const QByteArray &name) const
  {
    for (const auto &[n, v] : headers)
      if (n == name)
        return v;
    return {};
  }
};

HttpRequest parseHead(const QByteArray &head)
{
  HttpRequest r;
  const QList<QByteArray> lines = head.split('\n');
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  r.method = first.value(0);
  r.target = first.value(1);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (colon > 0)
      r.headers.append({lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed()});
  }
  return r;
}

QByteArray httpReply(int status, const QByteArray &body, const QByteArray &extraHeaders = {})
{
  const char *reason = status == 200   ? "OK"
                       : status == 400 ? "Bad Request"
                       : status == 401 ? "Unauthorized"
                       : status == 404 ? "Not Found"
                       : status == 405 ? "Method Not Allowed"
                                       : "Internal Server Error";
  const QByteArray type =
      body.isEmpty() ? QByteArray() : "Content-Type: application/soap+xml; charset=utf-8\r\n";
  return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n" + extraHeaders + type +
         "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray envelope(const QString &body)
{
  return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<env:Envelope xmlns:env=\""_s + OnvifNs::kSoap +
          u"\" xmlns:tds=\""_s + kTds + u"\" xmlns:trt=\""_s + OnvifNs::kTrt + u"\" xmlns:tt=\""_s + kTt +
          u"\" xmlns:ter=\""_s + OnvifNs::kTer + u"\"><env:Body>"_s + body + u"</env:Body></env:Envelope>"_s)
      .toUtf8();
}

QByteArray faultReply(const QString &code, const QStringList &subcodes, const QString &reason)
{
  QString sub;
  for (auto it = subcodes.crbegin(); it != subcodes.crend(); ++it)
    sub = el(u"env:Subcode"_s, text(u"env:Value"_s, *it) + sub);
  const QString fault =
      el(u"env:Fault"_s, el(u"env:Code"_s, text(u"env:Value"_s, code) + sub) +
                             el(u"env:Reason"_s,
                                u"<env:Text xml:lang=\"en\">"_s + SimXml::Escape(reason) + u"</env:Text>"_s));
  // A fault of the sender is its bad request; the others are the server's.
  return httpReply(code == u"env:Sender"_s ? 400 : 500, envelope(fault));
}

// ---- HTTP Digest ----------------------------------------------------------------------------

QHash<QByteArray, QByteArray> digestParams(const QByteArray &value)
{
  QHash<QByteArray, QByteArray> out;
  qsizetype i = 0;
  const qsizetype n = value.size();
  // Bounded: every round consumes at least one character.
  while (i < n) {
    while (i < n && (value[i] == ' ' || value[i] == ','))
      ++i;
    const qsizetype eq = value.indexOf('=', i);
    if (eq < 0)
      break;
    const QByteArray key = value.mid(i, eq - i).trimmed().toLower();
    i = eq + 1;
    QByteArray v;
    if (i < n && value[i] == '"') {
      for (++i; i < n && value[i] != '"'; ++i) {
        if (value[i] == '\\' && i + 1 < n)
          ++i;
        v += value[i];
      }
      ++i; // the closing quote
    } else {
      const qsizetype comma = value.indexOf(',', i);
      const qsizetype end = comma < 0 ? n : comma;
      v = value.mid(i, end - i).trimmed();
      i = end;
    }
    out.insert(key, v);
  }
  return out;
}

const char *algorithmName(DigestOffer::Algorithm a)
{
  switch (a) {
  case DigestOffer::Algorithm::Md5:
    return "MD5";
  case DigestOffer::Algorithm::Md5Sess:
    return "MD5-sess";
  case DigestOffer::Algorithm::Sha256:
    return "SHA-256";
  case DigestOffer::Algorithm::Sha256Sess:
    return "SHA-256-sess";
  case DigestOffer::Algorithm::Sha512_256:
    return "SHA-512-256";
  }
  return "";
}

const char *qopOptions(DigestOffer::Qop q)
{
  switch (q) {
  case DigestOffer::Qop::Auth:
    return "auth";
  case DigestOffer::Qop::AuthInt:
    return "auth-int";
  case DigestOffer::Qop::Both:
    return "auth,auth-int";
  case DigestOffer::Qop::None:
    return "";
  }
  return "";
}

// The hash an offer's answers are made with; none for SHA-512-256, which Qt does not compute
// (an answer with it is refused as unchecked).
std::optional<QCryptographicHash::Algorithm> hashOf(DigestOffer::Algorithm a)
{
  switch (a) {
  case DigestOffer::Algorithm::Md5:
  case DigestOffer::Algorithm::Md5Sess:
    return QCryptographicHash::Md5;
  case DigestOffer::Algorithm::Sha256:
  case DigestOffer::Algorithm::Sha256Sess:
    return QCryptographicHash::Sha256;
  case DigestOffer::Algorithm::Sha512_256:
    break;
  }
  return std::nullopt;
}

// The WWW-Authenticate lines of a 401: every configured challenge, each with its own nonce.
QByteArray challenge(OnvifCamera &camera, bool stale)
{
  QList<QByteArray> challenges;
  for (const DigestOffer &offer : camera.setup().onvif.digest.offers) {
    QByteArray c = "Digest realm=\"" + QByteArray(OnvifService::kRealm) + '"';
    if (offer.qop != DigestOffer::Qop::None)
      c += ", qop=\"" + QByteArray(qopOptions(offer.qop)) + '"';
    c += ", nonce=\"" + camera.newDigestNonce() + "\", algorithm=" + algorithmName(offer.algorithm);
    if (offer.userhash)
      c += ", userhash=true";
    if (stale)
      c += ", stale=true";
    challenges.append(c);
  }
  if (camera.setup().onvif.digest.linePerChallenge)
    return "WWW-Authenticate: " + challenges.join("\r\nWWW-Authenticate: ") + "\r\n";
  return "WWW-Authenticate: " + challenges.join(", ") + "\r\n";
}

// The offer an answer claims to follow: its algorithm (none named: MD5) and its qop (none: the
// form without qop) among those offered.
const DigestOffer *answeredOffer(const OnvifCamera &camera, const QByteArray &algorithm,
                                 const QByteArray &qop)
{
  for (const DigestOffer &offer : camera.setup().onvif.digest.offers) {
    if (algorithm.compare(algorithmName(offer.algorithm), Qt::CaseInsensitive) != 0)
      continue;
    const bool fits =
        qop.isEmpty()   ? offer.qop == DigestOffer::Qop::None
        : qop == "auth" ? offer.qop == DigestOffer::Qop::Auth || offer.qop == DigestOffer::Qop::Both
                        : qop == "auth-int" &&
                              (offer.qop == DigestOffer::Qop::AuthInt || offer.qop == DigestOffer::Qop::Both);
    if (fits)
      return &offer;
  }
  return nullptr;
}

// Checks the request's HTTP Digest; empty when it is right, else why not. *stale: the answer is
// right for a nonce this camera no longer (or never) issued.
QString checkHttpDigest(const OnvifCamera &camera, const HttpRequest &request, const QByteArray &body,
                        QString *user, bool *stale)
{
  const QByteArray auth = request.header("authorization");
  if (!auth.toLower().startsWith("digest "))
    return auth.isEmpty() ? u"no HTTP Digest"_s : u"not an HTTP Digest authorization"_s;
  const QHash<QByteArray, QByteArray> p = digestParams(auth.mid(7));
  *user = QString::fromUtf8(p.value("username"));
  if (p.value("realm") != OnvifService::kRealm)
    return u"realm '%1'"_s.arg(QString::fromUtf8(p.value("realm")));
  const QByteArray qop = p.value("qop");
  const DigestOffer *offer = answeredOffer(camera, p.value("algorithm", "MD5"), qop);
  if (!offer)
    return u"algorithm '%1' with qop '%2' was not offered"_s.arg(QString::fromUtf8(p.value("algorithm")),
                                                                 QString::fromUtf8(qop));
  const std::optional<QCryptographicHash::Algorithm> hash = hashOf(offer->algorithm);
  if (!hash)
    return u"%1 answers are not checked here"_s.arg(QLatin1StringView(algorithmName(offer->algorithm)));
  const auto h = [&](const QByteArray &data) { return QCryptographicHash::hash(data, *hash).toHex(); };
  if (p.value("uri") != request.target)
    return u"uri '%1' is not the request's"_s.arg(QString::fromUtf8(p.value("uri")));
  if (!qop.isEmpty() && (p.value("nc").isEmpty() || p.value("cnonce").isEmpty()))
    return u"no nc or cnonce"_s;
  const CameraSetup &s = camera.setup();
  const bool hashedUser = p.value("userhash").compare("true", Qt::CaseInsensitive) == 0;
  if (hashedUser && !offer->userhash)
    return u"a hashed user name, not offered"_s;
  const QByteArray expectedUser =
      hashedUser ? h(s.user.toUtf8() + ':' + OnvifService::kRealm) : s.user.toUtf8();
  QByteArray ha1 = h(s.user.toUtf8() + ':' + OnvifService::kRealm + ':' + s.password.toUtf8());
  if (offer->algorithm == DigestOffer::Algorithm::Md5Sess ||
      offer->algorithm == DigestOffer::Algorithm::Sha256Sess)
    ha1 = h(ha1 + ':' + p.value("nonce") + ':' + p.value("cnonce"));
  QByteArray a2 = request.method + ':' + p.value("uri");
  if (qop == "auth-int")
    a2 += ':' + h(body);
  const QByteArray ha2 = h(a2);
  const QByteArray expected = qop.isEmpty() ? h(ha1 + ':' + p.value("nonce") + ':' + ha2)
                                            : h(ha1 + ':' + p.value("nonce") + ':' + p.value("nc") + ':' +
                                                p.value("cnonce") + ':' + qop + ':' + ha2);
  if (p.value("username") != expectedUser || p.value("response").toLower() != expected)
    return u"wrong user or password"_s;
  if (!camera.issuedDigestNonce(p.value("nonce"))) {
    *stale = true;
    return u"a nonce it did not issue"_s;
  }
  return {};
}

// ---- WS-Security -----------------------------------------------------------------------------

// Checks the envelope's UsernameToken; empty when it is right, else why not.
QString checkUsernameToken(const OnvifCamera &camera, const SimXmlNode *header, QString *user)
{
  const SimXmlNode *security = header ? header->child(OnvifNs::kWsse, u"Security") : nullptr;
  const SimXmlNode *token = security ? security->child(OnvifNs::kWsse, u"UsernameToken") : nullptr;
  if (!token)
    return u"no UsernameToken"_s;
  *user = token->childText(OnvifNs::kWsse, u"Username");
  const SimXmlNode *password = token->child(OnvifNs::kWsse, u"Password");
  if (!password)
    return u"no Password"_s;
  if (password->attributes.value(u"Type"_s) != OnvifNs::kPasswordDigest)
    return u"a password that is not a PasswordDigest"_s;
  const SimXmlNode *nonce = token->child(OnvifNs::kWsse, u"Nonce");
  if (!nonce)
    return u"no Nonce"_s;
  const QString created = token->childText(OnvifNs::kWsu, u"Created");
  const QDateTime when = QDateTime::fromString(created, Qt::ISODateWithMs);
  if (!when.isValid())
    return u"Created '%1' is not a time"_s.arg(created);
  const CameraSetup &s = camera.setup();
  const QByteArray raw = QByteArray::fromBase64(nonce->text.trimmed().toLatin1());
  const QByteArray digest = QCryptographicHash::hash(QByteArray(raw + created.toUtf8() + s.password.toUtf8()),
                                                     QCryptographicHash::Sha1)
                                .toBase64();
  if (*user != s.user || password->text.trimmed().toLatin1() != digest)
    return u"wrong user or password"_s;
  const qint64 off = camera.clock().secsTo(when);
  if (qAbs(off) > OnvifService::kCreatedWindowSeconds)
    return u"Created %1 is %2 s off the camera's clock"_s.arg(created).arg(off);
  return {};
}

// ---- Operations -------------------------------------------------------------------------------

QString dateTime(const QDateTime &t)
{
  const QDate d = t.date();
  const QTime c = t.time();
  return el(u"tt:Time"_s, text(u"tt:Hour"_s, QString::number(c.hour())) +
                              text(u"tt:Minute"_s, QString::number(c.minute())) +
                              text(u"tt:Second"_s, QString::number(c.second()))) +
         el(u"tt:Date"_s, text(u"tt:Year"_s, QString::number(d.year())) +
                              text(u"tt:Month"_s, QString::number(d.month())) +
                              text(u"tt:Day"_s, QString::number(d.day())));
}

QString response(const QString &operation, const QString &content = {})
{
  return el(u"tds:"_s + operation + u"Response"_s, content);
}

QString systemDateAndTime(const OnvifCamera &camera)
{
  const QDateTime now = camera.clock();
  return response(u"GetSystemDateAndTime"_s,
                  el(u"tds:SystemDateAndTime"_s,
                     text(u"tt:DateTimeType"_s, u"Manual"_s) + text(u"tt:DaylightSavings"_s, u"false"_s) +
                         el(u"tt:TimeZone"_s, text(u"tt:TZ"_s, u"UTC0"_s)) +
                         el(u"tt:UTCDateTime"_s, dateTime(now)) + el(u"tt:LocalDateTime"_s, dateTime(now))));
}

QString deviceInformation(const CameraSetup &s)
{
  return response(u"GetDeviceInformation"_s,
                  text(u"tds:Manufacturer"_s, s.onvif.manufacturer) + text(u"tds:Model"_s, s.model) +
                      text(u"tds:FirmwareVersion"_s, s.version) + text(u"tds:SerialNumber"_s, s.serial) +
                      text(u"tds:HardwareId"_s, s.onvif.hardwareId));
}

QString networkInterface(const QString &token, const QString &mac, bool dhcp, const QString &address,
                         const QString &mask, const QStringList &extra)
{
  const QString link =
      el(u"tt:AutoNegotiation"_s, u"true"_s) + el(u"tt:Speed"_s, u"100"_s) + el(u"tt:Duplex"_s, u"Full"_s);
  const QString entry =
      text(u"tt:Address"_s, address) + text(u"tt:PrefixLength"_s, QString::number(prefixLength(mask)));
  QString more;
  for (const QString &e : extra)
    more += el(u"tt:Manual"_s, text(u"tt:Address"_s, e.section(u'/', 0, 0)) +
                                   text(u"tt:PrefixLength"_s, e.section(u'/', 1, 1)));
  const QString config = dhcp ? QString(el(u"tt:FromDHCP"_s, entry) + el(u"tt:DHCP"_s, u"true"_s))
                              : QString(el(u"tt:Manual"_s, entry) + more + el(u"tt:DHCP"_s, u"false"_s));
  return u"<tds:NetworkInterfaces token=\""_s + token + u"\">"_s + el(u"tt:Enabled"_s, u"true"_s) +
         el(u"tt:Info"_s,
            text(u"tt:Name"_s, token) + text(u"tt:HwAddress"_s, mac) + text(u"tt:MTU"_s, u"1500"_s)) +
         el(u"tt:Link"_s, el(u"tt:AdminSettings"_s, link) + el(u"tt:OperSettings"_s, link) +
                              el(u"tt:InterfaceType"_s, u"6"_s)) +
         el(u"tt:IPv4"_s, el(u"tt:Enabled"_s, u"true"_s) + el(u"tt:Config"_s, config)) +
         u"</tds:NetworkInterfaces>"_s;
}

// The MAC of a second interface: the first's with its last digit changed.
QString secondMac(const QString &mac)
{
  QString m = mac;
  if (!m.isEmpty())
    m[m.size() - 1] = m.back() == u'1' ? u'2' : u'1';
  return m;
}

QString networkInterfaces(const CameraSetup &s)
{
  // Behind NAT the camera knows only its own address, not the one it is found at.
  const QString own = s.onvif.reportedIp.isEmpty() ? s.ip : s.onvif.reportedIp;
  QString out = networkInterface(u"eth0"_s, s.mac, s.dhcp, own, s.mask, s.onvif.extraAddresses);
  if (!s.onvif.secondIp.isEmpty())
    out += networkInterface(u"eth1"_s, secondMac(s.mac), false, s.onvif.secondIp, u"255.255.255.0"_s, {});
  return response(u"GetNetworkInterfaces"_s, out);
}

QString defaultGateway(const CameraSetup &s)
{
  const bool none = QHostAddress(s.gateway).toIPv4Address() == 0;
  QString v6;
  for (const QString &a : s.onvif.ipv6Gateways)
    v6 += text(u"tt:IPv6Address"_s, a);
  return response(
      u"GetNetworkDefaultGateway"_s,
      el(u"tds:NetworkGateway"_s, (none ? QString() : text(u"tt:IPv4Address"_s, s.gateway)) + v6));
}

QString dns(const CameraSetup &s)
{
  QString servers;
  const bool anyServer =
      QHostAddress(s.dns1).toIPv4Address() != 0 || QHostAddress(s.dns2).toIPv4Address() != 0;
  for (const QString &a : {s.dns1, s.dns2})
    if (QHostAddress(a).toIPv4Address() != 0 || (s.onvif.listZeroDns && anyServer))
      servers += el(s.onvif.dnsFromDhcp ? u"tt:DNSFromDHCP"_s : u"tt:DNSManual"_s,
                    text(u"tt:Type"_s, u"IPv4"_s) + text(u"tt:IPv4Address"_s, a));
  for (const QString &a : s.onvif.ipv6Dns)
    servers += el(u"tt:DNSManual"_s, text(u"tt:Type"_s, u"IPv6"_s) + text(u"tt:IPv6Address"_s, a));
  QString domains;
  for (const QString &d : s.onvif.searchDomains)
    domains += text(u"tt:SearchDomain"_s, d);
  return response(u"GetDNS"_s, el(u"tds:DNSInformation"_s,
                                  text(u"tt:FromDHCP"_s, boolText(s.onvif.dnsFromDhcp)) + domains + servers));
}

QString protocol(const QString &name, bool enabled, quint16 port)
{
  return el(u"tds:NetworkProtocols"_s, text(u"tt:Name"_s, name) + text(u"tt:Enabled"_s, boolText(enabled)) +
                                           text(u"tt:Port"_s, QString::number(port)));
}

QString networkProtocols(const CameraSetup &s)
{
  return response(u"GetNetworkProtocols"_s, protocol(u"HTTP"_s, true, s.httpPort) +
                                                protocol(u"HTTPS"_s, false, 443) +
                                                protocol(u"RTSP"_s, true, s.onvif.rtspPort));
}

QString hostname(const CameraSetup &s)
{
  return response(u"GetHostname"_s,
                  el(u"tds:HostnameInformation"_s,
                     text(u"tt:FromDHCP"_s, u"false"_s) + text(u"tt:Name"_s, s.onvif.hostname)));
}

QString scopes(const OnvifCamera &camera)
{
  QString out;
  for (const QString &scope : camera.fixedScopes())
    out += el(u"tds:Scopes"_s, text(u"tt:ScopeDef"_s, u"Fixed"_s) + text(u"tt:ScopeItem"_s, scope));
  for (const QString &scope : camera.configurableScopes())
    out += el(u"tds:Scopes"_s, text(u"tt:ScopeDef"_s, u"Configurable"_s) + text(u"tt:ScopeItem"_s, scope));
  return response(u"GetScopes"_s, out);
}

QString serviceCapabilities(const OnvifCamera &camera)
{
  const bool digest = camera.setup().onvif.auth != OnvifSetup::Auth::WsSecurity;
  return u"<tds:Network IPFilter=\"false\" ZeroConfiguration=\"false\" IPVersion6=\"false\" "
         u"DynDNS=\"false\"/><tds:Security UsernameToken=\"true\" HttpDigest=\"%1\"/>"
         u"<tds:System DiscoveryResolve=\"false\" DiscoveryBye=\"true\" RemoteDiscovery=\"false\" "
         u"SystemBackup=\"false\" SystemLogging=\"false\" FirmwareUpgrade=\"false\"/>"_s.arg(
             boolText(digest));
}

QString mediaCapabilities()
{
  return u"<trt:Capabilities SnapshotUri=\"false\" Rotation=\"false\"><trt:ProfileCapabilities "
         u"MaximumNumberOfProfiles=\"1\"/><trt:StreamingCapabilities RTPMulticast=\"false\" RTP_TCP=\"true\" "
         u"RTP_RTSP_TCP=\"true\"/></trt:Capabilities>"_s;
}

// The one video stream: enough of a media service for clients that read a profile first.
QString videoEncoder(const QString &element)
{
  return u"<"_s + element + u" token=\"vec_1\">"_s + text(u"tt:Name"_s, u"VideoEncoder_1"_s) +
         text(u"tt:UseCount"_s, u"1"_s) + text(u"tt:Encoding"_s, u"H264"_s) +
         el(u"tt:Resolution"_s, text(u"tt:Width"_s, u"1920"_s) + text(u"tt:Height"_s, u"1080"_s)) +
         text(u"tt:Quality"_s, u"5"_s) +
         el(u"tt:RateControl"_s, text(u"tt:FrameRateLimit"_s, u"25"_s) +
                                     text(u"tt:EncodingInterval"_s, u"1"_s) +
                                     text(u"tt:BitrateLimit"_s, u"4096"_s)) +
         el(u"tt:H264"_s, text(u"tt:GovLength"_s, u"50"_s) + text(u"tt:H264Profile"_s, u"Main"_s)) +
         el(u"tt:Multicast"_s,
            el(u"tt:Address"_s, text(u"tt:Type"_s, u"IPv4"_s) + text(u"tt:IPv4Address"_s, u"0.0.0.0"_s)) +
                text(u"tt:Port"_s, u"0"_s) + text(u"tt:TTL"_s, u"1"_s) +
                text(u"tt:AutoStart"_s, u"false"_s)) +
         text(u"tt:SessionTimeout"_s, u"PT60S"_s) + u"</"_s + element + u">"_s;
}

QString profile(const QString &element)
{
  return u"<"_s + element + u" token=\"profile_1\" fixed=\"true\">"_s + text(u"tt:Name"_s, u"MainStream"_s) +
         u"<tt:VideoSourceConfiguration token=\"vsc_1\">"_s + text(u"tt:Name"_s, u"VideoSource_1"_s) +
         text(u"tt:UseCount"_s, u"1"_s) + text(u"tt:SourceToken"_s, u"vs_1"_s) +
         u"<tt:Bounds x=\"0\" y=\"0\" width=\"1920\" height=\"1080\"/></tt:VideoSourceConfiguration>"_s +
         videoEncoder(u"tt:VideoEncoderConfiguration"_s) + u"</"_s + element + u">"_s;
}

Outcome operateMedia(const OnvifCamera &camera, const SimXmlNode &request)
{
  const QString &op = request.name;
  auto media = [&](const QString &content = {}) {
    return Outcome{el(u"trt:"_s + op + u"Response"_s, content), {}, {}};
  };
  const bool ourProfile = request.childText(OnvifNs::kTrt, u"ProfileToken") == u"profile_1"_s;
  auto noProfile = [] { return Outcome{{}, invalidArg(u"ter:NoProfile"_s, u"No such profile"_s), {}}; };
  if (op == u"GetProfiles"_s)
    return media(profile(u"trt:Profiles"_s));
  if (op == u"GetProfile"_s)
    return ourProfile ? media(profile(u"trt:Profile"_s)) : noProfile();
  if (op == u"GetVideoSources"_s)
    return media(u"<trt:VideoSources token=\"vs_1\">"_s + text(u"tt:Framerate"_s, u"25"_s) +
                 el(u"tt:Resolution"_s, text(u"tt:Width"_s, u"1920"_s) + text(u"tt:Height"_s, u"1080"_s)) +
                 u"</trt:VideoSources>"_s);
  if (op == u"GetVideoEncoderConfigurations"_s)
    return media(videoEncoder(u"trt:Configurations"_s));
  if (op == u"GetVideoEncoderConfiguration"_s)
    return request.childText(OnvifNs::kTrt, u"ConfigurationToken") == u"vec_1"_s
               ? media(videoEncoder(u"trt:Configuration"_s))
               : Outcome{{}, invalidArg(u"ter:NoConfig"_s, u"No such configuration"_s), {}};
  if (op == u"GetStreamUri"_s) {
    if (!ourProfile)
      return noProfile();
    return media(
        el(u"trt:MediaUri"_s,
           text(u"tt:Uri"_s,
                u"rtsp://%1:%2/stream1"_s.arg(camera.setup().ip).arg(camera.setup().onvif.rtspPort)) +
               text(u"tt:InvalidAfterConnect"_s, u"false"_s) + text(u"tt:InvalidAfterReboot"_s, u"false"_s) +
               text(u"tt:Timeout"_s, u"PT0S"_s)));
  }
  if (op == u"GetServiceCapabilities"_s)
    return media(mediaCapabilities());
  return {
      {}, Fault{false, {u"ter:ActionNotSupported"_s}, u"Optional action not implemented: "_s + op, {}}, {}};
}

Outcome capabilities(const OnvifCamera &camera, const SimXmlNode &request)
{
  for (const SimXmlNode *category : request.all(kTds, u"Category")) {
    const QString c = category->text.trimmed();
    if (c != u"All"_s && c != u"Device"_s && c != u"Media"_s)
      return {
          {},
          Fault{false, {u"ter:ActionNotSupported"_s, u"ter:NoSuchService"_s}, u"No such service: "_s + c, {}},
          {}};
  }
  const QString device =
      text(u"tt:XAddr"_s, camera.serviceUrl()) +
      el(u"tt:Network"_s, el(u"tt:IPFilter"_s, u"false"_s) + el(u"tt:ZeroConfiguration"_s, u"false"_s) +
                              el(u"tt:IPVersion6"_s, u"false"_s) + el(u"tt:DynDNS"_s, u"false"_s)) +
      el(u"tt:System"_s,
         el(u"tt:DiscoveryResolve"_s, u"false"_s) + el(u"tt:DiscoveryBye"_s, u"true"_s) +
             el(u"tt:RemoteDiscovery"_s, u"false"_s) + el(u"tt:SystemBackup"_s, u"false"_s) +
             el(u"tt:SystemLogging"_s, u"false"_s) + el(u"tt:FirmwareUpgrade"_s, u"false"_s) +
             el(u"tt:SupportedVersions"_s, el(u"tt:Major"_s, u"2"_s) + el(u"tt:Minor"_s, u"40"_s))) +
      el(u"tt:Security"_s, el(u"tt:TLS1.1"_s, u"false"_s) + el(u"tt:TLS1.2"_s, u"false"_s) +
                               el(u"tt:OnboardKeyGeneration"_s, u"false"_s) +
                               el(u"tt:AccessPolicyConfig"_s, u"false"_s) +
                               el(u"tt:X.509Token"_s, u"false"_s) + el(u"tt:SAMLToken"_s, u"false"_s) +
                               el(u"tt:KerberosToken"_s, u"false"_s) + el(u"tt:RELToken"_s, u"false"_s));
  const QString media = text(u"tt:XAddr"_s, camera.mediaUrl()) +
                        el(u"tt:StreamingCapabilities"_s, el(u"tt:RTPMulticast"_s, u"false"_s) +
                                                              el(u"tt:RTP_TCP"_s, u"true"_s) +
                                                              el(u"tt:RTP_RTSP_TCP"_s, u"true"_s));
  return {response(u"GetCapabilities"_s,
                   el(u"tds:Capabilities"_s, el(u"tt:Device"_s, device) + el(u"tt:Media"_s, media))),
          {},
          {}};
}

QString services(const OnvifCamera &camera, const SimXmlNode &request)
{
  const bool withCapabilities = xsdBool(request.childText(kTds, u"IncludeCapability")).value_or(false);
  return response(
      u"GetServices"_s,
      el(u"tds:Service"_s, text(u"tds:Namespace"_s, kTds) + text(u"tds:XAddr"_s, camera.serviceUrl()) +
                               (withCapabilities ? el(u"tds:Capabilities"_s,
                                                      el(u"tds:Capabilities"_s, serviceCapabilities(camera)))
                                                 : QString()) +
                               el(u"tds:Version"_s, el(u"tt:Major"_s, u"2"_s) + el(u"tt:Minor"_s, u"40"_s))));
}

Outcome setScopes(OnvifCamera &camera, const SimXmlNode &request)
{
  QStringList given;
  static const QRegularExpression kBlank(u"\\s"_s);
  for (const SimXmlNode *scope : request.all(kTds, u"Scopes")) {
    const QString uri = scope->text.trimmed();
    if (uri.isEmpty() || uri.contains(kBlank) || !uri.contains(u':'))
      return {{}, invalidArg(u"ter:InvalidScope"_s, u"Not a scope URI: "_s + uri), {}};
    if (camera.setup().onvif.fixedName && uri.startsWith(OnvifCamera::nameScope({})))
      return {
          {},
          senderFault({u"ter:OperationProhibited"_s, u"ter:ScopeOverwrite"_s}, u"The name scope is fixed"_s),
          {}};
    given.append(uri);
  }
  if (given.isEmpty())
    return {{}, senderFault({u"ter:InvalidArgs"_s}, u"No scopes"_s), {}};
  if (given.size() > kMaxScopes)
    return {{}, Fault{false, {u"ter:Action"_s, u"ter:TooManyScopes"_s}, u"Too many scopes"_s, {}}, {}};
  const QStringList before = camera.configurableScopes();
  camera.setConfigurableScopes(given);
  const CameraSetup &s = camera.setup();
  if (camera.configurableScopes() != before)
    camera.discoveryDataChanged();
  return {
      response(u"SetScopes"_s),
      {},
      u"name=%1 location=%2 other scopes=%3"_s.arg(s.name, s.onvif.location, s.onvif.extraScopes.join(u' ')),
      true};
}

Outcome setDns(OnvifCamera &camera, const SimXmlNode &request)
{
  // FromDHCP is required, but clients leave it out when they set servers, and cameras take that.
  const QString fromDhcpText = request.childText(kTds, u"FromDHCP");
  const std::optional<bool> fromDhcp = fromDhcpText.isEmpty() ? false : xsdBool(fromDhcpText);
  if (!fromDhcp)
    return {{}, senderFault({u"ter:InvalidArgs"_s}, u"FromDHCP must be true or false"_s), {}};
  QStringList servers, v6;
  for (const SimXmlNode *manual : request.all(kTds, u"DNSManual")) {
    const QString type = manual->childText(kTt, u"Type");
    if (type == u"IPv6"_s) {
      const QString address = manual->childText(kTt, u"IPv6Address");
      if (QHostAddress(address).protocol() != QAbstractSocket::IPv6Protocol)
        return {{}, invalidArg(u"ter:InvalidIPv6Address"_s, u"Not an IPv6 address: "_s + address), {}};
      v6.append(address);
      continue;
    }
    const QString address = manual->childText(kTt, u"IPv4Address");
    if (type != u"IPv4"_s || !isHostAddress(address))
      return {{}, invalidArg(u"ter:InvalidIPv4Address"_s, u"Not an IPv4 address: "_s + address), {}};
    servers.append(address);
  }
  if (servers.size() > 2)
    return {{}, invalidArg(u"ter:InvalidIPv4Address"_s, u"At most two DNS servers"_s), {}};
  CameraSetup &s = camera.mutableSetup();
  s.onvif.dnsFromDhcp = *fromDhcp;
  // The IPv6 servers are replaced by what came, as the IPv4 ones.
  s.onvif.ipv6Dns = v6;
  s.onvif.searchDomains.clear();
  for (const SimXmlNode *domain : request.all(kTds, u"SearchDomain"))
    s.onvif.searchDomains.append(domain->text.trimmed());
  // Manual servers are replaced by what came; from DHCP without any, the last ones stay.
  if (!*fromDhcp || !servers.isEmpty()) {
    s.dns1 = servers.value(0, u"0.0.0.0"_s);
    s.dns2 = servers.value(1, u"0.0.0.0"_s);
  }
  return {response(u"SetDNS"_s),
          {},
          u"DNS %1 %2 %3"_s.arg(*fromDhcp ? u"from DHCP"_s : u"manual"_s, s.dns1, s.dns2),
          true};
}

Outcome setGateway(OnvifCamera &camera, const SimXmlNode &request)
{
  const QList<const SimXmlNode *> v4 = request.all(kTds, u"IPv4Address");
  QStringList v6;
  for (const SimXmlNode *a : request.all(kTds, u"IPv6Address")) {
    if (QHostAddress(a->text.trimmed()).protocol() != QAbstractSocket::IPv6Protocol)
      return {{}, invalidArg(u"ter:InvalidGatewayAddress"_s, u"Not an IPv6 address: "_s + a->text), {}};
    v6.append(a->text.trimmed());
  }
  if (v4.size() > 1)
    return {{}, invalidArg(u"ter:InvalidGatewayAddress"_s, u"One IPv4 gateway at most"_s), {}};
  const QString gateway = v4.isEmpty() ? u"0.0.0.0"_s : v4.constFirst()->text.trimmed();
  if (!v4.isEmpty() && !isHostAddress(gateway))
    return {{}, invalidArg(u"ter:InvalidGatewayAddress"_s, u"Not an IPv4 address: "_s + gateway), {}};
  camera.mutableSetup().gateway = gateway;
  // A set replaces every gateway, the IPv6 ones too.
  camera.mutableSetup().onvif.ipv6Gateways = v6;
  return {response(u"SetNetworkDefaultGateway"_s),
          {},
          u"gateway "_s + gateway + (v6.isEmpty() ? QString() : u" IPv6 "_s + v6.join(u' ')),
          true};
}

Outcome setProtocols(OnvifCamera &camera, const SimXmlNode &request)
{
  CameraSetup next = camera.setup();
  QStringList changes;
  const QList<const SimXmlNode *> protocols = request.all(kTds, u"NetworkProtocols");
  if (protocols.isEmpty())
    return {{}, senderFault({u"ter:InvalidArgs"_s}, u"No protocols"_s), {}};
  for (const SimXmlNode *p : protocols) {
    const QString name = p->childText(kTt, u"Name");
    const std::optional<bool> enabled = xsdBool(p->childText(kTt, u"Enabled"));
    bool ok = false;
    const uint port = p->childText(kTt, u"Port").toUInt(&ok);
    if (!enabled || (*enabled && (!ok || port == 0 || port > 65535)))
      return {{}, invalidArg(u"ter:InvalidArgVal"_s, u"Bad Enabled or Port for "_s + name), {}};
    if (name == u"HTTP"_s) {
      if (!*enabled)
        return {{}, invalidArg(u"ter:ServiceNotSupported"_s, u"HTTP cannot be turned off"_s), {}};
      next.httpPort = static_cast<quint16>(port);
      changes.append(u"HTTP port %1"_s.arg(port));
    } else if (name == u"RTSP"_s) {
      if (*enabled)
        next.onvif.rtspPort = static_cast<quint16>(port);
      changes.append(u"RTSP port %1"_s.arg(next.onvif.rtspPort));
    } else if (name == u"HTTPS"_s) {
      if (*enabled)
        return {{}, invalidArg(u"ter:ServiceNotSupported"_s, u"HTTPS is not supported"_s), {}};
    } else {
      return {{}, invalidArg(u"ter:ServiceNotSupported"_s, u"No such protocol: "_s + name), {}};
    }
  }
  const bool moved = next.httpPort != camera.setup().httpPort;
  camera.mutableSetup() = next;
  if (moved)
    camera.discoveryDataChanged();
  return {response(u"SetNetworkProtocols"_s), {}, changes.join(u", "_s), true};
}

Outcome setInterfaces(OnvifCamera &camera, const SimXmlNode &request)
{
  const QString token = request.childText(kTds, u"InterfaceToken");
  const bool second = token == u"eth1"_s && !camera.setup().onvif.secondIp.isEmpty();
  if (token != u"eth0"_s && !second)
    return {{}, invalidArg(u"ter:InvalidNetworkInterface"_s, u"No interface "_s + token), {}};
  const SimXmlNode *iface = request.child(kTds, u"NetworkInterface");
  const SimXmlNode *v4 = iface ? iface->child(kTt, u"IPv4") : nullptr;
  CameraSetup next = camera.setup();
  if (v4) {
    if (xsdBool(v4->childText(kTt, u"Enabled")) == false)
      return {{}, invalidArg(u"ter:InvalidArgVal"_s, u"IPv4 cannot be turned off"_s), {}};
    const QList<const SimXmlNode *> manual = v4->all(kTt, u"Manual");
    // Several fixed addresses only where the camera has them (the second interface has one).
    if (manual.size() > 1 && (second || camera.setup().onvif.extraAddresses.isEmpty()))
      return {{}, invalidArg(u"ter:InvalidIPv4Address"_s, u"One IPv4 address at most"_s), {}};
    const QString dhcpText = v4->childText(kTt, u"DHCP");
    const std::optional<bool> dhcp = xsdBool(dhcpText);
    if (!dhcpText.isEmpty() && !dhcp)
      return {{}, invalidArg(u"ter:InvalidArgVal"_s, u"DHCP must be true or false"_s), {}};
    if (dhcp)
      next.dhcp = *dhcp;
    if (!manual.isEmpty() && !next.dhcp) {
      const QString address = manual.constFirst()->childText(kTt, u"Address");
      bool ok = false;
      const int prefix = manual.constFirst()->childText(kTt, u"PrefixLength").toInt(&ok);
      if (!isHostAddress(address) || !ok || prefix < 1 || prefix > 32)
        return {
            {}, invalidArg(u"ter:InvalidIPv4Address"_s, u"Not an IPv4 address and prefix: "_s + address), {}};
      if (second)
        next.onvif.secondIp = address;
      else if (!next.onvif.reportedIp.isEmpty())
        next.onvif.reportedIp = address; // behind NAT: its own address changes, not where it is found
      else
        next.ip = address;
      if (!second)
        next.mask = maskOf(prefix);
      if (!second && !camera.setup().onvif.extraAddresses.isEmpty()) {
        // The further addresses are replaced by what came after the first.
        next.onvif.extraAddresses.clear();
        for (qsizetype i = 1; i < manual.size(); ++i)
          next.onvif.extraAddresses.append(manual[i]->childText(kTt, u"Address") + u'/' +
                                           manual[i]->childText(kTt, u"PrefixLength"));
      }
    }
  }
  const bool reboot = next.onvif.rebootNeeded;
  if (reboot) {
    // As a camera that needs its restart: the new settings wait for SystemReboot.
    camera.holdUntilReboot(next);
  } else {
    const bool moved = next.ip != camera.setup().ip;
    camera.mutableSetup() = next;
    if (moved)
      camera.discoveryDataChanged();
  }
  return {response(u"SetNetworkInterfaces"_s, text(u"tds:RebootNeeded"_s, boolText(reboot))),
          {},
          u"%1 %2/%3 reboot needed %4"_s.arg(next.dhcp ? u"DHCP"_s : u"fixed"_s, next.ip)
              .arg(prefixLength(next.mask))
              .arg(boolText(reboot)),
          true};
}

Outcome setHostname(OnvifCamera &camera, const SimXmlNode &request)
{
  const QString name = request.childText(kTds, u"Name");
  if (!isHostname(name))
    return {{}, invalidArg(u"ter:InvalidHostname"_s, u"Not a host name: "_s + name), {}};
  camera.mutableSetup().onvif.hostname = name;
  if (camera.setup().onvif.xaddrs == OnvifSetup::XAddrs::HostnameFirst)
    camera.discoveryDataChanged();
  return {response(u"SetHostname"_s), {}, u"hostname "_s + name, true};
}

Outcome operate(OnvifCamera &camera, const SimXmlNode &request)
{
  const QString &op = request.name;
  const CameraSetup &s = camera.setup();
  if (op == u"GetSystemDateAndTime"_s)
    return {systemDateAndTime(camera), {}, {}};
  if (op == u"GetDeviceInformation"_s)
    return {deviceInformation(s), {}, {}};
  if (op == u"GetNetworkInterfaces"_s)
    return {networkInterfaces(s), {}, {}};
  if (op == u"GetNetworkDefaultGateway"_s)
    return {defaultGateway(s), {}, {}};
  if (op == u"GetDNS"_s)
    return {dns(s), {}, {}};
  if (op == u"GetNetworkProtocols"_s)
    return {networkProtocols(s), {}, {}};
  if (op == u"GetHostname"_s)
    return {hostname(s), {}, {}};
  if (op == u"GetScopes"_s)
    return {scopes(camera), {}, {}};
  if (op == u"GetEndpointReference"_s && s.onvif.endpointReference)
    return {response(op, text(u"tds:GUID"_s, camera.endpointAddress())), {}, {}};
  if (op == u"GetCapabilities"_s)
    return capabilities(camera, request);
  if (op == u"GetServices"_s)
    return {services(camera, request), {}, {}};
  if (op == u"GetServiceCapabilities"_s)
    return {response(op, u"<tds:Capabilities>"_s + serviceCapabilities(camera) + u"</tds:Capabilities>"_s),
            {},
            {}};
  if (op == u"SetScopes"_s)
    return setScopes(camera, request);
  if (op == u"SetDNS"_s)
    return setDns(camera, request);
  if (op == u"SetNetworkDefaultGateway"_s)
    return setGateway(camera, request);
  if (op == u"SetNetworkProtocols"_s)
    return setProtocols(camera, request);
  if (op == u"SetNetworkInterfaces"_s)
    return setInterfaces(camera, request);
  if (op == u"SetHostname"_s)
    return setHostname(camera, request);
  if (op == u"SystemReboot"_s) {
    const bool applied = camera.reboot();
    return {response(op, text(u"tds:Message"_s, u"Rebooting"_s)),
            {},
            u"reboot %1%2"_s.arg(camera.reboots()).arg(applied ? u", network settings taken"_s : QString()),
            true};
  }
  return {
      {}, Fault{false, {u"ter:ActionNotSupported"_s}, u"Optional action not implemented: "_s + op, {}}, {}};
}

} // namespace

namespace OnvifService {

QByteArray Answer(OnvifCamera &camera, const QByteArray &head, const QByteArray &body,
                  const QHostAddress &peer, quint16 peerPort)
{
  const HttpRequest request = parseHead(head);
  QString operation = u"?"_s;
  QString account = u"no account"_s;
  auto log = [&](SimEvent::Kind kind, const QByteArray &reply, const QString &detail) {
    QString note = operation + u" ("_s + account + u")"_s;
    if (!detail.isEmpty())
      note += u": "_s + detail;
    camera.record({kind, peer, peerPort, reply, note});
    return reply;
  };
  auto fault = [&](const Fault &f) {
    const QByteArray reply = faultReply(f.sender ? u"env:Sender"_s : u"env:Receiver"_s, f.subcodes, f.reason);
    return log(SimEvent::Kind::Refused, reply,
               f.subcodes.join(u'/') + u" "_s + f.reason +
                   (f.detail.isEmpty() ? QString() : u"; "_s + f.detail));
  };

  const QByteArray path = request.target.split('?').constFirst();
  const bool mediaPath = path == QByteArray(OnvifCamera::kMediaPath.latin1());
  if (path != QByteArray(OnvifCamera::kServicePath.latin1()) && !mediaPath)
    return log(SimEvent::Kind::Refused, httpReply(404, {}), u"no such path"_s);
  if (request.method != "POST")
    return log(SimEvent::Kind::Refused, httpReply(405, {}, "Allow: POST\r\n"), u"method not POST"_s);

  QString why;
  const std::optional<SimXmlNode> doc = SimXml::Parse(body, &why);
  const SimXmlNode *header = doc ? doc->child(OnvifNs::kSoap, u"Header") : nullptr;
  const SimXmlNode *soapBody = doc ? doc->child(OnvifNs::kSoap, u"Body") : nullptr;
  const SimXmlNode *call = soapBody ? soapBody->firstChild() : nullptr;
  if (call)
    operation = call->name;

  // The configured fault answers every call, the unauthenticated one too.
  if (const QString &reason = camera.setup().onvif.soapFault; !reason.isEmpty())
    return fault({false, {u"ter:Action"_s}, reason, u"configured fault"_s});
  if (!doc)
    return fault(senderFault({u"ter:WellFormed"_s}, u"Well-formed error"_s, why));
  if (doc->is(OnvifNs::kSoap11, u"Envelope")) {
    const QByteArray reply = faultReply(u"env:VersionMismatch"_s, {}, u"SOAP 1.2 only"_s);
    return log(SimEvent::Kind::Refused, reply, u"a SOAP 1.1 envelope"_s);
  }
  if (!doc->is(OnvifNs::kSoap, u"Envelope") || !call)
    return fault(senderFault({u"ter:WellFormed"_s}, u"Not a SOAP 1.2 request"_s));
  if (call->ns != (mediaPath ? QString(OnvifNs::kTrt) : QString(kTds)))
    return fault({false, {u"ter:ActionNotSupported"_s}, u"No such service here: "_s + call->ns, {}});

  // The clock can be read by anyone: a client needs it before it can make a digest. So can
  // the endpoint reference: who answers here.
  const bool open = operation == u"GetSystemDateAndTime"_s ||
                    (operation == u"GetEndpointReference"_s && camera.setup().onvif.endpointReference);
  if (!open) {
    const OnvifSetup::Auth auth = camera.setup().onvif.auth;
    QStringList ways;
    QString user;
    if (auth != OnvifSetup::Auth::WsSecurity) {
      bool stale = false;
      if (const QString refused = checkHttpDigest(camera, request, body, &user, &stale); !refused.isEmpty()) {
        if (!user.isEmpty())
          account = u"HTTP Digest "_s + user;
        return log(SimEvent::Kind::Refused, httpReply(401, {}, challenge(camera, stale)), refused);
      }
      ways.append(u"HTTP Digest"_s);
      account = u"HTTP Digest "_s + user;
    }
    if (auth != OnvifSetup::Auth::HttpDigest) {
      QString tokenUser;
      if (const QString refused = checkUsernameToken(camera, header, &tokenUser); !refused.isEmpty()) {
        if (!tokenUser.isEmpty())
          account = (ways + QStringList{u"WS-Security"_s}).join(u" and "_s) + u' ' + tokenUser;
        return fault(senderFault({u"ter:NotAuthorized"_s}, u"Sender not Authorized"_s, refused));
      }
      ways.append(u"WS-Security"_s);
      user = tokenUser;
    }
    account = ways.join(u" and "_s) + u' ' + user;
  }

  // Some clients put the call's parameters in the schema's namespace instead of the service's
  // (tt:InterfaceToken); cameras take them, so this one does too.
  SimXmlNode normalized = *call;
  for (SimXmlNode &parameter : normalized.children)
    if (parameter.ns == kTt)
      parameter.ns = call->ns;
  const Outcome outcome = mediaPath ? operateMedia(camera, normalized) : operate(camera, normalized);
  if (outcome.fault)
    return fault(*outcome.fault);
  const QByteArray reply = httpReply(200, envelope(outcome.response));
  return log(outcome.isSet ? SimEvent::Kind::Applied : SimEvent::Kind::Answered, reply, outcome.change);
}

} // namespace OnvifService
