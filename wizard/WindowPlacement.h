#pragma once

#include <QSize>
#include <QString>

class QWidget;
class SettingsStore;

// The main window's size and place: the wizard's pages are drawn for one size (grown where a
// language or the screen's scale needs more); the finder is the user's to size and maximise,
// and where the user left it is kept for next time.
class WindowPlacement
{
public:
  // The place is kept in `store` under `setting`; `designed`: the size the pages are drawn for.
  WindowPlacement(QWidget &window, SettingsStore &store, QString setting, QSize designed);

  // Fixed for the wizard's pages; with `resizable` (the finder) free above what it needs.
  void fit(bool resizable);
  // The window where the user left it, on a screen there is now; without a kept place, the
  // designed size.
  void restore();
  void save();

private:
  QWidget &m_window;
  SettingsStore &m_store;
  QString m_setting;
  QSize m_designed;
};
