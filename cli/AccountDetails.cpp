#include "cli/AccountDetails.h"

#include "camweb/FamilyWeb.h"
#include "camweb/WebCall.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"

#include <QEventLoop>

#include <memory>
#include <vector>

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

QList<DetailsReadResult> ReadAccountDetails(const QList<TDevInfo> &cameras, const AppConfig &config,
                                            const QString &user, const QString &password)
{
  QList<DetailsReadResult> results(cameras.size());
  std::vector<std::unique_ptr<WebCall>> calls;
  QEventLoop loop;
  qsizetype pending = 0;
  for (qsizetype i = 0; i < cameras.size(); ++i) {
    const FamilyWeb *web = FamilyWebOf(cameras[i].nDevType);
    if (!web || !web->readsDetails()) {
      results[i] = {WebOutcome::InvalidRequest, QStringLiteral("its details need no account"), cameras[i]};
      continue;
    }
    calls.push_back(
        std::make_unique<WebCall>(AccountTarget(cameras[i], user, password), WebLimits::FromConfig(config)));
    ++pending;
    web->readDetails(*calls.back(), cameras[i], [&, i](const WebResult<TDevInfo> &r) {
      results[i] = {r.outcome, r.detail, r.ok() ? r.value : cameras[i]};
      if (--pending == 0)
        loop.quit();
    });
  }
  // Every read ends by itself within its time-outs.
  if (pending > 0)
    loop.exec();
  return results;
}
