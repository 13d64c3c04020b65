/*
 * Carries out one camera's set, either as a datagram through the family's search sockets or
 * through a web setter, and reports one result. start() picks the way after the confinement check;
 * an answer, the timeout, the setter or an early refusal then leads to finishWith(), which ends
 * all waiting and posts the result to the event loop. A run number ties late callbacks to the set
 * they belong to, and listensOn() tells socket owners which sockets must stay on meanwhile.
 */
#include "discovery/set/SetOperation.h"

#include "discovery/search/UdpChannel.h"
#include "discovery/set/SetConfinement.h"

#include <QPointer>

SetOperation::SetOperation(SearchSession &session, int answerTimeoutMs, WebSetterMaker webSetters,
                           QObject *parent)
    : QObject(parent), m_session(session), m_answerTimeoutMs(answerTimeoutMs),
      m_webSetters(std::move(webSetters))
{
  m_answerTimer.setSingleShot(true);
  connect(&m_answerTimer, &QTimer::timeout, this, [this] { finish(SetOutcome::NoAnswer, m_silence); });
}

SetOperation::~SetOperation()
{
  stopWaiting();
}

void SetOperation::start(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user,
                         const QString &password, SetCaller caller, SetFields edited)
{
  if (m_running)
    return;
  m_running = true;
  // Results posted and callbacks handed out for an earlier set compare their number with this one
  // and are ignored when it differs.
  ++m_run;
  FamilySearch *family = m_session.family(oldInfo.nDevType);
  if (!family) {
    finish(SetOutcome::NotSent, tr("cameras of this family cannot be set"));
    return;
  }
  // Before anything goes out, for every caller: the demo's cameras never leave its subnet.
  if (const QString refusal = ConfinementRefusal(m_session.config().setsConfinedTo, oldInfo, newInfo);
      !refusal.isEmpty()) {
    finish(SetOutcome::NotSent, refusal);
    return;
  }
  const bool wizard = caller == SetCaller::Wizard;
  // Only the wizard's account is trimmed; for other callers, spaces around a user name or password
  // are sent as typed.
  const CameraAccount account{wizard ? user.trimmed() : user, wizard ? password.trimmed() : password};
  if (family->setsOverWeb()) {
    startWebSet(oldInfo, newInfo, edited, account);
    return;
  }
  // switchOn() has already reported the reason when it fails, so there is nothing to add here.
  if (!switchOn(*family))
    return;
  send(*family, oldInfo, newInfo, account);
  // The wizard keeps its sockets off outside its list page; the one an answer comes through
  // stays on until the answer.
  UdpChannel &query = family->socket(FamilySocket::Query);
  if (wizard && !(family->answersSet() && &query == &family->socket(FamilySocket::Reply)))
    query.close();
}

bool SetOperation::switchOn(FamilySearch &family)
{
  QList<FamilySocket> needed{FamilySocket::Query};
  // The Reply socket is switched on only where the family both answers sets and lists such a
  // socket.
  if (family.answersSet() && family.sockets().contains(FamilySocket::Reply))
    needed.append(FamilySocket::Reply);
  for (FamilySocket s : needed) {
    QString error;
    if (!m_session.setActive(family.type(), s, true, &error)) {
      finish(SetOutcome::NotSent, error);
      return false;
    }
  }
  m_answerSocket = family.answersSet() ? &family.socket(FamilySocket::Reply) : nullptr;
  return true;
}

void SetOperation::send(FamilySearch &family, const TDevInfo &oldInfo, const TDevInfo &newInfo,
                        const CameraAccount &account)
{
  // Connected before the send so that an answer signalled while sendSet() is still running is not
  // missed. The outcomes below that end at once drop the connection again through finish().
  if (family.answersSet())
    m_answer = connect(&family, &FamilySearch::setAnswered, this, &SetOperation::finish);
  const SetSend s = family.sendSet(oldInfo, newInfo, account);
  switch (s.state) {
  case SetSend::State::NotSent:
    finish(SetOutcome::NotSent, s.text);
    return;
  case SetSend::State::NothingToSend:
    finish(SetOutcome::NothingToSend, tr("nothing to change: every value is the camera's own"));
    return;
  case SetSend::State::Sent:
    Q_EMIT sent();
    finish(SetOutcome::Sent, tr("sent; the camera gives no answer, its next search reply shows "
                                "whether it took the settings"));
    return;
  case SetSend::State::AwaitingAnswer:
    Q_EMIT sent();
    // Kept for the timeout handler, which gives it as the reason when no answer comes in time.
    m_silence = s.text;
    m_answerTimer.start(m_answerTimeoutMs);
    return;
  }
}

void SetOperation::startWebSet(const TDevInfo &oldInfo, const TDevInfo &newInfo, SetFields edited,
                               const CameraAccount &account)
{
  // Having no maker and a maker that returns no setter for this family end the same way, as not
  // sent.
  m_webSet = m_webSetters ? m_webSetters(oldInfo.nDevType) : nullptr;
  if (!m_webSet) {
    finish(SetOutcome::NotSent, tr("cameras of this family cannot be set"));
    return;
  }
  WebSetter::Hooks hooks;
  hooks.sent = [this] { Q_EMIT sent(); };
  // Without a question set, the answer is no and the camera is not restarted.
  hooks.confirmRestart = [this] { return m_restartQuestion && m_restartQuestion(); };
  hooks.probeEndpoints = [this, type = oldInfo.nDevType](const QByteArray &host,
                                                         WebSetter::Hooks::EndpointsAnswer answer) {
    probeEndpoints(type, host, std::move(answer));
  };
  // The result goes through finishWith() like any other, so a setter that is done while still
  // inside its start() does not reach the caller early.
  hooks.done = [this, run = m_run](const SetResult &result) {
    if (run == m_run)
      finishWith(result);
  };
  m_webSet->start(oldInfo, newInfo, edited, account.user, account.password, std::move(hooks));
}

void SetOperation::probeEndpoints(int nDevType, const QByteArray &host,
                                  WebSetter::Hooks::EndpointsAnswer answer)
{
  FamilySearch *family = m_session.family(nDevType);
  // The matches come back through the Query socket, so it is on for the probe; listensOn()
  // keeps it on meanwhile for a caller that switches sockets off.
  if (!family || !m_session.setActive(nDevType, FamilySocket::Query, true)) {
    // Posted so that the setter gets its empty answer after its own call has returned, as it would
    // from a real probe.
    QTimer::singleShot(0, this, [answer = std::move(answer)] { answer({}); });
    return;
  }
  m_probeSocket = &family->socket(FamilySocket::Query);
  family->probeEndpoints(QHostAddress(QString::fromLatin1(host)),
                         [self = QPointer<SetOperation>(this), run = m_run,
                          answer = std::move(answer)](const QStringList &heard) {
                           // The operation may be gone, or busy with another set, by the time the
                           // matches arrive; then its probe socket must not be cleared, as it may
                           // belong to the newer set.
                           if (self && self->m_run == run)
                             self->m_probeSocket = nullptr;
                           // The setter checks on its own whether it is still there.
                           answer(heard);
                         });
}

bool SetOperation::listensOn(const UdpChannel &socket) const
{
  if (!m_running)
    return false;
  // The answer socket counts only while the timer runs, because its pointer stays set after the
  // wait has ended.
  return (m_answerTimer.isActive() && m_answerSocket == &socket) || m_probeSocket == &socket;
}

void SetOperation::stopWaiting()
{
  m_answerTimer.stop();
  m_probeSocket = nullptr;
  // Otherwise a late answer from the family would end the next set with this one's result.
  disconnect(m_answer);
  if (m_webSet) {
    // Cancelled at once, deleted later: the lambda's shared pointer holds the setter until the
    // event loop has run it, and m_webSet is already empty for the next set.
    m_webSet->cancel();
    // Not from within its own callback: the setter is deleted on the event loop.
    QTimer::singleShot(0, this, [old = std::shared_ptr<WebSetter>(std::move(m_webSet))] {});
  }
}

void SetOperation::cancel()
{
  stopWaiting();
  // No finished() follows a cancel: a result already posted finds the flag cleared and is dropped.
  m_running = false;
}

void SetOperation::finish(SetOutcome outcome, const QString &reason, const QString &replyText)
{
  SetResult result;
  result.outcome = outcome;
  result.reason = reason;
  result.replyText = replyText;
  finishWith(result);
}

void SetOperation::finishWith(const SetResult &result)
{
  // Ends the timer and the answer connection first, so that a timeout and an answer cannot both
  // report. The operation still counts as running until the posted step, so a start() in between
  // is ignored.
  stopWaiting();
  // Callers learn the result from the event loop, never from inside start().
  QTimer::singleShot(0, this, [this, result, run = m_run] {
    if (!m_running || run != m_run)
      return;
    // Cleared before the signal so that a slot may start the next set from within it.
    m_running = false;
    Q_EMIT finished(result);
  });
}
