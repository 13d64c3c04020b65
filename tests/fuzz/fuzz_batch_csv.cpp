// Feeds arbitrary files to the batch file reader: it ends, gives rows or an error, and every row
// it gives names a camera and holds only values a set can take, within the row limit.
#include "cli/BatchCsv.h"
#include "core/AddressText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QByteArray file(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const BatchCsv csv = ParseBatchCsv(file);
  if (const auto *refused = std::get_if<BatchCsvError>(&csv)) {
    if (refused->text.isEmpty())
      std::abort();
    return 0;
  }
  const auto &rows = std::get<std::vector<BatchCsvRow>>(csv);
  if (rows.size() > static_cast<std::size_t>(kBatchMaxRows))
    std::abort();
  int last = 0;
  for (const BatchCsvRow &r : rows) {
    if (r.number <= last || r.family.isEmpty() || r.key.isEmpty() || r.nDevType == 0)
      std::abort();
    last = r.number;
    if (r.change.httpPort) {
      const int port = r.change.httpPort->toInt();
      if (port < 1 || port > 65535)
        std::abort();
    }
    // Every address given is one (a dns2 column may come without dns1: the second server alone).
    for (const std::optional<QString> *value :
         {&r.change.ip, &r.change.mask, &r.change.gateway, &r.change.dns1, &r.change.dns2})
      if (*value && !IPv4Value(**value))
        std::abort();
  }
  return 0;
}
