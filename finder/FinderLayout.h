#pragma once

#include <QString>

class DeviceListView;
class QSplitter;
class SettingsStore;

namespace FinderSetting {
inline const QString Splitter = QStringLiteral("FinderSplitter"); // the splitter's state, in Base64
} // namespace FinderSetting

// The finder's layout as the user left it: the splitter between the list and the details, and
// the list's columns. Nothing stored yet: the details take their least width, the list the rest.
void RestoreFinderLayout(QSplitter &splitter, DeviceListView &list, const SettingsStore &store);
void SaveFinderLayout(const QSplitter &splitter, const DeviceListView &list, SettingsStore &store);
