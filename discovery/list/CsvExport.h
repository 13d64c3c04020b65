#pragma once

#include "discovery/list/DeviceList.h"
#include "discovery/list/ListColumns.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The list as a CSV file for spreadsheets: comma-separated, CR LF after every line, a header
// row, then one row per list row in list order with the finder's columns (discovery/ListColumns)
// under their CSV names, the key (the camera's key within its family) after the family, and
// dns1, dns2, then the columns added since: family, key, name, ip, mac, port (HTTP), version,
// mask, gateway, interface (this PC's, the reply came in on), dns1, dns2, model, serial. Texts are converted
// from the record's (see core/RecordText.h), so a name in any script reads the same. The names shared with
// set-batch's file (family, key, name, ip, port, mask, gateway) mean the same there.
QByteArray CsvText(const DeviceList &list, const InterfaceNamer &interfaceName = SystemInterfaceName);

// The names of the file's columns, in its order (its header row).
QStringList CsvColumnNames();

// One value as a CSV field: guarded against running as a formula, then quoted where needed.
QString CsvField(const QString &value);
// A field's text as read back (unquoted): without the guard CsvField put before a text that
// would run as a formula, so the value reads as the camera holds it.
QString CsvUnguarded(const QString &text);
