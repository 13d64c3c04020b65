#pragma once

#include <QString>

#include <optional>

// The PC adapter's settings as the current-computer boxes show them.
struct PcNetwork
{
  QString ip, mask, gateway, dns1, dns2;
};

// What Auto Config writes into the camera's boxes. The DNS servers are set only when the
// camera's DNS is set by hand.
struct AutoConfigValues
{
  QString ip, mask, gateway;
  std::optional<QString> dns1, dns2;
};

// Moves a camera into the PC's network: the first three parts of the PC's address with the
// camera's own host number (the text after the third dot of its address, whatever the PC's
// mask), the PC's mask and gateway, and, when DNS is set by hand, the PC's DNS servers (its one
// server for both when it has one) or, when the PC has none, its gateway for both.
AutoConfigValues AutoConfigFrom(const PcNetwork &pc, const QString &cameraIp, bool dnsByHand);
