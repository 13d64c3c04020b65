#pragma once

#include <QStringView>

#include <optional>

// The Windows code page number of an 8-bit encoding, by the names settings and makers use:
// "GBK", "CP936", "Big5", "windows-1252", "ISO-8859-2", "Shift_JIS", "EUC-KR", "KOI8-R",
// "UTF-8"... Case, '-', '_' and blanks do not matter, and "CPnnn", "windows-nnn" or "IBMnnn"
// name the number itself. Nothing for a name without a number: Qt built without ICU knows
// only UTF-8, Latin-1 and the system's code page by name, so Windows converts by number.
std::optional<unsigned> WindowsCodePage(QStringView name);
