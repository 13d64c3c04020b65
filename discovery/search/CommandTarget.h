#pragma once

#include "core/DevInfo.h"

#include <QHostAddress>

// Where a command for this camera goes: its family's broadcast target on a local network, its
// own address when it was found behind a router (no broadcast reaches it there).
inline QHostAddress CommandTarget(const TDevInfo &camera, const QHostAddress &broadcast)
{
  return camera.nRoutedFrom != 0 ? QHostAddress(camera.nRoutedFrom) : broadcast;
}
