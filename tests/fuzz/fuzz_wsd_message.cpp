// Feeds arbitrary datagrams to the discovery reader and the helpers a row is made with: bad XML,
// entities, deep nesting and odd prefixes must end in a result, never a crash or unbounded work.
#include "core/AddressText.h"
#include "discovery/codecs/WsdCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QByteArray datagram(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const WsdCodec::ParseResult r = WsdCodec::Parse(datagram);
  if (r.ok() == !r.error.isEmpty() || (r.ok() && datagram.size() > WsdCodec::kMaxDatagram))
    std::abort();
  if (!r.ok())
    return 0;
  for (const WsdCodec::Match &m : r.message->matches) {
    WsdCodec::IsCamera(m.types);
    if (const auto a = WsdCodec::FirstIPv4HttpAddress(m.xaddrs); a && (!IsValidIPv4(a->host) || a->port == 0))
      std::abort(); // a row's address is always one we may connect to
    for (QStringView kind : {u"name", u"hardware", u"location"})
      WsdCodec::ScopeValue(m.scopes, kind);
  }
  return 0;
}
