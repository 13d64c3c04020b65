#pragma once

#include "camweb/WebCallOwner.h"
#include "camweb/WebTypes.h"

#include <QObject>
#include <QTimer>

// Whether a camera's web server answers at its local access address: a GET of "/" with a
// connect time-out, tried again when the attempt times out or gets no valid answer, up to a
// fixed number of attempts. Any HTTP status counts as reachable: a camera that asks for a
// login (401) or has an error page (500) is on the network and its page opens in a browser.
// Runs on the event loop; finished() comes exactly once per start(), never from within it.
class AccessCheck : public QObject
{
  Q_OBJECT

public:
  static constexpr int kAttempts = 5;

  explicit AccessCheck(QObject *parent = nullptr);
  ~AccessCheck() override;

  // host: a dotted IPv4 address (anything else ends at once as not reachable).
  void start(const QByteArray &host, quint16 port, int timeoutMs);
  void cancel();
  bool isRunning() const { return static_cast<bool>(m_call); }
  // Attempts made by the last (or running) check.
  int attempts() const { return m_attempts; }

Q_SIGNALS:
  // An attempt (counted from 1) goes out; the first from within start().
  void attemptStarted(int attempt);
  // status: the HTTP status the server answered with, 0 without one.
  void finished(bool reachable, int status);

private:
  void attempt();
  void done(WebOutcome outcome, int status);

  WebCallOwner m_call;
  QTimer m_retry;
  int m_attempts = 0;
};
