#pragma once

#include "discovery/DeviceList.h"

#include <QByteArray>
#include <QString>

// The export file: one line per list row in list order, five TAB-separated fields (position,
// family code, name, address, MAC), CR LF after every line, 8-bit text, no byte-order mark.
QByteArray ExportText(const DeviceList &list);

// The MAC as exported: "-" removed, blanks as "0", upper case.
QByteArray ExportMac(const QByteArray &mac);

// Writes the file whole or not at all; error receives why not.
bool WriteExportFile(const QString &path, const QByteArray &text, QString *error);
