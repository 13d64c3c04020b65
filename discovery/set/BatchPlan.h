#pragma once

#include "core/DevInfo.h"
#include "discovery/set/SetConflicts.h"

#include <QString>

#include <optional>
#include <vector>

// A batch set: the values given once for many cameras, and the plan that gives each camera
// its own address (and name) from them. Pure: the callers gather the cameras, the addresses
// in use and the PC's adapters.

// Changes to one camera's network settings; an absent value stays as the camera has it.
struct BatchChange
{
  std::optional<QString> ip, mask, gateway, dns1, dns2, httpPort, name;
};

// What the set sends: `base` (the camera as listed, or as read with its account) with the
// change written in as the details pane writes what is typed. A given address makes the
// camera's address fixed; a given DNS server makes its DNS manual (a value equal to the
// camera's own does neither). Nothing, with why, when
// the change cannot be written (a port that is not a number from 1 to 65535).
std::optional<TDevInfo> ApplyChange(const TDevInfo &base, const BatchChange &change,
                                    QString *whyNot = nullptr);

// The values of the batch dialog, as typed. An empty gateway, DNS server or port leaves each
// camera's own.
struct BatchSettings
{
  QString start, mask, gateway, dns1, dns2;
  QString httpPort{};
  QString namePattern{}; // empty: each camera keeps its name; "{n}" numbers them from 1
};

// Why no plan can be made of the settings (English, naming the field), empty when one can.
QString BatchSettingsProblem(const BatchSettings &settings);

// The name the pattern gives the camera numbered `n` (from 1).
QString BatchName(const QString &pattern, int n);

// One camera of a batch.
struct BatchEntry
{
  TDevInfo camera{}; // its own copy, as listed when the batch was planned
  BatchChange change{};
  TDevInfo next{};                    // what the set sends, as far as the listed record tells
  QString notSent{};                  // why it will not be sent (English); empty when it will
  std::vector<SetProblem> problems{}; // what the check before a set says of `next`
};

// Gives the cameras, in order, the free addresses from the start address upwards within its
// subnet: an address in `used` (every listed camera's, the batch's own included), one of
// `adapters`, the gateway and the subnet's network and broadcast addresses are skipped. A
// camera for which no address is left is not sent. Settings with a problem plan nothing.
std::vector<BatchEntry> PlanBatch(const std::vector<TDevInfo> &cameras, const BatchSettings &settings,
                                  const std::vector<QString> &used, const std::vector<PcAddress> &adapters);
