#pragma once

#include "core/SearchTargets.h"

#include <functional>

class DeviceList;
class SearchSession;
struct AppConfig;

// Adds one --target value (an address, an A-B range or a CIDR block up to /16) to `targets`;
// false with the reason when it is refused.
bool AddTarget(const QString &value, TargetList &targets, QString *error);

// Addresses given on the command line are searched instead of the settings' list; with any
// target searched, each family that cannot be found by address is named, and why, on
// standard error.
void UseTargets(SearchSession &session, const AppConfig &config, const TargetList &given);

// Runs the finder's search cycle once a second: a cycle at once, then on every tick a cycle
// and aging, until `seconds` have passed (the last replies get their full second) or until
// `done` returns true after a reply round. Returns whether `done` was met.
bool RunSearchCycles(SearchSession &session, int seconds, const std::function<bool()> &done = {});

// Opens a finder-layout session with the CLI's settings (a port that cannot be bound is
// reported and gives Exit::Failure), searches for `seconds`, then hands the session on.
// `targets`: addresses given on the command line (UseTargets).
int WithSearchedSession(int seconds, const std::function<int(SearchSession &, const AppConfig &)> &then,
                        const TargetList &targets = {});

// The order the command line lists cameras in: by family (its caption), then by address, the
// parts of an address compared as numbers (192.0.2.9 before 192.0.2.10).
void SortForListing(DeviceList &list);
