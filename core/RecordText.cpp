#include "core/RecordText.h"

#include "core/AnsiCodec.h"
#include "core/Families.h"

namespace {

bool unicodeTexts(int nDevType)
{
  const FamilyInfo *family = FindFamily(nDevType);
  return family && family->unicodeTexts;
}

} // namespace

QString RecordText(int nDevType, QByteArrayView text)
{
  return unicodeTexts(nDevType) ? QString::fromUtf8(text) : FromAnsi(text.toByteArray());
}

QByteArray RecordBytes(int nDevType, const QString &text)
{
  return unicodeTexts(nDevType) ? text.toUtf8() : ToAnsi(text);
}

bool RecordHolds(int nDevType, const QString &text)
{
  // A lone surrogate has no UTF-8 form either: it would go out as a replacement character.
  if (unicodeTexts(nDevType))
    return QString::fromUtf8(text.toUtf8()) == text;
  return FitsAnsi(text);
}

QString UnfitDetail(const QString &field)
{
  return QStringLiteral("the %1 holds characters that code page %2 cannot hold; nothing was sent")
      .arg(field, AnsiCodec::instance().codePageName());
}
