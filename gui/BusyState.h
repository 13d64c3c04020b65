#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// One wait of a window on a camera: while it runs the busy cursor shows and the controls that
// would start another wait are disabled (so an ignored click is visibly refused). It ends
// exactly once, on every path: end(), a second begin() after end(), or destruction (a window
// closed while it waits never leaves the cursor busy).
class BusyState
{
public:
  BusyState() = default;
  ~BusyState() { end(); }
  BusyState(const BusyState &) = delete;
  BusyState &operator=(const BusyState &) = delete;

  // Starts the wait; false (and nothing changes) when one runs already. `blocked` controls
  // that are enabled now are disabled until end().
  bool begin(const QList<QWidget *> &blocked = {});
  // Ends the wait: the cursor comes back and the blocked controls are enabled again (those
  // that still exist). Nothing happens when no wait runs.
  void end();
  bool active() const { return m_active; }

private:
  bool m_active = false;
  QList<QPointer<QWidget>> m_blocked;
};
