#!/usr/bin/env bash
# ipcam-cli in "pc" with two attached networks, cameras on each: both networks' cameras are
# found on their own interfaces, the adapters are listed, and the export file is written exactly.
set -uo pipefail
E2E_CLI=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
netns_add_lan lan2 198.51.100.1/24 198.51.100.2/24
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

e2e_settings "CodePage=GBK"
e2e_add_addresses lan 10 11 192.0.2
e2e_add_addresses lan2 10 11 198.51.100
cat >"$E2E_TMP/lan.json" <<'JSON'
{"codePage": "GBK", "cameras": [
  {"family": "K9", "mac": "02:00:00:00:01:01", "name": "前门", "ip": "192.0.2.10"},
  {"family": "W", "deviceId": "WLAN000000001", "name": "Yard", "ip": "192.0.2.11"}]}
JSON
cat >"$E2E_TMP/lan2.json" <<'JSON'
{"codePage": "GBK", "cameras": [
  {"family": "K9", "mac": "02:00:00:00:02:01", "name": "Gate two", "ip": "198.51.100.10"},
  {"family": "W", "deviceId": "WLAN000000002", "name": "Roof", "ip": "198.51.100.11"}]}
JSON
e2e_start_sim "$E2E_TMP/sim1.out" --config "$E2E_TMP/lan.json"
netns_spawn lan2 "$E2E_TMP/sim2.out" "$E2E_SIM" --config "$E2E_TMP/lan2.json"
netns_wait_log "$E2E_TMP/sim2.out" '^ready' 10 || { cat "$E2E_TMP/sim2.out"; exit 1; }

netns_pc "$E2E_CLI" search --seconds 2 --json >"$E2E_TMP/rows.json"
e2e_check "cameras of both networks are listed" e2e_json "$E2E_TMP/rows.json" \
  'sorted(r["szIP"] for r in rows) == ["192.0.2.10", "192.0.2.11", "198.51.100.10", "198.51.100.11"]'
# The wizard gives a camera the settings of the adapter it was heard on: each row must name the
# pc's interface towards its own network, not the default route's.
e2e_check "each camera is reported on the interface of its network" e2e_json "$E2E_TMP/rows.json" \
  'len(rows) == 4 and all(r["interface"] == ("to-lan2" if r["szIP"].startswith("198.51.100.") else "to-lan") for r in rows)'

netns_pc "$E2E_CLI" adapters --json >"$E2E_TMP/adapters.json"
e2e_check "both adapters are listed with address and mask" e2e_json "$E2E_TMP/adapters.json" \
  'sorted((r["ip"], r["mask"]) for r in rows) == [("192.0.2.1", "255.255.255.0"), ("198.51.100.1", "255.255.255.0")]'

netns_pc "$E2E_CLI" export "$E2E_TMP/ipcam.txt" --seconds 2 >/dev/null
python3 - "$E2E_TMP/ipcam.txt" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
lines = data.split(b"\r\n")
assert data.endswith(b"\r\n") and lines[-1] == b"", data
lines = lines[:-1]
assert len(lines) == 4, lines
assert not data.startswith(b"\xef\xbb\xbf")
fields = [l.split(b"\t") for l in lines]
assert all(len(f) == 5 for f in fields), fields
assert [f[0] for f in fields] == [b"1", b"2", b"3", b"4"]
by_ip = {f[3]: f for f in fields}
assert by_ip[b"192.0.2.10"][1:] == [b"W3", "前门".encode("gbk"), b"192.0.2.10", b"02:00:00:00:01:01"], by_ip
assert by_ip[b"198.51.100.10"][2] == b"Gate two", by_ip
assert by_ip[b"192.0.2.11"][1] == b"W" and by_ip[b"192.0.2.11"][4] == b"WLAN000000001"
PY
e2e_check "export file: 4 lines, 5 TAB fields, CR LF, GBK name" test $? -eq 0

netns_pc "$E2E_CLI" export "$E2E_TMP/missing-dir/ipcam.txt" --seconds 1 >/dev/null 2>"$E2E_TMP/export.err"
status=$?
e2e_check "export to an unwritable path fails with a message" test "$status" -ne 0 -a -s "$E2E_TMP/export.err"

# A write that fails half-way (the disk fills up) must leave an earlier export as it was and no
# temporary file beside it. A full tmpfs in a private mount namespace plays the full disk; the
# listing and the old file are copied out before the namespace (and the tmpfs) goes away.
full=$E2E_TMP/full
mkdir -p "$full" "$E2E_TMP/after"
printf 'old list\r\n' >"$E2E_TMP/old.txt"
unshare --mount --propagation private bash -c '
  full=$1 out=$2 ns=$3 cli=$4
  mount -t tmpfs -o size=64k tmpfs "$full" || exit 1
  cp "$out/../old.txt" "$full/ipcam.txt"
  dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null
  ip netns exec "$ns" "$cli" export "$full/ipcam.txt" --seconds 1 >/dev/null 2>"$out/error"
  echo $? >"$out/status"
  ls -A "$full" >"$out/listing"
  cp "$full/ipcam.txt" "$out/ipcam.txt"
' _ "$full" "$E2E_TMP/after" "$NETNS_PC" "$E2E_CLI"
e2e_check "export to a full disk fails with a message" \
  test "$(cat "$E2E_TMP/after/status" 2>/dev/null)" != 0 -a -s "$E2E_TMP/after/error"
e2e_check "a failed export leaves the earlier file whole" cmp -s "$E2E_TMP/old.txt" "$E2E_TMP/after/ipcam.txt"
e2e_check "a failed export leaves no temporary file" \
  test "$(tr '\n' ' ' <"$E2E_TMP/after/listing" 2>/dev/null)" = "filler ipcam.txt "

e2e_finish
