#include "SimFamily.h"

#include <QString>

#include <array>

namespace {
constexpr std::array<SimFamilyInfo, 2> kFamilies{{
    {SimFamily::K9, "K9", 7999},
    {SimFamily::W, "W", 10000},
}};
// InfoOf indexes the table by the enum value.
static_assert(kFamilies[0].family == SimFamily::K9 && kFamilies[1].family == SimFamily::W);
} // namespace

std::span<const SimFamilyInfo> SimFamilies()
{
  return kFamilies;
}

const SimFamilyInfo &InfoOf(SimFamily family)
{
  return kFamilies[static_cast<std::size_t>(family)];
}

std::optional<SimFamily> SimFamilyFromCode(QStringView code)
{
  for (const SimFamilyInfo &info : kFamilies)
    if (code == QLatin1StringView(info.code))
      return info.family;
  return std::nullopt;
}
