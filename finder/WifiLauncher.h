#pragma once

#include "camweb/WebCallOwner.h"
#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "gui/BusyState.h"

#include <QObject>
#include <QString>

class QWidget;

// The finder's wireless button: whether the camera's web server can be reached, the account
// prompt, a login probe that changes nothing on the camera, then the family's wireless dialog.
// Every wait runs on the event loop with the busy cursor; every way it ends is said.
class WifiLauncher : public QObject
{
  Q_OBJECT

public:
  // The window's texts, in the language it was created in.
  struct Texts
  {
    QString cannotConnect; // followed by the address
    QString wrongAccount;
    QString cannotOpen; // %1: why
    QString reminderCaption, warningCaption;
  };

  // `window` owns the prompts, the messages and the dialog.
  WifiLauncher(QWidget &window, const AppConfig &config, Texts texts);
  ~WifiLauncher() override;

  // From the start to the dialog's end: a second start is ignored meanwhile.
  bool busy() const { return m_busy; }
  // Opens the camera's wireless settings (a copy: the row may age out meanwhile). A family
  // without web exchanges has none, and only an IPv4 address becomes a host: nothing then.
  void start(const TDevInfo &rec);

Q_SIGNALS:
  void busyChanged();

private:
  void reachable(const TDevInfo &rec, bool ok);
  void probed(const TDevInfo &rec, const WebTarget &target, WebOutcome outcome);
  void openDialog(int nDevType, const WebTarget &target);
  void setWaiting(bool waiting);
  void end();

  QWidget &m_window;
  const AppConfig &m_config;
  Texts m_texts;
  WebCallOwner m_call; // while the login probe runs
  bool m_busy = false;
  BusyState m_wait; // the waits on the camera, not the prompt
};
