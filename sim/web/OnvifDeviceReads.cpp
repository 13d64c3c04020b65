/*
 * Builds the answers to the device service's read requests by joining El and Text strings into one
 * response element. Each handler gets the camera and the request node, reads the current setup and
 * returns an Outcome; unknown categories in GetCapabilities are the one case refused here. The
 * handlers leave the setup as it is, so they need no order among themselves, and what a set has
 * written shows in the next read. The table kReads ties operation names to handlers, and
 * DeviceReads() hands it out.
 */
#include "sim/OnvifCamera.h"
#include "sim/SimXml.h"
#include "sim/web/OnvifOperations.h"

#include <QHostAddress>

// The device service's reads: what the camera reports about itself and its network.

using namespace Qt::StringLiterals;
using namespace SimSoap;
using OnvifNs::kTds;

namespace {

// Writes the fields of t as they stand, with no zone conversion, so the caller must pass a time
// already in the zone it reports. Numbers are not padded: 09:05:00 becomes Hour 9, Minute 5,
// Second 0.
QString dateTime(const QDateTime &t)
{
  const QDate d = t.date();
  const QTime c = t.time();
  return El(u"tt:Time"_s, Text(u"tt:Hour"_s, QString::number(c.hour())) +
                              Text(u"tt:Minute"_s, QString::number(c.minute())) +
                              Text(u"tt:Second"_s, QString::number(c.second()))) +
         El(u"tt:Date"_s, Text(u"tt:Year"_s, QString::number(d.year())) +
                              Text(u"tt:Month"_s, QString::number(d.month())) +
                              Text(u"tt:Day"_s, QString::number(d.day())));
}

Outcome systemDateAndTime(OnvifCamera &camera, const SimXmlNode &)
{
  // The clock is read once, so the UTC and the local time in one answer cannot differ; with the
  // zone given as UTC0 they have to be equal.
  const QDateTime now = camera.clock();
  return Answered(
      Response(u"GetSystemDateAndTime"_s,
               El(u"tds:SystemDateAndTime"_s,
                  Text(u"tt:DateTimeType"_s, u"Manual"_s) + Text(u"tt:DaylightSavings"_s, u"false"_s) +
                      El(u"tt:TimeZone"_s, Text(u"tt:TZ"_s, u"UTC0"_s)) +
                      El(u"tt:UTCDateTime"_s, dateTime(now)) + El(u"tt:LocalDateTime"_s, dateTime(now)))));
}

Outcome deviceInformation(OnvifCamera &camera, const SimXmlNode &)
{
  const CameraSetup &s = camera.setup();
  return Answered(Response(u"GetDeviceInformation"_s, Text(u"tds:Manufacturer"_s, s.onvif.manufacturer) +
                                                          Text(u"tds:Model"_s, s.model) +
                                                          Text(u"tds:FirmwareVersion"_s, s.version) +
                                                          Text(u"tds:SerialNumber"_s, s.serial) +
                                                          Text(u"tds:HardwareId"_s, s.onvif.hardwareId)));
}

// The token doubles as the interface name. The callers pass the literals eth0 and eth1, the same
// names setInterfaces() accepts, so both places must change together. The entries in extra go out
// for a fixed address only; under DHCP the one address is sent as FromDHCP.
QString networkInterface(const QString &token, const QString &mac, bool dhcp, const QString &address,
                         const QString &mask, const QStringList &extra)
{
  const QString link =
      El(u"tt:AutoNegotiation"_s, u"true"_s) + El(u"tt:Speed"_s, u"100"_s) + El(u"tt:Duplex"_s, u"Full"_s);
  const QString entry =
      Text(u"tt:Address"_s, address) + Text(u"tt:PrefixLength"_s, QString::number(PrefixLength(mask)));
  QString more;
  // An extra is kept as address/prefix, the form setInterfaces() stores. section() cuts it at the
  // slash, so an entry ending in /24 gives PrefixLength 24, and one without a slash gives an empty
  // prefix.
  for (const QString &e : extra)
    more += El(u"tt:Manual"_s, Text(u"tt:Address"_s, e.section(u'/', 0, 0)) +
                                   Text(u"tt:PrefixLength"_s, e.section(u'/', 1, 1)));
  const QString config = dhcp ? QString(El(u"tt:FromDHCP"_s, entry) + El(u"tt:DHCP"_s, u"true"_s))
                              : QString(El(u"tt:Manual"_s, entry) + more + El(u"tt:DHCP"_s, u"false"_s));
  return u"<tds:NetworkInterfaces token=\""_s + token + u"\">"_s + El(u"tt:Enabled"_s, u"true"_s) +
         El(u"tt:Info"_s,
            Text(u"tt:Name"_s, token) + Text(u"tt:HwAddress"_s, mac) + Text(u"tt:MTU"_s, u"1500"_s)) +
         El(u"tt:Link"_s, El(u"tt:AdminSettings"_s, link) + El(u"tt:OperSettings"_s, link) +
                              El(u"tt:InterfaceType"_s, u"6"_s)) +
         El(u"tt:IPv4"_s, El(u"tt:Enabled"_s, u"true"_s) + El(u"tt:Config"_s, config)) +
         u"</tds:NetworkInterfaces>"_s;
}

// The MAC of a second interface: the first's with its last digit changed.
QString secondMac(const QString &mac)
{
  QString m = mac;
  // back() and the index m.size() - 1 need at least one character, so an empty MAC stays empty.
  // Any other result differs from the input: an ending of 31 becomes 32, and 3A becomes 31.
  if (!m.isEmpty())
    m[m.size() - 1] = m.back() == u'1' ? u'2' : u'1';
  return m;
}

Outcome networkInterfaces(OnvifCamera &camera, const SimXmlNode &)
{
  const CameraSetup &s = camera.setup();
  // Behind NAT the camera knows only its own address, not the one it is found at.
  const QString own = s.onvif.reportedIp.isEmpty() ? s.ip : s.onvif.reportedIp;
  QString out = networkInterface(u"eth0"_s, s.mac, s.dhcp, own, s.mask, s.onvif.extraAddresses);
  // The second interface exists only while secondIp is set, the same test setInterfaces() makes
  // for eth1. It is reported as fixed, whatever the DHCP flag of the first one says.
  if (!s.onvif.secondIp.isEmpty())
    out += networkInterface(u"eth1"_s, secondMac(s.mac), false, s.onvif.secondIp, u"255.255.255.0"_s, {});
  return Answered(Response(u"GetNetworkInterfaces"_s, out));
}

Outcome defaultGateway(OnvifCamera &camera, const SimXmlNode &)
{
  const CameraSetup &s = camera.setup();
  const bool none = QHostAddress(s.gateway).toIPv4Address() == 0;
  QString v6;
  for (const QString &a : s.onvif.ipv6Gateways)
    v6 += Text(u"tt:IPv6Address"_s, a);
  return Answered(
      Response(u"GetNetworkDefaultGateway"_s,
               El(u"tds:NetworkGateway"_s, (none ? QString() : Text(u"tt:IPv4Address"_s, s.gateway)) + v6)));
}

Outcome dns(OnvifCamera &camera, const SimXmlNode &)
{
  const CameraSetup &s = camera.setup();
  QString servers;
  const bool anyServer =
      QHostAddress(s.dns1).toIPv4Address() != 0 || QHostAddress(s.dns2).toIPv4Address() != 0;
  for (const QString &a : {s.dns1, s.dns2})
    if (QHostAddress(a).toIPv4Address() != 0 || (s.onvif.listZeroDns && anyServer))
      servers += El(s.onvif.dnsFromDhcp ? u"tt:DNSFromDHCP"_s : u"tt:DNSManual"_s,
                    Text(u"tt:Type"_s, u"IPv4"_s) + Text(u"tt:IPv4Address"_s, a));
  for (const QString &a : s.onvif.ipv6Dns)
    servers += El(u"tt:DNSManual"_s, Text(u"tt:Type"_s, u"IPv6"_s) + Text(u"tt:IPv6Address"_s, a));
  QString domains;
  for (const QString &d : s.onvif.searchDomains)
    domains += Text(u"tt:SearchDomain"_s, d);
  return Answered(
      Response(u"GetDNS"_s, El(u"tds:DNSInformation"_s,
                               Text(u"tt:FromDHCP"_s, BoolText(s.onvif.dnsFromDhcp)) + domains + servers)));
}

QString protocol(const QString &name, bool enabled, quint16 port)
{
  return El(u"tds:NetworkProtocols"_s, Text(u"tt:Name"_s, name) + Text(u"tt:Enabled"_s, BoolText(enabled)) +
                                           Text(u"tt:Port"_s, QString::number(port)));
}

// HTTPS is listed but off, in line with setProtocols(), which refuses to turn it on yet accepts an
// entry that leaves it off.
Outcome networkProtocols(OnvifCamera &camera, const SimXmlNode &)
{
  const CameraSetup &s = camera.setup();
  return Answered(Response(u"GetNetworkProtocols"_s, protocol(u"HTTP"_s, true, s.httpPort) +
                                                         protocol(u"HTTPS"_s, false, 443) +
                                                         protocol(u"RTSP"_s, true, s.onvif.rtspPort)));
}

Outcome hostname(OnvifCamera &camera, const SimXmlNode &)
{
  const CameraSetup &s = camera.setup();
  return Answered(Response(u"GetHostname"_s,
                           El(u"tds:HostnameInformation"_s,
                              Text(u"tt:FromDHCP"_s, u"false"_s) + Text(u"tt:Name"_s, s.onvif.hostname))));
}

Outcome scopes(OnvifCamera &camera, const SimXmlNode &)
{
  QString out;
  for (const QString &scope : camera.fixedScopes())
    out += El(u"tds:Scopes"_s, Text(u"tt:ScopeDef"_s, u"Fixed"_s) + Text(u"tt:ScopeItem"_s, scope));
  for (const QString &scope : camera.configurableScopes())
    out += El(u"tds:Scopes"_s, Text(u"tt:ScopeDef"_s, u"Configurable"_s) + Text(u"tt:ScopeItem"_s, scope));
  return Answered(Response(u"GetScopes"_s, out));
}

// Returns the children of a Capabilities element without the element itself, so both callers have
// to wrap them. The adjacent literals are joined before the _s suffix applies, so arg() works on
// the whole text and finds its %1. Digest is reported for every auth setting except WsSecurity.
QString serviceCapabilities(const OnvifCamera &camera)
{
  const bool digest = camera.setup().onvif.auth != OnvifSetup::Auth::WsSecurity;
  return u"<tds:Network IPFilter=\"false\" ZeroConfiguration=\"false\" IPVersion6=\"false\" "
         u"DynDNS=\"false\"/><tds:Security UsernameToken=\"true\" HttpDigest=\"%1\"/>"
         u"<tds:System DiscoveryResolve=\"false\" DiscoveryBye=\"true\" RemoteDiscovery=\"false\" "
         u"SystemBackup=\"false\" SystemLogging=\"false\" FirmwareUpgrade=\"false\"/>"_s.arg(
             BoolText(digest));
}

// Without a Category the loop does not run and the request is answered like All. Categories are
// checked but do not filter: the answer holds the Device and the Media section either way. One
// unknown name refuses the whole request.
Outcome capabilities(OnvifCamera &camera, const SimXmlNode &request)
{
  for (const SimXmlNode *category : request.all(kTds, u"Category")) {
    const QString c = category->text.trimmed();
    if (c != u"All"_s && c != u"Device"_s && c != u"Media"_s)
      return Refused(Fault{
          false, {u"ter:ActionNotSupported"_s, u"ter:NoSuchService"_s}, u"No such service: "_s + c, {}});
  }
  // These flags repeat as elements what serviceCapabilities() gives as attributes, such as
  // DiscoveryBye true and DynDNS false; change both together, or a client gets two different
  // answers.
  const QString device =
      Text(u"tt:XAddr"_s, camera.serviceUrl()) +
      El(u"tt:Network"_s, El(u"tt:IPFilter"_s, u"false"_s) + El(u"tt:ZeroConfiguration"_s, u"false"_s) +
                              El(u"tt:IPVersion6"_s, u"false"_s) + El(u"tt:DynDNS"_s, u"false"_s)) +
      El(u"tt:System"_s,
         El(u"tt:DiscoveryResolve"_s, u"false"_s) + El(u"tt:DiscoveryBye"_s, u"true"_s) +
             El(u"tt:RemoteDiscovery"_s, u"false"_s) + El(u"tt:SystemBackup"_s, u"false"_s) +
             El(u"tt:SystemLogging"_s, u"false"_s) + El(u"tt:FirmwareUpgrade"_s, u"false"_s) +
             El(u"tt:SupportedVersions"_s, El(u"tt:Major"_s, u"2"_s) + El(u"tt:Minor"_s, u"40"_s))) +
      El(u"tt:Security"_s, El(u"tt:TLS1.1"_s, u"false"_s) + El(u"tt:TLS1.2"_s, u"false"_s) +
                               El(u"tt:OnboardKeyGeneration"_s, u"false"_s) +
                               El(u"tt:AccessPolicyConfig"_s, u"false"_s) +
                               El(u"tt:X.509Token"_s, u"false"_s) + El(u"tt:SAMLToken"_s, u"false"_s) +
                               El(u"tt:KerberosToken"_s, u"false"_s) + El(u"tt:RELToken"_s, u"false"_s));
  const QString media = Text(u"tt:XAddr"_s, camera.mediaUrl()) +
                        El(u"tt:StreamingCapabilities"_s, El(u"tt:RTPMulticast"_s, u"false"_s) +
                                                              El(u"tt:RTP_TCP"_s, u"true"_s) +
                                                              El(u"tt:RTP_RTSP_TCP"_s, u"true"_s));
  return Answered(Response(u"GetCapabilities"_s,
                           El(u"tds:Capabilities"_s, El(u"tt:Device"_s, device) + El(u"tt:Media"_s, media))));
}

Outcome services(OnvifCamera &camera, const SimXmlNode &request)
{
  // A missing or unreadable IncludeCapability counts as false.
  const bool withCapabilities = XsdBool(request.childText(kTds, u"IncludeCapability")).value_or(false);
  // Puts caps inside one more tds:Capabilities element, which holds the service's own Capabilities
  // element. MediaCapabilities() and Media2Capabilities() bring that inner element along;
  // serviceCapabilities() does not, hence the extra El in the call for the device service.
  const auto service = [withCapabilities](QLatin1StringView ns, const QString &xaddr, const QString &caps) {
    return El(u"tds:Service"_s,
              Text(u"tds:Namespace"_s, ns) + Text(u"tds:XAddr"_s, xaddr) +
                  (withCapabilities ? El(u"tds:Capabilities"_s, caps) : QString()) +
                  El(u"tds:Version"_s, El(u"tt:Major"_s, u"2"_s) + El(u"tt:Minor"_s, u"40"_s)));
  };
  QString out = service(kTds, camera.serviceUrl(), El(u"tds:Capabilities"_s, serviceCapabilities(camera))) +
                service(OnvifNs::kTrt, camera.mediaUrl(), OnvifOperations::MediaCapabilities(camera));
  if (camera.setup().onvif.media2)
    out += service(OnvifNs::kTr2, camera.media2Url(), OnvifOperations::Media2Capabilities(camera));
  return Answered(Response(u"GetServices"_s, out));
}

Outcome endpointReference(OnvifCamera &camera, const SimXmlNode &)
{
  return Answered(Response(u"GetEndpointReference"_s, Text(u"tds:GUID"_s, camera.endpointAddress())));
}

// Stands in the last field of the GetEndpointReference entry, so that the offer follows the setup
// of the camera at hand.
bool offersEndpointReference(const OnvifCamera &camera)
{
  return camera.setup().onvif.endpointReference;
}

Outcome deviceServiceCapabilities(OnvifCamera &camera, const SimXmlNode &)
{
  return Answered(Response(u"GetServiceCapabilities"_s,
                           u"<tds:Capabilities>"_s + serviceCapabilities(camera) + u"</tds:Capabilities>"_s));
}

// Open: anyone may read the clock (a client needs it before it can make a digest) and who
// answers here.
constexpr OnvifOperation kReads[] = {
    {"GetSystemDateAndTime"_L1, systemDateAndTime, true},
    {"GetDeviceInformation"_L1, deviceInformation},
    {"GetNetworkInterfaces"_L1, networkInterfaces},
    {"GetNetworkDefaultGateway"_L1, defaultGateway},
    {"GetDNS"_L1, dns},
    {"GetNetworkProtocols"_L1, networkProtocols},
    {"GetHostname"_L1, hostname},
    {"GetScopes"_L1, scopes},
    {"GetEndpointReference"_L1, endpointReference, true, offersEndpointReference},
    {"GetCapabilities"_L1, capabilities},
    {"GetServices"_L1, services},
    {"GetServiceCapabilities"_L1, deviceServiceCapabilities},
};

} // namespace

std::span<const OnvifOperation> OnvifOperations::DeviceReads()
{
  return kReads;
}
