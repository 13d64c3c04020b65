#pragma once

#include "sim/SimFamily.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// One HTTP Digest challenge an `http-digest` camera sends with its 401.
struct DigestOffer
{
  enum class Algorithm { Md5, Md5Sess, Sha256, Sha256Sess, Sha512_256 };
  enum class Qop { Auth, AuthInt, Both, None }; // None: the older form without qop
  Algorithm algorithm = Algorithm::Md5;
  Qop qop = Qop::Auth;
  bool userhash = false;
};

// The challenges, in order, and whether each goes on a WWW-Authenticate line of its own or all
// share one.
struct DigestSetup
{
  QList<DigestOffer> offers{DigestOffer{}};
  bool linePerChallenge = false;
};

// What an ONVIF camera has beyond the common settings: its identity texts, the choices in
// which real cameras differ, and the faults a test can switch on.
struct OnvifSetup
{
  enum class Types { Both, TransmitterOnly, DeviceOnly }; // what its discovery messages list
  enum class XAddrs { IPv4, HostnameFirst, IPv6First };   // what comes before the IPv4 URL
  enum class Auth { WsSecurity, HttpDigest, Both };       // what a call beyond the clock needs

  QString manufacturer = QStringLiteral("Simulated Cameras");
  QString hardwareId = QStringLiteral("HW-1");
  // The hardware scope's value where it differs from the model GetDeviceInformation gives
  // (cameras name a model family there); nothing: the model.
  std::optional<QString> hardwareScope;
  QString location = QStringLiteral("Office");
  QString hostname = QStringLiteral("ipcam");
  bool dnsFromDhcp = false;
  quint16 rtspPort = 554;
  Types types = Types::Both;
  XAddrs xaddrs = XAddrs::IPv4;
  Auth auth = Auth::WsSecurity;
  DigestSetup digest;        // what `http-digest` (and `both`) offers
  bool fixedName = false;    // the name scope is Fixed: SetScopes cannot change it
  bool rebootNeeded = false; // what SetNetworkInterfaces answers
  bool hello = true;         // Hello at start (and when its address changes), Bye at stop
  bool cloned = false;       // cloned firmware: its UUID may be another camera's too

  // Faults.
  bool silent = false;           // its device service accepts connections and never answers
  QString soapFault;             // not empty: every call is a fault with this reason text
  qint64 clockOffsetSeconds = 0; // its clock runs this far ahead of the machine's
  int lateReplyMs = 0;           // its device service answers this late

  // Where it is found and what it reports differ.
  QString reportedIp;            // not empty: the address its interface reports (behind NAT); sets change it
  quint16 servicePort = 0;       // not 0: its device service listens here, apart from its HTTP port
  QString secondIp;              // not empty: a second interface, eth1, with this address (/24)
  QStringList extraAddresses;    // further fixed addresses on eth0, "a.b.c.d/prefix"
  QStringList ipv6Gateways;      // IPv6 default gateways it reports and SetNetworkDefaultGateway replaces
  QStringList ipv6Dns;           // IPv6 DNS servers it reports and SetDNS replaces
  bool listZeroDns = false;      // lists a DNS server of 0.0.0.0 (as the second) instead of leaving it out
  bool closeAfterSet = false;    // a set takes effect, then the connection closes without an answer
  bool endpointReference = true; // answers GetEndpointReference (without an account)

  // Media.
  bool media2 = true;         // offers the Media2 service beside Media (its second profile is H.265)
  bool snapshot = true;       // answers GetSnapshotUri and serves the picture
  bool snapshotBasic = false; // the picture asks for HTTP Basic instead of Digest
  QString mediaHost;          // not empty: the host its stream and snapshot addresses name

  // State that only sets change.
  QStringList extraScopes;   // Configurable scopes other than name and location
  QStringList searchDomains; // SetDNS
};

// The one description of the simulated cameras: what the JSON config file and the quick
// generation flags produce, and what each camera starts from. Texts are Unicode here; each
// family encodes them for its wire (W: UTF-8, the others: the configured 8-bit code page).
struct CameraSetup
{
  SimFamily family = SimFamily::K9;
  // The camera's identity as the finder keys it: K9, W4 and K8 the MAC text as the camera
  // reports it; W and K5 the device ID; ONVIF the UUID of its endpoint reference (without
  // "urn:uuid:").
  QString id;
  QString name;
  QString ip;
  QString mask = QStringLiteral("255.255.255.0");
  QString gateway = QStringLiteral("0.0.0.0");
  QString dns1 = QStringLiteral("0.0.0.0");
  QString dns2 = QStringLiteral("0.0.0.0");
  quint16 httpPort = 80;
  bool dhcp = false;
  QString ddnsUser;
  QString ddnsPassword;
  QString ddnsServer;
  QString serial;          // K9 "sn"; K8 "sn": 14 hex digits (7 bytes); ONVIF serial number
  QString version;         // K9, K5, W4, K8, ONVIF: free text; W: "1.2.3.4:5.6.7.8" (system and application)
  QString user;            // W, K5, W4, ONVIF: the user name a set must carry
  QString password;        // K9, K5, W4, ONVIF: checked on every set; W: checked only when not empty
  bool shortReply = false; // W: answer searches with the 65-byte body
  // K9, W, W4: where answers go. Their protocols name only the port, so both kinds of camera
  // are played: one answering the query's sender, one the broadcast address of its own subnet
  // (which no router passes on).
  enum class ReplyTo { Sender, Broadcast };
  ReplyTo replyTo = ReplyTo::Sender;

  QString mac;              // K5: the MAC it reports and takes from -hwaddr (its ID is the device ID); ONVIF
  QString model;            // K5 "Device-Model"; ONVIF model and hardware scope
  quint16 dnsMode = 0;      // K5 "Ddns" and -dnsstat
  bool ddnsEnable = true;   // K5 "DDNS-Enable" (1/0) and -fenable
  quint16 ddnsPort = 0;     // K5 "DDNS-Port" and -fport; K8 the fourth port of the block
  quint16 dataPort = 0;     // K8
  quint16 multiPort = 0;    // K8
  QString webVersion;       // K8 web-interface version
  QString ddnsHost;         // K8
  quint16 ddnsInterval = 0; // K8 DDNS login interval
  quint16 resolution = 0;   // K8
  quint16 searchResult = 0; // K8: the result word of its search replies (not 0: the finder drops them)

  OnvifSetup onvif;
};

// The key W4 cameras unscramble the credentials command's password with: byte i of the
// password is XOR-ed with byte (i mod 8). A finder that talks to these cameras must be given
// the same key in its settings ("W4ScrambleKey=5A3C9617B4D2680F"), as tests and the demo do.
inline constexpr std::array<quint8, 8> kDefaultW4Key{0x5A, 0x3C, 0x96, 0x17, 0xB4, 0xD2, 0x68, 0x0F};

struct SimConfig
{
  QList<CameraSetup> cameras;
  // Listening port per family; a family without an entry uses its default, 0 picks a free port.
  QMap<SimFamily, quint16> ports;
  QString codePage = QStringLiteral("System"); // 8-bit code page of the K9, K5, W4 and K8 texts

  // K5 cameras join this group on the K5 port and answer to it. A unicast address (tests on
  // loopback) means no join: the port is bound plainly and answers go to that address.
  QString k5Group = QStringLiteral("239.255.255.250");
  quint16 k5ReplyPort = 0;    // where K5 answers go; 0: the K5 listening port
  quint16 w4ReplyPort = 9999; // W4 answers go to the sender's address at this port
  std::array<quint8, 8> w4Key = kDefaultW4Key;

  // ONVIF cameras join this group on the ONVIF port; Hello and Bye go to it at onvifHelloPort
  // (0: the ONVIF port). A unicast address (tests on loopback) means no join, and a probe to
  // it counts as one to the group.
  QString onvifGroup = QStringLiteral("239.255.255.250");
  quint16 onvifHelloPort = 0;

  quint16 portOf(SimFamily family) const { return ports.value(family, InfoOf(family).defaultPort); }
};
// A setup of the family with that family's defaults filled in (version, user, password...).
CameraSetup DefaultSetup(SimFamily family);

// Parses the JSON config. Unknown keys, out-of-range values and texts that do not fit their
// wire fields are errors: a typo in a test's config should fail loudly, not play a different
// camera. On failure returns false and sets *error.
bool ParseSimConfig(const QByteArray &json, SimConfig &config, QString *error);
bool LoadSimConfig(const QString &path, SimConfig &config, QString *error);

// "1.2.3.4:5.6.7.8": the eight version bytes of a W camera, or nothing when malformed.
std::optional<std::array<quint8, 8>> ParseWVersion(const QString &text);

// Checks one setup against its family's wire limits; empty when fine.
QString CheckSetup(const CameraSetup &setup);

// "5A3C...": 16 hex digits as the 8 key bytes, or nothing when malformed.
std::optional<std::array<quint8, 8>> ParseW4Key(const QString &text);

// The given number of cameras per family, families in the order of SimFamilies(), with unique
// MACs, device IDs and names, on consecutive addresses from baseIp across all families (mask
// /24, gateway x.y.z.1). Empty with *error set when the addresses run out or baseIp is not an
// IPv4 address.
QList<CameraSetup> GenerateCameras(const QMap<SimFamily, int> &counts, const QString &baseIp, QString *error);
