#pragma once

#include <QStringList>

// ipcam-cli export FILE [--seconds N]: searches, then writes the export file.
int RunExportCommand(const QStringList &args);
