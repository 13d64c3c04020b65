#include "camweb/WebExchange.h"

#include "camweb/WifiReaders.h"
#include "core/AddressText.h"

#include <QTimer>

namespace WebExchange {

QByteArray cred(const WebTarget &t)
{
  return WebHeader::Authorization(BasicCredential(t.user, t.password));
}

void sendRaw(WebCall &call, const RawRequest &request, ReadPlan plan, WebCall::RawDone done)
{
  // The host goes into header lines: refuse it before anything is composed.
  if (!IsValidIPv4(call.target().host)) {
    // Posted, so that done does not run before sendRaw returns; with call as the context object
    // the refusal is dropped if call is destroyed first.
    QTimer::singleShot(0, &call, [done = std::move(done)] { done(WebOutcome::InvalidHost, {}); });
    return;
  }
  const std::optional<QByteArray> wire = request.wire();
  if (!wire) {
    QTimer::singleShot(0, &call, [done = std::move(done)] { done(WebOutcome::InvalidRequest, {}); });
    return;
  }
  call.raw(*wire, plan, std::move(done));
}

QString quoted(const QByteArray &line)
{
  return line.isEmpty() ? QStringLiteral("an empty status line")
                        : QStringLiteral("status line \"%1\"").arg(QString::fromLatin1(line.left(80)));
}

WebOutcome statusOutcome(const QByteArray &status, const char *expected)
{
  // Tested before the 401 check, so a caller that expects a 401 line gets Answered for it.
  if (Passes(status, expected))
    return WebOutcome::Answered;
  if (status.contains(" 401"))
    return WebOutcome::LoginRefused;
  return WebOutcome::WrongAnswer;
}

QString clientDetail(WebOutcome outcome, const QString &detail)
{
  return detail.isEmpty() ? OutcomeText(outcome) : detail;
}

bool refuseUnfit(WebCall &call, const std::optional<QString> &field, const WebDone<Nothing> &done)
{
  if (!field)
    return false;
  QTimer::singleShot(0, &call, [done, detail = UnfitDetail(*field)] {
    done(failed<Nothing>(WebOutcome::InvalidRequest, detail));
  });
  return true;
}

void probeByStatusLine(WebCall &call, const RawRequest &request, const char *expected,
                       const WebDone<Nothing> &done)
{
  sendRaw(call, request, ReadPlan::StatusLine(),
          [&call, done, expected](WebOutcome o, const QByteArray &data) {
            call.closeConnection();
            if (o != WebOutcome::Answered)
              return done(failed<Nothing>(o));
            const QByteArray status = ReplyLines(data).readLine();
            // Only the exact 401 line of the probe counts as a refused login.
            if (Passes(status, Status::Unauthorized11))
              return done(failed<Nothing>(WebOutcome::LoginRefused, quoted(status)));
            if (Passes(status, expected))
              return done(answered(Nothing{}));
            done(failed<Nothing>(WebOutcome::WrongAnswer, quoted(status)));
          });
}

} // namespace WebExchange
