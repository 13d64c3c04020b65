#pragma once

#include "cli/Command.h"

// ipcam-cli export [--csv] FILE [--seconds N]: searches, then writes the list to FILE.
Command ExportCommand();
