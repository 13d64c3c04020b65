#pragma once

#include "core/DevInfo.h"
#include "discovery/codecs/WsdCodec.h"

#include <QHostAddress>

#include <optional>

// A standard camera's row from one endpoint of a search reply or announcement: the address and
// port of its first usable service address (else the sender's address and port 80), the name
// from its scopes, the rest as family data. Nothing for an endpoint that is no camera or has
// no endpoint reference.
std::optional<TDevInfo> OnvifRecord(const WsdCodec::Match &match, const QHostAddress &sender);
