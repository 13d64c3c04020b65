#include "wizard/AccessCheck.h"

#include "camweb/WebCall.h"

AccessCheck::AccessCheck(QObject *parent) : QObject(parent)
{
  m_retry.setSingleShot(true);
  // A short pause between attempts, as a browser's retry would make.
  m_retry.setInterval(2);
  connect(&m_retry, &QTimer::timeout, this, &AccessCheck::attempt);
}

AccessCheck::~AccessCheck() = default;

void AccessCheck::start(const QByteArray &host, quint16 port, int timeoutMs)
{
  cancel();
  WebLimits limits;
  limits.connectMs = timeoutMs;
  limits.replyMs = timeoutMs;
  limits.replyCap = 64 * 1024; // the status is all that counts
  // A child as well: one still waiting for its deferred deletion goes with this object.
  m_call.start(WebTarget{host, port, {}, {}}, limits, this);
  m_attempts = 0;
  attempt();
}

void AccessCheck::cancel()
{
  m_retry.stop();
  // This may run inside the call's own handler; a late answer of a call no longer held is
  // ignored by attempt()'s handler.
  m_call.drop();
}

void AccessCheck::attempt()
{
  if (!m_call)
    return;
  ++m_attempts;
  Q_EMIT attemptStarted(m_attempts);
  WebCall *call = m_call.get();
  call->get("/", [this, call](WebOutcome outcome, int status, const QByteArray &, const QString &) {
    if (m_call.get() == call)
      done(outcome, status);
  });
}

void AccessCheck::done(WebOutcome outcome, int status)
{
  if (status > 0) {
    cancel();
    Q_EMIT finished(true, status);
    return;
  }
  // Silence or a garbled answer may pass; a closed port or a bad address will not.
  const bool mayPass = outcome == WebOutcome::TimedOut || outcome == WebOutcome::Unreachable ||
                       outcome == WebOutcome::WrongAnswer;
  if (mayPass && m_attempts < kAttempts) {
    m_retry.start();
    return;
  }
  cancel();
  Q_EMIT finished(false, 0);
}
