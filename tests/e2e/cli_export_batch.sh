#!/usr/bin/env bash
# ipcam-cli's listing as the input of its own batch: in "pc" against cameras of every family
# in "lan", `export --csv` writes a file that `set-batch --dry-run` takes as it is (its mac,
# version and interface columns read past, dns1 and dns2 read, a formula-guarded name read
# back as the camera holds it) and plans as changing nothing; a mistyped column in that file
# is refused, not dropped. `search` lists by family and then by address (numbers as numbers),
# each row with its key, in the table and in the JSON, and with the model and serial number its
# family tells (a standard camera's model from its hardware scope, its device's model and
# serial once read with --details).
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
e2e_add_addresses lan 9 12 192.0.2
e2e_add_addresses lan 20 22 192.0.2
e2e_add_addresses lan 100 100 192.0.2
uuid=0a0b0c0d-1111-4222-8333-444455557777
# Families and addresses interleaved, so neither the order of the replies nor a text sort of the
# addresses (192.0.2.10 before 192.0.2.9) gives the listing's order.
cat >"$E2E_TMP/cams.json" <<JSON
{"cameras": [
  {"family": "W", "deviceId": "WCAM000000001", "name": "Hof", "ip": "192.0.2.100", "port": 8080},
  {"family": "K9", "mac": "02:00:00:00:09:10", "name": "=Lobby", "ip": "192.0.2.10", "sn": "=SN10",
   "mask": "255.255.255.0", "gateway": "192.0.2.1", "dns1": "192.0.2.53", "dns2": "192.0.2.54"},
  {"family": "W4", "mac": "00:11:22:33:44:51", "name": "Gate", "ip": "192.0.2.11"},
  {"family": "K9", "mac": "02:00:00:00:09:09", "name": "Yard", "ip": "192.0.2.9"},
  {"family": "W", "deviceId": "WCAM000000002", "name": "-north", "ip": "192.0.2.20"},
  {"family": "K5", "deviceId": "K5A0001", "mac": "00:1A:2B:3C:4D:51", "name": "Hall", "ip": "192.0.2.21",
   "model": "HD-200"},
  {"family": "K8", "mac": "001A2B3C4D61", "name": "Dock", "ip": "192.0.2.12", "sn": "0102030405060A"},
  {"family": "ONVIF", "uuid": "$uuid", "name": "Shed", "ip": "192.0.2.22", "hardware": "IPC 4MP/dome",
   "model": "IPC-4M", "sn": "SN-SHED-1", "version": "2.5.1"}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web
order='["K5 192.0.2.21", "K9 192.0.2.9", "K9 192.0.2.10", "N2 192.0.2.12", "ONVIF 192.0.2.22",
  "W 192.0.2.20", "W 192.0.2.100", "W4 192.0.2.11"]'

# csv_rows FILE PYTHON-EXPRESSION: true when it holds for `rows`, the file's rows as dicts.
csv_rows() {
  python3 - "$1" "$2" <<'PY'
import csv, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    rows = list(csv.DictReader(f))
ok = eval("(" + sys.argv[2] + ")")
if not ok:
    print("  expression failed:", sys.argv[2], file=sys.stderr)
    print("  rows:", rows, file=sys.stderr)
sys.exit(0 if ok else 1)
PY
}

e2e_cli export admin export --csv "$E2E_TMP/cams.csv" --seconds 3
e2e_check "export --csv exits 0" test "$(e2e_rc export)" = 0
e2e_check "the export lists by family, then by address" csv_rows "$E2E_TMP/cams.csv" \
  "[r['family'] + ' ' + r['ip'] for r in rows] == $order"
e2e_check "the export has dns1 and dns2, and guards the formula-like names" csv_rows "$E2E_TMP/cams.csv" \
  "[(r['name'], r['dns1'], r['dns2']) for r in rows if r['ip'] == '192.0.2.10'] == [(\"'=Lobby\", '192.0.2.53', '192.0.2.54')]
   and [r['name'] for r in rows if r['ip'] == '192.0.2.20'] == [\"'-north\"]"
e2e_check "the export ends in model and serial, a formula-like serial guarded" csv_rows "$E2E_TMP/cams.csv" \
  "list(rows[0].keys())[-4:] == ['dns1', 'dns2', 'model', 'serial']
   and [(r['family'], r['model'], r['serial']) for r in rows] == [('K5', 'HD-200', ''), ('K9', '', ''),
     ('K9', '', \"'=SN10\"), ('N2', '', '0102030405060A'), ('ONVIF', 'IPC 4MP/dome', ''), ('W', '', ''),
     ('W', '', ''), ('W4', '', '')]"

e2e_cli plan admin set-batch "$E2E_TMP/cams.csv" --dry-run --json --seconds 5
e2e_check "set-batch --dry-run takes the exported file as it is (exit 0)" test "$(e2e_rc plan)" = 0
e2e_check "... says nothing is wrong with it" test ! -s "$E2E_TMP/plan.err"
e2e_check "... finds every row's camera, each keeping its address, without a problem" e2e_json "$E2E_TMP/plan.out" \
  'len(rows) == 8 and all(r["found"] and r["ip"] == r["newIp"] and r["problems"] == [] for r in rows)'
e2e_check "... with the export's keys and captions" e2e_json "$E2E_TMP/plan.out" \
  '[(r["family"], r["key"]) for r in rows][:4] == [("K5", "K5A0001"), ("K9", "02:00:00:00:09:09"), ("K9", "02:00:00:00:09:10"), ("N2", "001A2B3C4D61")] and rows[4]["key"] == "urn:uuid:'"$uuid"'"'

# A typo in the exported file's header is refused, naming it: the gateways would be dropped.
sed '1s/gateway/gatway/' "$E2E_TMP/cams.csv" >"$E2E_TMP/typo.csv"
e2e_cli typo admin set-batch "$E2E_TMP/typo.csv" --dry-run
e2e_check "a mistyped column exits 2" test "$(e2e_rc typo)" = 2
e2e_check "... naming it" grep -q 'unknown column "gatway"' "$E2E_TMP/typo.err"

e2e_cli table admin search --seconds 3
e2e_check "the search table has Model, Serial and Key columns" \
  grep -qE '^Family +Name +IP +Port +MAC +Model +Serial +Key$' "$E2E_TMP/table.out"
e2e_check "... with each camera's key, a K5 keyed by its device ID and with its model" \
  grep -qE '^K5 +Hall +192\.0\.2\.21 +[0-9]+ +00:1A:2B:3C:4D:51 +HD-200 +K5A0001$' "$E2E_TMP/table.out"
e2e_check "... a K8 camera with its serial" \
  grep -qE '^N2 +Dock +192\.0\.2\.12 .* 0102030405060A +001A2B3C4D61$' "$E2E_TMP/table.out"
e2e_check "... and an ONVIF camera by its endpoint" grep -qE "^ONVIF +Shed +192\.0\.2\.22 .* urn:uuid:$uuid\$" \
  "$E2E_TMP/table.out"
e2e_check "the table lists by family, then by address" python3 -c '
import sys, json
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()[1:]
got = [l.split()[0] + " " + l.split()[2] for l in lines if l.strip()]
sys.exit(0 if got == json.loads(sys.argv[2]) else 1)' "$E2E_TMP/table.out" "$order"

e2e_cli json admin search --seconds 3 --json
e2e_check "search --json lists in the same order, each row with key and caption beside the record" \
  e2e_json "$E2E_TMP/json.out" \
  '([r["family"] + " " + r["szIP"] for r in rows] == '"$(tr -d '\n' <<<"$order")"' and
    [r["key"] for r in rows if r["family"] == "W"] == ["WCAM000000002", "WCAM000000001"] and
    all("szMac" in r and "nDevType" in r for r in rows))'
e2e_check "... and model and serial as the families tell them" e2e_json "$E2E_TMP/json.out" \
  '[(r["family"], r["model"], r["serial"]) for r in rows] == [("K5", "HD-200", ""), ("K9", "", ""),
    ("K9", "", "=SN10"), ("N2", "", "0102030405060A"), ("ONVIF", "IPC 4MP/dome", ""), ("W", "", ""),
    ("W", "", ""), ("W4", "", "")]'

# With the account, a standard camera's device service gives its model and serial number,
# which replace what its hardware scope said.
e2e_cli details admin search --seconds 3 --json --details
e2e_check "search --json --details exits 0" test "$(e2e_rc details)" = 0
e2e_check "... with the ONVIF camera's model and serial from its device service" e2e_json "$E2E_TMP/details.out" \
  '[(r["model"], r["serial"], r["szVersion"]) for r in rows if r["family"] == "ONVIF"] == [("IPC-4M", "SN-SHED-1", "2.5.1")]'

e2e_finish
