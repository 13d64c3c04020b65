#pragma once

#include "camweb/WebCall.h"
#include "camweb/WebText.h"
#include "camweb/WebTypes.h"

#include <QList>

#include <functional>
#include <optional>
#include <type_traits>

// What every family's exchanges share: the credential line, the raw send with its refusals,
// the result helpers, the chaining of exchanges and the reading of a status line. For the
// family files of camweb only.
namespace WebExchange {

// "Authorization: Basic ..." of the target's account.
QByteArray cred(const WebTarget &t);

// `detail` is moved into the result: clang-tidy 14 does not see it through the dependent type.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
template <typename T> WebResult<T> failed(WebOutcome outcome, QString detail = {})
{
  WebResult<T> r;
  r.outcome = outcome;
  r.detail = std::move(detail);
  return r;
}

template <typename T> WebResult<T> answered(T value)
{
  WebResult<T> r;
  r.outcome = WebOutcome::Answered;
  r.value = std::move(value);
  return r;
}

// The `done` of one exchange in a chain: an answer goes on to `next` with its value, a
// failure ends the chain at `done` as it came.
template <typename T, typename U, typename Next> WebDone<T> afterAnswer(WebDone<U> done, Next next)
{
  return [done = std::move(done), next = std::move(next)](WebResult<T> r) {
    if (!r.ok())
      return done(failed<U>(r.outcome, std::move(r.detail)));
    next(r.value);
  };
}

// The `done` of an exchange whose answer the caller wants in another form.
template <typename T, typename U, typename Convert> WebDone<T> converted(WebDone<U> done, Convert convert)
{
  return afterAnswer<T>(
      done, [done, convert = std::move(convert)](const T &value) { done(answered<U>(convert(value))); });
}

// A conversion of every element of a list, for converted().
template <typename Convert> auto each(Convert convert)
{
  return [convert = std::move(convert)](const auto &list) {
    QList<std::decay_t<decltype(convert(list.first()))>> out;
    for (const auto &element : list)
      out.append(convert(element));
    return out;
  };
}

// Writes a raw request on the call's connection; a host that is not IPv4 or a request that
// would gain a line ends in InvalidHost or InvalidRequest, nothing sent.
void sendRaw(WebCall &call, const RawRequest &request, ReadPlan plan, WebCall::RawDone done);

// A status line for a failure's detail.
QString quoted(const QByteArray &line);

// The status line against the dialect the request expects; a 401 in either dialect is a
// refused login.
WebOutcome statusOutcome(const QByteArray &status, const char *expected);

// One raw request on a connection of its own, closed again when the reply is in. A reply whose
// status line passes `expected` goes to `onReply` with the lines after the status line; any
// other ending goes to `done` as a failure (a 401 as a refused login).
template <typename T>
void statusExchange(WebCall &call, const RawRequest &request, ReadPlan plan, const char *expected,
                    WebDone<T> done, std::function<void(ReplyLines &)> onReply)
{
  call.closeConnection();
  sendRaw(call, request, plan,
          [&call, expected, done, onReply = std::move(onReply)](WebOutcome o, const QByteArray &data) {
            call.closeConnection();
            if (o != WebOutcome::Answered)
              return done(failed<T>(o));
            ReplyLines lines(data);
            const QByteArray status = lines.readLine();
            const WebOutcome so = statusOutcome(status, expected);
            if (so != WebOutcome::Answered)
              return done(failed<T>(so, quoted(status)));
            onReply(lines);
          });
}

// The HTTP client's own words on a failure, or the outcome's.
QString clientDetail(WebOutcome outcome, const QString &detail);

// A text the code page would change must not go out changed: refuses the whole request.
bool refuseUnfit(WebCall &call, const std::optional<QString> &field, const WebDone<Nothing> &done);

// The login probe of the families that prove an account by one read: the reply's status
// line in the family's dialect (`expected`) is an accepted login, only the exact 401 line a
// refused one.
void probeByStatusLine(WebCall &call, const RawRequest &request, const char *expected,
                       const WebDone<Nothing> &done);

} // namespace WebExchange
