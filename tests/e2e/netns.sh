# shellcheck shell=bash
# Network-namespace rig for the end-to-end suites; source it, do not run it.
#
# netns_setup builds this network, with names unique to the run:
#
#   [pc] 192.0.2.1/24 to-lan ==veth== to-pc 192.0.2.2/24 [lan]
#
# Each namespace has lo up and a default route on its veth, so limited broadcast
# (255.255.255.255) and multicast leave pc through to-lan. netns_add_lan adds further segments
# hanging off pc; pc's default route stays on the first one, so limited broadcast and multicast
# from pc without an explicit interface only reach "lan".
#
# Anything that broadcasts or multicasts must run through netns_exec (netns_pc, netns_lan,
# netns_spawn): the namespaces have no link to the machine's own network. `ip netns exec`
# fails instead of falling back when a namespace is missing. It runs programs, not shell
# functions.
#
# Cleanup (killing what still runs inside, deleting the namespaces, then the netns_defer
# commands) is installed on EXIT, INT, TERM and HUP by netns_setup. A SIGKILL skips it; the
# next netns_setup then removes namespaces whose creating shell is gone.
#
# netns_add_routed_lan adds a router namespace and a segment behind it that pc reaches only
# through it (no broadcast or multicast crosses):
#
#   [pc] 203.0.113.1/24 to-ROUTER ==veth== to-pc 203.0.113.2/24 [ROUTER] to-ROLE 198.51.100.1/24
#        ==veth== to-pc 198.51.100.2/24 [ROLE]
#
# Variables after netns_setup: NETNS_PC, NETNS_LAN (namespace names), NETNS_PC_ADDR,
# NETNS_LAN_ADDR; NETNS_NAMES[role], NETNS_ADDRS[role] (the role's own address) and
# NETNS_PC_ADDRS[role] (pc's address on that role's segment) for every role.
#
# Without root or `ip netns`, netns_setup exits with 77 (the suites' SKIP_RETURN_CODE).

NETNS_SKIP_CODE=77
NETNS_RUN_ID="$$-$RANDOM"
declare -gA NETNS_NAMES=()
declare -gA NETNS_ADDRS=()
declare -gA NETNS_PC_ADDRS=()
declare -ga NETNS_ROLES=()
declare -ga NETNS_DEFERRED=()
declare -ga NETNS_SPAWNED_PIDS=()

netns_skip() {
  echo "SKIP: $*" >&2
  exit "$NETNS_SKIP_CODE"
}

netns_require() {
  [[ $(id -u) -eq 0 ]] || netns_skip "network-namespace tests need root"
  command -v ip >/dev/null 2>&1 || netns_skip "'ip' (iproute2) is not installed"
  ip netns list >/dev/null 2>&1 || netns_skip "'ip netns' is not available"
}

# Kills what runs inside one namespace and deletes it; bounded, quiet when it is already gone.
_netns_delete() {
  local ns=$1 pids i
  ip netns list 2>/dev/null | awk '{print $1}' | grep -qxF -- "$ns" || return 0
  pids=$(ip netns pids "$ns" 2>/dev/null || true)
  if [[ -n $pids ]]; then
    # shellcheck disable=SC2086 # one pid per word
    kill $pids 2>/dev/null || true
    for ((i = 0; i < 30; i++)); do
      pids=$(ip netns pids "$ns" 2>/dev/null || true)
      [[ -z $pids ]] && break
      sleep 0.1
    done
    # shellcheck disable=SC2086
    [[ -n $pids ]] && kill -KILL $pids 2>/dev/null
  fi
  ip netns delete "$ns" 2>/dev/null || true
}

# Removes namespaces left by runs that were killed before their cleanup could run.
_netns_sweep_stale() {
  local ns
  while read -r ns _; do
    [[ $ns =~ ^ipcam-[a-z0-9]+-([0-9]+)-[0-9]+$ ]] || continue
    kill -0 "${BASH_REMATCH[1]}" 2>/dev/null && continue
    echo "netns: removing stale namespace $ns" >&2
    _netns_delete "$ns"
  done < <(ip netns list 2>/dev/null)
}

_netns_create() {
  local role=$1
  local ns="ipcam-$role-$NETNS_RUN_ID"
  # Recorded first, so an interruption between here and the end still gets it cleaned up.
  NETNS_NAMES[$role]=$ns
  NETNS_ROLES+=("$role")
  ip netns add "$ns" || return 1
  ip -n "$ns" link set lo up
}

netns_cleanup() {
  local role i
  for role in "${NETNS_ROLES[@]}"; do
    _netns_delete "${NETNS_NAMES[$role]}"
  done
  NETNS_ROLES=()
  NETNS_NAMES=()
  # Reaps the killed background jobs, so the shell does not report them later.
  if ((${#NETNS_SPAWNED_PIDS[@]})); then
    wait "${NETNS_SPAWNED_PIDS[@]}" 2>/dev/null || true
  fi
  NETNS_SPAWNED_PIDS=()
  for ((i = ${#NETNS_DEFERRED[@]} - 1; i >= 0; i--)); do
    eval "${NETNS_DEFERRED[i]}" || true
  done
  NETNS_DEFERRED=()
}

# netns_defer CMD ARGS...: runs the command during cleanup (after the namespaces are gone).
netns_defer() {
  NETNS_DEFERRED+=("$(printf '%q ' "$@")")
}

# netns_add_lan ROLE PC_CIDR ROLE_CIDR: a new namespace joined to pc by its own veth, e.g.
#   netns_add_lan lan2 198.51.100.1/24 198.51.100.2/24
netns_add_lan() {
  local role=$1 pc_cidr=$2 role_cidr=$3
  # The pc-side interface is "to-ROLE" and interface names hold at most 15 characters.
  if [[ ! $role =~ ^[a-z0-9]{1,12}$ || $role == pc ]]; then
    echo "netns_add_lan: role '$role' must be 1-12 of [a-z0-9] and not 'pc'" >&2
    return 1
  fi
  [[ -n ${NETNS_NAMES[pc]:-} ]] || { echo "netns_add_lan: call netns_setup first" >&2; return 1; }
  [[ -z ${NETNS_NAMES[$role]:-} ]] || { echo "netns_add_lan: '$role' exists" >&2; return 1; }

  _netns_create "$role" || return 1
  local pc=${NETNS_NAMES[pc]} ns=${NETNS_NAMES[$role]}
  # Created inside pc with the peer placed straight into the new namespace: no interface ever
  # appears in the machine's own namespace, and names cannot clash between parallel runs.
  ip -n "$pc" link add "to-$role" type veth peer name to-pc netns "$ns" || return 1
  ip -n "$pc" addr add "$pc_cidr" dev "to-$role" || return 1
  ip -n "$ns" addr add "$role_cidr" dev to-pc || return 1
  ip -n "$pc" link set "to-$role" up || return 1
  ip -n "$ns" link set to-pc up || return 1
  # Without a route, sending to 255.255.255.255 or a group fails with "network unreachable".
  if [[ -z $(ip -n "$pc" route show default) ]]; then
    ip -n "$pc" route add default dev "to-$role" || return 1
  fi
  ip -n "$ns" route add default dev to-pc || return 1
  NETNS_ADDRS[$role]=${role_cidr%/*}
  # shellcheck disable=SC2034 # read by the suites
  NETNS_PC_ADDRS[$role]=${pc_cidr%/*}
}

# netns_add_routed_lan ROUTER ROLE PC_CIDR ROUTER_PC_CIDR ROUTER_ROLE_CIDR ROLE_CIDR, e.g.
#   netns_add_routed_lan router lan2 203.0.113.1/24 203.0.113.2/24 198.51.100.1/24 198.51.100.2/24
# ROUTER hangs off pc like netns_add_lan's segments and forwards (ip_forward is set inside it
# only); ROLE hangs off ROUTER, its interface named to-pc as well (the way to pc, which
# e2e_add_addresses relies on), with ROUTER as its default gateway; pc routes ROLE's network
# via ROUTER.
netns_add_routed_lan() {
  local router=$1 role=$2 pc_cidr=$3 router_pc_cidr=$4 router_role_cidr=$5 role_cidr=$6
  if [[ ! $role =~ ^[a-z0-9]{1,12}$ || -n ${NETNS_NAMES[$role]:-} ]]; then
    echo "netns_add_routed_lan: role '$role' must be new and 1-12 of [a-z0-9]" >&2
    return 1
  fi
  netns_add_lan "$router" "$pc_cidr" "$router_pc_cidr" || return 1
  _netns_create "$role" || return 1
  local pc=${NETNS_NAMES[pc]} rt=${NETNS_NAMES[$router]} ns=${NETNS_NAMES[$role]}
  ip netns exec "$rt" sysctl -qw net.ipv4.ip_forward=1 || return 1
  ip -n "$rt" link add "to-$role" type veth peer name to-pc netns "$ns" || return 1
  ip -n "$rt" addr add "$router_role_cidr" dev "to-$role" || return 1
  ip -n "$ns" addr add "$role_cidr" dev to-pc || return 1
  ip -n "$rt" link set "to-$role" up || return 1
  ip -n "$ns" link set to-pc up || return 1
  ip -n "$ns" route add default via "${router_role_cidr%/*}" dev to-pc || return 1
  # The network of ROLE_CIDR, through the router's address on pc's side.
  local net
  net=$(python3 -c 'import ipaddress, sys; print(ipaddress.ip_interface(sys.argv[1]).network)' "$role_cidr") ||
    return 1
  ip -n "$pc" route add "$net" via "${router_pc_cidr%/*}" dev "to-$router" || return 1
  NETNS_ADDRS[$role]=${role_cidr%/*}
  # shellcheck disable=SC2034 # read by the suites
  NETNS_PC_ADDRS[$role]=${pc_cidr%/*}
}

netns_setup() {
  netns_require
  trap netns_cleanup EXIT
  trap 'netns_cleanup; exit 129' HUP
  trap 'netns_cleanup; exit 130' INT
  trap 'netns_cleanup; exit 143' TERM
  _netns_sweep_stale

  [[ -z ${NETNS_NAMES[pc]:-} ]] || { echo "netns_setup: already set up" >&2; return 1; }
  # Root without the right to create namespaces (e.g. in a container) is a skip, not a failure.
  _netns_create pc || netns_skip "cannot create a network namespace"
  NETNS_ADDRS[pc]=192.0.2.1
  netns_add_lan lan 192.0.2.1/24 192.0.2.2/24 || { echo "netns_setup: building the rig failed" >&2; exit 1; }

  export NETNS_PC=${NETNS_NAMES[pc]} NETNS_LAN=${NETNS_NAMES[lan]}
  export NETNS_PC_ADDR=${NETNS_ADDRS[pc]} NETNS_LAN_ADDR=${NETNS_ADDRS[lan]}
}

# netns_exec ROLE CMD ARGS...: runs a program inside the role's namespace.
netns_exec() {
  local role=$1
  shift
  local ns=${NETNS_NAMES[$role]:-}
  [[ -n $ns ]] || { echo "netns_exec: no namespace for '$role'" >&2; return 1; }
  ip netns exec "$ns" "$@"
}

# netns_add_bare ROLE: a namespace with nothing but loopback (a PC without a network).
netns_add_bare() {
  [[ -z ${NETNS_NAMES[$1]:-} ]] || { echo "netns_add_bare: '$1' exists" >&2; return 1; }
  _netns_create "$1"
}

netns_pc() { netns_exec pc "$@"; }
netns_lan() { netns_exec lan "$@"; }

# netns_spawn ROLE LOGFILE CMD ARGS...: starts a program in the background inside the role's
# namespace, output to LOGFILE; its pid is left in NETNS_SPAWNED_PID. Cleanup stops it.
netns_spawn() {
  local role=$1 log=$2
  shift 2
  local ns=${NETNS_NAMES[$role]:-}
  [[ -n $ns ]] || { echo "netns_spawn: no namespace for '$role'" >&2; return 1; }
  ip netns exec "$ns" "$@" >"$log" 2>&1 &
  NETNS_SPAWNED_PID=$!
  NETNS_SPAWNED_PIDS+=("$NETNS_SPAWNED_PID")
}

# netns_wait_log FILE REGEX SECONDS: waits until a line of FILE matches; 1 on timeout.
netns_wait_log() {
  local file=$1 regex=$2 seconds=$3 i
  for ((i = 0; i < seconds * 10; i++)); do
    grep -qE -- "$regex" "$file" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
