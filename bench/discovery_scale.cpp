// Discovery at scale, measured inside the network-namespace rig (bench/discovery_scale.sh runs
// every mode in the right namespace). Each mode prints "result KEY VALUE" lines for the script's
// table and a few human-readable lines; nothing is asserted.
//
//   finder --expect N --seconds S [--rounds R] [--timeout T]
//     A finder-layout SearchSession on the real endpoints: a search cycle at once, then a tick
//     every 1000 ms. Round 1 reports the time until N rows are listed, the replies handled in
//     that burst, then idles S ticks with every row listed (CPU, RSS). Rounds 2..R, each with a
//     fresh session, only time the listing again. Sends broadcasts: refused outside a private
//     network namespace.
//   flood-target --port P --seconds N
//     A SearchSession whose K9 socket is on P; it sends nothing, ages the list once a second and
//     counts the replies it handles while a blaster floods it. Stops after N seconds.
//   sink --port P --seconds N [--impl posix|qt] [--rcvbuf BYTES]
//     The reference receiver: a recv() loop (or a bare QUdpSocket) that counts datagrams and
//     parses nothing. Stops after N seconds.
//   blast --to ADDR --port P --seconds N --max COUNT [--payload k9reply|raw] [--cameras C]
//         [--rate R [--burst-ms B]]
//     Sends K9 search replies of C distinct cameras round-robin (or as many meaningless bytes)
//     as fast as it can (or R a second one by one, as cameras answer, spread evenly over the
//     first B ms of each second: 1000 by default), until N seconds or
//     COUNT datagrams. Unicast only, and only from a private network namespace unless ADDR is
//     a loopback address.

#include "bench/BenchProcess.h"
#include "core/AppConfig.h"
#include "core/Families.h"
#include "discovery/list/DeviceList.h"
#include "discovery/search/SearchSession.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kExitError = 2;
// Every loop is bounded by these, whatever the arguments say.
constexpr long kMaxSeconds = 600;
constexpr long kMaxDatagrams = 100'000'000;

// The UDP counters of the namespace this process runs in (/proc/net follows the namespace).
std::map<std::string, long long> udpCounters()
{
  std::ifstream in("/proc/net/snmp");
  std::string header, line;
  std::map<std::string, long long> out;
  while (std::getline(in, line)) {
    if (line.rfind("Udp:", 0) != 0)
      continue;
    if (header.empty()) {
      header = line;
      continue;
    }
    std::istringstream names(header.substr(4)), values(line.substr(4));
    std::string name;
    long long value = 0;
    while (names >> name && values >> value)
      out[name] = value;
    break;
  }
  return out;
}

// Datagrams each bound UDP port of this namespace dropped (its receive buffer was full), from
// /proc/net/udp; the sockets of a session are new, so this is what that session lost.
std::map<unsigned, long long> socketDrops()
{
  std::ifstream in("/proc/net/udp");
  std::string line;
  std::map<unsigned, long long> out;
  std::getline(in, line); // header
  while (std::getline(in, line)) {
    std::istringstream f(line);
    std::string slot, local, field;
    f >> slot >> local;
    const auto colon = local.find(':');
    if (colon == std::string::npos)
      continue;
    const unsigned port = unsigned(std::stoul(local.substr(colon + 1), nullptr, 16));
    for (int i = 0; i < 10 && f >> field; ++i) {
    }
    long long drops = 0;
    if (f >> drops)
      out[port] += drops;
  }
  return out;
}

// "7999:12 10000:3" for the ports that dropped anything, and the sum.
std::string dropText(const std::map<unsigned, long long> &drops, long long *sum)
{
  std::string out;
  *sum = 0;
  for (const auto &[port, n] : drops) {
    if (n == 0)
      continue;
    if (!out.empty())
      out += ' ';
    out += std::to_string(port) + ':' + std::to_string(n);
    *sum += n;
  }
  return out.empty() ? "none" : out;
}

void printUdpDelta(const std::map<std::string, long long> &before, const char *prefix)
{
  const auto after = udpCounters();
  for (const char *key : {"InDatagrams", "RcvbufErrors", "InErrors", "NoPorts"}) {
    const auto a = after.find(key), b = before.find(key);
    if (a != after.end() && b != before.end())
      std::printf("result %s_udp_%s %lld\n", prefix, key, a->second - b->second);
  }
}

class Args
{
public:
  Args(int argc, char **argv, int first)
  {
    for (int i = first; i < argc; ++i) {
      const std::string key = argv[i];
      if (key.rfind("--", 0) != 0 || i + 1 >= argc) {
        m_bad = "expected --key value at '" + key + "'";
        return;
      }
      m_values[key.substr(2)] = argv[++i];
    }
  }
  const std::string &bad() const { return m_bad; }
  std::string text(const std::string &key, const std::string &fallback = {}) const
  {
    const auto it = m_values.find(key);
    return it == m_values.end() ? fallback : it->second;
  }
  // A whole number in [min, max], or the fallback when absent; -1 (and a message) when invalid.
  long number(const std::string &key, long fallback, long min, long max) const
  {
    const auto it = m_values.find(key);
    if (it == m_values.end())
      return fallback;
    char *end = nullptr;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    if (end == it->second.c_str() || *end != '\0' || v < min || v > max) {
      std::fprintf(stderr, "bench-discovery-scale: --%s must be %ld..%ld\n", key.c_str(), min, max);
      return -1;
    }
    return v;
  }

private:
  std::map<std::string, std::string> m_values;
  std::string m_bad;
};

// Counts what the list tells its observer (changes per family too) and calls back on every
// insertion.
class ListWatch : public DeviceListObserver
{
public:
  explicit ListWatch(const DeviceList &list) : m_list(list) {}

  std::function<void()> onInserted;
  quint64 inserted = 0;
  quint64 changed = 0;
  quint64 removed = 0;
  std::map<int, quint64> changedByFamily;

  void rowsAboutToBeInserted(int first, int last) override { inserted += quint64(last - first + 1); }
  void rowsInserted() override
  {
    if (onInserted)
      onInserted();
  }
  void rowsAboutToBeRemoved(int first, int last) override { removed += quint64(last - first + 1); }
  void rowsRemoved() override {}
  void rowChanged(int row) override
  {
    ++changed;
    const TDevInfo *rec = m_list.row(row).record.get();
    ++changedByFamily[rec ? rec->nDevType : 0];
  }
  void aboutToReorder() override {}
  void reordered() override {}
  void listDestroyed() override {}

private:
  const DeviceList &m_list;
};

// "K9:12 W:3" for the families present in a per-family count.
std::string byFamily(const std::map<int, quint64> &counts)
{
  std::string out;
  for (const auto &[type, n] : counts) {
    const FamilyInfo *family = FindFamily(type);
    if (!out.empty())
      out += ' ';
    out += std::string(family ? family->code : "?") + ':' + std::to_string(n);
  }
  return out.empty() ? "-" : out;
}

// ---- finder ----------------------------------------------------------------------------------

struct Round
{
  double firstRowMs = -1;
  double allMs = -1; // -1: not all rows within the timeout
  quint64 datagramsAtAll = 0;
  double cpuAtAll = 0;
  quint64 firstCycleDatagrams = 0;
  double firstCycleLastMs = 0; // the last datagram of the first cycle, to 1 ms
  int rows = 0;
  // What the session's sockets dropped in the first search cycle, per port and in all.
  std::string drops;
  long long dropped = 0;
};

struct Idle
{
  int ticks = 0;
  double wallS = 0;
  CpuSplit cpu;
  quint64 datagrams = 0;
  quint64 changed = 0;
  quint64 removed = 0;
  std::string changedByFamily;
  int rowsAtEnd = 0;
  long rssListedKiB = 0;
  double wholeRunS = 0;
  quint64 wholeRunDatagrams = 0;
  long long dropped = 0;
};

Round runRound(int expect, int timeoutTicks, int idleTicks, Idle *idle, long *rssOpen)
{
  Round r;
  const AppConfig config; // the cameras' real endpoints
  SearchSession session(ListLayout::Finder, config);
  ListWatch watch(session.list());
  session.list().setObserver(&watch);
  if (const auto problems = session.open(); !problems.isEmpty()) {
    std::fprintf(stderr, "bench-discovery-scale: %s\n",
                 SearchSession::describe(problems).toLocal8Bit().constData());
    std::exit(kExitError);
  }
  if (rssOpen)
    *rssOpen = rssKiB();

  QEventLoop loop;
  Clock::time_point t0;
  double cpu0 = 0;
  watch.onInserted = [&] {
    if (r.firstRowMs < 0)
      r.firstRowMs = msSince(t0);
    if (r.allMs < 0 && session.list().count() >= expect) {
      r.allMs = msSince(t0);
      r.datagramsAtAll = session.datagramsReceived();
      r.cpuAtAll = cpuSeconds() - cpu0;
    }
  };

  // During the first cycle only: when the last reply came in (a poll sees it within 1 ms).
  QTimer poll;
  poll.setTimerType(Qt::PreciseTimer);
  quint64 seen = 0;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    const quint64 d = session.datagramsReceived();
    if (d != seen) {
      seen = d;
      r.firstCycleLastMs = msSince(t0);
    }
  });

  int ticks = 0;
  int idleFrom = -1;
  CpuSplit idleCpu0;
  quint64 idleDatagrams0 = 0, idleChanged0 = 0, idleRemoved0 = 0;
  std::map<int, quint64> idleByFamily0;
  long long idleDropped0 = 0;
  Clock::time_point idleT0;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
    ++ticks;
    if (ticks == 1) {
      poll.stop();
      r.firstCycleDatagrams = seen;
      r.drops = dropText(socketDrops(), &r.dropped);
    }
    const bool listed = r.allMs >= 0 || ticks >= timeoutTicks;
    if (!idle && listed) {
      loop.quit();
      return;
    }
    if (idle && listed && idleFrom < 0) {
      // The window starts on a tick, so it holds whole search cycles.
      idleFrom = ticks;
      idleT0 = Clock::now();
      idleCpu0 = cpuSplit();
      idleDatagrams0 = session.datagramsReceived();
      idleChanged0 = watch.changed;
      idleRemoved0 = watch.removed;
      idleByFamily0 = watch.changedByFamily;
      idle->rssListedKiB = rssKiB();
      dropText(socketDrops(), &idleDropped0);
    } else if (idle && idleFrom >= 0 && ticks - idleFrom >= idleTicks) {
      idle->ticks = ticks - idleFrom;
      idle->wallS = msSince(idleT0) / 1000.0;
      idle->cpu = cpuSplit() - idleCpu0;
      idle->datagrams = session.datagramsReceived() - idleDatagrams0;
      idle->changed = watch.changed - idleChanged0;
      idle->removed = watch.removed - idleRemoved0;
      std::map<int, quint64> byType = watch.changedByFamily;
      for (auto &[type, n] : byType)
        n -= idleByFamily0[type];
      std::erase_if(byType, [](const auto &kv) { return kv.second == 0; });
      idle->changedByFamily = byFamily(byType);
      idle->rowsAtEnd = session.list().count();
      idle->wholeRunS = msSince(t0) / 1000.0;
      idle->wholeRunDatagrams = session.datagramsReceived();
      dropText(socketDrops(), &idle->dropped);
      idle->dropped -= idleDropped0;
      loop.quit();
      return;
    }
    session.tick();
  });

  t0 = Clock::now();
  cpu0 = cpuSeconds();
  session.searchCycle();
  poll.start(1);
  tick.start(1000);
  loop.exec();
  r.rows = session.list().count();
  session.list().setObserver(nullptr);
  return r;
}

double median(std::vector<double> v)
{
  if (v.empty())
    return -1;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int runFinder(const Args &args)
{
  const long expect = args.number("expect", 1000, 1, 1'000'000);
  const long seconds = args.number("seconds", 10, 1, kMaxSeconds);
  const long rounds = args.number("rounds", 3, 1, 20);
  const long timeout = args.number("timeout", 10, 1, 60);
  if (expect < 0 || seconds < 0 || rounds < 0 || timeout < 0)
    return kExitError;
  if (!inPrivateNetns()) {
    std::fprintf(stderr, "bench-discovery-scale: finder broadcasts; run it inside the bench's network "
                         "namespace (bench/discovery_scale.sh)\n");
    return kExitError;
  }

  const long rssStart = rssKiB();
  long rssOpen = 0;
  Idle idle;
  std::vector<double> allMs, burstRates, cycleMs;
  long long totalDropped = 0;
  for (long i = 1; i <= rounds; ++i) {
    const Round r = runRound(int(expect), int(timeout), int(seconds), i == 1 ? &idle : nullptr,
                             i == 1 ? &rssOpen : nullptr);
    const double burstRate = r.allMs > 0 ? double(r.datagramsAtAll) / (r.allMs / 1000.0) : -1;
    const double cycleRate =
        r.firstCycleLastMs > 0 ? double(r.firstCycleDatagrams) / (r.firstCycleLastMs / 1000.0) : -1;
    std::printf("round %ld: first row %.1f ms; %d rows; all %ld listed at %.1f ms after %llu datagrams "
                "(%.0f/s, finder CPU %.1f ms); first cycle: %llu datagrams, last at %.1f ms (%.0f/s); "
                "dropped by full socket buffers in it (port:count): %s\n",
                i, r.firstRowMs, r.rows, expect, r.allMs, static_cast<unsigned long long>(r.datagramsAtAll),
                burstRate, r.cpuAtAll * 1000, static_cast<unsigned long long>(r.firstCycleDatagrams),
                r.firstCycleLastMs, cycleRate, r.drops.c_str());
    std::fflush(stdout);
    totalDropped += r.dropped;
    if (r.firstCycleLastMs > 0)
      cycleMs.push_back(r.firstCycleLastMs);
    if (r.allMs >= 0) {
      allMs.push_back(r.allMs);
      burstRates.push_back(burstRate);
    }
    // Stragglers of this round must not reach the next session.
    if (i < rounds)
      runEventLoopFor(1500);
  }

  std::string all;
  for (double v : allMs) {
    if (!all.empty())
      all += ',';
    all += std::to_string(std::lround(v));
  }
  std::printf("result list_all_rounds %ld\n", rounds);
  std::printf("result list_all_complete %zu\n", allMs.size());
  std::printf("result list_all_ms_each %s\n", all.empty() ? "-" : all.c_str());
  std::printf("result list_all_ms_median %.1f\n", median(allMs));
  std::printf("result list_dropped %lld\n", totalDropped);
  std::printf("result idle_dropped %lld\n", idle.dropped);
  std::printf("result list_all_ms_max %.1f\n",
              allMs.empty() ? -1 : *std::max_element(allMs.begin(), allMs.end()));
  std::printf("result burst_rate_median %.0f\n", median(burstRates));
  std::printf("result first_cycle_ms_median %.1f\n", median(cycleMs));
  std::printf("result overall_rate %.0f\n",
              idle.wholeRunS > 0 ? double(idle.wholeRunDatagrams) / idle.wholeRunS : -1);
  std::printf("result idle_ticks %d\n", idle.ticks);
  std::printf("result idle_datagrams_per_tick %.1f\n", idle.ticks ? double(idle.datagrams) / idle.ticks : -1);
  std::printf("result idle_cpu_pct %.2f\n", idle.wallS > 0 ? 100.0 * idle.cpu.total() / idle.wallS : -1);
  const double perReply = idle.datagrams ? 1e6 / double(idle.datagrams) : -1;
  std::printf("result idle_replies_per_s %.0f\n", idle.wallS > 0 ? double(idle.datagrams) / idle.wallS : -1);
  std::printf("result idle_cpu_us_per_reply %.2f\n", idle.cpu.total() * perReply);
  std::printf("result idle_user_us_per_reply %.2f\n", idle.cpu.user * perReply);
  std::printf("result idle_system_us_per_reply %.2f\n", idle.cpu.system * perReply);
  std::printf("result idle_rows_changed %llu\n", static_cast<unsigned long long>(idle.changed));
  std::printf("result idle_rows_removed %llu\n", static_cast<unsigned long long>(idle.removed));
  std::printf("result idle_changed_by_family %s\n", idle.changedByFamily.c_str());
  std::printf("result idle_rows_at_end %d\n", idle.rowsAtEnd);
  std::printf("result rss_start_kib %ld\n", rssStart);
  std::printf("result rss_open_kib %ld\n", rssOpen);
  std::printf("result rss_listed_kib %ld\n", idle.rssListedKiB);
  return 0;
}

// ---- flood target and sinks ------------------------------------------------------------------

// What a receiver under flood measured. The rate is taken from the blaster's first send to the
// last datagram handled (the script divides): a receiver whose event loop is held for the whole
// flood cannot time its own first datagram. Both clocks are CLOCK_MONOTONIC, which namespaces
// share.
struct FloodFigures
{
  quint64 count = 0;
  Clock::time_point last;
  CpuSplit cpu; // from "ready" to the last datagram
  double longestStallMs = 0;
};

long long monotonicNs(Clock::time_point t)
{
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

void printFlood(const char *prefix, const FloodFigures &f)
{
  std::printf("result %s_received %llu\n", prefix, static_cast<unsigned long long>(f.count));
  std::printf("result %s_last_ns %lld\n", prefix, f.count ? monotonicNs(f.last) : -1);
  std::printf("result %s_cpu_s %.4f\n", prefix, f.cpu.total());
  std::printf("result %s_user_s %.4f\n", prefix, f.cpu.user);
  std::printf("result %s_system_s %.4f\n", prefix, f.cpu.system);
  // On a busy machine the receiver gets a share of a core; per CPU second compares the code.
  std::printf("result %s_per_cpu_s %.0f\n", prefix, f.cpu.total() > 0 ? double(f.count) / f.cpu.total() : -1);
  std::printf("result %s_stall_ms %.1f\n", prefix, f.longestStallMs);
}

void printReady()
{
  std::printf("ready\n");
  std::fflush(stdout);
}

int runFloodTarget(const Args &args)
{
  const long port = args.number("port", 7999, 1, 65535);
  const long seconds = args.number("seconds", 10, 1, kMaxSeconds);
  if (port < 0 || seconds < 0)
    return kExitError;

  AppConfig config;
  config.endpoints.k9LocalPort = quint16(port);
  SearchSession session(ListLayout::Finder, config);
  ListWatch watch(session.list());
  session.list().setObserver(&watch);
  if (const auto problems = session.open(); !problems.isEmpty()) {
    std::fprintf(stderr, "bench-discovery-scale: %s\n",
                 SearchSession::describe(problems).toLocal8Bit().constData());
    return kExitError;
  }

  // A 1 ms poll sees the last datagram within a millisecond of its handling, and shows how long
  // the event loop was held while datagrams came in.
  FloodFigures f;
  Clock::time_point lastPoll = Clock::now();
  CpuSplit cpuReady;
  QEventLoop loop;
  QTimer poll;
  poll.setTimerType(Qt::PreciseTimer);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    const auto now = Clock::now();
    const quint64 d = session.datagramsReceived();
    if (d != f.count) {
      f.longestStallMs =
          std::max(f.longestStallMs, std::chrono::duration<double, std::milli>(now - lastPoll).count());
      f.count = d;
      f.last = now;
      f.cpu = cpuSplit() - cpuReady;
    }
    lastPoll = now;
  });
  // The other half of the finder's tick (aging); no queries, so only the blaster is heard.
  QTimer age;
  QObject::connect(&age, &QTimer::timeout, &loop, [&] { session.list().age(); });
  QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
  const auto snmp = udpCounters();
  poll.start(1);
  age.start(1000);
  cpuReady = cpuSplit();
  printReady();
  loop.exec();

  printFlood("finder", f);
  std::printf("result finder_rows %d\n", session.list().count());
  std::printf("result finder_rows_changed %llu\n", static_cast<unsigned long long>(watch.changed));
  printUdpDelta(snmp, "finder");
  session.list().setObserver(nullptr);
  return 0;
}

int runPosixSink(long port, long seconds, long rcvbuf, const char *prefix)
{
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(quint16(port));
  addr.sin_addr.s_addr = htonl(INADDR_ANY);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
    std::fprintf(stderr, "bench-discovery-scale: cannot bind UDP port %ld: %s\n", port, std::strerror(errno));
    return kExitError;
  }
  if (rcvbuf > 0) {
    const int size = int(rcvbuf);
    // FORCE passes rmem_max (root); the plain option is the fallback.
    if (setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size) != 0)
      setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
  }
  int actual = 0;
  socklen_t len = sizeof actual;
  getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &actual, &len);
  std::printf("result %s_so_rcvbuf %d\n", prefix, actual);
  const timeval wait{0, 100'000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);

  const auto snmp = udpCounters();
  const CpuSplit cpuReady = cpuSplit();
  printReady();
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  FloodFigures f;
  char buffer[2048];
  while (Clock::now() < deadline && f.count < quint64(kMaxDatagrams)) {
    if (::recv(fd, buffer, sizeof buffer, 0) < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
        continue;
      std::fprintf(stderr, "bench-discovery-scale: recv: %s\n", std::strerror(errno));
      break;
    }
    f.last = Clock::now();
    ++f.count;
  }
  // Up to the deadline, not the last datagram: the timed-out waits after the flood cost next to
  // nothing, and a per-datagram clock read of the CPU time would cost more than recv() itself.
  f.cpu = cpuSplit() - cpuReady;
  ::close(fd);
  printFlood(prefix, f);
  printUdpDelta(snmp, prefix);
  return 0;
}

int runQtSink(long port, long seconds, const char *prefix)
{
  QUdpSocket socket;
  if (!socket.bind(QHostAddress::AnyIPv4, quint16(port))) {
    std::fprintf(stderr, "bench-discovery-scale: cannot bind UDP port %ld: %s\n", port,
                 socket.errorString().toLocal8Bit().constData());
    return kExitError;
  }
  FloodFigures f;
  QByteArray buffer(2048, '\0');
  // The same drain loop as the finder's channel, without the signal and the parsing.
  QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [&] {
    while (socket.hasPendingDatagrams()) {
      if (socket.readDatagram(buffer.data(), buffer.size()) < 0)
        break;
      ++f.count;
    }
    f.last = Clock::now();
  });
  const auto snmp = udpCounters();
  QEventLoop loop;
  QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
  const CpuSplit cpuReady = cpuSplit();
  printReady();
  loop.exec();
  f.cpu = cpuSplit() - cpuReady; // idle waiting after the flood costs next to nothing
  printFlood(prefix, f);
  printUdpDelta(snmp, prefix);
  return 0;
}

int runSink(const Args &args)
{
  const long port = args.number("port", 7999, 1, 65535);
  const long seconds = args.number("seconds", 10, 1, kMaxSeconds);
  const long rcvbuf = args.number("rcvbuf", 0, 0, 256L << 20);
  const std::string impl = args.text("impl", "posix");
  const std::string prefix = args.text("name", "sink");
  if (port < 0 || seconds < 0 || rcvbuf < 0)
    return kExitError;
  if (impl == "posix")
    return runPosixSink(port, seconds, rcvbuf, prefix.c_str());
  if (impl == "qt")
    return runQtSink(port, seconds, prefix.c_str());
  std::fprintf(stderr, "bench-discovery-scale: --impl is posix or qt\n");
  return kExitError;
}

// ---- blaster ---------------------------------------------------------------------------------

// One camera's search reply, laid out as the cameras write it.
std::string k9Reply(int i)
{
  char mac[32], ip[32], name[32], sn[32];
  std::snprintf(mac, sizeof mac, "02:42:53:%02X:%02X:%02X", (i >> 16) & 0xFF, (i >> 8) & 0xFF, i & 0xFF);
  std::snprintf(ip, sizeof ip, "10.%d.%d.%d", (i >> 16) & 0xFF, (i >> 8) & 0xFF, (i & 0xFF) + 1);
  std::snprintf(name, sizeof name, "Camera %05d", i);
  std::snprintf(sn, sizeof sn, "SN%08d", i);
  std::string r = "REPLY * CTP/1.0\r\n";
  auto line = [&r](const char *key, const std::string &value) {
    r += std::string("-") + key + ' ' + value + "\r\n";
  };
  line("name", name);
  line("sn", sn);
  line("portctp", "80");
  line("ip", ip);
  line("netmask", "255.0.0.0");
  line("mdns", "10.0.0.1");
  line("sdns", "0.0.0.0");
  line("gw", "10.0.0.1");
  line("dhcpen", "0");
  line("version", "2.4.1");
  line("mac", mac);
  line("ddnsuser", "");
  line("ddnspswd", "");
  line("ddn", "ddns.example.net");
  return r;
}

int runBlast(const Args &args)
{
  const std::string to = args.text("to");
  const long port = args.number("port", 7999, 1, 65535);
  const long seconds = args.number("seconds", -2, 1, kMaxSeconds);
  const long max = args.number("max", -2, 1, kMaxDatagrams);
  const long cameras = args.number("cameras", 1000, 1, 65536);
  const long rate = args.number("rate", 0, 0, kMaxDatagrams);
  const long burstMs = args.number("burst-ms", 1000, 1, 1000);
  const std::string payload = args.text("payload", "k9reply");
  if (port < 0 || seconds < 0 || max < 0 || cameras < 0 || rate < 0 || burstMs < 0) {
    if (seconds == -2 || max == -2)
      std::fprintf(stderr, "bench-discovery-scale: blast needs --seconds and --max\n");
    return kExitError;
  }
  in_addr dest{};
  if (inet_pton(AF_INET, to.c_str(), &dest) != 1) {
    std::fprintf(stderr, "bench-discovery-scale: --to takes an IPv4 address\n");
    return kExitError;
  }
  const quint32 host = ntohl(dest.s_addr);
  const bool loopback = (host >> 24) == 127;
  if (host == 0 || host == 0xFFFFFFFFu || (host >> 28) == 0xE) {
    std::fprintf(stderr, "bench-discovery-scale: blast sends unicast only\n");
    return kExitError;
  }
  if (!loopback && !inPrivateNetns()) {
    std::fprintf(stderr, "bench-discovery-scale: blast to a non-loopback address only inside the bench's "
                         "network namespace\n");
    return kExitError;
  }
  if (payload != "k9reply" && payload != "raw") {
    std::fprintf(stderr, "bench-discovery-scale: --payload is k9reply or raw\n");
    return kExitError;
  }

  std::vector<std::string> datagrams;
  for (int i = 0; i < cameras; ++i) {
    std::string d = k9Reply(i + 1);
    if (payload == "raw")
      d.assign(d.size(), 'x');
    datagrams.push_back(std::move(d));
  }

  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(quint16(port));
  addr.sin_addr = dest;
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
    std::fprintf(stderr, "bench-discovery-scale: cannot set up the socket: %s\n", std::strerror(errno));
    return kExitError;
  }

  // Batches of datagrams per system call, so the sender outruns any single receiver. A paced
  // stream goes one by one, as cameras send their replies.
  const int batch = rate > 0 ? 1 : 32;
  std::vector<mmsghdr> msgs(batch);
  std::vector<iovec> iovs(batch);
  const auto start = Clock::now();
  const auto deadline = start + std::chrono::seconds(seconds);
  std::printf("result blast_start_ns %lld\n", monotonicNs(start));
  unsigned long long sent = 0, failed = 0;
  std::size_t next = 0;
  int fatal = 0;
  while (sent + failed < static_cast<unsigned long long>(max) && Clock::now() < deadline) {
    if (rate > 0) {
      // Each second's datagrams go out evenly over its first burstMs, as a search's replies do.
      const unsigned long long k = sent + failed, perSecond = static_cast<unsigned long long>(rate);
      std::this_thread::sleep_until(
          start + std::chrono::seconds(k / perSecond) +
          std::chrono::microseconds((k % perSecond) * 1000ULL * static_cast<unsigned long long>(burstMs) /
                                    perSecond));
    }
    const int n =
        int(std::min<unsigned long long>(batch, static_cast<unsigned long long>(max) - sent - failed));
    for (int k = 0; k < n; ++k) {
      const std::string &d = datagrams[next];
      next = (next + 1) % datagrams.size();
      iovs[k] = {const_cast<char *>(d.data()), d.size()};
      msgs[k] = {};
      msgs[k].msg_hdr.msg_iov = &iovs[k];
      msgs[k].msg_hdr.msg_iovlen = 1;
    }
    const int done = ::sendmmsg(fd, msgs.data(), unsigned(n), 0);
    if (done > 0) {
      sent += unsigned(done);
      failed += unsigned(n - done); // the rest of a batch cut short is not retried
    } else if (errno == ENOBUFS || errno == EAGAIN || errno == ECONNREFUSED || errno == EINTR) {
      failed += unsigned(n);
    } else {
      fatal = errno;
      break;
    }
  }
  const double spanMs = msSince(start);
  ::close(fd);
  if (fatal)
    std::fprintf(stderr, "bench-discovery-scale: sendmmsg: %s\n", std::strerror(fatal));
  std::printf("result blast_sent %llu\n", sent);
  std::printf("result blast_failed %llu\n", failed);
  std::printf("result blast_span_ms %.1f\n", spanMs);
  std::printf("result blast_rate %.0f\n", spanMs > 0 ? double(sent) / (spanMs / 1000.0) : -1);
  std::printf("result blast_bytes %zu\n", datagrams.front().size());
  return fatal ? 1 : 0;
}

int usage()
{
  std::fprintf(stderr, "usage: bench-discovery-scale finder|flood-target|sink|blast --key value ...\n"
                       "  (see the top of bench/discovery_scale.cpp; bench/discovery_scale.sh runs them)\n");
  return kExitError;
}

} // namespace

int main(int argc, char **argv)
{
  if (argc < 2)
    return usage();
  const std::string mode = argv[1];
  const Args args(argc, argv, 2);
  if (!args.bad().empty()) {
    std::fprintf(stderr, "bench-discovery-scale: %s\n", args.bad().c_str());
    return usage();
  }
  if (mode == "blast")
    return runBlast(args);
  if (mode == "sink" && args.text("impl", "posix") == "posix")
    return runSink(args);

  QCoreApplication app(argc, argv);
  if (mode == "finder")
    return runFinder(args);
  if (mode == "flood-target")
    return runFloodTarget(args);
  if (mode == "sink")
    return runSink(args);
  return usage();
}
