#pragma once

#include "discovery/BatchPlan.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The file `ipcam-cli set-batch` reads: CSV (quoted cells, doubled quotes, CRLF or LF line
// ends, UTF-8 with or without a byte order mark) under a header row that names its columns,
// in any order: family, key, ip, mask, gateway, dns, port, name. family and key name the
// camera as `set --family --key` does; an empty cell leaves that value as the camera has it;
// dns holds one server (the first) or two, separated by blanks or ';'.

// The columns a batch file may have, in the order the usage names them.
inline constexpr const char *kBatchColumns[] = {"family",  "key", "ip",   "mask",
                                                "gateway", "dns", "port", "name"};

struct BatchCsvRow
{
  int number = 0;   // 1 for the first row under the header
  int nDevType = 0; // the family the caption names
  QString family;   // the list caption, as written
  QString key;
  BatchChange change;
};

struct BatchCsv
{
  std::vector<BatchCsvRow> rows;
  // Why the file cannot be used, naming the column, row or line; empty when it can.
  QString error;
};

BatchCsv ParseBatchCsv(const QByteArray &bytes);
