#pragma once

#include "core/DevInfo.h"
#include "core/SetResult.h"
#include "core/WebSetter.h"
#include "discovery/search/FamilySearch.h"
#include "discovery/search/SearchSession.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

// Whose rules a set follows. The finder's Apply passes the account as typed (each family
// trims what it trims). The wizard trims the whole account, and the sockets it switches on
// for the call go off again afterwards (the one an answer comes through stays on).
enum class SetCaller { Finder, Wizard };

// The one set command of every family, for the finder's Apply, the wizard's one-key and
// manual set and the command-line tool. It sends exactly what the family's search sends,
// waits on the event loop where the family answers (never blocking), and reports once
// through finished().
class SetOperation : public QObject
{
  Q_OBJECT

public:
  // answerTimeoutMs: how long to wait for a camera's answer. webSetters: the sets of families
  // that set over their web server (each request bounded by the web limits); without it
  // their cameras are not set.
  SetOperation(SearchSession &session, int answerTimeoutMs, WebSetterMaker webSetters = {},
               QObject *parent = nullptr);
  ~SetOperation() override;

  // Sends newInfo against oldInfo (the camera's record as listed) with the account typed.
  // `edited`: the fields the user changed (a web set sends only those). finished() follows
  // exactly once, never from within start(). Ignored while running.
  void start(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user, const QString &password,
             SetCaller caller, SetFields edited = AllSetFields());
  bool isRunning() const { return m_running; }
  // Whether the running set awaits its answer (or a web set its directed probe's) through
  // that socket: a caller that switches sockets off (the wizard leaving its list page) keeps
  // this one until the set has ended.
  bool listensOn(const UdpChannel &socket) const;
  // Stops waiting for an answer (a web set stops before its next request); finished() is
  // not emitted.
  void cancel();
  // The question a web set asks when the camera needs a restart for its new settings: true
  // restarts it. Without one the camera is not restarted (SetResult::restartPending).
  void setRestartQuestion(std::function<bool()> question) { m_restartQuestion = std::move(question); }

Q_SIGNALS:
  // The first command left (before any answer): the moment the caller may refresh its list.
  // Emitted from within start().
  void sent();
  void finished(const SetResult &result);

private:
  // Switches on what the family sends (and hears) through: a socket that is off would send
  // from a port of the system's choosing, where no answer is read.
  bool switchOn(FamilySearch &family);
  void send(FamilySearch &family, const TDevInfo &oldInfo, const TDevInfo &newInfo,
            const CameraAccount &account);
  void startWebSet(const TDevInfo &oldInfo, const TDevInfo &newInfo, SetFields edited,
                   const CameraAccount &account);
  // A web set's question which endpoints answer the family's directed probe at `host`.
  void probeEndpoints(int nDevType, const QByteArray &host, WebSetter::Hooks::EndpointsAnswer answer);
  void finish(SetOutcome outcome, const QString &reason, const QString &replyText = {});
  void finishWith(const SetResult &result);
  void stopWaiting();

  SearchSession &m_session;
  int m_answerTimeoutMs;
  bool m_running = false;
  unsigned m_run = 0; // a result queued for an earlier, cancelled run is dropped
  QTimer m_answerTimer;
  const UdpChannel *m_answerSocket = nullptr; // of the running set's family, when it answers
  const UdpChannel *m_probeSocket = nullptr;  // where a web set's directed probe is answered
  QString m_silence;
  QMetaObject::Connection m_answer;
  WebSetterMaker m_webSetters;
  std::unique_ptr<WebSetter> m_webSet; // the running web set
  std::function<bool()> m_restartQuestion;
};
