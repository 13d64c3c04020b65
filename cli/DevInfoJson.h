#pragma once

#include "core/DevInfo.h"

#include <QJsonObject>

// Every field of the record by its own name (pData left out): texts decoded from the 8-bit
// code page, numbers as numbers, Booleans as true/false.
// The passwords that cameras send along (DDNS, PPPoE) are left out unless withSecrets.
QJsonObject DevInfoToJson(const TDevInfo &rec, bool withSecrets = false);
