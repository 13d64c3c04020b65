#pragma once

#include <QString>
#include <QStringList>

// Appends the parts of text between occurrences of sep to list. The empty text gives one
// empty part; adjacent separators give empty parts; a text without sep gives one part.
void SplitText(const QString &text, const QString &sep, QStringList &list);
