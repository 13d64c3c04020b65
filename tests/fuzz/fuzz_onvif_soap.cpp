// Feeds arbitrary replies to every device-service reader and the fault reader, then builds the
// requests a set would make from what was read: nothing may crash, and every reader ends in a
// value or a reason.
#include "camweb/OnvifSoap.h"
#include "core/AddressText.h"

#include <cstdlib>

using namespace OnvifSoap;

namespace {

template <typename T> void check(const Reply<T> &r)
{
  if (r.ok() == !r.error.isEmpty() || (r.fault && r.ok()))
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QByteArray xml(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  check(ReadSystemDateAndTime(xml));
  check(ReadDeviceInformation(xml));
  check(ReadEndpointReference(xml));
  // What is read to be carried back can always be written again.
  const Reply<NetworkGateway> gateway = ReadNetworkDefaultGateway(xml);
  check(gateway);
  if (gateway.ok() && !SetNetworkDefaultGateway(gateway.value->ipv4, gateway.value->ipv6).ok())
    std::abort();
  const Reply<DnsInformation> dns = ReadDNS(xml);
  check(dns);
  if (dns.ok() && !SetDNS(false, dns.value->manual, {}, dns.value->manualIpv6).ok())
    std::abort();
  check(ReadHostname(xml));
  check(ReadSetNetworkInterfaces(xml));
  check(ReadSystemReboot(xml));
  check(ReadSetReply(xml, QStringLiteral("SetDNS")));
  if (const std::optional<Fault> f = ReadFault(xml)) {
    IsNotAuthorized(*f);
    FaultText(*f);
  }

  const Reply<QList<NetworkInterface>> interfaces = ReadNetworkInterfaces(xml);
  check(interfaces);
  if (interfaces.ok())
    for (const NetworkInterface &n : *interfaces.value)
      if (const std::optional<Ipv4Address> a = n.current()) {
        // A read address is always one that could be sent back.
        if (!IsValidIPv4(a->address) || a->prefixLength < 0 || a->prefixLength > 32)
          std::abort();
        Envelope(SetNetworkInterfaces(n.token, {false, a->address, a->prefixLength}));
      }

  const Reply<QList<NetworkProtocol>> protocols = ReadNetworkProtocols(xml);
  check(protocols);
  if (protocols.ok())
    HttpPorts(*protocols.value);

  const Reply<QList<Scope>> scopes = ReadScopes(xml);
  check(scopes);
  if (scopes.ok()) {
    NameOf(*scopes.value);
    if (const auto items = ScopesWithName(*scopes.value, QStringLiteral("name")))
      Envelope(SetScopes(*items));
  }
  return 0;
}
