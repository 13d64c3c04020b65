#!/usr/bin/env bash
# ipcam-cli set-batch in "pc" against 20 simulated cameras of every family in "lan" (plus two
# bystanders the file leaves alone): a file whose new addresses clash (one given twice, one a
# bystander's) is refused, in a dry run (which also names a camera not found) and for real,
# before anything is sent; the real batch
# gives each camera its address from the file, one camera whose password differs is refused
# while the others go on, the exit status says not every row succeeded, and a fresh search
# finds every other camera at its new address. The standard cameras are set at once, the K9
# cameras one after another. A port-only change that a silent camera
# ignores (another password) ends "sent, not confirmed" with exit 7, and says how many.
set -uo pipefail
E2E_CLI=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

e2e_settings "W4ScrambleKey=5A3C9617B4D2680F" "WebTimeoutSeconds=3"
# The cameras' addresses before and after (the standard cameras' web servers move with them).
e2e_add_addresses lan 10 30 192.0.2
e2e_add_addresses lan 100 121 192.0.2
u1=0a0b0c0d-1111-4222-8333-444455550001
u2=0a0b0c0d-1111-4222-8333-444455550002
u3=0a0b0c0d-1111-4222-8333-444455550003
cat >"$E2E_TMP/cams.json" <<JSON
{"cameras": [
  {"family": "K9", "mac": "02:00:00:00:09:01", "name": "K9a", "ip": "192.0.2.10"},
  {"family": "K9", "mac": "02:00:00:00:09:02", "name": "K9b", "ip": "192.0.2.11"},
  {"family": "K9", "mac": "02:00:00:00:09:03", "name": "K9c", "ip": "192.0.2.12"},
  {"family": "K9", "mac": "02:00:00:00:09:04", "name": "K9own", "ip": "192.0.2.13", "password": "other"},
  {"family": "W", "deviceId": "WCAM000000001", "name": "Wa", "ip": "192.0.2.14"},
  {"family": "W", "deviceId": "WCAM000000002", "name": "Wb", "ip": "192.0.2.15"},
  {"family": "W", "deviceId": "WCAM000000003", "name": "Wc", "ip": "192.0.2.16"},
  {"family": "K5", "deviceId": "K5A0001", "mac": "00:1A:2B:3C:4D:51", "name": "K5a", "ip": "192.0.2.17"},
  {"family": "K5", "deviceId": "K5A0002", "mac": "00:1A:2B:3C:4D:52", "name": "K5b", "ip": "192.0.2.18"},
  {"family": "K5", "deviceId": "K5A0003", "mac": "00:1A:2B:3C:4D:53", "name": "K5c", "ip": "192.0.2.19"},
  {"family": "W4", "mac": "00:11:22:33:44:51", "name": "W4a", "ip": "192.0.2.20"},
  {"family": "W4", "mac": "00:11:22:33:44:52", "name": "W4b", "ip": "192.0.2.21"},
  {"family": "W4", "mac": "00:11:22:33:44:53", "name": "W4c", "ip": "192.0.2.22"},
  {"family": "K8", "mac": "001A2B3C4D61", "name": "K8a", "ip": "192.0.2.23"},
  {"family": "K8", "mac": "001A2B3C4D62", "name": "K8b", "ip": "192.0.2.24"},
  {"family": "K8", "mac": "001A2B3C4D63", "name": "K8c", "ip": "192.0.2.25"},
  {"family": "K8", "mac": "001A2B3C4D64", "name": "K8d", "ip": "192.0.2.26"},
  {"family": "ONVIF", "uuid": "$u1", "name": "Oa", "ip": "192.0.2.27"},
  {"family": "ONVIF", "uuid": "$u2", "name": "Ob", "ip": "192.0.2.28"},
  {"family": "ONVIF", "uuid": "$u3", "name": "Oc", "ip": "192.0.2.29"},
  {"family": "K9", "mac": "02:00:00:00:09:99", "name": "Bystander1", "ip": "192.0.2.103"},
  {"family": "W", "deviceId": "WCAM000000099", "name": "Bystander2", "ip": "192.0.2.107"},
  {"family": "W", "deviceId": "WCAM000000098", "name": "Wown", "ip": "192.0.2.30", "password": "other"}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web

# The batch: each camera (caption, key) gets the next address from .100 up, skipping the
# bystanders' .103 and .107, which the file's author saw in use.
cameras=(
  "K9,02:00:00:00:09:01" "K9,02:00:00:00:09:02" "K9,02:00:00:00:09:03" "K9,02:00:00:00:09:04"
  "W,WCAM000000001" "W,WCAM000000002" "W,WCAM000000003"
  "K5,K5A0001" "K5,K5A0002" "K5,K5A0003"
  "W4,00:11:22:33:44:51" "W4,00:11:22:33:44:52" "W4,00:11:22:33:44:53"
  "N2,001A2B3C4D61" "N2,001A2B3C4D62" "N2,001A2B3C4D63" "N2,001A2B3C4D64"
  "ONVIF,urn:uuid:$u1" "ONVIF,urn:uuid:$u2" "ONVIF,urn:uuid:$u3")
planned="$E2E_TMP/planned.txt" # family,key,address per camera
: >"$planned"
next=100
for camera in "${cameras[@]}"; do
  while [[ $next -eq 103 || $next -eq 107 ]]; do next=$((next + 1)); done
  echo "$camera,192.0.2.$next" >>"$planned"
  next=$((next + 1))
done
{
  printf '\xef\xbb\xbfkey,family,ip,mask,name\r\n'
  while IFS=, read -r family key ip; do
    printf '"%s",%s,%s,255.255.255.0,\r\n' "$key" "$family" "$ip"
  done <"$planned"
} >"$E2E_TMP/batch.csv"
# The same file with the second row's address given to the fifth row as well, the ninth row
# given a bystander's address, and a row for a camera that is not there.
{
  awk 'NR == 6 { sub(/192\.0\.2\.[0-9]+/, "192.0.2.101") } NR == 10 { sub(/192\.0\.2\.[0-9]+/, "192.0.2.103") } { print }' \
    "$E2E_TMP/batch.csv"
  printf '02:00:00:00:09:77,K9,192.0.2.130,,\r\n'
} >"$E2E_TMP/clash.csv"

batch() { # batch NAME ARGS...: output in NAME.out/.err, status in NAME.rc
  local name=$1
  shift
  IPCAM_PASSWORD="admin" netns_pc "$E2E_CLI" set-batch "$@" >"$E2E_TMP/$name.out" 2>"$E2E_TMP/$name.err"
  echo $? >"$E2E_TMP/$name.rc"
}
rc() { cat "$E2E_TMP/$1.rc"; }
applied() { grep -cP '\tapplied\t' "$E2E_TMP/sim.log"; }

batch dry "$E2E_TMP/clash.csv" --dry-run
e2e_check "a dry run of a file with clashing addresses exits 2" test "$(rc dry)" = 2
e2e_check "its plan lists all 20 rows with each camera's current and new address" \
  bash -c "[[ \$(grep -cE '^[0-9]+ +[A-Z0-9]+ +[^ ]+ +192\.0\.2\.[0-9]+ -> 192\.0\.2\.[0-9]+' '$E2E_TMP/dry.out') -eq 20 ]]"
e2e_check "the plan names the address given twice on the later row" \
  grep -qE '^5 +W .*192\.0\.2\.101 is given to row 2 \(K9 02:00:00:00:09:02\) as well' "$E2E_TMP/dry.out"
e2e_check "the plan names the bystander's address" \
  grep -qE '^9 +K5 .*192\.0\.2\.103 is used by another listed camera: K9 Bystander1' "$E2E_TMP/dry.out"
e2e_check "the plan says a camera that did not answer is not found and will not be sent" \
  grep -qE '^21 +K9 +02:00:00:00:09:77 +\? -> 192\.0\.2\.130 +not found: not sent$' "$E2E_TMP/dry.out"
batch clash "$E2E_TMP/clash.csv"
e2e_check "the same file for real is refused as a whole (exit 2)" test "$(rc clash)" = 2
e2e_check "the refusal names each problem's row on standard error" \
  bash -c "grep -q '^ipcam-cli set-batch: row 5 (W WCAM000000001): the new address 192\.0\.2\.101 is given' '$E2E_TMP/clash.err' &&
           grep -q '^ipcam-cli set-batch: row 9 (K5 K5A0002): the new address 192\.0\.2\.103 is used' '$E2E_TMP/clash.err'"
e2e_check "neither sent anything to any camera" test "$(applied)" -eq 0

batch run "$E2E_TMP/batch.csv" --json
e2e_check "the batch with one refused row exits 7 (not every row succeeded)" test "$(rc run)" = 7
[[ $(rc run) == 7 ]] || { cat "$E2E_TMP/run.out" "$E2E_TMP/run.err"; }
e2e_check "one result per row, in the file's order" e2e_json "$E2E_TMP/run.out" \
  '[r["row"] for r in rows] == list(range(1, 21)) and rows[17]["key"] == "urn:uuid:'"$u1"'"'
e2e_check "the camera with another password is refused, and only it" e2e_json "$E2E_TMP/run.out" \
  '[r["key"] for r in rows if r["result"] == "refused"] == ["02:00:00:00:09:04"]'
# The silent families too: a search reply after the set shows each new address.
e2e_check "every other row is confirmed, at its planned address" e2e_json "$E2E_TMP/run.out" \
  "all(r['result'] == 'confirmed' and r['newIp'] == p.split(',')[2] for r, p in zip(rows, open('$planned').read().split()) if r['row'] != 4)"
e2e_check "standard error says how many rows ended which way" \
  grep -qx 'ipcam-cli set-batch: rows: 20 (19 confirmed; 1 refused)' "$E2E_TMP/run.err"
e2e_check "the sets the cameras acknowledge are confirmed (K9, ONVIF)" e2e_json "$E2E_TMP/run.out" \
  'all(r["result"] == "confirmed" for r in rows if r["family"] in ("K9", "ONVIF") and r["row"] != 4)'
e2e_check "every camera of the datagram families but the refused one applied its set" \
  bash -c "[[ \$(grep -P '\tapplied\t' '$E2E_TMP/sim.log' | grep -vP '^ONVIF' | cut -f1,2 | sort -u | wc -l) -eq 16 ]]"
e2e_check "every standard camera took its new address" \
  bash -c "[[ \$(grep -P '^ONVIF\t[^\t]*\tapplied\t[^\t]*\tSetNetworkInterfaces' '$E2E_TMP/sim.log' | cut -f2 | sort -u | wc -l) -eq 3 ]]"

# The order of the cameras' log (not its times): from the batch's first K9 set on, the second
# standard camera was asked before the first one had taken its address (their sets overlapped),
# while each K9 set was answered before the next K9 set went out (a K9 status reply names no
# camera, so the family goes one camera at a time).
cat >"$E2E_TMP/order.py" <<'PY'
import sys
lines = [l.rstrip("\n").split("\t") for l in open(sys.argv[1], encoding="utf-8", errors="replace")]
lines = [l + [""] * (7 - len(l)) for l in lines]
start = next(i for i, l in enumerate(lines) if l[0] == "K9" and l[2] == "received" and l[6].startswith("CMD "))
first, second = "0a0b0c0d-1111-4222-8333-444455550001", "0a0b0c0d-1111-4222-8333-444455550002"
taken = next(i for i, l in enumerate(lines) if i > start and l[0] == "ONVIF" and l[1] == first
             and l[2] == "applied" and l[4].startswith("SetNetworkInterfaces"))
asked = next(i for i, l in enumerate(lines) if i > start and l[0] == "ONVIF" and l[1] == second
             and l[2] == "received" and l[6].startswith("POST /onvif/device_service"))
k9_command, k9_open, k9_overlap, k9_sets = None, False, False, 0
for l in lines[start:]:
    if l[0] != "K9":
        continue
    if l[2] == "received" and l[6].startswith("CMD ") and l[5] != k9_command:
        k9_overlap = k9_overlap or k9_open
        k9_command, k9_open, k9_sets = l[5], True, k9_sets + 1
    elif l[2] == "answered" and not l[6].startswith("REPLY"):
        k9_open = False
print(sys.argv[2] == "onvif" and asked < taken or sys.argv[2] == "k9" and k9_sets == 4 and not k9_overlap)
PY
e2e_check "two standard cameras' sets overlapped" \
  bash -c "[[ \$(python3 '$E2E_TMP/order.py' '$E2E_TMP/sim.log' onvif) == True ]]"
e2e_check "the four K9 sets went one after another, each answered before the next" \
  bash -c "[[ \$(python3 '$E2E_TMP/order.py' '$E2E_TMP/sim.log' k9) == True ]]"

# The address shows unchanged in every reply: only a reply with the new port could confirm it.
printf 'family,key,port\nW,WCAM000000098,8080\n' >"$E2E_TMP/port.csv"
batch port "$E2E_TMP/port.csv"
e2e_check "a port-only change the camera ignored exits 7" test "$(rc port)" = 7
e2e_check "its row is sent, not confirmed" grep -qE '^1 +W +WCAM000000098 .*sent, not confirmed' "$E2E_TMP/port.out"
e2e_check "the output counts the rows only sent" grep -qx 'rows: 1 (1 sent, not confirmed)' "$E2E_TMP/port.out"
e2e_check "the camera did not take it" bash -c "! grep -P '\tapplied\t' '$E2E_TMP/sim.log' | grep -q WCAM000000098"

netns_pc "$E2E_CLI" search --seconds 3 --json >"$E2E_TMP/after.json" 2>/dev/null
e2e_check "a fresh search shows every other camera at its planned address" e2e_json "$E2E_TMP/after.json" \
  "all((lambda r: r and r['szIP'] == ip)(by(f, k) if f != 'ONVIF' else next((x for x in rows if x['family'] == 'ONVIF' and x['szIP'] == ip), None)) for f, k, ip in (p.split(',') for p in open('$planned').read().split()) if k != '02:00:00:00:09:04')"
e2e_check "the refused camera and the bystanders kept their addresses" e2e_json "$E2E_TMP/after.json" \
  'by("K9", "02:00:00:00:09:04")["szIP"] == "192.0.2.13" and by("K9", "02:00:00:00:09:99")["szIP"] == "192.0.2.103" and by("W", "WCAM000000099")["szIP"] == "192.0.2.107"'
e2e_check "nothing lists at an old address any more but the refused camera" e2e_json "$E2E_TMP/after.json" \
  '[r["szIP"] for r in rows if r["szIP"] in ["192.0.2.%d" % i for i in range(10, 30)]] == ["192.0.2.13"]'

e2e_finish
