#include "camweb/FamilyWeb.h"

#include "camweb/CgiWeb.h"
#include "camweb/K5Web.h"
#include "camweb/K9Web.h"
#include "camweb/OnvifWeb.h"
#include "camweb/W4Web.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"

#include <QTimer>

namespace {

// Ends an exchange the family does not offer, after the caller's stack unwound.
template <typename T> void notOffered(WebCall &call, WebDone<T> done)
{
  QTimer::singleShot(0, &call, [done = std::move(done)] {
    WebResult<T> r;
    r.outcome = WebOutcome::InvalidRequest;
    done(r);
  });
}

} // namespace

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
  return WebTarget{rec.szIP, rec.Port, text(user), text(password)};
}
