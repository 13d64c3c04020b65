/*
 * Carries out the device service's write requests. A handler first reads and checks the request,
 * returning Refused at the first bad value, and only then writes to the camera's setup, so a
 * refused request leaves the settings untouched. Where the change touches what discovery
 * announces, it calls discoveryDataChanged() after the write. The returned Outcome holds the
 * response and a line of text for the log. SetNetworkInterfaces and SystemReboot work as a pair on
 * cameras that need a restart: the first parks the new setup, the second takes it.
 */
#include "sim/OnvifCamera.h"
#include "sim/SimBytes.h"
#include "sim/SimXml.h"
#include "sim/web/OnvifOperations.h"

#include <QHostAddress>
#include <QRegularExpression>

// The device service's sets: each changes the camera at once (or, on a camera that needs its
// restart, at SystemReboot) and says what changed for the log.

using namespace Qt::StringLiterals;
using namespace SimSoap;
using OnvifNs::kTds;
using OnvifNs::kTt;

namespace {

// At most this many Configurable scopes (a real camera's table is small too).
constexpr qsizetype kMaxScopes = 16;

// Turns a prefix length into a dotted mask by shifting ones out to the left: 24 shifts by 8 and
// gives 255.255.255.0. Prefix 0 has its own branch because shifting a 32-bit value by 32 is
// undefined. The prefix must lie in 0 to 32.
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

bool isHostname(const QString &name)
{
  // One label is 1 to 63 characters: a letter or digit, then optionally up to 61 that may include
  // hyphens, and a letter or digit to end. An empty label fails, so "a..b" and a trailing dot are
  // refused.
  static const QRegularExpression kLabel(u"^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"_s);
  if (name.isEmpty() || name.size() > 253)
    return false;
  for (const QString &label : name.split(u'.'))
    if (!kLabel.match(label).hasMatch())
      return false;
  return true;
}

Outcome setScopes(OnvifCamera &camera, const SimXmlNode &request)
{
  QStringList given;
  static const QRegularExpression kBlank(u"\\s"_s);
  for (const SimXmlNode *scope : request.all(kTds, u"Scopes")) {
    const QString uri = scope->text.trimmed();
    if (uri.isEmpty() || uri.contains(kBlank) || !uri.contains(u':'))
      return Refused(InvalidArg(u"ter:InvalidScope"_s, u"Not a scope URI: "_s + uri));
    // nameScope() with an empty name serves as the prefix that marks a name scope, whatever name
    // follows it.
    if (camera.setup().onvif.fixedName && uri.startsWith(OnvifCamera::nameScope({})))
      return Refused(
          SenderFault({u"ter:OperationProhibited"_s, u"ter:ScopeOverwrite"_s}, u"The name scope is fixed"_s));
    given.append(uri);
  }
  if (given.isEmpty())
    return Refused(SenderFault({u"ter:InvalidArgs"_s}, u"No scopes"_s));
  // Counted after the single URIs are checked, so a list that is both too long and malformed is
  // refused for the malformed scope. 16 scopes pass, 17 do not.
  if (given.size() > kMaxScopes)
    return Refused(Fault{false, {u"ter:Action"_s, u"ter:TooManyScopes"_s}, u"Too many scopes"_s, {}});
  const QStringList before = camera.configurableScopes();
  camera.setConfigurableScopes(given);
  const CameraSetup &s = camera.setup();
  // Compares the camera's own lists from before and after the write, so sending the same scopes
  // again announces nothing.
  if (camera.configurableScopes() != before)
    camera.discoveryDataChanged();
  // The three texts go into one arg() call on purpose. Scope URIs may hold escapes such as %20,
  // which a chain of single arg() calls could take for a place marker and replace.
  return {
      Response(u"SetScopes"_s),
      {},
      u"name=%1 location=%2 other scopes=%3"_s.arg(s.name, s.onvif.location, s.onvif.extraScopes.join(u' ')),
      true};
}

Outcome setDns(OnvifCamera &camera, const SimXmlNode &request)
{
  // FromDHCP is required, but clients leave it out when they set servers, and cameras take that.
  const QString fromDhcpText = request.childText(kTds, u"FromDHCP");
  const std::optional<bool> fromDhcp = fromDhcpText.isEmpty() ? false : XsdBool(fromDhcpText);
  if (!fromDhcp)
    return Refused(SenderFault({u"ter:InvalidArgs"_s}, u"FromDHCP must be true or false"_s));
  QStringList servers, v6;
  for (const SimXmlNode *manual : request.all(kTds, u"DNSManual")) {
    const QString type = manual->childText(kTt, u"Type");
    if (type == u"IPv6"_s) {
      const QString address = manual->childText(kTt, u"IPv6Address");
      if (QHostAddress(address).protocol() != QAbstractSocket::IPv6Protocol)
        return Refused(InvalidArg(u"ter:InvalidIPv6Address"_s, u"Not an IPv6 address: "_s + address));
      v6.append(address);
      continue;
    }
    const QString address = manual->childText(kTt, u"IPv4Address");
    if (type != u"IPv4"_s || !isHostAddress(address))
      return Refused(InvalidArg(u"ter:InvalidIPv4Address"_s, u"Not an IPv4 address: "_s + address));
    servers.append(address);
  }
  if (servers.size() > 2)
    return Refused(InvalidArg(u"ter:InvalidIPv4Address"_s, u"At most two DNS servers"_s));
  // All refusals lie above this line; from here on the setup is changed directly.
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
  return {Response(u"SetDNS"_s),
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
      return Refused(InvalidArg(u"ter:InvalidGatewayAddress"_s, u"Not an IPv6 address: "_s + a->text));
    v6.append(a->text.trimmed());
  }
  if (v4.size() > 1)
    return Refused(InvalidArg(u"ter:InvalidGatewayAddress"_s, u"One IPv4 gateway at most"_s));
  const QString gateway = v4.isEmpty() ? u"0.0.0.0"_s : v4.constFirst()->text.trimmed();
  if (!v4.isEmpty() && !isHostAddress(gateway))
    return Refused(InvalidArg(u"ter:InvalidGatewayAddress"_s, u"Not an IPv4 address: "_s + gateway));
  camera.mutableSetup().gateway = gateway;
  // A set replaces every gateway, the IPv6 ones too.
  camera.mutableSetup().onvif.ipv6Gateways = v6;
  return {Response(u"SetNetworkDefaultGateway"_s),
          {},
          u"gateway "_s + gateway + (v6.isEmpty() ? QString() : u" IPv6 "_s + v6.join(u' ')),
          true};
}

Outcome setProtocols(OnvifCamera &camera, const SimXmlNode &request)
{
  // Changes collect in a copy, since a later entry may still be refused; a valid HTTP entry
  // followed by an unknown protocol must not move the port.
  CameraSetup next = camera.setup();
  QStringList changes;
  const QList<const SimXmlNode *> protocols = request.all(kTds, u"NetworkProtocols");
  if (protocols.isEmpty())
    return Refused(SenderFault({u"ter:InvalidArgs"_s}, u"No protocols"_s));
  for (const SimXmlNode *p : protocols) {
    const QString name = p->childText(kTt, u"Name");
    const std::optional<bool> enabled = XsdBool(p->childText(kTt, u"Enabled"));
    bool ok = false;
    const uint port = p->childText(kTt, u"Port").toUInt(&ok);
    // Port has to be 1 to 65535 only when the entry is enabled. A disabled one may leave it out;
    // its value is then not stored by any branch below.
    if (!enabled || (*enabled && (!ok || port == 0 || port > 65535)))
      return Refused(InvalidArg(u"ter:InvalidArgVal"_s, u"Bad Enabled or Port for "_s + name));
    if (name == u"HTTP"_s) {
      if (!*enabled)
        return Refused(InvalidArg(u"ter:ServiceNotSupported"_s, u"HTTP cannot be turned off"_s));
      next.httpPort = static_cast<quint16>(port);
      changes.append(u"HTTP port %1"_s.arg(port));
    } else if (name == u"RTSP"_s) {
      if (*enabled)
        next.onvif.rtspPort = static_cast<quint16>(port);
      changes.append(u"RTSP port %1"_s.arg(next.onvif.rtspPort));
    } else if (name == u"HTTPS"_s) {
      if (*enabled)
        return Refused(InvalidArg(u"ter:ServiceNotSupported"_s, u"HTTPS is not supported"_s));
    } else {
      return Refused(InvalidArg(u"ter:ServiceNotSupported"_s, u"No such protocol: "_s + name));
    }
  }
  // Compared before the assignment, because afterwards the camera's setup already holds the new
  // port. An RTSP change alone announces nothing.
  const bool moved = next.httpPort != camera.setup().httpPort;
  camera.mutableSetup() = next;
  if (moved)
    camera.discoveryDataChanged();
  return {Response(u"SetNetworkProtocols"_s), {}, changes.join(u", "_s), true};
}

Outcome setInterfaces(OnvifCamera &camera, const SimXmlNode &request)
{
  const QString token = request.childText(kTds, u"InterfaceToken");
  // eth1 is a valid token only while the camera has a second address.
  const bool second = token == u"eth1"_s && !camera.setup().onvif.secondIp.isEmpty();
  if (token != u"eth0"_s && !second)
    return Refused(InvalidArg(u"ter:InvalidNetworkInterface"_s, u"No interface "_s + token));
  const SimXmlNode *iface = request.child(kTds, u"NetworkInterface");
  const SimXmlNode *v4 = iface ? iface->child(kTt, u"IPv4") : nullptr;
  CameraSetup next = camera.setup();
  if (v4) {
    // Compares an optional with false, so only a readable false is refused; a missing or
    // unreadable Enabled goes through.
    if (XsdBool(v4->childText(kTt, u"Enabled")) == false)
      return Refused(InvalidArg(u"ter:InvalidArgVal"_s, u"IPv4 cannot be turned off"_s));
    const QList<const SimXmlNode *> manual = v4->all(kTt, u"Manual");
    // Several fixed addresses only where the camera has them (the second interface has one).
    if (manual.size() > 1 && (second || camera.setup().onvif.extraAddresses.isEmpty()))
      return Refused(InvalidArg(u"ter:InvalidIPv4Address"_s, u"One IPv4 address at most"_s));
    const QString dhcpText = v4->childText(kTt, u"DHCP");
    const std::optional<bool> dhcp = XsdBool(dhcpText);
    if (!dhcpText.isEmpty() && !dhcp)
      return Refused(InvalidArg(u"ter:InvalidArgVal"_s, u"DHCP must be true or false"_s));
    // Without a DHCP element the current mode stays, and the test below goes by the resulting
    // mode: fixed addresses sent along with DHCP true are ignored.
    if (dhcp)
      next.dhcp = *dhcp;
    if (!manual.isEmpty() && !next.dhcp) {
      const QString address = manual.constFirst()->childText(kTt, u"Address");
      bool ok = false;
      // The lower limit of 1 keeps a zero mask out of the setup, and 32 is the most maskOf() can
      // shift for.
      const int prefix = manual.constFirst()->childText(kTt, u"PrefixLength").toInt(&ok);
      if (!isHostAddress(address) || !ok || prefix < 1 || prefix > 32)
        return Refused(
            InvalidArg(u"ter:InvalidIPv4Address"_s, u"Not an IPv4 address and prefix: "_s + address));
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
        // Starts at 1 because entry 0 became the main address above. The address/prefix form is
        // what networkInterface() in the reads splits again.
        for (qsizetype i = 1; i < manual.size(); ++i)
          next.onvif.extraAddresses.append(manual[i]->childText(kTt, u"Address") + u'/' +
                                           manual[i]->childText(kTt, u"PrefixLength"));
      }
    }
  }
  // A copy is parked here and the live setup stays as it was, so reads keep showing the old
  // address until the restart.
  const bool reboot = next.onvif.rebootNeeded;
  if (reboot) {
    // As a camera that needs its restart: the new settings wait for SystemReboot.
    camera.holdUntilReboot(next);
  } else {
    // Only a change of ip is announced. A new reportedIp is what the camera believes of itself
    // behind NAT and does not alter where it is found.
    const bool moved = next.ip != camera.setup().ip;
    camera.mutableSetup() = next;
    if (moved)
      camera.discoveryDataChanged();
  }
  // The text is made from next and not from the camera's setup, which still holds the old values
  // when a restart is pending. The first arg() fills %1 and %2 together, the later ones %3 and %4.
  return {Response(u"SetNetworkInterfaces"_s, Text(u"tds:RebootNeeded"_s, BoolText(reboot))),
          {},
          u"%1 %2/%3 reboot needed %4"_s.arg(next.dhcp ? u"DHCP"_s : u"fixed"_s, next.ip)
              .arg(PrefixLength(next.mask))
              .arg(BoolText(reboot)),
          true};
}

Outcome setHostname(OnvifCamera &camera, const SimXmlNode &request)
{
  const QString name = request.childText(kTds, u"Name");
  if (!isHostname(name))
    return Refused(InvalidArg(u"ter:InvalidHostname"_s, u"Not a host name: "_s + name));
  camera.mutableSetup().onvif.hostname = name;
  // The host name matters to discovery only when the service addresses lead with it.
  if (camera.setup().onvif.xaddrs == OnvifSetup::XAddrs::HostnameFirst)
    camera.discoveryDataChanged();
  return {Response(u"SetHostname"_s), {}, u"hostname "_s + name, true};
}

Outcome reboot(OnvifCamera &camera, const SimXmlNode &)
{
  // Must run before the text is put together: its result tells whether parked network settings
  // were taken, and reboots() is read after it.
  const bool applied = camera.reboot();
  return {Response(u"SystemReboot"_s, Text(u"tds:Message"_s, u"Rebooting"_s)),
          {},
          u"reboot %1%2"_s.arg(camera.reboots()).arg(applied ? u", network settings taken"_s : QString()),
          true};
}

constexpr OnvifOperation kSets[] = {
    {"SetScopes"_L1, setScopes},
    {"SetDNS"_L1, setDns},
    {"SetNetworkDefaultGateway"_L1, setGateway},
    {"SetNetworkProtocols"_L1, setProtocols},
    {"SetNetworkInterfaces"_L1, setInterfaces},
    {"SetHostname"_L1, setHostname},
    {"SystemReboot"_L1, reboot},
};

} // namespace

std::span<const OnvifOperation> OnvifOperations::DeviceSets()
{
  return kSets;
}
