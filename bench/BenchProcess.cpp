/*
 * Reads the steady clock, getrusage and /proc as running totals or snapshots, so a caller measures
 * a stretch of work by subtracting an earlier reading from a later one.
 */
#include "bench/BenchProcess.h"

#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

double msSince(Clock::time_point start)
{
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double cpuSeconds()
{
  return cpuSplit().total();
}

CpuSplit cpuSplit()
{
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto sec = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return {sec(u.ru_utime), sec(u.ru_stime)};
}

void runEventLoopFor(int ms)
{
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

long rssKiB()
{
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0)
      return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

double percentile(std::vector<double> v, double p)
{
  if (v.empty())
    return -1;
  std::sort(v.begin(), v.end());
  // The index is truncated, then capped at the last element: of 4 values, p = 0.5 picks index 2,
  // and p = 1 gives 4, capped to 3.
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * double(v.size())))];
}

bool inPrivateNetns()
{
  struct stat self
  {
  };
  if (stat("/proc/self/ns/net", &self) != 0)
    return false;
  // Set once either source below gives a namespace to compare with; a match with either returns
  // false at once, so true needs one known and none equal.
  bool known = false;
  struct stat init
  {
  };
  if (stat("/proc/1/ns/net", &init) == 0) {
    if (init.st_ino == self.st_ino && init.st_dev == self.st_dev)
      return false;
    known = true;
  }
  if (const char *host = std::getenv("IPCAM_BENCH_HOST_NETNS"); host && *host) {
    if (std::strtoull(host, nullptr, 10) == self.st_ino)
      return false;
    known = true;
  }
  return known;
}
