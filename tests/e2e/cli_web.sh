#!/usr/bin/env bash
# ipcam-cli in "pc" against the web servers of simulated cameras of every family in "lan":
# login probe, cloud ID, Wi-Fi show, scan (security by name, the signal where the family
# reports it) and set, a wrong password and a silent address; no
# probe renames a camera, a set goes out once to a camera that drops the connection, and what
# would reach a camera wrong (no key, texts the code page lacks) is refused before sending.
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
e2e_add_addresses lan 10 15 192.0.2
cat >"$E2E_TMP/cams.json" <<'JSON'
{
  "cameras": [
    {"family": "K9", "mac": "02:00:00:00:00:01", "name": "Gate", "ip": "192.0.2.10", "password": "pw"},
    {"family": "K5", "deviceId": "K5A0001", "mac": "02:00:00:00:00:02", "name": "Hall", "ip": "192.0.2.11",
     "user": "admin", "password": "pw"},
    {"family": "W4", "mac": "02:00:00:00:00:03", "name": "Door", "ip": "192.0.2.12", "user": "admin",
     "password": "pw"},
    {"family": "K8", "mac": "02:00:00:00:00:04", "name": "Hof", "ip": "192.0.2.13"},
    {"family": "W", "deviceId": "WCAM000000001", "name": "Yard", "ip": "192.0.2.14", "port": 8080,
     "user": "admin", "password": "pw"},
    {"family": "K8", "mac": "02:00:00:00:00:05", "name": "Drop", "ip": "192.0.2.15"}
  ]
}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web \
  --web-fault 192.0.2.15=drop-before-answer

# received COUNT-OF CAMERA-ID TEXT: how many requests of that camera hold TEXT.
received() { grep -F "$(printf '\t%s\treceived\t' "$1")" "$E2E_TMP/sim.log" | grep -cF "$2"; }

cli() { IPCAM_PASSWORD=pw netns_pc "$E2E_CLI" "$@"; }
# CAMERA ADDRESS PORT SIGNAL: SIGNAL is whether its scan reports the signal strength (the
# simulator's: 80 for the first access point, 10 less for each next).
cams=("K9 192.0.2.10 80 yes" "K5 192.0.2.11 80 no" "W4 192.0.2.12 80 yes" "K8 192.0.2.13 80 no" "W 192.0.2.14 8080 no")

for cam in "${cams[@]}"; do
  read -r fam ip port signal <<<"$cam"
  where=(--family "$fam" --ip "$ip" --port "$port")
  cli login-check "${where[@]}" >"$E2E_TMP/probe-$fam.out" 2>&1
  e2e_check "$fam login probe accepted" test $? -eq 0
  cli wifi show "${where[@]}" >"$E2E_TMP/show-$fam.out" 2>&1
  e2e_check "$fam wifi show gives the SSID" grep -qx 'ssid: Office' "$E2E_TMP/show-$fam.out"
  e2e_check "$fam wifi show names the security and cipher" \
    bash -c "grep -qx 'security: wpa2' '$E2E_TMP/show-$fam.out' && grep -qxE 'cipher: (aes)?' '$E2E_TMP/show-$fam.out'"
  cli wifi scan "${where[@]}" --json >"$E2E_TMP/scan-$fam.json" 2>&1
  e2e_check "$fam wifi scan lists every access point" python3 -c '
import json, sys
rows = json.load(open(sys.argv[1]))
assert len(rows) == 5 and "A&B=C" in [r["ssid"] for r in rows], rows' "$E2E_TMP/scan-$fam.json"
  e2e_check "$fam wifi scan names each security, and gives the signal where the family reports it" python3 -c '
import json, sys
rows, signal = json.load(open(sys.argv[1])), sys.argv[2]
assert all(r["security"] == "wpa2" and r["cipher"] == "aes" for r in rows), rows
assert [r["signal"] for r in rows] == [80, 70, 60, 50, 40] if signal == "yes" else all("signal" not in r for r in rows), rows
' "$E2E_TMP/scan-$fam.json" "$signal"
  cli wifi scan "${where[@]}" >"$E2E_TMP/scan-$fam.out" 2>&1
  e2e_check "$fam wifi scan table shows the security by name" \
    bash -c "head -1 '$E2E_TMP/scan-$fam.out' | grep -qw security && grep -F 'A&B=C' '$E2E_TMP/scan-$fam.out' | grep -qE ' wpa2 '"
  IPCAM_WIFI_KEY='s3cr&t=1' cli wifi set "${where[@]}" --ssid "New & Net=$fam" --security wpa2 \
    >"$E2E_TMP/set-$fam.out" 2>&1
  e2e_check "$fam wifi set accepted" test $? -eq 0
  cli wifi show "${where[@]}" >"$E2E_TMP/show2-$fam.out" 2>&1
  e2e_check "$fam next read shows the new SSID" grep -qx "ssid: New & Net=$fam" "$E2E_TMP/show2-$fam.out"
done

e2e_check "the simulator logged the SSID percent-encoded" grep -qF 'New%20%26%20Net%3DK5' "$E2E_TMP/sim.log"
# Addressed directly, K8 and W are probed by reading their settings, not by renaming them.
e2e_check "no probe renamed a camera" bash -c "! grep -qP '\tapplied\t[^\t]*\talias' '$E2E_TMP/sim.log'"
e2e_check "no name probe without the camera's name" test "$(received 02:00:00:00:00:04 set_alias)" -eq 0

cli login-check --family K8 --key 020000000004 >"$E2E_TMP/probe-k8-key.out" 2>&1
e2e_check "K8 found by a search: probe accepted" test $? -eq 0
e2e_check "its probe set the K8 name it reported" test "$(received 02:00:00:00:00:04 'set_alias.cgi?alias=Hof&')" -eq 1
cli login-check --family W --key WCAM000000001 >"$E2E_TMP/probe-w-key.out" 2>&1
e2e_check "W found by a search: probe accepted" test $? -eq 0
e2e_check "its probe set the W name it reported" test "$(received WCAM000000001 'set_alias.cgi?alias=Yard&')" -eq 1
e2e_check "and still no camera renamed" bash -c "! grep -qP '\tapplied\t[^\t]*\talias' '$E2E_TMP/sim.log'"

IPCAM_WIFI_KEY=k3y12345 cli wifi set --family K8 --ip 192.0.2.15 --ssid Once --security wpa2 \
  >"$E2E_TMP/set-drop.out" 2>&1
status=$?
e2e_check "a camera that drops the connection: the set fails" test "$status" -ne 0
e2e_check "and received it exactly once" test "$(received 02:00:00:00:00:05 set_wifi.cgi)" -eq 1

IPCAM_WIFI_KEY=k3y12345 cli wifi set --family W4 --ip 192.0.2.12 --ssid Lab --security wpa2 --reboot \
  >"$E2E_TMP/set-w4-reboot.out" 2>&1
e2e_check "W4 has no restart: the set never says it restarts" \
  grep -qx 'wireless settings set; W4 cameras have no restart command, the camera was not restarted' \
  "$E2E_TMP/set-w4-reboot.out"

(unset IPCAM_WIFI_KEY; cli wifi set --family K5 --ip 192.0.2.11 --ssid NoKey --security wpa2) \
  >/dev/null 2>"$E2E_TMP/nokey.err"
e2e_check "wifi set wpa2 without a key exits 2" test $? -eq 2
e2e_check "and says so" grep -q 'needs a key' "$E2E_TMP/nokey.err"
e2e_check "nothing reached the camera" bash -c "! grep -qF NoKey '$E2E_TMP/sim.log'"

escape=$'Evil\e[2JNet'
IPCAM_WIFI_KEY=k3y12345 cli wifi set --family K5 --ip 192.0.2.11 --ssid "$escape" >/dev/null 2>&1
cli wifi show --family K5 --ip 192.0.2.11 >"$E2E_TMP/show-escape.out" 2>&1
e2e_check "a terminal escape in an SSID is shown as text" grep -qxF 'ssid: Evil\x1b[2JNet' "$E2E_TMP/show-escape.out"
e2e_check "and never written raw" bash -c "! grep -qP '\\x1b' '$E2E_TMP/show-escape.out'"
cli wifi show --family K5 --ip 192.0.2.11 --json >"$E2E_TMP/show-escape.json" 2>&1
e2e_check "--json keeps it exact" python3 -c '
import json, sys
assert json.load(open(sys.argv[1]))["ssid"] == "Evil\x1b[2JNet"' "$E2E_TMP/show-escape.json"
e2e_check "no secret reached standard output" bash -c "! grep -q 's3cr&t' '$E2E_TMP'/*.out"

cli cloud-id --family K5 --ip 192.0.2.11 >"$E2E_TMP/cloud-k5.out" 2>&1
e2e_check "K5 cloud ID" grep -qx 'SIMK5-000001-XYZ' "$E2E_TMP/cloud-k5.out"
cli cloud-id --family W --key WCAM000000001 >"$E2E_TMP/cloud-w.out" 2>&1
e2e_check "W cloud ID, camera found by a search" grep -qx 'SIMW-000001-ABCDEFGH' "$E2E_TMP/cloud-w.out"

IPCAM_PASSWORD=wrong netns_pc "$E2E_CLI" login-check --family K9 --ip 192.0.2.10 >/dev/null 2>&1
e2e_check "K9 wrong password exits 4" test $? -eq 4
IPCAM_PASSWORD=wrong netns_pc "$E2E_CLI" wifi show --family W --ip 192.0.2.14 --port 8080 >/dev/null 2>&1
e2e_check "W wrong password exits 4" test $? -eq 4

start=$(date +%s)
cli login-check --family K5 --ip 192.0.2.99 >/dev/null 2>&1
status=$?
took=$(($(date +%s) - start))
e2e_check "an address nobody answers ends in exit 5 or 6" test "$status" -eq 5 -o "$status" -eq 6
e2e_check "within the time-out bound" test "$took" -le 8
cli login-check --family K5 --ip 192.0.2.12 --port 81 >/dev/null 2>&1
e2e_check "a closed port exits 6" test $? -eq 6

# A code page without the characters: refused before anything is sent, naming field and page.
e2e_settings "WebTimeoutSeconds=2" "CodePage=windows-1252"
sets=$(received K5A0001 setwirelessattr)
w4sets=$(received 02:00:00:00:00:03 'wireless.cgi?network=')
IPCAM_WIFI_KEY=k3y12345 cli wifi set --family K5 --ip 192.0.2.11 --ssid '实验室' >/dev/null 2>"$E2E_TMP/unfit.err"
e2e_check "an SSID the code page lacks exits 2" test $? -eq 2
e2e_check "naming the field and the code page" grep -q 'SSID.*windows-1252' "$E2E_TMP/unfit.err"
IPCAM_WIFI_KEY='ключ1234' cli wifi set --family W4 --ip 192.0.2.12 --ssid Lab >/dev/null 2>"$E2E_TMP/unfit-key.err"
e2e_check "a key the code page lacks exits 2" test $? -eq 2
e2e_check "naming the key" grep -q 'key.*windows-1252' "$E2E_TMP/unfit-key.err"
IPCAM_PASSWORD='密码' netns_pc "$E2E_CLI" login-check --family K9 --ip 192.0.2.10 >/dev/null 2>"$E2E_TMP/unfit-pw.err"
e2e_check "a password the code page lacks exits 2" test $? -eq 2
e2e_check "naming the password" grep -q 'password.*windows-1252' "$E2E_TMP/unfit-pw.err"
e2e_check "none of them reached a camera" test "$(received K5A0001 setwirelessattr)" -eq "$sets"
e2e_check "no W4 set either" test "$(received 02:00:00:00:00:03 'wireless.cgi?network=')" -eq "$w4sets"

e2e_finish
