#!/usr/bin/env bash
# ipcam-cli in "pc" against the web servers of simulated cameras of every family in "lan":
# login probe, cloud ID, Wi-Fi show, scan and set, a wrong password and a silent address.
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
e2e_add_addresses lan 10 14 192.0.2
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
     "user": "admin", "password": "pw"}
  ]
}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web

cli() { IPCAM_PASSWORD=pw netns_pc "$E2E_CLI" "$@"; }
cams=("K9 192.0.2.10 80" "K5 192.0.2.11 80" "W4 192.0.2.12 80" "K8 192.0.2.13 80" "W 192.0.2.14 8080")

for cam in "${cams[@]}"; do
  read -r fam ip port <<<"$cam"
  where=(--family "$fam" --ip "$ip" --port "$port")
  cli login-check "${where[@]}" >"$E2E_TMP/probe-$fam.out" 2>&1
  e2e_check "$fam login probe accepted" test $? -eq 0
  cli wifi show "${where[@]}" >"$E2E_TMP/show-$fam.out" 2>&1
  e2e_check "$fam wifi show gives the SSID" grep -qx 'ssid: Office' "$E2E_TMP/show-$fam.out"
  cli wifi scan "${where[@]}" --json >"$E2E_TMP/scan-$fam.json" 2>&1
  e2e_check "$fam wifi scan lists every access point" python3 -c '
import json, sys
rows = json.load(open(sys.argv[1]))
assert len(rows) == 5 and "A&B=C" in [r["ssid"] for r in rows], rows' "$E2E_TMP/scan-$fam.json"
  IPCAM_WIFI_KEY='s3cr&t=1' cli wifi set "${where[@]}" --ssid "New & Net=$fam" --security wpa2 \
    >"$E2E_TMP/set-$fam.out" 2>&1
  e2e_check "$fam wifi set accepted" test $? -eq 0
  cli wifi show "${where[@]}" >"$E2E_TMP/show2-$fam.out" 2>&1
  e2e_check "$fam next read shows the new SSID" grep -qx "ssid: New & Net=$fam" "$E2E_TMP/show2-$fam.out"
done

e2e_check "the simulator logged the SSID percent-encoded" grep -qF 'New%20%26%20Net%3DK5' "$E2E_TMP/sim.log"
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

e2e_finish
