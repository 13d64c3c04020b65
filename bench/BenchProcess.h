#pragma once

#include <chrono>
#include <vector>

// What every benchmark program measures of itself, and the guard of the ones that send.
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start);
// User plus system CPU time of this process.
double cpuSeconds();
// Resident memory of this process, -1 when it cannot be read.
long rssKiB();
// The value below which the fraction p of v lies (p = 1: the largest); -1 for no values.
double percentile(std::vector<double> v, double p);
// Whether this process runs in a network namespace other than the machine's own, so the modes
// that send can never reach the real network. The machine's namespace is pid 1's when that can
// be read (often it cannot, even as root), and the one the bench script started in
// (IPCAM_BENCH_HOST_NETNS, its inode); knowing neither counts as "not private".
bool inPrivateNetns();
