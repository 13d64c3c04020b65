#include "discovery/list/CameraKey.h"

#include "core/Families.h"
#include "core/RecordText.h"

QString CameraKeyText(const TDevInfo &rec)
{
  const FamilyInfo *family = FindFamily(rec.nDevType);
  if (!family)
    return RecordText(rec, rec.szMac);
  // A key kept in the family data is the standard cameras' endpoint, which travels as UTF-8.
  if (family->rowKey == kFamilyDataKey)
    return QString::fromUtf8(RowKeyOf(rec, *family));
  return RecordText(rec, RowKeyOf(rec, *family));
}
