/*
 * Cuts a text at a separator, adding the parts to whatever the list already holds.
 */
#include "core/TextSplit.h"

void SplitText(const QString &text, const QString &sep, QStringList &list)
{
  // An empty separator would match at start without moving it on, and the loop would never end.
  if (text.isEmpty() || sep.isEmpty()) {
    list.append(text);
    return;
  }
  qsizetype start = 0;
  for (qsizetype at = text.indexOf(sep); at >= 0; at = text.indexOf(sep, start)) {
    list.append(text.mid(start, at - start));
    start = at + sep.size();
  }
  list.append(text.mid(start));
}
