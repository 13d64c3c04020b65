#pragma once

#include <QString>

class DeviceList;
class QWidget;

// The list to a file the user chooses, from `window`: the export file stays the default and CSV
// is for spreadsheets (the type chosen, or a name ending in .csv, picks the writer). A file that
// cannot be written is said under `warningCaption`; a cancelled choice writes nothing.
void ExportList(QWidget &window, const DeviceList &list, const QString &warningCaption);
