#pragma once

#include "core/DevInfo.h"
#include "core/PcAddress.h"

#include <QString>

#include <optional>

// Where sets are confined to one subnet (AppConfig::setsConfinedTo, the demo's loopback
// subnet): why this set may not go out, in the user's words; empty when it may. A set may
// leave the camera at, or move it to, an address inside the subnet; one that moves it outside,
// or hands its address to a DHCP server (no one can say where that puts it), is refused. The
// one set operation asks before it sends anything, so every caller meets the rule.
QString ConfinementRefusal(const std::optional<PcAddress> &confinedTo, const TDevInfo &current,
                           const TDevInfo &next);
