#include "wizard/WindowPlacement.h"

#include "core/SettingsStore.h"
#include "wizard/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

WindowPlacement::WindowPlacement(QWidget &window, SettingsStore &store, QString setting, QSize designed)
    : m_window(window), m_store(store), m_setting(std::move(setting)), m_designed(designed)
{}

void WindowPlacement::fit(bool resizable)
{
  m_window.setMinimumSize(0, 0);
  m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (resizable)
    m_window.setMinimumSize(m_window.minimumSizeHint());
  else
    m_window.setFixedSize(m_window.minimumSizeHint().expandedTo(m_designed));
}

void WindowPlacement::restore()
{
  const WindowPlace place = WindowPlace::fromText(m_store.readText(m_setting).value_or(QString()));
  if (place.rect.isEmpty()) {
    // A first start: as the contents would have it (the finder's ten rows), within the screen.
    QSize size = m_window.sizeHint().expandedTo(m_window.minimumSizeHint()).expandedTo(m_designed);
    if (const QScreen *screen = m_window.screen())
      size = size.boundedTo(screen->availableGeometry().size() -
                            (m_window.frameGeometry().size() - m_window.size()));
    m_window.resize(size.expandedTo(m_window.minimumSize()));
    return;
  }
  QList<QRect> screens;
  for (const QScreen *screen : QGuiApplication::screens())
    screens.append(screen->availableGeometry());
  // The stored rect is the client area: its frame must fit on the screen too, at no less than
  // the size the window can take.
  const QRect frame = m_window.frameGeometry(), client = m_window.geometry();
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
  const QRect wanted(place.rect.topLeft(), place.rect.size().expandedTo(m_window.minimumSize()));
  m_window.setGeometry(PlaceOnScreens(wanted.marginsAdded(margins), screens).marginsRemoved(margins));
  if (place.maximised)
    m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
}

void WindowPlacement::save()
{
  const bool maximised = m_window.isMaximized();
  const QRect rect = maximised ? m_window.normalGeometry() : m_window.geometry();
  if (!rect.isEmpty())
    m_store.writeText(m_setting, WindowPlace{rect, maximised}.toText());
}
