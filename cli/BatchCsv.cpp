#include "cli/BatchCsv.h"

#include "cli/CameraArgs.h"
#include "core/AddressText.h"
#include "core/Families.h"
#include "discovery/list/CsvExport.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Record
{
  int line = 0; // the file line it starts on
  QStringList cells;
};

// More cells than this in one record is no batch file (a header names a dozen columns at most).
constexpr int kMaxCells = 64;

// Splits the text into records of cells (RFC 4180); blank lines hold no record. Stops at the
// first record past the header and kBatchMaxRows rows.
std::vector<Record> splitRecords(const QString &text, QString &error)
{
  std::vector<Record> records;
  Record record;
  QString cell;
  int line = 1;
  bool inQuotes = false;
  bool quoted = false;     // the cell began with a quote
  bool afterQuote = false; // its closing quote was read
  auto endCell = [&] {
    record.cells << cell;
    cell.clear();
    quoted = afterQuote = false;
    if (record.cells.size() > kMaxCells && error.isEmpty())
      error = QStringLiteral("line %1: more than %2 cells").arg(record.line).arg(kMaxCells);
  };
  auto endRecord = [&] {
    endCell();
    // A blank line is no record, nor is a line of empty cells (a spreadsheet's empty row).
    if (std::any_of(record.cells.cbegin(), record.cells.cend(),
                    [](const QString &text) { return !text.trimmed().isEmpty(); })) {
      if (records.size() > static_cast<std::size_t>(kBatchMaxRows) && error.isEmpty())
        error = QStringLiteral("more than %1 rows under the header (from line %2 on): split the file")
                    .arg(kBatchMaxRows)
                    .arg(record.line);
      else
        records.push_back(std::move(record));
    }
    record = Record{};
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (record.cells.isEmpty() && cell.isEmpty() && !quoted)
      record.line = line;
    if (inQuotes) {
      if (c == u'"') {
        if (i + 1 < text.size() && text[i + 1] == u'"') {
          cell += u'"';
          ++i;
        } else {
          inQuotes = false;
          afterQuote = true;
        }
      } else {
        if (c == u'\n')
          ++line;
        cell += c;
      }
      continue;
    }
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
      continue; // the LF ends the record
    if (c == u'\n') {
      endRecord();
      if (!error.isEmpty())
        return {};
      ++line;
      continue;
    }
    if (c == u',') {
      endCell();
      if (!error.isEmpty())
        return {};
      continue;
    }
    if (afterQuote) {
      error = QStringLiteral("line %1: text after a quoted cell's closing quote").arg(line);
      return {};
    }
    if (c == u'"') {
      if (!cell.isEmpty()) {
        error = QStringLiteral("line %1: a quote inside a cell that does not begin with one (write the "
                               "cell in quotes and double the quote)")
                    .arg(line);
        return {};
      }
      inQuotes = quoted = true;
      continue;
    }
    cell += c;
  }
  if (inQuotes) {
    error = QStringLiteral("line %1: a quoted cell is not closed").arg(record.line);
    return {};
  }
  endRecord();
  if (!error.isEmpty())
    return {};
  return records;
}

QStringList batchColumns()
{
  QStringList names;
  for (const char *name : kBatchColumns)
    names << QLatin1StringView(name);
  return names;
}

// The export's columns a batch does not use: the export writes them, set-batch reads past them.
QStringList exportOnlyColumns()
{
  const QStringList used = batchColumns();
  QStringList names;
  for (const QString &name : CsvColumnNames())
    if (!used.contains(name))
      names << name;
  return names;
}

QString columnList()
{
  return batchColumns().join(QStringLiteral(", "));
}

} // namespace

std::optional<BatchCsvError> BatchFileTooLarge(qint64 bytes)
{
  if (bytes <= kBatchFileMaxBytes)
    return std::nullopt;
  return BatchCsvError{QStringLiteral("the file has %1 bytes; a batch file may have %2 MB (%3 bytes) at most")
                           .arg(bytes)
                           .arg(kBatchFileMaxBytes / (1024 * 1024))
                           .arg(kBatchFileMaxBytes)};
}

BatchCsv ParseBatchCsv(const QByteArray &bytes)
{
  if (std::optional<BatchCsvError> tooLarge = BatchFileTooLarge(bytes.size()))
    return *tooLarge;
  std::vector<BatchCsvRow> rows;
  QString error;
  auto refuse = [&](const QString &why) { return BatchCsv{BatchCsvError{why}}; };
  QByteArrayView data(bytes);
  if (data.startsWith("\xEF\xBB\xBF"))
    data = data.sliced(3);
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(data);
  if (decoder.hasError())
    return refuse(QStringLiteral("the file is not UTF-8 text"));
  std::vector<Record> records = splitRecords(text, error);
  if (!error.isEmpty())
    return refuse(error);
  if (records.empty())
    return refuse(QStringLiteral("the file has no header row (%1)").arg(columnList()));

  // Column name -> cell index.
  QHash<QString, qsizetype> column;
  const QStringList &header = records.front().cells;
  const QStringList known = batchColumns(), readPast = exportOnlyColumns();
  for (qsizetype i = 0; i < header.size(); ++i) {
    const QString name = header[i].trimmed().toLower();
    if (!known.contains(name) && !readPast.contains(name))
      return refuse(QStringLiteral("unknown column \"%1\" (the columns are %2; an export's %3 are read past)")
                        .arg(header[i], columnList(), readPast.join(QStringLiteral(", "))));
    if (column.contains(name))
      return refuse(QStringLiteral("the column \"%1\" is named twice").arg(name));
    column.insert(name, i);
  }
  for (const char *required : {"family", "key"})
    if (!column.contains(QLatin1StringView(required)))
      return refuse(QStringLiteral("the header has no \"%1\" column").arg(QLatin1StringView(required)));
  // Two places for one server would leave it to the order which one counts.
  for (const char *each : {"dns1", "dns2"})
    if (column.contains(u"dns"_s) && column.contains(QLatin1StringView(each)))
      return refuse(QStringLiteral("the columns \"dns\" and \"%1\" both name DNS servers: use dns, or dns1 "
                                   "and dns2")
                        .arg(QLatin1StringView(each)));

  QHash<QString, int> rowOfCamera; // family and key -> the row that names the camera
  for (std::size_t r = 1; r < records.size(); ++r) {
    const Record &record = records[r];
    const int number = static_cast<int>(r);
    const QString where = QStringLiteral("row %1 (line %2)").arg(number).arg(record.line);
    if (record.cells.size() > header.size())
      return refuse(QStringLiteral("%1: %2 cells, but the header names %3 columns")
                        .arg(where)
                        .arg(record.cells.size())
                        .arg(header.size()));
    auto cell = [&](const char *name) -> std::optional<QString> {
      const qsizetype i = column.value(QLatin1StringView(name), -1);
      const QString value =
          i >= 0 && i < record.cells.size() ? CsvUnguarded(record.cells[i].trimmed()) : QString();
      return value.isEmpty() ? std::nullopt : std::optional(value);
    };
    auto fail = [&](const QString &why) { return refuse(where + QStringLiteral(": ") + why); };

    BatchCsvRow row;
    row.number = number;
    row.family = cell("family").value_or(QString());
    row.key = cell("key").value_or(QString());
    if (row.family.isEmpty() || row.key.isEmpty())
      return fail(QStringLiteral("the family and key cells name the camera and cannot be empty"));
    const FamilyInfo *family = FamilyNamed(row.family);
    if (!family)
      return fail(UnknownFamilyText(row.family));
    row.nDevType = family->nDevType;
    const QString camera = KeyIdentity(*family, row.key);
    if (const int earlier = rowOfCamera.value(camera); earlier > 0)
      return fail(QStringLiteral("names the same camera as row %1").arg(earlier));
    rowOfCamera.insert(camera, number);

    BatchChange &c = row.change;
    for (const auto &[name, field] :
         {std::pair{"ip", &c.ip}, std::pair{"mask", &c.mask}, std::pair{"gateway", &c.gateway}}) {
      *field = cell(name);
      if (*field && !IPv4Value(**field))
        return fail(QStringLiteral("%1 \"%2\" is not an IPv4 address").arg(QLatin1StringView(name), **field));
    }
    if (const std::optional<QString> dns = cell("dns")) {
      static const QRegularExpression separators(QStringLiteral("[\\s;]+"));
      const QStringList servers = dns->split(separators, Qt::SkipEmptyParts);
      if (servers.size() > 2)
        return fail(QStringLiteral("dns \"%1\" names more than two servers").arg(*dns));
      for (const QString &server : servers)
        if (!IPv4Value(server))
          return fail(QStringLiteral("dns server \"%1\" is not an IPv4 address").arg(server));
      if (!servers.isEmpty())
        c.dns1 = servers[0];
      if (servers.size() > 1)
        c.dns2 = servers[1];
    }
    for (const auto &[name, field] : {std::pair{"dns1", &c.dns1}, std::pair{"dns2", &c.dns2}}) {
      if (const std::optional<QString> server = cell(name)) {
        if (!IPv4Value(*server))
          return fail(
              QStringLiteral("%1 \"%2\" is not an IPv4 address").arg(QLatin1StringView(name), *server));
        *field = server;
      }
    }
    if ((c.httpPort = cell("port"))) {
      bool ok = false;
      const int port = c.httpPort->toInt(&ok);
      if (!ok || port < 1 || port > 65535)
        return fail(QStringLiteral("port \"%1\" is not a number from 1 to 65535").arg(*c.httpPort));
    }
    c.name = cell("name");
    rows.push_back(std::move(row));
  }
  return rows;
}
