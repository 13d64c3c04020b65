// Feeds arbitrary replies to the K9 settings, scan and save readers.
#include "camweb/WifiReaders.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QByteArray reply(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  ReadK9Settings(reply);
  if (const auto list = ReadK9Scan(reply)) {
    if (list->size() > kMaxAccessPoints)
      std::abort();
    for (const K9AccessPoint &ap : *list)
      if (ap.ssid.isEmpty())
        std::abort(); // rows need the text before the first comma
  }
  K9SaveAccepted(reply);
  return 0;
}
