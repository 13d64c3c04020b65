#include "camweb/FamilyWeb.h"

#include "camweb/CgiWeb.h"
#include "camweb/K5Web.h"
#include "camweb/K9Web.h"
#include "camweb/OnvifWeb.h"
#include "camweb/W4Web.h"
#include "camweb/WebCallOwner.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/FamilyData.h"

#include <QTimer>

namespace {

// Ends an exchange the family does not offer, after the caller's stack unwound.
template <typename T> void notOffered(WebCall &call, WebDone<T> done)
{
  // The call is the timer's context object, so if it is destroyed before the event loop turns,
  // `done` is dropped instead of running late.
  QTimer::singleShot(0, &call, [done = std::move(done)] {
    WebResult<T> r;
    r.outcome = WebOutcome::InvalidRequest;
    done(r);
  });
}

} // namespace

QString SecurityWord(WifiRequest::Security security)
{
  switch (security) {
  case WifiRequest::Security::None:
    return QStringLiteral("none");
  case WifiRequest::Security::Wep:
    return QStringLiteral("wep");
  case WifiRequest::Security::Wpa:
    return QStringLiteral("wpa");
  case WifiRequest::Security::Wpa2:
    return QStringLiteral("wpa2");
  }
  return {};
}

QString CipherWord(WifiRequest::Cipher cipher)
{
  switch (cipher) {
  case WifiRequest::Cipher::Aes:
    return QStringLiteral("aes");
  case WifiRequest::Cipher::Tkip:
    return QStringLiteral("tkip");
  }
  return {};
}

QStringList SecurityWords()
{
  using S = WifiRequest::Security;
  QStringList words;
  for (S s : {S::None, S::Wep, S::Wpa, S::Wpa2})
    words << SecurityWord(s);
  return words;
}

QJsonValue SecurityValue(std::optional<WifiRequest::Security> security)
{
  return security ? QJsonValue(SecurityWord(*security)) : QJsonValue();
}

QJsonValue CipherValue(std::optional<WifiRequest::Cipher> cipher)
{
  return cipher ? QJsonValue(CipherWord(*cipher)) : QJsonValue();
}

QJsonValue UnknownSecurityValue(const QString &reported)
{
  return QStringLiteral("unknown (%1)").arg(reported);
}

void FamilyWeb::fetchCloudId(WebCall &call, const QByteArray &, WebDone<QByteArray> done) const
{
  notOffered(call, std::move(done));
}

void FamilyWeb::reboot(WebCall &call, WebDone<Nothing> done) const
{
  notOffered(call, std::move(done));
}

void FamilyWeb::readDetails(WebCall &call, const TDevInfo &, WebDone<TDevInfo> done) const
{
  notOffered(call, std::move(done));
}

namespace {

struct Registration
{
  int nDevType;
  // A function rather than an object lets the table be constexpr; K5FamilyWeb, for one, builds its
  // object on the first call.
  const FamilyWeb &(*web)();
};

// One line per family.
constexpr Registration kRegistered[] = {
    {FamilyType::W, WFamilyWeb},   // CgiWeb
    {FamilyType::K9, K9FamilyWeb}, // K9Web
    {FamilyType::K5, K5FamilyWeb}, // K5Web
    {FamilyType::K8, K8FamilyWeb}, // CgiWeb
    {FamilyType::W4, W4FamilyWeb}, // W4Web
    {FamilyType::ONVIF, OnvifFamilyWeb},
};

} // namespace

const FamilyWeb *FamilyWebOf(int nDevType)
{
  for (const Registration &r : kRegistered)
    if (r.nDevType == nDevType)
      return &r.web();
  return nullptr;
}

WebSetterMaker WebSetters(const WebLimits &limits)
{
  return [limits](int nDevType) -> std::unique_ptr<WebSetter> {
    const FamilyWeb *web = FamilyWebOf(nDevType);
    return web ? web->makeSetter(limits) : nullptr;
  };
}

namespace {

class FamilyAccountReader final : public AccountReader
{
public:
  FamilyAccountReader(const FamilyWeb &web, const WebLimits &limits) : m_web(web), m_limits(limits) {}
  ~FamilyAccountReader() override { cancel(); }

  void start(const TDevInfo &listed, const QString &user, const QString &password,
             std::function<void(const Result &)> done) override
  {
    cancel();
    WebCall &call = m_call.start(AccountTarget(listed, user, password), m_limits);
    m_web.readDetails(call, listed, [this, done = std::move(done)](const WebResult<TDevInfo> &r) {
      if (r.outcome == WebOutcome::Cancelled || !m_call)
        return;
      m_call.drop();
      done(resultOf(r));
    });
  }

  void cancel() override { m_call.cancel(); }

private:
  static Result resultOf(const WebResult<TDevInfo> &r)
  {
    switch (r.outcome) {
    case WebOutcome::Answered:
      return {SetOutcome::Acknowledged, r.value, {}};
    case WebOutcome::LoginRefused:
      return {SetOutcome::Refused, {}, QStringLiteral("the camera refused the user name or password")};
    case WebOutcome::UnsupportedLogin:
      return {SetOutcome::UnsupportedLogin, {}, r.detail.isEmpty() ? OutcomeText(r.outcome) : r.detail};
    case WebOutcome::TimedOut:
      return {SetOutcome::NoAnswer, {}, QStringLiteral("the camera did not answer")};
    default:
      break;
    }
    const QString detail = r.detail.isEmpty() ? OutcomeText(r.outcome)
                                              : OutcomeText(r.outcome) + QStringLiteral(": ") + r.detail;
    return {
        SetOutcome::NotSent, {}, QStringLiteral("the camera's settings could not be read (%1)").arg(detail)};
  }

  const FamilyWeb &m_web;
  WebLimits m_limits;
  WebCallOwner m_call;
};

} // namespace

AccountReaderMaker AccountReaders(const WebLimits &limits)
{
  return [limits](int nDevType) -> std::unique_ptr<AccountReader> {
    const FamilyWeb *web = FamilyWebOf(nDevType);
    if (!web || !web->readsDetails())
      return nullptr;
    return std::make_unique<FamilyAccountReader>(*web, limits);
  };
}

bool NeedsAccountRead(const TDevInfo &rec)
{
  const FamilyWeb *web = FamilyWebOf(rec.nDevType);
  return web && web->readsDetails();
}

WebTarget AccountTarget(const TDevInfo &rec, const QString &user, const QString &password)
{
  const FamilyInfo *family = FindFamily(rec.nDevType);
  const bool unicode = family && family->accountUnicode;
  auto text = [unicode](const QString &s) { return unicode ? s.toUtf8() : ToAnsi(s); };
  if (const std::optional<ServiceEndpoint> at = rec.familyData ? rec.familyData->service() : std::nullopt)
    return WebTarget{at->host, at->port, text(user), text(password), at->path};
  return WebTarget{rec.szIP, rec.Port, text(user), text(password)};
}
