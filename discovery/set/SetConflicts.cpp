/*
 * Compares a camera's planned network values with its current ones, with the other listed cameras
 * and with the PC's adapters, and collects the clashes. CheckPlannedSet() gathers the input, with
 * ListedCameras() supplying the neighbours, and CheckSet() works on that input alone. Addresses
 * are compared as numbers, so most checks rest on the new address and mask both being readable.
 */
#include "discovery/set/SetConflicts.h"

#include "core/AddressText.h"
#include "core/Families.h"
#include "core/RecordText.h"
#include "discovery/list/DeviceList.h"

#include <cstdint>
#include <optional>

namespace {

std::optional<std::uint32_t> parse(const QString &text)
{
  return IPv4Value(text);
}

// Texts of one field before and after the set, compared as addresses where both are.
bool changed(int nDevType, const QByteArray &before, const QByteArray &after)
{
  // When only one of the two texts is an address, or neither is, the trimmed texts decide, so
  // going from an empty gateway to a real one counts as a change.
  const QString a = RecordText(nDevType, before), b = RecordText(nDevType, after);
  const std::optional<std::uint32_t> x = parse(a), y = parse(b);
  return x && y ? *x != *y : a.trimmed() != b.trimmed();
}

} // namespace

bool TakesAddressByDhcp(const TDevInfo &next)
{
  // Every other value is treated as a fixed address.
  return next.IpAss == 1;
}

std::vector<SetProblem> CheckSet(const SetCheckInput &in)
{
  std::vector<SetProblem> out;
  if (TakesAddressByDhcp(in.next))
    return out;
  const QString ipText = RecordText(in.next, in.next.szIP).trimmed();
  const std::optional<std::uint32_t> ip = parse(ipText);
  if (!ip)
    return out; // the windows and the command line refuse a malformed address before this
  const bool ipChanged = changed(in.next.nDevType, in.current.szIP, in.next.szIP);
  const bool maskChanged = changed(in.next.nDevType, in.current.szSubMask, in.next.szSubMask);
  const bool gatewayChanged = changed(in.next.nDevType, in.current.szGateway, in.next.szGateway);

  if (ipChanged) {
    // The new address is known to be valid here, so a neighbour whose address does not parse
    // yields an empty optional and never matches.
    for (const ListedCamera &c : in.others)
      if (parse(c.address) == ip)
        out.push_back({SetProblemKind::AddressOfCamera, ipText, c.name, c.family});
    for (const PcAddress &a : in.adapters)
      if (parse(a.address) == ip)
        out.push_back({SetProblemKind::AddressOfAdapter, ipText, a.adapter, {}});
  }

  const QString maskText = RecordText(in.next, in.next.szSubMask).trimmed();
  const std::optional<std::uint32_t> mask = parse(maskText);
  const std::optional<int> prefix = mask ? CameraMaskPrefix(*mask) : std::nullopt;
  if (!prefix) {
    // A bad mask the camera already had is not reported, but it still ends the checks.
    if (maskChanged)
      out.push_back({SetProblemKind::BadMask, maskText, {}, {}});
    return out; // without a mask there is no subnet to check against
  }
  const std::uint32_t net = *ip & *mask;
  if (ipChanged || maskChanged) {
    if (*ip == net)
      out.push_back({SetProblemKind::NetworkAddress, ipText, maskText, {}});
    else if (*ip == (net | ~*mask))
      out.push_back({SetProblemKind::BroadcastAddress, ipText, maskText, {}});
  }

  // An empty or all-zero gateway is no gateway: the camera then talks to its own subnet only.
  const QString gatewayText = RecordText(in.next, in.next.szGateway).trimmed();
  const std::optional<std::uint32_t> gateway = parse(gatewayText);
  if ((ipChanged || maskChanged || gatewayChanged) && gateway && *gateway != 0 && (*gateway & *mask) != net)
    out.push_back({SetProblemKind::GatewayOutside, ipText, gatewayText, {}});

  if (!in.routed && (ipChanged || maskChanged)) {
    // Both ways: the PC must see the camera's address as its own network's, and the camera the PC's.
    bool reachable = false;
    for (const PcAddress &a : in.adapters) {
      const std::optional<std::uint32_t> pc = parse(a.address), pcMask = parse(a.mask);
      if (pc && pcMask && (*pc & *mask) == net && (*ip & *pcMask) == (*pc & *pcMask))
        reachable = true;
    }
    if (!reachable)
      out.push_back({SetProblemKind::NoAdapterInSubnet,
                     ipText,
                     QStringLiteral("%1/%2").arg(IPv4Text(net)).arg(*prefix),
                     {}});
  }
  return out;
}

std::vector<SetProblem> CheckPlannedSet(const TDevInfo &current, const TDevInfo &next, const DeviceList *list,
                                        const std::vector<PcAddress> &pc)
{
  return CheckSet({current, next, list ? ListedCameras(*list, current) : std::vector<ListedCamera>{}, pc,
                   current.nRoutedFrom != 0});
}

std::vector<ListedCamera> ListedCameras(const DeviceList &list, const TDevInfo &self)
{
  std::vector<ListedCamera> out;
  const FamilyInfo *selfFamily = FindFamily(self.nDevType);
  for (int i = 0; i < list.count(); ++i) {
    const TDevInfo *rec = list.record(i);
    if (!rec || rec->szIP.isEmpty())
      continue;
    const FamilyInfo *family = FindFamily(rec->nDevType);
    if (!family)
      continue;
    // The families are compared first, so selfFamily is dereferenced only when it equals a family
    // that was found. Without this skip the camera could be reported as clashing with itself.
    if (family == selfFamily && RowKeyOf(*rec, *family) == RowKeyOf(self, *selfFamily))
      continue;
    out.push_back(
        {QString::fromLatin1(family->caption), RecordText(*rec, rec->szName), RecordText(*rec, rec->szIP)});
  }
  return out;
}
