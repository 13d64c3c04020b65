#pragma once

#include <QString>

// The process-wide display-language code: "ENU", "CHS", "CHT" or "KOREA"; empty before the
// wizard sets it. Only the wizard writes it; every other window reads it to pick its texts.
QString CurrentLanguageCode();
void SetCurrentLanguageCode(const QString &code);

// The code for a stored "Language" value: 0 "ENU", 1 "CHS", 2 "CHT", anything else "KOREA".
QString LanguageCodeForIndex(int index);
