#pragma once

#include "discovery/set/BatchPlan.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// The file `ipcam-cli set-batch` reads: CSV (quoted cells, doubled quotes, CRLF or LF line
// ends, UTF-8 with or without a byte order mark) under a header row that names its columns,
// in any order: family, key, ip, mask, gateway, dns, dns1, dns2, port, name. family and key
// name the camera as `set --family --key` does; an empty cell leaves that value as the camera
// has it; dns holds one server (the first) or two, separated by blanks or ';'; dns1 and dns2
// one each, as `export --csv` writes them (a file has either dns or those). The export's other
// columns (mac, version, interface, model, serial: discovery/list/CsvExport) are read past, and the guard it
// puts before a text that would run as a formula is taken off, so an exported file is a batch
// file as it is; any other column is refused.

// The columns a batch file may have, in the order the usage names them.
inline constexpr const char *kBatchColumns[] = {"family", "key",  "ip",   "mask", "gateway",
                                                "dns",    "dns1", "dns2", "port", "name"};

struct BatchCsvRow
{
  int number = 0;   // 1 for the first row under the header
  int nDevType = 0; // the family the caption names
  QString family;   // the list caption, as written
  QString key;
  BatchChange change;
};

// The largest file read, and the most rows under its header: a batch is for a site's cameras,
// and a bigger file only costs memory and time before anything could be sent.
inline constexpr qint64 kBatchFileMaxBytes = 10 * 1024 * 1024;
inline constexpr int kBatchMaxRows = 10000;

// Why a file cannot be used, naming the column, row or line.
struct BatchCsvError
{
  QString text;
};

// The rows of a file, or why it cannot be used: never both.
using BatchCsv = std::variant<std::vector<BatchCsvRow>, BatchCsvError>;

// Refuses more than kBatchFileMaxBytes, and stops at the first row past kBatchMaxRows.
BatchCsv ParseBatchCsv(const QByteArray &bytes);

// The refusal of a file of `bytes` bytes when it is over the size limit (a caller checks the
// size before reading); nothing when it is within it.
std::optional<BatchCsvError> BatchFileTooLarge(qint64 bytes);
