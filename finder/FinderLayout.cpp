#include "finder/FinderLayout.h"

#include "core/SettingsStore.h"
#include "finder/DeviceListView.h"

#include <QByteArray>
#include <QSplitter>

#include <optional>

namespace {

QString toBase64(const QByteArray &bytes)
{
  return QString::fromLatin1(bytes.toBase64());
}

QByteArray fromBase64(const std::optional<QString> &text)
{
  return text ? QByteArray::fromBase64(text->toLatin1()) : QByteArray();
}

} // namespace

void RestoreFinderLayout(QSplitter &splitter, DeviceListView &list, const SettingsStore &store)
{
  const QByteArray state = fromBase64(store.readText(FinderSetting::Splitter));
  if (!state.isEmpty())
    splitter.restoreState(state);
  else
    splitter.setSizes({1, 0}); // at first the details take their least width, the list the rest
  // The list takes what the window gains; the details keep their size.
  splitter.setStretchFactor(0, 1);
  splitter.setStretchFactor(1, 0);
  list.restoreState(store);
}

void SaveFinderLayout(const QSplitter &splitter, const DeviceListView &list, SettingsStore &store)
{
  store.writeText(FinderSetting::Splitter, toBase64(splitter.saveState()));
  list.saveState(store);
}
