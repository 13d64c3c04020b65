#!/usr/bin/env bash
# Installs what is missing, checks the formatting and the layers of the includes, compiles the
# Windows sources with MinGW-w64, builds once (optimised, AddressSanitizer + UBSan, warnings as
# errors), runs clang-tidy over that build's sources, runs every suite in that build (unit, GUI
# and end-to-end), cross-builds the Windows programs, installer and suites and checks them under
# Wine (scripts/build-windows.sh, scripts/check-windows.sh), builds and checks the .deb
# (scripts/package.sh), then gives every fuzz target a short run.
# End-to-end suites need root (they create network namespaces); without it they are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)

echo "== format"
scripts/check-format.sh

# One include root lets any include build: the folder table's layers keep them pointing down.
echo "== layers"
scripts/check-layers.py

# Debug configuration at -O1: optimised enough for the suites' timings and ASan's speed, while
# Q_ASSERT and assert() stay live (any other configuration defines QT_NO_DEBUG and NDEBUG).
# Its own folder, so the sanitizer settings never leak into a developer's build/ (or the other
# way round).
build=build-ci
echo "== configure (optimised, address and undefined-behaviour sanitizers, warnings are errors)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" \
  -DIPCAM_SANITIZE=ON -DIPCAM_WERROR=ON >/dev/null

echo "== Windows sources (MinGW-w64, compile only)"
cmake --build "$build" --target check_windows_sources

echo "== build"
cmake --build "$build" -j "$jobs"

# After the build: the sources include the generated ui_*.h and moc files.
echo "== clang-tidy"
scripts/run-clang-tidy.sh "$build"

# The npm client the interoperability suite runs against; without the registry that suite skips.
echo "== npm client for the interoperability suite"
scripts/install-npm-peers.sh "$build"

# The end-to-end suites may run side by side: each builds namespaces named after its own
# process, and every port it binds lives inside them.
echo "== all suites (unit, GUI, end-to-end)"
if ! (cd "$build" && ctest --output-on-failure -j "$jobs"); then
  # A long suite's failure sits in the middle of its output; repeat the failed checks last, where
  # a log shortened to its head and tail still shows them.
  echo "== failed checks"
  grep -h -A3 -E '^(FAIL!|QFATAL|FAIL:)' "$build"/Testing/Temporary/LastTest*.log | tail -n 60 || true
  exit 1
fi

# The Windows programs and their installer, then the programs against this build's simulator and
# every unit suite, under Wine inside namespaces of their own (Qt for Windows is built once and
# kept in build-win/ while its key holds).
echo "== Windows build (MinGW-w64: Qt, the programs, zip, installer, the suites)"
IPCAM_WIN_TESTS=1 scripts/build-windows.sh
echo "== Windows programs and suites under Wine"
IPCAM_LINUX_BUILD="$build" scripts/check-windows.sh build-win/deploy build-win/tests

# The .deb from a release build of its own (never the sanitizer build above), checked from a
# throw-away root: validators, man pages, dependencies, and the installed programs started.
echo "== package"
scripts/package.sh build-pkg

echo "== fuzzers (briefly)"
scripts/run-fuzzers.sh 20
