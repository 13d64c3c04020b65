#pragma once

#include "camweb/FamilyWeb.h"
#include "camweb/OnvifExchange.h"
#include "camweb/OnvifSoap.h"
#include "camweb/WebCall.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The web exchanges of standard cameras over their device service (OnvifExchange): the login
// probe, the restart and the full read of the details pane. Each starts with the camera's clock
// (no account), so that the account's token carries the camera's time. The account is the
// WebCall target's user and password as UTF-8.

const FamilyWeb &OnvifFamilyWeb();

// Everything the details pane shows of a standard camera, as it answered.
struct OnvifDetails
{
  OnvifSoap::DeviceInformation device;
  QString foundHost; // where the read went: where the camera was found
  quint16 foundPort = 0;
  QList<OnvifSoap::NetworkInterface> interfaces; // every one, the camera's order
  OnvifSoap::NetworkInterface nic;               // the interface holding the found address (PickInterface)
  bool carriesFound = true; // nic holds the found address; false behind NAT or forwarding
  QStringList gateways;     // IPv4, the camera's order
  QStringList gatewaysIpv6; // kept as they are
  OnvifSoap::DnsInformation dns;
  QList<OnvifSoap::NetworkProtocol> protocols;
  OnvifSoap::HostnameInformation hostname;
  QList<OnvifSoap::Scope> scopes;
  qint64 clockOffsetSeconds = 0; // the camera's UTC minus the PC's

  // The address the interface has (DHCP lease or fixed), its prefix length and mask.
  std::optional<OnvifSoap::Ipv4Address> address() const { return nic.current(); }
  std::optional<QString> mask() const;
  // The DNS servers in use: from DHCP or the manual list.
  QStringList dnsServers() const { return dns.fromDhcp ? dns.fromDhcpList : dns.manual; }
  // The first enabled HTTP port.
  std::optional<quint16> httpPort() const;
  std::optional<QString> name() const { return OnvifSoap::NameOf(scopes); }
  bool nameFixed() const { return OnvifSoap::NameFixed(scopes); }
};

// `listed` with what the read says filled in, in the fields the details pane shows: the address
// stays where the camera was found (the address the camera reports is kept beside it when no
// interface holds the found one), mask, first gateway, DNS servers and whether they come from DHCP, the
// address type (IpAss 1 DHCP, 0 fixed), the HTTP port the camera reports (shown and set; requests still go to
// where its device service was found), name (8-bit), both MAC fields, firmware and serial; its family data
// keeps what discovery had and adds the device's identity, the interface token and whether the name is fixed.
TDevInfo OnvifDetailsRecord(const TDevInfo &listed, const OnvifDetails &read);

// The full read, in this order: GetSystemDateAndTime, GetDeviceInformation,
// GetNetworkInterfaces, GetNetworkDefaultGateway, GetDNS, GetNetworkProtocols, GetHostname,
// GetScopes. Stops at the first failure with its outcome. Changes nothing on the camera.
void ReadOnvifDevice(WebCall &call, const QString &servicePath, WebDone<OnvifDetails> done);
// The same read in a session the caller keeps: the requests after it go out with the clock
// offset and the HTTP Digest challenge it learnt.
void ReadOnvifDeviceIn(WebCall &call, const OnvifExchange::SessionPtr &session, WebDone<OnvifDetails> done);
// The login probe: the clock, then GetDeviceInformation with the account.
void ProbeOnvifLogin(WebCall &call, const QString &servicePath, WebDone<Nothing> done);
// SystemReboot, sent once, after the clock.
void RebootOnvif(WebCall &call, const QString &servicePath, WebDone<Nothing> done);
