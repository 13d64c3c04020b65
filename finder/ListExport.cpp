#include "finder/ListExport.h"

#include "discovery/list/CsvExport.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/ExportFile.h"
#include "gui/UserPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
  // The window's texts, translated in its context.
  return QCoreApplication::translate("TfrmDevFinder", text);
}

} // namespace

std::optional<ListExportResult> ExportList(QWidget &window, const DeviceList &list,
                                           const QString &warningCaption)
{
  const QString exportType = tr("导出文件 (*.txt)");
  const QString csvType = tr("CSV 表格 (*.csv)");
  QString chosen = exportType;
  QString path = Prompts().saveFileName(&window, {}, QStringLiteral("ipcam.txt"),
                                        exportType + QStringLiteral(";;") + csvType, &chosen);
  if (path.isEmpty())
    return std::nullopt;
  const bool csv = chosen == csvType || path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
  if (QFileInfo(path).suffix().isEmpty()) {
    path += csv ? QStringLiteral(".csv") : QStringLiteral(".txt");
    // The dialog asked about the name as typed, not this one.
    if (QFileInfo::exists(path) &&
        ShowMsgBox(&window, tr("%1 已存在。要替换它吗？").arg(QDir::toNativeSeparators(path)), warningCaption,
                   MsgBox::YesNo | MsgBox::IconQuestion) != MsgBox::IdYes)
      return std::nullopt;
  }
  QString error;
  if (!WriteExportFile(path, csv ? CsvText(list) : ExportText(list), &error)) {
    ShowMsgBox(&window, error, warningCaption, MsgBox::Ok | MsgBox::IconWarning);
    return std::nullopt;
  }
  return ListExportResult{path, list.count()};
}

QString ListExportWords(const ListExportResult &result)
{
  return tr("已将 %1 台摄像机保存到 %2").arg(result.cameras).arg(QDir::toNativeSeparators(result.path));
}
