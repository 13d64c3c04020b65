// Replies per second through SinkReply with 10, 1,000 and 10,000 rows listed, and the heap one
// listed row costs. Records are built in memory the way a family parser hands them over: no
// socket is opened and parsing is not measured.

#include "core/AddressText.h"
#include "core/Families.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/ListSink.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int kMemoryRows = 10000;

ListLayout layoutOf(std::int64_t arg)
{
  return arg != 0 ? ListLayout::Wizard : ListLayout::Finder;
}

const char *layoutName(ListLayout layout)
{
  return layout == ListLayout::Wizard ? "wizard" : "finder";
}

// A parser copies every text out of the datagram, so each text owns a heap block; a literal
// would share static data and hide part of the per-row cost.
QByteArray owned(const char *text)
{
  return QByteArray(text);
}

QByteArray num(int value)
{
  return QByteArray::number(value);
}

// Camera i of a K9 installation on one /16. Variant 1 is the same camera after a DHCP renewal
// (another address), so a reply of one variant rewrites a row that holds the other.
TDevInfo makeK9(int i, int variant)
{
  const auto lo = static_cast<std::uint8_t>(i & 0xFF);
  const auto hi = static_cast<std::uint8_t>((i >> 8) & 0xFF);
  const std::array<std::uint8_t, 6> mac{0x00, 0x12, 0xA3, 0x5C, hi, lo};
  const std::array<std::uint8_t, 7> sn{0x20, 0x23, 0x07, 0x14, 0x00, hi, lo};

  TDevInfo r;
  r.Uid = "TLV" + num(4100000 + i) + "KXMPR";
  r.nVer = 2;
  r.nDevType = FamilyType::K9;
  r.szMac = MacBytesToStr(mac);
  r.szFmtMac = r.szMac.left(2) + '-' + r.szMac.mid(2, 2) + '-' + r.szMac.mid(4, 2) + '-' + r.szMac.mid(6, 2) +
               '-' + r.szMac.mid(8, 2) + '-' + r.szMac.mid(10, 2);
  r.szSN = SNBytesToStr(sn);
  r.szName = "IPCAM-" + num(i).rightJustified(5, '0');
  r.szVersion = owned("9.1.7.31");
  r.szIP = (variant == 0 ? "172.16." : "172.17.") + num(i / 250) + '.' + num(i % 250 + 2);
  r.szSubMask = owned("255.255.0.0");
  r.szGateway = owned("172.16.0.1");
  r.bDnsServerAuto = true;
  r.szDnsServer = owned("172.16.0.1");
  r.szDnsServer2 = owned("9.9.9.9");
  r.Port = 80;
  r.DataPort = 8000;
  r.IpAss = 1;
  r.szDDnsUser = "cam" + num(i);
  r.szDDnsPwd = owned("s3cr3t");
  r.szDDnsServer = owned("ddns.example.net");
  r.szDDnsHost = "cam" + num(i) + ".example.net";
  r.nDDNSPort = 80;
  r.nLoginDDNSInterval = 60;
  r.nBaud = 9600;
  r.nResolution = 2;
  r.szAcc = owned("admin");
  r.nCHCount = 1;
  r.nCnt = Family(FamilyType::K9).parsedLifetime;
  return r;
}

// Replies arrive in an order unrelated to the one the rows were added in, so no row stays hot
// and every reply goes through the index. The replies are stored in arrival order, as if each
// had just been parsed; they own their texts apart from the rows' copies.
std::vector<int> arrivalOrder(int rows)
{
  std::vector<int> order(static_cast<std::size_t>(rows));
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(20240611));
  return order;
}

std::vector<TDevInfo> makeReplies(const std::vector<int> &order, int variant)
{
  std::vector<TDevInfo> replies;
  replies.reserve(order.size());
  for (int i : order)
    replies.push_back(makeK9(i, variant));
  return replies;
}

void fill(DeviceList &list, ListLayout layout, int rows)
{
  for (int i = 0; i < rows; ++i)
    SinkReply(list, layout, makeK9(i, 0));
}

// Args: rows already listed, layout (0 finder, 1 wizard).
void sinkReplies(benchmark::State &state, bool changed)
{
  const int rows = static_cast<int>(state.range(0));
  const ListLayout layout = layoutOf(state.range(1));
  DeviceList list(layout);
  fill(list, layout, rows);

  const std::vector<int> order = arrivalOrder(rows);
  const std::vector<TDevInfo> same = makeReplies(order, 0);
  const std::vector<TDevInfo> moved = changed ? makeReplies(order, 1) : std::vector<TDevInfo>{};
  // Changed: passes alternate between the two variants, so every reply differs from its row.
  const std::array<const std::vector<TDevInfo> *, 2> passes{changed ? &moved : &same, &same};

  std::size_t pass = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    SinkReply(list, layout, (*passes[pass])[next]);
    if (++next == order.size()) {
      next = 0;
      pass ^= 1;
    }
  }

  // A reply that added a row instead of refreshing one would make the figures meaningless.
  if (list.count() != rows)
    state.SkipWithError("a reply added a row");
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(layoutName(layout));
}

void BM_SinkReplyUnchanged(benchmark::State &state)
{
  sinkReplies(state, false);
}

void BM_SinkReplyChanged(benchmark::State &state)
{
  sinkReplies(state, true);
}

BENCHMARK(BM_SinkReplyUnchanged)->ArgsProduct({{10, 1000, 10000}, {0, 1}})->ArgNames({"rows", "wizard"});
BENCHMARK(BM_SinkReplyChanged)->ArgsProduct({{10, 1000, 10000}, {0, 1}})->ArgNames({"rows", "wizard"});

// Bytes of heap in use (small blocks and mapped ones), chunk headers included.
std::size_t heapInUse()
{
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

long residentBytes()
{
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// Heap and resident set a listed row costs once the parsed record's texts belong to the row.
// Runs before the timed benchmarks so that freed memory from them cannot be reused.
void printRowMemory(int rows)
{
  std::printf("Memory per listed row, %d K9 rows:\n", rows);

  malloc_trim(0);
  std::size_t before = heapInUse();
  std::size_t recordsOnly = 0;
  {
    std::vector<std::unique_ptr<TDevInfo>> records;
    records.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i)
      records.push_back(std::make_unique<TDevInfo>(makeK9(i, 0)));
    recordsOnly = heapInUse() - before;
  }
  std::printf("  record alone (TDevInfo %zu bytes + texts): %.0f bytes/record heap\n", sizeof(TDevInfo),
              static_cast<double>(recordsOnly) / rows);
  // Sanitizer runtimes replace malloc, so glibc's counts stay at zero there.
  if (recordsOnly == 0)
    std::printf("  (heap figures need glibc's allocator; this build replaces it)\n");

  for (ListLayout layout : {ListLayout::Finder, ListLayout::Wizard}) {
    malloc_trim(0);
    before = heapInUse();
    const long residentBefore = residentBytes();
    DeviceList list(layout);
    fill(list, layout, rows);
    const std::size_t heap = heapInUse() - before;
    const long resident = residentBytes() - residentBefore;
    std::printf("  %s layout: %.0f bytes/row heap in use, %.0f bytes/row resident set\n", layoutName(layout),
                static_cast<double>(heap) / rows, static_cast<double>(resident) / rows);
  }
  std::printf("\n");
  std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  printRowMemory(kMemoryRows);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
