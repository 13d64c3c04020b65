#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "core/SetFields.h"
#include "core/SettingsStore.h"
#include "core/WebSetter.h"
#include "discovery/set/SearchConfirm.h"
#include "discovery/set/SetOperation.h"
#include "finder/AccountPrompt.h"
#include "gui/BusyState.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class DeviceListModel;
class QTreeView;
class QWidget;
class SearchSession;
class UdpChannel;
struct SetResult;

// A window's set of one camera, the same for the finder's Apply and the wizard's one-key and
// manual sets: the account (asked, or known from a read), the one set operation, the result in
// the caller's words, and where the caller wants it the camera searched afresh and selected
// again when it comes back.
class SetFlow : public QObject
{
  Q_OBJECT

public:
  // One message box: its text, caption and icon (a MsgBox icon, or 0 for none).
  struct Words
  {
    QString text;
    QString caption;
    unsigned icon = 0;
  };
  // The caller's words for every way a set ends, in the language it shows.
  struct Texts
  {
    Words done;              // a web set whose every request was done; its steps follow
    Words notSet;            // %1: why; a failed web set's steps follow
    Words nothingToSend;     // also when nothing was edited
    Words accepted;          // the camera's own yes, for a family whose verdict is shown
    Words refused;           // and its own no to the account
    QString questionCaption; // of the restart question
    // A set that only the search can confirm (the camera does not answer on its settings): said
    // where the caller shows them, none where it does not. `notBack`: %1 the seconds waited.
    QString sent{}, confirmed{}, notBack{};
  };
  // Where a set that only the search can confirm stands, in the caller's words: `camera` as
  // listed when it was set.
  struct Confirmation
  {
    TDevInfo camera;
    QString text;
    bool confirmed = false;
    bool notBack = false;
    // A search reply may still confirm it: it changed nothing the family's reply leaves untold.
    bool awaited = false;
  };
  // The message that ends a set: none, or one in the caller's words, owned by its window or
  // (the camera's own verdict) by none.
  struct Ending
  {
    bool shown = false;
    bool owned = true;
    QString text, caption;
    unsigned type = 0; // MsgBox buttons and icon
  };
  // The ladder from a set's result to the caller's words, the one for every window.
  // `answerShown`: the family's verdict is shown to the user.
  static Ending endingOf(const SetResult &result, bool answerShown, const Texts &texts);

  // Why the account cannot travel in the family's comma texts (a blank or a comma splits their
  // fields), as a set for `caller` sends it; empty where it can. The batch dialog checks the
  // accounts it asks for with it too.
  static QString splitAccountWhy(int nDevType, const Account &account, SetCaller caller);

  // The account of a set of `cameras` (one, or a batch's of one family): `known` where it was
  // given for this camera before, else the one asked for `use`; nothing when the user cancelled
  // the prompt. The batch dialog asks its accounts (one per family) through it too.
  static std::optional<Account> askAccount(QWidget &owner, const QList<TDevInfo> &cameras, AccountUse use,
                                           const AppConfig &config, const std::optional<Account> &known = {});

  // `window` owns the prompts and the messages; `caller`: whose rules the set follows;
  // `webSetters`: the sets of the families that set over their web server.
  SetFlow(QWidget &window, SearchSession &session, const AppConfig &config, SetCaller caller, Texts texts,
          WebSetterMaker webSetters);
  ~SetFlow() override;

  // The words change with the window's language.
  void setTexts(Texts texts) { m_texts = std::move(texts); }
  // Controls that would start another set: disabled while one waits for its result.
  void blockWhileWaiting(QList<QWidget *> controls) { m_blocked = std::move(controls); }
  // A camera whose family shows its new values only in a fresh search gets one after its set:
  // its row in `model` (shown by `view`) goes, and it is selected again when it comes back
  // if it still was.
  void relistAfterSet(DeviceListModel &model, QTreeView &view);
  // Where a key a set needs and the user gives (W4's) is kept; without, such a set is refused
  // for the want of it, with the reason.
  void keepKeysIn(SettingsStore store) { m_keys = std::move(store); }

  // A set runs (from its start to its result); a second one is ignored meanwhile.
  bool isRunning() const;
  // The window waits for the result (the busy cursor shows).
  bool waiting() const { return m_wait.active(); }
  // The running set hears its answer through that socket.
  bool listensOn(const UdpChannel &socket) const;
  // Sends `newInfo` against `oldInfo` (the camera's record as listed) with the account asked
  // for `use` (or `known`, given for this camera before). `edited`: the fields the user changed
  // (a family that sets one request per field sends only those); none says there is nothing to
  // change. True when the set went out; false when the user cancelled the prompt.
  bool start(const TDevInfo &oldInfo, const TDevInfo &newInfo, AccountUse use,
             SetFields edited = AllSetFields(), const std::optional<Account> &known = {});
  // The user chose a row: a camera searched afresh is no longer brought back selected.
  void forgetReselect() { m_reselectType = 0; }
  // The last set that only the search can confirm, from its result until the next set: "sent",
  // then "confirmed" once a search reply shows every changed value, or after
  // AppConfig::setConfirmSeconds that the camera did not come back with them. A set changing a
  // value its family's reply does not tell stays "sent". Nothing where the caller has no words
  // for it.
  const std::optional<Confirmation> &confirmation() const { return m_confirmation; }

Q_SIGNALS:
  // The account is given: the set goes out now.
  void started();
  // The first command left; emitted from within start().
  void sent();
  // The wait began or ended (when it ends, before the result is shown), or the confirmation
  // from the search moved on.
  void waitingChanged();
  // The set's result came (after its message, and with confirmation() for it in place).
  void ended(const SetResult &result);
  // A set over the camera's web server ended: what the window read of the camera is stale.
  // `newAddress`: the set asked the camera to move there.
  void webSetEnded(const TDevInfo &camera, bool newAddress);
  // A camera's row left the list for a fresh search.
  void relisted();
  // The camera searched afresh after its set is listed and selected again.
  void reselected(const TDevInfo &camera);
  // The set did not happen (refused before or when sent, the account refused, a request
  // failed): what the user typed for the camera did not reach it. A name or an account the
  // family's comma texts cannot carry is refused before anything is sent.
  void notTaken(const TDevInfo &camera);

private:
  void finished(const SetResult &result);
  void say(const SetResult &result);
  // A set refused before it left, in the caller's words: true when `why` says why.
  bool refused(const TDevInfo &camera, const QString &why);
  // Why the name cannot travel in the family's comma texts; empty where it can.
  QString splitNameWhy(const TDevInfo &oldInfo, const TDevInfo &newInfo) const;
  bool askRestart();
  void searchAgainFor(const TDevInfo &camera);
  void reselectIfBack(int first, int last);
  void awaitSearch(const SetResult &result);
  void watchSearch();
  void endConfirmation(bool confirmed);

  QWidget &m_window;
  SearchSession &m_session;
  std::optional<SettingsStore> m_keys;
  const AppConfig &m_config;
  SetCaller m_caller;
  Texts m_texts;
  std::unique_ptr<SetOperation> m_setOp;
  BusyState m_wait;
  QList<QWidget *> m_blocked;
  TDevInfo m_applied;          // the camera of the set under way, as listed
  TDevInfo m_sentTo;           // and what it was sent
  bool m_appliedMoves = false; // and asked to take another address
  // Where a camera searched afresh is shown: set by relistAfterSet().
  DeviceListModel *m_model = nullptr;
  QTreeView *m_view = nullptr;
  // A camera searched afresh while selected: selected again when it is listed again.
  int m_reselectType = 0;
  QByteArray m_reselectKey;
  // The search's confirmation of the last set: what it waits for, polled until the deadline.
  std::optional<Confirmation> m_confirmation;
  SearchAwaited m_awaited;
  QTimer m_confirmPoll;
  QTimer m_confirmDeadline;
};

// The finder's words: its own for a set that did not happen or had nothing to send, and the
// camera's verdict as the finder has always shown it, in Chinese whatever the language.
SetFlow::Texts FinderSetTexts(const QString &notSet, const QString &nothingToSend,
                              const QString &warningCaption, const QString &reminderCaption);
