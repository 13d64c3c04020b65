#pragma once

#include <QString>

#include <optional>
#include <vector>

// The address the one-key set (and the manual dialog's "<") proposes for a camera that moves
// into this PC's subnet.

// The PC's adapter the camera moves to: the one it was seen on, else the first.
struct PcSubnet
{
  QString address;
  QString mask;
  QString gateway; // may be empty
};

// In this order: the camera's address with the PC's third dotted part (the long-standing
// rule); when that lands outside the PC's subnet or on a taken address, the PC's network part
// with the camera's host part; when that is taken too, the next free host address of the
// subnet after it. Never the subnet's network, broadcast or gateway address, nor one of
// `taken` (the other listed cameras' and this PC's). The camera's own address counts as free,
// so a camera already in place gets its own address back. With a PC mask no camera subnet has
// (a /32), the third part's rule alone. Nothing when the camera's or the PC's address is none,
// or the subnet has no free address.
std::optional<QString> ProposeSubnetAddress(const QString &camera, const PcSubnet &pc,
                                            const std::vector<QString> &taken);
