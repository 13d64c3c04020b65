#include "sim/OnvifCamera.h"

#include "sim/SimBytes.h"
#include "sim/SimXml.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Probe MessageIDs remembered to answer a repeated probe once; digest nonces a camera accepts.
constexpr qsizetype kRememberedProbes = 64;
constexpr qsizetype kRememberedNonces = 32;

// Keep this above the two prefixes below: they are built from it during static initialisation,
// which runs top to bottom within a file.
const QString kScopePrefix = u"onvif://www.onvif.org/"_s;
const QString kNamePrefix = kScopePrefix + u"name/"_s;
const QString kLocationPrefix = kScopePrefix + u"location/"_s;

QString uuidUrn()
{
  return u"urn:uuid:"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Scheme and authority compared without case, then the probe's path segments as the first
// segments of the camera's scope.
bool prefixMatches(const QString &probeScope, const QString &ownScope)
{
  auto split = [](const QString &uri, QString &head, QStringList &segments) {
    const qsizetype colon = uri.indexOf(u':');
    // No colon, or nothing before it, means there is no scheme, and such a text matches no scope.
    if (colon <= 0)
      return false;
    qsizetype pathAt = colon + 1;
    if (uri.mid(colon + 1, 2) == u"//"_s) {
      const qsizetype slash = uri.indexOf(u'/', colon + 3);
      pathAt = slash < 0 ? uri.size() : slash;
    }
    head = uri.left(pathAt).toLower();
    // Empty parts are dropped, so a trailing slash in a probe's scope makes no difference.
    segments = uri.mid(pathAt).split(u'/', Qt::SkipEmptyParts);
    return true;
  };
  QString probeHead, ownHead;
  QStringList probeSegments, ownSegments;
  if (!split(probeScope, probeHead, probeSegments) || !split(ownScope, ownHead, ownSegments))
    return false;
  if (probeHead != ownHead || probeSegments.size() > ownSegments.size())
    return false;
  // Whole segments are compared, with case: a probe for ".../name" matches ".../name/Cam", while
  // ".../name/Ca" does not.
  for (qsizetype i = 0; i < probeSegments.size(); ++i)
    if (probeSegments[i] != ownSegments[i])
      return false;
  return true;
}

// The reverse of nameScope and locationScope: "Front%20Door" after the prefix becomes "Front
// Door". The caller must have checked that the scope starts with the prefix, since its length is
// cut off unseen.
QString decodedScopeValue(const QString &scope, const QString &prefix)
{
  return QString::fromUtf8(QByteArray::fromPercentEncoding(scope.mid(prefix.size()).toUtf8()));
}

} // namespace

// The start time in seconds serves as the instance id. Message numbers begin again at 1 in a new
// object, and a higher id tells receivers that this is a later run and not old messages.
OnvifCamera::OnvifCamera(CameraSetup setup)
    : SimCamera(std::move(setup)), m_instanceId(QDateTime::currentSecsSinceEpoch())
{}

QString OnvifCamera::endpointAddress() const
{
  return u"urn:uuid:"_s + m_setup.id;
}

quint16 OnvifCamera::servicePort() const
{
  return m_setup.onvif.servicePort != 0 ? m_setup.onvif.servicePort : m_setup.httpPort;
}

QString OnvifCamera::serviceUrl() const
{
  const QString port = servicePort() == 80 ? QString() : u":%1"_s.arg(servicePort());
  return u"http://"_s + m_setup.ip + port + kServicePath;
}

QString OnvifCamera::mediaUrl() const
{
  // Relies on serviceUrl ending in kServicePath; host and port carry over unchanged.
  return QString(serviceUrl()).replace(kServicePath, kMediaPath);
}

QString OnvifCamera::media2Url() const
{
  return QString(serviceUrl()).replace(kServicePath, kMedia2Path);
}

QString OnvifCamera::streamUri(const QString &streamPath) const
{
  const QString host = m_setup.onvif.mediaHost.isEmpty() ? m_setup.ip : m_setup.onvif.mediaHost;
  return u"rtsp://%1:%2/%3"_s.arg(host).arg(m_setup.onvif.rtspPort).arg(streamPath);
}

QString OnvifCamera::snapshotUri() const
{
  const QString host = m_setup.onvif.mediaHost.isEmpty() ? m_setup.ip : m_setup.onvif.mediaHost;
  const QString port = servicePort() == 80 ? QString() : u":%1"_s.arg(servicePort());
  return u"http://"_s + host + port + kSnapshotPath;
}

QStringList OnvifCamera::xaddrs() const
{
  const QString port = servicePort() == 80 ? QString() : u":%1"_s.arg(servicePort());
  switch (m_setup.onvif.xaddrs) {
  case OnvifSetup::XAddrs::IPv4:
    break;
  case OnvifSetup::XAddrs::HostnameFirst:
    return {u"http://"_s + m_setup.onvif.hostname + port + kServicePath, serviceUrl()};
  case OnvifSetup::XAddrs::IPv6First: {
    // A documentation-prefix address made of the MAC, so it is stable and never routed.
    const QByteArray mac = SimBytes::MacDigits(m_setup.mac.toLatin1()).toLower();
    const QString v6 =
        u"2001:db8::%1:%2:%3"_s.arg(QString::fromLatin1(mac.mid(0, 4)), QString::fromLatin1(mac.mid(4, 4)),
                                    QString::fromLatin1(mac.mid(8, 4)));
    return {u"http://["_s + v6 + u"]"_s + port + kServicePath, serviceUrl()};
  }
  }
  return {serviceUrl()};
}

QString OnvifCamera::typesText() const
{
  switch (m_setup.onvif.types) {
  case OnvifSetup::Types::TransmitterOnly:
    return u"dn:NetworkVideoTransmitter"_s;
  case OnvifSetup::Types::DeviceOnly:
    return u"tds:Device"_s;
  case OnvifSetup::Types::Both:
    break;
  }
  return u"dn:NetworkVideoTransmitter tds:Device"_s;
}

// Encoding is needed because scopes travel as one blank-separated list: an unencoded "Front Door"
// would be read as two scopes.
QString OnvifCamera::nameScope(const QString &name)
{
  return kNamePrefix + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

QString OnvifCamera::locationScope(const QString &location)
{
  return kLocationPrefix + QString::fromLatin1(QUrl::toPercentEncoding(location));
}

QStringList OnvifCamera::fixedScopes() const
{
  QStringList out{
      kScopePrefix + u"type/video_encoder"_s,
      kScopePrefix + u"hardware/"_s +
          QString::fromLatin1(QUrl::toPercentEncoding(m_setup.onvif.hardwareScope.value_or(m_setup.model)))};
  if (m_setup.onvif.fixedName && !m_setup.name.isEmpty())
    out.append(nameScope(m_setup.name));
  return out;
}

QStringList OnvifCamera::configurableScopes() const
{
  QStringList out;
  if (!m_setup.onvif.fixedName && !m_setup.name.isEmpty())
    out.append(nameScope(m_setup.name));
  if (!m_setup.onvif.location.isEmpty())
    out.append(locationScope(m_setup.onvif.location));
  return out + m_setup.onvif.extraScopes;
}

// The first name scope and the first location scope set those fields; further ones are kept as
// extras. A set without a location clears the location, and one without a name clears the name
// unless it is fixed. Nothing is announced from here.
void OnvifCamera::setConfigurableScopes(const QStringList &scopes)
{
  QString name, location;
  QStringList extra;
  bool hasName = false, hasLocation = false;
  for (const QString &scope : scopes) {
    if (!hasName && scope.startsWith(kNamePrefix)) {
      name = decodedScopeValue(scope, kNamePrefix);
      hasName = true;
    } else if (!hasLocation && scope.startsWith(kLocationPrefix)) {
      location = decodedScopeValue(scope, kLocationPrefix);
      hasLocation = true;
    } else {
      extra.append(scope);
    }
  }
  if (!m_setup.onvif.fixedName)
    m_setup.name = name;
  m_setup.onvif.location = location;
  m_setup.onvif.extraScopes = extra;
}

QDateTime OnvifCamera::clock() const
{
  return QDateTime::currentDateTimeUtc().addSecs(m_setup.onvif.clockOffsetSeconds);
}

QByteArray OnvifCamera::newDigestNonce()
{
  std::array<quint32, 4> words{};
  QRandomGenerator::global()->fillRange(words.data(), words.size());
  QByteArray nonce = QByteArray(reinterpret_cast<const char *>(words.data()), sizeof words).toBase64();
  if (m_digestNonces.size() >= kRememberedNonces)
    m_digestNonces.removeFirst();
  m_digestNonces.append(nonce);
  return nonce;
}

// Puts to, action and body into the XML as they are, so callers must escape any variable text in
// them. Only relatesTo is escaped here, as it comes from the received probe.
QByteArray OnvifCamera::envelope(const QString &action, const QString &relatesTo, const QString &to,
                                 const QString &body)
{
  QString header = u"<wsa:MessageID>"_s + uuidUrn() + u"</wsa:MessageID>"_s;
  if (!relatesTo.isEmpty())
    header += u"<wsa:RelatesTo>"_s + SimXml::Escape(relatesTo) + u"</wsa:RelatesTo>"_s;
  // The arg calls apply to the last literal alone, so a percent sign in the address or action is
  // not taken for a placeholder. The counter is raised before use, making the first message number
  // 1.
  header += u"<wsa:To>"_s + to + u"</wsa:To><wsa:Action>"_s + action +
            u"</wsa:Action><wsd:AppSequence InstanceId=\"%1\" MessageNumber=\"%2\"/>"_s.arg(m_instanceId)
                .arg(++m_messageNumber);
  // The dn and tds prefixes are declared on the root because typesText uses them inside element
  // text, where a reader can resolve them only through these declarations.
  const QString text =
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      u"<SOAP-ENV:Envelope xmlns:SOAP-ENV=\""_s +
      OnvifNs::kSoap + u"\" xmlns:wsa=\""_s + OnvifNs::kWsa + u"\" xmlns:wsd=\""_s + OnvifNs::kWsd +
      u"\" xmlns:dn=\""_s + OnvifNs::kDn + u"\" xmlns:tds=\""_s + OnvifNs::kTds + u"\"><SOAP-ENV:Header>"_s +
      header + u"</SOAP-ENV:Header><SOAP-ENV:Body>"_s + body + u"</SOAP-ENV:Body></SOAP-ENV:Envelope>"_s;
  return text.toUtf8();
}

QByteArray OnvifCamera::probeMatches(const QString &relatesTo)
{
  const QString match =
      u"<wsd:ProbeMatches><wsd:ProbeMatch><wsa:EndpointReference><wsa:Address>"_s + endpointAddress() +
      u"</wsa:Address></wsa:EndpointReference><wsd:Types>"_s + typesText() + u"</wsd:Types><wsd:Scopes>"_s +
      SimXml::Escape((fixedScopes() + configurableScopes()).join(u' ')) + u"</wsd:Scopes><wsd:XAddrs>"_s +
      SimXml::Escape(xaddrs().join(u' ')) + u"</wsd:XAddrs><wsd:MetadataVersion>"_s +
      QString::number(m_metadataVersion) + u"</wsd:MetadataVersion></wsd:ProbeMatch></wsd:ProbeMatches>"_s;
  return envelope(OnvifNs::kWsd + u"/ProbeMatches"_s, relatesTo,
                  u"http://schemas.xmlsoap.org/ws/2004/08/addressing/role/anonymous"_s, match);
}

QByteArray OnvifCamera::hello()
{
  const QString body =
      u"<wsd:Hello><wsa:EndpointReference><wsa:Address>"_s + endpointAddress() +
      u"</wsa:Address></wsa:EndpointReference><wsd:Types>"_s + typesText() + u"</wsd:Types><wsd:Scopes>"_s +
      SimXml::Escape((fixedScopes() + configurableScopes()).join(u' ')) + u"</wsd:Scopes><wsd:XAddrs>"_s +
      SimXml::Escape(xaddrs().join(u' ')) + u"</wsd:XAddrs><wsd:MetadataVersion>"_s +
      QString::number(m_metadataVersion) + u"</wsd:MetadataVersion></wsd:Hello>"_s;
  // An announcement answers no message, so the empty relatesTo leaves the RelatesTo element out.
  return envelope(OnvifNs::kWsd + u"/Hello"_s, {}, OnvifNs::kDiscoveryUrn, body);
}

QByteArray OnvifCamera::bye()
{
  const QString body = u"<wsd:Bye><wsa:EndpointReference><wsa:Address>"_s + endpointAddress() +
                       u"</wsa:Address></wsa:EndpointReference></wsd:Bye>"_s;
  return envelope(OnvifNs::kWsd + u"/Bye"_s, {}, OnvifNs::kDiscoveryUrn, body);
}

void OnvifCamera::announceHello()
{
  if (m_announcer && m_setup.onvif.hello)
    m_announcer(hello());
}

// The hello setting governs Bye too: a camera that does not announce its arrival does not announce
// its departure.
void OnvifCamera::announceBye()
{
  if (m_announcer && m_setup.onvif.hello)
    m_announcer(bye());
}

void OnvifCamera::discoveryDataChanged()
{
  // Raised before the Hello is built, so that the message carries the new version. It rises even
  // when no Hello is sent, and later ProbeMatches then show it.
  ++m_metadataVersion;
  announceHello();
}

// A missing or blank Types or Scopes element sets no condition. Otherwise each listed entry must
// match, and the first that does not is returned as the reason.
QString OnvifCamera::probeMismatch(const SimXmlNode &probe) const
{
  if (const SimXmlNode *types = probe.child(OnvifNs::kWsd, u"Types")) {
    QList<std::pair<QString, QString>> own;
    if (m_setup.onvif.types != OnvifSetup::Types::DeviceOnly)
      own.append({OnvifNs::kDn, u"NetworkVideoTransmitter"_s});
    if (m_setup.onvif.types != OnvifSetup::Types::TransmitterOnly)
      own.append({OnvifNs::kTds, u"Device"_s});
    static const QRegularExpression kBlanks(u"\\s+"_s);
    for (const QString &qname : types->text.split(kBlanks, Qt::SkipEmptyParts)) {
      // Prefixes are the sender's choice, so names are resolved before comparing: "x:Device"
      // matches when x is bound to the device namespace.
      const auto type = SimXml::ResolveQName(*types, qname);
      if (!type)
        return u"type %1 has an undeclared prefix"_s.arg(qname);
      if (!own.contains(*type))
        return u"type {%1}%2 is not one of its types"_s.arg(type->first, type->second);
    }
  }
  if (const SimXmlNode *scopes = probe.child(OnvifNs::kWsd, u"Scopes")) {
    const QString matchBy = scopes->attributes.value(u"MatchBy"_s).toString().trimmed();
    // With strcmp0 a scope must be equal to one of the camera's in full; with rfc3986, or no
    // MatchBy, it need only be a prefix by segments.
    const bool exact = matchBy == OnvifNs::kWsd + u"/strcmp0"_s;
    if (!exact && !matchBy.isEmpty() && matchBy != OnvifNs::kWsd + u"/rfc3986"_s)
      return u"scope matching rule %1 is not supported"_s.arg(matchBy);
    const QStringList own = fixedScopes() + configurableScopes();
    static const QRegularExpression kBlanks(u"\\s+"_s);
    for (const QString &scope : scopes->text.split(kBlanks, Qt::SkipEmptyParts)) {
      const bool found = std::any_of(own.begin(), own.end(), [&](const QString &mine) {
        return exact ? mine == scope : prefixMatches(scope, mine);
      });
      if (!found)
        return u"scope %1 is not one of its scopes"_s.arg(scope);
    }
  }
  return {};
}

QList<SimReply> OnvifCamera::handle(const QByteArray &data, const QHostAddress &from, quint16 fromPort)
{
  auto ignore = [&](const QString &why) {
    note(SimEvent::Kind::Ignored, from, fromPort, why);
    return QList<SimReply>();
  };
  QString why;
  const std::optional<SimXmlNode> doc = SimXml::Parse(data, &why);
  if (!doc)
    return ignore(u"not a discovery message: "_s + why);
  if (!doc->is(OnvifNs::kSoap, u"Envelope"))
    return ignore(u"not a SOAP 1.2 envelope: {%1}%2"_s.arg(doc->ns, doc->name));
  const SimXmlNode *header = doc->child(OnvifNs::kSoap, u"Header");
  const SimXmlNode *body = doc->child(OnvifNs::kSoap, u"Body");
  const SimXmlNode *message = body ? body->firstChild() : nullptr;
  if (!message)
    return ignore(u"an envelope without a message"_s);
  if (!message->is(OnvifNs::kWsd, u"Probe"))
    return ignore(u"{%1}%2, not a probe"_s.arg(message->ns, message->name));
  // The id is needed twice: to recognise a repeat and to fill RelatesTo in the answer.
  const QString messageId = header ? header->childText(OnvifNs::kWsa, u"MessageID") : QString();
  if (messageId.isEmpty())
    return ignore(u"a probe without a MessageID"_s);
  // Only answered probes are remembered. One that did not match is examined afresh when repeated,
  // and may match if the scopes have changed meanwhile.
  if (m_recentProbes.contains(messageId))
    return ignore(u"probe %1 again"_s.arg(messageId));
  if (const QString mismatch = probeMismatch(*message); !mismatch.isEmpty())
    return ignore(u"probe %1 does not match: %2"_s.arg(messageId, mismatch));
  // Room is made before appending, so the list never exceeds 64 ids; the 65th answered probe
  // pushes out the oldest.
  if (m_recentProbes.size() >= kRememberedProbes)
    m_recentProbes.removeFirst();
  m_recentProbes.append(messageId);
  return {replyTo(from, fromPort, probeMatches(messageId))};
}

bool OnvifCamera::reboot()
{
  // Counted even when no change is waiting and the method returns false.
  ++m_reboots;
  if (!m_pending)
    return false;
  // Compared before the assignment below, which overwrites the old address.
  const bool moved = m_pending->ip != m_setup.ip;
  // The held copy replaces the entire setup, not just its network fields.
  m_setup = *m_pending;
  m_pending.reset();
  if (moved)
    discoveryDataChanged();
  return true;
}
