#pragma once

#include "core/SoapXml.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The device service of standard cameras (SOAP 1.2 over HTTP POST): request envelopes, with the
// WS-Security account token when an account is given, and readers for the replies. Pure
// functions; nothing is sent from here. Texts are checked before they are written: a value XML
// cannot hold is refused, never sent garbled.
namespace OnvifSoap {

inline constexpr char kDeviceNs[] = "http://www.onvif.org/ver10/device/wsdl";
inline constexpr char kSchemaNs[] = "http://www.onvif.org/ver10/schema";
inline constexpr char kErrorNs[] = "http://www.onvif.org/ver10/error";
inline constexpr char kSecurityNs[] =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
inline constexpr char kUtilityNs[] =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";

// A reply larger than this is refused; one deeper than kMaxDepth elements too.
inline constexpr qsizetype kMaxReply = 256 * 1024;
inline constexpr int kMaxDepth = 32;

using QName = SoapXml::Name;

// ---- Requests

// The content of one request's Body: the operation ("GetDNS") and its element, or why it cannot
// be written.
struct Body
{
  QString operation;
  QByteArray xml;
  QString error;
  // The namespace of the operation's service (its SOAP action); empty: the device service.
  QByteArray ns = {};
  bool ok() const { return error.isEmpty(); }
};

// The account as the camera checks it: the digest is over the nonce's bytes, the Created text and
// the password. created is the moment to state, already moved by the camera's clock offset.
struct UsernameToken
{
  QString user;
  QString password;
  QByteArray nonce; // raw bytes
  QDateTime created;
};

// 16 random bytes for UsernameToken::nonce.
QByteArray NewNonce();
// The Created text of a moment: UTC, whole seconds ("2024-05-01T08:30:00Z").
QByteArray CreatedText(const QDateTime &moment);
// Base64(SHA-1(nonce + created + UTF-8 password)).
QByteArray PasswordDigest(const QByteArray &nonce, const QByteArray &created, const QString &password);

struct Request
{
  QByteArray xml;
  QString error;
  bool ok() const { return error.isEmpty(); }
};
// The whole SOAP 1.2 envelope of body, with the Security header when a token is given. Carries
// the body's error, and refuses a user name XML cannot hold or a token without a valid time.
Request Envelope(const Body &body, const std::optional<UsernameToken> &token = std::nullopt);

// The Content-Type of the POST: SOAP 1.2 with the operation's action.
QByteArray ContentType(const Body &body);

Body GetSystemDateAndTime();
Body GetDeviceInformation();
Body GetNetworkInterfaces();
Body GetNetworkDefaultGateway();
Body GetDNS();
Body GetNetworkProtocols();
Body GetHostname();
Body GetScopes();
// The device's endpoint reference: who answers at this address, asked without an account.
Body GetEndpointReference();

// Replaces every Configurable scope of the camera with these.
Body SetScopes(const QStringList &scopes);
// manual: dotted IPv4 addresses (used by the camera when fromDhcp is false). The call replaces
// the camera's search domains and IPv6 servers too: pass the ones it has to keep them.
Body SetDNS(bool fromDhcp, const QStringList &manual, const QStringList &searchDomains = {},
            const QStringList &manualIpv6 = {});
// The call replaces the IPv6 gateways too: pass the ones the camera has to keep them.
Body SetNetworkDefaultGateway(const QStringList &ipv4, const QStringList &ipv6 = {});

struct NetworkProtocol
{
  QString name; // "HTTP", "HTTPS" or "RTSP"
  bool enabled = false;
  QList<quint16> ports;
  friend bool operator==(const NetworkProtocol &, const NetworkProtocol &) = default;
};
Body SetNetworkProtocols(const QList<NetworkProtocol> &protocols);

struct Ipv4Setting
{
  bool dhcp = false;
  QString address; // with prefixLength, when not dhcp
  int prefixLength = 0;
  // Further fixed addresses the interface keeps, after the first (when not dhcp).
  QList<std::pair<QString, int>> others{};
};
// The interface keeps IPv4 on; a fixed address is a Manual entry (then the others') with DHCP
// off.
Body SetNetworkInterfaces(const QString &interfaceToken, const Ipv4Setting &setting);
Body SystemReboot();

// ---- Replies

struct Fault
{
  QName code;
  QList<QName> subcodes; // outermost first
  QString reason;        // the first non-empty Reason text
};
// A fault that says the account was refused (an authorisation or authentication subcode).
bool IsNotAuthorized(const Fault &fault);
// The words to show for a fault: its reason, or the innermost code when it gives none.
QString FaultText(const Fault &fault);
// The fault a reply holds; nothing when it is not a readable SOAP fault.
std::optional<Fault> ReadFault(const QByteArray &xml);

// A reader's result: the value, or why there is none (with the fault when the camera sent one).
template <typename T> struct Reply
{
  std::optional<T> value;
  std::optional<Fault> fault;
  QString error;
  bool ok() const { return value.has_value(); }
};

struct DeviceInformation
{
  QString manufacturer;
  QString model;
  QString firmware;
  QString serial;
  QString hardwareId;
};

struct Ipv4Address
{
  QString address;
  int prefixLength = 0;
  friend bool operator==(const Ipv4Address &, const Ipv4Address &) = default;
};

struct NetworkInterface
{
  QString token;
  bool enabled = false;
  QString name;
  QString mac; // as the camera writes it
  bool ipv4Enabled = false;
  bool dhcp = false;
  std::optional<Ipv4Address> manual; // the first fixed address
  QList<Ipv4Address> manualAll;      // every fixed address, the camera's order
  std::optional<Ipv4Address> fromDhcp;
  // The address the interface has: the DHCP lease when DHCP is on, else the fixed one.
  std::optional<Ipv4Address> current() const { return dhcp ? fromDhcp : manual; }
};

struct DnsInformation
{
  bool fromDhcp = false;
  QStringList manual;       // IPv4 only
  QStringList fromDhcpList; // IPv4 only
  QStringList searchDomains;
  QStringList manualIpv6; // carried back as they are when the IPv4 servers are set
};

struct NetworkGateway
{
  QStringList ipv4;
  QStringList ipv6; // carried back as they are when the IPv4 gateway is set
};

struct HostnameInformation
{
  bool fromDhcp = false;
  QString name;
};

struct Scope
{
  QString item;
  bool fixed = false;
  friend bool operator==(const Scope &, const Scope &) = default;
};

struct Done
{
};

// The response element of `operation` in the service namespace `ns` ("{operation}Response"),
// as a copy: for the readers of the other services' replies.
Reply<SoapXml::Element> ReadResponse(const QByteArray &xml, QLatin1StringView ns, QStringView operation);

// The camera's clock in UTC.
Reply<QDateTime> ReadSystemDateAndTime(const QByteArray &xml);
Reply<DeviceInformation> ReadDeviceInformation(const QByteArray &xml);
// Every interface in the camera's order; addresses that are not dotted IPv4 are left out.
Reply<QList<NetworkInterface>> ReadNetworkInterfaces(const QByteArray &xml);
Reply<NetworkGateway> ReadNetworkDefaultGateway(const QByteArray &xml);
Reply<DnsInformation> ReadDNS(const QByteArray &xml);
Reply<QList<NetworkProtocol>> ReadNetworkProtocols(const QByteArray &xml);
Reply<HostnameInformation> ReadHostname(const QByteArray &xml);
Reply<QList<Scope>> ReadScopes(const QByteArray &xml);
// The GUID of GetEndpointReference ("urn:uuid:..." or the bare UUID, as the camera writes it).
Reply<QString> ReadEndpointReference(const QByteArray &xml);
// Whether two endpoint references name the same device: equal without "urn:uuid:" and case.
bool SameEndpoint(const QString &a, const QString &b);
// RebootNeeded (false when the camera leaves it out).
Reply<bool> ReadSetNetworkInterfaces(const QByteArray &xml);
// The camera's message about the reboot.
Reply<QString> ReadSystemReboot(const QByteArray &xml);
// The empty answer of SetScopes, SetDNS, SetNetworkDefaultGateway or SetNetworkProtocols.
Reply<Done> ReadSetReply(const QByteArray &xml, const QString &operation);

// ---- Helpers

// "255.255.255.0" for 24; nothing outside 0..32.
std::optional<QString> MaskFromPrefix(int prefixLength);
// 24 for "255.255.255.0"; nothing for a mask whose ones are not contiguous or a text that is not
// a dotted IPv4 address.
std::optional<int> PrefixFromMask(QStringView mask);

// The ports of the enabled HTTP entries, in the camera's order.
QList<quint16> HttpPorts(const QList<NetworkProtocol> &protocols);

// The interface that holds address (its current address or one of its fixed ones): the one a
// set changes. Nothing when none does (a camera behind NAT or port forwarding).
std::optional<NetworkInterface> CarrierInterface(const QList<NetworkInterface> &interfaces,
                                                 const QString &address);
// The interface to show: CarrierInterface, else the first enabled one with IPv4 on, else the
// first.
std::optional<NetworkInterface> PickInterface(const QList<NetworkInterface> &interfaces,
                                              const QString &address);

// The camera's name from its scopes.
std::optional<QString> NameOf(const QList<Scope> &scopes);
// True when a name scope is Fixed: the name cannot be changed.
bool NameFixed(const QList<Scope> &scopes);
// What SetScopes needs to rename the camera: every Configurable scope as it is, the name scopes
// replaced by one holding name (where the first was, or at the end). Nothing when the name is
// Fixed.
std::optional<QStringList> ScopesWithName(const QList<Scope> &scopes, const QString &name);

} // namespace OnvifSoap
