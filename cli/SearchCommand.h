#pragma once

#include <QStringList>

// ipcam-cli search [--seconds N] [--json] [--details]
// --details also asks K8 cameras for the values they give only on request.
int RunSearchCommand(const QStringList &args);
