#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// Addresses searched one by one, for cameras a broadcast cannot reach (behind a router, on
// another VLAN, over a VPN): single IPv4 addresses, "A-B" ranges and CIDR blocks up to /16.
struct TargetRange
{
  std::uint32_t first = 0; // host order, inclusive
  std::uint32_t last = 0;

  std::uint32_t size() const { return last - first + 1; }
  bool contains(std::uint32_t address) const { return address >= first && address <= last; }
  friend bool operator==(const TargetRange &, const TargetRange &) = default;
};

struct TargetList
{
  QList<TargetRange> ranges;
  QString error; // the first entry that was refused, and why; empty when all were taken

  bool ok() const { return error.isEmpty(); }
  bool contains(std::uint32_t address) const;
  // Addresses in all ranges together (an address in two ranges counts twice).
  std::uint64_t count() const;
};

namespace SearchTargets {

// The most addresses one entry may hold: a /16.
inline constexpr std::uint32_t kMaxEntryAddresses = 65536;
inline constexpr int kMaxPrefix = 16;

// One entry: "192.0.2.7", "192.0.2.10-192.0.2.40" or "198.51.100.0/24". A block of /30 or
// smaller prefix loses its network and broadcast addresses (a unicast to either would be a
// broadcast on the camera's network). Refused, with the reason in error: anything else,
// blocks larger than /16, ranges over more addresses than a /16, and addresses no camera can
// have (0.x.x.x, multicast, the limited broadcast).
TargetList ParseEntry(QStringView entry);
// Entries separated by commas, semicolons, blanks or line ends; stops at the first refusal.
TargetList Parse(QStringView text);
// The entries of a stored or typed text, in order, without separators.
QStringList Entries(QStringView text);

} // namespace SearchTargets
