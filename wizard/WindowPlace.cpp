/*
 * Turns a window's place into a line of five numbers and back, and fits a stored rectangle onto
 * the current screens. Text without five whole numbers and a positive size gives a default place,
 * whose empty rectangle the fitting hands back untouched.
 */
#include "wizard/WindowPlace.h"

#include <QStringList>

#include <algorithm>

QString WindowPlace::toText() const
{
  return QStringLiteral("%1 %2 %3 %4 %5")
      .arg(rect.x())
      .arg(rect.y())
      .arg(rect.width())
      .arg(rect.height())
      .arg(maximised ? 1 : 0);
}

WindowPlace WindowPlace::fromText(const QString &text)
{
  const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
  if (parts.size() != 5)
    return {};
  int v[5];
  for (int i = 0; i < 5; ++i) {
    bool ok = false;
    v[i] = parts[i].trimmed().toInt(&ok);
    if (!ok)
      return {};
  }
  if (v[2] <= 0 || v[3] <= 0)
    return {};
  return {QRect(v[0], v[1], v[2], v[3]), v[4] != 0};
}

QRect PlaceOnScreens(const QRect &stored, const QList<QRect> &screens)
{
  if (stored.isEmpty() || screens.isEmpty())
    return stored;
  const QRect *best = &screens.front();
  qint64 bestArea = 0;
  for (const QRect &screen : screens) {
    const QRect common = screen.intersected(stored);
    const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
    if (area > bestArea) {
      bestArea = area;
      best = &screen;
    }
  }
  const QRect &screen = *best;
  QRect placed(stored.topLeft(), stored.size().boundedTo(screen.size()));
  // On a screen spanning 0 to 1919, a window 800 wide stored at 1500 moves to 1919 - 800 + 1 =
  // 1120. Shrinking it first keeps the upper bound from falling below the lower, which std::clamp
  // requires.
  placed.moveLeft(std::clamp(placed.left(), screen.left(), screen.right() - placed.width() + 1));
  placed.moveTop(std::clamp(placed.top(), screen.top(), screen.bottom() - placed.height() + 1));
  return placed;
}
