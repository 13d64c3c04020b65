#pragma once

#include "camweb/WebTypes.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// How much of a raw reply an exchange waits for before it hands the bytes on. The wait also
// ends when the camera closes the connection, when a keep-alive reply is complete by its
// Content-Length, at the cap, or at the reply time-out.
struct ReadPlan
{
  enum class Mode {
    Nothing,     // write the request, do not read (reboot/restart requests)
    Lines,       // `count` complete lines
    SkipCollect, // the status line, `count` lines, then lines up to an empty one
    CollectLine, // the status line, lines up to an empty one, then one more line
    Chunk,       // what the first receive delivers, at most `count` bytes
    All,         // everything until the camera closes or the reply is complete
    Http,        // a whole HTTP reply: by Content-Length, by chunks or until the close
  };
  Mode mode = Mode::Lines;
  int count = 1;

  static ReadPlan Nothing() { return {Mode::Nothing, 0}; }
  static ReadPlan StatusLine() { return {Mode::Lines, 1}; }
  static ReadPlan LineCount(int n) { return {Mode::Lines, n}; }
  static ReadPlan SkipThenCollect(int skip) { return {Mode::SkipCollect, skip}; }
  static ReadPlan CollectThenLine() { return {Mode::CollectLine, 0}; }
  static ReadPlan Chunk(int limit) { return {Mode::Chunk, limit}; }
  static ReadPlan Http() { return {Mode::Http, 0}; }
};

// One camera's web server: a raw TCP connection for hand-written requests and an HTTP client
// for URL requests that only read, both bounded by the limits: each exchange has one deadline,
// the connect time-out plus the reply time-out, that arriving data does not push back.
// Everything runs on the event loop of the owning thread; results arrive through the
// callbacks, never before the call returns. One exchange at a time; cancel() ends the running
// one with Cancelled and calls its callback.
class WebCall : public QObject
{
  Q_OBJECT

public:
  using RawDone = std::function<void(WebOutcome, QByteArray)>;
  // status: the HTTP status code (0 without one); body: the reply body.
  using GetDone = std::function<void(WebOutcome, int status, QByteArray body, QString detail)>;

  WebCall(WebTarget target, WebLimits limits, QObject *parent = nullptr);
  ~WebCall() override;

  const WebTarget &target() const { return m_target; }
  const WebLimits &limits() const { return m_limits; }

  // Connects unless already connected, writes `wire`, reads as `plan` says. The connection
  // stays open for a further exchange until closeConnection().
  void raw(const QByteArray &wire, ReadPlan plan, RawDone done);
  void closeConnection();

  // GET of "http://host:port" + pathAndQuery (already encoded) through the HTTP client, with
  // the client's two headers. A status other than 2xx is a failure: 401 gives LoginRefused.
  // Only for requests that change nothing: the client sends a request again when a
  // connection closes before the reply.
  void get(const QByteArray &pathAndQuery, GetDone done);
  // The same GET for a request that changes the camera: written once, on a connection of its
  // own, never repeated (ClientRequest's bytes); the reply is read as HTTP and judged as get()
  // judges it. A connection that closes before the whole reply is Unreachable.
  void sendOnce(const QByteArray &pathAndQuery, GetDone done);

  bool busy() const { return m_rawDone || m_getDone; }
  void cancel();

private:
  void startRaw();
  void onConnected();
  void onReadyRead();
  void onRawError(QAbstractSocket::SocketError error);
  void onRawTimeout();
  void finishRaw(WebOutcome outcome);
  bool rawEnough() const;

  void onGetReadyRead();
  void onGetFinished();
  void finishGet(WebOutcome outcome, int status, const QString &detail);

  // Calls a callback after the current call stack unwound, unless this object is gone.
  void post(std::function<void()> f);
  // Ends a URL request before it starts (one already runs, or the host is no IPv4 address):
  // true when `done` has been posted with the reason.
  bool refusedUrlRequest(GetDone &done);

  WebTarget m_target;
  WebLimits m_limits;

  QTcpSocket *m_socket = nullptr;
  QTimer m_rawTimer;
  QByteArray m_wire;
  ReadPlan m_plan;
  QByteArray m_received;
  bool m_connected = false;
  RawDone m_rawDone;

  QNetworkAccessManager *m_http = nullptr;
  QPointer<QNetworkReply> m_reply;
  QTimer m_getTimer;
  QByteArray m_body;
  GetDone m_getDone;
};
