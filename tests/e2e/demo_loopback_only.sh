#!/usr/bin/env bash
# ipcam-finder --demo in "pc", which is wired to "lan" like a real PC: the wizard searches on
# page 2, the simulated cameras are all found, and not one datagram leaves loopback (the
# veth's transmit counters stay put).
set -uo pipefail
E2E_FINDER=$2
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

# The kernel's own IPv6 chatter on a new link would blur the count.
netns_pc sysctl -qw net.ipv6.conf.all.disable_ipv6=1
tx_packets() { netns_pc cat /sys/class/net/to-lan/statistics/tx_packets; }
sleep 1
before=$(tx_packets)

XDG_RUNTIME_DIR=$E2E_TMP QT_QPA_PLATFORM=offscreen \
  netns_pc "$E2E_FINDER" --demo --screenshot "$E2E_TMP/finder.png" --page 2 >"$E2E_TMP/finder.out" 2>&1
status=$?
after=$(tx_packets)

e2e_check "the demo ran and took its picture (exit 0)" test "$status" -eq 0 -a -s "$E2E_TMP/finder.png"
e2e_check "nothing left loopback ($before -> $after packets on the wire)" test "$after" -eq "$before"

e2e_finish
