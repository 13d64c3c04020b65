/*
 * Reads the details of many cameras at once with one account and blocks in a local event loop
 * until the last read has ended. Results keep the order of the cameras, whichever answers first.
 */
#include "cli/AccountDetails.h"

#include "camweb/FamilyWeb.h"
#include "camweb/WebCall.h"

#include <QEventLoop>

#include <memory>
#include <vector>

QList<DetailsReadResult> ReadAccountDetails(const QList<TDevInfo> &cameras, const AppConfig &config,
                                            const QString &user, const QString &password)
{
  QList<DetailsReadResult> results(cameras.size());
  // Held by pointer so that each WebCall keeps its address as the vector grows; all live until the
  // function returns.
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
      // A failed read hands back the camera's record as it was passed in.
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
