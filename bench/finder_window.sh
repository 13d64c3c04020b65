#!/usr/bin/env bash
# The finder window (offscreen) in "pc" listing 1,000 simulated cameras (200 per family) in
# "lan": time to list them all, CPU and the longest event-loop stall while they stay listed,
# cells signalled changed per second, and the time from a row selection to the painted details.
# Nothing is asserted.
#
# Usage (as root: it creates network namespaces):
#   bench/finder_window.sh [BUILD_DIR]
# Without BUILD_DIR, build-bench/ is configured and built in release mode first.
# Knobs (environment): PER_FAMILY (200), IDLE_SECONDS (10), SELECTIONS (200).
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

per_family=${PER_FAMILY:-200}
idle_seconds=${IDLE_SECONDS:-10}
selections=${SELECTIONS:-200}
expect=$((per_family * 5))

# shellcheck source=bench/rig.sh
source "$root/bench/rig.sh"
bench_rig_start bench-finder-window "${1:-}"
# The window reads its settings from here, never from the user's own.
export XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_CONFIG_HOME"

echo "== finder window with $expect cameras ($per_family per family), $(nproc) CPUs," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"
netns_spawn lan "$tmp/sim.out" "$sim" --k9 "$per_family" --w "$per_family" --k5 "$per_family" \
  --w4 "$per_family" --k8 "$per_family" --base-ip 192.0.2.10 --seconds $((idle_seconds + 120))
sim_pid=$NETNS_SPAWNED_PID
if ! netns_wait_log "$tmp/sim.out" '^ready' 20; then
  echo "ipcam-sim did not start:" >&2
  cat "$tmp/sim.out" >&2
  exit 1
fi
netns_pc "$bench" --expect "$expect" --seconds "$idle_seconds" --selections "$selections" >"$tmp/window.out" 2>&1
status=$?
grep -v '^result \|propagateSizeHints' "$tmp/window.out"
kill "$sim_pid" 2>/dev/null
wait "$sim_pid" 2>/dev/null
exit "$status"
