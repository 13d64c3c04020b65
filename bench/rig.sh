# shellcheck shell=bash
# Shared start of the benchmarks on the network-namespace rig. Source it with `root` set and
# the benchmark's target as $1 and the build folder (or nothing) as $2. It builds what is
# missing (release, in build-bench/ when no folder is given), sets `bench` and `sim`, builds
# the namespaces and a temporary folder `tmp` that goes with them.
# bench_rig_start TARGET [BUILD_DIR]
bench_rig_start() {
  local target=$1
  : "${root:?the benchmark script sets root}"
  build=${2:-}
  if [[ -z $build ]]; then
    build=$root/build-bench
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DIPCAM_BUILD_TESTS=OFF >/dev/null || exit 1
    cmake --build "$build" --target "$target" ipcam-sim || exit 1
  fi
  bench=$build/bench/$target
  sim=$build/sim/ipcam-sim
  local f
  for f in "$bench" "$sim"; do
    [[ -x $f ]] || { echo "missing $f (build it first)" >&2; exit 1; }
  done

  # The programs refuse to send from this, the machine's own network namespace.
  IPCAM_BENCH_HOST_NETNS=$(stat -L -c %i /proc/self/ns/net) || exit 1
  export IPCAM_BENCH_HOST_NETNS

  # shellcheck source=tests/e2e/netns.sh
  source "$root/tests/e2e/netns.sh"
  netns_setup
  tmp=$(mktemp -d)
  netns_defer rm -rf "$tmp"
}
