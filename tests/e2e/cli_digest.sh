#!/usr/bin/env bash
# HTTP Digest variants from the command line: ipcam-cli in "pc" logs in to simulated standard
# cameras in "lan" that offer SHA-256-sess after a method it does not speak, and the older form
# without qop; cameras that ask only for SHA-512-256, auth-int or userhash end as an unsupported
# login method (exit 9) in set, login-check and search --details, never as a wrong password, and
# take nothing.
set -uo pipefail
E2E_CLI=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

e2e_settings "WebTimeoutSeconds=3"
e2e_add_addresses lan 20 24 192.0.2
sess=0a0b0c0d-1111-4222-8333-444455556620
old=0a0b0c0d-1111-4222-8333-444455556621
s512=0a0b0c0d-1111-4222-8333-444455556622
aint=0a0b0c0d-1111-4222-8333-444455556623
uhash=0a0b0c0d-1111-4222-8333-444455556624
cat >"$E2E_TMP/cams.json" <<JSON
{"cameras": [
  {"family": "ONVIF", "uuid": "$sess", "name": "Sess", "ip": "192.0.2.20", "auth": "http-digest",
   "digest": {"offers": [{"algorithm": "SHA-512-256"}, {"algorithm": "SHA-256-sess"}], "lines": "each"}},
  {"family": "ONVIF", "uuid": "$old", "name": "Old", "ip": "192.0.2.21", "auth": "http-digest",
   "digest": {"offers": [{"algorithm": "MD5", "qop": "none"}]}},
  {"family": "ONVIF", "uuid": "$s512", "name": "S512", "ip": "192.0.2.22", "auth": "http-digest",
   "digest": {"offers": [{"algorithm": "SHA-512-256"}]}},
  {"family": "ONVIF", "uuid": "$aint", "name": "Aint", "ip": "192.0.2.23", "auth": "http-digest",
   "digest": {"offers": [{"algorithm": "SHA-256", "qop": "auth-int"}]}},
  {"family": "ONVIF", "uuid": "$uhash", "name": "Uhash", "ip": "192.0.2.24", "auth": "both",
   "digest": {"offers": [{"algorithm": "MD5", "userhash": true}]}}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web

cli() { e2e_cli "$1" admin "${@:2}"; } # cli NAME ARGS...
rc() { e2e_rc "$1"; }
onvif_sets() { # the Set… requests a camera took
  grep -P "^ONVIF\t$1[^\t]*\tapplied\t" "$E2E_TMP/sim.log" | cut -f5 | sed 's/ (.*//' | tr '\n' ' '
}
says_unsupported() { # says_unsupported NAME ASKED: the words, and no wrong password
  grep -qF "the camera asks for a login method this tool does not support: $2" "$E2E_TMP/$1.err" &&
    ! grep -q "refused the user name or password" "$E2E_TMP/$1.err"
}

cli sess set --family ONVIF --key "urn:uuid:$sess" --name "Sess 2"
e2e_check "SHA-256-sess after SHA-512-256, a line each: the set succeeds" test "$(rc sess)" = 0
cli old set --family ONVIF --key "urn:uuid:$old" --name "Old 2"
e2e_check "the older form without qop: the set succeeds" test "$(rc old)" = 0

for cam in "s512:$s512:Digest algorithm=SHA-512-256" "aint:$aint:Digest qop=auth-int" \
  "uhash:$uhash:Digest userhash=true"; do
  IFS=: read -r name uuid asked <<<"$cam"
  cli "set-$name" set --family ONVIF --key "urn:uuid:$uuid" --name Other
  e2e_check "$name: set ends as an unsupported login method (exit 9)" test "$(rc "set-$name")" = 9
  e2e_check "$name: set names what the camera asks for" says_unsupported "set-$name" "$asked"
  cli "check-$name" login-check --family ONVIF --key "urn:uuid:$uuid"
  e2e_check "$name: login-check exits 9" test "$(rc "check-$name")" = 9
  e2e_check "$name: login-check names what the camera asks for" says_unsupported "check-$name" "$asked"
  e2e_check "$name: the camera took nothing" test -z "$(onvif_sets "$uuid")"
done

cli read search --seconds 3 --details --json
e2e_check "search --details lists every camera, and exits 9 for those it cannot read" test "$(rc read)" = 9
e2e_check "... the readable ones read with their new names" \
  e2e_json "$E2E_TMP/read.out" 'len(rows) == 5 and any(r["szName"] == "Sess 2" and r["szSubMask"] == "255.255.255.0" for r in rows) and any(r["szName"] == "Old 2" for r in rows)'
e2e_check "... each unreadable one named with what it asks for" \
  test "$(grep -c 'details not read (the camera asks for a login method this tool does not support' "$E2E_TMP/read.err")" = 3

e2e_check "the supported cameras took only their names" \
  test "$(onvif_sets "$sess")|$(onvif_sets "$old")" = "SetScopes |SetScopes "
e2e_finish
