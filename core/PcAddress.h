#pragma once

#include <QString>

// One IPv4 address of this PC, as a set's check takes it: here so that the adapter reader and
// the check, which may not include each other, share it.
struct PcAddress
{
  QString adapter; // the adapter's name as shown
  QString address;
  QString mask;
  bool operator==(const PcAddress &) const = default;
};
