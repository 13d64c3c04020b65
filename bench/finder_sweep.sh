#!/usr/bin/env bash
# The finder window (offscreen) in "pc" searching 198.18.0.0/16 by address (the range set aside
# for benchmarks) at each rate in RATES: datagrams per second actually sent against the limit,
# the window's CPU and its event-loop stalls. The block is routed from "pc" through "router" to
# "sink", whose interface counts what arrives; nothing answers there except five simulated
# cameras (K8, K9, W, W4, ONVIF) spread over the first part of the block, so rows are added
# while the sweep goes on. Nothing is asserted.
#
#   [pc] 203.0.113.1 to-router == [router] 198.51.100.1 to-sink == 198.51.100.2 [sink]
#   198.18.0.0/16 via router, then via sink; sink has the cameras' addresses (/32) and drops
#   the rest (it does not forward).
#
# Usage (as root: it creates network namespaces):
#   bench/finder_sweep.sh [BUILD_DIR]
# Without BUILD_DIR, build-bench/ is configured and built in release mode first.
# Knobs (environment): RATES ("2000 10000"), WARMUP_SECONDS (3), SECONDS_PER_RATE (15),
# DELAY_MS (0: one-way delay added on the router's link to the sink, as over a VPN).
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

rates=${RATES:-2000 10000}
warmup=${WARMUP_SECONDS:-3}
seconds=${SECONDS_PER_RATE:-15}
delay_ms=${DELAY_MS:-0}

# Packets sent on the machine's own interfaces (loopback aside): the sweep must add none.
host_tx() {
  local sum=0 f n
  for f in /sys/class/net/*/statistics/tx_packets; do
    [[ $f == /sys/class/net/lo/* ]] && continue
    n=$(<"$f") || continue
    sum=$((sum + n))
  done
  echo "$sum"
}

# shellcheck source=bench/rig.sh
source "$root/bench/rig.sh"
bench_rig_start bench-finder-sweep "${1:-}"
host_before=$(host_tx)
netns_add_routed_lan router sink 203.0.113.1/24 203.0.113.2/24 198.51.100.1/24 198.51.100.2/24 ||
  { echo "building the routed sink failed" >&2; exit 1; }
netns_exec router ip route add 198.18.0.0/16 via 198.51.100.2 dev to-sink || exit 1
netns_pc ip route add 198.18.0.0/16 via 203.0.113.2 dev to-router || exit 1
if ((delay_ms > 0)); then
  netns_exec router tc qdisc add dev to-sink root netem delay "${delay_ms}ms" limit 100000 || exit 1
fi
cameras=(198.18.0.10 198.18.4.10 198.18.8.10 198.18.12.10 198.18.16.10)
for ip in "${cameras[@]}"; do
  netns_exec sink ip addr add "$ip/32" dev to-pc || exit 1
done
cat >"$tmp/sink.json" <<JSON
{"cameras": [
  {"family": "K8", "mac": "001A2B3C4D5F", "name": "K8s", "ip": "${cameras[0]}", "gateway": "198.51.100.1"},
  {"family": "K9", "mac": "02:00:00:00:09:01", "name": "K9s", "ip": "${cameras[1]}", "gateway": "198.51.100.1"},
  {"family": "W", "deviceId": "WCAM000000001", "name": "Ws", "ip": "${cameras[2]}", "gateway": "198.51.100.1",
   "replyTo": "sender"},
  {"family": "W4", "mac": "00:11:22:33:44:55", "name": "W4s", "ip": "${cameras[3]}", "gateway": "198.51.100.1"},
  {"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556666", "name": "Dock", "ip": "${cameras[4]}",
   "gateway": "198.51.100.1"}]}
JSON
# shellcheck disable=SC2086 # one rate per word
set -- $rates
netns_spawn sink "$tmp/sim.out" "$sim" --config "$tmp/sink.json" --seconds $(($# * (warmup + seconds + 10) + 60))
sim_pid=$NETNS_SPAWNED_PID
if ! netns_wait_log "$tmp/sim.out" '^ready' 20; then
  echo "ipcam-sim did not start:" >&2
  cat "$tmp/sim.out" >&2
  exit 1
fi

# The window reads its settings from here, never from the user's own.
export XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_CONFIG_HOME"
status=0
for rate in "$@"; do
  printf '[General]\nSearchTargets=198.18.0.0/16\nTargetRatePerSecond=%s\n' "$rate" >"$XDG_CONFIG_HOME/Tolvane.conf"
  echo "== search by address of 198.18.0.0/16 at $rate datagrams/s, $(nproc) CPUs, load average" \
    "$(cut -d' ' -f1-3 /proc/loadavg), one-way delay to the sink ${delay_ms} ms"
  netns_pc timeout $((warmup + seconds + 60)) "$bench" --warmup "$warmup" --seconds "$seconds" \
    --out-interface to-router --sink-netns "${NETNS_NAMES[sink]}" --sink-interface to-pc \
    >"$tmp/sweep.out" 2>&1 || status=1
  grep -v '^result \|propagateSizeHints' "$tmp/sweep.out"
done
kill "$sim_pid" 2>/dev/null
wait "$sim_pid" 2>/dev/null

host_after=$(host_tx)
echo "== the machine's own namespace sent $((host_after - host_before)) packets on its interfaces meanwhile" \
  "(other users' traffic included; the sweeps above sent tens of thousands, all inside the namespaces)"
exit "$status"
