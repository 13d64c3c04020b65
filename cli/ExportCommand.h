#pragma once

#include <QStringList>

// ipcam-cli export [--csv] FILE [--seconds N]: searches, then writes the export file (or CSV).
int RunExportCommand(const QStringList &args);
