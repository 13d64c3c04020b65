#pragma once

#include "core/SearchTargets.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

// Sends queries to a list of addresses at a fixed rate, on the event loop: a token bucket
// filled by the clock and spent a few datagrams at a time, so a large block goes out evenly
// over as many search cycles as it needs instead of in one burst. Each cycle first queries the
// addresses of cameras already found this way (their rows must not age out), then goes on
// where the sweep stopped; a sweep that reached the end starts again at the next cycle.
class TargetSweep : public QObject
{
  Q_OBJECT

public:
  // Queries one address (host order); family 0 means every family, another number only that
  // one. Returns the datagrams sent.
  using Send = std::function<int(quint32 address, int family)>;
  // A found camera: where it answered from and its family.
  struct Found
  {
    quint32 address = 0;
    int family = 0;
  };

  explicit TargetSweep(Send send, QObject *parent = nullptr);

  // A new list starts a new sweep at its first address.
  void setTargets(const TargetList &targets);
  const TargetList &targets() const { return m_targets; }
  void setRate(int datagramsPerSecond);
  int rate() const { return m_rate; }

  // One search cycle: found cameras first, then the sweep goes on (or starts again).
  void cycle(const QList<Found> &found = {});
  void stop();

  bool isSending() const { return m_timer.isActive(); }
  // Whether the sweep went through every target address since the list was set.
  int roundsDone() const { return m_rounds; }
  quint64 datagramsSent() const { return m_sent; }
  // How far the round under way has come: the addresses asked of all the targets' (all of them
  // once a round is done and the next has not begun).
  quint64 addressesAsked() const;
  quint64 addressCount() const { return m_targets.count(); }

private:
  static constexpr int kTickMs = 5;
  // The bucket holds at most this much of the clock's time: a late tick catches up a little,
  // a stalled loop does not turn into a burst.
  static constexpr int kBucketMs = 20;

  void onTick();
  bool nextAddress(quint32 &address);

  Send m_send;
  TargetList m_targets;
  int m_rate = 2000;
  QTimer m_timer;
  QElapsedTimer m_clock;
  qint64 m_lastNs = 0;
  double m_tokens = 0;
  QList<Found> m_found;  // still to query in this cycle
  qsizetype m_range = 0; // where the sweep stands
  quint32 m_offset = 0;
  bool m_sweeping = false;
  int m_rounds = 0;
  quint64 m_sent = 0;
};
