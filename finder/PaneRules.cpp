#include "finder/PaneRules.h"

#include "core/Families.h"
#include "core/FieldMeaning.h"
#include "core/OnvifData.h"
#include "core/RecordText.h"

#include <QtGlobal>

#include <array>

namespace {

using Name = PaneRules::NameBox;
using Address = PaneRules::AddressType;

struct Registration
{
  int nDevType;
  PaneRules rules;
};

QByteArray OnvifModel(const TDevInfo &d)
{
  const OnvifData *data = OnvifData::Of(d.familyData);
  return data ? RecordBytes(d, data->model()) : QByteArray();
}

bool OnvifNameFixed(const TDevInfo &d)
{
  const OnvifData *data = OnvifData::Of(d.familyData);
  return data && data->read().nameFixed;
}

const std::array<Registration, 6> kPanes{{
    {FamilyType::W, {.addressType = Address::Implied}},
    {FamilyType::K9, {}},
    {FamilyType::K5,
     {.cloudIdShowsVersion = false, // its cloud-ID exchange does not read the version
      .dhcpLock = [](const TDevInfo &d) -> std::optional<bool> { return K5Dhcp(d); }}},
    {FamilyType::K8,
     {.name = Name::Fixed,
      .extraBox = {QT_TRANSLATE_NOOP("DetailsPane", "WEB 版本"),
                   [](const TDevInfo &d) { return K8WebVersion(d); }},
      .dhcpLock = &K8Dhcp}},
    {FamilyType::W4, {.addressType = Address::Absent, .autoConfigNeedsFixed = false}},
    {FamilyType::ONVIF,
     {.extraBox = {QT_TRANSLATE_NOOP("DetailsPane", "型号"), &OnvifModel},
      .nameLocked = &OnvifNameFixed,
      .hasPppoe = false,
      .hasDdns = false,
      .hasWireless = false}},
}};

} // namespace

const PaneRules &PaneRulesOf(int nDevType)
{
  static const PaneRules kDefault;
  for (const Registration &r : kPanes)
    if (r.nDevType == nDevType)
      return r.rules;
  return kDefault;
}
