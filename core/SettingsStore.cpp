#include "core/SettingsStore.h"

#include <QSettings>

#include <limits>
#include <memory>

SettingsStore::SettingsStore(QString filePath) : m_filePath(std::move(filePath)) {}

// The return type is deduced from the body, so this definition must stand before its callers.
template <typename Fn> auto SettingsStore::withSettings(Fn fn) const
{
  std::unique_ptr<QSettings> settings;
  if (!m_filePath.isEmpty())
    settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
#ifdef Q_OS_WIN
  else
    settings = std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Tolvane"),
                                           QSettings::NativeFormat);
#else
  else
    settings =
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tolvane"));
#endif
  return fn(*settings);
}

std::optional<int> SettingsStore::readInt(const QString &name) const
{
  return withSettings([&](QSettings &s) -> std::optional<int> {
    const QVariant v = s.value(name);
    switch (v.typeId()) {
    case QMetaType::Int:
      return v.toInt();
    case QMetaType::UInt: // a registry DWORD
      return static_cast<int>(v.toUInt());
    case QMetaType::QString: { // INI files and REG_SZ values keep numbers as text
      bool ok = false;
      const qlonglong n = v.toString().toLongLong(&ok);
      if (ok && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return static_cast<int>(n);
      return std::nullopt;
    }
    default:
      return std::nullopt;
    }
  });
}

std::optional<QString> SettingsStore::readText(const QString &name) const
{
  return withSettings([&](QSettings &s) -> std::optional<QString> {
    const QVariant v = s.value(name);
    // An absent value is an invalid QVariant and ends here too.
    if (v.typeId() != QMetaType::QString)
      return std::nullopt;
    return v.toString();
  });
}

int SettingsStore::ReadSetting(const QString &name) const
{
  return readInt(name).value_or(0);
}

void SettingsStore::WriteSetting(const QString &name, int value)
{
  withSettings([&](QSettings &s) {
    if (s.isWritable())
      s.setValue(name, value);
    // Writes the pending change out before the object goes.
    s.sync();
  });
}

void SettingsStore::writeText(const QString &name, const QString &value)
{
  withSettings([&](QSettings &s) {
    if (s.isWritable())
      s.setValue(name, value);
    s.sync();
  });
}
