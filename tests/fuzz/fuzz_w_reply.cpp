// Feeds arbitrary datagrams to the W reader: nothing may crash, and a reply needs its whole body.
#include "core/Families.h"
#include "discovery/codecs/WCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QByteArray datagram(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  if (const auto dev = WCodec::ParseReply(datagram)) {
    if (dev->nDevType != FamilyType::W || datagram.size() < 23 + 65)
      std::abort();
  }
  return 0;
}
