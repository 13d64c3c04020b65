#!/usr/bin/env bash
# The finder's wireless button in "pc" on simulated cameras of every family in "lan": the
# Qt Test program finder-wifi-e2e drives the real finder window (offscreen) through the account
# prompt into each family's dialog and sets a network; the simulator's log shows each set.
set -uo pipefail
E2E_PROGRAM=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

e2e_add_addresses lan 10 14 192.0.2
cat >"$E2E_TMP/cams.json" <<'JSON'
{
  "cameras": [
    {"family": "K9", "mac": "02:00:00:00:00:01", "name": "Gate", "ip": "192.0.2.10", "password": "pw"},
    {"family": "K5", "deviceId": "K5A0001", "mac": "02:00:00:00:00:02", "name": "Hall", "ip": "192.0.2.11",
     "user": "admin", "password": "pw"},
    {"family": "W4", "mac": "02:00:00:00:00:03", "name": "Door", "ip": "192.0.2.12", "user": "admin",
     "password": "pw"},
    {"family": "K8", "mac": "02:00:00:00:00:04", "name": "Hof", "ip": "192.0.2.13"},
    {"family": "W", "deviceId": "WCAM000000001", "name": "Yard", "ip": "192.0.2.14", "port": 8080,
     "user": "admin", "password": "pw"}
  ]
}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web

XDG_RUNTIME_DIR=$E2E_TMP XDG_CONFIG_HOME=$E2E_TMP/config QT_QPA_PLATFORM=offscreen \
  netns_pc "$E2E_PROGRAM" >"$E2E_TMP/program.out" 2>&1
status=$?
e2e_check "the wireless button opened every family's dialog and each set was accepted" test "$status" -eq 0
[[ $status -eq 0 ]] || grep -E '^(FAIL|QFATAL|XPASS)|Loc:' "$E2E_TMP/program.out" | head -20

for fam in K9 K5 W4 K8 W; do
  e2e_check "$fam camera applied the network chosen in its dialog" \
    grep -qE "^$fam.*wifi ssid=A&B=C" "$E2E_TMP/sim.log"
done
e2e_check "no key in the simulator's notes or the program's output" \
  bash -c "! grep -q 'e2e key' '$E2E_TMP/program.out' && ! grep -qE 'Applied.*e2e key' '$E2E_TMP/sim.log'"

e2e_finish
