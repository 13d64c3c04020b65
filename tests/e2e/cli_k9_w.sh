#!/usr/bin/env bash
# ipcam-cli in "pc" against simulated K9 and W cameras in "lan", on the real ports and
# addresses: listing, aging, setting, and the K9 wrong-password answer.
set -uo pipefail
E2E_CLI=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

e2e_settings "CodePage=GBK"
e2e_add_addresses lan 10 13 192.0.2
cat >"$E2E_TMP/cams.json" <<'JSON'
{
  "codePage": "GBK",
  "cameras": [
    {"family": "K9", "mac": "02:00:00:00:00:01", "name": "前门", "ip": "192.0.2.10",
     "mask": "255.255.255.0", "gateway": "192.0.2.1", "dns1": "192.0.2.53", "dns2": "192.0.2.54",
     "port": 81, "dhcp": false, "ddnsUser": "M100", "ddnsPassword": "dp", "ddnsServer": "ddns.example.net",
     "sn": "SN0001", "version": "2.1.0", "password": "k9secret"},
    {"family": "K9", "mac": "02:00:00:00:00:02", "name": "Yard", "ip": "192.0.2.11", "password": "other"},
    {"family": "W", "deviceId": "WCAM000000001", "name": "Hof", "ip": "192.0.2.12", "port": 8080,
     "version": "1.2.3.4:5.6.7.8", "ddnsServer": "w.example.net", "ddnsUser": "W77"},
    {"family": "W", "deviceId": "WCAM000000002", "name": "Short", "ip": "192.0.2.13", "short": true}
  ]
}
JSON

e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log"
out=$E2E_TMP/first.json

netns_pc "$E2E_CLI" search --seconds 1 --json >"$out" 2>"$E2E_TMP/cli.err"
e2e_check "search lists every camera within its first second" e2e_json "$out" 'len(rows) == 4'
e2e_check "K9 values" e2e_json "$out" '(lambda r: r and r["szName"] == "前门" and r["szIP"] == "192.0.2.10" and r["Port"] == 81 and r["szSubMask"] == "255.255.255.0" and r["szGateway"] == "192.0.2.1" and r["szDnsServer"] == "192.0.2.53" and r["szDnsServer2"] == "192.0.2.54" and r["IpAss"] == 0 and r["szSN"] == "SN0001" and r["szVersion"] == "2.1.0" and r["szDDnsUser"] == "M100" and r["szDDnsServer"] == "ddns.example.net" and r["nDevType"] == 3 and r["nCnt"] == 10 and r["bDnsServerAuto"] is False)(by("K9", "02:00:00:00:00:01"))'
e2e_check "W values, long reply" e2e_json "$out" '(lambda r: r and r["szName"] == "Hof" and r["szIP"] == "192.0.2.12" and r["Port"] == 8080 and r["szVersion"] == "1.2.3.4:5.6.7.8" and r["IpAss"] == 0 and r["szDDnsUser"] == "W77" and r["nDevType"] == 2)(by("W", "WCAM000000001"))'
e2e_check "W short reply leaves DHCP unknown" e2e_json "$out" 'by("W", "WCAM000000002")["IpAss"] == 2'
e2e_check "every field but the cameras' passwords is in the JSON (with an empty shared-identity note), pData is not" e2e_json "$out" \
  'all(len(r) == 39 and "pData" not in r and "family" in r and "interface" in r and r["sharesIdentityWith"] == "" and "szDDnsPwd" not in r and "szPPPoePwd" not in r for r in rows)'
e2e_check "each JSON row carries the key set --key takes, beside the record's fields" e2e_json "$out" \
  'by("K9", "02:00:00:00:00:01")["key"] == "02:00:00:00:00:01" and by("W", "WCAM000000001")["key"] == "WCAM000000001"'
e2e_check "... and model and serial: a K9 reply's serial, a W reply neither" e2e_json "$out" \
  '[(by(f, k)["model"], by(f, k)["serial"]) for f, k in [("K9", "02:00:00:00:00:01"), ("W", "WCAM000000001")]] == [("", "SN0001"), ("", "")]'
e2e_check "no camera's DDNS password is printed" bash -c "! grep -q '\"dp\"' '$out'"
netns_pc "$E2E_CLI" search --seconds 1 --json --show-secrets >"$E2E_TMP/secrets.json"
e2e_check "--show-secrets adds the passwords" e2e_json "$E2E_TMP/secrets.json" \
  'len(rows[0]) == 41 and by("K9", "02:00:00:00:00:01")["szDDnsPwd"] == "dp"'

netns_pc "$E2E_CLI" search --seconds 1 >"$E2E_TMP/table.txt"
e2e_check "table shows caption, name, address, port, MAC and key" \
  grep -qE '^W +Hof +192\.0\.2\.12 +8080 +WCAM000000001 +WCAM000000001$' "$E2E_TMP/table.txt"

# Set a K9 camera: the right password is applied and reported, the next search shows it.
IPCAM_PASSWORD=k9secret netns_pc "$E2E_CLI" set --family K9 --key 02:00:00:00:00:01 --ip 192.0.2.20 \
  --name "Gate" >"$E2E_TMP/set.out" 2>&1
status=$?
e2e_check "K9 set with the right password exits 0 and says set ok" test "$status" -eq 0
e2e_check "K9 set prints set ok" grep -qx 'set ok' "$E2E_TMP/set.out"
e2e_check "the password is never printed" bash -c "! grep -q k9secret '$E2E_TMP/set.out'"

# A wrong password is answered 401 and reported.
printf 'wrong\n' | netns_pc "$E2E_CLI" set --family K9 --key 02:00:00:00:00:02 --password-stdin --ip 192.0.2.30 \
  >"$E2E_TMP/set2.out" 2>&1
status=$?
e2e_check "K9 wrong password exits 4" test "$status" -eq 4
e2e_check "K9 wrong password is reported" grep -q 'wrong user name or password' "$E2E_TMP/set2.out"

# A W set is sent once and not answered; the camera shows it in the next search.
IPCAM_PASSWORD= netns_pc "$E2E_CLI" set --family W --key WCAM000000001 --ip 192.0.2.21 --port 8081 \
  >"$E2E_TMP/set3.out" 2>&1
status=$?
e2e_check "W set exits 0" test "$status" -eq 0
e2e_check "W set with an impossible address is refused before sending" \
  bash -c "! IPCAM_PASSWORD= ip netns exec '$NETNS_PC' '$E2E_CLI' set --family W --key WCAM000000002 --ip 192.0.2.300 >/dev/null 2>&1"

netns_pc "$E2E_CLI" search --seconds 1 --json >"$E2E_TMP/after.json"
e2e_check "K9 camera shows its new address and name" e2e_json "$E2E_TMP/after.json" '(lambda r: r and r["szIP"] == "192.0.2.20" and r["szName"] == "Gate")(by("K9", "02:00:00:00:00:01"))'
e2e_check "K9 camera with the wrong password is unchanged" e2e_json "$E2E_TMP/after.json" 'by("K9", "02:00:00:00:00:02")["szIP"] == "192.0.2.11"'
e2e_check "W camera shows its new address and port" e2e_json "$E2E_TMP/after.json" '(lambda r: r and r["szIP"] == "192.0.2.21" and r["Port"] == 8081)(by("W", "WCAM000000001"))'
e2e_check "W camera with the refused set is unchanged" e2e_json "$E2E_TMP/after.json" 'by("W", "WCAM000000002")["szIP"] == "192.0.2.13"'

# Silence: with the cameras gone, W rows leave after 5 ticks, K9 rows after 10.
kill "$NETNS_SPAWNED_PID" 2>/dev/null
wait "$NETNS_SPAWNED_PID" 2>/dev/null
e2e_start_sim "$E2E_TMP/sim2.out" --config "$E2E_TMP/cams.json" --seconds 2
netns_pc "$E2E_CLI" search --seconds 8 --json >"$E2E_TMP/aged.json"
e2e_check "silent W cameras left the list after their lifetime, K9 ones are still listed" \
  e2e_json "$E2E_TMP/aged.json" 'sorted(r["family"] for r in rows) == ["K9", "K9"]'

# A PC with loopback only: the K5 and ONVIF groups cannot be joined and no adapter is up. Both are said
# in plain words, and the other families search all the same.
netns_add_bare bare
netns_exec bare "$E2E_CLI" search --seconds 1 >"$E2E_TMP/bare.out" 2>"$E2E_TMP/bare.err"
status=$?
e2e_check "loopback only: the search still runs (exit 0)" test "$status" -eq 0
e2e_check "loopback only: the K5 trouble is named" grep -q '^ipcam-cli: K5 cameras cannot be searched: ' "$E2E_TMP/bare.err"
e2e_check "loopback only: the missing adapter is named" grep -q '^ipcam-cli: no network adapter' "$E2E_TMP/bare.err"
e2e_check "loopback only: the standard cameras' group trouble is named" \
  grep -q '^ipcam-cli: ONVIF cameras cannot be searched: ' "$E2E_TMP/bare.err"
e2e_check "loopback only: no other family complains" bash -c "[[ \$(wc -l <'$E2E_TMP/bare.err') -eq 3 ]]"

e2e_finish
