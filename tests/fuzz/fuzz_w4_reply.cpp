// Feeds arbitrary datagrams to the W4 reader and the list sink: nothing may crash, and a search
// reply must be a W4 record.
#include "core/Families.h"
#include "discovery/codecs/W4Codec.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/ListSink.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static DeviceList list;
  const QByteArray datagram(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const W4Codec::Message m = W4Codec::Parse(datagram);
  if (m.kind == W4Codec::Kind::SearchReply) {
    if (m.dev.nDevType != FamilyType::W4)
      std::abort();
    SinkReply(list, ListLayout::Wizard, m.dev);
    if (list.count() > 1000)
      list.clear();
  }
  return 0;
}
