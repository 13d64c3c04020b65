#pragma once

#include "core/DevInfo.h"
#include "discovery/SearchSession.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>

// What became of a set command, as far as this side can know.
enum class SetOutcome {
  Sent,          // the command left; the family never answers (K8, K5, W)
  Acknowledged,  // the camera confirmed (K9 status 200; W4 accepted the account, settings sent)
  Refused,       // the camera refused (K9 status 401)
  NothingToSend, // no value differs from the camera's (K5)
  NotSent,       // refused before sending (a value, a missing key) or the send failed
  NoAnswer,      // sent, but the camera did not answer in time (K9, W4)
};

struct SetResult
{
  SetOutcome outcome = SetOutcome::NotSent;
  QString reason;    // what happened, in plain words (English; windows show their own texts)
  QString replyText; // K9: the status line as the camera sent it
};
Q_DECLARE_METATYPE(SetResult)

// Whose rules a set follows. The finder's Apply trims the W account and the K9 password and
// takes the K5 and W4 account as typed. The wizard trims the whole account, and the sockets
// it switches on for the call go off again afterwards (K9's and the W4 receiver stay on for
// the answers).
enum class SetCaller { Finder, Wizard };

// The one set command of every family, for the finder's Apply, the wizard's one-key and
// manual set and the command-line tool. It sends exactly what the family's search object
// sends, waits on the event loop where the family answers (never blocking), and reports once
// through finished().
class SetOperation : public QObject
{
  Q_OBJECT

public:
  // answerTimeoutMs: how long to wait for a K9 or W4 answer.
  SetOperation(SearchSession &session, int answerTimeoutMs, QObject *parent = nullptr);
  ~SetOperation() override;

  // Whether the family asks for an account before a set (K8 does not).
  static bool NeedsAccount(int nDevType);

  // Sends newInfo against oldInfo (the camera's record as listed) with the account typed.
  // finished() follows exactly once, never from within start(). Ignored while running.
  void start(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user, const QString &password,
             SetCaller caller);
  bool isRunning() const { return m_running; }
  // Whether the running set awaits its answer through that socket: a caller that switches
  // sockets off (the wizard leaving its list page) keeps this one until the set has ended.
  bool listensOn(SearchSession::Channel channel) const;
  // Stops waiting for an answer; finished() is not emitted.
  void cancel();

Q_SIGNALS:
  // The first command left (before any answer): the moment the caller may refresh its list.
  // Emitted from within start().
  void sent();
  void finished(const SetResult &result);

private:
  void finish(SetOutcome outcome, const QString &reason, const QString &replyText = {});
  // Runs the family's call; returns false when it finished at once (result already queued).
  bool dispatch(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user,
                const QString &password, SetCaller caller);
  bool sendW(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user, const QString &password);
  bool sendK9(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user, const QString &password);
  bool sendK5(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user, const QString &password);
  bool sendK8(const TDevInfo &oldInfo, const TDevInfo &newInfo);
  bool sendW4(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user, const QString &password);
  // A family that never answers: sent, or not sent for the reason given.
  bool finishUnanswered(const QString &problem);
  void waitForAnswer(const QString &silence);
  void stopWaiting();

  SearchSession &m_session;
  int m_answerTimeoutMs;
  bool m_running = false;
  unsigned m_run = 0; // a result queued for an earlier, cancelled run is dropped
  QTimer m_answerTimer;
  QList<SearchSession::Channel> m_answerChannels; // of the running set's family
  QString m_silence;
  QMetaObject::Connection m_answer, m_dropped;
};
