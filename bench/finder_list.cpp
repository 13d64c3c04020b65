// The finder's list (model, filter and view, offscreen) with many rows and no network: rows
// listed per batch of replies, a sort by a column, a keystroke in the filter to the list
// repainted, one aging tick, and a row selection. Records are made in memory the way a family
// parser hands them over, so nothing is sent anywhere. Prints "result KEY VALUE" lines;
// nothing is asserted.
//
// bench-finder-list [--rows N]
#include "bench/BenchProcess.h"
#include "core/Families.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/list/ListSink.h"
#include "finder/DeviceFilter.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kMaxRows = 200'000;

TDevInfo camera(int i)
{
  static constexpr std::array<int, 5> families{FamilyType::K9, FamilyType::W, FamilyType::K5, FamilyType::W4,
                                               FamilyType::K8};
  TDevInfo r;
  r.nDevType = families[static_cast<std::size_t>(i) % families.size()];
  const QByteArray mac = QByteArray::number(0x025300000000LL + i, 16).rightJustified(12, '0');
  r.szMac = mac.left(2) + ':' + mac.mid(2, 2) + ':' + mac.mid(4, 2) + ':' + mac.mid(6, 2) + ':' +
            mac.mid(8, 2) + ':' + mac.mid(10, 2);
  r.szIP = "10." + QByteArray::number(i >> 16) + '.' + QByteArray::number((i >> 8) & 255) + '.' +
           QByteArray::number(i & 255);
  r.szName = "Camera " + QByteArray::number(i);
  r.szSubMask = "255.0.0.0";
  r.szGateway = "10.0.0.1";
  r.szVersion = "V1." + QByteArray::number(i % 97);
  r.Port = static_cast<std::uint16_t>(80 + i % 9000);
  r.szMultiIP = r.szMac; // K5 rows are keyed by this field
  r.nCnt = Family(r.nDevType).parsedLifetime;
  return r;
}

double timed(const std::function<void()> &work)
{
  const Clock::time_point t0 = Clock::now();
  work();
  QCoreApplication::processEvents(); // the view repaints
  return msSince(t0);
}

int argument(const QStringList &args, const QString &name, int fallback)
{
  const qsizetype i = args.indexOf(name);
  return i > 0 && i + 1 < args.size() ? args.at(i + 1).toInt() : fallback;
}

} // namespace

int main(int argc, char **argv)
{
  QApplication app(argc, argv);
  const int rows =
      std::clamp(argument(QApplication::arguments(), QStringLiteral("--rows"), 10'000), 1, kMaxRows);

  DeviceList list(ListLayout::Finder);
  DeviceListModel model(list);
  DeviceFilter filter(model);
  QTreeView view;
  view.setUniformRowHeights(true);
  view.setRootIsDecorated(false);
  view.setSelectionMode(QAbstractItemView::ExtendedSelection);
  view.setSelectionBehavior(QAbstractItemView::SelectRows);
  view.setModel(&filter);
  view.header()->setSectionResizeMode(QHeaderView::Interactive);
  model.followSelection(view.selectionModel());
  view.resize(1200, 800);
  view.show();
  QCoreApplication::processEvents();

  std::vector<TDevInfo> cams;
  cams.reserve(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i)
    cams.push_back(camera(i));

  // Listing: replies in batches of 1,000, the view repainted after each batch.
  std::vector<double> batches;
  const double cpu0 = cpuSeconds();
  for (int first = 0; first < rows; first += 1000)
    batches.push_back(timed([&] {
      for (int i = first; i < std::min(rows, first + 1000); ++i)
        SinkReply(list, ListLayout::Finder, cams[static_cast<std::size_t>(i)]);
    }));
  double total = 0;
  for (double b : batches)
    total += b;
  std::printf("listed %d rows in %.1f ms (CPU %.2f s): first 1,000 %.1f ms, last 1,000 %.1f ms\n",
              list.count(), total, cpuSeconds() - cpu0, batches.front(), batches.back());
  std::printf("result list_rows %d\nresult list_total_ms %.1f\nresult list_first1000_ms %.1f\n"
              "result list_last1000_ms %.1f\n",
              list.count(), total, batches.front(), batches.back());

  // Every row answers again: nothing changes, nothing is repainted.
  const double again = timed([&] {
    for (const TDevInfo &c : cams)
      SinkReply(list, ListLayout::Finder, c);
  });
  std::printf("%d unchanged replies: %.1f ms (%.2f us each)\nresult reply_unchanged_us %.2f\n", rows, again,
              1000 * again / rows, 1000 * again / rows);

  // Sorting by columns.
  for (int column : {2, 4, 7, 1, 3}) {
    const double ms = timed([&] { model.sort(column, Qt::AscendingOrder); });
    std::printf("sort by column %d: %.1f ms\nresult sort_col%d_ms %.1f\n", column, ms, column, ms);
  }

  // Selection to the view's current row.
  std::vector<double> selections;
  for (int i = 0; i < 100; ++i) {
    const int row = (i * 7919) % filter.rowCount();
    selections.push_back(timed([&] { view.setCurrentIndex(filter.index(row, 0)); }));
  }
  std::printf("100 selections: median %.2f ms, longest %.2f ms\n", percentile(selections, 0.5),
              percentile(selections, 1.0));

  // Typing in the filter and taking it back, a keystroke at a time.
  std::vector<double> keys;
  const QString typed = QStringLiteral("10.0.3");
  int narrowest = filter.rowCount();
  for (qsizetype n = 1; n <= typed.size(); ++n) {
    keys.push_back(timed([&] { filter.setText(typed.left(n)); }));
    narrowest = std::min(narrowest, filter.rowCount());
  }
  for (qsizetype n = typed.size() - 1; n >= 0; --n)
    keys.push_back(timed([&] { filter.setText(typed.left(n)); }));
  const int back = filter.rowCount();
  const double word = timed([&] { filter.setText(QStringLiteral("camera 99")); });
  std::printf("%zu filter keystrokes (down to %d rows, back to %d): median %.2f ms, longest %.2f ms; "
              "\"camera 99\" at once %.1f ms (%d rows)\n",
              keys.size(), narrowest, back, percentile(keys, 0.5), percentile(keys, 1.0), word,
              filter.rowCount());
  std::printf("result filter_key_median_ms %.2f\nresult filter_key_max_ms %.2f\n", percentile(keys, 0.5),
              percentile(keys, 1.0));
  filter.setText({});

  // One aging tick with every row listed (nothing expires).
  for (int i = 0; i < rows; ++i)
    list.record(i)->nCnt = 100;
  const double tick = timed([&] { list.age(); });
  std::printf("aging tick over %d rows: %.2f ms\nresult age_tick_ms %.2f\nresult rss_kib %ld\n", rows, tick,
              tick, rssKiB());

  // Every camera silent for two cycles (a switch gone): the tick that dims every row, then
  // every row heard again.
  list.age();
  const double dim = timed([&] { list.age(); });
  const double undim = timed([&] {
    for (const TDevInfo &c : cams)
      SinkReply(list, ListLayout::Finder, c);
  });
  std::printf("the tick dimming all %d rows: %.1f ms; all heard again: %.1f ms\nresult dim_tick_ms %.1f\n"
              "result undim_all_ms %.1f\n",
              rows, dim, undim, dim, undim);
  return 0;
}
