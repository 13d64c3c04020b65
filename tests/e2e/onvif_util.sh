#!/usr/bin/env bash
# Debian's onvif-util (a client of the standard nobody here wrote) in "pc" against simulated
# standard cameras in "lan", driven through its own options and session commands: it lists them,
# reads one in full, sets its gateway, DNS and address, and finds and reads it at the new address.
# One camera's clock runs hours behind (the client must correct its account token by it); a
# wrong password is refused.
#
# onvif-util runs in its default safe mode: in this version that mode only keeps it from starting
# a video viewer or a browser, and sets are allowed in it.
set -uo pipefail
E2E_SIM=$2
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=netns.sh
source "$here/netns.sh"
netns_setup
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
command -v onvif-util >/dev/null || { echo "onvif-util is not installed: run scripts/install-deps.sh" >&2; exit 1; }
echo "onvif-util from onvif-tools $(dpkg-query -W -f='${Version}' onvif-tools 2>/dev/null)"

e2e_add_addresses lan 10 12 192.0.2
e2e_add_addresses lan 50 50 192.0.2
cat >"$E2E_TMP/cams.json" <<'JSON'
{"cameras": [
  {"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556601", "name": "Gate", "ip": "192.0.2.10",
   "port": 8080, "mac": "02:53:49:4F:00:01", "gateway": "192.0.2.1", "dns1": "192.0.2.53",
   "manufacturer": "Acme", "model": "HD-200", "version": "2.5.1", "sn": "SN0001", "hardwareId": "HW-1",
   "hostname": "gate-cam", "clockOffsetHours": -5},
  {"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556602", "name": "Yard", "ip": "192.0.2.11",
   "model": "HD-300"},
  {"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556603", "name": "Hall", "ip": "192.0.2.12",
   "types": "Device"}]}
JSON
e2e_start_sim "$E2E_TMP/sim.out" --config "$E2E_TMP/cams.json" --log "$E2E_TMP/sim.log" --web

# util NAME ARGS...: onvif-util in "pc" with the session commands on standard input (every
# session ends with quit); output in $E2E_TMP/NAME.out, exit status in $E2E_TMP/NAME.rc.
# It seeds its probe's MessageID from the clock's seconds, and a camera answers one MessageID
# once: a pause keeps two runs out of the same second.
util() {
  local name=$1
  shift
  sleep 1.1
  netns_pc timeout 30 onvif-util "$@" >"$E2E_TMP/$name.out" 2>&1
  echo $? >"$E2E_TMP/$name.rc"
  echo "--- onvif-util $* (exit $(cat "$E2E_TMP/$name.rc"))"
  cat "$E2E_TMP/$name.out"
}
# has NAME REGEX...: every regex (extended) matches a line of the run's output.
has() {
  local name=$1 re
  shift
  for re in "$@"; do
    grep -qE -- "$re" "$E2E_TMP/$name.out" || { echo "  no line matches: $re" >&2; return 1; }
  done
}
# Where a value is printed as "Label: value" with alignment blanks.
field() { printf '^ *%s: +%s *$' "$1" "$2"; }

util all -a </dev/null
e2e_check "-a lists the two video transmitters (name and model from their scopes), nothing else" \
  test "$(grep -E '^[0-9]' "$E2E_TMP/all.out" | sort | tr '\n' '|')" = "192.0.2.10 (Gate HD-200)|192.0.2.11 (Yard HD-300)|"

printf 'dump\nquit\n' | util read -u admin -p admin 192.0.2.10
e2e_check "a session logs in (name and serial)" \
  has read "$(field name 'Gate HD-200')" "$(field serial SN0001)"
e2e_check "device information" has read '^Manufacturer=Acme$' '^Model=HD-200$' '^FirmwareVersion=2.5.1$' \
  '^SerialNumber=SN0001$' '^HardwareId=HW-1$'
e2e_check "network: MAC, fixed address and prefix, gateway, DNS, host name" has read \
  '^NetworkInterfaces.Info.HwAddress=02:53:49:4F:00:01$' '^NetworkInterfaces.IPv4.Config.Manual.Address=192.0.2.10$' \
  '^NetworkInterfaces.IPv4.Config.Manual.PrefixLength=24$' '^NetworkInterfaces.IPv4.Config.DHCP=false$' \
  '^NetworkGateway.IPv4Address=192.0.2.1$' '^DNSInformation.DNSManual.IPv4Address=192.0.2.53$' \
  '^HostnameInformation.Name=gate-cam$'
e2e_check "the service address it reads carries the HTTP port" has read \
  '^Capabilities.Device.XAddr=http://192.0.2.10:8080/onvif/device_service$'

printf 'get time\nset default_gateway 192.0.2.254\nset dns 192.0.2.99\nset ip_address 192.0.2.50\nquit\n' |
  util set -u admin -p admin 192.0.2.10
e2e_check "the camera's clock is five hours behind" has set "$(field 'Time Offset' '-1(7999|8000|8001) seconds')"
e2e_check "gateway, DNS and address set" has set 'Default gateway has been changed' 'DNS has been changed' \
  'IP Address has been changed'

util again -a </dev/null
e2e_check "a fresh search finds the camera at its new address" \
  test "$(grep -E '^[0-9]' "$E2E_TMP/again.out" | sort | tr '\n' '|')" = "192.0.2.11 (Yard HD-300)|192.0.2.50 (Gate HD-200)|"
printf 'get network\nquit\n' | util reread -u admin -p admin 192.0.2.50
e2e_check "a fresh session there reads the new settings" has reread "$(field 'IP Address' 192.0.2.50)" \
  "$(field Gateway 192.0.2.254)" "$(field DNS 192.0.2.99)" "$(field DHCP NO)"

printf 'get network\nquit\n' | util wrong -u admin -p not-the-password 192.0.2.11
e2e_check "a wrong password is refused" has wrong 'ERROR: get device information - ter:NotAuthorized'
e2e_check "... and the session ends with an error status" test "$(cat "$E2E_TMP/wrong.rc")" = 1

# What the cameras saw: each set arrived once and was taken, and nothing else was set.
sets=$(grep -P '^ONVIF\t[^\t]*\tapplied\t' "$E2E_TMP/sim.log" | cut -f2,5 | sed 's/ (.*//' | sort | tr '\n' '|')
e2e_check "the camera took each set once and no other camera took any" test "$sets" = \
  "$(printf '0a0b0c0d-1111-4222-8333-444455556601\t%s|' SetDNS SetNetworkDefaultGateway SetNetworkInterfaces)"

e2e_finish
