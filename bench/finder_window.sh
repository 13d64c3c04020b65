#!/usr/bin/env bash
# The finder window (offscreen) in "pc" against simulated cameras of every family in "lan", side
# by side with the headless search session of the same run:
#  - 1,000 cameras: the time from the first query until all are listed, window and headless;
#  - 10,000 cameras: the same, then while they stay listed the window's CPU per reply handled
#    (its own code and the kernel's apart) next to a minimal receiver's per datagram (a recv()
#    loop fed as many camera replies a second, one by one, over as long as a search cycle's
#    replies take to arrive), the longest event-loop
#    stall, RSS, row selection to painted details, sorts and filter keystrokes.
# Nothing is asserted.
#
# Usage (as root: it creates network namespaces):
#   bench/finder_window.sh [BUILD_DIR]
# Without BUILD_DIR, build-bench/ is configured and built in release mode first.
# Knobs (environment): CAMERAS (10000), SMALL (1000), FAMILIES ("K9 W K5 W4 K8 ONVIF"),
# ROUNDS (5 listings each), IDLE_SECONDS (10), SELECTIONS (200).
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

cameras=${CAMERAS:-10000}
small=${SMALL:-1000}
read -r -a families <<<"${FAMILIES:-K9 W K5 W4 K8 ONVIF}"
rounds=${ROUNDS:-5}
idle_seconds=${IDLE_SECONDS:-10}
selections=${SELECTIONS:-200}
rcvbuf=2097152 # the finder's own socket receive buffer, given to the minimal receiver too

# shellcheck source=bench/rig.sh
source "$root/bench/rig.sh"
bench_rig_start bench-finder-window "${1:-}"
headless=$build/bench/bench-discovery-scale
[[ -x $headless ]] || { echo "missing $headless (build it first)" >&2; exit 1; }
# The window reads its settings from here, never from the user's own.
export XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_CONFIG_HOME"

# result FILE KEY: a figure printed as "result KEY VALUE".
result() { awk -v k="$2" '$1 == "result" && $2 == k { print $3; exit }' "$1"; }
# calc EXPRESSION [DECIMALS]: floating-point arithmetic ("-" when a figure is missing).
calc() { awk "BEGIN { x = $1; printf \"%.${2:-0}f\", x }" 2>/dev/null || echo "-"; }
# show FILE: what a program printed, without its result lines.
show() { grep -v '^result \|propagateSizeHints' "$1" | sed 's/^/   /'; }

# spread N: the simulator's flags for N cameras over the families, the first taking the rest.
spread() {
  local n=$1 i
  for ((i = 0; i < ${#families[@]}; i++)); do
    printf -- '--%s %d ' "${families[i],,}" $((n / ${#families[@]} + (i < n % ${#families[@]} ? 1 : 0)))
  done
}

sim_pid=""
# start_cameras N: the simulated cameras in "lan", answering until stop_cameras.
start_cameras() {
  # shellcheck disable=SC2046 # the flags are words
  netns_spawn lan "$tmp/sim-$1.out" "$sim" $(spread "$1") --base-ip 192.0.2.10 --seconds 600
  sim_pid=$NETNS_SPAWNED_PID
  if ! netns_wait_log "$tmp/sim-$1.out" '^ready' 60; then
    echo "ipcam-sim did not start:" >&2
    cat "$tmp/sim-$1.out" >&2
    exit 1
  fi
  # A first search fills the neighbour tables and meets the simulator still settling: it is not
  # counted.
  netns_pc "$headless" finder --expect "$1" --seconds 1 --rounds 1 >"$tmp/warm-$1.out" 2>&1
}
stop_cameras() {
  kill "$sim_pid" 2>/dev/null
  wait "$sim_pid" 2>/dev/null
}

# run NAME COMMAND...: a program in "pc", its output kept; a failure ends the benchmark.
run() {
  local name=$1
  shift
  netns_pc "$@" >"$tmp/$name.out" 2>&1
  local status=$?
  show "$tmp/$name.out"
  if [[ $status -ne 0 ]]; then
    echo "$name failed ($status)" >&2
    exit 1
  fi
}

echo "== finder window and headless search, ${families[*]}; $(nproc) CPUs, load average" \
  "$(cut -d' ' -f1-3 /proc/loadavg)"

echo "-- $small cameras ($(spread "$small")): $rounds listings each"
start_cameras "$small"
run small-headless "$headless" finder --expect "$small" --seconds 1 --rounds "$rounds"
run small-window "$bench" --expect "$small" --rounds "$rounds" --seconds 0
stop_cameras

echo "-- $cameras cameras ($(spread "$cameras")): $rounds listings each, $idle_seconds s listed"
start_cameras "$cameras"
run big-headless "$headless" finder --expect "$cameras" --seconds "$idle_seconds" --rounds "$rounds"
run big-window-list "$bench" --expect "$cameras" --rounds "$rounds" --seconds 0
run big-window "$bench" --expect "$cameras" --seconds "$idle_seconds" --selections "$selections"
stop_cameras

# The minimal receiver gets as many camera replies a second as the window handled while idle,
# spread over as long as a search cycle's replies took to arrive.
rate=$(calc "$(result "$tmp/big-window.out" idle_replies_per_s)")
burst=$(calc "$(result "$tmp/big-headless.out" first_cycle_ms_median) + 0.5")
echo "-- minimal receiver: a recv() loop fed $rate camera replies a second, over the first $burst ms" \
  "of each, for $idle_seconds s"
netns_spawn pc "$tmp/minimal.out" "$headless" sink --impl posix --port 7999 --rcvbuf "$rcvbuf" \
  --seconds $((idle_seconds + 2)) --name minimal
sink_pid=$NETNS_SPAWNED_PID
netns_wait_log "$tmp/minimal.out" '^ready' 10 || { echo "the minimal receiver did not start" >&2; exit 1; }
netns_lan "$headless" blast --to "$NETNS_PC_ADDR" --port 7999 --seconds "$idle_seconds" \
  --max $((rate * idle_seconds)) --rate "$rate" --burst-ms "$burst" --cameras "$cameras" >"$tmp/blast.out" 2>&1 ||
  { echo "the blaster failed:" >&2; cat "$tmp/blast.out" >&2; exit 1; }
wait "$sink_pid"

# ---- figures
sw=$tmp/small-window.out sh=$tmp/small-headless.out
bw=$tmp/big-window.out bl=$tmp/big-window-list.out bh=$tmp/big-headless.out m=$tmp/minimal.out
received=$(result "$m" minimal_received)
per() { calc "1e6 * $(result "$m" "minimal_$1") / $received" 2; }
min_total=$(per cpu_s) min_user=$(per user_s) min_system=$(per system_s)
win_total=$(result "$bw" idle_cpu_us_per_reply)
win_user=$(result "$bw" idle_user_us_per_reply)
win_system=$(result "$bw" idle_system_us_per_reply)

row() { printf '  %-44s %-24s %-24s %s\n' "$@"; }
echo
echo "== figures (one run)"
row "measure" "window" "headless" "goal"
row "$small listed, median of $rounds (ms)" "$(result "$sw" list_ms_median) ($(result "$sw" list_ms_each))" \
  "$(result "$sh" list_all_ms_median) ($(result "$sh" list_all_ms_each))" \
  "window within 1.5x: $(calc "$(result "$sw" list_ms_median) / $(result "$sh" list_all_ms_median)" 2)x"
row "$cameras listed, median of $rounds (ms)" "$(result "$bl" list_ms_median) ($(result "$bl" list_ms_each))" \
  "$(result "$bh" list_all_ms_median) ($(result "$bh" list_all_ms_each))" "within 1000 ms"
row "  longest stall while listing (ms)" "$(result "$bw" list_stall_ms)" "" "under 50 ms"
row "listed for $idle_seconds s: CPU (% of a core)" "$(result "$bw" idle_cpu_pct)" "$(result "$bh" idle_cpu_pct)" ""
row "  replies handled a second" "$(result "$bw" idle_replies_per_s)" "$(result "$bh" idle_replies_per_s)" ""
row "  CPU per reply: all = own code + kernel (us)" "$win_total = $win_user + $win_system" \
  "$(result "$bh" idle_cpu_us_per_reply) = $(result "$bh" idle_user_us_per_reply) + $(result "$bh" idle_system_us_per_reply)" ""
row "  minimal receiver per datagram (us)" "$min_total = $min_user + $min_system" "" \
  "$received of $(result "$tmp/blast.out" blast_sent) received"
row "  window / minimal receiver" "$(calc "$win_total / $min_total" 2)x" \
  "$(calc "$(result "$bh" idle_cpu_us_per_reply) / $min_total" 2)x" "within 1.2x"
row "  above the minimal receiver (us per reply)" "$(calc "$win_total - $min_total" 2): own code $(calc "$win_user - $min_user" 2), kernel $(calc "$win_system - $min_system" 2)" "" ""
row "  longest stall (ms)" "$(result "$bw" idle_stall_ms)" "" "under 50 ms"
row "  cells signalled changed a second" "$(result "$bw" idle_changed_cells_per_s)" "" "0"
row "  RSS (MiB)" "$(calc "$(result "$bw" rss_kib) / 1024" 1)" "$(calc "$(result "$bh" rss_listed_kib) / 1024" 1)" ""
row "row selection to painted details (ms)" \
  "median $(result "$bw" select_median_ms), longest $(result "$bw" select_max_ms)" "" "under 50 ms"
row "sort by address, port, name (ms)" \
  "$(result "$bw" sort_col2_ms), $(result "$bw" sort_col4_ms), $(result "$bw" sort_col1_ms)" "" "under 50 ms"
row "filter keystroke to repainted list (ms)" \
  "median $(result "$bw" filter_key_median_ms), longest $(result "$bw" filter_key_max_ms)" "" "under 50 ms"
echo "  (CPU per reply: user time is the program's own code and libraries, system time the kernel's"
echo "   work on its behalf: receiving, polling, timers; the kernel's delivery itself runs on the"
echo "   simulator's side of the link. The minimal receiver blocks in recv() and parses nothing.)"
