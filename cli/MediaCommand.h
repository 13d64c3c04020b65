#pragma once

#include "cli/Command.h"

// What standard cameras stream and show: `streams` lists each media profile with its RTSP
// address (one camera, or every standard camera found, as CSV for a recorder's import), and
// `snapshot` writes the first profile's picture to a file as the camera sent it. The account
// as the other web commands take it: --user, IPCAM_PASSWORD or standard input.
Command StreamsCommand();
Command SnapshotCommand();
