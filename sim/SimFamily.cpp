#include "sim/SimFamily.h"

#include <QString>

#include <array>

namespace {
// W and W4 both listen on 10000: with the default ports they share one socket.
constexpr std::array<SimFamilyInfo, 6> kFamilies{{
    {SimFamily::K9, "K9", 7999},
    {SimFamily::W, "W", 10000},
    {SimFamily::K5, "K5", 8002},
    {SimFamily::W4, "W4", 10000},
    {SimFamily::K8, "K8", 6801},
    {SimFamily::ONVIF, "ONVIF", 3702},
}};
// InfoOf indexes the table by the enum value.
constexpr bool tableFollowsEnum()
{
  for (std::size_t i = 0; i < kFamilies.size(); ++i)
    if (static_cast<std::size_t>(kFamilies[i].family) != i)
      return false;
  return true;
}
static_assert(tableFollowsEnum());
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
