#pragma once

#include "hostnet/AdapterInventory.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Where the inventory reads its data on Linux: the interfaces from the system, the default
// gateways from the kernel's routing table and the name servers from the resolver
// configuration. The text parsers are pure so they can be checked with fixture texts.

// Default gateway per interface name from the text of /proc/net/route: the first line of each
// interface whose destination and mask are 00000000 and whose gateway is not. Fields are hex
// words in the host's (little-endian) byte order. The header and malformed lines are skipped.
QHash<QString, QString> ParseDefaultGateways(QByteArrayView routeText);

// IPv4 "nameserver" addresses of a resolver configuration, in order, without repeats. Comments,
// other keywords and IPv6 servers are skipped.
QStringList ParseNameServers(QByteArrayView resolvText);

// The system files, read under root ("" for the running system, a fixture folder in tests).
// A file that is missing or unreadable reads as empty.
struct AdapterSources
{
  QString root;

  QHash<QString, QString> defaultGateways() const;
  // systemd-resolved's own file lists the real servers; /etc/resolv.conf only its local stub then.
  QStringList nameServers() const;
};

struct HostInterface
{
  struct Ipv4
  {
    QString address;
    QString mask;
  };
  QString name;          // kernel name, the routing table's key ("eth0")
  QString description;   // shown to the user
  QList<Ipv4> addresses; // in the order the system reports them
};

// The system's interfaces that are up, without the loopback one (no camera is reachable there).
// False when the system reported no interface at all: even an empty namespace has its loopback.
bool ReadHostInterfaces(QList<HostInterface> &out);

// One record per interface with a usable IPv4 address (its first one that is not 0.0.0.0 or
// loopback), with that interface's default gateway and the system's name servers.
void AppendAdapterRecords(const QList<HostInterface> &interfaces, const AdapterSources &sources,
                          AdapterList &list);
