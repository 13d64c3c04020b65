// Feeds arbitrary datagrams to the K8 reader and, through the search object, to the list sink
// and the partial updaters of both layouts: nothing may crash, whatever is read as a reply must
// be whole and carry the K8 family number, and an announced record must be one of the rows'.
#include "core/Families.h"
#include "discovery/codecs/K8Codec.h"
#include "discovery/list/DeviceList.h"
#include "discovery/search/SearchK8.h"
#include "discovery/search/UdpChannel.h"

#include <QHostAddress>

#include <cstdlib>

namespace {

struct Side
{
  explicit Side(ListLayout layout) : list(layout), k8(list, udp, DiscoveryEndpoints{})
  {
    k8.setTag(layout == ListLayout::Wizard);
    QObject::connect(&k8, &TMYSearchK8::WM_DEVINFO_K8, &k8, [this](const TDevInfo *dev) {
      for (int i = 0; i < list.count(); ++i)
        if (list.record(i) == dev)
          return;
      std::abort();
    });
  }
  DeviceList list;
  UdpChannel udp; // never bound: the datagrams are handed in directly
  TMYSearchK8 k8;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static Side finder(ListLayout::Finder);
  static Side wizard(ListLayout::Wizard);
  const QByteArray datagram(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

  const K8Codec::Message m = K8Codec::Parse(datagram);
  if (m.kind != K8Codec::Kind::Ignored) {
    const auto h = K8Codec::ReadHeader(datagram);
    if (m.dev.nDevType != FamilyType::K8 || !h || h->bodyLength == 0 ||
        datagram.size() < K8Codec::kHeaderSize + qsizetype(h->bodyLength))
      std::abort();
    if (m.kind == K8Codec::Kind::SearchReply && datagram.size() < K8Codec::kSearchReplySize)
      std::abort();
  }

  for (Side *side : {&finder, &wizard}) {
    Q_EMIT side->udp.datagramReceived(datagram, QHostAddress(), 0);
    for (int i = 0; i < side->list.count(); ++i)
      if (side->list.record(i)->nDevType != FamilyType::K8)
        std::abort();
    if (side->list.count() > 1000)
      side->list.clear();
  }
  return 0;
}
