/*
 * Compares and copies chosen record fields without naming them one by one. The record's field list
 * expands into a table of names and small functions; the bits of a FieldSet pick entries from it,
 * and one shared walk hands them to the caller's function until that returns false.
 */
#include "core/DevInfo.h"

#include <array>

namespace {

using Equal = bool (*)(const TDevInfo &, const TDevInfo &);
using Copy = void (*)(TDevInfo &, const TDevInfo &);

struct FieldOps
{
  const char *name;
  Equal equal;
  Copy copy;
};

// Expanded from the same list as DevField, so an enumerator's value is its index here.
constexpr std::array<FieldOps, kDevFieldCount> kFieldOps{{
#define IPCAM_FIELD_OPS(field, type)                                                        \
  FieldOps{#field, [](const TDevInfo &a, const TDevInfo &b) { return a.field == b.field; }, \
           [](TDevInfo &d, const TDevInfo &s) { d.field = s.field; }},
    IPCAM_DEVINFO_FIELDS(IPCAM_FIELD_OPS)
#undef IPCAM_FIELD_OPS
}};

template <typename Fn> void forEachField(FieldSet fields, Fn fn)
{
  std::uint64_t bits = fields.bits();
  while (bits != 0) {
    const int index = __builtin_ctzll(bits);
    // Clears the lowest set bit: 0b1010 visits field 1, then field 3, in declared order.
    bits &= bits - 1;
    if (!fn(kFieldOps[static_cast<std::size_t>(index)]))
      return;
  }
}

} // namespace

const char *DevFieldName(DevField field)
{
  const int i = static_cast<int>(field);
  return (i >= 0 && i < kDevFieldCount) ? kFieldOps[static_cast<std::size_t>(i)].name : "";
}

bool FieldsEqual(const TDevInfo &a, const TDevInfo &b, FieldSet fields)
{
  bool equal = true;
  forEachField(fields, [&](const FieldOps &ops) {
    equal = ops.equal(a, b);
    // False ends the walk at the first difference; an empty set compares equal.
    return equal;
  });
  return equal;
}

void CopyFields(TDevInfo &dst, const TDevInfo &src, FieldSet fields)
{
  forEachField(fields, [&](const FieldOps &ops) {
    ops.copy(dst, src);
    return true;
  });
}

QByteArray GetSeriesCode(int typeNumber)
{
  static const char *const kCodes[] = {"A", "B", "W", "W3", "K", "K4"};
  if (typeNumber < 0 || typeNumber >= static_cast<int>(std::size(kCodes)))
    return {};
  return QByteArray(kCodes[typeNumber]);
}
