#!/usr/bin/env bash
# Smoke test of the namespace rig: limited broadcast and multicast sent in "pc" reach echo
# probes in "lan", a directed broadcast reaches a second segment, the answers come back from
# the right addresses, and the namespaces are gone afterwards.
# Usage: smoke_netns.sh PATH/TO/udp-probe
set -euo pipefail

probe=${1:?usage: smoke_netns.sh PATH/TO/udp-probe}
[[ -x $probe ]] || { echo "FAIL: udp-probe not executable: $probe"; exit 1; }
# shellcheck source=netns.sh
source "$(dirname "${BASH_SOURCE[0]}")/netns.sh"

netns_setup
netns_add_lan lan2 198.51.100.1/24 198.51.100.2/24
logs=$(mktemp -d)
netns_defer rm -rf "$logs"

failures=0
indent() { sed 's/^/    /' "$@"; }
pass() { echo "PASS: $*"; }
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Echoes outlive the test; cleanup stops them.
netns_spawn lan "$logs/lan-bcast.log" "$probe" echo --port 7999 --seconds 60
netns_spawn lan "$logs/lan-mcast.log" "$probe" echo --port 8002 --group 239.255.255.250 --seconds 60
# The second segment's echo listens on another port: a limited broadcast from pc goes out on
# every segment (one copy per network) and an ask ends at the first echo, so an echo on 7999
# there would race lan's answer to the limited broadcast.
netns_spawn lan2 "$logs/lan2-bcast.log" "$probe" echo --port 7997 --seconds 60
for log in "$logs"/*.log; do
  netns_wait_log "$log" '^ready port' 5 || fail "echo probe did not start: $(basename "$log")"
done

# expect_echo TITLE EXPECTED_REPLY_LINE ASK_ARGS...
expect_echo() {
  local title=$1 want=$2 out rc=0
  shift 2
  out=$(netns_pc "$probe" ask --seconds 5 "$@" 2>&1) || rc=$?
  if [[ $rc -eq 0 ]] && grep -qxF -- "$want" <<<"$out"; then
    pass "$title"
  else
    fail "$title: exit $rc, wanted line '$want', got:"
    indent <<<"$out"
  fi
}

expect_echo "limited broadcast from pc is answered by lan" \
  "from $NETNS_LAN_ADDR:7999: ECHO:hello-broadcast" \
  --to 255.255.255.255 --port 7999 --message hello-broadcast
expect_echo "multicast to 239.255.255.250 from pc is answered by lan" \
  "from $NETNS_LAN_ADDR:8002: ECHO:hello-multicast" \
  --to 239.255.255.250 --port 8002 --message hello-multicast
expect_echo "directed broadcast from pc is answered by the second segment" \
  "from ${NETNS_ADDRS[lan2]}:7997: ECHO:hello-lan2" \
  --to 198.51.100.255 --port 7997 --message hello-lan2

# Nobody listens on 7998, but the kernel loops pc's own broadcast back to the asking socket
# bound there: that copy must not count as an answer.
rc=0
out=$(netns_pc "$probe" ask --to 255.255.255.255 --port 7998 --local-port 7998 --seconds 1 \
  --message nobody 2>&1) || rc=$?
if [[ $rc -eq 1 ]]; then
  pass "ask reports no answer when nobody answers"
else
  fail "ask without a listener: exit $rc (wanted 1), got:"
  indent <<<"$out"
fi

if ((failures)); then
  for log in "$logs"/*.log; do
    echo "--- $(basename "$log")"
    indent "$log"
  done
fi

created=("${NETNS_NAMES[@]}")
netns_cleanup
left=$(ip netns list | awk '{print $1}' | grep -xF -f <(printf '%s\n' "${created[@]}") || true)
if [[ -z $left ]]; then
  pass "cleanup removed the namespaces"
else
  fail "namespaces left after cleanup: $(echo "$left" | tr '\n' ' ')"
fi

if ((failures)); then
  echo "FAIL: smoke_netns ($failures failed)"
  exit 1
fi
echo "PASS: smoke_netns"
