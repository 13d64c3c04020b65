/*
 * Keeps a batch of jobs going up to a bound: start() resets the counters and posts a fill, fill()
 * starts rows in row order, and each job's done leads to end(), which frees the row's lane and
 * posts the next fill. Starting, ending and stopping all pass through finishIfIdle(), which
 * announces the end once nothing runs and nothing is left to start.
 */
#include "discovery/set/BatchRunner.h"

#include <QTimer>

#include <algorithm>

BatchRunner::BatchRunner(QObject *parent) : QObject(parent) {}

void BatchRunner::setConcurrency(int n)
{
  m_concurrency = std::clamp(n, kMinConcurrency, kMaxConcurrency);
  if (m_running)
    scheduleFill();
}

void BatchRunner::start(std::vector<Job> jobs)
{
  if (m_running)
    return;
  // Fills already posted and done callbacks still held from an earlier batch carry the old number
  // and are dropped.
  ++m_run;
  m_jobs = std::move(jobs);
  m_states.assign(m_jobs.size(), RowState::Waiting);
  // Sized by the highest lane number, not by how many lanes are used: lanes -1, 0 and 2 give three
  // flags, and a batch without lanes gives none.
  int lanes = 0;
  for (const Job &j : m_jobs)
    lanes = std::max(lanes, j.lane + 1);
  m_laneBusy.assign(static_cast<std::size_t>(lanes), false);
  m_runningCount = 0;
  m_endedCount = 0;
  m_firstWaiting = 0;
  m_running = true;
  m_stopped = false;
  m_fillQueued = false;
  scheduleFill();
}

void BatchRunner::stop()
{
  if (!m_running || m_stopped)
    return;
  m_stopped = true;
  for (std::size_t i = m_firstWaiting; i < m_states.size(); ++i)
    if (m_states[i] == RowState::Waiting) {
      m_states[i] = RowState::NotStarted;
      ++m_endedCount;
      Q_EMIT rowEnded(static_cast<int>(i));
    }
  m_firstWaiting = m_states.size();
  finishIfIdle();
}

void BatchRunner::scheduleFill()
{
  if (m_fillQueued)
    return;
  m_fillQueued = true;
  // Never from within a job's own handler: a row starts from the event loop.
  QTimer::singleShot(0, this, [this, run = m_run] {
    if (run != m_run)
      return;
    m_fillQueued = false;
    fill();
  });
}

void BatchRunner::fill()
{
  if (!m_running || m_filling)
    return;
  m_filling = true;
  const unsigned run = m_run;
  while (!m_stopped && m_runningCount < m_concurrency) {
    // Moves past leading rows only, so a row skipped for its busy lane is found again. With rows 0
    // and 1 in lane 0 and row 2 without a lane, rows 0 and 2 start and this index stays at 1.
    while (m_firstWaiting < m_states.size() && m_states[m_firstWaiting] != RowState::Waiting)
      ++m_firstWaiting;
    std::size_t row = m_firstWaiting;
    for (; row < m_states.size(); ++row) {
      if (m_states[row] != RowState::Waiting)
        continue;
      const int lane = m_jobs[row].lane;
      if (lane < 0 || !m_laneBusy[static_cast<std::size_t>(lane)])
        break;
    }
    if (row >= m_states.size())
      break;
    const int lane = m_jobs[row].lane;
    if (lane >= 0)
      m_laneBusy[static_cast<std::size_t>(lane)] = true;
    m_states[row] = RowState::Running;
    ++m_runningCount;
    const int index = static_cast<int>(row);
    Q_EMIT rowStarted(index);
    // Taken out: a job that ends at once must not find its callable gone while it runs.
    const std::function<void(Done)> job = std::move(m_jobs[row].start);
    if (job)
      job([this, index, run] { end(index, run); });
    else
      end(index, run);
    if (run != m_run)
      break; // a slot restarted the runner
  }
  m_filling = false;
  finishIfIdle();
}

void BatchRunner::end(int row, unsigned run)
{
  if (run != m_run || !m_running)
    return;
  RowState &state = m_states[static_cast<std::size_t>(row)];
  if (state != RowState::Running)
    return; // done called twice
  // State, counts and lane are updated before the signal, so a slot that asks for them sees the
  // row as ended.
  state = RowState::Ended;
  --m_runningCount;
  ++m_endedCount;
  const int lane = m_jobs[static_cast<std::size_t>(row)].lane;
  if (lane >= 0)
    m_laneBusy[static_cast<std::size_t>(lane)] = false;
  Q_EMIT rowEnded(row);
  if (m_filling)
    return; // the loop that started it goes on
  if (!m_stopped && m_endedCount < rowCount())
    scheduleFill();
  finishIfIdle();
}

void BatchRunner::finishIfIdle()
{
  if (!m_running || m_filling || m_runningCount > 0)
    return;
  // An empty batch passes here too (0 ended of 0 rows), so it finishes from its first posted fill.
  if (m_endedCount < rowCount() && !m_stopped)
    return;
  // Cleared before the signal so that a slot may start the next batch at once.
  m_running = false;
  Q_EMIT finished();
}
