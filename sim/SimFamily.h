#pragma once

#include <QStringView>

#include <optional>
#include <span>

// The camera families the simulator can play. Adding one means: a value here, a row in the
// table of SimFamily.cpp, a SimCamera subclass and a case in CreateCamera (Simulator.cpp).
enum class SimFamily { K9, W, K5, W4, K8, ONVIF };

struct SimFamilyInfo
{
  SimFamily family;
  const char *code;    // "K9": the config's "family" value and the log's first column
  quint16 defaultPort; // UDP port the family's cameras listen on (ONVIF: for discovery)
};

std::span<const SimFamilyInfo> SimFamilies();
const SimFamilyInfo &InfoOf(SimFamily family);
// Case-sensitive, as written in configs ("K9", "W", "K5", "W4", "K8", "ONVIF").
std::optional<SimFamily> SimFamilyFromCode(QStringView code);
