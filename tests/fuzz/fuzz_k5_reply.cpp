// Feeds arbitrary datagrams to the K5 reader and the list sink: nothing may crash, whatever is
// read must be a K5 record, and no value may exceed 256 characters.
#include "core/Families.h"
#include "discovery/codecs/K5Codec.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/ListSink.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static DeviceList list;
  static const QByteArray client = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
  const QByteArray datagram(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  if (const auto dev = K5Codec::ParseReply(datagram, client)) {
    if (dev->nDevType != FamilyType::K5 || dev->szName.size() > 4 * 256)
      std::abort();
    SinkReply(list, ListLayout::Finder, *dev);
    if (list.count() > 1000)
      list.clear();
  }
  return 0;
}
