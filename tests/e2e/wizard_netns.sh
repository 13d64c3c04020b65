#!/usr/bin/env bash
# The real wizard in "pc" against one simulated camera of each family in "lan": wizard mode,
# page 2 lists all five families, and a one-key set arrives at the K9 camera, which then
# answers from its new address.
set -uo pipefail
E2E_WIZARD=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

e2e_settings
e2e_add_addresses lan 10 13 192.0.2
# The K9 camera's address before and after the one-key set (into pc's subnet, its host part kept).
netns_lan ip addr add 10.1.7.3/24 dev to-pc
netns_lan ip addr add 192.0.2.3/24 dev to-pc
cat >"$E2E_TMP/cams.json" <<'JSON'
{"cameras": [
  {"family": "K9", "mac": "02:00:00:00:09:01", "name": "Gate", "ip": "10.1.7.3"},
  {"family": "W", "deviceId": "WCAM000000001", "name": "Yard", "ip": "192.0.2.10"},
  {"family": "K5", "deviceId": "K5A0001", "mac": "00:1A:2B:3C:4D:51", "name": "Hall", "ip": "192.0.2.11"},
  {"family": "W4", "mac": "00:11:22:33:44:55", "name": "Porch", "ip": "192.0.2.12"},
  {"family": "K8", "mac": "001A2B3C4D5F", "name": "Dock", "ip": "192.0.2.13"}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log"

XDG_RUNTIME_DIR=$E2E_TMP QT_QPA_PLATFORM=offscreen \
  netns_pc "$E2E_WIZARD" >"$E2E_TMP/wizard.out" 2>&1
status=$?
e2e_check "the wizard lists every family and sets the K9 camera with one key (exit 0)" test "$status" -eq 0
[[ $status -eq 0 ]] || cat "$E2E_TMP/wizard.out"
e2e_check "the K9 camera applied the new address" grep -qP '^K9\t02:00:00:00:09:01\tapplied.*192\.0\.2\.3' "$E2E_TMP/sim.log"

e2e_finish
