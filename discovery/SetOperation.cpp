#include "discovery/SetOperation.h"

#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/K8Codec.h"
#include "discovery/SearchK5.h"
#include "discovery/SearchK8.h"
#include "discovery/SearchK9.h"
#include "discovery/SearchSession.h"
#include "discovery/SearchW.h"
#include "discovery/SearchW4.h"

#include <QList>

namespace {

using Channel = SearchSession::Channel;

// A set switches on what the family sends (and hears) through, since a socket that is off
// would send from a port of the system's choosing, where no answer is read. The wizard keeps
// its sockets off outside its list page, so it switches off again what need not stay on.
struct FamilySockets
{
  QList<Channel> on;
  QList<Channel> offAfter;
  QList<Channel> answer; // where the family's answer to a set arrives
};

FamilySockets socketsOf(int type)
{
  switch (type) {
  case FamilyType::W4:
    return {{Channel::W4Sender, Channel::W4Receiver}, {Channel::W4Sender}, {Channel::W4Receiver}};
  case FamilyType::K8:
    return {{Channel::K8}, {Channel::K8}, {}};
  case FamilyType::K5:
    return {{Channel::K5Sender}, {Channel::K5Sender}, {}};
  case FamilyType::W:
    return {{Channel::W}, {Channel::W}, {}};
  case FamilyType::K9:
    return {{Channel::K9}, {}, {Channel::K9}}; // its status reply comes later
  }
  return {{}, {}, {}};
}

} // namespace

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

bool SetOperation::NeedsAccount(int nDevType)
{
  const FamilyInfo *family = FindFamily(nDevType);
  return family && family->setNeedsAccount;
}

void SetOperation::start(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user,
                         const QString &password, SetCaller caller)
{
  if (m_running)
    return;
  m_running = true;
  ++m_run;
  const int type = oldInfo.nDevType;
  const FamilySockets sockets = socketsOf(type);
  m_answerChannels = sockets.answer;
  for (Channel c : std::as_const(sockets.on)) {
    QString error;
    if (!m_session.setActive(c, true, &error)) {
      finish(SetOutcome::NotSent, error);
      return;
    }
  }
  dispatch(oldInfo, newInfo, user, password, caller);
  if (caller == SetCaller::Wizard)
    for (Channel c : std::as_const(sockets.offAfter))
      m_session.setActive(c, false);
}

bool SetOperation::listensOn(SearchSession::Channel channel) const
{
  return m_running && m_answerTimer.isActive() && m_answerChannels.contains(channel);
}

bool SetOperation::dispatch(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user,
                            const QString &password, SetCaller caller)
{
  const bool wizard = caller == SetCaller::Wizard;
  const QString u = wizard ? user.trimmed() : user;
  const QString p = wizard ? password.trimmed() : password;
  switch (oldInfo.nDevType) {
  case FamilyType::W4:
    return sendW4(oldInfo, newInfo, u, p);
  case FamilyType::K8:
    return sendK8(oldInfo, newInfo);
  case FamilyType::K5:
    return sendK5(oldInfo, newInfo, u, p);
  case FamilyType::W:
    return sendW(oldInfo, newInfo, u.trimmed(), p.trimmed());
  case FamilyType::K9:
    return sendK9(oldInfo, newInfo, u, p.trimmed());
  }
  finish(SetOutcome::NotSent, tr("cameras of this family cannot be set"));
  return false;
}

bool SetOperation::finishUnanswered(const QString &problem)
{
  if (!problem.isEmpty()) {
    finish(SetOutcome::NotSent, problem);
    return false;
  }
  Q_EMIT sent();
  finish(SetOutcome::Sent, tr("sent; the camera gives no answer, its next search reply shows "
                              "whether it took the settings"));
  return false;
}

bool SetOperation::sendW(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user,
                         const QString &password)
{
  const QString problem = m_session.w().SendSetCmd(ToAnsi(user), ToAnsi(password), newInfo, oldInfo);
  return finishUnanswered(problem);
}

bool SetOperation::sendK9(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user,
                          const QString &password)
{
  TSearchK9 &k9 = m_session.k9();
  k9.setUser(ToAnsi(user));
  k9.setPwd(ToAnsi(password));
  const QString problem = k9.SetIP(newInfo, oldInfo.szIP);
  if (!problem.isEmpty()) {
    finish(SetOutcome::NotSent, problem);
    return false;
  }
  m_answer = connect(&k9, &TSearchK9::WM_K9_SETIP_REPLY, this, [this](const QString &text, bool accepted) {
    if (accepted)
      finish(SetOutcome::Acknowledged, tr("the camera accepted the settings"), text);
    else
      finish(SetOutcome::Refused, tr("wrong user name or password: the camera refused the settings"), text);
  });
  Q_EMIT sent();
  waitForAnswer(tr("the camera did not answer"));
  return true;
}

bool SetOperation::sendK5(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user,
                          const QString &password)
{
  TNewSearchK5 &k5 = m_session.k5();
  k5.setUser(ToAnsi(user));
  k5.setPwd(ToAnsi(password));
  QString problem;
  int commands = 0;
  k5.SetK5Params(newInfo, oldInfo, &problem, &commands);
  if (problem.isEmpty() && commands == 0) {
    finish(SetOutcome::NothingToSend, tr("nothing to change: every value is the camera's own"));
    return false;
  }
  return finishUnanswered(problem);
}

bool SetOperation::sendK8(const TDevInfo &oldInfo, const TDevInfo &newInfo)
{
  const QString problem = m_session.k8().ModifyDevParams(oldInfo, newInfo, K8Codec::Command::Modify);
  return finishUnanswered(problem);
}

bool SetOperation::sendW4(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user,
                          const QString &password)
{
  TW4Search &w4 = m_session.w4();
  w4.setUser(ToAnsi(user));
  w4.setPwd(ToAnsi(password));
  QString problem;
  const bool sentFirst = w4.UpdateParams(newInfo, oldInfo, &problem);
  // The object keeps what it needs for the second command; the account goes no further.
  w4.setPwd({});
  if (!sentFirst) {
    finish(SetOutcome::NotSent, problem);
    return false;
  }
  m_answer = connect(&w4, &TW4Search::settingsSent, this, [this](bool ok, const QString &error) {
    if (ok)
      finish(SetOutcome::Acknowledged, tr("the camera accepted the user name and password; the "
                                          "settings were sent"));
    else
      finish(SetOutcome::NotSent,
             tr("the camera accepted the user name and password, but the settings could not "
                "be sent: %1")
                 .arg(error));
  });
  const QString silence = tr("the camera did not accept the user name and password (wrong "
                             "account, or no answer); the settings were not sent");
  m_dropped = connect(&w4, &TW4Search::settingsDropped, this,
                      [this, silence] { finish(SetOutcome::NoAnswer, silence); });
  Q_EMIT sent();
  waitForAnswer(silence);
  return true;
}

void SetOperation::waitForAnswer(const QString &silence)
{
  m_silence = silence;
  m_answerTimer.start(m_answerTimeoutMs);
}

void SetOperation::stopWaiting()
{
  m_answerTimer.stop();
  disconnect(m_answer);
  disconnect(m_dropped);
}

void SetOperation::cancel()
{
  stopWaiting();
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
