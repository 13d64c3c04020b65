/*
 * Masks the new address with the confined subnet's mask and returns a refusal text when the result
 * is another network, or when a camera with a fixed address would switch to DHCP.
 */
#include "discovery/set/SetConfinement.h"

#include "core/AddressText.h"
#include "core/RecordText.h"
#include "discovery/set/SetConflicts.h"

#include <QCoreApplication>

#include <cstdint>

QString ConfinementRefusal(const std::optional<PcAddress> &confinedTo, const TDevInfo &current,
                           const TDevInfo &next)
{
  if (!confinedTo)
    return {};
  const std::optional<std::uint32_t> pc = IPv4Value(confinedTo->address), mask = IPv4Value(confinedTo->mask);
  const std::uint32_t net = pc && mask ? *pc & *mask : 0;
  const QString subnet =
      pc && mask ? QStringLiteral("%1/%2").arg(IPv4Text(net)).arg(CameraMaskPrefix(*mask).value_or(32))
                 : confinedTo->address;
  if (TakesAddressByDhcp(next)) {
    // A camera already on DHCP that stays on it is let through, since the set does not change how
    // it gets its address.
    if (TakesAddressByDhcp(current))
      return {};
    return QCoreApplication::translate("SetConfinement",
                                       "in the demo a camera keeps a fixed address within %1: "
                                       "there is no DHCP server")
        .arg(subnet);
  }
  const QString ipText = RecordText(next, next.szIP).trimmed();
  const std::optional<std::uint32_t> ip = IPv4Value(ipText);
  // Any address or mask that does not parse ends in the refusal below, not in a pass.
  if (pc && mask && ip && (*ip & *mask) == net)
    return {};
  return QCoreApplication::translate("SetConfinement",
                                     "in the demo a camera may only move within %1, so that "
                                     "nothing leaves this computer: %2 is outside it")
      .arg(subnet, ipText);
}
