#pragma once

#include "core/DevInfo.h"

#include <QString>

// The network-type choices of the details pane, by index.
namespace NetType {
constexpr int None = -1;
constexpr int Dynamic = 1; // DHCP
constexpr int Fixed = 2;
} // namespace NetType

// What the details pane holds when Apply is pressed, as typed (Unicode).
struct DetailsInput
{
  QString name;
  QString httpPort;
  int netTypeIndex = NetType::None;
  QString ip, mask, gateway;
  bool dnsAuto = false;
  QString dns1, dns2;
};

// The pane as it shows a record: what Apply sends when the user changes nothing.
DetailsInput DetailsOf(const TDevInfo &rec);

enum class CollectResult { Ok, MissingHttpPort, BadHttpPort };

// Writes the pane's values into newinfo (a copy of the row's record), as Apply does: the name
// trimmed, the addresses as they stand, the DHCP value per family, and for W4 a single blank
// for an empty secondary DNS (written back into input too, as the box shows it). A text the
// user did not edit keeps the record's bytes exactly.
CollectResult CollectDetails(TDevInfo &newinfo, DetailsInput &input);
