#pragma once

#include "core/SoapXml.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The discovery datagrams of standard cameras (SOAP 1.2 over UDP, WS-Addressing 2004/08, the
// 2005/04 discovery namespace): the Probe we send and the ProbeMatches, Hello and Bye we read.
// Pure functions; names compared by namespace URI and local name, never by prefix.
namespace WsdCodec {

inline constexpr char kAddressingNs[] = "http://schemas.xmlsoap.org/ws/2004/08/addressing";
inline constexpr char kDiscoveryNs[] = "http://schemas.xmlsoap.org/ws/2005/04/discovery";
// The To of every multicast discovery message.
inline constexpr char kDiscoveryTo[] = "urn:schemas-xmlsoap-org:ws:2005:04:discovery";
inline constexpr char kNetworkNs[] = "http://www.onvif.org/ver10/network/wsdl";
inline constexpr char kDeviceNs[] = "http://www.onvif.org/ver10/device/wsdl";

// A datagram larger than this is not read (replies are 1-4 KB).
inline constexpr qsizetype kMaxDatagram = 64 * 1024;
// The messages nest about seven elements; a deeper document is refused.
inline constexpr int kMaxDepth = 32;

using QName = SoapXml::Name;
inline QName NetworkVideoTransmitter()
{
  return {QLatin1StringView(kNetworkNs), QStringLiteral("NetworkVideoTransmitter")};
}
inline QName Device()
{
  return {QLatin1StringView(kDeviceNs), QStringLiteral("Device")};
}

// A Probe for devices that have every one of types (none: every device), with its own message id.
// Each type namespace is declared on the Types element ("dn" and "tds" for the two camera types,
// "t1", "t2"... for others). Nothing when a text cannot be written as XML or a local name is not a
// plain name.
std::optional<QByteArray> Probe(const QList<QName> &types, const QString &messageId);

// "urn:uuid:" and a fresh random UUID.
QString NewMessageId();

enum class Kind { Other, Probe, ProbeMatches, Hello, Bye };

// One endpoint as a ProbeMatch, Hello or Bye describes it (a Probe's Types and Scopes land here
// too, with no address).
struct Match
{
  QString address; // EndpointReference/Address: the key of the endpoint
  QList<QName> types;
  QStringList scopes;
  QStringList xaddrs;
  std::optional<quint32> metadataVersion;
  friend bool operator==(const Match &, const Match &) = default;
};

struct Message
{
  Kind kind = Kind::Other;
  QString action;
  QString messageId;
  QString relatesTo;
  // Every ProbeMatch of a ProbeMatches; the one endpoint of a Hello, Bye or Probe; none otherwise.
  QList<Match> matches;
};

struct ParseResult
{
  std::optional<Message> message;
  QString error;
  bool ok() const { return message.has_value(); }
};

// Reads a received datagram: the kind follows the element in the Body. A SOAP 1.2 envelope of
// another kind reads as Kind::Other; what is not one is refused (also over kMaxDatagram, deeper
// than kMaxDepth, or with a document type declaration).
ParseResult Parse(const QByteArray &datagram);

// True when types hold the video transmitter or the device type (by namespace URI and name).
bool IsCamera(const QList<QName> &types);

struct HttpAddress
{
  QString host; // dotted IPv4
  quint16 port = 80;
  QString path; // path and query as sent in the request line ("/" when the URL has none)
};
// The first entry that is an "http://" URL with a valid dotted IPv4 host; https, IPv6 literals,
// host names and entries with user information are passed over.
std::optional<HttpAddress> FirstIPv4HttpAddress(const QStringList &xaddrs);

// The percent-decoded UTF-8 value of the first "onvif://www.onvif.org/<kind>/" scope ("name",
// "hardware", "location"), or nothing.
std::optional<QString> ScopeValue(const QStringList &scopes, QStringView kind);

} // namespace WsdCodec
