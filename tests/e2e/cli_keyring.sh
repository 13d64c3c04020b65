#!/usr/bin/env bash
# Accounts remembered in the system's keyring. Inside "pc", a D-Bus session of the suite's own
# runs gnome-keyring (unlocked with a password on standard input, its files in the suite's
# folder): the account prompt's "Remember as" stores a camera's account under a label, a
# second prompt offers the label and fills its boxes from it, and ipcam-cli --keyring LABEL
# reads it to set a simulated standard camera in "lan". The password never shows in any
# output, the settings file or a command line. With no keyring service (a bus that never
# answers, and no bus at all) the prompt and the CLI say so within the keyring's bounded wait,
# the prompt still goes on with the account (in memory), and the CLI sends nothing.
set -uo pipefail
E2E_CLI=$2
E2E_SIM=$3
E2E_PROMPT=$4
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
for tool in dbus-run-session gnome-keyring-daemon; do
  command -v "$tool" >/dev/null || netns_skip "$tool is not installed (scripts/install-deps.sh)"
done
QT_QPA_PLATFORM=offscreen "$E2E_PROMPT" built-in 2>/dev/null || netns_skip "this build has no keyring library (qtkeychain not found)"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

e2e_settings "WebTimeoutSeconds=2"
settings="$XDG_CONFIG_HOME/Tolvane.conf"
e2e_add_addresses lan 10 10 192.0.2
depot=0a0b0c0d-1111-4222-8333-4444555566a1
password='Kept-in-the-keyring 7!'
cat >"$E2E_TMP/cams.json" <<JSON
{"cameras": [
  {"family": "ONVIF", "uuid": "$depot", "name": "Depot", "ip": "192.0.2.10", "user": "installer",
   "password": "$password"}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web
renamed() { grep -P "^ONVIF\t$depot[^\t]*\tapplied\t" "$E2E_TMP/sim.log" | grep -c 'SetScopes'; }

# The session's keyring lives in the suite's folder, never the user's own.
export E2E_TMP E2E_CLI E2E_PROMPT DEPOT="urn:uuid:$depot" PASSWORD="$password" SETTINGS="$settings"
cat >"$E2E_TMP/session.sh" <<'SH'
set -u
export HOME=$E2E_TMP/home XDG_DATA_HOME=$E2E_TMP/home/data XDG_RUNTIME_DIR=$E2E_TMP/run
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '%s' 'the-keyrings-own-password' | gnome-keyring-daemon --foreground --unlock --components=secrets \
  >"$E2E_TMP/gkd.out" 2>&1 &
gkd=$!
# Ready once the Secret Service is on the bus (else the bus would start one of its own).
for ((i = 0; i < 50; i++)); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.1
done
printf 'installer\n%s\n' "$PASSWORD" | QT_QPA_PLATFORM=offscreen "$E2E_PROMPT" store "$SETTINGS" "Main depot" \
  >"$E2E_TMP/store.out" 2>"$E2E_TMP/store.err"
printf 'installer\n%s\n' "$PASSWORD" | QT_QPA_PLATFORM=offscreen "$E2E_PROMPT" offer "$SETTINGS" "Main depot" \
  >"$E2E_TMP/offer.out" 2>"$E2E_TMP/offer.err"
# The CLI's command line, as the system shows it while the set runs.
"$E2E_CLI" set --family ONVIF --key "$DEPOT" --name "Depot 2" --keyring "Main depot" \
  >"$E2E_TMP/set.out" 2>"$E2E_TMP/set.err" &
cli=$!
tr '\0' ' ' <"/proc/$cli/cmdline" >"$E2E_TMP/set.cmdline"
wait "$cli"
echo $? >"$E2E_TMP/set.rc"
"$E2E_CLI" login-check --family ONVIF --key "$DEPOT" --keyring "Not kept" >"$E2E_TMP/unknown.out" 2>"$E2E_TMP/unknown.err"
echo $? >"$E2E_TMP/unknown.rc"
"$E2E_CLI" set --family ONVIF --key "$DEPOT" --name x --keyring "Main depot" --user admin \
  >"$E2E_TMP/both.out" 2>"$E2E_TMP/both.err"
echo $? >"$E2E_TMP/both.rc"
kill "$gkd" 2>/dev/null
wait "$gkd" 2>/dev/null
SH
netns_pc timeout 90 dbus-run-session -- bash "$E2E_TMP/session.sh" 2>"$E2E_TMP/session.err"

e2e_check "the prompt kept the account in the keyring and closed" grep -qx 'accepted' "$E2E_TMP/store.out"
e2e_check "storing showed no message" bash -c "! grep -q '^message:' '$E2E_TMP/store.out'"
e2e_check "the settings list the label" grep -qx 'RememberedAccounts=Main depot' "$settings"
e2e_check "the next prompt offers the label and fills its boxes from the keyring" \
  bash -c "grep -qx offered '$E2E_TMP/offer.out' && grep -qx filled '$E2E_TMP/offer.out'"
e2e_check "ipcam-cli --keyring set the camera with the remembered account" test "$(cat "$E2E_TMP/set.rc")" = 0
e2e_check "the camera took the new name once" test "$(renamed)" = 1
e2e_check "an unknown label fails (exit 1) and says so" \
  bash -c "test \"\$(cat '$E2E_TMP/unknown.rc')\" = 1 && grep -q 'the keyring holds no account labelled \"Not kept\"' '$E2E_TMP/unknown.err'"
e2e_check "--keyring beside --user is a usage error (exit 2)" test "$(cat "$E2E_TMP/both.rc")" = 2
e2e_check "the CLI's command line names the label, not the account" \
  bash -c "grep -q -- '--keyring Main depot' '$E2E_TMP/set.cmdline'"
leaks=$(grep -rlF -- "$password" "$E2E_TMP"/*.out "$E2E_TMP"/*.err "$E2E_TMP"/*.cmdline "$XDG_CONFIG_HOME" 2>/dev/null)
e2e_check "the password is in no output, error text, command line or settings file" test -z "$leaks"

# No keyring service: a bus that takes the connection and never answers, then no bus at all.
python3 - "$E2E_TMP/silent.sock" >"$E2E_TMP/silent.log" 2>&1 <<'PY' &
import socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1]); s.listen(8)
held = []
end = time.time() + 60
s.settimeout(1)
while time.time() < end:
    try:
        held.append(s.accept()[0])
    except socket.timeout:
        pass
PY
silent=$!
netns_defer kill "$silent"
for ((i = 0; i < 50; i++)); do [[ -S $E2E_TMP/silent.sock ]] && break; sleep 0.1; done
for bus in "unix:path=$E2E_TMP/silent.sock" "unix:path=$E2E_TMP/no-such.sock"; do
  what=$([[ $bus == *silent* ]] && echo "a bus that never answers" || echo "no bus")
  DBUS_SESSION_BUS_ADDRESS=$bus netns_pc timeout 20 "$E2E_CLI" set --family ONVIF --key "urn:uuid:$depot" \
    --name "Depot 3" --keyring "Main depot" >"$E2E_TMP/none.out" 2>"$E2E_TMP/none.err"
  rc=$?
  e2e_check "$what: the CLI fails (exit 1) within its bound and sends nothing" \
    bash -c "test $rc = 1 && test \"\$(grep -P '^ONVIF\t$depot[^\t]*\tapplied\t' '$E2E_TMP/sim.log' | grep -c 'Depot 3')\" = 0"
  e2e_check "$what: the CLI says no keyring answered" \
    grep -qE '^ipcam-cli set: (no keyring service answered within 2 s|the keyring cannot be used: .)' "$E2E_TMP/none.err"
  printf 'installer\n%s\n' "$password" | DBUS_SESSION_BUS_ADDRESS=$bus QT_QPA_PLATFORM=offscreen \
    netns_pc timeout 20 "$E2E_PROMPT" store "$E2E_TMP/none.ini" "Elsewhere" >"$E2E_TMP/none-prompt.out" 2>&1
  e2e_check "$what: the prompt says the account stays in memory only, and goes on with it" \
    bash -c "grep -qx accepted '$E2E_TMP/none-prompt.out' && grep -q '^message: .*The account is kept in memory only' '$E2E_TMP/none-prompt.out'"
  e2e_check "$what: the label is not listed" bash -c "! grep -q Elsewhere '$E2E_TMP/none.ini' 2>/dev/null"
done
e2e_check "no output held the password" \
  test -z "$(grep -lF -- "$password" "$E2E_TMP"/none*.out "$E2E_TMP"/none*.err 2>/dev/null)"
e2e_finish
