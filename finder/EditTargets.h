#pragma once

#include <QString>

class QWidget;
class SearchSession;
class SettingsStore;
struct AppConfig;

// "Search addresses…" from `window`: the dialog over the addresses searched one by one and
// their rate as `config` holds them. On OK both are stored, handed to the running `session`
// and kept in `config`; true then, false when the user cancelled (nothing changes).
bool EditSearchTargets(QWidget &window, SearchSession &session, AppConfig &config, SettingsStore &store,
                       const QString &warningCaption);
