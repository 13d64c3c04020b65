#pragma once

#include "sim/SimCamera.h"

#include <QDateTime>
#include <QLatin1StringView>

#include <functional>
#include <optional>

struct SimXmlNode;

// The namespaces of the standard cameras' messages.
namespace OnvifNs {
inline constexpr QLatin1StringView kSoap{"http://www.w3.org/2003/05/soap-envelope"};
inline constexpr QLatin1StringView kSoap11{"http://schemas.xmlsoap.org/soap/envelope/"};
inline constexpr QLatin1StringView kWsa{"http://schemas.xmlsoap.org/ws/2004/08/addressing"};
inline constexpr QLatin1StringView kWsd{"http://schemas.xmlsoap.org/ws/2005/04/discovery"};
inline constexpr QLatin1StringView kDn{"http://www.onvif.org/ver10/network/wsdl"};
inline constexpr QLatin1StringView kTds{"http://www.onvif.org/ver10/device/wsdl"};
inline constexpr QLatin1StringView kTt{"http://www.onvif.org/ver10/schema"};
inline constexpr QLatin1StringView kTer{"http://www.onvif.org/ver10/error"};
inline constexpr QLatin1StringView kTrt{"http://www.onvif.org/ver10/media/wsdl"};
inline constexpr QLatin1StringView kTr2{"http://www.onvif.org/ver20/media/wsdl"};
inline constexpr QLatin1StringView kWsse{
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd"};
inline constexpr QLatin1StringView kWsu{
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd"};
inline constexpr QLatin1StringView kPasswordDigest{
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordDigest"};
// The address multicast discovery messages are sent to.
inline constexpr QLatin1StringView kDiscoveryUrn{"urn:schemas-xmlsoap-org:ws:2005:04:discovery"};
} // namespace OnvifNs

// A camera of the standard kind: a discovery responder on UDP (this class) and a device service
// over HTTP (sim/web/OnvifService, which reads and changes the state kept here).
// - A Probe whose types are all among the camera's (compared by namespace URI and local name;
//   no types: every camera) and whose scopes all match one of its scopes is answered with a
//   ProbeMatches to the sender, RelatesTo the probe's MessageID. A probe repeated with the same
//   MessageID is answered once. Hello, Bye, ProbeMatches and anything else are ignored.
// - Hello and Bye go out through the announcer the simulator gives it (to the group): Hello at
//   start and whenever its discovery data change (MetadataVersion goes up), Bye at stop.
class OnvifCamera : public SimCamera
{
public:
  static constexpr QLatin1StringView kServicePath{"/onvif/device_service"};
  // A minimal media service (one profile), for clients that will not go on without one.
  static constexpr QLatin1StringView kMediaPath{"/onvif/media_service"};
  static constexpr QLatin1StringView kMedia2Path{"/onvif/media2_service"};
  // The picture GetSnapshotUri names, on the device service's port.
  static constexpr QLatin1StringView kSnapshotPath{"/onvif/snapshot.jpg"};

  explicit OnvifCamera(CameraSetup setup);

  // "urn:uuid:...": the key of its endpoint reference.
  QString endpointAddress() const;
  // The device (media) service URL on its IPv4 address and service port.
  QString serviceUrl() const;
  // Where its device service listens: the configured service port, else its HTTP port.
  quint16 servicePort() const;
  QString mediaUrl() const;
  QString media2Url() const;
  // What GetStreamUri and GetSnapshotUri hand back: on the camera's address, or on `mediaHost`.
  QString streamUri(const QString &streamPath) const;
  QString snapshotUri() const;
  // The XAddrs it announces, as the config's choice orders them (the IPv4 URL always among them).
  QStringList xaddrs() const;
  // "dn:NetworkVideoTransmitter tds:Device" or one of the two.
  QString typesText() const;
  QStringList fixedScopes() const;
  QStringList configurableScopes() const;
  int metadataVersion() const { return m_metadataVersion; }

  QByteArray probeMatches(const QString &relatesTo);
  QByteArray hello();
  QByteArray bye();

  // How Hello and Bye leave (the simulator's socket, to the group); without one none is sent.
  void setAnnouncer(std::function<void(const QByteArray &)> announcer) { m_announcer = std::move(announcer); }
  // Sends a Hello (or Bye) when the config wants them and an announcer is set.
  void announceHello();
  void announceBye();
  // The discovery data changed (a name, an address, a port): MetadataVersion goes up and a Hello
  // tells the network.
  void discoveryDataChanged();

  // The camera's own clock: the machine's plus the configured offset.
  QDateTime clock() const;

  // The device service's state changes.
  CameraSetup &mutableSetup() { return m_setup; }
  // Takes a new set of Configurable scopes: name and location from theirs, the rest kept as they are.
  void setConfigurableScopes(const QStringList &scopes);
  int reboots() const { return m_reboots; }
  // A restart: counted, and a network change that waited for it takes effect (the camera
  // moves). Whether one waited.
  bool reboot();
  // A network change the camera answered with RebootNeeded: held until the restart.
  void holdUntilReboot(const CameraSetup &next) { m_pending = next; }
  const std::optional<CameraSetup> &pendingSetup() const { return m_pending; }

  // HTTP Digest: a fresh server nonce, and whether one was issued by this camera.
  QByteArray newDigestNonce();
  bool issuedDigestNonce(const QByteArray &nonce) const { return m_digestNonces.contains(nonce); }

  static QString nameScope(const QString &name);
  static QString locationScope(const QString &location);

protected:
  QList<SimReply> handle(const QByteArray &data, const QHostAddress &from, quint16 fromPort) override;

private:
  // Why the probe does not match, empty when it does.
  QString probeMismatch(const SimXmlNode &probe) const;
  QByteArray envelope(const QString &action, const QString &relatesTo, const QString &to,
                      const QString &body);

  std::function<void(const QByteArray &)> m_announcer;
  qint64 m_instanceId = 0;
  quint64 m_messageNumber = 0;
  int m_metadataVersion = 1;
  QList<QString> m_recentProbes; // MessageIDs answered lately, newest last
  QList<QByteArray> m_digestNonces;
  int m_reboots = 0;
  std::optional<CameraSetup> m_pending;
};
