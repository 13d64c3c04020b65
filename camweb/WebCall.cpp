#include "camweb/WebCall.h"

#include "camweb/WebText.h"
#include "core/AddressText.h"
#include "core/AppConfig.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

QString OutcomeText(WebOutcome outcome)
{
  // Windows show these in their language (the command-line tool installs no translator).
  switch (outcome) {
  case WebOutcome::Answered:
    return QCoreApplication::translate("WebCall", "answered");
  case WebOutcome::LoginRefused:
    return QCoreApplication::translate("WebCall", "login refused");
  case WebOutcome::WrongAnswer:
    return QCoreApplication::translate("WebCall", "unexpected answer");
  case WebOutcome::TimedOut:
    return QCoreApplication::translate("WebCall", "no answer in time");
  case WebOutcome::ConnectionRefused:
    return QCoreApplication::translate("WebCall", "connection refused");
  case WebOutcome::Unreachable:
    return QCoreApplication::translate("WebCall", "unreachable");
  case WebOutcome::InvalidHost:
    return QCoreApplication::translate("WebCall", "not an IPv4 address");
  case WebOutcome::InvalidRequest:
    return QCoreApplication::translate("WebCall", "request refused before sending");
  case WebOutcome::TooLarge:
    return QCoreApplication::translate("WebCall", "reply too large");
  case WebOutcome::Cancelled:
    return QCoreApplication::translate("WebCall", "cancelled");
  case WebOutcome::UnsupportedLogin:
    return QCoreApplication::translate("WebCall", "login method not supported");
  }
  return {};
}

// Connecting and replying each get the whole configured time: 5 seconds become 5000 ms for each,
// so a get() may take 10 seconds. The other limits keep their defaults.
WebLimits WebLimits::FromConfig(const AppConfig &config)
{
  WebLimits l;
  l.connectMs = config.webTimeoutSeconds * 1000;
  l.replyMs = config.webTimeoutSeconds * 1000;
  return l;
}

WebCall::WebCall(WebTarget target, WebLimits limits, QObject *parent)
    : QObject(parent), m_target(std::move(target)), m_limits(limits)
{
  m_rawTimer.setSingleShot(true);
  m_getTimer.setSingleShot(true);
  connect(&m_rawTimer, &QTimer::timeout, this, &WebCall::onRawTimeout);
  connect(&m_getTimer, &QTimer::timeout, this, [this] {
    if (m_reply) {
      // abort() makes the reply emit finished, which would lead into onGetFinished and report the
      // exchange a second time. Disconnecting first prevents that.
      m_reply->disconnect(this);
      m_reply->abort();
      m_reply->deleteLater();
    }
    // Dividing by 1000.0 keeps fractions, so 1500 ms reads as 1.5 s.
    finishGet(
        WebOutcome::TimedOut, 0,
        QStringLiteral("no whole answer within %1 s").arg((m_limits.connectMs + m_limits.replyMs) / 1000.0));
  });
}

// Cuts the reply's signals before aborting, so none reaches an object being destroyed. Callbacks
// still waiting are not called.
WebCall::~WebCall()
{
  if (m_reply) {
    m_reply->disconnect(this);
    m_reply->abort();
  }
}

// Runs `f` from the event loop, after the current function has returned. With this object as
// context, `f` is dropped if the object is destroyed first.
void WebCall::post(std::function<void()> f)
{
  QTimer::singleShot(0, this, std::move(f));
}

// Starts an exchange or refuses it; a refusal is posted too, so `done` is not called before this
// returns. A running exchange is left untouched by a refused one.
void WebCall::raw(const QByteArray &wire, ReadPlan plan, RawDone done)
{
  if (busy()) {
    post([done = std::move(done)] { done(WebOutcome::InvalidRequest, {}); });
    return;
  }
  if (!IsValidIPv4(m_target.host)) {
    post([done = std::move(done)] { done(WebOutcome::InvalidHost, {}); });
    return;
  }
  m_wire = wire;
  m_plan = plan;
  m_received.clear();
  m_rawDone = std::move(done);
  startRaw();
}

void WebCall::startRaw()
{
  // finishRaw leaves the connection open after an answered exchange, and the next request can use
  // it.
  if (m_socket && m_connected && m_socket->state() == QAbstractSocket::ConnectedState) {
    // Bytes the camera sent after the last reply belong to no request.
    m_socket->readAll();
    // An open socket emits no new connected signal, so the step that writes the request is called
    // directly.
    onConnected();
    return;
  }
  closeConnection();
  m_socket = new QTcpSocket(this);
  // The camera is reached directly, whatever proxy the application has set.
  m_socket->setProxy(QNetworkProxy::NoProxy);
  connect(m_socket, &QTcpSocket::connected, this, &WebCall::onConnected);
  connect(m_socket, &QTcpSocket::readyRead, this, &WebCall::onReadyRead);
  connect(m_socket, &QTcpSocket::errorOccurred, this, &WebCall::onRawError);
  // In this mode no reply is awaited, so the exchange ends once the socket's write buffer is
  // empty. That means the system has taken the bytes, not that the camera has read them.
  connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
    if (m_rawDone && m_plan.mode == ReadPlan::Mode::Nothing && m_socket->bytesToWrite() == 0)
      finishRaw(WebOutcome::Answered);
  });
  m_rawTimer.start(m_limits.connectMs);
  m_socket->connectToHost(QHostAddress(QString::fromLatin1(m_target.host)), m_target.port);
}

void WebCall::onConnected()
{
  m_connected = true;
  // Restarting the timer replaces the connect deadline with the reply deadline. Arriving data does
  // not restart it, so it covers the whole reply.
  m_rawTimer.start(m_limits.replyMs);
  m_socket->write(m_wire);
}

// Tells whether the plan has what it asked for. The line-based modes also accept a complete HTTP
// reply, because a short one may never reach the wanted count while the camera keeps the
// connection open.
bool WebCall::rawEnough() const
{
  switch (m_plan.mode) {
  case ReadPlan::Mode::Lines:
    return CompleteLines(m_received, m_plan.count) >= m_plan.count || HttpReplyComplete(m_received);
  case ReadPlan::Mode::SkipCollect:
    return CollectEnd(m_received, m_plan.count) >= 0 || HttpReplyComplete(m_received);
  case ReadPlan::Mode::CollectLine: {
    // The end of the collected part is not enough here: a line end at or after it must have
    // arrived as well.
    const qsizetype end = CollectEnd(m_received, 0);
    return (end >= 0 && m_received.indexOf("\r\n", end) >= 0) || HttpReplyComplete(m_received);
  }
  case ReadPlan::Mode::All:
    return HttpReplyComplete(m_received);
  case ReadPlan::Mode::Http:
    // A malformed reply ends the wait too, as more bytes would not mend it; the caller judges it.
    return ReadHttpReply(m_received, false).state != HttpReply::State::Incomplete;
  case ReadPlan::Mode::Chunk:
    return !m_received.isEmpty();
  // Ended by the bytesWritten handler, not by received data.
  case ReadPlan::Mode::Nothing:
    return false;
  }
  return false;
}

void WebCall::onReadyRead()
{
  // Without a waiting request, or with one that wants no reply, the bytes are read only to empty
  // the buffer.
  if (!m_rawDone || m_plan.mode == ReadPlan::Mode::Nothing) {
    m_socket->readAll();
    return;
  }
  if (m_plan.mode == ReadPlan::Mode::Chunk) {
    // One receive: only what has arrived, never more than the chunk.
    m_received = m_socket->read(qMin<qsizetype>(m_plan.count, m_limits.replyCap));
    finishRaw(WebOutcome::Answered);
    return;
  }
  // One byte past the cap tells a reply that is too large from one that just fits.
  m_received += m_socket->read(m_limits.replyCap + 1 - m_received.size());
  // With a cap of 1000, up to 1001 bytes are read: 1000 pass, 1001 end the exchange as TooLarge.
  if (m_received.size() > m_limits.replyCap) {
    finishRaw(WebOutcome::TooLarge);
    return;
  }
  if (rawEnough())
    finishRaw(WebOutcome::Answered);
}

void WebCall::onRawError(QAbstractSocket::SocketError error)
{
  // A kept connection may fail between exchanges. Nobody waits for that, and startRaw checks the
  // socket's state before using it again.
  if (!m_rawDone)
    return;
  if (error == QAbstractSocket::RemoteHostClosedError && m_connected) {
    // The end of the stream ends every read: what came is the reply.
    if (m_plan.mode == ReadPlan::Mode::Nothing || !m_received.isEmpty() || m_socket->bytesAvailable() > 0) {
      // Bytes may still be in the socket's buffer when the camera closes. They belong to the reply
      // and are read under the same cap.
      if (m_plan.mode != ReadPlan::Mode::Nothing && m_plan.mode != ReadPlan::Mode::Chunk)
        m_received += m_socket->read(m_limits.replyCap + 1 - m_received.size());
      finishRaw(m_received.size() > m_limits.replyCap ? WebOutcome::TooLarge : WebOutcome::Answered);
    } else {
      // The camera accepted the connection but closed it without sending a byte.
      finishRaw(WebOutcome::Unreachable);
    }
    return;
  }
  switch (error) {
  case QAbstractSocket::ConnectionRefusedError:
    finishRaw(WebOutcome::ConnectionRefused);
    break;
  case QAbstractSocket::SocketTimeoutError:
    finishRaw(WebOutcome::TimedOut);
    break;
  default:
    finishRaw(WebOutcome::Unreachable);
    break;
  }
}

// Serves both deadlines, so a failed connect and a missing reply end alike as TimedOut.
void WebCall::onRawTimeout()
{
  if (m_rawDone)
    finishRaw(WebOutcome::TimedOut);
}

void WebCall::finishRaw(WebOutcome outcome)
{
  m_rawTimer.stop();
  // Moving alone leaves the member in an unspecified state. It is set to null because the other
  // handlers test it to see whether an exchange is running.
  RawDone done = std::move(m_rawDone);
  m_rawDone = nullptr;
  // Only an answered exchange leaves its connection open. After any other end, late bytes could be
  // mistaken for the next reply.
  const bool keep = outcome == WebOutcome::Answered && m_plan.mode != ReadPlan::Mode::Nothing && m_socket &&
                    m_socket->state() == QAbstractSocket::ConnectedState;
  if (!keep)
    closeConnection();
  // A partial reply is not passed on: every outcome but Answered comes with empty data.
  QByteArray data = outcome == WebOutcome::Answered ? std::move(m_received) : QByteArray();
  m_received.clear();
  if (done)
    post([done = std::move(done), outcome, data = std::move(data)] { done(outcome, data); });
}

void WebCall::closeConnection()
{
  m_connected = false;
  if (!m_socket)
    return;
  // The order matters: abort() emits signals that would come back into the handlers here.
  // deleteLater() is used because this can run inside one of the socket's own signals.
  m_socket->disconnect(this);
  m_socket->abort();
  m_socket->deleteLater();
  m_socket = nullptr;
}

// Checks shared by get and sendOnce. `done` is moved away only when this returns true; after false
// the caller still holds it.
bool WebCall::refusedUrlRequest(GetDone &done)
{
  if (busy()) {
    post([done = std::move(done)] { done(WebOutcome::InvalidRequest, 0, {}, QStringLiteral("busy")); });
    return true;
  }
  if (!IsValidIPv4(m_target.host)) {
    post([done = std::move(done)] { done(WebOutcome::InvalidHost, 0, {}, {}); });
    return true;
  }
  return false;
}

void WebCall::get(const QByteArray &pathAndQuery, GetDone done)
{
  if (refusedUrlRequest(done))
    return;
  const QUrl url = QUrl::fromEncoded(
      "http://" + m_target.host + ':' + QByteArray::number(m_target.port) + pathAndQuery, QUrl::StrictMode);
  // The path is appended to host and port as plain text, so one beginning with "@" would turn them
  // into user information and name another host. Comparing the host afterwards catches this.
  if (!url.isValid() || url.host() != QString::fromLatin1(m_target.host)) {
    post([done = std::move(done)] { done(WebOutcome::InvalidRequest, 0, {}, {}); });
    return;
  }
  if (!m_http) {
    m_http = new QNetworkAccessManager(this);
    m_http->setProxy(QNetworkProxy::NoProxy);
  }
  QNetworkRequest request(url);
  request.setRawHeader("Accept", "text/html, */*");
  request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
  // The body as the camera sent it, not a compressed one the client would unpack.
  request.setRawHeader("Accept-Encoding", "identity");
  // A camera's answer must not send us anywhere else.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  // Body and callback are set up before the request starts, so the handlers find them ready.
  m_body.clear();
  m_getDone = std::move(done);
  m_reply = m_http->get(request);
  connect(m_reply, &QNetworkReply::readyRead, this, &WebCall::onGetReadyRead);
  connect(m_reply, &QNetworkReply::finished, this, &WebCall::onGetFinished);
  // One deadline covers both phases, as connecting is not timed separately here.
  m_getTimer.start(m_limits.connectMs + m_limits.replyMs);
}

void WebCall::onGetReadyRead()
{
  if (!m_reply)
    return;
  // The deadline set at the start holds: a camera that trickles its reply does not move it.
  m_body += m_reply->read(m_limits.replyCap + 1 - m_body.size());
  if (m_body.size() > m_limits.replyCap) {
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
    m_body.clear();
    finishGet(WebOutcome::TooLarge, 0, QStringLiteral("reply larger than %1 bytes").arg(m_limits.replyCap));
  }
}

void WebCall::sendOnce(const QByteArray &pathAndQuery, GetDone done)
{
  if (refusedUrlRequest(done))
    return;
  // A target that is no valid request target, or that cannot be written as a request, is refused
  // before a connection is opened.
  const std::optional<QByteArray> wire =
      IsRequestTarget(pathAndQuery) ? ClientRequest(m_target.host, m_target.port, pathAndQuery).wire()
                                    : std::nullopt;
  if (!wire) {
    post([done = std::move(done)] { done(WebOutcome::InvalidRequest, 0, {}, {}); });
    return;
  }
  // Never on a connection an earlier exchange left open: the camera may have closed it.
  closeConnection();
  raw(*wire, ReadPlan::Http(), [this, done = std::move(done)](WebOutcome o, const QByteArray &data) {
    // finishRaw may have left the connection open, and it is not kept for a later exchange.
    closeConnection();
    if (o != WebOutcome::Answered)
      return done(o, 0, {}, {});
    // The exchange ended: by a whole reply, or by the camera closing the connection.
    const HttpReply reply = ReadHttpReply(data, true);
    const QString line = QString::fromLatin1(reply.statusLine.left(80));
    switch (reply.state) {
    case HttpReply::State::Bad:
      return done(WebOutcome::WrongAnswer, 0, {}, QStringLiteral("not an HTTP reply: \"%1\"").arg(line));
    case HttpReply::State::Incomplete:
      return done(WebOutcome::Unreachable, reply.status, {},
                  QStringLiteral("the connection closed before the whole reply"));
    case HttpReply::State::Complete:
      break;
    }
    // Drops the protocol word: "HTTP/1.0 404 Not Found" becomes "404 Not Found".
    const QString status = line.section(u' ', 1);
    if (reply.status >= 200 && reply.status < 300)
      return done(WebOutcome::Answered, reply.status, reply.body, {});
    if (reply.status == 401)
      return done(WebOutcome::LoginRefused, reply.status, {}, status);
    done(WebOutcome::WrongAnswer, reply.status, {}, status);
  });
}

void WebCall::onGetFinished()
{
  // Kept locally because the steps below clear the member while the reply's attributes are still
  // needed.
  QNetworkReply *reply = m_reply;
  if (!reply)
    return;
  // Takes in what arrived since the last signal. If that passes the cap, the exchange has been
  // reported and m_reply is null.
  onGetReadyRead();
  if (!m_reply)
    return; // over the cap
  reply->disconnect(this);
  reply->deleteLater();
  const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // 0 stands for no HTTP status at all; only then does the network error choose the outcome.
  const int status = code.isValid() ? code.toInt() : 0;
  const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  // Both conditions must hold. A reply with status 200 that ended in a network error goes on to
  // the WrongAnswer branch.
  if (status >= 200 && status < 300 && reply->error() == QNetworkReply::NoError) {
    finishGet(WebOutcome::Answered, status, {});
    return;
  }
  if (status == 401) {
    finishGet(WebOutcome::LoginRefused, status, QStringLiteral("%1 %2").arg(status).arg(reason));
    return;
  }
  if (status != 0) {
    finishGet(WebOutcome::WrongAnswer, status, QStringLiteral("%1 %2").arg(status).arg(reason));
    return;
  }
  switch (reply->error()) {
  case QNetworkReply::ConnectionRefusedError:
    finishGet(WebOutcome::ConnectionRefused, 0, reply->errorString());
    break;
  case QNetworkReply::TimeoutError:
    finishGet(WebOutcome::TimedOut, 0, reply->errorString());
    break;
  default:
    finishGet(WebOutcome::Unreachable, 0, reply->errorString());
    break;
  }
}

void WebCall::finishGet(WebOutcome outcome, int status, const QString &detail)
{
  m_getTimer.stop();
  m_reply = nullptr;
  GetDone done = std::move(m_getDone);
  m_getDone = nullptr;
  // Unlike finishRaw, this passes on what was received for outcomes other than Answered; only
  // TooLarge always comes with an empty body.
  QByteArray body = outcome == WebOutcome::TooLarge ? QByteArray() : std::move(m_body);
  m_body.clear();
  if (done)
    post([done = std::move(done), outcome, status, body = std::move(body), detail] {
      done(outcome, status, body, detail);
    });
}

// Ends the running exchange and still calls its `done`, posted with Cancelled. Does nothing when
// none is running.
void WebCall::cancel()
{
  if (m_rawDone)
    finishRaw(WebOutcome::Cancelled);
  if (m_getDone) {
    if (m_reply) {
      m_reply->disconnect(this);
      m_reply->abort();
      m_reply->deleteLater();
    }
    finishGet(WebOutcome::Cancelled, 0, {});
  }
}
