#!/usr/bin/env bash
# Checks a built .deb: unpacked into a throw-away root (nothing is installed into the system),
# its files are where a desktop looks for them and pass the desktop-entry and AppStream
# validators, the man pages render cleanly and document every command and option that
# `ipcam-cli help` lists, its dependencies name the Qt packages the programs link, and the
# installed programs start with the system's libraries: `ipcam-cli help`, and `ipcam-finder
# --demo` taking screenshots in English and simplified Chinese. The programs run only inside a
# network namespace made here with nothing but loopback, removed afterwards; that needs root,
# and without it those runs are skipped (said so on the output).
# usage: tests/package/check_deb.sh PACKAGE.deb [OUTPUT_DIR for the screenshots]
set -euo pipefail
deb=${1:?usage: check_deb.sh PACKAGE.deb [OUTPUT_DIR]}
out=${2:-}
[ -f "$deb" ] || { echo "package check: no such file: $deb" >&2; exit 1; }

root=$(mktemp -d)
ns="ipcam-pkg-$$"
cleanup() {
  ip netns del "$ns" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
failures=0
fail() {
  echo "package check FAILED: $*" >&2
  failures=$((failures + 1))
}

dpkg-deb -x "$deb" "$root"

app_id=net.tolvane.IpcamFinder
desktop=usr/share/applications/ipcam-finder.desktop
metainfo=usr/share/metainfo/$app_id.metainfo.xml
icon=usr/share/icons/hicolor/scalable/apps/$app_id.svg
for f in usr/bin/ipcam-finder usr/bin/ipcam-cli "$desktop" "$metainfo" "$icon" \
  usr/share/man/man1/ipcam-finder.1 usr/share/man/man1/ipcam-cli.1; do
  [ -s "$root/$f" ] || fail "/$f is missing or empty"
done
[ "$failures" -eq 0 ] || exit 1

# The desktop entry starts the installed program and names the installed icon; the metainfo
# launches that entry.
desktop-file-validate "$root/$desktop" || fail "desktop-file-validate rejects /$desktop"
appstreamcli validate --no-net "$root/$metainfo" >/dev/null || {
  appstreamcli validate --no-net "$root/$metainfo" >&2 || true
  fail "appstreamcli rejects /$metainfo"
}
grep -qx 'Exec=ipcam-finder' "$root/$desktop" || fail "the desktop entry does not start ipcam-finder"
grep -qx "Icon=$app_id" "$root/$desktop" || fail "the desktop entry's icon is not $app_id"
grep -q '<launchable type="desktop-id">ipcam-finder.desktop</launchable>' "$root/$metainfo" ||
  fail "the metainfo does not launch ipcam-finder.desktop"
python3 - "$root/$icon" <<'PY' || fail "/$icon is not an SVG document"
import sys, xml.etree.ElementTree as ET
sys.exit(0 if ET.parse(sys.argv[1]).getroot().tag == "{http://www.w3.org/2000/svg}svg" else 1)
PY

for page in ipcam-finder ipcam-cli; do
  warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$root/usr/share/man/man1/$page.1" 2>&1)
  [ -z "$warnings" ] || fail "$page.1 does not render cleanly: $warnings"
done

# Dependencies found by dpkg-shlibdeps from the linked libraries.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6network6 libqt6widgets6 libc6 libstdc++6; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
for prog in ipcam-finder ipcam-cli; do
  bin="$root/usr/bin/$prog"
  # A search path left in the program could load libraries from the build tree.
  if objdump -p "$bin" | grep -qE '^\s*(RPATH|RUNPATH)'; then fail "$prog carries a library search path"; fi
  missing=$(ldd "$bin" | grep 'not found' || true)
  [ -z "$missing" ] || fail "$prog needs libraries this system lacks: $missing"
  if ldd "$bin" | grep -q 'libasan\|libubsan'; then fail "$prog is a sanitizer build"; fi
done
[ "$failures" -eq 0 ] || exit 1

if [ "$(id -u)" -ne 0 ]; then
  echo "package check: not root, so the installed programs were not started (they run only inside a network namespace)"
  echo "package check: passed (files, validators, man pages, dependencies)"
  exit 0
fi

ip netns add "$ns"
ip -n "$ns" link set lo up
run() { timeout 120 ip netns exec "$ns" "$@"; }

# ipcam-cli help, and its man page covering every command and option it lists (the Wi-Fi
# commands print theirs when called without a camera).
help=$(run "$root/usr/bin/ipcam-cli" help) || fail "ipcam-cli help exits with $?"
grep -q '^usage: ipcam-cli' <<<"$help" || fail "ipcam-cli help prints no usage: $help"
wifi_usage=$(run "$root/usr/bin/ipcam-cli" wifi 2>&1) && fail "ipcam-cli wifi without a camera succeeds"
man_text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$root/usr/share/man/man1/ipcam-cli.1")
# Commands: the lines indented by two in the help's command list, up to their first option.
commands=$(awk '/^commands:/ { on = 1; next } /^[^ ]/ { on = 0 }
  on && /^  [a-z]/ { for (i = 1; i <= NF; i++) { if ($i ~ /^[-\[A-Z]/) break; print $i } }' <<<"$help" |
  tr "|" "\n" | grep -v "^$" | sort -u || true)
[ -n "$commands" ] || fail "no commands read from ipcam-cli help"
for c in $commands; do
  grep -qE "^\.B ([^ ]+ )*([^ |]+\|)*$c([ |]|$)" <<<"$man_text" || fail "ipcam-cli.1 has no entry for the command \"$c\""
done
for o in $(grep -oE -- '--[a-z][a-z0-9-]*' <<<"$help"$'\n'"$wifi_usage" | sort -u); do
  grep -qF -- "$o" <<<"$man_text" || fail "ipcam-cli.1 does not describe $o"
done

# ipcam-finder --demo: the finder window in simplified Chinese, and the start page in English
# and simplified Chinese, which must differ (the texts come from the translations built in).
shots=$(mktemp -d -p "$root")
shoot() {
  local code=$1 index=$2 page=$3 file=$4
  local dir="$shots/$code-$page"
  mkdir -p "$dir/config" "$dir/run"
  chmod 700 "$dir/run"
  printf '[General]\nLanguage=%d\n' "$index" >"$dir/config/Tolvane.conf"
  XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/run" QT_QPA_PLATFORM=offscreen \
    run "$root/usr/bin/ipcam-finder" --demo --screenshot "$file" --page "$page" 2>/dev/null ||
    fail "ipcam-finder --demo --screenshot (page $page, $code) exits with $?"
  [ "$(head -c 8 "$file" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "ipcam-finder --demo (page $page, $code) wrote no PNG"
}
shoot CHS 1 advanced "$shots/finder-CHS.png"
shoot ENU 0 0 "$shots/start-ENU.png"
shoot CHS 1 0 "$shots/start-CHS.png"
if cmp -s "$shots/start-ENU.png" "$shots/start-CHS.png"; then
  fail "the installed finder's start page looks the same in English and Chinese"
fi
if [ -n "$out" ]; then
  mkdir -p "$out"
  cp "$shots"/*.png "$out/" 2>/dev/null || true
fi
[ "$failures" -eq 0 ] || exit 1
echo "package check: passed (files, validators, man pages, dependencies, ipcam-cli help, finder screenshots${out:+ in $out})"
