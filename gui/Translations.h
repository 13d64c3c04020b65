#pragma once

#include <QString>

// Makes the texts of a language code ("ENU", "CHS", "CHT", "KOREA") the ones that windows
// created from now on take; windows already open keep theirs. A window shows its designed
// text wherever the language has no translation of its own.
void InstallLanguage(const QString &code);
