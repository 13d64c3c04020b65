#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <QtGlobal>

// The control of `window` with the object name, as the tests find the windows' controls; a
// missing one ends the test run, naming it (a renamed control, not a failed check).
template <typename T> T *ControlNamed(const QObject &window, const char *name)
{
  T *w = window.findChild<T *>(QLatin1StringView(name));
  if (!w)
    qFatal("no control %s", name);
  return w;
}
