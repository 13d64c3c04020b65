#!/usr/bin/env bash
# Installs what is missing, builds, and starts the camera finder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target ipcam-finder
exec build/app/ipcam-finder "$@"
