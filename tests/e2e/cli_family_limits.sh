#!/usr/bin/env bash
# What a family's set cannot carry is refused before anything is sent: a W camera is given no
# name, second DNS server or address type (its set request has none), and a W4 camera no name or
# account with a blank or a comma (its text protocol splits fields there). A W4 camera whose own
# name holds blanks is listed with its whole name, and is set only once given a name without.
set -uo pipefail
E2E_CLI=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

e2e_settings "W4ScrambleKey=5A3C9617B4D2680F"
e2e_add_addresses lan 10 12 192.0.2
wcam=WCAM000000001
front=00:11:22:33:44:55
shed=00:11:22:33:44:56
cat >"$E2E_TMP/cams.json" <<JSON
{"cameras": [
  {"family": "W", "deviceId": "$wcam", "name": "Hof", "ip": "192.0.2.10"},
  {"family": "W4", "mac": "$front", "name": "Front  door", "ip": "192.0.2.11", "dns1": "192.0.2.53",
   "dns2": "192.0.2.54", "version": "V4.2", "password": "w4pass"},
  {"family": "W4", "mac": "$shed", "name": "Shed", "ip": "192.0.2.12", "password": "w4pass"}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log"

cli() { e2e_cli "$@"; } # cli NAME PASSWORD ARGS...
rc() { e2e_rc "$1"; }
sets() { grep -cP "^$1\t[^\t]*\t(applied|refused)\t" "$E2E_TMP/sim.log"; }

netns_pc "$E2E_CLI" search --seconds 1 --json >"$E2E_TMP/first.json"
e2e_check "a W4 name with blanks is listed whole, the fields after it in place" e2e_json "$E2E_TMP/first.json" \
  '(lambda r: r and r["szName"] == "Front door" and r["szDnsServer"] == "192.0.2.53" and r["szDnsServer2"] == "192.0.2.54" and r["szVersion"] == "V4.2")(by("W4", "'"$front"'"))'

# W: each field its request does not carry, one by one.
while IFS='|' read -r case args words; do
  read -ra argv <<<"$args"
  cli "w-$case" "" set --family W --key "$wcam" "${argv[@]}"
  e2e_check "W set $case: refused (exit 2)" test "$(rc "w-$case")" = 2
  e2e_check "... naming it" grep -qF "ipcam-cli set: W $wcam: $words cannot be set for this family; nothing was sent" \
    "$E2E_TMP/w-$case.err"
done <<'CASES'
name|--name Yard|the name
dns2|--dns2 192.0.2.54|the second DNS server
dhcp|--dhcp on|the address type
CASES
cli w-same "" set --family W --key "$wcam" --name Hof --port 8081
e2e_check "a W set that gives its own name again changes the port only (exit 0)" test "$(rc w-same)" = 0
e2e_check "... and is the only W set sent" test "$(sets W)" = 1

printf 'family,key,name\r\nW,%s,Yard\r\n' "$wcam" >"$E2E_TMP/w.csv"
cli batch "" set-batch "$E2E_TMP/w.csv"
e2e_check "set-batch with a W name is refused (exit 2)" test "$(rc batch)" = 2
e2e_check "... naming the row and the field" grep -qF \
  "ipcam-cli set-batch: row 1 (W $wcam): the name cannot be set for this family; nothing was sent" "$E2E_TMP/batch.err"

# W4: blanks and commas split its fields.
cli w4-name w4pass set --family W4 --key "$shed" --name "Back door"
e2e_check "a W4 name with a blank is refused (exit 2)" test "$(rc w4-name)" = 2
e2e_check "... saying why" grep -qF "the name holds a blank or a comma, which this family's cameras read as a field boundary" \
  "$E2E_TMP/w4-name.err"
cli w4-dhcp w4pass set --family W4 --key "$shed" --dhcp on
e2e_check "a W4 address type is refused (exit 2): its set commands carry none" test "$(rc w4-dhcp)" = 2
e2e_check "... naming it" grep -qF "the address type cannot be set for this family" "$E2E_TMP/w4-dhcp.err"
cli w4-user w4pass set --family W4 --key "$shed" --user "ad,min" --ip 192.0.2.30
e2e_check "a W4 user name with a comma is refused (exit 2)" test "$(rc w4-user)" = 2
cli w4-own w4pass set --family W4 --key "$front" --ip 192.0.2.31
e2e_check "a W4 camera whose own name has a blank is not set without a new name (exit 2)" test "$(rc w4-own)" = 2
e2e_check "... saying the name cannot travel" grep -qF "the camera's name \"Front door\" holds a blank or a comma" "$E2E_TMP/w4-own.err"
e2e_check "no W4 camera received a set so far" test "$(sets W4)" = 0
cli w4-renamed w4pass set --family W4 --key "$front" --name FrontDoor --ip 192.0.2.31
e2e_check "given a name without blanks, it is set (exit 0)" test "$(rc w4-renamed)" = 0
netns_pc "$E2E_CLI" search --seconds 1 --json >"$E2E_TMP/after.json"
e2e_check "... and shows the new name and address" e2e_json "$E2E_TMP/after.json" \
  '(lambda r: r and r["szName"] == "FrontDoor" and r["szIP"] == "192.0.2.31")(by("W4", "'"$front"'"))'

e2e_finish
