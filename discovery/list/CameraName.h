#pragma once

#include "core/DevInfo.h"

#include <QByteArray>

#include <optional>

// The camera's name exactly as the camera holds it, when the record has all of it: what a
// request that sets the name to itself (the K8 and W login probe) may carry without changing
// the camera. That request carries the name as UTF-8, so the record's bytes must be their own
// UTF-8 (then they are the bytes the camera reported: ASCII, or any name with a UTF-8 code
// page). Nothing for an empty name, a name that fills its search-reply field (it may have been
// cut), a W name that may have lost characters to the code page (it holds the code page's
// replacement, such as "?"), and for the other families, whose probes carry no name.
std::optional<QByteArray> FullCameraName(const TDevInfo &rec);
