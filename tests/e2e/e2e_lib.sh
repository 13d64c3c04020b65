# shellcheck shell=bash
# Shared steps of the finder/CLI suites on top of netns.sh: a private settings folder, the
# simulator in "lan", JSON checks and a pass/fail tally. Source after netns.sh.

E2E_PASSED=0
E2E_FAILED=0
E2E_TMP=$(mktemp -d)
netns_defer rm -rf "$E2E_TMP"

# The CLI reads its settings from here, never from the user's own.
export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME"

# e2e_settings LINE...: writes the CLI's settings file ([General] section).
e2e_settings() {
  printf '[General]\n' >"$XDG_CONFIG_HOME/Tolvane.conf"
  printf '%s\n' "$@" >>"$XDG_CONFIG_HOME/Tolvane.conf"
}

# e2e_cli NAME PASSWORD ARGS...: ipcam-cli ($E2E_CLI) in "pc" with that password in
# IPCAM_PASSWORD; its output in NAME.out and NAME.err, its exit status in NAME.rc (e2e_rc NAME).
e2e_cli() {
  local name=$1 password=$2
  shift 2
  IPCAM_PASSWORD=$password netns_pc "$E2E_CLI" "$@" >"$E2E_TMP/$name.out" 2>"$E2E_TMP/$name.err"
  echo $? >"$E2E_TMP/$name.rc"
}
e2e_rc() { cat "$E2E_TMP/$1.rc"; }

e2e_pass() {
  echo "PASS: $*"
  E2E_PASSED=$((E2E_PASSED + 1))
}

e2e_fail() {
  echo "FAIL: $*"
  E2E_FAILED=$((E2E_FAILED + 1))
}

# e2e_check DESCRIPTION CMD ARGS...: passes when the command succeeds.
e2e_check() {
  local what=$1
  shift
  if "$@"; then e2e_pass "$what"; else e2e_fail "$what"; fi
}

# e2e_json FILE PYTHON-EXPRESSION: true when the expression holds for rows = the JSON in FILE;
# `by(family, key)` finds a row by its list caption and its key (szMac, or szMultiIP for K5).
e2e_json() {
  python3 - "$1" "$2" <<'PY'
import json, sys
rows = json.load(open(sys.argv[1], encoding="utf-8"))
def by(family, key):
    for r in rows:
        if r["family"] == family and (r["szMultiIP"] if family == "K5" else r["szMac"]) == key:
            return r
    return None
ok = eval(sys.argv[2])
if not ok:
    print("  expression failed:", sys.argv[2], file=sys.stderr)
    print("  rows:", json.dumps(rows, ensure_ascii=False)[:2000], file=sys.stderr)
sys.exit(0 if ok else 1)
PY
}

# e2e_start_sim LOG ARGS...: ipcam-sim in "lan"; waits for "ready" (fails the suite if not).
e2e_start_sim() {
  local log=$1
  shift
  netns_spawn lan "$log" "$E2E_SIM" "$@"
  if ! netns_wait_log "$log" '^ready' 10; then
    echo "ipcam-sim did not start:" >&2
    cat "$log" >&2
    exit 1
  fi
}

# e2e_add_addresses ROLE FIRST LAST PREFIX: gives the role's interface the addresses
# PREFIX.FIRST .. PREFIX.LAST, so simulated cameras answer from their own addresses.
e2e_add_addresses() {
  local role=$1 first=$2 last=$3 prefix=$4 i
  for ((i = first; i <= last; i++)); do
    netns_exec "$role" ip addr add "$prefix.$i/24" dev to-pc
  done
}

# Prints the tally in the form the test runner reads and exits accordingly.
e2e_finish() {
  echo "$E2E_PASSED passed, $E2E_FAILED failed"
  [[ $E2E_FAILED -eq 0 ]]
}
