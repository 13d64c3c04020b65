// Feeds arbitrary documents to the W4 settings and access-point readers: bad XML, entities and
// deep nesting must end in a result, never a crash or unbounded work.
#include "camweb/WifiReaders.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QByteArray xml(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  W4WifiSettings settings;
  ReadW4Settings(xml, settings);
  QByteArray list;
  if (ReadW4ApListText(xml, list) && ReadW4ApList(list).size() > kMaxAccessPoints)
    std::abort();
  ReadW4ApList(xml);
  return 0;
}
