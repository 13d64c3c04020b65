#pragma once

#include "core/DevInfo.h"

#include <QString>

// The camera's key within its family as a text: what `set --key` and a batch file's key column
// take to name it, and what the CSV export and the command line's search show. A record of no
// family is keyed by its MAC.
QString CameraKeyText(const TDevInfo &rec);
