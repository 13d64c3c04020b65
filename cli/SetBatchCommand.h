#pragma once

#include "cli/Command.h"

// ipcam-cli set-batch FILE.csv [--dry-run] [--json] [--target T]... [--user U] [--password-stdin]
//                    [--reboot] [--force] [--seconds N]
// Sets many cameras from one file (cli/BatchCsv.h), one after another, and reports each row.
Command SetBatchCommand();
