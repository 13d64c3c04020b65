#!/usr/bin/env bash
# ipcam-cli in "pc" against several simulated cameras of all five families in "lan": listing,
# a set of each family checked by the camera that receives it, the K8 detail replies, and K5
# answers meant for another program instance.
set -uo pipefail
E2E_CLI=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

# The simulated W4 cameras' key; a finder has none until it is configured.
w4_key="W4ScrambleKey=5A3C9617B4D2680F"
e2e_settings "$w4_key"
e2e_add_addresses lan 10 19 192.0.2
cat >"$E2E_TMP/cams.json" <<'JSON'
{"cameras": [
  {"family": "K9", "mac": "02:00:00:00:09:01", "name": "K9a", "ip": "192.0.2.10"},
  {"family": "K9", "mac": "02:00:00:00:09:02", "name": "K9b", "ip": "192.0.2.11"},
  {"family": "W", "deviceId": "WCAM000000001", "name": "Wa", "ip": "192.0.2.12"},
  {"family": "W", "deviceId": "WCAM000000002", "name": "Wb", "ip": "192.0.2.13"},
  {"family": "K5", "deviceId": "K5A0001", "mac": "00:1A:2B:3C:4D:51", "name": "Hall", "ip": "192.0.2.14",
   "model": "HD-200", "ddnsUser": "du", "ddnsPassword": "dp", "ddnsServer": "ddns.example.net"},
  {"family": "K5", "deviceId": "K5A0002", "mac": "00:1A:2B:3C:4D:52", "name": "Stair", "ip": "192.0.2.15"},
  {"family": "W4", "mac": "00:11:22:33:44:55", "name": "Porch", "ip": "192.0.2.16", "password": "w4pass"},
  {"family": "W4", "mac": "00:11:22:33:44:56", "name": "Shed", "ip": "192.0.2.17"},
  {"family": "K8", "mac": "001A2B3C4D5F", "sn": "0102030405060A", "name": "Hof", "ip": "192.0.2.18",
   "version": "S8.1", "webVersion": "W1.0.0", "ddnsUser": "M88", "ddnsServer": "k8.example.net"},
  {"family": "K8", "mac": "001A2B3C4D60", "name": "Dock", "ip": "192.0.2.19"}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log"

netns_pc "$E2E_CLI" search --seconds 1 --json >"$E2E_TMP/first.json"
e2e_check "all ten cameras of the five families are listed in the first second" e2e_json "$E2E_TMP/first.json" \
  'sorted(r["family"] for r in rows) == ["K5", "K5", "K9", "K9", "N2", "N2", "W", "W", "W4", "W4"]'
e2e_check "K5 row keyed by device ID with its model" e2e_json "$E2E_TMP/first.json" \
  '(lambda r: r and r["szIP"] == "192.0.2.14" and r["szAcc"] == "HD-200" and r["szMac"] == "00:1A:2B:3C:4D:51" and r["nCnt"] == 8)(by("K5", "K5A0001"))'
e2e_check "W4 row" e2e_json "$E2E_TMP/first.json" \
  '(lambda r: r and r["szIP"] == "192.0.2.16" and r["szName"] == "Porch" and r["nDevType"] == 8)(by("W4", "00:11:22:33:44:55"))'
e2e_check "K8 row, caption N2" e2e_json "$E2E_TMP/first.json" \
  '(lambda r: r and r["szIP"] == "192.0.2.18" and r["szSN"] == "0102030405060A" and r["szName"] == "Hof" and r["nDevType"] == 7)(by("N2", "001A2B3C4D5F"))'

# K8 detail replies update the rows in place.
netns_pc "$E2E_CLI" search --seconds 1 --details --json >"$E2E_TMP/details.json"
e2e_check "K8 details fill version, web version and DDNS values without adding rows" e2e_json "$E2E_TMP/details.json" \
  'len(rows) == 10 and (lambda r: r["szVersion"] == "S8.1" and r["szPwd"] == "W1.0.0" and r["szDDnsUser"] == "M88" and r["szDDnsServer"] == "k8.example.net" and r["szIP"] == "192.0.2.18")(by("N2", "001A2B3C4D5F"))'

set_camera() { # set_camera NAME EXPECTED-STATUS PASSWORD ARGS...
  local what=$1 expected=$2 password=$3
  shift 3
  IPCAM_PASSWORD=$password netns_pc "$E2E_CLI" set "$@" >"$E2E_TMP/set.out" 2>&1
  local status=$?
  e2e_check "$what (exit $expected)" test "$status" -eq "$expected"
  [[ $status -eq $expected ]] || cat "$E2E_TMP/set.out"
}
said() { # said NAME PATTERN: the last set printed a line matching the pattern
  e2e_check "$1" grep -qE "$2" "$E2E_TMP/set.out"
}
set_camera "K5 set: name and HTTP port" 0 admin --family K5 --key K5A0001 --name Lobby --port 81
said "K5 set says it was sent, unacknowledged" '^sent; the camera gives no answer'
set_camera "K5 set that changes nothing" 0 admin --family K5 --key K5A0002 --name Stair
said "K5 set that changes nothing says so" '^nothing to change'
set_camera "W4 set: the success answer releases the settings" 0 w4pass --family W4 --key 00:11:22:33:44:55 --ip 192.0.2.40
said "W4 set says what the camera confirmed, not more" '^the camera accepted the user name and password; the settings were sent$'
set_camera "W4 set with a wrong password gets no success" 5 wrong --family W4 --key 00:11:22:33:44:56 --ip 192.0.2.41
said "W4 set without a success answer says the settings were not sent" 'settings were not sent'
e2e_settings
set_camera "W4 set without a configured key is refused" 1 w4pass --family W4 --key 00:11:22:33:44:56 --ip 192.0.2.41
said "the refusal names the setting" 'W4ScrambleKey'
e2e_settings "$w4_key"
set_camera "K8 set: address and gateway" 0 "" --family N2 --key 001A2B3C4D5F --ip 192.0.2.42 --gateway 192.0.2.254
# The series code names the family as its caption does, and a MAC is found however it is spelt.
set_camera "K8 set by series code, its MAC in lower case with dashes" 0 "" --family K8 --key 00-1a-2b-3c-4d-5f \
  --gateway 192.0.2.254
# Conflicting new values are refused before anything is sent, unless --force.
set_camera "a set to another listed camera's address is refused" 2 "" --family N2 --key 001A2B3C4D60 --ip 192.0.2.10
said "the refusal names the camera that has the address" 'used by another listed camera: K9 K9a$'
said "the refusal says nothing was sent" 'nothing was sent; --force sends it anyway'
set_camera "a set into a subnet this PC has no adapter in is refused" 2 "" --family N2 --key 001A2B3C4D60 \
  --ip 10.9.9.9 --gateway 10.9.9.1
said "the refusal says how to reach the camera again" 'no adapter of this PC is in the new subnet 10\.9\.9\.0/24.*10\.9\.9\.9'
set_camera "--force sends a conflicting set anyway" 0 "" --family N2 --key 001A2B3C4D60 --ip 192.0.2.30 \
  --gateway 198.51.100.1 --force
set_camera "unknown camera" 3 "" --family K9 --key 02:00:00:00:09:99 --ip 192.0.2.43

netns_pc "$E2E_CLI" search --seconds 1 --json >"$E2E_TMP/after.json"
e2e_check "K5 camera shows its new name and port" e2e_json "$E2E_TMP/after.json" \
  '(lambda r: r and r["szName"] == "Lobby" and r["Port"] == 81 and r["szIP"] == "192.0.2.14")(by("K5", "K5A0001"))'
e2e_check "W4 camera shows its new address" e2e_json "$E2E_TMP/after.json" 'by("W4", "00:11:22:33:44:55")["szIP"] == "192.0.2.40"'
e2e_check "W4 camera with the wrong password is unchanged" e2e_json "$E2E_TMP/after.json" 'by("W4", "00:11:22:33:44:56")["szIP"] == "192.0.2.17"'
e2e_check "K8 camera shows its new address and gateway" e2e_json "$E2E_TMP/after.json" \
  '(lambda r: r and r["szIP"] == "192.0.2.42" and r["szGateway"] == "192.0.2.254" and r["szName"] == "Hof")(by("N2", "001A2B3C4D5F"))'
e2e_check "K8 camera set with --force shows the values refused without it" e2e_json "$E2E_TMP/after.json" \
  '(lambda r: r and r["szIP"] == "192.0.2.30" and r["szGateway"] == "198.51.100.1")(by("N2", "001A2B3C4D60"))'
e2e_check "the refused sets never reached the K8 camera" \
  bash -c "[[ \$(grep -cP '^K8\t001A2B3C4D60\tapplied' '$E2E_TMP/sim.log') -eq 1 ]]"
e2e_check "the K5 camera applied only the name and port commands" \
  bash -c "[[ \$(grep -cP '^K5\tK5A0001\tapplied' '$E2E_TMP/sim.log') -eq 2 ]]"
e2e_check "no camera refused a command" bash -c "! grep -qP '\trefused\t' '$E2E_TMP/sim.log' || ! grep -P '\trefused\t' '$E2E_TMP/sim.log' | grep -vqP '^W4\t00:11:22:33:44:56\t'"

# Answers carrying another instance's client ID are not ours: a stranger in "lan" keeps
# announcing a K5 camera to the group under a foreign ID while we search.
netns_lan python3 - <<'PY' &
import socket, time
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 1)
msg = (b"HDS/1.0 200 OK\r\nCSeq:1\r\nClient-ID:11111111-2222-3333-4444-555555555555\r\n\r\n"
       b"Device-ID=FOREIGN1\r\nIP=192.0.2.99\r\nMASK=255.255.255.0\r\n")
for _ in range(40):  # 4 s at most
    s.sendto(msg, ("239.255.255.250", 8002))
    time.sleep(0.1)
PY
stranger=$!
netns_pc "$E2E_CLI" search --seconds 2 --json >"$E2E_TMP/foreign.json"
wait "$stranger"
e2e_check "K5 answers under another client ID are ignored" e2e_json "$E2E_TMP/foreign.json" \
  'by("K5", "FOREIGN1") is None and len([r for r in rows if r["family"] == "K5"]) == 2'

e2e_finish
