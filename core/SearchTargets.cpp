/*
 * Turns typed text into inclusive ranges of IPv4 addresses, or into the reason for the first
 * refused entry. Parse cuts the text with Entries, hands each piece to ParseEntry and joins the
 * ranges without merging overlaps. ParseEntry looks for a block, then a range, then a single
 * address, and puts all three through the same camera-address check.
 */
#include "core/SearchTargets.h"

#include "core/AddressText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <optional>

namespace {

std::optional<std::uint32_t> toAddress(QStringView text)
{
  if (!IsValidIPv4(text))
    return std::nullopt;
  std::uint32_t a = 0;
  for (QStringView part : text.split(u'.'))
    a = (a << 8) | part.toUInt();
  return a;
}

// Addresses that are never one camera: "this network", multicast and above, the limited
// broadcast.
bool isCameraAddress(std::uint32_t a)
{
  return (a >> 24) != 0 && (a >> 28) < 14;
}

TargetList refused(QStringView entry, const QString &why)
{
  TargetList r;
  r.error = QStringLiteral("\"%1\": %2").arg(entry.toString(), why);
  return r;
}

TargetList taken(std::uint32_t first, std::uint32_t last)
{
  TargetList r;
  r.ranges.append({first, last});
  return r;
}

} // namespace

bool TargetList::contains(std::uint32_t address) const
{
  for (const TargetRange &r : ranges)
    if (r.contains(address))
      return true;
  return false;
}

std::uint64_t TargetList::count() const
{
  std::uint64_t n = 0;
  for (const TargetRange &r : ranges)
    n += r.size();
  return n;
}

namespace SearchTargets {

TargetList ParseEntry(QStringView entry)
{
  entry = entry.trimmed();
  const QString notCamera = QCoreApplication::translate(
      "SearchTargets", "not an address a camera can have (0.x.x.x, multicast or broadcast)");
  if (const qsizetype slash = entry.indexOf(u'/'); slash >= 0) {
    const std::optional<std::uint32_t> base = toAddress(entry.left(slash).trimmed());
    bool isNumber = false;
    const QStringView prefixText = entry.mid(slash + 1).trimmed();
    const int prefix = prefixText.toInt(&isNumber);
    // toInt() accepts a leading plus sign, so "/+24" has to be refused separately.
    if (!base || !isNumber || prefix < 0 || prefix > 32 || prefixText.startsWith(u'+'))
      return refused(entry, QCoreApplication::translate("SearchTargets",
                                                        "not an address block (such as 198.51.100.0/24)"));
    if (prefix < kMaxPrefix)
      return refused(entry, QCoreApplication::translate(
                                "SearchTargets",
                                "larger than a /16 (65536 addresses); split it into /16 blocks or smaller"));
    // Shifting a 32-bit value by 32 is undefined, hence the separate case for prefix 0. A /24
    // shifts by 8 and gives 0xFFFFFF00.
    const std::uint32_t mask = prefix == 0 ? 0 : ~std::uint32_t{0} << (32 - prefix);
    std::uint32_t first = *base & mask;
    std::uint32_t last = first | ~mask;
    if (prefix <= 30) {
      // The network and broadcast addresses of the block are left out.
      ++first;
      --last;
    }
    // Camera addresses form one unbroken span, so testing the two ends covers everything between
    // them.
    if (!isCameraAddress(first) || !isCameraAddress(last))
      return refused(entry, notCamera);
    return taken(first, last);
  }
  if (const qsizetype dash = entry.indexOf(u'-'); dash >= 0) {
    const std::optional<std::uint32_t> a = toAddress(entry.left(dash).trimmed());
    const std::optional<std::uint32_t> b = toAddress(entry.mid(dash + 1).trimmed());
    if (!a || !b)
      return refused(entry, QCoreApplication::translate(
                                "SearchTargets", "not an address range (such as 192.0.2.10-192.0.2.40)"));
    if (*b < *a)
      return refused(entry, QCoreApplication::translate("SearchTargets", "the range ends before it begins"));
    // The difference is one less than the number of addresses, so exactly 65536 still pass. The
    // order check above keeps the unsigned subtraction from wrapping.
    if (*b - *a >= kMaxEntryAddresses)
      return refused(
          entry, QCoreApplication::translate(
                     "SearchTargets", "more than 65536 addresses; split it into ranges of a /16 or fewer"));
    if (!isCameraAddress(*a) || !isCameraAddress(*b))
      return refused(entry, notCamera);
    return taken(*a, *b);
  }
  const std::optional<std::uint32_t> a = toAddress(entry);
  if (!a)
    return refused(entry,
                   QCoreApplication::translate("SearchTargets", "not an IPv4 address, range or block"));
  if (!isCameraAddress(*a))
    return refused(entry, notCamera);
  return taken(*a, *a);
}

QStringList Entries(QStringView text)
{
  static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
  // Blanks around "-" or "/" belong to the entry, not between two entries.
  static const QRegularExpression joined(QStringLiteral("\\s*([-/])\\s*"));
  QString compact = text.toString();
  compact.replace(joined, QStringLiteral("\\1"));
  return compact.split(separators, Qt::SkipEmptyParts);
}

TargetList Parse(QStringView text)
{
  TargetList all;
  for (const QString &entry : Entries(text)) {
    TargetList one = ParseEntry(entry);
    // The refused list carries no ranges, so those gathered from earlier entries are dropped. A
    // text without entries gives an empty list that is ok.
    if (!one.ok())
      return one;
    all.ranges += one.ranges;
  }
  return all;
}

} // namespace SearchTargets
