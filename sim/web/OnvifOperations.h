#pragma once

#include "sim/web/SimSoap.h"

#include <QLatin1StringView>

#include <span>

class OnvifCamera;
struct SimXmlNode;

// The standard camera's services as tables of operation name to handler: a new operation is
// its handler and one row in the table of its kind.
struct OnvifOperation
{
  QLatin1StringView name;
  // The call, its parameters in the service's namespace.
  SimSoap::Outcome (*handler)(OnvifCamera &camera, const SimXmlNode &call);
  // Answered without an account (a client needs the clock before it can make a digest).
  bool open = false;
  // Where the camera may lack the operation: whether this one has it.
  bool (*offered)(const OnvifCamera &camera) = nullptr;
};

namespace OnvifOperations {

// The device service's reads, its sets, and the media service's operations.
std::span<const OnvifOperation> DeviceReads();
std::span<const OnvifOperation> DeviceSets();
std::span<const OnvifOperation> Media();

// The row of `name` in `table` that `camera` offers, or nullptr.
const OnvifOperation *Find(std::span<const OnvifOperation> table, const OnvifCamera &camera,
                           QStringView name);

} // namespace OnvifOperations
