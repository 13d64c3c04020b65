#!/usr/bin/env bash
# The Windows programs checked under Wine, each part inside network namespaces of its own with
# the wineserver started there (Wine's sockets live in the wineserver, so its namespace is the
# one that counts) and one Wine prefix under the work folder:
#   help       ipcam-cli.exe help prints what the Linux ipcam-cli help prints (CR LF aside)
#   adapters   ipcam-cli.exe adapters --json lists the namespace's adapter, mask and gateway
#   lan        ipcam-cli.exe in "pc" lists the Linux simulator's cameras of every family in
#              "lan" under a Chinese locale (names and addresses), and sets one of each family,
#              checked on the Linux side (the simulator's log, a Linux ipcam-cli search)
#   finder     ipcam-finder.exe --demo --screenshot in English and Chinese; a second copy is
#              refused while the first runs
#   quirks     tests/windows/udp_quirks.c and adapter_prefixes.c under Wine alone: the UDP
#              behaviours the unit suites skip under Wine, and why "lan" gives pc a gateway
#              (README, "Checked under Wine")
#   units      ctest in TESTS_BUILD_DIR (a Windows build of the suites whose
#              CMAKE_CROSSCOMPILING_EMULATOR is tests/windows/wine-run.sh)
#
# usage: scripts/check-windows.sh DEPLOY_DIR [TESTS_BUILD_DIR]
#   DEPLOY_DIR holds ipcam-finder.exe, ipcam-cli.exe and the DLLs and plugins they load.
# Environment: IPCAM_LINUX_BUILD, the Linux build whose ipcam-cli and ipcam-sim run beside
# (default build-ci); IPCAM_WIN_CHECK_DIR, the work folder (default build-win/check);
# IPCAM_WIN_CHECK_PARTS, the parts to run (default: all of them, in the order above).
# Needs root (namespaces), wine, MinGW-w64 (for the quirks program), a CJK font. Prints each
# check's result and each part's time; exits 1 when a check fails. Every namespace and every
# wineserver is removed on the way out, a failed check or an interruption included.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2

[[ $# -ge 1 && $# -le 2 ]] || { echo "usage: scripts/check-windows.sh DEPLOY_DIR [TESTS_BUILD_DIR]" >&2; exit 2; }
deploy=$(realpath "$1")
tests_build=${2:+$(realpath "$2")}
linux_build=$(realpath "${IPCAM_LINUX_BUILD:-build-ci}")
work=${IPCAM_WIN_CHECK_DIR:-build-win/check}
parts=${IPCAM_WIN_CHECK_PARTS:-help adapters lan finder quirks units}

for f in "$deploy/ipcam-cli.exe" "$deploy/ipcam-finder.exe" "$linux_build/cli/ipcam-cli" "$linux_build/sim/ipcam-sim"; do
  [[ -f $f ]] || { echo "check-windows: $f is missing" >&2; exit 2; }
done
{ command -v wine >/dev/null && command -v wineserver >/dev/null; } || { echo "check-windows: wine is not installed" >&2; exit 2; }

# shellcheck source=tests/e2e/netns.sh
source tests/e2e/netns.sh
netns_setup # "pc" and "lan"; exits 77 without root

mkdir -p "$work"
work=$(realpath "$work")
tmp=$(mktemp -d -p "$work")
netns_defer rm -rf "$tmp"
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEQT_QPA_PLATFORM=offscreen WINEQT_FORCE_STDERR_LOGGING=1

passed=0
failed=0
pass() { echo "PASS: $*"; passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
check() { # check DESCRIPTION CMD ARGS...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
# A check that fails until the code it needs lands: its failure is reported, not counted.
expect_failure() { # expect_failure WHY DESCRIPTION CMD ARGS...
  local why=$1 what=$2
  shift 2
  if "$@"; then
    echo "XPASS: $what (expected to fail: $why; remove the mark)"
  else
    echo "XFAIL: $what (expected: $why)"
  fi
}
# The Windows adapter list (GetAdaptersAddresses) is on its way; until it lands, adapters --json
# prints [] under Wine and a set that moves a camera is refused (no adapter in its new subnet).
# Then: 0.
adapters_pending=0
needs_adapters() { # needs_adapters DESCRIPTION CMD ARGS...
  if ((adapters_pending)); then
    expect_failure "Windows adapters not read yet" "$@"
  else
    check "$@"
  fi
}
winpath() { local p=$1; echo "Z:${p//\//\\}"; }

# One wineserver at a time for the prefix, started inside the part's namespace; its programs
# end with it.
wine_server=""
wine_start() { # wine_start ROLE
  wine_stop
  netns_exec "$1" wineserver -p 30 || return 1
  wine_server=$1
  # The first program of a fresh wineserver starts Wine's services; programs started in parallel
  # meanwhile could hang on their way out (seen with ctest -j 4), so one small program goes first.
  netns_exec "$1" timeout 60 wine reg query 'HKCU\Software' >/dev/null 2>&1
}
wine_stop() {
  [[ -n $wine_server ]] || return 0
  timeout 20 wineserver -k 2>/dev/null
  timeout 20 wineserver -w 2>/dev/null
  wine_server=""
}
netns_defer timeout 20 wineserver -k
# wine_run ROLE SECONDS PROGRAM ARGS...: a Windows program in the role's namespace, bounded.
wine_run() {
  local role=$1 seconds=$2
  shift 2
  netns_exec "$role" timeout -k 5 "$seconds" wine "$@"
}
reg_set() { # reg_set ROLE NAME TYPE VALUE: one value of the programs' settings
  wine_run "$1" 60 reg add 'HKCU\Software\Tolvane' /v "$2" /t "$3" /d "$4" /f >/dev/null
}

# Fonts: Qt's offscreen platform reads one folder; DejaVu for Latin, a CJK font for Chinese.
fonts=$work/fonts
mkdir -p "$fonts"
cjk=$(fc-list :lang=zh file 2>/dev/null | sed 's/: *$//' | head -n 1)
[[ -n $cjk ]] || cjk=$(find /usr/share/fonts -name "wqy-*.tt[cf]" 2>/dev/null | head -n 1)
[[ -n $cjk ]] || { echo "check-windows: no CJK font installed" >&2; exit 2; }
ln -sf "$cjk" "$fonts/"
ln -sf /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$fonts/" 2>/dev/null
export WINEQT_QPA_FONTDIR
WINEQT_QPA_FONTDIR=$(winpath "$fonts")

# Wine names Unix files in the Unix locale's character set: the lock file's Chinese name needs
# a UTF-8 locale; zh_CN.UTF-8 also gives Wine code page 936 for the names on the wire.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  localedef -i zh_CN -f UTF-8 zh_CN.UTF-8 || { echo "check-windows: cannot make the zh_CN.UTF-8 locale" >&2; exit 2; }
fi

timed() { # timed PART: runs part_PART and prints its time
  local start tenths
  start=$(date +%s%N)
  echo "== $1"
  "part_$1"
  wine_stop
  tenths=$((($(date +%s%N) - start) / 100000000))
  echo "== $1 took $((tenths / 10)).$((tenths % 10)) s"
}

# The prefix once per work folder; wineboot takes a few seconds.
part_prefix() {
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    netns_add_bare boot || return 1
    # wineboot starts the prefix's wineserver inside the namespace; the part's end stops it.
    wine_server=boot
    netns_exec boot timeout 120 wineboot -i >/dev/null 2>&1
    check "a Wine prefix is made" test -d "$WINEPREFIX/drive_c/windows"
  fi
}

part_help() {
  netns_add_bare help
  netns_exec help timeout 30 "$linux_build/cli/ipcam-cli" help >"$tmp/help-linux.txt"
  wine_start help
  wine_run help 60 "$deploy/ipcam-cli.exe" help >"$tmp/help-win.txt"
  check "ipcam-cli.exe help exits with 0" test $? -eq 0
  check "ipcam-cli.exe help prints what the Linux ipcam-cli help prints (CR LF aside)" \
    cmp -s "$tmp/help-linux.txt" <(tr -d '\r' <"$tmp/help-win.txt")
  cmp -s "$tmp/help-linux.txt" <(tr -d '\r' <"$tmp/help-win.txt") ||
    diff "$tmp/help-linux.txt" <(tr -d '\r' <"$tmp/help-win.txt") | head -n 20
}

# veth_pair ROLE PEER CIDR PEER_CIDR: two new namespaces joined by a veth named eth0 in both.
veth_pair() {
  netns_add_bare "$1" && netns_add_bare "$2" || return 1
  netns_exec "$1" ip link add eth0 type veth peer name eth0 netns "${NETNS_NAMES[$2]}" || return 1
  netns_exec "$1" ip addr add "$3" dev eth0 && netns_exec "$2" ip addr add "$4" dev eth0 || return 1
  netns_exec "$1" ip link set eth0 up && netns_exec "$2" ip link set eth0 up
}

part_adapters() {
  # The adapter's gateway lives in a namespace of its own at the veth's other end.
  veth_pair adp adpgw 192.0.2.50/24 192.0.2.254/24
  netns_exec adp ip route add default via 192.0.2.254 dev eth0
  wine_start adp
  wine_run adp 60 "$deploy/ipcam-cli.exe" adapters --json >"$tmp/adapters.json" 2>"$tmp/adapters.err"
  check "ipcam-cli.exe adapters --json exits with 0" test $? -eq 0
  needs_adapters "ipcam-cli.exe adapters --json lists 192.0.2.50, mask 255.255.255.0, gateway 192.0.2.254" \
    python3 - "$tmp/adapters.json" <<'PY'
import json, sys
text = open(sys.argv[1], encoding="utf-8").read()
rows = json.loads(text)
def has(row, value):
    return value in json.dumps(row)
ok = any(has(r, "192.0.2.50") and has(r, "255.255.255.0") and has(r, "192.0.2.254") for r in rows)
if not ok:
    print("  adapters:", text.strip()[:400], file=sys.stderr)
sys.exit(0 if ok else 1)
PY
}

# rows FILE EXPRESSION: true when the expression holds for rows = the JSON in FILE; by(family,
# key) finds a row by its caption and key (szMac, K5 szMultiIP, ONVIF the endpoint reference).
rows() {
  python3 - "$1" "$2" <<'PY'
import json, sys
rows = json.loads(open(sys.argv[1], encoding="utf-8").read())
def by(family, key):
    for r in rows:
        if r["family"] == family and key in (r.get("szMac"), r.get("szMultiIP"), r.get("key")):
            return r
    return None
ok = eval(sys.argv[2])
if not ok:
    print("  expression failed:", sys.argv[2], file=sys.stderr)
    print("  rows:", json.dumps(rows, ensure_ascii=False)[:1500], file=sys.stderr)
sys.exit(0 if ok else 1)
PY
}

part_lan() {
  local i cams=$tmp/cams.json onvif=0a0b0c0d-1111-4222-8333-444455557701
  for ((i = 10; i <= 16; i++)); do netns_lan ip addr add "192.0.2.$i/24" dev to-pc; done
  # Chinese names in every family; the maker's families send them in GBK, W and ONVIF in UTF-8.
  cat >"$cams" <<JSON
{"codePage": "GBK", "cameras": [
  {"family": "K9", "mac": "02:00:00:00:09:01", "name": "大门", "ip": "192.0.2.10", "password": "k9secret"},
  {"family": "W", "deviceId": "WCAM000000001", "name": "后院", "ip": "192.0.2.11"},
  {"family": "K5", "deviceId": "K5A0001", "mac": "00:1A:2B:3C:4D:51", "name": "大厅", "ip": "192.0.2.12"},
  {"family": "W4", "mac": "00:11:22:33:44:55", "name": "门廊", "ip": "192.0.2.13", "password": "w4pass"},
  {"family": "K8", "mac": "001A2B3C4D5F", "name": "仓库", "ip": "192.0.2.14"},
  {"family": "ONVIF", "uuid": "$onvif", "name": "码头 Dock", "ip": "192.0.2.15"},
  {"family": "K9", "mac": "02:00:00:00:09:02", "name": "Gate", "ip": "192.0.2.16"}]}
JSON
  # A gateway on pc's default route: under Wine, a route naming only its device makes the adapter
  # list Qt asks for fail (tests/windows/adapter_prefixes.c), and a set then finds no adapter.
  netns_pc ip route replace default via "$NETNS_LAN_ADDR" dev to-lan
  netns_spawn lan "$tmp/sim.out" "$linux_build/sim/ipcam-sim" --config "$cams" --log "$tmp/sim.log" --web
  netns_wait_log "$tmp/sim.out" '^ready' 10 || { fail "ipcam-sim starts in lan"; cat "$tmp/sim.out"; return; }

  wine_start pc
  reg_set pc W4ScrambleKey REG_SZ 5A3C9617B4D2680F
  reg_set pc WebTimeoutSeconds REG_DWORD 3
  # zh_CN: Wine's code page 936, the CLI's default code page for the maker's families.
  LANG=zh_CN.UTF-8 wine_run pc 60 "$deploy/ipcam-cli.exe" search --seconds 2 --json >"$tmp/search.json" 2>"$tmp/search.err"
  check "ipcam-cli.exe search --json exits with 0" test $? -eq 0
  check "every family's cameras are listed" rows "$tmp/search.json" \
    'sorted(r["family"] for r in rows) == ["K5", "K9", "K9", "N2", "ONVIF", "W", "W4"]'
  local family key name ip
  while read -r family key name ip; do
    check "$family $key: $name at $ip" rows "$tmp/search.json" \
      "(lambda r: r is not None and r['szName'] == '$name' and r['szIP'] == '$ip')(by('$family', '$key'))"
  done <<'ROWS'
K9 02:00:00:00:09:01 大门 192.0.2.10
K9 02:00:00:00:09:02 Gate 192.0.2.16
W WCAM000000001 后院 192.0.2.11
K5 K5A0001 大厅 192.0.2.12
W4 00:11:22:33:44:55 门廊 192.0.2.13
N2 001A2B3C4D5F 仓库 192.0.2.14
ROWS
  check "ONVIF: 码头 Dock at 192.0.2.15" rows "$tmp/search.json" \
    'any(r["family"] == "ONVIF" and r["szIP"] == "192.0.2.15" and r["szName"] == "码头 Dock" for r in rows)'

  # A set of each family that keeps the camera's address (a Chinese name where the family sets
  # names), then one that moves it, for each family that can; each is checked where it lands, on
  # the Linux side. A move needs the PC's adapters (its checks refuse one off every subnet).
  local kind password args status
  while IFS='|' read -r kind family password args; do
    # shellcheck disable=SC2086 # the arguments are words
    LANG=zh_CN.UTF-8 IPCAM_PASSWORD=$password wine_run pc 60 "$deploy/ipcam-cli.exe" set --family "$family" $args \
      >"$tmp/set.out" 2>&1
    status=$?
    if [[ $kind == stays ]]; then
      check "ipcam-cli.exe set --family $family $args exits with 0" test "$status" -eq 0
    else
      needs_adapters "ipcam-cli.exe set --family $family $args exits with 0" test "$status" -eq 0
    fi
    [[ $status -eq 0 ]] || sed 's/^/  /' "$tmp/set.out"
  done <<SETS
stays|K9|k9secret|--key 02:00:00:00:09:01 --name 前门
stays|W||--key WCAM000000001 --port 8081
stays|K5|admin|--key K5A0001 --name Lobby
stays|W4|w4pass|--key 00:11:22:33:44:55 --name 车库
stays|N2||--key 001A2B3C4D5F --name 北仓
stays|ONVIF|admin|--key urn:uuid:$onvif --name Pier
moves|K9|k9secret|--key 02:00:00:00:09:01 --ip 192.0.2.40
moves|W||--key WCAM000000001 --ip 192.0.2.41
moves|W4|w4pass|--key 00:11:22:33:44:55 --ip 192.0.2.43
moves|N2||--key 001A2B3C4D5F --ip 192.0.2.44
SETS
  wine_stop

  for family in K9 W K5 W4 K8 ONVIF; do
    check "the simulated $family camera applied a set" grep -qP "^$family\t[^\t]*\tapplied\t" "$tmp/sim.log"
  done
  mkdir -p "$tmp/linux-config"
  printf '[General]\nCodePage=GBK\n' >"$tmp/linux-config/Tolvane.conf"
  XDG_CONFIG_HOME=$tmp/linux-config netns_pc timeout 60 "$linux_build/cli/ipcam-cli" search --seconds 2 --json \
    >"$tmp/after.json" 2>"$tmp/after.err"
  check "the Linux ipcam-cli lists the names and the port the Windows one set" rows "$tmp/after.json" \
    '(by("K9", "02:00:00:00:09:01")["szName"] == "前门" and by("W", "WCAM000000001")["Port"] == 8081
      and by("K5", "K5A0001")["szName"] == "Lobby" and by("W4", "00:11:22:33:44:55")["szName"] == "车库"
      and by("N2", "001A2B3C4D5F")["szName"] == "北仓"
      and any(r["family"] == "ONVIF" and r["szName"] == "Pier" for r in rows))'
  needs_adapters "the Linux ipcam-cli lists the addresses the Windows one set" rows "$tmp/after.json" \
    '(by("K9", "02:00:00:00:09:01")["szIP"] == "192.0.2.40" and by("W", "WCAM000000001")["szIP"] == "192.0.2.41"
      and by("W4", "00:11:22:33:44:55")["szIP"] == "192.0.2.43" and by("N2", "001A2B3C4D5F")["szIP"] == "192.0.2.44")'
}

# png_size FILE: "WIDTH HEIGHT" of a PNG, nothing when it is not one.
png_size() {
  python3 - "$1" <<'PY'
import struct, sys
try:
    head = open(sys.argv[1], "rb").read(24)
except OSError:
    sys.exit(1)
if head[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit(1)
print(*struct.unpack(">II", head[16:24]))
PY
}

part_finder() {
  netns_add_bare finder
  wine_start finder
  local code index size i
  for code in ENU CHS; do
    index=$([[ $code == ENU ]] && echo 0 || echo 1)
    reg_set finder Language REG_DWORD "$index"
    LANG=zh_CN.UTF-8 wine_run finder 90 "$deploy/ipcam-finder.exe" --demo --page 0 \
      --screenshot "$(winpath "$tmp/start-$code.png")" >/dev/null 2>"$tmp/finder-$code.err"
    check "ipcam-finder.exe --demo --screenshot ($code) exits with 0" test $? -eq 0
    size=$(png_size "$tmp/start-$code.png")
    # The wizard opens at 640 x 480 or more in every language.
    # shellcheck disable=SC2086 # width and height as two words
    check "the $code start page is a PNG of at least 640 x 480 (${size:-none})" \
      python3 -c 'import sys; w, h = map(int, sys.argv[1:3]); sys.exit(0 if w >= 640 and h >= 480 else 1)' \
      ${size:-0 0}
  done
  check "the start page differs between English and Chinese" \
    bash -c "! cmp -s '$tmp/start-ENU.png' '$tmp/start-CHS.png'"
  mkdir -p "$work/screenshots"
  cp "$tmp"/start-*.png "$work/screenshots/" 2>/dev/null

  # The single-instance lock: a second copy started while the first runs gets no window of its
  # own. It stops at the refusal's message box (no one clicks it offscreen), so its screenshot
  # never comes; the first copy keeps running.
  reg_set finder Language REG_DWORD 0
  LANG=zh_CN.UTF-8 netns_spawn finder "$tmp/first.log" timeout 120 wine "$deploy/ipcam-finder.exe" --demo
  local first=$NETNS_SPAWNED_PID lock=""
  for ((i = 0; i < 300; i++)); do
    lock=$(find "$WINEPREFIX/drive_c" -name '*.lock' -newer "$tmp/start-CHS.png" 2>/dev/null | head -n 1)
    [[ -z $lock ]] || break
    sleep 0.1
  done
  check "the first copy holds its lock ($(basename "${lock:-none}"))" test -n "$lock"
  LANG=zh_CN.UTF-8 wine_run finder 20 "$deploy/ipcam-finder.exe" --demo --page 0 \
    --screenshot "$(winpath "$tmp/second.png")" >/dev/null 2>&1
  check "a second copy is refused: no screenshot within 20 s" test ! -e "$tmp/second.png"
  check "the first copy keeps running" kill -0 "$first"
}

part_quirks() {
  local program
  for program in udp_quirks adapter_prefixes; do
    x86_64-w64-mingw32-gcc-posix -O1 -Wall -Wextra -Werror -o "$tmp/$program.exe" "tests/windows/$program.c" \
      -liphlpapi -lws2_32 || { fail "tests/windows/$program.c builds"; return; }
  done
  netns_add_bare quirks
  wine_start quirks
  wine_run quirks 30 "$tmp/udp_quirks.exe" | tee "$tmp/quirks.txt"
  # The skips under Wine stand on these lines; when Wine changes, they go.
  check "Wine still reads a datagram from 127.0.0.2 as from 127.0.0.1 (the unit suites skip on it)" \
    grep -q "the bound source is lost" "$tmp/quirks.txt"
  check "... and one sent with IN_PKTINFO naming 127.0.0.2 too" grep -q "the chosen source is ignored" "$tmp/quirks.txt"
  check "Wine still leaves a truncated datagram's byte count unset (the unit suites skip on it)" \
    grep -q "Windows counts the 10 bytes kept" "$tmp/quirks.txt"
  check "Wine still lets a socket bound to 127.0.0.2 hear 127.0.0.1's port (the unit suites skip on it)" \
    grep -q "Windows keeps it to its address" "$tmp/quirks.txt"
  check "... and blocks binding 127.0.0.2 beside a socket on 127.0.0.1's port" \
    grep -q "Windows binds it" "$tmp/quirks.txt"
  wine_stop
  # The reason "lan" gives pc's default route a gateway.
  veth_pair route routepeer 192.0.2.1/24 192.0.2.2/24
  netns_exec route ip route add default dev eth0
  wine_start route
  wine_run route 30 "$tmp/adapter_prefixes.exe"
  check "Wine still fails the adapter list Qt asks for under a default route without a gateway" test $? -eq 1
}

part_units() {
  if [[ -z $tests_build ]]; then
    echo "no TESTS_BUILD_DIR given: the unit suites are not run"
    return
  fi
  netns_add_bare units
  wine_start units
  # The suites' Qt variables reach the programs through the emulator (tests/windows/wine-run.sh).
  QT_QPA_FONTDIR=$fonts netns_exec units timeout -k 10 1800 ctest --test-dir "$tests_build" -j 4 --timeout 300 \
    --output-on-failure >"$work/ctest.log" 2>&1
  local status=$? suite why
  grep -E 'tests passed|Total Test time' "$work/ctest.log"
  grep -qE 'tests passed' "$work/ctest.log" || { fail "ctest runs the unit suites (log: $work/ctest.log)"; return; }
  # Suites listed in tests/windows/failing-under-wine.txt are expected to fail, with their reason.
  local -A expected=()
  while read -r suite why; do
    [[ -n $suite && $suite != \#* ]] && expected[$suite]=$why
  done <tests/windows/failing-under-wine.txt
  local -A failing=()
  while read -r suite; do
    failing[$suite]=1
  done < <(sed -n '/The following tests FAILED:/,$p' "$work/ctest.log" | sed -nE 's/^\s*[0-9]+ - (\S+) .*/\1/p')
  for suite in "${!failing[@]}"; do
    if [[ -n ${expected[$suite]:-} ]]; then
      echo "XFAIL: $suite (expected: ${expected[$suite]})"
    else
      fail "$suite under Wine (log: $work/ctest.log)"
    fi
  done
  for suite in "${!expected[@]}"; do
    [[ -n ${failing[$suite]:-} ]] || echo "XPASS: $suite passes under Wine: remove it from tests/windows/failing-under-wine.txt"
  done
  ((status == 0 || ${#failing[@]} > 0)) || fail "ctest failed without naming a suite (log: $work/ctest.log)"
}

timed prefix
for part in $parts; do
  timed "$part"
done
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
