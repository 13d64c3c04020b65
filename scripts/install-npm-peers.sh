#!/usr/bin/env bash
# Installs the npm package the interoperability suite runs against (tests/e2e/onvif_npm.sh) into
# BUILD/npm-peers: usage scripts/install-npm-peers.sh BUILD. Does nothing when that version is
# there already. When npm is missing or cannot reach its registry it says so and succeeds: the
# suite then skips with the reason, and every other suite still runs.
set -uo pipefail
package=onvif
version=0.8.3

build=${1:?usage: $0 BUILD-FOLDER}
dir="$build/npm-peers"
installed() {
  python3 -c 'import json, sys; sys.exit(json.load(open(sys.argv[1]))["version"] != sys.argv[2])' \
    "$dir/node_modules/$package/package.json" "$version" 2>/dev/null
}
installed && exit 0
if ! command -v npm >/dev/null; then
  echo "npm is not installed: the $package suite will skip (scripts/install-deps.sh installs npm)"
  exit 0
fi
mkdir -p "$dir"
echo "Installing the npm package $package@$version into $dir"
# Bounded: an unreachable registry must not hold up the test command for long.
if ! timeout 300 npm install --prefix "$dir" --no-audit --no-fund --no-update-notifier \
  --fetch-retries=1 --fetch-timeout=60000 "$package@$version"; then
  echo "npm could not install $package@$version: the $package suite will skip"
  exit 0
fi
installed || echo "npm installed no $package@$version in $dir: the $package suite will skip"
exit 0
