#pragma once

#include <QPointer>

struct AppConfig;
class QWidget;
class SettingsStore;
class TfrmDevFinder;

// Advanced mode: the finder inside the wizard's start panel, in the place of the mode
// buttons, until it is closed again. Search targets saved in the finder reach the wizard's
// settings, so the finder opened next time sweeps them.
class FinderHost
{
public:
  // `panel` takes the finder where `modes` stood; `config` and `store` are the wizard's.
  FinderHost(QWidget &panel, QWidget &modes, AppConfig &config, const SettingsStore &store);
  ~FinderHost();

  TfrmDevFinder *finder() const { return m_finder; }
  // Opens the finder; false when it is open already.
  bool open();
  // Destroyed now, not later: its sockets must be closed before the wizard opens its own.
  void close();

private:
  QWidget &m_panel;
  QWidget &m_modes;
  AppConfig &m_config;
  const SettingsStore &m_store;
  QPointer<TfrmDevFinder> m_finder;
};
