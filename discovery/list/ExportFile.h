#pragma once

#include "discovery/list/DeviceList.h"

#include <QByteArray>
#include <QString>

// The export file: one line per list row in list order, five TAB-separated fields (position,
// family code, name, address, MAC), CR LF after every line, 8-bit text in the code page, no
// byte-order mark. A standard camera's name with characters the code page lacks has those
// written as \uXXXX (its backslashes as \\); every other name is the record's bytes.
QByteArray ExportText(const DeviceList &list);

// The MAC as exported: "-" removed, blanks as "0", upper case.
QByteArray ExportMac(const QByteArray &mac);

// Writes the file whole or not at all; error receives why not.
bool WriteExportFile(const QString &path, const QByteArray &text, QString *error);
