// A batch set through the batch runner against simulated standard cameras whose device service
// answers every request after a delay: the whole batch's time against one camera's time
// (100 x one camera, run one after another; the goal 100 / concurrency x one camera), and how
// long this process's event loop stalls meanwhile. The set is the one the address batch makes of a
// name (the cameras keep their addresses, so nothing but loopback is needed). Prints "result
// KEY VALUE" lines; nothing is asserted.
//
// bench-batch-set --sim PATH [--cameras N] [--delay-ms MS] [--concurrency C]
// Everything runs on loopback: the simulator (started here) puts its cameras on 127.0.10.x, its
// discovery group on 127.0.0.1 and announces nothing; the session's endpoints are loopback and
// its sockets stay closed (the sets go over each camera's web server only).
#include "bench/BenchProcess.h"
#include "camweb/FamilyWeb.h"
#include "core/AppConfig.h"
#include "core/Families.h"
#include "core/OnvifData.h"
#include "discovery/search/SearchSession.h"
#include "discovery/set/BatchRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kProbeMs = 10;
constexpr quint16 kHttpPort = 8080;
constexpr int kMaxBatchMs = 30 * 60 * 1000; // every wait is bounded

QString argument(const QStringList &args, const QString &name, const QString &fallback = {})
{
  const qsizetype i = args.indexOf(name);
  return i > 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
}

QString uuidOf(int i)
{
  return QStringLiteral("0a0b0c0d-1111-4222-8333-%1").arg(i, 12, 10, QLatin1Char('0'));
}

QString ipOf(int i)
{
  return QStringLiteral("127.0.10.%1").arg(i + 1);
}

// The camera as a search would have listed it.
TDevInfo listed(int i)
{
  TDevInfo c;
  c.nDevType = FamilyType::ONVIF;
  c.szIP = ipOf(i).toLatin1();
  c.szSubMask = "255.255.255.0";
  c.Port = kHttpPort;
  c.szName = QStringLiteral("Cam %1").arg(i + 1).toUtf8();
  OnvifData::Values v;
  v.endpoint = QStringLiteral("urn:uuid:") + uuidOf(i);
  v.servicePath = QStringLiteral("/onvif/device_service");
  v.serviceHost = ipOf(i);
  v.servicePort = kHttpPort;
  c.familyData = std::make_shared<const OnvifData>(v);
  return c;
}

struct Outcome
{
  double ms = 0;
  double longestStallMs = 0;
  int confirmed = 0;
  int rows = 0;
};

// Sets a name on cameras [0, n) through one batch run and measures it.
Outcome runBatch(SearchSession &session, const AppConfig &config, int n, int concurrency, int round)
{
  std::vector<BatchEntry> entries;
  for (int i = 0; i < n; ++i) {
    BatchEntry e;
    e.camera = listed(i);
    e.change.name = QStringLiteral("Bench %1-%2").arg(round).arg(i + 1);
    entries.push_back(std::move(e));
  }
  const WebLimits limits = WebLimits::FromConfig(config);
  BatchRun run(session, config.setAnswerTimeoutMs, WebSetters(limits), AccountReaders(limits));
  run.setConcurrency(concurrency);
  run.setConfirmWindowMs(0);
  QHash<int, BatchAccount> accounts;
  accounts.insert(FamilyType::ONVIF, {QStringLiteral("admin"), QStringLiteral("admin")});

  Outcome o;
  o.rows = n;
  QEventLoop loop;
  QObject::connect(&run, &BatchRun::finished, &loop, &QEventLoop::quit);
  Clock::time_point last = Clock::now();
  QTimer probe;
  probe.setTimerType(Qt::PreciseTimer);
  QObject::connect(&probe, &QTimer::timeout, &probe, [&] {
    o.longestStallMs = std::max(o.longestStallMs, msSince(last) - kProbeMs);
    last = Clock::now();
  });
  QTimer::singleShot(kMaxBatchMs, &loop, &QEventLoop::quit);
  const Clock::time_point start = Clock::now();
  probe.start(kProbeMs);
  run.start(std::move(entries), accounts);
  if (run.isRunning())
    loop.exec();
  o.ms = msSince(start);
  for (const BatchRowResult &r : run.results())
    o.confirmed += r.state == BatchState::Confirmed;
  return o;
}

} // namespace

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString simPath = argument(args, QStringLiteral("--sim"));
  const int cameras =
      std::clamp(argument(args, QStringLiteral("--cameras"), QStringLiteral("100")).toInt(), 1, 250);
  const int delayMs =
      std::clamp(argument(args, QStringLiteral("--delay-ms"), QStringLiteral("200")).toInt(), 0, 5000);
  AppConfig config;
  const int concurrency = std::clamp(
      argument(args, QStringLiteral("--concurrency"), QString::number(config.batchConcurrency)).toInt(),
      AppConfig::kMinBatchConcurrency, AppConfig::kMaxBatchConcurrency);
  if (simPath.isEmpty()) {
    std::fputs("usage: bench-batch-set --sim PATH [--cameras N] [--delay-ms MS] [--concurrency C]\n", stderr);
    return 2;
  }

  QTemporaryDir dir;
  QJsonArray list;
  for (int i = 0; i < cameras; ++i)
    list.append(QJsonObject{{QStringLiteral("family"), QStringLiteral("ONVIF")},
                            {QStringLiteral("uuid"), uuidOf(i)},
                            {QStringLiteral("name"), QStringLiteral("Cam %1").arg(i + 1)},
                            {QStringLiteral("ip"), ipOf(i)},
                            {QStringLiteral("port"), kHttpPort},
                            {QStringLiteral("hello"), false},
                            {QStringLiteral("lateReplyMs"), delayMs}});
  QFile file(dir.filePath(QStringLiteral("cams.json")));
  if (!file.open(QIODevice::WriteOnly))
    return 1;
  file.write(QJsonDocument(QJsonObject{{QStringLiteral("cameras"), list}}).toJson());
  file.close();

  // Discovery on loopback only (the simulator would otherwise join and answer the real group).
  QProcess sim;
  sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  sim.start(simPath, {QStringLiteral("--config"), file.fileName(), QStringLiteral("--web"),
                      QStringLiteral("--onvif-group"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                      QStringLiteral("ONVIF=0")});
  if (!sim.waitForStarted(10000))
    return 1;
  bool ready = false;
  for (int i = 0; i < 100 && !ready; ++i) {
    sim.waitForReadyRead(100);
    ready = sim.readAllStandardOutput().contains("ready");
  }
  if (!ready) {
    std::fputs("the simulator did not get ready\n", stderr);
    sim.kill();
    return 1;
  }

  DiscoveryEndpoints &e = config.endpoints;
  e.broadcastAddress = e.k5Group = e.onvifGroup = QStringLiteral("127.0.0.1");
  SearchSession session(ListLayout::Finder, config); // never opened: it sends nothing

  std::printf("result cameras %d\nresult reply_delay_ms %d\nresult concurrency %d\n", cameras, delayMs,
              concurrency);
  const Outcome one = runBatch(session, config, 1, 1, 1);
  std::printf("result one_camera_ms %.0f\nresult one_camera_confirmed %d\n", one.ms, one.confirmed);
  const Outcome all = runBatch(session, config, cameras, concurrency, 2);
  const double serial = cameras * one.ms;
  const double goal = serial / concurrency;
  std::printf("result batch_ms %.0f\nresult batch_confirmed %d of %d\n", all.ms, all.confirmed, all.rows);
  std::printf("result one_after_another_ms %.0f (%d x one camera)\n", serial, cameras);
  std::printf("result ideal_ms %.0f (%d / %d x one camera)\n", goal, cameras, concurrency);
  std::printf("result batch_vs_ideal %.2f (goal: 1.5 at most)\n", all.ms / goal);
  std::printf("result longest_event_loop_stall_ms %.1f\n", all.longestStallMs);
  sim.terminate();
  if (!sim.waitForFinished(5000))
    sim.kill();
  return 0;
}
