#pragma once

#include "hostnet/AdapterInventory.h"

#include <QByteArray>

#include <functional>

// Reads the computer's adapters (GetAdapterList in the program; a fixed list in tests).
using AdapterSource = std::function<bool(AdapterList &)>;

// The adapter on the camera's network: the one whose subnet holds the camera's address; else
// the first with a default gateway (where a camera on an unknown network is most likely to
// be, rather than a VPN or a host-only adapter); else the first adapter. nullptr without any.
const AdapterRecord *AdapterForCamera(const AdapterList &adapters, const QByteArray &cameraIp);
