#pragma once

#include <QString>
#include <QVariant>

#include <optional>

class QSettings;

// The per-user settings store: on Windows the registry key HKEY_CURRENT_USER\Software\Tolvane,
// elsewhere the platform's per-user settings file (Tolvane.conf in the user's config folder).
// Every call opens the store afresh and closes it again, so a failed write leaves nothing
// behind in memory either.
class SettingsStore
{
public:
  SettingsStore() = default;                // the platform's store
  explicit SettingsStore(QString filePath); // an INI file of one's own (tests, portable use)

  // The stored 32-bit integer; 0 when the store, the value, or an integer of the right type is
  // absent.
  int ReadSetting(const QString &name) const;

  // Writes value as a 32-bit integer, creating the store when absent. When the store cannot
  // be written nothing is written and nothing is reported.
  void WriteSetting(const QString &name, int value);

  // The stored integer when present and of the right type.
  std::optional<int> readInt(const QString &name) const;
  // The stored text when present and of the right type.
  std::optional<QString> readText(const QString &name) const;
  void writeText(const QString &name, const QString &value);

private:
  template <typename Fn> auto withSettings(Fn fn) const;

  QString m_filePath; // empty: the platform's store
};
