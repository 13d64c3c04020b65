#!/usr/bin/env bash
# The npm package `onvif` (a client of the standard nobody here wrote) in "pc" against simulated
# standard cameras in "lan": it discovers them, reads them, moves two of them to new addresses and
# finds them there again (onvif_npm.js does the talking). One camera checks accounts by
# WS-Security with its clock hours ahead, one by HTTP Digest; a wrong password is refused by both.
# Their media services too: profiles, stream and snapshot addresses over Media2 (Gate) and Media
# alone (Yard).
# The package is installed by scripts/install-npm-peers.sh; without it (no registry) this skips.
set -uo pipefail
E2E_SIM=$2
here=$(dirname "${BASH_SOURCE[0]}")
npm_dir=${IPCAM_NPM_PEERS:-}
# shellcheck source=netns.sh
source "$here/netns.sh"

if [[ -z $npm_dir || ! -f $npm_dir/node_modules/onvif/package.json ]]; then
  netns_skip "the npm package onvif is not installed in '${npm_dir:-<IPCAM_NPM_PEERS unset>}'" \
    "(npm could not reach its registry?): run scripts/install-npm-peers.sh <build folder>"
fi
command -v node >/dev/null || netns_skip "node is not installed: run scripts/install-deps.sh"
version=$(node -p "require('$npm_dir/node_modules/onvif/package.json').version")
echo "npm package onvif $version, node $(node --version)"

netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

e2e_add_addresses lan 10 12 192.0.2
e2e_add_addresses lan 50 51 192.0.2
cat >"$E2E_TMP/plan.json" <<'JSON'
{"cameras": [
  {"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556601", "name": "Gate", "ip": "192.0.2.10",
   "port": 8080, "mac": "02:53:49:4F:00:01", "gateway": "192.0.2.1", "dns1": "192.0.2.53",
   "manufacturer": "Acme", "model": "HD-200", "version": "2.5.1", "sn": "SN0001", "hardwareId": "HW-1",
   "hostname": "gate-cam", "auth": "ws-security", "clockOffsetHours": 3},
  {"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556602", "name": "门口 Yard", "ip": "192.0.2.11",
   "mac": "02:53:49:4F:00:02", "gateway": "192.0.2.1", "dns1": "192.0.2.54",
   "manufacturer": "Acme", "model": "HD-300", "version": "3.0.0", "sn": "SN0002", "hardwareId": "HW-2",
   "hostname": "yard-cam", "auth": "http-digest", "media2": false},
  {"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556603", "name": "Hall", "ip": "192.0.2.12",
   "types": "Device"}],
 "moves": {
  "0a0b0c0d-1111-4222-8333-444455556601": {"ip": "192.0.2.50", "gateway": "192.0.2.254", "dns": "192.0.2.99"},
  "0a0b0c0d-1111-4222-8333-444455556602": {"ip": "192.0.2.51", "gateway": "192.0.2.253", "dns": "192.0.2.98"}},
 "wrongPassword": "not-the-password"}
JSON
python3 -c 'import json,sys; p=json.load(open(sys.argv[1])); json.dump({"cameras": p["cameras"]}, open(sys.argv[2], "w"))' \
  "$E2E_TMP/plan.json" "$E2E_TMP/cams.json"
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web

netns_pc node "$here/onvif_npm.js" "$npm_dir" "$E2E_TMP/plan.json"
e2e_check "every check of the npm client passed" test $? -eq 0

# What the cameras saw: each address set arrived once and was taken.
applied() { grep -c -P "^ONVIF\t0a0b0c0d-1111-4222-8333-44445555660$1\tapplied\t[^\t]*\t$2 " "$E2E_TMP/sim.log"; }
e2e_check "each moved camera took one address set" test "$(applied 1 SetNetworkInterfaces)/$(applied 2 SetNetworkInterfaces)" = 1/1
e2e_check "the camera that is not a video transmitter was never asked" \
  bash -c "! grep -qP '^ONVIF\t0a0b0c0d-1111-4222-8333-444455556603\t(answered|applied|refused)\t' '$E2E_TMP/sim.log'"

e2e_finish
