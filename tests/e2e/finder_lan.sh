#!/usr/bin/env bash
# The finder window in "pc" against simulated cameras of all five families in "lan", on the
# real ports with real broadcast and multicast: it lists them all, and Apply sets one camera of
# each family, which the cameras confirm in their log.
set -uo pipefail
E2E_WINDOW_TEST=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

e2e_settings "W4ScrambleKey=5A3C9617B4D2680F"
e2e_add_addresses lan 10 19 192.0.2
cat >"$E2E_TMP/cams.json" <<'JSON'
{"cameras": [
  {"family": "K9", "mac": "02:00:00:00:09:01", "name": "K9a", "ip": "192.0.2.10"},
  {"family": "K9", "mac": "02:00:00:00:09:02", "name": "K9b", "ip": "192.0.2.11"},
  {"family": "W", "deviceId": "WCAM000000001", "name": "Wa", "ip": "192.0.2.12"},
  {"family": "W", "deviceId": "WCAM000000002", "name": "Wb", "ip": "192.0.2.13"},
  {"family": "K5", "deviceId": "K5A0001", "mac": "00:1A:2B:3C:4D:51", "name": "Hall", "ip": "192.0.2.14"},
  {"family": "K5", "deviceId": "K5A0002", "mac": "00:1A:2B:3C:4D:52", "name": "Stair", "ip": "192.0.2.15"},
  {"family": "W4", "mac": "00:11:22:33:44:55", "name": "Porch", "ip": "192.0.2.16", "password": "w4pass"},
  {"family": "W4", "mac": "00:11:22:33:44:56", "name": "Shed", "ip": "192.0.2.17"},
  {"family": "K8", "mac": "001A2B3C4D5F", "name": "Hof", "ip": "192.0.2.18"},
  {"family": "K8", "mac": "001A2B3C4D60", "name": "Dock", "ip": "192.0.2.19"}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log"

XDG_RUNTIME_DIR=$E2E_TMP QT_QPA_PLATFORM=offscreen \
  netns_pc "$E2E_WINDOW_TEST" >"$E2E_TMP/window.out" 2>&1
status=$?
grep -E '^(PASS|FAIL|Totals)|Loc:|Actual|Expected' "$E2E_TMP/window.out"
e2e_check "the finder window listed and set cameras of every family (exit $status)" test "$status" -eq 0

for camera in 'K9\t02:00:00:00:09:01' 'K5\tK5A0001' 'W\tWCAM000000001' 'W4\t00:11:22:33:44:55' \
  'K8\t001A2B3C4D5F'; do
  e2e_check "the camera $(printf "$camera" | tr '\t' ' ') applied what the window sent" \
    grep -qP "^$camera\tapplied" "$E2E_TMP/sim.log"
done
e2e_check "no camera refused a command" bash -c "! grep -qP '\trefused\t' '$E2E_TMP/sim.log'"

e2e_finish
