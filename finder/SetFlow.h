#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "core/SetFields.h"
#include "core/WebSetter.h"
#include "discovery/set/SetConflicts.h"
#include "finder/AccountPrompt.h"
#include "gui/BusyState.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class DeviceListModel;
class QTreeView;
class QWidget;
class SearchSession;
class SetOperation;
struct SetResult;

// The finder's Apply once the pane was read: the account prompt, the one set operation, the
// result in words, and, for a family whose cameras show their new values only in a fresh
// search, that search, the camera selected again when it comes back if it still was.
class SetFlow : public QObject
{
  Q_OBJECT

public:
  // The window's texts, in the language it was created in.
  struct Texts
  {
    QString notSet; // %1: why
    QString nothingToSend;
    QString warningCaption, reminderCaption;
  };

  // `window` owns the prompt and the messages; `view` shows `model`, the session's list;
  // `webSetters`: the sets of the families that set over their web server.
  SetFlow(QWidget &window, SearchSession &session, DeviceListModel &model, QTreeView &view,
          const AppConfig &config, Texts texts, WebSetterMaker webSetters);
  ~SetFlow() override;

  // A set runs (from its start to its result); a second one is ignored meanwhile.
  bool isRunning() const;
  // The window waits for the result (the busy cursor shows).
  bool waiting() const { return m_wait.active(); }
  // Sends `newInfo` against `oldInfo` (the camera's record as listed) with the account asked
  // for (or `known`, given for this camera before); nothing when the user cancels the prompt.
  // `edited`: the fields the user changed (a family that sets one request per field sends
  // only those).
  void start(const TDevInfo &oldInfo, const TDevInfo &newInfo, SetFields edited,
             const std::optional<Account> &known = {});
  // The user chose a row: a camera searched afresh is no longer brought back selected.
  void forgetReselect() { m_reselectType = 0; }

Q_SIGNALS:
  void waitingChanged();
  // A set over the camera's web server ended: what the window read of the camera is stale.
  // `newAddress`: the set asked the camera to move there.
  void webSetEnded(const TDevInfo &camera, bool newAddress);
  // A camera's row left the list for a fresh search.
  void relisted();
  // The camera searched afresh after its set is listed and selected again.
  void reselected(const TDevInfo &camera);
  // The set did not happen (refused before or when sent, the account refused, a request
  // failed): what the user typed for the camera did not reach it.
  void notTaken(const TDevInfo &camera);

private:
  void finished(const SetResult &result);
  // The steps of a set over the web server, one line each, and what is left to do.
  void showSteps(const SetResult &result);
  bool askRestart();
  void searchAgainFor(const TDevInfo &camera);
  void reselectIfBack(int first, int last);

  QWidget &m_window;
  SearchSession &m_session;
  DeviceListModel &m_model;
  QTreeView &m_view;
  const AppConfig &m_config;
  Texts m_texts;
  std::unique_ptr<SetOperation> m_setOp;
  BusyState m_wait;
  TDevInfo m_applied;          // the camera of the set under way, as listed
  bool m_appliedMoves = false; // and asked to take another address
  // A camera searched afresh while selected: selected again when it is listed again.
  int m_reselectType = 0;
  QByteArray m_reselectKey;
};
