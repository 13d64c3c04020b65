#!/usr/bin/env bash
# Standard cameras read and set from the command line: ipcam-cli in "pc" reads the simulated
# ONVIF cameras in "lan" with the account, and sets address, gateway, DNS, HTTP port and name of
# one whose clock is hours off, confirmed by a fresh read where the camera now is. A wrong
# password, a silent device service, an HTTP-Digest-only camera and one that needs a restart
# each end as they should, and every set reached its camera once. A camera that reports another
# address than the one it is found at (with a second camera sitting at that address) is set
# where it was found, and one whose device service is apart from its web port can be set.
set -uo pipefail
E2E_CLI=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

# A silent camera costs one time-out: keep it short.
e2e_settings "WebTimeoutSeconds=2"
e2e_add_addresses lan 10 16 192.0.2
e2e_add_addresses lan 50 51 192.0.2
gate=0a0b0c0d-1111-4222-8333-444455556601
yard=0a0b0c0d-1111-4222-8333-444455556602
mute=0a0b0c0d-1111-4222-8333-444455556603
lock=0a0b0c0d-1111-4222-8333-444455556604
far=0a0b0c0d-1111-4222-8333-444455556605
near=0a0b0c0d-1111-4222-8333-444455556606
svc=0a0b0c0d-1111-4222-8333-444455556607
cat >"$E2E_TMP/cams.json" <<JSON
{"cameras": [
  {"family": "ONVIF", "uuid": "$gate", "name": "Gate", "ip": "192.0.2.10", "gateway": "192.0.2.1",
   "dns1": "192.0.2.1", "model": "HD-200", "clockOffsetHours": -5},
  {"family": "ONVIF", "uuid": "$yard", "name": "门口 Yard", "ip": "192.0.2.11", "auth": "http-digest"},
  {"family": "ONVIF", "uuid": "$mute", "name": "Mute", "ip": "192.0.2.12", "silent": true},
  {"family": "ONVIF", "uuid": "$lock", "name": "Lock", "ip": "192.0.2.13", "rebootNeeded": true},
  {"family": "ONVIF", "uuid": "$far", "name": "Far", "ip": "192.0.2.14", "reportedIp": "192.0.2.15"},
  {"family": "ONVIF", "uuid": "$near", "name": "Near", "ip": "192.0.2.15"},
  {"family": "ONVIF", "uuid": "$svc", "name": "Svc", "ip": "192.0.2.16", "port": 80, "servicePort": 8899}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web

cli() { e2e_cli "$@"; } # cli NAME PASSWORD ARGS...
rc() { e2e_rc "$1"; }
onvif_sets() { # the Set… requests and restarts a camera took
  grep -P "^ONVIF\t$1[^\t]*\tapplied\t" "$E2E_TMP/sim.log" | cut -f5 | sed 's/ (.*//' | tr '\n' ' '
}

cli read admin search --seconds 3 --details --json
e2e_check "search --details ran" test "$(rc read)" = 0
e2e_check "the read fills what discovery does not tell (mask, gateway, DNS, model, MAC)" \
  e2e_json "$E2E_TMP/read.out" 'any(r["szName"] == "Gate" and r["szSubMask"] == "255.255.255.0" and r["szGateway"] == "192.0.2.1" and r["szDnsServer"] == "192.0.2.1" and r["familyData"]["model"] == "HD-200" and r["szMac"] != "" for r in rows)'
e2e_check "an HTTP-Digest-only camera is read too" \
  e2e_json "$E2E_TMP/read.out" 'any(r["szName"] == "门口 Yard" and r["szSubMask"] == "255.255.255.0" for r in rows)'
e2e_check "a silent device service is named, its row kept from discovery" \
  grep -q 'ONVIF camera at 192.0.2.12: details not read' "$E2E_TMP/read.err"

cli wrong not-the-password set --family ONVIF --key "urn:uuid:$yard" --ip 192.0.2.51
e2e_check "a wrong password ends as a refused account (exit 4)" test "$(rc wrong)" = 4
cli silent admin set --family ONVIF --key "urn:uuid:$mute" --name Other
e2e_check "a silent camera ends as no answer (exit 5), nothing sent" test "$(rc silent)" = 5

cli gate admin set --family ONVIF --key "urn:uuid:$gate" --ip 192.0.2.50 --gateway 192.0.2.254 \
  --dns1 192.0.2.53 --port 8080 --name "Gate 2"
e2e_check "the set of a camera whose clock is 5 hours behind succeeded" test "$(rc gate)" = 0
e2e_check "each step is reported, in order" test "$(grep -o '^Set[A-Za-z]*: done' "$E2E_TMP/gate.out" | tr '\n' '|')" = \
  "SetScopes: done|SetDNS: done|SetNetworkDefaultGateway: done|SetNetworkProtocols: done|SetNetworkInterfaces: done|"
cli yard admin set --family ONVIF --key "urn:uuid:$yard" --name "院子 Yard"
e2e_check "an HTTP-Digest-only camera takes its new name" test "$(rc yard)" = 0
cli lock admin set --family ONVIF --key "urn:uuid:$lock" --ip 192.0.2.51 --reboot
e2e_check "a camera that needs a restart is restarted with --reboot" grep -q '^SystemReboot: done' "$E2E_TMP/lock.out"

cli far admin set --family ONVIF --key "urn:uuid:$far" --name "Far 2" --gateway 192.0.2.254
e2e_check "a camera reporting another address is set where it was found" test "$(rc far)" = 0
cli svc admin set --family ONVIF --key "urn:uuid:$svc" --name "Svc 2"
e2e_check "a camera whose device service is on 8899 and web pages on 80 is set" test "$(rc svc)" = 0

cli again admin search --seconds 3 --details --json
e2e_check "a fresh read finds the camera at its new address and port with the new values" \
  e2e_json "$E2E_TMP/again.out" 'any(r["szName"] == "Gate 2" and r["szIP"] == "192.0.2.50" and r["Port"] == 8080 and r["szGateway"] == "192.0.2.254" and r["szDnsServer"] == "192.0.2.53" for r in rows)'
e2e_check "... and the Digest camera's new name" \
  e2e_json "$E2E_TMP/again.out" 'any(r["szName"] == "院子 Yard" and r["szIP"] == "192.0.2.11" for r in rows)'

e2e_check "the camera took each set once, in order" test "$(onvif_sets "$gate")" = \
  "SetScopes SetDNS SetNetworkDefaultGateway SetNetworkProtocols SetNetworkInterfaces "
e2e_check "the Digest camera took only its name" test "$(onvif_sets "$yard")" = "SetScopes "
e2e_check "the camera needing a restart took its address and the restart" test "$(onvif_sets "$lock")" = \
  "SetNetworkInterfaces SystemReboot "
e2e_check "the silent camera took nothing" test -z "$(onvif_sets "$mute")"
e2e_check "the camera found took its name and gateway" test "$(onvif_sets "$far")" = \
  "SetScopes SetNetworkDefaultGateway "
e2e_check "the camera at the address the other reports took nothing" test -z "$(onvif_sets "$near")"
e2e_check "... and kept its name" e2e_json "$E2E_TMP/again.out" 'any(r["szName"] == "Near" for r in rows)'
e2e_check "the list keeps the found address, not the reported one" \
  e2e_json "$E2E_TMP/again.out" 'any(r["szName"] == "Far 2" and r["szIP"] == "192.0.2.14" for r in rows)'
e2e_check "the camera with its device service on 8899 took its name" test "$(onvif_sets "$svc")" = "SetScopes "
e2e_check "... and shows the HTTP port it reports" \
  e2e_json "$E2E_TMP/again.out" 'any(r["szName"] == "Svc 2" and r["Port"] == 80 for r in rows)'

e2e_check "no account was refused on a camera the right password reached" \
  bash -c "! grep -P '^ONVIF\t($gate|$lock)[^\t]*\trefused' '$E2E_TMP/sim.log'"

e2e_finish
