#include "discovery/search/TargetSweep.h"

#include <algorithm>

TargetSweep::TargetSweep(Send send, QObject *parent) : QObject(parent), m_send(std::move(send))
{
  m_timer.setTimerType(Qt::PreciseTimer);
  m_timer.setInterval(kTickMs);
  connect(&m_timer, &QTimer::timeout, this, &TargetSweep::onTick);
}

void TargetSweep::setTargets(const TargetList &targets)
{
  m_targets = targets;
  m_range = 0;
  m_offset = 0;
  m_sweeping = false;
  m_rounds = 0;
}

void TargetSweep::setRate(int datagramsPerSecond)
{
  m_rate = std::max(1, datagramsPerSecond);
}

void TargetSweep::cycle(const QList<Found> &found)
{
  m_found = found;
  if (!m_sweeping && !m_targets.ranges.isEmpty()) {
    m_sweeping = true;
    m_range = 0;
    m_offset = 0;
  }
  if ((m_found.isEmpty() && !m_sweeping) || m_timer.isActive())
    return;
  m_clock.start();
  m_lastNs = 0;
  // One tick's share at once, so a small list does not wait for the first tick.
  m_tokens = std::max(1.0, m_rate * kTickMs / 1000.0);
  onTick();
  if (m_sweeping || !m_found.isEmpty())
    m_timer.start();
}

void TargetSweep::stop()
{
  m_timer.stop();
  m_found.clear();
  m_sweeping = false;
}

quint64 TargetSweep::addressesAsked() const
{
  if (!m_sweeping)
    return m_rounds > 0 ? addressCount() : 0;
  quint64 asked = m_offset;
  for (qsizetype i = 0; i < m_range && i < m_targets.ranges.size(); ++i)
    asked += m_targets.ranges[i].size();
  return asked;
}

bool TargetSweep::nextAddress(quint32 &address)
{
  while (m_range < m_targets.ranges.size()) {
    const TargetRange &r = m_targets.ranges[m_range];
    if (m_offset < r.size()) {
      address = r.first + m_offset++;
      return true;
    }
    ++m_range;
    m_offset = 0;
  }
  return false;
}

void TargetSweep::onTick()
{
  if (m_clock.isValid()) {
    const qint64 now = m_clock.nsecsElapsed();
    m_tokens += static_cast<double>(now - m_lastNs) * 1e-9 * m_rate;
    m_lastNs = now;
  }
  m_tokens = std::min(m_tokens, std::max(1.0, m_rate * kBucketMs / 1000.0));
  // Bounded by the bucket: each address spends at least one token.
  while (m_tokens >= 1.0) {
    int sent = 0;
    if (!m_found.isEmpty()) {
      const Found f = m_found.takeFirst();
      sent = m_send(f.address, f.family);
    } else {
      quint32 address = 0;
      if (!m_sweeping || !nextAddress(address)) {
        if (m_sweeping)
          ++m_rounds;
        m_sweeping = false;
        m_timer.stop();
        return;
      }
      sent = m_send(address, 0);
    }
    m_sent += static_cast<quint64>(std::max(sent, 0));
    m_tokens -= std::max(sent, 1);
  }
}
