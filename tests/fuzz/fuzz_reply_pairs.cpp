// Feeds arbitrary script-variable replies to the pair parser and the K8/W and K5 readers: the
// lists stay within their cap and no pair name holds a line break.
#include "camweb/WebText.h"
#include "camweb/WifiReaders.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QByteArray reply(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  for (const ReplyPair &p : ReplyPairs(reply))
    if (p.name.contains('\n') || p.value.contains('\r'))
      std::abort();
  ReadCgiSettings(reply);
  if (ReadCgiScan(reply, true).size() > kMaxAccessPoints ||
      ReadCgiScan(reply, false).size() > kMaxAccessPoints)
    std::abort();
  const QList<QByteArray> lines = reply.split('\n');
  ReadK5Attributes(lines);
  if (ReadK5Scan(lines).size() > kMaxAccessPoints)
    std::abort();
  return 0;
}
