#pragma once

#include <QString>

#include <optional>

class DeviceList;
class QWidget;

// What an export wrote.
struct ListExportResult
{
  QString path;
  int cameras = 0;
};

// The list to a file the user chooses, from `window`: the export file stays the default and CSV
// is for spreadsheets (the type chosen, or a name ending in .csv, picks the writer). A name typed
// without an extension gets the chosen type's (a file of that name already there is replaced
// only when the user says so). A file that cannot be written is said under `warningCaption`;
// a cancelled choice writes nothing. Nothing when nothing was written.
std::optional<ListExportResult> ExportList(QWidget &window, const DeviceList &list,
                                           const QString &warningCaption);

// "Saved N cameras to FILE", in the window's language.
QString ListExportWords(const ListExportResult &result);
