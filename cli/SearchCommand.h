#pragma once

#include "cli/Command.h"

// ipcam-cli search: lists the cameras that answer, as a table, JSON or CSV; --details also
// asks the cameras for the values they give only on request or with the account.
Command SearchCommand();
