#pragma once

#include "core/DevInfo.h"
#include "core/PcAddress.h"

#include <QString>

#include <vector>

class DeviceList;

// What is wrong with the network values a set is about to send: checked before every set (the
// windows ask whether to set anyway, the command line refuses without --force). Pure: the
// callers gather the PC's adapters.

enum class SetProblemKind {
  AddressOfCamera,   // the new address is another listed camera's (other: its name; family)
  AddressOfAdapter,  // the new address is one of this PC's (other: the adapter)
  NetworkAddress,    // the new address is its subnet's network address (other: the mask)
  BroadcastAddress,  // the new address is its subnet's broadcast address (other: the mask)
  BadMask,           // the mask is no contiguous mask a camera can use (address: the mask)
  GatewayOutside,    // the gateway is not in the new subnet (other: the gateway)
  NoAdapterInSubnet, // no adapter of this PC is in the new subnet (other: the subnet, "a.b.c.d/n")
};

struct SetProblem
{
  SetProblemKind kind;
  QString address; // the camera's new address (the mask for BadMask)
  QString other;   // what it clashes with, see the kinds
  QString family;  // AddressOfCamera: the other camera's list caption
  bool operator==(const SetProblem &) const = default;
};

// Another listed camera, as the list shows it.
struct ListedCamera
{
  QString family; // its list caption
  QString name;
  QString address;
};

struct SetCheckInput
{
  TDevInfo current; // the camera as listed (or as read)
  TDevInfo next;    // what the set will send
  std::vector<ListedCamera> others;
  std::vector<PcAddress> adapters;
  // Found through a router (by its address) rather than on a network of this PC: then it was
  // never in one of the PC's subnets and is reached through the gateway as before.
  bool routed = false;
};

// The problems, in a fixed order (address, mask, gateway, reachability). Only what the set
// changes or makes wrong is reported: an address, mask or gateway the camera already has and
// keeps is not (an old clash is not this set's doing, and a camera that kept its address stays
// where it was found). A camera that will take its address by DHCP has no address to check.
std::vector<SetProblem> CheckSet(const SetCheckInput &input);

// The one check before a set, for every window and the command line: `next` against the
// camera as `current`, the other cameras of `list` (none without a list) and this PC's
// addresses now (hostnet's PcAddressesNow); routed when the camera was found through a router.
std::vector<SetProblem> CheckPlannedSet(const TDevInfo &current, const TDevInfo &next, const DeviceList *list,
                                        const std::vector<PcAddress> &pc);

// The listed cameras other than `self` (by family and row key), with an address.
std::vector<ListedCamera> ListedCameras(const DeviceList &list, const TDevInfo &self);

// Whether the set will have the camera take its address by DHCP.
bool TakesAddressByDhcp(const TDevInfo &next);
