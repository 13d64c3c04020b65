#pragma once

#include "core/DevInfo.h"
#include "hostnet/AdapterInventory.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>

#include <functional>

// The IPv4 addresses of the interface with this system index (none for an unknown index).
using InterfaceAddresses = std::function<QList<QHostAddress>(int interfaceIndex)>;
QList<QHostAddress> SystemInterfaceAddresses(int interfaceIndex);

// The adapter on the camera's network. The adapter records carry no interface index, so the
// adapter of the interface the camera was heard on is the one whose address that interface
// holds. Without it (index unknown, or the interface not listed), the adapter whose subnet holds
// the camera's address; else the first with a default gateway (where a camera on an unknown
// network is most likely to be, rather than a VPN or a host-only adapter); else the first
// adapter. nullptr without any.
const AdapterRecord *AdapterForCamera(const AdapterList &adapters, const TDevInfo &camera,
                                      const InterfaceAddresses &addressesOf = &SystemInterfaceAddresses);
