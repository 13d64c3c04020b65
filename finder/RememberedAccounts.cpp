#include "finder/RememberedAccounts.h"

namespace {

const QString kSetting = QStringLiteral("RememberedAccounts");

std::optional<SettingsStore> &Store()
{
  static std::optional<SettingsStore> store;
  return store;
}

void Write(const QStringList &labels)
{
  if (Store())
    Store()->writeText(kSetting, labels.join(u'\n'));
}

} // namespace

void KeepRememberedLabelsIn(std::optional<SettingsStore> store)
{
  Store() = std::move(store);
}

QStringList RememberedLabels()
{
  if (!Store())
    return {};
  return Store()->readText(kSetting).value_or(QString()).split(u'\n', Qt::SkipEmptyParts);
}

void AddRememberedLabel(const QString &label)
{
  QStringList labels = RememberedLabels();
  labels.removeAll(label);
  labels.prepend(label);
  Write(labels);
}

void DropRememberedLabel(const QString &label)
{
  QStringList labels = RememberedLabels();
  if (labels.removeAll(label) > 0)
    Write(labels);
}
