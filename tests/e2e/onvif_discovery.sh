#!/usr/bin/env bash
# Standard cameras found by WS-Discovery: ipcam-cli in "pc" lists the simulated ONVIF cameras in
# "lan" beside another family, and never a Windows-style host that a real WS-Discovery daemon
# announces in "lan" (its Hello, its Bye and its answers are of other types).
set -uo pipefail
E2E_CLI=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
command -v wsdd >/dev/null || { echo "wsdd is not installed: run scripts/install-deps.sh" >&2; exit 1; }

e2e_add_addresses lan 10 12 192.0.2
cat >"$E2E_TMP/cams.json" <<'JSON'
{"cameras": [
  {"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556601", "name": "门口 Gate", "ip": "192.0.2.10",
   "port": 8080},
  {"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556602", "name": "Yard", "ip": "192.0.2.11",
   "types": "Device"},
  {"family": "K9", "mac": "02:00:00:00:09:01", "name": "K9a", "ip": "192.0.2.12"}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log"

# The search runs while the daemon starts (its Hello) and stops (its Bye).
netns_pc "$E2E_CLI" search --seconds 12 --json >"$E2E_TMP/rows.json" 2>"$E2E_TMP/search.err" &
search=$!
sleep 1
netns_spawn lan "$E2E_TMP/wsdd.log" wsdd -i to-pc -4 -s -v -n LANHOST
wsdd_pid=$NETNS_SPAWNED_PID
# Until it has announced itself (a loaded machine starts it slowly), at most 10 s, within the search.
for _ in $(seq 1 20); do
  grep -qi 'hello\|announc\|LANHOST' "$E2E_TMP/wsdd.log" 2>/dev/null && break
  sleep 0.5
done
sleep 0.5
kill "$wsdd_pid" 2>/dev/null
wait "$search"
e2e_check "the search ran" test $? -eq 0
e2e_check "the daemon announced itself" grep -qi 'hello\|announc\|LANHOST' "$E2E_TMP/wsdd.log"

e2e_check "both standard cameras and the K9 camera are listed, nothing else" e2e_json "$E2E_TMP/rows.json" \
  'sorted(r["family"] for r in rows) == ["K9", "ONVIF", "ONVIF"]'
e2e_check "a camera listing only the device type is found too" e2e_json "$E2E_TMP/rows.json" \
  'any(r["family"] == "ONVIF" and r["szName"] == "Yard" and r["szIP"] == "192.0.2.11" for r in rows)'
e2e_check "name from the scopes (UTF-8, percent-decoded), address and port from the service address" \
  e2e_json "$E2E_TMP/rows.json" \
  'any(r["family"] == "ONVIF" and r["szName"] == "门口 Gate" and r["szIP"] == "192.0.2.10" and r["Port"] == 8080 for r in rows)'
e2e_check "the announced host is not a camera" bash -c "! grep -qi lanhost '$E2E_TMP/rows.json'"

e2e_finish
