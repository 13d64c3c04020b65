#include "discovery/set/BatchRunner.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Fake jobs: each row makes `steps` requests, one after another, each answered after a few
// milliseconds (row-dependent, so rows end out of order), and notes every step and start.
struct Rig
{
  struct Event
  {
    int row;
    int step; // -1: started
  };
  BatchRunner runner;
  std::vector<Event> events;
  std::vector<int> lanes;
  int running = 0, maxRunning = 0;
  int steps = 3;
  QObject life;

  std::vector<BatchRunner::Job> jobs(const std::vector<int> &rowLanes)
  {
    lanes = rowLanes;
    std::vector<BatchRunner::Job> out;
    out.reserve(rowLanes.size());
    int next = 0;
    for (const int lane : rowLanes)
      out.push_back({lane, [this, row = next++](BatchRunner::Done done) {
                       events.push_back({row, -1});
                       maxRunning = std::max(maxRunning, ++running);
                       step(row, 0, std::move(done));
                     }});
    return out;
  }

  void step(int row, int n, BatchRunner::Done done)
  {
    if (n == steps) {
      --running;
      return done();
    }
    QTimer::singleShot(1 + (row * 7) % 5, &life, [this, row, n, done = std::move(done)]() mutable {
      events.push_back({row, n});
      step(row, n + 1, std::move(done));
    });
  }

  // Per row, the steps in the order they were made.
  QList<int> stepsOf(int row) const
  {
    QList<int> out;
    for (const Event &e : events)
      if (e.row == row && e.step >= 0)
        out << e.step;
    return out;
  }

  // Whether two rows of one lane were ever under way at once.
  bool laneOverlapped() const
  {
    QHash<int, int> busy; // lane -> row under way
    for (const Event &e : events) {
      const int lane = lanes[std::size_t(e.row)];
      if (lane < 0)
        continue;
      if (e.step == -1) {
        if (busy.contains(lane))
          return true;
        busy.insert(lane, e.row);
      } else if (e.step == steps - 1) {
        busy.remove(lane);
      }
    }
    return false;
  }
};

} // namespace

class TestBatchRunner : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void boundAndLanes_data()
  {
    QTest::addColumn<int>("concurrency");
    QTest::addColumn<std::vector<int>>("lanes");
    QTest::addColumn<int>("expectedAtOnce"); // the most rows under way at once
    constexpr int N = BatchRunner::kNoLane;
    QTest::newRow("one at a time") << 1 << std::vector<int>(10, N) << 1;
    QTest::newRow("eight of twenty") << 8 << std::vector<int>(20, N) << 8;
    QTest::newRow("bound above the rows") << 32 << std::vector<int>(5, N) << 5;
    QTest::newRow("out of range: 32 at most") << 1000 << std::vector<int>(40, N) << 32;
    QTest::newRow("out of range: 1 at least") << 0 << std::vector<int>(4, N) << 1;
    // Two families' cameras one after another each, the others beside them.
    QTest::newRow("two lanes among free rows") << 8 << std::vector<int>{3, 3, N, 8, 3, N, 8, N, 3, N} << 6;
    QTest::newRow("one lane only") << 8 << std::vector<int>(6, 3) << 1;
  }
  void boundAndLanes()
  {
    QFETCH(int, concurrency);
    QFETCH(std::vector<int>, lanes);
    QFETCH(int, expectedAtOnce);
    Rig rig;
    rig.runner.setConcurrency(concurrency);
    QSignalSpy finished(&rig.runner, &BatchRunner::finished);
    rig.runner.start(rig.jobs(lanes));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(rig.maxRunning, expectedAtOnce);
    QVERIFY(!rig.laneOverlapped());
    for (int row = 0; row < int(lanes.size()); ++row) {
      QCOMPARE(rig.runner.state(row), BatchRunner::RowState::Ended);
      QCOMPARE(rig.stepsOf(row), (QList{0, 1, 2})); // each request once, in order
    }
    // A lane's rows take their turns in row order.
    QHash<int, int> lastStarted;
    for (const Rig::Event &e : rig.events)
      if (e.step == -1 && lanes[std::size_t(e.row)] >= 0) {
        QVERIFY(lastStarted.value(lanes[std::size_t(e.row)], -1) < e.row);
        lastStarted.insert(lanes[std::size_t(e.row)], e.row);
      }
  }

  void stopStartsNothingMoreAndLetsTheRunningEnd()
  {
    Rig rig;
    rig.runner.setConcurrency(3);
    QSignalSpy finished(&rig.runner, &BatchRunner::finished);
    QSignalSpy ended(&rig.runner, &BatchRunner::rowEnded);
    rig.runner.start(rig.jobs(std::vector<int>(10, BatchRunner::kNoLane)));
    QTRY_COMPARE(rig.runner.runningCount(), 3);
    QCOMPARE(rig.running, 3);
    rig.runner.stop();
    // The rows never started say so at once; the running ones are still under way.
    QCOMPARE(ended.size(), 7);
    QCOMPARE(finished.size(), 0);
    QVERIFY(rig.runner.isRunning());
    QVERIFY(finished.wait(10000));
    QCOMPARE(ended.size(), 10);
    for (int row = 0; row < 10; ++row) {
      QCOMPARE(rig.runner.state(row),
               row < 3 ? BatchRunner::RowState::Ended : BatchRunner::RowState::NotStarted);
      QCOMPARE(rig.stepsOf(row), row < 3 ? (QList{0, 1, 2}) : QList<int>{});
    }
    QVERIFY(!rig.runner.isRunning());
  }

  void jobsThatEndAtOnce()
  {
    // Rows that end within their own start (nothing to send) do not hold a place, nor recurse.
    BatchRunner runner;
    runner.setConcurrency(2);
    int started = 0;
    std::vector<BatchRunner::Job> jobs;
    jobs.reserve(5000);
    for (int i = 0; i < 5000; ++i)
      jobs.push_back({i % 2 ? 3 : BatchRunner::kNoLane, [&started](const BatchRunner::Done &done) {
                        ++started;
                        done();
                      }});
    QSignalSpy finished(&runner, &BatchRunner::finished);
    runner.start(std::move(jobs));
    QCOMPARE(started, 0); // from the event loop, never from within start()
    QVERIFY(finished.wait(10000));
    QCOMPARE(started, 5000);
    QCOMPARE(runner.endedCount(), 5000);
  }
};

QTEST_MAIN(TestBatchRunner)
#include "tst_batchrunner.moc"
