#include "core/AppConfig.h"

#include "core/AddressText.h"
#include "core/SearchTargets.h"

#include <algorithm>

namespace {

// Any text the store returns is taken, an empty one included, so an empty setting can clear a
// default.
void overlayText(const SettingsStore &store, const QString &name, QString &value)
{
  if (const auto stored = store.readText(name))
    value = *stored;
}

void overlayPort(const SettingsStore &store, const QString &name, std::uint16_t &port)
{
  // The range is tested on the full integer before the cast, since 65537 would otherwise wrap to
  // port 1.
  if (const auto stored = store.readInt(name); stored && *stored > 0 && *stored <= 65535)
    port = static_cast<std::uint16_t>(*stored);
}

void overlayKey(const SettingsStore &store, std::optional<std::array<std::uint8_t, 8>> &key)
{
  const auto stored = store.readText(SettingName::W4ScrambleKey);
  if (!stored)
    return;
  if (const std::optional<std::array<std::uint8_t, 8>> parsed = W4KeyFromText(*stored))
    key = parsed; // not 16 hex digits: no key
}

void overlayIPv4(const SettingsStore &store, const QString &name, QString &address)
{
  const auto stored = store.readText(name);
  // Blanks are not trimmed, so an address with a space around it is refused and the default stays.
  if (stored && IsValidIPv4(QStringView(*stored)))
    address = *stored;
}

} // namespace

AppConfig AppConfig::Load(const SettingsStore &store)
{
  AppConfig c;
  overlayText(store, SettingName::DefaultDevicePassword, c.defaultDevicePassword);
  overlayText(store, SettingName::DdnsDomainSuffix, c.ddnsDomainSuffix);
  overlayText(store, SettingName::AppStoreUrl, c.appStoreUrl);
  overlayText(store, SettingName::AndroidAppUrl, c.androidAppUrl);
  overlayText(store, SettingName::CodePage, c.codePage);
  overlayKey(store, c.w4ScrambleKey);
  if (const auto t = store.readInt(SettingName::WebTimeoutSeconds); t && *t > 0 && *t <= 300)
    c.webTimeoutSeconds = *t;
  if (const auto t = store.readInt(SettingName::SetAnswerTimeoutMs); t && *t > 0 && *t <= 60000)
    c.setAnswerTimeoutMs = *t;
  if (const auto t = store.readInt(SettingName::SetConfirmSeconds); t && *t > 0 && *t <= 600)
    c.setConfirmSeconds = *t;
  if (const auto t = store.readText(SettingName::SearchTargets); t && SearchTargets::Parse(*t).ok())
    c.searchTargets = *t;
  if (const auto r = store.readInt(SettingName::TargetRatePerSecond); r && *r >= 1 && *r <= kMaxTargetRate)
    c.targetRatePerSecond = *r;
  if (const auto n = store.readInt(SettingName::BatchConcurrency))
    c.batchConcurrency = std::clamp(*n, kMinBatchConcurrency, kMaxBatchConcurrency);

  DiscoveryEndpoints &e = c.endpoints;
  const QString g = QStringLiteral("Discovery/");
  overlayIPv4(store, g + u"BroadcastAddress", e.broadcastAddress);
  overlayIPv4(store, g + u"K5Group", e.k5Group);
  overlayPort(store, g + u"K8LocalPort", e.k8LocalPort);
  overlayPort(store, g + u"K8RemotePort", e.k8RemotePort);
  overlayPort(store, g + u"K5SendPort", e.k5SendPort);
  overlayPort(store, g + u"K5GroupPort", e.k5GroupPort);
  overlayPort(store, g + u"K5ListenPort", e.k5ListenPort);
  overlayPort(store, g + u"K9LocalPort", e.k9LocalPort);
  overlayPort(store, g + u"K9RemotePort", e.k9RemotePort);
  overlayPort(store, g + u"WLocalPort", e.wLocalPort);
  overlayPort(store, g + u"WRemotePort", e.wRemotePort);
  overlayPort(store, g + u"W4SendPort", e.w4SendPort);
  overlayPort(store, g + u"W4ReceivePort", e.w4ReceivePort);
  overlayPort(store, g + u"W4RemotePort", e.w4RemotePort);
  overlayIPv4(store, g + u"OnvifGroup", e.onvifGroup);
  overlayPort(store, g + u"OnvifPort", e.onvifPort);
  overlayPort(store, g + u"OnvifListenPort", e.onvifListenPort);
  overlayPort(store, g + u"OnvifLocalPort", e.onvifLocalPort);
  return c;
}

std::optional<std::array<std::uint8_t, 8>> W4KeyFromText(const QString &text)
{
  const QByteArray hex = text.trimmed().toLatin1();
  const QByteArray bytes = QByteArray::fromHex(hex);
  if (hex.size() != 16 || bytes.size() != 8 || bytes.toHex() != hex.toLower())
    return std::nullopt;
  std::array<std::uint8_t, 8> key{};
  for (std::size_t i = 0; i < key.size(); ++i)
    key[i] = static_cast<std::uint8_t>(bytes[static_cast<qsizetype>(i)]);
  return key;
}

QString W4KeyText(const std::array<std::uint8_t, 8> &key)
{
  return QString::fromLatin1(
      QByteArray(reinterpret_cast<const char *>(key.data()), static_cast<qsizetype>(key.size()))
          .toHex()
          .toUpper());
}
