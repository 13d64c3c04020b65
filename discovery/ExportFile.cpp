#include "discovery/ExportFile.h"

#include "core/Families.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace {

// A TAB, CR or LF inside a value would split or shift the line.
QByteArray field(QByteArray text)
{
  for (char &c : text)
    if (c == '\t' || c == '\r' || c == '\n')
      c = ' ';
  return text;
}

} // namespace

QByteArray ExportMac(const QByteArray &mac)
{
  QByteArray out;
  out.reserve(mac.size());
  for (char c : mac) {
    if (c == '-')
      continue;
    out.append(c == ' ' ? '0' : c);
  }
  return out.toUpper();
}

QByteArray ExportText(const DeviceList &list)
{
  QByteArray out;
  for (int i = 0; i < list.count(); ++i) {
    const TDevInfo *rec = list.record(i);
    if (!rec)
      continue;
    out += QByteArray::number(i + 1) + '\t' + field(ExportCode(rec->nDevType)) + '\t' + field(rec->szName) +
           '\t' + field(rec->szIP) + '\t' + field(ExportMac(rec->szMac)) + "\r\n";
  }
  return out;
}

bool WriteExportFile(const QString &path, const QByteArray &text, QString *error)
{
  // Written beside the target and renamed into place, so a failure leaves no half file. The
  // explicit flush matters: commit() renames even when its own final flush fails (a full disk),
  // which replaced the old file with an empty one and reported success.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush() ||
      !file.commit()) {
    if (error)
      *error = QCoreApplication::translate("ExportFile", "cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}
