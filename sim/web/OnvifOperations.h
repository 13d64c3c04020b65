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

// One of the camera's media profiles, as both media services describe it.
struct SimMediaProfile
{
  QLatin1StringView token;
  QLatin1StringView name;
  QLatin1StringView encoding; // "H264" or "H265" (Media2's names)
  int width = 0;
  int height = 0;
  int frameRate = 0;
  QLatin1StringView streamPath; // of its RTSP address
  QLatin1StringView encoderToken;
};

namespace OnvifOperations {

// The device service's reads, its sets, and the media services' operations.
std::span<const OnvifOperation> DeviceReads();
std::span<const OnvifOperation> DeviceSets();
std::span<const OnvifOperation> Media();
std::span<const OnvifOperation> Media2();

// The media services' capabilities elements (trt:Capabilities, tr2:Capabilities), for their own
// GetServiceCapabilities and the device service's GetServices.
QString MediaCapabilities(const OnvifCamera &camera);
QString Media2Capabilities(const OnvifCamera &camera);

// The camera's two profiles: a main stream in H.264 and a sub stream in H.265 (H.264 on a
// camera without Media2, whose Media service cannot name H.265).
std::span<const SimMediaProfile> MediaProfiles(const OnvifCamera &camera);
// The profile of the call's ProfileToken (in the service's namespace `ns`), or nullptr.
const SimMediaProfile *ProfileOf(const OnvifCamera &camera, const SimXmlNode &call, QAnyStringView ns);

// The row of `name` in `table` that `camera` offers, or nullptr.
const OnvifOperation *Find(std::span<const OnvifOperation> table, const OnvifCamera &camera,
                           QStringView name);

} // namespace OnvifOperations
