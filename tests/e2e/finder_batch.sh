#!/usr/bin/env bash
# The finder window in "pc" sets 20 simulated cameras of all six families in "lan" through
# "Set addresses…": every camera gets its planned address (the addresses the listed cameras
# use are skipped); a K9 camera whose password is not the one typed shows as refused, a W4 one
# (silent to a wrong account) as not answering, and the others go on. The cameras' log and a fresh search by ipcam-cli confirm it.
set -uo pipefail
E2E_WINDOW_TEST=$2
E2E_SIM=$3
E2E_CLI=$4
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

e2e_settings "W4ScrambleKey=5A3C9617B4D2680F" "WebTimeoutSeconds=3"
# The cameras' addresses now (.10 to .29) and where the batch moves them (.30 to .49).
e2e_add_addresses lan 10 49 192.0.2
cat >"$E2E_TMP/cams.json" <<'JSON'
{"cameras": [
  {"family": "K9", "mac": "02:00:00:00:09:01", "name": "K9a", "ip": "192.0.2.10"},
  {"family": "K9", "mac": "02:00:00:00:09:02", "name": "K9b", "ip": "192.0.2.11"},
  {"family": "K9", "mac": "02:00:00:00:09:03", "name": "K9c", "ip": "192.0.2.12"},
  {"family": "K9", "mac": "02:00:00:00:09:04", "name": "K9d", "ip": "192.0.2.13", "password": "k9other"},
  {"family": "W", "deviceId": "WCAM000000001", "name": "Wa", "ip": "192.0.2.14"},
  {"family": "W", "deviceId": "WCAM000000002", "name": "Wb", "ip": "192.0.2.15"},
  {"family": "W", "deviceId": "WCAM000000003", "name": "Wc", "ip": "192.0.2.16"},
  {"family": "K5", "deviceId": "K5A0001", "mac": "00:1A:2B:3C:4D:51", "name": "Hall", "ip": "192.0.2.17"},
  {"family": "K5", "deviceId": "K5A0002", "mac": "00:1A:2B:3C:4D:52", "name": "Stair", "ip": "192.0.2.18"},
  {"family": "K5", "deviceId": "K5A0003", "mac": "00:1A:2B:3C:4D:53", "name": "Roof", "ip": "192.0.2.19"},
  {"family": "W4", "mac": "00:11:22:33:44:51", "name": "Porch", "ip": "192.0.2.20"},
  {"family": "W4", "mac": "00:11:22:33:44:52", "name": "Shed", "ip": "192.0.2.21", "password": "w4other"},
  {"family": "W4", "mac": "00:11:22:33:44:53", "name": "Barn", "ip": "192.0.2.22"},
  {"family": "W4", "mac": "00:11:22:33:44:54", "name": "Mill", "ip": "192.0.2.23"},
  {"family": "K8", "mac": "001A2B3C4D5F", "name": "Hof", "ip": "192.0.2.24"},
  {"family": "K8", "mac": "001A2B3C4D60", "name": "Dock", "ip": "192.0.2.25"},
  {"family": "K8", "mac": "001A2B3C4D61", "name": "Pier", "ip": "192.0.2.26"},
  {"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556601", "name": "Gate", "ip": "192.0.2.27",
   "rebootNeeded": true},
  {"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556602", "name": "Yard", "ip": "192.0.2.28",
   "auth": "http-digest"},
  {"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556603", "name": "Lane", "ip": "192.0.2.29"}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web

XDG_RUNTIME_DIR=$E2E_TMP QT_QPA_PLATFORM=offscreen \
  netns_pc "$E2E_WINDOW_TEST" >"$E2E_TMP/window.out" 2>&1
status=$?
grep -E '^(PASS|FAIL|Totals|QINFO)|Loc:|Actual|Expected' "$E2E_TMP/window.out"
e2e_check "the finder window set the 20 cameras through Set addresses (exit $status)" test "$status" -eq 0

for camera in 'K9\t02:00:00:00:09:04' 'W4\t00:11:22:33:44:52'; do
  e2e_check "the camera $(printf "$camera" | tr '\t' ' ') whose password differs took nothing" \
    bash -c "! grep -qP '^$camera\tapplied' '$E2E_TMP/sim.log'"
done

# A fresh search by another program: each camera where the plan put it, in list order from .30
# (the refused one's planned address stays free).
netns_pc "$E2E_CLI" search --seconds 3 --json >"$E2E_TMP/after.json" 2>"$E2E_TMP/after.err"
planned=(10:30 11:31 12:32 14:34 15:35 16:36 17:37 18:38 19:39 20:40 22:42 23:43 24:44 25:45 26:46
  27:47 28:48 29:49)
names=(K9a K9b K9c Wa Wb Wc Hall Stair Roof Porch Barn Mill Hof Dock Pier Gate Yard Lane)
for i in "${!planned[@]}"; do
  to=${planned[$i]#*:}
  e2e_check "${names[$i]} is found at its planned address 192.0.2.$to" e2e_json "$E2E_TMP/after.json" \
    "any(r['szName'] == '${names[$i]}' and r['szIP'] == '192.0.2.$to' for r in rows)"
done
for stayed in K9d:13 Shed:21; do
  e2e_check "${stayed%:*}, not set, is still at 192.0.2.${stayed#*:}" e2e_json "$E2E_TMP/after.json" \
    "any(r['szName'] == '${stayed%:*}' and r['szIP'] == '192.0.2.${stayed#*:}' for r in rows)"
done

e2e_finish
