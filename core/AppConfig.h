#pragma once

#include "core/PcAddress.h"
#include "core/SettingsStore.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// Where each family's queries go and which local ports its sockets use. The defaults are the
// cameras' real endpoints; tests redirect them (loopback, free ports).
struct DiscoveryEndpoints
{
  QString broadcastAddress = QStringLiteral("255.255.255.255");
  QString k5Group = QStringLiteral("239.255.255.250");

  std::uint16_t k8LocalPort = 10111;
  std::uint16_t k8RemotePort = 6801;
  std::uint16_t k5SendPort = 10113;
  std::uint16_t k5GroupPort = 8002;  // where K5 queries go
  std::uint16_t k5ListenPort = 8002; // where K5 answers are heard (the same on a real network)
  std::uint16_t k9LocalPort = 7999;
  std::uint16_t k9RemotePort = 7999;
  std::uint16_t wLocalPort = 10000;
  std::uint16_t wRemotePort = 10000;
  std::uint16_t w4SendPort = 10112;
  std::uint16_t w4ReceivePort = 9999;
  std::uint16_t w4RemotePort = 10000;
  // Standard cameras: probes go to the group at onvifPort and their matches come back to
  // onvifLocalPort (0: any free port); announcements are heard in the group at onvifListenPort.
  QString onvifGroup = QStringLiteral("239.255.255.250");
  std::uint16_t onvifPort = 3702;
  std::uint16_t onvifListenPort = 3702;
  std::uint16_t onvifLocalPort = 0;
};

// The values this program supplies itself (not the two user settings "Language" and "Mode"),
// each with its default here and only here. A stored value of the wrong type or form reads as
// absent, so the default applies.
struct AppConfig
{
  // Put into the password box of some login prompts.
  QString defaultDevicePassword = QStringLiteral("admin");
  // The DDNS service's domain, beginning with ".".
  QString ddnsDomainSuffix = QStringLiteral(".ddns.example.net");
  // The phone viewer app: its app-store page and the Android package.
  QString appStoreUrl = QStringLiteral("https://apps.example.com/app/pivora");
  QString androidAppUrl = QStringLiteral("http://www.example.com/download/Pivora.apk");
  // Key shared with W4 cameras for scrambling the password of the credentials command. Only
  // the maker knows it, so there is no default: without it a W4 set is refused.
  std::optional<std::array<std::uint8_t, 8>> w4ScrambleKey;
  // Code page of the 8-bit texts: "System" or an encoding name such as "GBK".
  QString codePage = QStringLiteral("System");
  // Seconds to wait for a camera's web server to connect and to answer.
  int webTimeoutSeconds = 5;
  // Milliseconds a set command waits for the camera's answer (K9 status, W4 success) before it
  // is reported unanswered; the W4 settings command is forgotten then too.
  int setAnswerTimeoutMs = 5000;
  // Seconds the finder waits, after a set the camera does not answer, for a search reply that
  // shows the new values before it says the camera did not come back with them.
  int setConfirmSeconds = 10;
  // Addresses searched one by one, beside the broadcast (cameras behind a router): entries as
  // SearchTargets::Parse reads them. A text that does not parse reads as absent.
  QString searchTargets;
  // Datagrams per second those searches may send, all families together.
  int targetRatePerSecond = 2000;
  static constexpr int kMaxTargetRate = 100000;
  // Cameras a batch reads or sets at once (a family whose answer names no camera still goes
  // one camera at a time). A stored value outside 1..32 is taken as the nearest of the two.
  int batchConcurrency = 8;
  static constexpr int kMinBatchConcurrency = 1;
  static constexpr int kMaxBatchConcurrency = 32;

  DiscoveryEndpoints endpoints;

  // When given, a set may move a camera only to an address inside this adapter's subnet, and
  // any other set is refused before anything is sent: the demo keeps its simulated cameras on
  // loopback with it. Never stored.
  std::optional<PcAddress> setsConfinedTo;

  // The defaults overlaid with what the store holds.
  static AppConfig Load(const SettingsStore &store);
};

// Names of the stored values (one place, so a typo cannot silently fall back to a default).
// The W4 key as the setting holds it: 16 hex digits (blanks around them ignored), else nothing.
std::optional<std::array<std::uint8_t, 8>> W4KeyFromText(const QString &text);
// The key as 16 upper-case hex digits, the way the setting stores it.
QString W4KeyText(const std::array<std::uint8_t, 8> &key);

namespace SettingName {
inline const QString Language = QStringLiteral("Language");
inline const QString Mode = QStringLiteral("Mode");
inline const QString DefaultDevicePassword = QStringLiteral("DefaultDevicePassword");
inline const QString DdnsDomainSuffix = QStringLiteral("DdnsDomainSuffix");
inline const QString AppStoreUrl = QStringLiteral("AppStoreUrl");
inline const QString AndroidAppUrl = QStringLiteral("AndroidAppUrl");
inline const QString W4ScrambleKey = QStringLiteral("W4ScrambleKey"); // 16 hex digits
inline const QString CodePage = QStringLiteral("CodePage");
inline const QString WebTimeoutSeconds = QStringLiteral("WebTimeoutSeconds");
inline const QString SetAnswerTimeoutMs = QStringLiteral("SetAnswerTimeoutMs");
inline const QString SetConfirmSeconds = QStringLiteral("SetConfirmSeconds");
inline const QString SearchTargets = QStringLiteral("SearchTargets");
inline const QString TargetRatePerSecond = QStringLiteral("TargetRatePerSecond");
inline const QString BatchConcurrency = QStringLiteral("BatchConcurrency");
} // namespace SettingName
