#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short while (default 20 s).
# A crash leaves its input in build-fuzz/findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DIPCAM_FUZZ=ON -DIPCAM_BUILD_TESTS=OFF >/dev/null

targets=()
for src in tests/fuzz/fuzz_*.cpp; do
  targets+=("$(basename "$src" .cpp)")
done
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"

mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  work="build-fuzz/corpus/$name"
  mkdir -p "$work"
  echo "-- $target (${seconds}s)"
  if ! "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
      -artifact_prefix="build-fuzz/findings/$name-" "$work" "tests/fuzz/corpus/$name" >"build-fuzz/$target.log" 2>&1; then
    tail -n 40 "build-fuzz/$target.log"
    echo "FAIL: $target found a crash (input in build-fuzz/findings/)"
    exit 1
  fi
  tail -n 1 "build-fuzz/$target.log"
done
