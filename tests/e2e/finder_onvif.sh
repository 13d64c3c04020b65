#!/usr/bin/env bash
# The finder window in "pc" against simulated standard (ONVIF) cameras in "lan", beside a K9
# camera: it lists them, reads each with the account typed into its prompt (a camera with a
# skewed clock, one that speaks only HTTP Digest, one whose password is not the typed one, one
# whose device service never answers, one asking for a Digest login the tool does not speak) and sets one camera's name, DNS, gateway, HTTP port and
# address through Apply. The camera's log and a fresh read by ipcam-cli confirm it.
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

# Short web time-outs: the silent camera's read ends quickly.
e2e_settings "WebTimeoutSeconds=2"
e2e_add_addresses lan 10 15 192.0.2
e2e_add_addresses lan 20 20 192.0.2 # where the window moves the camera "Gate"
gate_uuid=0a0b0c0d-1111-4222-8333-444455556601
digest_uuid=0a0b0c0d-1111-4222-8333-444455556602
locked_uuid=0a0b0c0d-1111-4222-8333-444455556604
sha512_uuid=0a0b0c0d-1111-4222-8333-444455556605
# Longer than the 13 characters other families allow.
gate_password='a-long-onvif-password'
cat >"$E2E_TMP/cams.json" <<JSON
{"cameras": [
  {"family": "ONVIF", "uuid": "$gate_uuid", "name": "Gate", "ip": "192.0.2.10", "gateway": "192.0.2.1",
   "dns1": "192.0.2.53", "password": "$gate_password", "clockOffsetHours": -7, "rebootNeeded": true},
  {"family": "ONVIF", "uuid": "$digest_uuid", "name": "Digest", "ip": "192.0.2.11", "gateway": "192.0.2.2",
   "dns1": "192.0.2.54", "auth": "http-digest", "clockOffsetHours": 3, "rebootNeeded": true},
  {"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556603", "name": "Mute", "ip": "192.0.2.12",
   "silent": true},
  {"family": "ONVIF", "uuid": "$locked_uuid", "name": "Locked", "ip": "192.0.2.13",
   "password": "not-what-is-typed"},
  {"family": "K9", "mac": "02:00:00:00:09:01", "name": "K9a", "ip": "192.0.2.14"},
  {"family": "ONVIF", "uuid": "$sha512_uuid", "name": "Newer", "ip": "192.0.2.15", "auth": "http-digest",
   "digest": {"offers": [{"algorithm": "SHA-512-256"}]}}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web

XDG_RUNTIME_DIR=$E2E_TMP QT_QPA_PLATFORM=offscreen \
  netns_pc "$E2E_WINDOW_TEST" >"$E2E_TMP/window.out" 2>&1
status=$?
grep -E '^(PASS|FAIL|Totals)|Loc:|Actual|Expected' "$E2E_TMP/window.out"
e2e_check "the finder window read and set the standard cameras (exit $status)" test "$status" -eq 0

# applied COUNT UUID OPERATION: the camera took the operation COUNT times.
applied() {
  local n
  n=$(grep -cP "^ONVIF\t$2\tapplied\t[^\t]*\t$3 " "$E2E_TMP/sim.log")
  [[ $n -eq $1 ]] || { echo "  $2 applied $3 $n times" >&2; return 1; }
}
for op in SetScopes SetDNS SetNetworkDefaultGateway SetNetworkProtocols SetNetworkInterfaces; do
  e2e_check "the camera Gate took $op once" applied 1 "$gate_uuid" "$op"
done
e2e_check "the camera Gate was restarted once (the user said yes), where it still answered" applied 1 "$gate_uuid" SystemReboot
for op in SetScopes SetNetworkInterfaces SystemReboot; do
  e2e_check "the camera Digest took $op once" applied 1 "$digest_uuid" "$op"
done
for op in SetDNS SetNetworkDefaultGateway SetNetworkProtocols; do
  e2e_check "the camera Digest was sent no $op (only what changed)" applied 0 "$digest_uuid" "$op"
done
e2e_check "no setting reached the camera whose password was wrong" \
  bash -c "! grep -P '^ONVIF\t$locked_uuid\t' '$E2E_TMP/sim.log' | grep -qE 'Set[A-Z][A-Za-z]+|SystemReboot'"
e2e_check "nothing reached the camera asking for a login method the tool does not speak" \
  bash -c "! grep -P '^ONVIF\t$sha512_uuid\t' '$E2E_TMP/sim.log' | grep -qE 'Set[A-Z][A-Za-z]+|SystemReboot'"

# A fresh read, by another program: the camera answers at its new address and port.
IPCAM_PASSWORD=$gate_password netns_pc "$E2E_CLI" search --seconds 3 --details --json \
  >"$E2E_TMP/details.json" 2>"$E2E_TMP/details.err"
e2e_check "a fresh read finds the camera Gate with everything the window set" e2e_json "$E2E_TMP/details.json" \
  'any(r["family"] == "ONVIF" and r["szName"] == "北门 North" and r["szIP"] == "192.0.2.20" and r["Port"] == 8080
       and r["szSubMask"] == "255.255.255.0" and r["szGateway"] == "192.0.2.254"
       and r["szDnsServer"] == "192.0.2.99" and r["szDnsServer2"] == "192.0.2.98" for r in rows)'

e2e_finish
