#pragma once

#include <QStringList>

// ipcam-cli search [--seconds N] [--json]
int RunSearchCommand(const QStringList &args);
