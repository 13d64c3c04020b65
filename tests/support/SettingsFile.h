#pragma once

#include "core/SettingsStore.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// A test's own settings file in a temporary folder, gone with it: the windows read and write it
// through a SettingsStore, and the test sets and reads raw values as a hand edit would.
class SettingsFile
{
public:
  bool isValid() const { return m_dir.isValid(); }
  QString path() const { return m_dir.filePath(QStringLiteral("Tolvane.conf")); }
  SettingsStore store() const { return SettingsStore(path()); }

  void set(const QString &name, const QVariant &value) const
  {
    QSettings(path(), QSettings::IniFormat).setValue(name, value);
  }
  QVariant value(const QString &name) const { return QSettings(path(), QSettings::IniFormat).value(name); }

private:
  QTemporaryDir m_dir;
};
