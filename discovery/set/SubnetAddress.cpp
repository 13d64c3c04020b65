#include "discovery/set/SubnetAddress.h"

#include "core/AddressText.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

struct Subnet
{
  std::uint32_t network = 0;
  std::uint32_t mask = 0;
  std::uint32_t broadcast() const { return network | ~mask; }
  bool holds(std::uint32_t a) const { return (a & mask) == network; }
};

} // namespace

std::optional<QString> ProposeSubnetAddress(const QString &camera, const PcSubnet &pc,
                                            const std::vector<QString> &taken)
{
  const std::optional<std::uint32_t> own = IPv4Value(camera);
  const std::optional<std::uint32_t> pcAddress = IPv4Value(pc.address);
  const std::optional<std::uint32_t> mask = IPv4Value(pc.mask);
  if (!own || !pcAddress)
    return std::nullopt;
  const std::optional<std::uint32_t> thirdRule =
      IPv4Value(ReplaceIPThirdPart(camera, GetIPThirdPart(pc.address)));
  // An adapter without a subnet a camera can join (a /32, a mask with holes) tells no subnet
  // to keep the camera in: the third part's rule alone, as it always was.
  if (!mask || !CameraMaskPrefix(*mask))
    return thirdRule ? std::optional(IPv4Text(*thirdRule)) : std::nullopt;
  const Subnet subnet{*pcAddress & *mask, *mask};

  std::set<std::uint32_t> busy;
  for (const QString &text : taken)
    if (const std::optional<std::uint32_t> a = IPv4Value(text); a && *a != *own)
      busy.insert(*a);
  busy.insert(*pcAddress);
  if (const std::optional<std::uint32_t> g = IPv4Value(pc.gateway))
    busy.insert(*g);
  const auto usable = [&](std::uint32_t a) {
    return subnet.holds(a) && a != subnet.network && a != subnet.broadcast() && !busy.contains(a);
  };

  if (thirdRule && usable(*thirdRule))
    return IPv4Text(*thirdRule);

  const std::uint32_t hostPart = subnet.network | (*own & ~*mask);
  if (usable(hostPart))
    return IPv4Text(hostPart);

  // Each step passes one busy address or one of the three the subnet keeps, so a free one
  // comes within that many steps, or the subnet has none.
  const std::uint64_t hosts = std::uint64_t{~*mask} + 1;
  const std::uint64_t steps = std::min<std::uint64_t>(hosts, busy.size() + 3);
  std::uint32_t a = hostPart;
  for (std::uint64_t i = 0; i < steps; ++i) {
    a = subnet.network | ((a + 1) & ~*mask);
    if (usable(a))
      return IPv4Text(a);
  }
  return std::nullopt;
}
