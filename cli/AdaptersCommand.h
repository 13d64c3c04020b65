#pragma once

#include <QStringList>

// ipcam-cli adapters [--json]
int RunAdaptersCommand(const QStringList &args);
