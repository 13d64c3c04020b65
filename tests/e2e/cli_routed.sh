#!/usr/bin/env bash
# ipcam-cli in "pc" against cameras behind a router ("lan2", 198.51.100.0/24, reached through
# "router"): a search by address finds each camera whose family answers the sender, not the
# K5 cameras (the reason is printed) nor the K9, W and W4 cameras that answer to their own
# broadcast address; a set by address changes one routed camera of each family that can be
# found. The same broadcast-answering cameras on pc's own "lan" are found by the broadcast.
set -uo pipefail
E2E_CLI=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

netns_add_routed_lan router lan2 203.0.113.1/24 203.0.113.2/24 198.51.100.1/24 198.51.100.2/24 ||
  { echo "building the routed segment failed" >&2; exit 1; }
e2e_settings "W4ScrambleKey=5A3C9617B4D2680F" "WebTimeoutSeconds=3"
e2e_add_addresses lan2 10 49 198.51.100
e2e_add_addresses lan 10 12 192.0.2
onvif=0a0b0c0d-1111-4222-8333-444455556666
cat >"$E2E_TMP/routed.json" <<JSON
{"cameras": [
  {"family": "K9", "mac": "02:00:00:00:09:01", "name": "K9s", "ip": "198.51.100.10", "gateway": "198.51.100.1"},
  {"family": "K9", "mac": "02:00:00:00:09:02", "name": "K9b", "ip": "198.51.100.11", "replyTo": "broadcast"},
  {"family": "W", "deviceId": "WCAM000000001", "name": "Ws", "ip": "198.51.100.12", "gateway": "198.51.100.1",
   "replyTo": "sender"},
  {"family": "W", "deviceId": "WCAM000000002", "name": "Wb", "ip": "198.51.100.13", "replyTo": "broadcast"},
  {"family": "W4", "mac": "00:11:22:33:44:55", "name": "W4s", "ip": "198.51.100.14", "gateway": "198.51.100.1"},
  {"family": "W4", "mac": "00:11:22:33:44:56", "name": "W4b", "ip": "198.51.100.15", "replyTo": "broadcast"},
  {"family": "K8", "mac": "001A2B3C4D5F", "name": "K8s", "ip": "198.51.100.16", "gateway": "198.51.100.1"},
  {"family": "K5", "deviceId": "K5A0001", "mac": "00:1A:2B:3C:4D:51", "name": "K5r", "ip": "198.51.100.17"},
  {"family": "ONVIF", "uuid": "$onvif", "name": "Dock", "ip": "198.51.100.18", "gateway": "198.51.100.1",
   "rebootNeeded": false}]}
JSON
cat >"$E2E_TMP/local.json" <<'JSON'
{"cameras": [
  {"family": "K9", "mac": "02:00:00:00:0A:01", "name": "K9l", "ip": "192.0.2.10", "replyTo": "broadcast"},
  {"family": "W", "deviceId": "WCAM00000000A", "name": "Wl", "ip": "192.0.2.11", "replyTo": "broadcast"},
  {"family": "W4", "mac": "00:11:22:33:44:5A", "name": "W4l", "ip": "192.0.2.12", "replyTo": "broadcast"}]}
JSON
e2e_start_sim "$E2E_TMP/local.out" --config "$E2E_TMP/local.json" --log "$E2E_TMP/local.log"
netns_spawn lan2 "$E2E_TMP/routed.out" "$E2E_SIM" --config "$E2E_TMP/routed.json" --log "$E2E_TMP/routed.log" --web
netns_wait_log "$E2E_TMP/routed.out" '^ready' 10 || { cat "$E2E_TMP/routed.out" >&2; exit 1; }

netns_pc "$E2E_CLI" search --seconds 3 --json --target 198.51.100.0/24 >"$E2E_TMP/found.json" 2>"$E2E_TMP/found.err"
e2e_check "the search by address exits 0" test $? -eq 0
e2e_check "routed cameras answering the sender are listed at their addresses, the local broadcast-answering ones too" \
  e2e_json "$E2E_TMP/found.json" \
  'sorted((r["family"], r["szIP"]) for r in rows) == sorted([("K9", "198.51.100.10"), ("W", "198.51.100.12"), ("W4", "198.51.100.14"), ("N2", "198.51.100.16"), ("ONVIF", "198.51.100.18"), ("K9", "192.0.2.10"), ("W", "192.0.2.11"), ("W4", "192.0.2.12")])'
e2e_check "the K5 limit is printed with its reason" \
  grep -q 'not searched by address: K5 cameras answer only to their multicast group' "$E2E_TMP/found.err"
e2e_check "the routed K5 camera was never asked" bash -c "! grep -qP '^K5\tK5A0001\treceived' '$E2E_TMP/routed.log'"
e2e_check "the broadcast-answering routed cameras were asked and answered into lan2 only" \
  bash -c "[[ \$(grep -cP '^(K9\t02:00:00:00:09:02|W\tWCAM000000002|W4\t00:11:22:33:44:56)\tanswered\t198\.51\.100\.255:' '$E2E_TMP/routed.log') -ge 3 ]]"

netns_pc "$E2E_CLI" search --seconds 2 --json >"$E2E_TMP/plain.json" 2>/dev/null
e2e_check "without a target no routed camera is listed" e2e_json "$E2E_TMP/plain.json" \
  'rows and all(r["szIP"].startswith("192.0.2.") for r in rows)'

set_camera() { # set_camera NAME PASSWORD ARGS...: a set by address that must succeed
  local what=$1 password=$2
  shift 2
  IPCAM_PASSWORD=$password netns_pc "$E2E_CLI" set --target 198.51.100.0/24 "$@" >"$E2E_TMP/set.out" 2>&1
  local status=$?
  e2e_check "$what (exit 0)" test "$status" -eq 0
  [[ $status -eq 0 ]] || cat "$E2E_TMP/set.out"
}
applied() { # applied NAME FAMILY ID: the routed camera's log shows the set applied
  e2e_check "$1" grep -qP "^$2\t$3\tapplied\t" "$E2E_TMP/routed.log"
}
set_camera "K9 set by address" admin --family K9 --key 02:00:00:00:09:01 --ip 198.51.100.40
applied "the routed K9 camera applied it" K9 02:00:00:00:09:01
set_camera "W set by address" "" --family W --key WCAM000000001 --ip 198.51.100.41
applied "the routed W camera applied it" W WCAM000000001
set_camera "W4 set by address" admin --family W4 --key 00:11:22:33:44:55 --ip 198.51.100.42
applied "the routed W4 camera applied it" W4 00:11:22:33:44:55
set_camera "K8 set by address" "" --family N2 --key 001A2B3C4D5F --ip 198.51.100.43
applied "the routed K8 camera applied it" K8 001A2B3C4D5F
set_camera "ONVIF set by address" admin --family ONVIF --key "urn:uuid:$onvif" --ip 198.51.100.44
applied "the routed ONVIF camera applied it" ONVIF "$onvif"
IPCAM_PASSWORD="admin" netns_pc "$E2E_CLI" set --target 198.51.100.0/24 --family K5 --key K5A0001 --name X \
  >"$E2E_TMP/k5.out" 2>&1
e2e_check "a routed K5 camera cannot be found to be set (exit 3)" test $? -eq 3
e2e_check "that set names the K5 limit" grep -q 'not searched by address: K5' "$E2E_TMP/k5.out"

netns_pc "$E2E_CLI" search --seconds 3 --json --target 198.51.100.0/24 >"$E2E_TMP/after.json" 2>/dev/null
e2e_check "each routed camera that was set answers from its new address" e2e_json "$E2E_TMP/after.json" \
  '{"198.51.100.40", "198.51.100.41", "198.51.100.42", "198.51.100.43", "198.51.100.44"} <= {r["szIP"] for r in rows}'

e2e_finish
