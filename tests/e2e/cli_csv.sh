#!/usr/bin/env bash
# ipcam-cli's CSV read back by a real CSV reader (Python's csv module, UTF-8 with its
# byte-order mark): names in Chinese and in Latin-1 code pages come out intact, a name with
# commas and quotes stays one field, a name that looks like a formula is kept from running as
# one, and `search --csv` prints what `export --csv` writes.
set -uo pipefail
E2E_CLI=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
e2e_add_addresses lan 10 13 192.0.2

# csv_check FILE PYTHON-EXPRESSION: true when the expression holds for the CSV in FILE read
# as a spreadsheet would: `head` the header row, `rows` the others as dicts, `by_name[name]`,
# `raw` the file's bytes.
csv_check() {
  python3 - "$1" "$2" <<'PY'
import csv, sys
raw = open(sys.argv[1], "rb").read()
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    table = list(csv.reader(f))
head, body = table[0], table[1:]
rows = [dict(zip(head, r)) for r in body]
by_name = {r["name"]: r for r in rows}
ok = all(len(r) == len(head) for r in body) and eval("(" + sys.argv[2] + ")")
if not ok:
    print("  expression failed:", sys.argv[2], file=sys.stderr)
    print("  file:", raw[:2000], file=sys.stderr)
sys.exit(0 if ok else 1)
PY
}

# Run 1: GBK, the code page many cameras speak; "Café Süd" has a place in it too.
e2e_settings "CodePage=GBK"
cat >"$E2E_TMP/gbk.json" <<'JSON'
{"codePage": "GBK", "cameras": [
  {"family": "K9", "mac": "02:00:00:00:01:01", "name": "大厅 Hall", "ip": "192.0.2.10"},
  {"family": "K9", "mac": "02:00:00:00:01:02", "name": "Café Süd", "ip": "192.0.2.11"},
  {"family": "K9", "mac": "02:00:00:00:01:03", "name": "Gate \"B\", east", "ip": "192.0.2.12"},
  {"family": "W", "deviceId": "WLAN000000001", "name": "=1+2", "ip": "192.0.2.13"}]}
JSON
e2e_start_sim "$E2E_TMP/sim1.out" --config "$E2E_TMP/gbk.json"

netns_pc "$E2E_CLI" export --csv "$E2E_TMP/gbk.csv" --seconds 2 >/dev/null
e2e_check "GBK: UTF-8 with a byte-order mark, CR LF line ends, a header row" csv_check "$E2E_TMP/gbk.csv" \
  'raw.startswith(b"\xef\xbb\xbf") and raw.endswith(b"\r\n") and raw.count(b"\n") == raw.count(b"\r\n") == 5 and
   head == "family,key,name,ip,mac,port,version,mask,gateway,interface,dns1,dns2,model,serial".split(",")'
e2e_check "GBK: Chinese and Latin-1 names intact" csv_check "$E2E_TMP/gbk.csv" \
  'by_name["大厅 Hall"]["ip"] == "192.0.2.10" and by_name["Café Süd"]["ip"] == "192.0.2.11"'
e2e_check "GBK: family, key and the interface the camera answered on" csv_check "$E2E_TMP/gbk.csv" \
  'by_name["大厅 Hall"]["family"] == "K9" and by_name["大厅 Hall"]["key"] == "02:00:00:00:01:01" and
   all(r["interface"] == "to-lan" for r in rows)'
e2e_check "GBK: a name with quotes and a comma is one field" csv_check "$E2E_TMP/gbk.csv" \
  'by_name["Gate \"B\", east"]["ip"] == "192.0.2.12"'
e2e_check "GBK: a formula-like name is kept as text" csv_check "$E2E_TMP/gbk.csv" \
  'by_name["'"'"'=1+2"]["family"] == "W" and "=1+2" not in by_name'

netns_pc "$E2E_CLI" search --csv --seconds 2 >"$E2E_TMP/search.csv"
python3 - "$E2E_TMP/gbk.csv" "$E2E_TMP/search.csv" <<'PY'
import sys
a, b = (open(p, "rb").read() for p in sys.argv[1:])
# The same file whatever order the replies came in.
sys.exit(0 if b.startswith(b"\xef\xbb\xbf") and sorted(a.split(b"\r\n")) == sorted(b.split(b"\r\n")) else 1)
PY
e2e_check "search --csv prints what export --csv writes" test $? -eq 0
netns_pc "$E2E_CLI" export "$E2E_TMP/ipcam.txt" --seconds 2 >/dev/null
e2e_check "without --csv the export file is written as before" \
  python3 -c 'import sys; d = open(sys.argv[1], "rb").read(); sys.exit(0 if not d.startswith(b"\xef\xbb\xbf") and d.count(b"\t") == 16 and "大厅 Hall".encode("gbk") in d else 1)' \
  "$E2E_TMP/ipcam.txt"
kill "$NETNS_SPAWNED_PID" 2>/dev/null
wait "$NETNS_SPAWNED_PID" 2>/dev/null

# Run 2: a Latin-1 code page, where "é" is one byte that is no UTF-8: the CSV must convert it.
e2e_settings "CodePage=windows-1252"
cat >"$E2E_TMP/latin.json" <<'JSON'
{"codePage": "windows-1252", "cameras": [
  {"family": "K9", "mac": "02:00:00:00:02:01", "name": "Café Süd", "ip": "192.0.2.10"},
  {"family": "K9", "mac": "02:00:00:00:02:02", "name": "+49 Straße", "ip": "192.0.2.11"}]}
JSON
e2e_start_sim "$E2E_TMP/sim2.out" --config "$E2E_TMP/latin.json"
netns_pc "$E2E_CLI" export --csv "$E2E_TMP/latin.csv" --seconds 2 >/dev/null
e2e_check "windows-1252: Latin-1 names intact, a leading + kept as text" csv_check "$E2E_TMP/latin.csv" \
  'len(rows) == 2 and by_name["Café Süd"]["key"] == "02:00:00:00:02:01" and "'"'"'+49 Straße" in by_name'

e2e_finish
