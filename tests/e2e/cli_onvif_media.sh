#!/usr/bin/env bash
# What standard cameras stream and show, from the command line: ipcam-cli in "pc" lists the
# profiles and RTSP addresses of simulated ONVIF cameras in "lan" (over Media2 and over Media
# alone), as the cameras give them, moved to the found address from the camera's own and
# refused on another host; writes snapshots whose bytes equal what curl fetches from the camera
# (Digest and Basic); keeps an existing file; says when a camera has none; and lists every
# camera's profiles as CSV. The password is never printed.
set -uo pipefail
E2E_CLI=$2
E2E_SIM=$3
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
command -v curl >/dev/null || netns_skip "curl is not installed: run scripts/install-deps.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

e2e_add_addresses lan 10 14 192.0.2
gate=0a0b0c0d-1111-4222-8333-444455556601
yard=0a0b0c0d-1111-4222-8333-444455556602
bare=0a0b0c0d-1111-4222-8333-444455556603
away=0a0b0c0d-1111-4222-8333-444455556604
natd=0a0b0c0d-1111-4222-8333-444455556605
pw='s3cret pässwörd'
cat >"$E2E_TMP/cams.json" <<JSON
{"cameras": [
  {"family": "ONVIF", "uuid": "$gate", "name": "Gate", "ip": "192.0.2.10", "password": "$pw",
   "clockOffsetHours": -2},
  {"family": "ONVIF", "uuid": "$yard", "name": "门口 Yard", "ip": "192.0.2.11", "port": 8080, "password": "$pw",
   "auth": "http-digest", "media2": false, "snapshotBasic": true, "rtspPort": 8554},
  {"family": "ONVIF", "uuid": "$bare", "name": "Bare", "ip": "192.0.2.12", "password": "$pw", "snapshot": false},
  {"family": "ONVIF", "uuid": "$away", "name": "Away", "ip": "192.0.2.13", "password": "$pw",
   "mediaHost": "192.0.2.99"},
  {"family": "ONVIF", "uuid": "$natd", "name": "Natd", "ip": "192.0.2.14", "password": "$pw",
   "reportedIp": "10.9.8.7", "mediaHost": "10.9.8.7"}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web

cli() { e2e_cli "$@"; } # cli NAME PASSWORD ARGS...
rc() { e2e_rc "$1"; }
snapshots() { grep -cP "^ONVIF\t$1[^\t]*\t(answered|refused)\t[^\t]*\tGetSnapshot " "$E2E_TMP/sim.log"; }
json() { e2e_json "$E2E_TMP/$1.out" "$2"; }

cli gate "$pw" streams --family ONVIF --key "urn:uuid:$gate" --json
e2e_check "streams of a Media2 camera (exit 0)" test "$(rc gate)" = 0
e2e_check "its profiles over Media2 with encoding, size, rate and the addresses it gives" json gate \
  'rows["service"] == "Media2" and [(p["name"], p["encoding"], p["resolution"], p["frameRate"], p["rtsp"]) for p in rows["profiles"]] == [("MainStream", "H264", "1920x1080", "25", "rtsp://192.0.2.10:554/stream1"), ("SubStream", "H265", "640x360", "15", "rtsp://192.0.2.10:554/stream2")]'

cli yard "$pw" streams --family ONVIF --key "urn:uuid:$yard" --json
e2e_check "a Media-only camera behind HTTP Digest is read over Media" json yard \
  'rows["service"] == "Media" and [p["rtsp"] for p in rows["profiles"]] == ["rtsp://192.0.2.11:8554/stream1", "rtsp://192.0.2.11:8554/stream2"]'

cli natd "$pw" streams --family ONVIF --key "urn:uuid:$natd"
e2e_check "addresses on the camera's own reported address are moved to where it was found" \
  bash -c "test $(rc natd) = 0 && grep -q 'rtsp://192.0.2.14:554/stream1' '$E2E_TMP/natd.out' && ! grep -q 10.9.8.7 '$E2E_TMP/natd.out'"

cli away "$pw" streams --family ONVIF --key "urn:uuid:$away"
e2e_check "addresses on another host are not used, with the reason (exit 1)" \
  bash -c "test $(rc away) = 1 && grep -q 'another host (192.0.2.99)' '$E2E_TMP/away.out' && ! grep -q 'rtsp://' '$E2E_TMP/away.out'"

# The snapshot: the file holds the camera's bytes, as curl fetches them independently.
netns_pc curl -s --fail --digest -u "admin:$pw" -o "$E2E_TMP/gate.curl" http://192.0.2.10/onvif/snapshot.jpg
netns_pc curl -s --fail --basic -u "admin:$pw" -o "$E2E_TMP/yard.curl" http://192.0.2.11:8080/onvif/snapshot.jpg
cli shot "$pw" snapshot --family ONVIF --key "urn:uuid:$gate" --out "$E2E_TMP/gate.jpg"
e2e_check "a snapshot behind Digest is written (exit 0)" test "$(rc shot)" = 0
e2e_check "its bytes are the camera's" cmp -s "$E2E_TMP/gate.jpg" "$E2E_TMP/gate.curl"
e2e_check "and they name that camera" grep -q "$gate" "$E2E_TMP/gate.jpg"
cli basic "$pw" snapshot --family ONVIF --key "urn:uuid:$yard" --out "$E2E_TMP/yard.jpg"
e2e_check "a snapshot behind Basic is written, its bytes the camera's" \
  bash -c "test $(rc basic) = 0 && cmp -s '$E2E_TMP/yard.jpg' '$E2E_TMP/yard.curl'"

before=$(snapshots "$gate")
cli again "$pw" snapshot --family ONVIF --key "urn:uuid:$gate" --out "$E2E_TMP/yard.jpg"
e2e_check "an existing file is kept (exit 2), nothing asked of the camera" \
  bash -c "test $(rc again) = 2 && cmp -s '$E2E_TMP/yard.jpg' '$E2E_TMP/yard.curl' && test $(snapshots "$gate") = $before"
cli force "$pw" snapshot --family ONVIF --key "urn:uuid:$gate" --out "$E2E_TMP/yard.jpg" --force
e2e_check "--force replaces it" bash -c "test $(rc force) = 0 && cmp -s '$E2E_TMP/yard.jpg' '$E2E_TMP/gate.curl'"

cli bare "$pw" snapshot --family ONVIF --key "urn:uuid:$bare" --out "$E2E_TMP/bare.jpg"
e2e_check "a camera without a snapshot says so (exit 10), no file" \
  bash -c "test $(rc bare) = 10 && grep -q 'has no snapshot' '$E2E_TMP/bare.err' && test ! -e '$E2E_TMP/bare.jpg'"
cli far "$pw" snapshot --family ONVIF --key "urn:uuid:$away" --out "$E2E_TMP/away.jpg"
e2e_check "a snapshot on another host is refused with the reason, nothing fetched, no file" \
  bash -c "test $(rc far) = 1 && grep -q 'another host (192.0.2.99)' '$E2E_TMP/far.err' && test ! -e '$E2E_TMP/away.jpg' && test $(snapshots "$away") = 0"
cli wrong not-the-password snapshot --family ONVIF --key "urn:uuid:$gate" --out "$E2E_TMP/wrong.jpg"
e2e_check "a wrong password is a refused account (exit 4), no file" \
  bash -c "test $(rc wrong) = 4 && test ! -e '$E2E_TMP/wrong.jpg'"

# Every camera's profiles for a recorder's import: one CSV row per camera and profile.
cli all "$pw" streams --all --csv --seconds 3
e2e_check "streams --all --csv reads every standard camera (exit 0)" test "$(rc all)" = 0
e2e_check "a header and two rows per camera, the addresses as the cameras give them" python3 - "$E2E_TMP/all.out" <<'PY'
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], encoding="utf-8-sig")))
keyed = {(r["ip"], r["profile"]): r for r in rows}
ok = (len(rows) == 10
      and keyed[("192.0.2.10", "MainStream")]["rtsp"] == "rtsp://192.0.2.10:554/stream1"
      and keyed[("192.0.2.11", "SubStream")]["rtsp"] == "rtsp://192.0.2.11:8554/stream2"
      and keyed[("192.0.2.11", "SubStream")]["camera"] == "门口 Yard"
      and keyed[("192.0.2.13", "MainStream")]["rtsp"] == ""
      and "another host" in keyed[("192.0.2.13", "MainStream")]["error"]
      and keyed[("192.0.2.10", "SubStream")]["encoding"] == "H265")
if not ok:
    print(rows, file=sys.stderr)
sys.exit(0 if ok else 1)
PY
cli allwrong not-the-password streams --all --csv --seconds 3
e2e_check "a camera that cannot be read makes --all exit 7, with a row saying why" \
  bash -c "test $(rc allwrong) = 7 && grep -q 'login refused' '$E2E_TMP/allwrong.out'"

e2e_check "the password is printed nowhere" bash -c "! grep -rqF '$pw' '$E2E_TMP'/*.out '$E2E_TMP'/*.err"

e2e_finish
