#!/usr/bin/env bash
# check-installer.sh SETUP.exe DEPLOY VERSION PUBLISHER: installs SETUP silently under Wine for
# the current user and for all users, checks the files, the Start-menu entry, the entry in
# Add/Remove Programs and the firewall choice of each, starts the installed ipcam-cli.exe, and
# uninstalls both again. Run by scripts/build-windows.sh inside a network namespace, with
# WINEPREFIX naming a fresh prefix.
set -euo pipefail
setup=$1 deploy=$2 version=$3 publisher=$4
: "${WINEPREFIX:?}"
fail() {
  echo "installer check: $*" >&2
  exit 1
}
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\IpcamFinder'
# The value of a registry entry, empty when there is none.
reg_value() { wine reg query "$1\\$key" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
same_files() {
  diff <(cd "$deploy" && find . -type f | sort) \
    <(cd "$1" && find . -type f ! -name uninstall.exe | sort) >/dev/null ||
    fail "$1 does not hold exactly the program folder"
  [ -f "$1/uninstall.exe" ] || fail "no uninstaller in $1"
}

c=$WINEPREFIX/drive_c
user_dir="$c/users/$(id -un)/AppData/Local/Programs/IP Camera Finder"
user_link="$c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/IP Camera Finder.lnk"
all_dir="$c/Program Files/IP Camera Finder"
all_link="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/IP Camera Finder.lnk"

wine "$setup" /S /CurrentUser
wineserver -w
same_files "$user_dir"
[ -f "$user_link" ] || fail "no Start-menu entry for the current user"
[ "$(reg_value HKCU DisplayVersion)" = "$version" ] || fail "per-user entry: version '$(reg_value HKCU DisplayVersion)'"
[ "$(reg_value HKCU Publisher)" = "$publisher" ] || fail "per-user entry: publisher '$(reg_value HKCU Publisher)'"
[ -z "$(reg_value HKCU FirewallRules)" ] || fail "a per-user install added firewall rules"
help=$(wine "$user_dir/ipcam-cli.exe" help 2>&1 | tr -d '\r') || fail "the installed ipcam-cli.exe failed: $help"
grep -q '^usage: ipcam-cli' <<<"$help" || fail "the installed ipcam-cli.exe said: $help"

wine "$setup" /S /AllUsers
wineserver -w
same_files "$all_dir"
[ -f "$all_link" ] || fail "no Start-menu entry for all users"
[ "$(reg_value HKLM DisplayVersion)" = "$version" ] || fail "all-users entry: version '$(reg_value HKLM DisplayVersion)'"
[ "$(reg_value HKLM FirewallRules)" = 0x1 ] || fail "an all-users install added no firewall rules"

wine "$all_dir/uninstall.exe" /AllUsers /S
wineserver -w
wine "$user_dir/uninstall.exe" /CurrentUser /S
wineserver -w
for left in "$all_dir" "$user_dir" "$all_link" "$user_link"; do
  [ ! -e "$left" ] || fail "the uninstaller left $left"
done
[ -z "$(reg_value HKLM DisplayName)$(reg_value HKCU DisplayName)" ] || fail "the uninstaller left its entry"
echo "installer ok: per-user and all-users install, start and uninstall under Wine"
