#include "discovery/list/ExportFile.h"

#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/RecordText.h"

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

// The file is 8-bit text in the code page. A code-page family's name goes as its record holds
// it, byte for byte. A Unicode family's name is put into the code page; where the code page
// lacks a character, the character is written as \uXXXX (and a backslash of such a name as
// \\), never as the code page's replacement: the file then shows no name the camera does not
// have, and the name can be read back whole.
QByteArray exportName(const TDevInfo &rec)
{
  const FamilyInfo *family = FindFamily(rec.nDevType);
  if (!family || !family->unicodeTexts)
    return rec.szName;
  const QString name = RecordText(rec, rec.szName);
  if (FitsAnsi(name))
    return ToAnsi(name);
  QString escaped;
  for (QChar c : name) {
    if (c == u'\\')
      escaped += QStringLiteral("\\\\");
    else if (FitsAnsi(QString(c)))
      escaped += c;
    else
      escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
  }
  return ToAnsi(escaped);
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
    out += QByteArray::number(i + 1) + '\t' + field(ExportCode(rec->nDevType)) + '\t' +
           field(exportName(*rec)) + '\t' + field(rec->szIP) + '\t' + field(ExportMac(rec->szMac)) + "\r\n";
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
