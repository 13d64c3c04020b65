#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's archive; skips what is present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libqrencode-dev fonts-wqy-microhei
  clang libclang-rt-14-dev clang-format clang-tidy
  g++-mingw-w64-x86-64-posix
  iproute2 procps python3 util-linux mount
  dpkg-dev desktop-file-utils appstream groff-base
  wsdd onvif-tools
  qtkeychain-qt6-dev
  # The keyring tests: a D-Bus session of their own with gnome-keyring's Secret Service in it.
  dbus-daemon dbus-bin gnome-keyring
)
# Daemons installed only to be run inside the test namespaces: their services never start on
# this machine's own network (a WS-Discovery daemon would announce itself on it).
daemons=(wsdd)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm runs the interoperability suite's client. Checked by its command: a Node.js from another
# source brings its own npm, and Debian's npm package would conflict with (and replace) it.
command -v npm >/dev/null || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
if command -v systemctl >/dev/null; then
  for d in "${daemons[@]}"; do $sudo systemctl mask "$d.service" >/dev/null 2>&1 || true; done
fi
# Package scripts ask policy-rc.d before they start a service; while it exists, nothing starts.
policy=/usr/sbin/policy-rc.d
if [ ! -e "$policy" ]; then
  printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" >/dev/null
  $sudo chmod +x "$policy"
  trap '$sudo rm -f "$policy"' EXIT
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
