#pragma once

#include <chrono>
#include <vector>

// What every benchmark program measures of itself, and the guard of the ones that send.
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start);
// User plus system CPU time of this process.
double cpuSeconds();
// The same apart: the time spent in this program's own code and libraries (user), and in the
// kernel on its behalf (system: its system calls, such as receiving a datagram).
struct CpuSplit
{
  double user = 0, system = 0;
  double total() const { return user + system; }
  CpuSplit operator-(const CpuSplit &earlier) const { return {user - earlier.user, system - earlier.system}; }
};
CpuSplit cpuSplit();
// Runs this thread's event loop for ms milliseconds: what a benchmark waits while the program
// under test works.
void runEventLoopFor(int ms);
// Resident memory of this process, -1 when it cannot be read.
long rssKiB();
// The value below which the fraction p of v lies (p = 1: the largest); -1 for no values.
double percentile(std::vector<double> v, double p);
// Whether this process runs in a network namespace other than the machine's own, so the modes
// that send can never reach the real network. The machine's namespace is pid 1's when that can
// be read (often it cannot, even as root), and the one the bench script started in
// (IPCAM_BENCH_HOST_NETNS, its inode); knowing neither counts as "not private".
bool inPrivateNetns();
