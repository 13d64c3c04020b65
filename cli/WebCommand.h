#pragma once

#include "cli/Command.h"

// The camera web commands: login-check, cloud-id and wifi show|scan|set. A camera is found by
// --family F --key KEY through a search, or given by --family F --ip A [--port P]. Passwords
// come from IPCAM_PASSWORD or standard input, the Wi-Fi key from IPCAM_WIFI_KEY or standard
// input; never from the command line.
Command LoginCheckCommand();
Command CloudIdCommand();
Command WifiCommand();
