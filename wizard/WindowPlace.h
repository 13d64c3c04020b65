#pragma once

#include <QList>
#include <QRect>
#include <QString>

// Where a window stood, as kept in the settings.
struct WindowPlace
{
  QRect rect; // the client area, in screen coordinates
  bool maximised = false;

  QString toText() const;
  // An empty rect when the text is not a place.
  static WindowPlace fromText(const QString &text);
};

// Moves (and shrinks where needed) a stored window rectangle onto the screens there are now,
// given their available areas: the screen it overlaps most, or, off every screen (a monitor
// unplugged since), the first. An empty rect or no screens give the rect back unchanged.
QRect PlaceOnScreens(const QRect &stored, const QList<QRect> &screens);
