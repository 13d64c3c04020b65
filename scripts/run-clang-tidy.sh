#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over every C++ file of the tree that BUILD_DIR's
# compile database compiles: products, simulator, tests and benchmarks. Fails on any finding.
# Run it after the build: the sources include the generated ui_*.h and moc files.
#   scripts/run-clang-tidy.sh [BUILD_DIR]     (default build-ci; one job per core of nproc)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath -m "${1:-build-ci}")
db=$build/compile_commands.json
if [ ! -f "$db" ]; then
  echo "run-clang-tidy.sh: no $db: configure and build first (CMAKE_EXPORT_COMPILE_COMMANDS)" >&2
  exit 2
fi

# The checks' names and findings are those of clang-tidy 14; another version judges differently.
tidy=$(command -v clang-tidy-14 || true)
if [ -z "$tidy" ]; then
  echo "run-clang-tidy.sh: clang-tidy-14 is not installed: run scripts/install-deps.sh" >&2
  exit 2
fi
jobs=$(nproc)

# The tree's own sources: under the root, outside the build folder (whose generated moc and
# resource sources are not ours to fix).
mapfile -t files < <(python3 - "$db" "$root" "$build" <<'EOF'
import json, os, sys
db, root, build = sys.argv[1:]
seen = set()
for entry in json.load(open(db)):
    f = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if f.startswith(root + "/") and not f.startswith(build + "/"):
        seen.add(f)
print("\n".join(sorted(seen)))
EOF
)
if [ ${#files[@]} -eq 0 ]; then
  echo "run-clang-tidy.sh: $db names no source of $root" >&2
  exit 2
fi

# Each file's command line and clang's count of the warnings it hid (those in Qt's headers) are
# noise; colours would garble a log. The output is kept for the summary at the end.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
quiet_output() {
  sed -u -e 's/\x1b\[[0-9;]*m//g' | grep --line-buffered -v -E "^$tidy |^[0-9]+ warnings? generated\.$" |
    tee "$log" || true
}

echo "clang-tidy: ${#files[@]} files, $jobs jobs"
start=$SECONDS
runner=$(command -v run-clang-tidy-14 || true)
if [ -n "$runner" ]; then
  # It takes regular expressions: each file's path, escaped and anchored.
  mapfile -t patterns < <(printf '%s\n' "${files[@]}" | python3 -c \
    'import re, sys; print("\n".join("^" + re.escape(l.rstrip("\n")) + "$" for l in sys.stdin))')
  set +e
  "$runner" -clang-tidy-binary "$tidy" -p "$build" -j "$jobs" -quiet "${patterns[@]}" \
    2>&1 | quiet_output
  status=${PIPESTATUS[0]}
  set -e
else
  set +e
  printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$jobs" "$tidy" -p "$build" --quiet 2>&1 | quiet_output
  status=${PIPESTATUS[1]}
  set -e
fi
elapsed=$((SECONDS - start))
printf 'clang-tidy: %d min %02d s\n' $((elapsed / 60)) $((elapsed % 60))
if [ "$status" -ne 0 ]; then
  # A header's finding shows once per file that includes it: each is listed once more here.
  findings=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' "$log" | sort -u || true)
  if [ -n "$findings" ]; then
    echo "clang-tidy: each finding once (fix it; a false positive gets // NOLINT(check) and the reason):" >&2
    echo "$findings" >&2
  else
    echo "clang-tidy failed without a finding: see its output above" >&2
  fi
  exit 1
fi
