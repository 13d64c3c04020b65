// The finder window (offscreen) listing many cameras: how long until all are listed, the CPU it
// takes per second while they stay listed, the longest the event loop stalls meanwhile, the
// cells the model reports changed per second, how long a row selection takes to fill the
// details tabs (painted), how long a sort by a column takes, and how long from a keystroke in
// the filter box to the list repainted. Prints "result KEY VALUE" lines; nothing is asserted.
//
// bench-finder-window --expect N [--seconds S] [--selections K]
// It searches the real broadcast and multicast targets, so it runs only inside a network
// namespace (bench/finder_window.sh builds one).
#include "bench/BenchProcess.h"
#include "core/AppConfig.h"
#include "core/SettingsStore.h"
#include "finder/DevFinder.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Every wait is bounded, whatever the arguments say.
constexpr int kMaxListMs = 60'000;
constexpr int kMaxSeconds = 600;
constexpr int kMaxSelections = 10'000;
constexpr int kProbeMs = 10;

int argument(const QStringList &args, const QString &name, int fallback)
{
  const qsizetype i = args.indexOf(name);
  return i > 0 && i + 1 < args.size() ? args.at(i + 1).toInt() : fallback;
}

// Runs the event loop for ms milliseconds and returns the longest gap between two ticks of a
// short timer beyond its interval: the longest the window could not react.
double longestStallMs(int ms)
{
  double longest = 0;
  Clock::time_point last = Clock::now();
  QTimer probe;
  probe.setTimerType(Qt::PreciseTimer);
  QObject::connect(&probe, &QTimer::timeout, &probe, [&] {
    longest = std::max(longest, msSince(last) - kProbeMs);
    last = Clock::now();
  });
  probe.start(kProbeMs);
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  return longest;
}

} // namespace

int main(int argc, char **argv)
{
  if (!inPrivateNetns()) {
    std::fprintf(stderr, "bench-finder-window searches the real network targets: run it in a network "
                         "namespace (bench/finder_window.sh)\n");
    return 2;
  }
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  const int expect = argument(args, QStringLiteral("--expect"), 1000);
  const int seconds = std::clamp(argument(args, QStringLiteral("--seconds"), 10), 1, kMaxSeconds);
  const int selections = std::clamp(argument(args, QStringLiteral("--selections"), 200), 1, kMaxSelections);

  TfrmDevFinder window(AppConfig::Load(SettingsStore()));
  window.resize(1000, 700);
  window.show();
  auto *view = window.findChild<QTreeView *>(QStringLiteral("ListView"));
  auto *ip = window.findChild<QLineEdit *>(QStringLiteral("edtip"));
  QAbstractItemModel *model = view->model();

  long changedCells = 0;
  QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                   [&changedCells](const QModelIndex &from, const QModelIndex &to) {
                     changedCells += long(to.row() - from.row() + 1) * (to.column() - from.column() + 1);
                   });

  // Listing: until every camera has a row.
  const Clock::time_point start = Clock::now();
  const double cpuStart = cpuSeconds();
  double stallWhileListing = 0;
  while (model->rowCount() < expect && msSince(start) < kMaxListMs)
    stallWhileListing = std::max(stallWhileListing, longestStallMs(100));
  const double listMs = msSince(start);
  std::printf("listed %d of %d cameras in %.0f ms (longest stall meanwhile %.1f ms, CPU %.2f s)\n",
              model->rowCount(), expect, listMs, stallWhileListing, cpuSeconds() - cpuStart);
  std::printf("result listed %d\nresult list_ms %.0f\nresult list_stall_ms %.1f\n", model->rowCount(), listMs,
              stallWhileListing);
  if (model->rowCount() < expect)
    return 1;

  // Idle listing: every camera answers every second, nothing changes.
  changedCells = 0;
  const double cpuIdle = cpuSeconds();
  const Clock::time_point idleStart = Clock::now();
  const double idleStall = longestStallMs(seconds * 1000);
  const double idleWall = msSince(idleStart) / 1000;
  const double idleCpuPct = 100 * (cpuSeconds() - cpuIdle) / idleWall;
  std::printf("idle for %d s with %d rows: %.2f%% of a core, longest stall %.1f ms, %.1f cells signalled "
              "changed per second, RSS %ld KiB\n",
              seconds, model->rowCount(), idleCpuPct, idleStall, double(changedCells) / idleWall, rssKiB());
  std::printf("result idle_cpu_pct %.2f\nresult idle_stall_ms %.1f\nresult idle_changed_cells_per_s %.1f\n"
              "result rss_kib %ld\n",
              idleCpuPct, idleStall, double(changedCells) / idleWall, rssKiB());

  // Selection: from the click to the details painted, spread over the list.
  std::vector<double> times;
  int wrong = 0;
  for (int i = 0; i < selections && model->rowCount() > 0; ++i) {
    const int row = int((long(i) * 7919) % model->rowCount());
    const Clock::time_point t0 = Clock::now();
    view->setCurrentIndex(model->index(row, 0));
    QCoreApplication::processEvents(); // the pane repaints
    times.push_back(msSince(t0));
    if (ip->text() != model->index(row, 2).data().toString())
      ++wrong;
  }
  std::printf("%zu selections: median %.2f ms, 95th percentile %.2f ms, longest %.2f ms (%d showed another "
              "camera's address)\n",
              times.size(), percentile(times, 0.5), percentile(times, 0.95), percentile(times, 1.0), wrong);
  std::printf("result select_median_ms %.2f\nresult select_p95_ms %.2f\nresult select_max_ms %.2f\n"
              "result select_wrong %d\n",
              percentile(times, 0.5), percentile(times, 0.95), percentile(times, 1.0), wrong);

  // Sorting by a column: the one-shot sort and the repaint after it.
  for (int column : {2, 4, 1}) {
    const Clock::time_point t0 = Clock::now();
    window.ListViewColumnClick(column);
    QCoreApplication::processEvents();
    const double ms = msSince(t0);
    std::printf("sort by column %d of %d rows: %.1f ms\nresult sort_col%d_ms %.1f\n", column,
                model->rowCount(), ms, column, ms);
  }

  // The filter: each keystroke to the list repainted, typing an address and taking it back.
  auto *filter = window.findChild<QLineEdit *>(QStringLiteral("edtFilter"));
  std::vector<double> keys;
  auto key = [&](int code, const QString &text) {
    const Clock::time_point t0 = Clock::now();
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(filter, &press);
    QCoreApplication::sendEvent(filter, &release);
    QCoreApplication::processEvents(); // the list repaints
    keys.push_back(msSince(t0));
  };
  filter->setFocus();
  const QString typed = QStringLiteral("192.0.2.1");
  int narrowest = model->rowCount();
  for (QChar c : typed) {
    key(c.unicode(), QString(c));
    narrowest = std::min(narrowest, model->rowCount());
  }
  for (qsizetype i = 0; i < typed.size(); ++i)
    key(Qt::Key_Backspace, QString());
  std::printf("%zu keystrokes in the filter (down to %d rows shown, back to %d): median %.2f ms, longest "
              "%.2f ms\n",
              keys.size(), narrowest, model->rowCount(), percentile(keys, 0.5), percentile(keys, 1.0));
  std::printf("result filter_key_median_ms %.2f\nresult filter_key_max_ms %.2f\n", percentile(keys, 0.5),
              percentile(keys, 1.0));
  return 0;
}
