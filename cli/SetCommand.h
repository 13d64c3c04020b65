#pragma once

#include "cli/Command.h"

// ipcam-cli set --family CAPTION --key KEY [values...]: changes one camera's network settings.
Command SetCommand();
