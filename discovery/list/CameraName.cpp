#include "discovery/list/CameraName.h"

#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/RecordText.h"
#include "discovery/codecs/K8Codec.h"
#include "discovery/codecs/WCodec.h"

std::optional<QByteArray> FullCameraName(const TDevInfo &rec)
{
  int width = 0;
  if (rec.nDevType == FamilyType::K8)
    width = K8Codec::kNameWidth;
  else if (rec.nDevType == FamilyType::W)
    width = WCodec::kNameWidth;
  else
    return std::nullopt;
  const QByteArray &name = rec.szName;
  if (name.isEmpty() || name.size() >= width)
    return std::nullopt;
  // The probe carries the name as UTF-8: only bytes that are their own UTF-8 go out as the
  // record holds them (ASCII, or any name with a UTF-8 code page).
  if (RecordText(rec, name).toUtf8() != name)
    return std::nullopt;
  // W names arrive as UTF-8 and are put into the code page, which writes its replacement (an
  // ASCII "?" or SUB with most) for a character it lacks: a name holding it may have lost one.
  // A noncharacter, which no code page holds, shows what that replacement is.
  const QString lacking(QChar(0xFFFF));
  const QByteArray replacement = ToAnsi(lacking);
  if (rec.nDevType == FamilyType::W && FromAnsi(replacement) != lacking && name.contains(replacement))
    return std::nullopt;
  return name;
}
