#!/usr/bin/env bash
# Discovery at scale on the network-namespace rig: 1,000 simulated cameras spread over the six
# families (K9, W, K5, W4, K8 and standard cameras found by WS-Discovery) in "lan", the finder's
# search session in "pc". Prints how long listing all of them takes, the
# replies handled per second in that burst and under a flood (against a minimal receiver on the
# same link), the CPU taken while they stay listed and the resident memory. Nothing is asserted.
#
# Usage (as root: it creates network namespaces):
#   bench/discovery_scale.sh [BUILD_DIR]
# With BUILD_DIR (scripts/bench.sh passes its release build) nothing is built; without it
# build-bench/ is configured and built in release mode first.
# Knobs (environment): CAMERAS (1000, spread evenly, the first families taking the remainder),
# FAMILIES ("K9 W K5 W4 K8 ONVIF"; "K9 W K5 W4 K8" gives the five-family run to compare with),
# IDLE_SECONDS (10), ROUNDS (3), FLOOD_SECONDS (5), FLOOD_MAX (20000000 datagrams per flood),
# BIG_RCVBUF (4194304 bytes, minimal receiver only).
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

cameras=${CAMERAS:-1000}
read -r -a families <<<"${FAMILIES:-K9 W K5 W4 K8 ONVIF}"
idle_seconds=${IDLE_SECONDS:-10}
rounds=${ROUNDS:-3}
flood_seconds=${FLOOD_SECONDS:-5}
flood_max=${FLOOD_MAX:-20000000}
big_rcvbuf=${BIG_RCVBUF:-4194304}
# The simulator's generation flags, one per family (--k9 167 ...), and the figure's label.
sim_counts=()
spread=""
for ((i = 0; i < ${#families[@]}; i++)); do
  n=$((cameras / ${#families[@]} + (i < cameras % ${#families[@]} ? 1 : 0)))
  sim_counts+=("--${families[i],,}" "$n")
  spread+="${spread:+ }${families[i]} $n"
done
expect=$cameras
port=7999 # pc's K9 port: the blaster aims where camera replies arrive

# shellcheck source=bench/rig.sh
source "$root/bench/rig.sh"
bench_rig_start bench-discovery-scale "${1:-}"

# result FILE KEY: a figure printed by bench-discovery-scale ("result KEY VALUE").
result() { awk -v k="$2" '$1 == "result" && $2 == k { print $3; exit }' "$1"; }
# calc EXPRESSION: floating-point arithmetic ("-" when a figure is missing).
calc() { awk "BEGIN { x = $1; printf \"%.${2:-0}f\", x }" 2>/dev/null || echo "-"; }
dev_stat() { netns_exec "$1" cat "/sys/class/net/$2/statistics/$3"; }
# udp_stat ROLE NAME: a UDP counter of the role's namespace (/proc/net/snmp).
udp_stat() {
  # shellcheck disable=SC2016 # an awk program
  netns_exec "$1" awk -v k="$2" '$1 == "Udp:" { if (!n) { for (i = 2; i <= NF; i++) c[$i] = i; n = 1 }
    else { print $(c[k]); exit } }' /proc/net/snmp
}

echo "== discovery at scale: $expect cameras (${#families[@]} families: $spread), $(nproc) CPUs," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg), rmem_default $(netns_pc cat /proc/sys/net/core/rmem_default) in pc"

# ---- listing: the simulated cameras answer the finder's search cycles
sim_seconds=$((rounds * 15 + idle_seconds + 30))
netns_spawn lan "$tmp/sim.out" "$sim" "${sim_counts[@]}" --base-ip 192.0.2.10 --seconds "$sim_seconds"
sim_pid=$NETNS_SPAWNED_PID
if ! netns_wait_log "$tmp/sim.out" '^ready' 20; then
  echo "ipcam-sim did not start:" >&2
  cat "$tmp/sim.out" >&2
  exit 1
fi
echo "-- finder: $rounds rounds of listing, then $idle_seconds ticks with every camera listed"
sndbuf0=$(udp_stat lan SndbufErrors)
link0=$(($(dev_stat lan to-pc tx_dropped) + $(dev_stat pc to-lan rx_dropped)))
netns_pc "$bench" finder --expect "$expect" --seconds "$idle_seconds" --rounds "$rounds" >"$tmp/listing.out" 2>&1
finder_rc=$?
grep -v '^result ' "$tmp/listing.out"
echo "   lost elsewhere: $(($(udp_stat lan SndbufErrors) - sndbuf0)) replies the simulator could not send," \
  "$(($(dev_stat lan to-pc tx_dropped) + $(dev_stat pc to-lan rx_dropped) - link0)) dropped on the link"
[[ $finder_rc -eq 0 ]] || { echo "finder mode failed ($finder_rc)" >&2; exit 1; }
kill "$sim_pid" 2>/dev/null
wait "$sim_pid" 2>/dev/null

# ---- floods: the blaster in "lan" against one receiver in "pc" at a time
# flood NAME PAYLOAD RECEIVER-ARGS...: starts the receiver, blasts, collects both outputs.
flood() {
  local name=$1 payload=$2
  shift 2
  local out=$tmp/$name.out tx0 rx0
  tx0=$(dev_stat lan to-pc tx_dropped)
  rx0=$(dev_stat pc to-lan rx_dropped)
  netns_spawn pc "$out" "$bench" "$@" --port "$port" --seconds $((flood_seconds + 4))
  local pid=$NETNS_SPAWNED_PID
  netns_wait_log "$out" '^ready' 10 || { echo "receiver $name did not start:" >&2; cat "$out" >&2; exit 1; }
  netns_lan "$bench" blast --to "$NETNS_PC_ADDR" --port "$port" --seconds "$flood_seconds" --max "$flood_max" \
    --payload "$payload" >"$out.blast" 2>&1 || { echo "blaster failed:" >&2; cat "$out.blast" >&2; }
  wait "$pid"
  {
    echo "result link_tx_dropped $(($(dev_stat lan to-pc tx_dropped) - tx0))"
    echo "result link_rx_dropped $(($(dev_stat pc to-lan rx_dropped) - rx0))"
  } >>"$out"
}

echo "-- floods: $flood_seconds s each, at most $flood_max datagrams"
flood finder k9reply flood-target
flood finder-raw raw flood-target
flood sink k9reply sink --impl posix
flood sink-big k9reply sink --impl posix --rcvbuf "$big_rcvbuf" --name sinkbig
flood sink-qt k9reply sink --impl qt --name sinkqt

# flood_rate NAME PREFIX: datagrams handled per second, from the blaster's first send to the
# receiver's last handled datagram (a receiver held by its own loop cannot time its first).
flood_span_s() {
  local start last
  start=$(result "$tmp/$1.out.blast" blast_start_ns)
  last=$(result "$tmp/$1.out" "${2}_last_ns")
  calc "($last - $start) / 1e9" 4
}
flood_rate() { calc "$(result "$tmp/$1.out" "${2}_received") / $(flood_span_s "$1" "$2")"; }
flood_cpu_pct() { calc "100 * $(result "$tmp/$1.out" "${2}_cpu_s") / $(flood_span_s "$1" "$2")" 1; }

# ---- table
f=$tmp/listing.out
rss=$(result "$f" rss_listed_kib)
rss_open=$(result "$f" rss_open_kib)
all_ms=$(result "$f" list_all_ms_median)
all_max=$(result "$f" list_all_ms_max)
complete=$(result "$f" list_all_complete)
finder_rate=$(flood_rate finder finder)
sink_rate=$(flood_rate sink sink)
finder_cpu_rate=$(result "$tmp/finder.out" finder_per_cpu_s)
sink_cpu_rate=$(result "$tmp/sink.out" sink_per_cpu_s)
row() { printf '  %-52s %-30s %s\n' "$@"; }
echo
echo "== figures"
row "measure" "figure" "goal"
row "time to list all $expect (median; max)" "$all_ms ms; $all_max ms ($complete/$rounds rounds complete)" \
  "all within 1000 ms"
row "  replies lost to full socket buffers in first cycles" "$(result "$f" list_dropped) (all rounds)" ""
row "  each round (ms)" "$(result "$f" list_all_ms_each)" ""
row "replies handled/s, real search burst (median)" "$(result "$f" burst_rate_median)/s" ""
row "replies handled/s, whole finder run" "$(result "$f" overall_rate)/s" ""
row "replies handled/s under flood (finder, K9 replies)" "$finder_rate/s" \
  "at least half the minimal receiver"
row "  longest event-loop stall while flooded" "$(result "$tmp/finder.out" finder_stall_ms) ms" ""
row "  rows; row changes (the blaster's replies never change)" \
  "$(result "$tmp/finder.out" finder_rows); $(result "$tmp/finder.out" finder_rows_changed)" ""
row "datagrams/s, minimal receiver (recv loop)" "$sink_rate/s" ""
row "  ratio finder / minimal receiver" "$(calc "$finder_rate / $sink_rate" 2)" "at least 0.50"
row "  the same per CPU second: finder; minimal; ratio" \
  "$finder_cpu_rate; $sink_cpu_rate; $(calc "$finder_cpu_rate / $sink_cpu_rate" 2)" "(load-independent)"
row "datagrams/s, bare QUdpSocket (no parsing)" "$(flood_rate sink-qt sinkqt)/s" ""
row "datagrams/s, finder fed non-replies (raw bytes)" "$(flood_rate finder-raw finder)/s" ""
row "datagrams/s, minimal receiver, SO_RCVBUF $(result "$tmp/sink-big.out" sinkbig_so_rcvbuf)" \
  "$(flood_rate sink-big sinkbig)/s" ""
row "CPU while idle-listing $expect ($(result "$f" idle_ticks) ticks)" \
  "$(result "$f" idle_cpu_pct) % of one core" "under 5 %"
row "  CPU per reply handled" "$(result "$f" idle_cpu_us_per_reply) us" ""
row "  replies per tick; rows changed; removed; listed" \
  "$(result "$f" idle_datagrams_per_tick); $(result "$f" idle_rows_changed); $(result "$f" idle_rows_removed); $(result "$f" idle_rows_at_end)" ""
row "  replies lost to full socket buffers" "$(result "$f" idle_dropped)" ""
row "  row changes by family (cells rewritten)" "$(sed -n 's/^result idle_changed_by_family //p' "$f")" \
  "0 when nothing changed"
row "RSS with $expect rows (sockets open, no rows)" \
  "$(calc "$rss / 1024" 1) MiB ($(calc "$rss_open / 1024" 1) MiB; +$(calc "($rss - $rss_open) / 1024" 2) MiB)" ""

echo
echo "== floods: where the datagrams went"
printf '  %-11s %9s %9s %9s %9s %9s %9s %8s %6s %9s %8s\n' receiver sent/s sent received handled/s \
  rcvbuf-drop link-drop unacc. "CPU %" "per CPU s" stall-ms
for name in finder finder-raw sink sink-big sink-qt; do
  out=$tmp/$name.out
  case $name in finder | finder-raw) p=finder ;; sink) p=sink ;; sink-big) p=sinkbig ;; sink-qt) p=sinkqt ;; esac
  sent=$(result "$out.blast" blast_sent)
  got=$(result "$out" "${p}_received")
  drop=$(result "$out" "${p}_udp_RcvbufErrors")
  link=$(($(result "$out" link_tx_dropped) + $(result "$out" link_rx_dropped)))
  printf '  %-11s %9s %9s %9s %9s %9s %9s %8s %6s %9s %8s\n' "$name" "$(result "$out.blast" blast_rate)" \
    "$sent" "$got" "$(flood_rate "$name" "$p")" "$drop" "$link" "$(calc "$sent - $got - $drop - $link")" \
    "$(flood_cpu_pct "$name" "$p")" "$(result "$out" "${p}_per_cpu_s")" \
    "$([[ $p == finder ]] && result "$out" finder_stall_ms || echo -)"
done
echo "  (handled/s: from the blaster's first send to the last datagram handled; unacc.: sent minus"
echo "   received, socket-buffer and link drops; CPU: the receiver process only, the kernel's delivery"
echo "   runs on the sender's side; per CPU s: datagrams per second of its CPU time; stall: longest"
echo "   time the finder's event loop ran no timer while datagrams came in)"
