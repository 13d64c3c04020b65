#pragma once

#include <QStringList>

// ipcam-cli set --family CAPTION --key KEY [--ip A] [--mask M] [--gateway G] [--dns1 D]
//               [--dns2 D] [--port P] [--name N] [--dhcp on|off] [--user U] [--password-stdin]
// The password comes from IPCAM_PASSWORD or, with --password-stdin, from standard input.
int RunSetCommand(const QStringList &args);
