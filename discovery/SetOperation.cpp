#include "discovery/SetOperation.h"

#include "discovery/UdpChannel.h"

SetOperation::SetOperation(SearchSession &session, int answerTimeoutMs, QObject *parent)
    : QObject(parent), m_session(session), m_answerTimeoutMs(answerTimeoutMs)
{
  m_answerTimer.setSingleShot(true);
  connect(&m_answerTimer, &QTimer::timeout, this, [this] { finish(SetOutcome::NoAnswer, m_silence); });
}

SetOperation::~SetOperation()
{
  stopWaiting();
}

void SetOperation::start(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user,
                         const QString &password, SetCaller caller)
{
  if (m_running)
    return;
  m_running = true;
  ++m_run;
  FamilySearch *family = m_session.family(oldInfo.nDevType);
  if (!family) {
    finish(SetOutcome::NotSent, tr("cameras of this family cannot be set"));
    return;
  }
  if (!switchOn(*family))
    return;
  const bool wizard = caller == SetCaller::Wizard;
  send(*family, oldInfo, newInfo, {wizard ? user.trimmed() : user, wizard ? password.trimmed() : password});
  // The wizard keeps its sockets off outside its list page; the one an answer comes through
  // stays on until the answer.
  UdpChannel &query = family->socket(FamilySocket::Query);
  if (wizard && !(family->answersSet() && &query == &family->socket(FamilySocket::Reply)))
    query.close();
}

bool SetOperation::switchOn(FamilySearch &family)
{
  QList<FamilySocket> needed{FamilySocket::Query};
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
  // Connected before sending, so that no answer can come before there is a listener. stopWaiting()
  // takes the connection away again.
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
    m_silence = s.text;
    m_answerTimer.start(m_answerTimeoutMs);
    return;
  }
}

bool SetOperation::listensOn(const UdpChannel &socket) const
{
  // m_answerSocket keeps its value after the wait, so the running timer is what tells that an
  // answer is still expected.
  return m_running && m_answerTimer.isActive() && m_answerSocket == &socket;
}

void SetOperation::stopWaiting()
{
  m_answerTimer.stop();
  disconnect(m_answer);
}

void SetOperation::cancel()
{
  stopWaiting();
  // This also discards a result already posted by finishWith(), so a cancelled set emits no
  // finished().
  m_running = false;
}

void SetOperation::finish(SetOutcome outcome, const QString &reason, const QString &replyText)
{
  stopWaiting();
  const SetResult result{outcome, reason, replyText};
  // Callers learn the result from the event loop, never from inside start().
  QTimer::singleShot(0, this, [this, result, run = m_run] {
    if (!m_running || run != m_run)
      return;
    m_running = false;
    Q_EMIT finished(result);
  });
}
