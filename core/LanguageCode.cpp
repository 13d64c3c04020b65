/*
 * Keeps the current language code in one shared string and translates stored numbers into codes.
 */
#include "core/LanguageCode.h"

namespace {
QString &languageCode()
{
  // Built on first use, so it is ready whenever a caller needs it.
  static QString code;
  return code;
}
} // namespace

QString CurrentLanguageCode()
{
  return languageCode();
}

void SetCurrentLanguageCode(const QString &code)
{
  languageCode() = code;
}

QString LanguageCodeForIndex(int index)
{
  switch (index) {
  case 0:
    return QStringLiteral("ENU");
  case 1:
    return QStringLiteral("CHS");
  case 2:
    return QStringLiteral("CHT");
  default:
    return QStringLiteral("KOREA");
  }
}
