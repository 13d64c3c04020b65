#include "cli/SearchCommand.h"

#include "cli/CliCommon.h"
#include "cli/DevInfoJson.h"
#include "cli/SearchRun.h"
#include "core/AnsiCodec.h"
#include "discovery/SearchSession.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QTimer>

namespace {

void printTable(const DeviceList &list)
{
  const QStringList titles{QStringLiteral("Family"), QStringLiteral("Name"), QStringLiteral("IP"),
                           QStringLiteral("Port"), QStringLiteral("MAC")};
  QList<QStringList> rows;
  for (int i = 0; i < list.count(); ++i) {
    const TDevInfo &r = *list.record(i);
    rows.append({FromAnsi(list.row(i).caption), FromAnsi(r.szName), FromAnsi(r.szIP), QString::number(r.Port),
                 FromAnsi(r.szMac)});
  }
  PrintTable(titles, rows);
}

void printJson(const DeviceList &list, bool withSecrets)
{
  QJsonArray rows;
  for (int i = 0; i < list.count(); ++i) {
    QJsonObject o = DevInfoToJson(*list.record(i), withSecrets);
    o.insert(QStringLiteral("family"), FromAnsi(list.row(i).caption));
    // The PC's interface the camera answered on ("" when unknown): which network it is on.
    o.insert(QStringLiteral("interface"),
             QNetworkInterface::interfaceNameFromIndex(list.record(i)->nIfIndex));
    rows.append(o);
  }
  PrintOut(QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented)).trimmed());
}

// Some cameras tell their versions and DDNS values only when asked, as the finder does for
// the selected row; all are asked at once and the answers update the rows in place.
void fetchLateDetails(SearchSession &session)
{
  DeviceList &list = session.list();
  QList<TDevInfo> all;
  for (int i = 0; i < list.count(); ++i)
    all.append(*list.record(i));
  QEventLoop settle;
  QObject::connect(&session, &SearchSession::detailsQueried, &settle, &QEventLoop::quit);
  // The sequence takes 210 ms; the guard only keeps a stalled timer from hanging the tool.
  QTimer::singleShot(2000, &settle, &QEventLoop::quit);
  if (session.queryDetails(all))
    settle.exec();
}

} // namespace

int RunSearchCommand(const QStringList &args)
{
  int seconds = 3;
  bool json = false;
  bool details = false;
  bool secrets = false;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == u"--json") {
      json = true;
    } else if (args[i] == u"--show-secrets") {
      secrets = true;
    } else if (args[i] == u"--details") {
      details = true;
    } else if (args[i] == u"--seconds") {
      const auto value = TakeValue(args, i);
      const auto n = value ? ParseBounded(*value, 1, kMaxSearchSeconds) : std::nullopt;
      if (!n) {
        PrintErr(QStringLiteral("ipcam-cli search: --seconds needs a whole number from 1 to %1")
                     .arg(kMaxSearchSeconds));
        return Exit::Usage;
      }
      seconds = *n;
    } else {
      PrintErr(QStringLiteral("ipcam-cli search: unknown argument \"%1\"").arg(args[i]));
      PrintErr(QStringLiteral("usage: ipcam-cli search [--seconds N] [--json [--show-secrets]] [--details]"));
      return Exit::Usage;
    }
  }

  return WithSearchedSession(seconds, [&](SearchSession &session, const AppConfig &) {
    if (details)
      fetchLateDetails(session);
    if (json)
      printJson(session.list(), secrets);
    else
      printTable(session.list());
    return Exit::Ok;
  });
}
