#!/usr/bin/env bash
# Installs what is missing, builds, and runs every suite: unit, GUI and end-to-end tests with
# warnings as errors, the unit tests again under AddressSanitizer and UBSan, and a short run of
# every fuzz target.
# End-to-end suites need root (they create network namespaces).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)

echo "== build (warnings are errors)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIPCAM_WERROR=ON >/dev/null
cmake --build build -j "$jobs"

echo "== build (address and undefined-behaviour sanitizers)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DIPCAM_SANITIZE=ON -DIPCAM_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"

echo "== format"
scripts/check-format.sh

echo "== unit tests under sanitizers"
(cd build-asan && ctest --output-on-failure -L unit -j "$jobs")

echo "== fuzzers (briefly)"
scripts/run-fuzzers.sh 20

echo "== all tests"
(cd build && ctest --output-on-failure -j "$jobs")
