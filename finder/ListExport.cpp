#include "finder/ListExport.h"

#include "discovery/list/CsvExport.h"
#include "discovery/list/ExportFile.h"
#include "gui/UserPrompts.h"

#include <QCoreApplication>

void ExportList(QWidget &window, const DeviceList &list, const QString &warningCaption)
{
  // The window's texts, translated in its context.
  const QString exportType = QCoreApplication::translate("TfrmDevFinder", "导出文件 (*.txt)");
  const QString csvType = QCoreApplication::translate("TfrmDevFinder", "CSV 表格 (*.csv)");
  QString chosen = exportType;
  const QString path = Prompts().saveFileName(&window, {}, QStringLiteral("ipcam.txt"),
                                              exportType + QStringLiteral(";;") + csvType, &chosen);
  if (path.isEmpty())
    return;
  const bool csv = chosen == csvType || path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
  QString error;
  if (!WriteExportFile(path, csv ? CsvText(list) : ExportText(list), &error))
    ShowMsgBox(&window, error, warningCaption, MsgBox::Ok | MsgBox::IconWarning);
}
