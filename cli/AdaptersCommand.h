#pragma once

#include "cli/Command.h"

// ipcam-cli adapters [--json]: this PC's network adapters and their IPv4 settings.
Command AdaptersCommand();
