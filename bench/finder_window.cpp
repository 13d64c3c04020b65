// The finder window (offscreen) listing many cameras: how long from its first query until all
// are listed (in R fresh windows), the CPU it takes while they stay listed (per reply handled,
// apart as its own code and the kernel's), the longest the event loop stalls meanwhile, the
// cells the model reports changed per second, how long a row selection takes to fill the
// details tabs (painted), how long a sort by a column takes, and how long from a keystroke in
// the filter box to the list repainted. Prints "result KEY VALUE" lines; nothing is asserted.
//
// bench-finder-window --expect N [--rounds R] [--seconds S] [--selections K]
// --seconds 0 measures the listing only. It searches the real broadcast and multicast targets,
// so it runs only inside a network namespace (bench/finder_window.sh builds one).
#include "bench/BenchProcess.h"
#include "core/AppConfig.h"
#include "core/Families.h"
#include "core/SettingsStore.h"
#include "discovery/search/SearchSession.h"
#include "finder/DevFinder.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// Every wait is bounded, whatever the arguments say.
constexpr int kMaxListMs = 60'000;
constexpr int kMaxSeconds = 600;
constexpr int kMaxSelections = 10'000;
constexpr int kMaxRounds = 20;
constexpr int kQuietMs = 100;
constexpr int kMaxQuietWaitMs = 3'000;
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

struct Listing
{
  double ms = 0;      // from the first query until every camera had a row
  double stallMs = 0; // the longest stall meanwhile
  double cpuS = 0;
  int rows = 0;
};

// Notes when the window is told it is shown: its first query goes out right then, in its own
// handling of that event, after the layout and polish that showing takes.
class ShowWatch : public QObject
{
public:
  Clock::time_point at = Clock::now();
  bool eventFilter(QObject *watched, QEvent *event) override
  {
    if (event->type() == QEvent::Show)
      at = Clock::now();
    return QObject::eventFilter(watched, event);
  }
};

// Times the window's first listing from its first query, as the headless session is timed.
Listing listAll(TfrmDevFinder &window, int expect)
{
  QAbstractItemModel *model = window.findChild<QTreeView *>(QStringLiteral("ListView"))->model();
  Listing l;
  ShowWatch shown;
  window.installEventFilter(&shown);
  const Clock::time_point &start = shown.at;
  const double cpuStart = cpuSeconds();
  // Timed as the last row arrives, not when the stall probe below next looks.
  const QMetaObject::Connection watch =
      QObject::connect(model, &QAbstractItemModel::rowsInserted, model, [&] {
        if (l.rows < expect && model->rowCount() >= expect) {
          l.ms = msSince(start);
          l.cpuS = cpuSeconds() - cpuStart;
          l.rows = model->rowCount();
        }
      });
  window.show();
  while (l.rows < expect && msSince(start) < kMaxListMs)
    l.stallMs = std::max(l.stallMs, longestStallMs(kProbeMs * 2));
  QObject::disconnect(watch);
  window.removeEventFilter(&shown);
  if (l.rows < expect) {
    l.ms = msSince(start);
    l.rows = model->rowCount();
  }
  return l;
}

// Rounds 2..R each list afresh in a new window, after the last one's stragglers have gone.
std::vector<double> listAgain(int rounds, int expect, const AppConfig &config)
{
  std::vector<double> times;
  for (int i = 2; i <= rounds; ++i) {
    runEventLoopFor(1500);
    TfrmDevFinder window(config);
    window.resize(1000, 700);
    const Listing l = listAll(window, expect);
    if (l.rows >= expect)
      times.push_back(l.ms);
  }
  return times;
}

std::string joined(const std::vector<double> &values)
{
  std::string out;
  for (double v : values) {
    if (!out.empty())
      out += ',';
    out += std::to_string(std::lround(v));
  }
  return out.empty() ? "-" : out;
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
  const int rounds = std::clamp(argument(args, QStringLiteral("--rounds"), 1), 1, kMaxRounds);
  const int seconds = std::clamp(argument(args, QStringLiteral("--seconds"), 10), 0, kMaxSeconds);
  const int selections = std::clamp(argument(args, QStringLiteral("--selections"), 200), 1, kMaxSelections);
  const AppConfig config = AppConfig::Load(SettingsStore());

  std::optional<TfrmDevFinder> first(std::in_place, config);
  TfrmDevFinder &window = *first;
  window.resize(1000, 700);
  const Listing l = listAll(window, expect);
  auto *view = window.findChild<QTreeView *>(QStringLiteral("ListView"));
  auto *ip = window.findChild<QLineEdit *>(QStringLiteral("edtip"));
  QAbstractItemModel *model = view->model();
  std::printf("listed %d of %d cameras in %.0f ms (longest stall meanwhile %.1f ms, CPU %.2f s)\n", l.rows,
              expect, l.ms, l.stallMs, l.cpuS);
  std::printf("result listed %d\nresult list_ms %.0f\nresult list_stall_ms %.1f\n", l.rows, l.ms, l.stallMs);
  if (l.rows < expect)
    return 1;
  if (seconds == 0) {
    // Listing only: the first window goes, then the other rounds.
    first.reset();
    std::vector<double> times{l.ms};
    const std::vector<double> more = listAgain(rounds, expect, config);
    times.insert(times.end(), more.begin(), more.end());
    std::printf("%zu of %d rounds listed all %d: %s ms\n", times.size(), rounds, expect,
                joined(times).c_str());
    std::printf("result list_rounds %d\nresult list_complete %zu\nresult list_ms_each %s\n"
                "result list_ms_median %.1f\n",
                rounds, times.size(), joined(times).c_str(), percentile(times, 0.5));
    return 0;
  }

  long changedCells = 0;
  QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                   [&changedCells](const QModelIndex &from, const QModelIndex &to) {
                     changedCells += long(to.row() - from.row() + 1) * (to.column() - from.column() + 1);
                   });

  // Idle listing: every camera answers every second, nothing changes. The cost per reply is the
  // window's CPU over the datagrams its search handled, the kernel's part (system time) apart,
  // taken while no probe timer wakes the window; the longest stall is taken after it.
  // It starts in the quiet after a cycle's replies, so that it holds whole cycles: the listing
  // ends before its cycle's last replies are in.
  quint64 heard = window.session().datagramsReceived();
  for (int quiet = 0, waited = 0; quiet < kQuietMs && waited < kMaxQuietWaitMs; waited += kProbeMs) {
    runEventLoopFor(kProbeMs);
    const quint64 now = window.session().datagramsReceived();
    quiet = now == heard ? quiet + kProbeMs : 0;
    heard = now;
  }
  changedCells = 0;
  const CpuSplit cpuIdle = cpuSplit();
  const quint64 datagramsIdle = window.session().datagramsReceived();
  const Clock::time_point idleStart = Clock::now();
  runEventLoopFor(seconds * 1000);
  const double idleWall = msSince(idleStart) / 1000;
  const CpuSplit idleCpu = cpuSplit() - cpuIdle;
  const double replies = double(window.session().datagramsReceived() - datagramsIdle);
  const double changedPerS = double(changedCells) / idleWall;
  const double idleStall = longestStallMs(seconds * 1000);
  const double idleCpuPct = 100 * idleCpu.total() / idleWall;
  const double perReply = replies > 0 ? 1e6 / replies : -1;
  std::printf(
      "idle for %d s with %d rows: %.2f%% of a core, %.0f replies/s, %.2f us per reply (%.2f us its own "
      "code, %.2f us in the kernel), longest stall %.1f ms, %.1f cells signalled changed per second, "
      "RSS %ld KiB\n",
      seconds, model->rowCount(), idleCpuPct, replies / idleWall, idleCpu.total() * perReply,
      idleCpu.user * perReply, idleCpu.system * perReply, idleStall, changedPerS, rssKiB());
  std::printf("result idle_cpu_pct %.2f\nresult idle_replies_per_s %.0f\nresult idle_cpu_us_per_reply %.2f\n"
              "result idle_user_us_per_reply %.2f\nresult idle_system_us_per_reply %.2f\n"
              "result idle_stall_ms %.1f\nresult idle_changed_cells_per_s %.1f\nresult rss_kib %ld\n",
              idleCpuPct, replies / idleWall, idleCpu.total() * perReply, idleCpu.user * perReply,
              idleCpu.system * perReply, idleStall, changedPerS, rssKiB());

  // Selection: from the click to the details painted, spread over the list.
  std::vector<double> times;
  int wrong = 0;
  // Standard cameras tell their details only after a login, which would open the account
  // prompt: their rows are passed over.
  const QString loginFirst = QString::fromLatin1(Family(FamilyType::ONVIF).caption);
  for (int i = 0, row = 0; i < selections && model->rowCount() > 0; ++i) {
    row = int((long(row) + 7919) % model->rowCount());
    for (int step = 0; step < model->rowCount() && model->index(row, 0).data().toString() == loginFirst;
         ++step)
      row = (row + 1) % model->rowCount();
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
