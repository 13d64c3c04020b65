#pragma once

#include <QObject>

#include <functional>
#include <vector>

// Runs one job per row of a batch, up to a bound at once, on the event loop: every
// multi-camera action's rows go through it. A job starts its camera's requests (in its own
// order) and calls `done` once when its row has its result; the result itself is the
// caller's. Rows of one lane run one at a time, in row order: the cameras of a family whose
// answer does not name the camera share one, so each answer belongs to the one camera asked.
// Rows without a lane run beside everything else. Rows start in row order, skipping only a
// row whose lane is busy.
class BatchRunner : public QObject
{
  Q_OBJECT

public:
  static constexpr int kNoLane = -1;
  static constexpr int kMinConcurrency = 1;
  static constexpr int kMaxConcurrency = 32;

  using Done = std::function<void()>;
  struct Job
  {
    int lane = kNoLane;
    // Called once, from the event loop, when the row's turn comes; `done` may be called from
    // within it.
    std::function<void(Done done)> start;
  };

  enum class RowState {
    Waiting,    // its turn has not come
    Running,    // its job was started and has not ended
    Ended,      // its job called done
    NotStarted, // the batch was stopped before its turn
  };

  explicit BatchRunner(QObject *parent = nullptr);

  // How many rows may run at once; clamped to 1..32. Read when a row may start, so a change
  // while running takes effect from the next row on.
  void setConcurrency(int n);
  int concurrency() const { return m_concurrency; }

  // Starts the rows (ignored while running); the first ones start from the event loop.
  void start(std::vector<Job> jobs);
  // No further row starts: the rows that were waiting are not started (rowEnded for each),
  // the running ones end as their jobs do. finished() follows once they have.
  void stop();

  bool isRunning() const { return m_running; }
  bool isStopped() const { return m_stopped; }
  int rowCount() const { return static_cast<int>(m_states.size()); }
  RowState state(int row) const { return m_states[static_cast<std::size_t>(row)]; }
  int runningCount() const { return m_runningCount; }
  // Rows that ended or were not started.
  int endedCount() const { return m_endedCount; }

Q_SIGNALS:
  void rowStarted(int row);
  // The row's job called done, or the row will not start (state() tells which).
  void rowEnded(int row);
  // Every row has ended or was not started.
  void finished();

private:
  void fill();
  void scheduleFill();
  void end(int row, unsigned run);
  void finishIfIdle();

  std::vector<Job> m_jobs;
  std::vector<RowState> m_states;
  std::vector<bool> m_laneBusy; // by lane number
  int m_concurrency = 8;
  int m_runningCount = 0;
  int m_endedCount = 0;
  std::size_t m_firstWaiting = 0; // no row before it waits
  unsigned m_run = 0;             // a done of an earlier batch is ignored
  bool m_running = false;
  bool m_stopped = false;
  bool m_filling = false;
  bool m_fillQueued = false;
};
