#!/usr/bin/env bash
# Names as typed under CodePage=GBK: ipcam-cli in "pc" renames a simulated standard camera in
# "lan" with a Korean name (which GBK lacks) and a fresh read shows it whole; a K9 camera, whose
# texts travel in GBK, is refused a name or password GBK cannot hold by set and set-batch
# (exit 2, naming the row, the field and the code page) before anything is sent, and takes a
# Chinese name GBK holds. A standard camera's Korean password reaches it as UTF-8 in
# login-check too.
set -uo pipefail
E2E_CLI=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

e2e_settings "CodePage=GBK" "WebTimeoutSeconds=3"
e2e_add_addresses lan 10 12 192.0.2
gate=0a0b0c0d-1111-4222-8333-444455557701
door=0a0b0c0d-1111-4222-8333-444455557702
k9=02:00:00:00:09:01
cat >"$E2E_TMP/cams.json" <<JSON
{"codePage": "GBK", "cameras": [
  {"family": "ONVIF", "uuid": "$gate", "name": "Gate", "ip": "192.0.2.10"},
  {"family": "K9", "mac": "$k9", "name": "K9a", "ip": "192.0.2.11"},
  {"family": "ONVIF", "uuid": "$door", "name": "Door", "ip": "192.0.2.12", "password": "비밀번호"}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web

cli() { e2e_cli "$@"; } # cli NAME PASSWORD ARGS...
rc() { e2e_rc "$1"; }
onvif_names() { grep -cP "^ONVIF\t${gate}[^\t]*\tapplied\t[^\t]*\tSetScopes" "$E2E_TMP/sim.log"; }
k9_sets() { grep -cP "^K9\t[^\t]*\t(applied|refused)\t" "$E2E_TMP/sim.log"; }
batch() { # batch NAME ROWS...: a set-batch file of family,key,name rows, run with the account
  local name=$1
  shift
  { printf 'family,key,name\r\n'; printf '%s\r\n' "$@"; } >"$E2E_TMP/$name.csv"
  cli "$name" admin set-batch "$E2E_TMP/$name.csv"
}

cli login "비밀번호" login-check --family ONVIF --key "urn:uuid:$door"
e2e_check "login-check logs in to a standard camera with a Korean password under GBK" test "$(rc login)" = 0
cli wrong "비밀" login-check --family ONVIF --key "urn:uuid:$door"
e2e_check "... and another password is refused (exit 4)" test "$(rc wrong)" = 4

cli onvif admin set --family ONVIF --key "urn:uuid:$gate" --name "카메라-1"
e2e_check "a standard camera takes a Korean name under GBK" test "$(rc onvif)" = 0
e2e_check "... in one SetScopes" test "$(onvif_names)" = 1
# The log escapes bytes beyond ASCII: these are the UTF-8 bytes of "카메라".
e2e_check "... which carried the name's exact UTF-8" bash -c \
  "grep -P '^ONVIF\t${gate}[^\t]*\tapplied\t[^\t]*\tSetScopes' '$E2E_TMP/sim.log' |
     grep -qF 'name=\\xec\\xb9\\xb4\\xeb\\xa9\\x94\\xeb\\x9d\\xbc-1 location='"

cli name admin set --family K9 --key "$k9" --name "카메라"
e2e_check "a K9 name GBK cannot hold is refused (exit 2)" test "$(rc name)" = 2
e2e_check "... naming the camera, the field and the code page" grep -qF \
  "ipcam-cli set: K9 $k9: the name holds characters that code page GBK cannot hold; nothing was sent" \
  "$E2E_TMP/name.err"
cli password "비밀번호" set --family K9 --key "$k9" --name "Hall"
e2e_check "a K9 password GBK cannot hold is refused (exit 2)" test "$(rc password)" = 2
e2e_check "... naming the password" grep -qF \
  "ipcam-cli set: K9 $k9: the password holds characters that code page GBK cannot hold" "$E2E_TMP/password.err"

batch refused "ONVIF,urn:uuid:$gate,대문 Gate" "K9,$k9,정문"
e2e_check "set-batch refuses a K9 row's name GBK cannot hold (exit 2)" test "$(rc refused)" = 2
e2e_check "... naming its row, the field and the code page" grep -qF \
  "ipcam-cli set-batch: row 2 (K9 $k9): the name holds characters that code page GBK cannot hold" \
  "$E2E_TMP/refused.err"
e2e_check "nothing refused reached a camera" test "$(onvif_names) $(k9_sets)" = "1 0"

batch taken "ONVIF,urn:uuid:$gate,Ærø Ålesund" "K9,$k9,大厅"
e2e_check "set-batch sets an accented standard camera name and a Chinese K9 name" test "$(rc taken)" = 0

cli again admin search --seconds 3 --details --json
e2e_check "a fresh read shows both names as typed" e2e_json "$E2E_TMP/again.out" \
  'any(r["szName"] == "Ærø Ålesund" for r in rows) and by("K9", "'"$k9"'")["szName"] == "大厅"'
e2e_finish
