#!/usr/bin/env bash
# Usage errors and help of ipcam-cli that need no network: each case ends before any socket
# is opened. Arguments: the ipcam-cli program, after the emulator that runs it (Wine, for a
# Windows build).
set -u
cli=("$@")
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# A refused --target is a usage error naming the entry and why, for search and set alike; so
# are output choices that cannot go together, an export without its file, a word or option the
# command does not take, an option without its value and a secret on the command line, each
# in the command's own words.
# Columns: the command's arguments | text stderr must hold.
while IFS='|' read -r arguments expected; do
  # shellcheck disable=SC2086 # the arguments are words
  err=$("${cli[@]}" $arguments 2>&1 >/dev/null)
  status=$?
  [[ $status -eq 2 ]] || fail "$arguments: exit $status, not 2"
  [[ $err == *"$expected"* ]] || fail "$arguments: no '$expected' in: $err"
done <<'CASES'
search --target 10.0.0.0/8|--target "10.0.0.0/8": 
search --target 192.0.2.1 --target 198.51.100.300|--target "198.51.100.300": 
search --target 239.1.2.3|--target "239.1.2.3": 
search --target 198.51.100.9-198.51.100.2|--target "198.51.100.9-198.51.100.2": 
search --target|--target needs a value
set --family K9 --key 02:00:00:00:00:01 --target 0.1.2.3|ipcam-cli set: --target "0.1.2.3": 
set --family K7 --key 02:00:00:00:00:01|ipcam-cli set: unknown family "K7" (one of W, K9, K5, N2 (K8), W4, ONVIF)
set --family K8 --key 001A2B3C4D5F --port 0|ipcam-cli set: --port takes a number from 1 to 65535
wifi show --family K7 --key a|ipcam-cli: unknown family "K7" (one of W, K9, K5, N2 (K8), W4, ONVIF)
search -x|ipcam-cli search: unknown argument "-x"
search --seconds|ipcam-cli search: --seconds needs a whole number from 1 to 86400
set --family K9 --key a --user|ipcam-cli set: "--user" needs a value
set --family K9 --key a --password x|ipcam-cli set: a password is never given on the command line
set --family ONVIF --key a --keyring Site --user admin|ipcam-cli set: --keyring gives the user name and the password
login-check --family ONVIF --ip 192.0.2.1 --keyring Site --password-stdin|ipcam-cli: --keyring gives the user name and the password
search --keyring Site|ipcam-cli search: --keyring goes with --details
set --family K9 --key a --keyring|ipcam-cli set: "--keyring" needs a value
wifi show --family K9 --ip 192.0.2.1 --wifi-key k|ipcam-cli: secrets are never given on the command line
wifi --family K9 --ip 192.0.2.1|ipcam-cli: wifi takes show, scan or set
export a.tsv b.tsv|ipcam-cli export: unexpected argument "b.tsv"
adapters --json=1|ipcam-cli adapters: unknown argument "--json=1"
search --json --csv|--json and --csv exclude each other
export --csv|usage: ipcam-cli export [--csv] FILE
streams --family K9 --key a|ipcam-cli streams: K9 cameras have no media service here
streams --family ONVIF --key a --csv|ipcam-cli streams: --csv goes with --all
streams --all --key a|ipcam-cli streams: --all reads every standard camera found
streams --family ONVIF --key a --password x|ipcam-cli streams: secrets are never given on the command line
snapshot --family ONVIF --key a|ipcam-cli snapshot: give --out FILE
snapshot --family ONVIF --ip 192.0.2.1 --out /etc/passwd|ipcam-cli snapshot: /etc/passwd exists; --force replaces it
snapshot --all --out a.jpg|ipcam-cli snapshot: unknown argument "--all"
CASES

# set-batch refuses a file it cannot use before it searches, naming what is wrong, and says
# how to use it. Columns: file name | its content (printf format) | extra arguments | text.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# Over the size limit, and sparse: refused from its size, before it is read.
truncate -s 11M "$dir/huge.csv"
while IFS='|' read -r name content extra expected; do
  # shellcheck disable=SC2059 # the content is a format
  [[ -n $content ]] && printf "$content" >"$dir/$name"
  # shellcheck disable=SC2086
  err=$("${cli[@]}" set-batch ${name:+"$dir/$name"} $extra 2>&1 >/dev/null)
  status=$?
  [[ $status -eq 2 ]] || fail "set-batch $name $extra: exit $status, not 2"
  [[ $err == *"$expected"* ]] || fail "set-batch $name $extra: no '$expected' in: $err"
  [[ $err == *"usage: ipcam-cli set-batch FILE.csv"* ]] || fail "set-batch $name $extra: no usage in: $err"
done <<'CASES'
unknown.csv|family,key,address\nK9,a,192.0.2.9\n||unknown column "address"
nokey.csv|\xef\xbb\xbfFamily,IP\r\nK9,192.0.2.9\r\n||the header has no "key" column
nofamily.csv|key,ip\n||the header has no "family" column
badrow.csv|family,key,ip\nK9,a,192.0.2.9\nK7,b,192.0.2.10\n||row 2 (line 3): unknown family "K7"
ok.csv|family,key\nK9,a\n|--password x|a password is never given on the command line
ok.csv|family,key\nK9,a\n|--seconds 0|--seconds takes a number
ok.csv|family,key\nK9,a\n|--target 10.0.0.0/8|--target "10.0.0.0/8": 
ok.csv|family,key\nK9,a\n|--colour|unknown argument "--colour"
ok.csv|family,key\nK9,a\n|another.csv|one file only
missing.csv||--dry-run|cannot read
huge.csv|||a batch file may have 10 MB
|||the CSV file is required
CASES

# Help names the option and says which family a search by address cannot find, and why.
help=$("${cli[@]}" help 2>&1)
for expected in "--target" "K5 cameras answer only to their multicast group" "set-batch FILE.csv" \
  "7  set-batch: some rows not done" "9  the camera asks for a login method" "export [--csv] FILE" \
  "--csv prints" "changes nothing" "sent, not" "may" "have been sent"; do
  [[ $help == *"$expected"* ]] || fail "help lacks '$expected'"
done

exit $failed
