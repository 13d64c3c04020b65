#!/usr/bin/env bash
# Screenshots of the real windows for docs/: the finder in demo mode (simulated cameras on
# loopback), once per language, on the offscreen platform. Runs inside a network namespace
# of its own with nothing but loopback, removed afterwards. Needs root (ip netns) and a build.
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

index=0
for code in ENU CHS CHT KOREA; do
  mkdir -p "$tmp/$code/config" "$tmp/$code/run"
  chmod 700 "$tmp/$code/run"
  printf '[General]\nLanguage=%d\n' "$index" >"$tmp/$code/config/Tolvane.conf"
  XDG_CONFIG_HOME="$tmp/$code/config" XDG_RUNTIME_DIR="$tmp/$code/run" QT_QPA_PLATFORM=offscreen \
    ip netns exec "$ns" "$finder" --demo --screenshot "docs/finder-$code.png" 2>/dev/null
  echo "docs/finder-$code.png"
  index=$((index + 1))
done
