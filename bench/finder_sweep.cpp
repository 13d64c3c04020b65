// The finder window (offscreen) searching a large block by address, with the list of targets
// and the rate from its settings: the datagrams actually sent per second over a steady window
// (counted by the sweep, on the interface that leaves this namespace, and on the sink's
// interface behind the router), the CPU the window takes, and how long its event loop stalls
// meanwhile (longest, median, 99th percentile). Prints "result KEY VALUE" lines; nothing is
// asserted.
//
// bench-finder-sweep [--warmup S] [--seconds S] [--out-interface IF]
//                    [--sink-netns NS --sink-interface IF]
// It sends to the real broadcast and multicast targets and to every target address, so it runs
// only inside a network namespace (bench/finder_sweep.sh builds them).
#include "bench/BenchProcess.h"
#include "core/AppConfig.h"
#include "core/SettingsStore.h"
#include "discovery/search/SearchSession.h"
#include "finder/DevFinder.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Every wait is bounded, whatever the arguments say.
constexpr int kMaxSeconds = 600;
constexpr int kProbeMs = 10;
constexpr int kCounterReadMs = 5000;

QString argument(const QStringList &args, const QString &name, const QString &fallback = {})
{
  const qsizetype i = args.indexOf(name);
  return i > 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
}

// Milliseconds this (the UI) thread has spent waiting for a CPU while it could run: the part of
// a stall the machine's other work causes, not the window's. -1 where the kernel does not say.
double runQueueMs()
{
  QFile f(QStringLiteral("/proc/thread-self/schedstat"));
  if (!f.open(QIODevice::ReadOnly))
    return -1;
  const QList<QByteArray> fields = f.readAll().split(' ');
  bool ok = false;
  const double ns = fields.value(1).toDouble(&ok);
  return ok ? ns / 1e6 : -1;
}

struct Stalls
{
  std::vector<double> ms;   // per probe tick, beyond its interval
  double longest = 0;       // the longest of them
  double longestWaitMs = 0; // of which waiting for a CPU
  int over50 = 0;           // ticks late by more than 50 ms
  int over50Waiting = 0;    // of which more than half the time waiting for a CPU
};

// Runs the event loop for ms milliseconds; every gap between two ticks of a short timer beyond
// its interval is a time the window could not react.
Stalls stallsDuring(int ms)
{
  Stalls s;
  s.ms.reserve(std::size_t(ms / kProbeMs) + 16);
  Clock::time_point last = Clock::now();
  double lastWait = runQueueMs();
  QTimer probe;
  probe.setTimerType(Qt::PreciseTimer);
  QObject::connect(&probe, &QTimer::timeout, &probe, [&] {
    const double stall = std::max(0.0, msSince(last) - kProbeMs);
    const double wait = runQueueMs();
    const double waited = lastWait >= 0 && wait >= 0 ? wait - lastWait : -1;
    s.ms.push_back(stall);
    if (stall > s.longest) {
      s.longest = stall;
      s.longestWaitMs = waited;
    }
    if (stall > 50) {
      ++s.over50;
      if (waited > (stall + kProbeMs) / 2)
        ++s.over50Waiting;
    }
    last = Clock::now();
    lastWait = wait;
  });
  probe.start(kProbeMs);
  runEventLoopFor(ms);
  return s;
}

// A packet counter of an interface; -1 when it cannot be read. The sink's lives in another
// namespace, read through `ip netns exec` (blocking, but only outside the measured window).
double ownCounter(const QString &interface, const char *which)
{
  if (interface.isEmpty())
    return -1;
  QFile f(QStringLiteral("/sys/class/net/%1/statistics/%2").arg(interface, QLatin1StringView(which)));
  if (!f.open(QIODevice::ReadOnly))
    return -1;
  bool ok = false;
  const double n = f.readAll().trimmed().toDouble(&ok);
  return ok ? n : -1;
}

double sinkCounter(const QString &netns, const QString &interface)
{
  if (netns.isEmpty() || interface.isEmpty())
    return -1;
  QProcess p;
  p.start(QStringLiteral("ip"),
          {QStringLiteral("netns"), QStringLiteral("exec"), netns, QStringLiteral("cat"),
           QStringLiteral("/sys/class/net/%1/statistics/rx_packets").arg(interface)});
  if (!p.waitForFinished(kCounterReadMs) || p.exitCode() != 0) {
    p.kill();
    p.waitForFinished(kCounterReadMs);
    return -1;
  }
  bool ok = false;
  const double n = p.readAllStandardOutput().trimmed().toDouble(&ok);
  return ok ? n : -1;
}

struct Sample
{
  Clock::time_point at;
  double cpu = 0;
  double swept = 0;
  double out = 0;
  double sink = 0;
};

// The sink is read first at the start and last at the end, so its window holds the other one.
Sample sample(TfrmDevFinder &window, const QStringList &args, bool start)
{
  const QString sinkNs = argument(args, QStringLiteral("--sink-netns"));
  const QString sinkIf = argument(args, QStringLiteral("--sink-interface"));
  Sample s;
  if (start)
    s.sink = sinkCounter(sinkNs, sinkIf);
  s.at = Clock::now();
  s.cpu = cpuSeconds();
  s.swept = double(window.session().targetSweep().datagramsSent());
  s.out = ownCounter(argument(args, QStringLiteral("--out-interface")), "tx_packets");
  if (!start)
    s.sink = sinkCounter(sinkNs, sinkIf);
  return s;
}

void printRate(const char *key, const char *what, double from, double to, double seconds, int limit)
{
  if (from < 0 || to < 0) {
    std::printf("  %s: not counted\n", what);
    return;
  }
  const double rate = (to - from) / seconds;
  const double off = 100 * (rate - limit) / limit;
  std::printf("  %-44s %9.0f datagrams/s  (%+.2f%% against the limit)\n", what, rate, off);
  std::printf("result %s_per_s %.0f\nresult %s_off_pct %.2f\n", key, rate, key, off);
}

} // namespace

int main(int argc, char **argv)
{
  if (!inPrivateNetns()) {
    std::fprintf(stderr, "bench-finder-sweep sends to the real network targets: run it in a network "
                         "namespace (bench/finder_sweep.sh)\n");
    return 2;
  }
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  const int warmup =
      std::clamp(argument(args, QStringLiteral("--warmup"), QStringLiteral("3")).toInt(), 0, 60);
  const int seconds =
      std::clamp(argument(args, QStringLiteral("--seconds"), QStringLiteral("15")).toInt(), 1, kMaxSeconds);

  const AppConfig config = AppConfig::Load(SettingsStore());
  TfrmDevFinder window(config);
  window.resize(1000, 700);
  window.show();
  const TargetSweep &sweep = window.session().targetSweep();
  const int limit = sweep.rate();
  if (sweep.targets().ranges.isEmpty()) {
    std::fprintf(stderr, "no search targets in the settings (SearchTargets)\n");
    return 1;
  }
  std::printf("targets %s: %llu addresses, limit %d datagrams/s\n", qPrintable(config.searchTargets),
              static_cast<unsigned long long>(sweep.targets().count()), limit);

  // The window starts searching when shown; the first seconds open sockets and paint.
  runEventLoopFor(warmup * 1000);
  const Sample a = sample(window, args, true);
  const double waitA = runQueueMs();
  const Stalls stalls = stallsDuring(seconds * 1000);
  const double waitB = runQueueMs();
  const Sample b = sample(window, args, false);
  const double wall = std::chrono::duration<double>(b.at - a.at).count();

  std::printf("steady window of %.2f s after %d s:\n", wall, warmup);
  printRate("swept", "counted by the sweep", a.swept, b.swept, wall, limit);
  // pc's interface to the router also carries each cycle's broadcast copies; the sink sees the
  // block only.
  printRate("out", "leaving pc to the router (and broadcasts)", a.out, b.out, wall, limit);
  printRate("sink", "arriving at the sink behind the router", a.sink, b.sink, wall, limit);
  const double cpuPct = 100 * (b.cpu - a.cpu) / wall;
  const double waitPct = waitA >= 0 && waitB >= 0 ? 100 * (waitB - waitA) / 1000 / wall : -1;
  const double longest = percentile(stalls.ms, 1.0);
  const double median = percentile(stalls.ms, 0.5);
  const double p99 = percentile(stalls.ms, 0.99);
  std::printf("  window process: %.1f%% of a core; its UI thread waited for a CPU %.1f%% of the time\n",
              cpuPct, waitPct);
  std::printf("  event-loop stall: longest %.1f ms (the thread waited for a CPU %.1f ms of that gap), median "
              "%.2f ms, "
              "99th percentile %.2f ms over %zu probes of %d ms; %d over 50 ms, %d of them mostly waiting "
              "for a CPU\n",
              longest, stalls.longestWaitMs, median, p99, stalls.ms.size(), kProbeMs, stalls.over50,
              stalls.over50Waiting);
  // The cameras behind the router, by family: they answer while the sweep goes on.
  QStringList families;
  for (int i = 0; i < window.session().list().count(); ++i)
    families << QString::fromLatin1(window.session().list().row(i).caption) + u' ' +
                    QString::fromLatin1(window.session().list().record(i)->szIP);
  families.sort();
  std::printf("  listed: %s; RSS %ld KiB\n", qPrintable(families.join(QStringLiteral(", "))), rssKiB());
  std::printf(
      "result limit %d\nresult cpu_pct %.1f\nresult run_queue_wait_pct %.1f\nresult stall_max_ms %.1f\n"
      "result stall_max_wait_ms %.1f\nresult stall_median_ms %.2f\nresult stall_p99_ms %.2f\n"
      "result stalls_over_50ms %d\nresult rows %lld\nresult swept_total %.0f\n",
      limit, cpuPct, waitPct, longest, stalls.longestWaitMs, median, p99, stalls.over50,
      static_cast<long long>(families.size()), b.swept);
  return 0;
}
