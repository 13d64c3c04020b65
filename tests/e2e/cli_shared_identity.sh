#!/usr/bin/env bash
# Two standard cameras with one endpoint reference (cloned firmware): ipcam-cli in "pc" lists
# both, the second marked as sharing the first one's identity (table and JSON); set on that key
# sends nothing and exits 2 unless --ip picks one, and then only that camera takes the set; a
# set-batch row on that key exits 2 and sends nothing, and so does login-check without --ip.
set -uo pipefail
E2E_CLI=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

e2e_settings "WebTimeoutSeconds=2"
e2e_add_addresses lan 10 12 192.0.2
clone=0a0b0c0d-1111-4222-8333-444455556601
other=0a0b0c0d-1111-4222-8333-444455556602
cat >"$E2E_TMP/cams.json" <<JSON
{"cameras": [
  {"family": "ONVIF", "uuid": "$clone", "name": "Gate", "ip": "192.0.2.10"},
  {"family": "ONVIF", "uuid": "$clone", "name": "Yard", "ip": "192.0.2.11", "cloned": true},
  {"family": "ONVIF", "uuid": "$other", "name": "Hall", "ip": "192.0.2.12"}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web

cli() { e2e_cli "$1" admin "${@:2}"; } # cli NAME ARGS...
rc() { e2e_rc "$1"; }
sets() { grep -cP "^ONVIF\t[^\t]*\tapplied\t" "$E2E_TMP/sim.log"; }

cli json search --seconds 3 --json
e2e_check "both cameras with the one endpoint are listed, and the other camera" e2e_json "$E2E_TMP/json.out" \
  'sorted(r["szIP"] for r in rows) == ["192.0.2.10", "192.0.2.11", "192.0.2.12"]'
e2e_check "exactly one of the two is marked, with the other one's address" e2e_json "$E2E_TMP/json.out" \
  "[(r['szIP'], r['sharesIdentityWith']) for r in rows if r['familyData']['endpoint'] == 'urn:uuid:$clone' and r['sharesIdentityWith']] in ([('192.0.2.11', '192.0.2.10')], [('192.0.2.10', '192.0.2.11')])"
e2e_check "a camera with its own endpoint is not marked" e2e_json "$E2E_TMP/json.out" \
  'all(r["sharesIdentityWith"] == "" for r in rows if r["szIP"] == "192.0.2.12")'
cli table search --seconds 3
e2e_check "the table marks the second row" grep -qE 'shares its identity with 192\.0\.2\.1[01]$' "$E2E_TMP/table.out"

cli refused set --family ONVIF --key "urn:uuid:$clone" --name Other
e2e_check "set on the shared key without --ip exits 2" test "$(rc refused)" = 2
e2e_check "... naming both addresses" grep -q '192.0.2.1[01], 192.0.2.1[01]' "$E2E_TMP/refused.err"
cli stray set --family ONVIF --key "urn:uuid:$clone" --ip 192.0.2.40 --name Other
e2e_check "an --ip that is neither camera's address exits 2 as well" test "$(rc stray)" = 2
e2e_check "nothing was sent to either camera" test "$(sets)" = 0

printf 'family,key,name\nONVIF,urn:uuid:%s,Other\n' "$clone" >"$E2E_TMP/batch.csv"
cli batch set-batch "$E2E_TMP/batch.csv" --force
e2e_check "set-batch on the shared key exits 2, --force or not" test "$(rc batch)" = 2
e2e_check "... naming the row and both addresses" grep -q 'row 1 (ONVIF .*192.0.2.1[01], 192.0.2.1[01]' "$E2E_TMP/batch.err"
e2e_check "still nothing was sent to either camera" test "$(sets)" = 0

cli check login-check --family ONVIF --key "urn:uuid:$clone"
e2e_check "login-check on the shared key without --ip exits 2" test "$(rc check)" = 2
e2e_check "... naming both addresses" grep -q '192.0.2.1[01], 192.0.2.1[01]' "$E2E_TMP/check.err"

cli picked set --family ONVIF --key "urn:uuid:$clone" --ip 192.0.2.11 --name "Yard 2"
e2e_check "--ip picks the camera and the set goes through" test "$(rc picked)" = 0
cli after search --seconds 3 --json
e2e_check "only the camera at the picked address took the new name" e2e_json "$E2E_TMP/after.out" \
  'sorted((r["szIP"], r["szName"]) for r in rows) == [("192.0.2.10", "Gate"), ("192.0.2.11", "Yard 2"), ("192.0.2.12", "Hall")]'
e2e_check "one set request in all" test "$(sets)" = 1

e2e_finish
