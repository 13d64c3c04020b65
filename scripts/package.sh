#!/usr/bin/env bash
# Builds the .deb of ipcam-finder and ipcam-cli with CPack from a release build in a folder of
# its own (no tests, no sanitizers: those builds are never packaged), then checks the package
# (tests/package/check_deb.sh: validators, man pages, dependencies, and the installed programs
# started from a throw-away root; the runs need root and are skipped without it).
# usage: scripts/package.sh [BUILD_DIR]   (default build-pkg; the package lands in BUILD_DIR/package)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-pkg}
scripts/install-deps.sh

# A folder configured for the sanitizers (the test command's build-ci) stays as it is.
if [ -f "$build/CMakeCache.txt" ] && grep -qE '^IPCAM_(SANITIZE|FUZZ):BOOL=ON' "$build/CMakeCache.txt"; then
  echo "package: $build is a sanitizer or fuzzer build; give a folder of its own" >&2
  exit 1
fi

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
start=$(date +%s)
echo "== package: configure (release, no tests)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DIPCAM_BUILD_TESTS=OFF \
  -DIPCAM_SANITIZE=OFF -DIPCAM_FUZZ=OFF "${launcher[@]}" >/dev/null
echo "== package: build"
cmake --build "$build" -j "$(nproc)" --target ipcam-finder ipcam-cli
built=$(date +%s)

echo "== package: .deb"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "package: CPack made no single .deb" >&2; exit 1; }
deb=${debs[0]}
done_at=$(date +%s)
echo "$deb: $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB;" \
  "build $((built - start)) s, package $((done_at - built)) s"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"

echo "== package: check"
tests/package/check_deb.sh "$deb" "$build/package/screenshots"
