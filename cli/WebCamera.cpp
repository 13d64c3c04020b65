#include "cli/WebCamera.h"

#include "camweb/FamilyWeb.h"
#include "cli/CameraArgs.h"
#include "cli/CliCommon.h"
#include "cli/SearchRun.h"
#include "discovery/list/CameraName.h"
#include "discovery/search/SearchSession.h"

int FindWebCamera(const FamilyInfo &family, const QString &key, const QString &ip, std::optional<int> port,
                  const AppConfig &config, WebCamera &cam)
{
  if (!ip.isEmpty()) {
    cam.target.host = ip.toLatin1();
    cam.target.port = static_cast<std::uint16_t>(port.value_or(80));
    return Exit::Ok;
  }
  SearchSession session(ListLayout::Finder, config);
  // Only the camera's own family must be able to search.
  for (const SearchSession::Problem &p : session.open()) {
    if (p.family == family.nDevType || p.family == 0) {
      PrintErr(p.text);
      return Exit::Failure;
    }
  }
  DeviceList &list = session.list();
  const bool foundIt = RunSearchCycles(
      session, kFindSeconds, [&] { return list.find(family.nDevType, ListedKey(list, family, key)) >= 0; });
  const QByteArray listed = ListedKey(list, family, key);
  // A camera sharing another's key shows only when both have answered.
  if (foundIt && family.keyMayRepeat)
    RunSearchCycles(session, 1);
  const int row = list.find(family.nDevType, listed);
  if (row < 0) {
    PrintErr(QStringLiteral("not found: no %1 camera with key %2 answered")
                 .arg(QLatin1StringView(family.code), key));
    return Exit::NotFound;
  }
  if (const std::vector<int> all = list.findAll(family.nDevType, listed); all.size() > 1) {
    QStringList addresses;
    for (int i : all)
      addresses << QString::fromLatin1(list.record(i)->szIP);
    PrintErr(
        QStringLiteral("ipcam-cli: cameras at %1 answer with the key %2 (one shares its identity with the "
                       "other); --ip with the address of the one meant asks it; nothing was sent")
            .arg(addresses.join(QStringLiteral(", ")), key));
    return Exit::Usage;
  }
  const TDevInfo &rec = *list.record(row);
  // Where the family's web service was found (a standard camera's device service).
  const WebTarget found = AccountTarget(rec, {}, {});
  cam.target.host = found.host;
  cam.target.port = port ? static_cast<std::uint16_t>(*port) : found.port;
  cam.target.servicePath = found.servicePath;
  cam.fullName = FullCameraName(rec);
  cam.uid = rec.Uid;
  return Exit::Ok;
}

int WebExit(WebOutcome outcome, const QString &detail)
{
  // A detail may quote the camera (its status line): shown as text, like every camera text.
  const QString why =
      Visible(detail.isEmpty() ? OutcomeText(outcome) : OutcomeText(outcome) + u": "_qs + detail);
  switch (outcome) {
  case WebOutcome::Answered:
    return Exit::Ok;
  case WebOutcome::InvalidRequest:
  case WebOutcome::InvalidHost:
    // Refused here, before anything went out: a matter of what was asked for.
    PrintErr(QStringLiteral("ipcam-cli: %1").arg(Visible(detail.isEmpty() ? OutcomeText(outcome) : detail)));
    return Exit::Usage;
  case WebOutcome::LoginRefused:
    PrintErr(QStringLiteral("the camera refused the user name or password (%1)").arg(why));
    return Exit::WrongAccount;
  case WebOutcome::UnsupportedLogin:
    // The detail says it all: what the camera asked for.
    PrintErr(Visible(detail.isEmpty() ? OutcomeText(outcome) : detail));
    return Exit::UnsupportedLogin;
  case WebOutcome::TimedOut:
    PrintErr(QStringLiteral("the camera did not answer in time (%1)").arg(why));
    return Exit::NoAnswer;
  case WebOutcome::ConnectionRefused:
  case WebOutcome::Unreachable:
    PrintErr(QStringLiteral("the camera's web server cannot be reached (%1)").arg(why));
    return Exit::Unreachable;
  default:
    PrintErr(QStringLiteral("the camera's answer was not what was expected (%1)").arg(why));
    return Exit::Failure;
  }
}
