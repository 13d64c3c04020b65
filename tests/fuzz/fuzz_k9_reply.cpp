// Feeds arbitrary datagrams to the K9 reader and the list sink: nothing may crash, and whatever
// is read as a reply must carry the K9 family number.
#include "core/Families.h"
#include "discovery/codecs/K9Codec.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/ListSink.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static DeviceList list;
  const QByteArray datagram(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const K9Codec::Message m = K9Codec::Parse(datagram);
  if (m.kind == K9Codec::Kind::SearchReply) {
    if (m.dev.nDevType != FamilyType::K9)
      std::abort();
    SinkReply(list, ListLayout::Wizard, m.dev);
    if (list.count() > 1000)
      list.clear();
  }
  return 0;
}
