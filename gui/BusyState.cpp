/*
 * One flag guards the cursor and the disabled controls together, so repeated begin() or end()
 * calls change nothing.
 */
#include "gui/BusyState.h"

#include <QApplication>

bool BusyState::begin(const QList<QWidget *> &blocked)
{
  if (m_active)
    return false;
  m_active = true;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  m_blocked.clear();
  for (QWidget *w : blocked) {
    // Controls already disabled are not recorded, so end() cannot enable them against the rule
    // that disabled them.
    if (w && w->isEnabled()) {
      m_blocked.append(w);
      w->setEnabled(false);
    }
  }
  return true;
}

void BusyState::end()
{
  if (!m_active)
    return;
  m_active = false;
  // The application may already be gone when a window is destroyed late.
  if (QApplication::instance())
    QApplication::restoreOverrideCursor();
  const QList<QPointer<QWidget>> blocked = std::exchange(m_blocked, {});
  for (const QPointer<QWidget> &w : blocked)
    if (w)
      w->setEnabled(true);
}
