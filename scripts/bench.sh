#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in release mode and runs them; each prints
# its own figures. Extra arguments go to every benchmark (e.g. --benchmark_repetitions=5).
# A first argument naming a section runs only that one: `scripts/bench.sh list-sink`, or
# `sudo scripts/bench.sh scale`, `sudo scripts/bench.sh window` or `sudo scripts/bench.sh sweep`
# (they build network namespaces, so they need root; without root the full run skips them), or
# `scripts/bench.sh batch` (loopback only, no root).
# Nothing here is asserted: the figures are read, not checked.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# Google Benchmark is needed only here, so install-deps.sh does not pull it in.
if ! dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed"; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: libbenchmark-dev"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends libbenchmark-dev
fi

section=all
case ${1:-} in
list-sink | scale | window | sweep | batch)
  section=$1
  shift
  ;;
esac
want() { [[ $section == all || $section == "$1" ]]; }

build=build-bench
# One target per benchmark; each has its own section below.
targets=()
if want list-sink; then targets+=(bench-list-sink); fi
if want scale; then targets+=(bench-discovery-scale ipcam-sim); fi
if want window; then targets+=(bench-finder-window bench-discovery-scale ipcam-sim); fi
if want sweep; then targets+=(bench-finder-sweep ipcam-sim); fi
if want batch; then targets+=(bench-batch-set ipcam-sim); fi

echo "== build (release)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DIPCAM_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

if want list-sink; then
  echo
  echo "== device list sink: replies per second through SinkReply, memory per row"
  "$build/bench/bench-list-sink" "$@"
fi

if want scale; then
  echo
  echo "== discovery at scale: 1,000 simulated cameras on the network-namespace rig"
  if [ "$(id -u)" -eq 0 ]; then
    bench/discovery_scale.sh "$build"
  else
    echo "skipped: it builds network namespaces and needs root (sudo scripts/bench.sh scale)"
  fi
fi

if want window; then
  echo
  echo "== the finder window listing 1,000 and 10,000 simulated cameras of every family, beside the headless search, on the network-namespace rig"
  if [ "$(id -u)" -eq 0 ]; then
    bench/finder_window.sh "$build"
  else
    echo "skipped: it builds network namespaces and needs root (sudo scripts/bench.sh window)"
  fi
fi

if want sweep; then
  echo
  echo "== the finder window searching 198.18.0.0/16 by address behind a router on the network-namespace rig"
  if [ "$(id -u)" -eq 0 ]; then
    bench/finder_sweep.sh "$build"
  else
    echo "skipped: it builds network namespaces and needs root (sudo scripts/bench.sh sweep)"
  fi
fi

if want batch; then
  echo
  echo "== a batch set of 100 simulated standard cameras (each answering after 200 ms) on loopback, through the batch runner"
  # "change password" and "set time" have no batch yet: the set is the address batch's set of a name.
  "$build/bench/bench-batch-set" --sim "$build/sim/ipcam-sim" --cameras 100 --delay-ms 200
fi
