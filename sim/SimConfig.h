#pragma once

#include "SimFamily.h"

#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <optional>

// The one description of the simulated cameras: what the JSON config file and the quick
// generation flags produce, and what each camera starts from. Texts are Unicode here; each
// family encodes them for its wire (K9: the configured 8-bit code page, W: UTF-8).
struct CameraSetup
{
  SimFamily family = SimFamily::K9;
  QString id; // K9: the MAC text as the camera reports it; W: the device ID (ASCII, up to 13 bytes)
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
  QString serial;          // K9 "sn"
  QString version;         // K9: free text; W: "1.2.3.4:5.6.7.8" (system and application version)
  QString user;            // W: the user name a set must carry when `password` is not empty
  QString password;        // K9: checked on every set; W: checked only when not empty
  bool shortReply = false; // W: answer searches with the 65-byte body
};

struct SimConfig
{
  QList<CameraSetup> cameras;
  // Listening port per family; a family without an entry uses its default, 0 picks a free port.
  QMap<SimFamily, quint16> ports;
  QString codePage = QStringLiteral("System"); // 8-bit code page of the K9 texts

  quint16 portOf(SimFamily family) const { return ports.value(family, InfoOf(family).defaultPort); }
};

// A setup of the family with that family's defaults filled in (version, user, password).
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

// k9 K9 cameras then w W cameras with unique MACs, device IDs and names, on consecutive
// addresses from baseIp (mask /24, gateway x.y.z.1). Empty with *error set when the addresses
// run out or baseIp is not an IPv4 address.
QList<CameraSetup> GenerateCameras(int k9, int w, const QString &baseIp, QString *error);
