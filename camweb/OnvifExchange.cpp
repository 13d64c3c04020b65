#include "camweb/OnvifExchange.h"

#include "camweb/WebText.h"

#include <QDateTime>
#include <QTimer>

using namespace WebExchange;

namespace OnvifExchange {

namespace {

// Reports a failure found before sending from the event loop, so done does not run while the
// caller is still inside its own call. The call is the timer's context: if it is destroyed first,
// done is not run.
template <typename T> void later(WebCall &call, WebDone<T> done, WebResult<T> result)
{
  QTimer::singleShot(0, &call, [done = std::move(done), result = std::move(result)] { done(result); });
}

QString statusDetail(const QByteArray &statusLine)
{
  return QString::fromLatin1(statusLine.left(80));
}

void attempt(WebCall &call, const SessionPtr &session, const OnvifSoap::Body &body, bool withAccount,
             bool answeringChallenge, WebDone<QByteArray> done)
{
  const WebTarget &t = call.target();
  const QString user = QString::fromUtf8(t.user);
  const QString password = QString::fromUtf8(t.password);
  std::optional<OnvifSoap::UsernameToken> token;
  if (withAccount)
    token = OnvifSoap::UsernameToken{user, password, OnvifSoap::NewNonce(),
                                     QDateTime::currentDateTimeUtc().addSecs(session->clockOffsetSeconds)};
  const OnvifSoap::Request request = OnvifSoap::Envelope(body, token);
  if (!request.ok())
    return later(call, std::move(done), failed<QByteArray>(WebOutcome::InvalidRequest, request.error));
  QByteArray authorization;
  if (session->digest) {
    const HttpDigest::AuthorizationResult a =
        HttpDigest::Authorization(*session->digest, "POST", session->servicePath, user, password,
                                  session->digestCnonce, ++session->digestCount);
    if (!a.ok())
      return later(call, std::move(done), failed<QByteArray>(WebOutcome::InvalidRequest, a.error));
    authorization = a.value;
  }
  const std::optional<QByteArray> wire = PostWire(t, session->servicePath, body, request.xml, authorization);
  if (!wire)
    return later(call, std::move(done), failed<QByteArray>(WebOutcome::InvalidRequest));
  // One request per connection: the camera closes it after its reply.
  call.closeConnection();
  call.raw(
      *wire, ReadPlan::Http(),
      [&call, session, body, withAccount, answeringChallenge, done](WebOutcome o, const QByteArray &data) {
        call.closeConnection();
        session->lastFault.reset();
        if (o != WebOutcome::Answered)
          return done(failed<QByteArray>(o));
        const HttpReply reply = ReadHttpReply(data, true);
        switch (reply.state) {
        case HttpReply::State::Bad:
          return done(failed<QByteArray>(
              WebOutcome::WrongAnswer,
              QStringLiteral("not an HTTP reply: \"%1\"").arg(statusDetail(reply.statusLine))));
        case HttpReply::State::Incomplete:
          return done(failed<QByteArray>(WebOutcome::Unreachable,
                                         QStringLiteral("the connection closed before the whole reply")));
        case HttpReply::State::Complete:
          break;
        }
        if (reply.body.size() > OnvifSoap::kMaxReply)
          return done(failed<QByteArray>(WebOutcome::TooLarge));
        if (reply.status >= 200 && reply.status < 300)
          return done(answered(reply.body));
        if (reply.status == 401) {
          // The camera did not act on the request: it may go again, once, with the answer
          // to the challenge it gave.
          if (answeringChallenge)
            return done(failed<QByteArray>(WebOutcome::LoginRefused, statusDetail(reply.statusLine)));
          const HttpDigest::ChallengeResult c =
              HttpDigest::ParseChallenge(HttpHeaderValue(data, reply.statusLine, "WWW-Authenticate"));
          if (c.unsupported)
            return done(failed<QByteArray>(WebOutcome::UnsupportedLogin, c.error));
          if (!c.ok())
            return done(failed<QByteArray>(WebOutcome::LoginRefused, statusDetail(reply.statusLine)));
          session->digest = c.challenge;
          session->digestCount = 0;
          session->digestCnonce = HttpDigest::NewCnonce();
          return attempt(call, session, body, withAccount, true, done);
        }
        if (const std::optional<OnvifSoap::Fault> fault = OnvifSoap::ReadFault(reply.body)) {
          session->lastFault = fault;
          const WebOutcome outcome =
              OnvifSoap::IsNotAuthorized(*fault) ? WebOutcome::LoginRefused : WebOutcome::WrongAnswer;
          return done(failed<QByteArray>(outcome, OnvifSoap::FaultText(*fault)));
        }
        done(failed<QByteArray>(WebOutcome::WrongAnswer, statusDetail(reply.statusLine)));
      });
}

} // namespace

std::optional<QByteArray> PostWire(const WebTarget &target, const QByteArray &servicePath,
                                   const OnvifSoap::Body &body, const QByteArray &envelope,
                                   const QByteArray &authorization)
{
  if (!IsRequestTarget(servicePath))
    return std::nullopt;
  // The port is left out of Host only when it is 80, HTTP's default. The length counts the
  // envelope, which is appended after the head is built.
  RawRequest head{
      "POST " + servicePath + " HTTP/1.1",
      {target.port == 80 ? WebHeader::HostOnly(target.host) : WebHeader::HostPort(target.host, target.port),
       "Content-Type: " + OnvifSoap::ContentType(body), WebHeader::Length(envelope.size())}};
  if (!authorization.isEmpty())
    head.headers.append("Authorization: " + authorization);
  head.headers.append("Connection: close");
  const std::optional<QByteArray> wire = head.wire();
  if (!wire)
    return std::nullopt;
  return *wire + envelope;
}

void Post(WebCall &call, const SessionPtr &session, const OnvifSoap::Body &body, bool withAccount,
          WebDone<QByteArray> done)
{
  attempt(call, session, body, withAccount, false, std::move(done));
}

void LearnClock(WebCall &call, const SessionPtr &session, const WebDone<Nothing> &done)
{
  Request<QDateTime>(call, session, OnvifSoap::GetSystemDateAndTime(), false,
                     OnvifSoap::ReadSystemDateAndTime,
                     afterAnswer<QDateTime>(done, [session, done](const QDateTime &cameraUtc) {
                       session->clockOffsetSeconds = QDateTime::currentDateTimeUtc().secsTo(cameraUtc);
                       done(answered(Nothing{}));
                     }));
}

} // namespace OnvifExchange
