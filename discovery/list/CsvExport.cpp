#include "discovery/list/CsvExport.h"

#include "core/RecordText.h"
#include "discovery/list/CameraKey.h"

#include <QHash>

namespace {

// Spreadsheets read a file as UTF-8 only when it says so: without the byte-order mark they
// fall back to the PC's own code page and garble every name outside it.
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// The fields the list shows no column for.
struct FileOnlyField
{
  const char *name;
  QString (*text)(const TDevInfo &rec);
};
constexpr FileOnlyField kKey{"key", CameraKeyText};
constexpr FileOnlyField kAfterColumns[] = {
    {"dns1", [](const TDevInfo &rec) { return RecordText(rec, rec.szDnsServer); }},
    {"dns2", [](const TDevInfo &rec) { return RecordText(rec, rec.szDnsServer2); }},
};

// The file's fields keep their places as columns are added (scripts read them by position):
// the columns after this one come after dns1, dns2.
constexpr int kLastColumnBeforeDns = int(ListColumnId::Adapter);

bool beforeDns(const ListColumn &column)
{
  return column.id <= kLastColumnBeforeDns;
}

// Camera names are whatever a camera (or whoever set it up) reports: a field a spreadsheet
// would take as a formula gets a leading apostrophe, so it is shown as the text it is.
constexpr char16_t kFormulaStarts[] = u"=+-@\t\r";

bool startsFormula(QStringView text)
{
  return !text.isEmpty() && QStringView(kFormulaStarts).contains(text.front());
}

} // namespace

QStringList CsvColumnNames()
{
  QStringList names;
  for (const ListColumn &column : ListColumns(ListLayout::Finder)) {
    if (!beforeDns(column))
      continue;
    names << QLatin1StringView(column.csvName);
    if (column.id == int(ListColumnId::Family))
      names << QLatin1StringView(kKey.name);
  }
  for (const FileOnlyField &field : kAfterColumns)
    names << QLatin1StringView(field.name);
  for (const ListColumn &column : ListColumns(ListLayout::Finder))
    if (!beforeDns(column))
      names << QLatin1StringView(column.csvName);
  return names;
}

QString CsvUnguarded(const QString &text)
{
  return text.startsWith(u'\'') && startsFormula(QStringView(text).sliced(1)) ? text.sliced(1) : text;
}

QString CsvField(const QString &value)
{
  QString field = value;
  if (startsFormula(field))
    field.prepend(u'\'');
  static constexpr char16_t kNeedQuotes[] = u",\"\r\n";
  bool quote = false;
  for (QChar c : field)
    quote = quote || QStringView(kNeedQuotes).contains(c);
  if (!quote)
    return field;
  field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  field.prepend(u'"');
  field.append(u'"');
  return field;
}

QByteArray CsvText(const DeviceList &list, const InterfaceNamer &interfaceName)
{
  const std::span<const ListColumn> columns = ListColumns(ListLayout::Finder);
  QString out;
  bool lineStart = true;
  auto add = [&out, &lineStart](const QString &field) {
    if (!lineStart)
      out += u',';
    out += CsvField(field);
    lineStart = false;
  };
  auto endLine = [&out, &lineStart] {
    out += u"\r\n";
    lineStart = true;
  };
  for (const QString &name : CsvColumnNames())
    add(name);
  endLine();
  // A few interfaces serve thousands of rows: each is looked up once.
  QHash<int, QString> interfaces;
  const InterfaceNamer names = [&](int ifIndex) {
    auto it = interfaces.find(ifIndex);
    if (it == interfaces.end())
      it = interfaces.insert(ifIndex, interfaceName(ifIndex));
    return *it;
  };
  for (int i = 0; i < list.count(); ++i) {
    const DeviceRow &row = list.row(i);
    if (!row.record)
      continue;
    for (const ListColumn &column : columns) {
      if (!beforeDns(column))
        continue;
      add(column.text(row, names));
      if (column.id == int(ListColumnId::Family))
        add(kKey.text(*row.record));
    }
    for (const FileOnlyField &field : kAfterColumns)
      add(field.text(*row.record));
    for (const ListColumn &column : columns)
      if (!beforeDns(column))
        add(column.text(row, names));
    endLine();
  }
  return QByteArray(kUtf8Bom) + out.toUtf8();
}
