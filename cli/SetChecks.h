#pragma once

#include "discovery/SetConflicts.h"

#include <QString>

#include <vector>

class DeviceList;
struct TDevInfo;

// This PC's IPv4 addresses, as the conflict check takes them.
std::vector<PcAddress> PcAddresses();

// One problem in words, for standard error.
QString SetProblemWords(const SetProblem &problem);

// The problems of sending `next` to the camera listed as `current`, against the other cameras
// of `list` and this PC's adapters (a camera found by search on a network of this PC).
std::vector<SetProblem> CheckCliSet(const DeviceList &list, const TDevInfo &current, const TDevInfo &next);
