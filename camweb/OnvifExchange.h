#pragma once

#include "camweb/HttpDigest.h"
#include "camweb/OnvifSoap.h"
#include "camweb/WebCall.h"
#include "camweb/WebExchange.h"
#include "camweb/WebTypes.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>

// One SOAP request to a standard camera's device service: a POST written by hand on the
// WebCall's raw connection (exactly once; no client that might resend), its reply read as HTTP
// and judged. The account is the WebCall target's user and password as UTF-8.
namespace OnvifExchange {

// The path standard cameras serve their device service on, for callers that know no other.
inline constexpr char kDefaultServicePath[] = "/onvif/device_service";

// What the requests to one camera share: where its device service is, how far its clock is
// from ours, and the HTTP Digest challenge it gave last. Kept across the requests of a read or
// a set, so later requests go out with what earlier ones learnt.
struct Session
{
  QByteArray servicePath = kDefaultServicePath;
  // The camera's UTC minus the PC's, learnt from GetSystemDateAndTime.
  qint64 clockOffsetSeconds = 0;
  std::optional<HttpDigest::Challenge> digest;
  quint32 digestCount = 0; // requests answered with digest's nonce
  QByteArray digestCnonce; // ours for that nonce: a -sess session key is made from it
  // The fault the last request ended in (nothing when it did not end in one): whose subcode
  // tells a missing call from a refused one.
  std::optional<OnvifSoap::Fault> lastFault;
};
using SessionPtr = std::shared_ptr<Session>;

// The whole POST of body's envelope, with the Authorization line when given; nothing when the
// path cannot stand in a request line or a header would gain a line.
std::optional<QByteArray> PostWire(const WebTarget &target, const QByteArray &servicePath,
                                   const OnvifSoap::Body &body, const QByteArray &envelope,
                                   const QByteArray &authorization);

// The SOAP body of a 2xx reply, or the failure: a refused account (401 after the HTTP Digest
// answer, a NotAuthorized or FailedAuthentication fault) is LoginRefused; another fault is
// WrongAnswer with the fault's own words; a reply over the cap is TooLarge. With an account,
// the request carries a fresh UsernameToken on the camera's time; a 401 with a Digest
// challenge this tool can answer repeats it once with the HTTP Digest answer (the 401 says the
// camera did not act); a 401 that asks only for other login methods is UnsupportedLogin.
void Post(WebCall &call, const SessionPtr &session, const OnvifSoap::Body &body, bool withAccount,
          WebDone<QByteArray> done);

// Post, then the reply read by `read`: a reader's refusal is WrongAnswer with its words.
template <typename T>
void Request(WebCall &call, const SessionPtr &session, const OnvifSoap::Body &body, bool withAccount,
             std::function<OnvifSoap::Reply<T>(const QByteArray &)> read, WebDone<T> done)
{
  Post(call, session, body, withAccount,
       WebExchange::afterAnswer<QByteArray>(
           done, [session, done, read = std::move(read)](const QByteArray &xml) {
             OnvifSoap::Reply<T> r = read(xml);
             session->lastFault = r.fault;
             if (r.ok())
               return done(WebExchange::answered(std::move(*r.value)));
             if (r.fault && OnvifSoap::IsNotAuthorized(*r.fault))
               return done(WebExchange::failed<T>(WebOutcome::LoginRefused, OnvifSoap::FaultText(*r.fault)));
             done(WebExchange::failed<T>(WebOutcome::WrongAnswer,
                                         r.fault ? OnvifSoap::FaultText(*r.fault) : r.error));
           }));
}

// GetSystemDateAndTime without an account; its answer sets the session's clock offset.
void LearnClock(WebCall &call, const SessionPtr &session, const WebDone<Nothing> &done);

} // namespace OnvifExchange
