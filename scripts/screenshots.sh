#!/usr/bin/env bash
# Screenshots of the real windows for docs/, in demo mode (simulated cameras on loopback), on
# the offscreen platform: the finder inside the wizard once per language (and with a standard
# camera selected, read with its account, in English and Chinese), the finder's search-address
# dialog, every wizard page and the manual IP dialog, and each family's wireless dialog (reached
# through the finder's wireless button, after a scan) in English and simplified Chinese. Runs
# inside a network namespace of its own with nothing but loopback, removed afterwards. Needs
# root (ip netns) and a build.
set -euo pipefail
cd "$(dirname "$0")/.."
finder=${1:-build/app/ipcam-finder}
[ -x "$finder" ] || { echo "build first: $finder is missing" >&2; exit 1; }

ns="ipcam-shots-$$"
tmp=$(mktemp -d)
cleanup() { ip netns del "$ns" 2>/dev/null || true; rm -rf "$tmp"; }
trap cleanup EXIT
ip netns add "$ns"
ip -n "$ns" link set lo up
cat >"$tmp/wide-screen.json" <<'JSON'
{"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1400, "height": 860, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}
JSON

# shot CODE INDEX PAGE FILE: the program with the language stored, walked to the page.
shot() {
  local code=$1 index=$2 page=$3 file=$4
  mkdir -p "$tmp/$code/config" "$tmp/$code/run"
  chmod 700 "$tmp/$code/run"
  printf '[General]\nLanguage=%d\n' "$index" >"$tmp/$code/config/Tolvane.conf"
  XDG_CONFIG_HOME="$tmp/$code/config" XDG_RUNTIME_DIR="$tmp/$code/run" QT_QPA_PLATFORM=${platform:-offscreen} \
    ip netns exec "$ns" "$finder" --demo --screenshot "$file" --page "$page" 2>/dev/null
  echo "$file"
}

index=0
for code in ENU CHS CHT KOREA; do
  shot "$code" "$index" advanced "docs/finder-$code.png"
  index=$((index + 1))
done
index=0
for code in ENU CHS; do
  shot "$code" "$index" advanced-onvif "docs/finder-onvif-$code.png"
  shot "$code" "$index" advanced-streams "docs/finder-streams-$code.png"
  index=$((index + 1))
done
index=0
for code in ENU CHS; do
  shot "$code" "$index" advanced-targets "docs/finder-targets-$code.png"
  shot "$code" "$index" advanced-batch "docs/finder-batch-$code.png"
  # Maximised on a desktop-sized screen (the offscreen platform's own is 800 x 800).
  platform="offscreen:configfile=$tmp/wide-screen.json" \
    shot "$code" "$index" advanced-wide "docs/finder-wide-$code.png"
  index=$((index + 1))
done
index=0
for code in ENU CHS; do
  for page in 0 1 2 3 4 manual; do
    shot "$code" "$index" "$page" "docs/wizard-$page-$code.png"
  done
  index=$((index + 1))
done

# The wireless dialogs: TfrmSetWifi (K8 and W share it), K5, W4 and K9. The demo's scan lists
# UTF-8 SSIDs, so the code page is UTF-8 here.
for code in ENU CHS; do
  [ "$code" = ENU ] && index=0 || index=1
  for family in K8 K5 W4 K9; do
    dir="$tmp/wifi-$code-$family"
    mkdir -p "$dir/config" "$dir/run"
    chmod 700 "$dir/run"
    printf '[General]\nLanguage=%d\n' "$index" >"$dir/config/Tolvane.conf"
    XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/run" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
      ip netns exec "$ns" "$finder" --demo --wifi "$family" --screenshot "docs/wifi-$family-$code.png" 2>/dev/null
    echo "docs/wifi-$family-$code.png"
  done
done
