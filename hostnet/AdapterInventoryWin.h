#pragma once

#include "hostnet/AdapterInventory.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
// The order matters and is not alphabetical: winsock2.h before windows.h (or the old winsock.h
// comes in and clashes), and iphlpapi.h needs the types of both.
// clang-format off
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
// clang-format on

// The PC's adapters come from the IP helper's GetAdaptersAddresses, the supported list since
// Vista: it reports each adapter's addresses, prefix lengths, gateways and name servers itself,
// so nothing is read from the registry (Wine, for one, does not keep those values there).

// One record per adapter in the list that is up, is not the loopback and has a usable IPv4
// address (its first that is not 0.0.0.0 or loopback): the description as the name, the mask
// from that address's prefix length, the adapter's first IPv4 gateway and its IPv4 name servers.
void AppendAdapterRecords(const IP_ADAPTER_ADDRESSES_LH *first, AdapterList &list);
