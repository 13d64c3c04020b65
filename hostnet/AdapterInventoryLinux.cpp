#include "hostnet/AdapterInventoryLinux.h"

#include "core/AddressText.h"
#include "core/AnsiCodec.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Iface Destination Gateway Flags RefCnt Use Metric Mask ...
constexpr qsizetype kRouteFields = 8;
constexpr qsizetype kIfaceField = 0;
constexpr qsizetype kDestinationField = 1;
constexpr qsizetype kGatewayField = 2;
// The highest index read, so a line with kRouteFields fields can be indexed without further
// checks.
constexpr qsizetype kMaskField = 7;

std::optional<std::uint32_t> hexWord(const QByteArray &field)
{
  bool ok = false;
  const uint value = field.toUInt(&ok, 16);
  // A route word has at most eight hex digits; the header's column titles fail the conversion and
  // are rejected here too.
  if (!ok || field.isEmpty() || field.size() > 8)
    return std::nullopt;
  return value;
}

// The kernel prints the address as the host-order integer of its network-order bytes.
QString dottedFromRouteWord(std::uint32_t word)
{
  // The lowest byte is the first part of the address: 0101A8C0 splits into C0, A8, 01, 01, which
  // is 192.168.1.1.
  const std::array<std::uint8_t, 4> bytes{
      static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
      static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
  return QString::fromLatin1(IPBytesToStr(bytes));
}

// nullopt when the file is missing or unreadable.
std::optional<QByteArray> readFile(const QString &path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  return file.readAll(); // /proc files report size 0; readAll reads to the end anyway
}

bool isUsableAddress(const QString &address)
{
  return IsValidIPv4(QStringView(address)) && address != u"0.0.0.0" && !QHostAddress(address).isLoopback();
}

} // namespace

QHash<QString, QString> ParseDefaultGateways(QByteArrayView routeText)
{
  QHash<QString, QString> gateways;
  for (const QByteArray &line : routeText.toByteArray().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < kRouteFields)
      continue;
    const auto destination = hexWord(fields[kDestinationField]);
    const auto gateway = hexWord(fields[kGatewayField]);
    const auto mask = hexWord(fields[kMaskField]);
    // Destination and mask both zero mark a default route. A zero gateway means the route has no
    // next hop, so there is no address to show.
    if (!destination || !gateway || !mask || *destination != 0 || *mask != 0 || *gateway == 0)
      continue;
    const QString iface = QString::fromUtf8(fields[kIfaceField]);
    // The first match per interface stays; later default routes of the same interface are ignored.
    if (!gateways.contains(iface))
      gateways.insert(iface, dottedFromRouteWord(*gateway));
  }
  return gateways;
}

QStringList ParseNameServers(QByteArrayView resolvText)
{
  QStringList servers;
  for (const QByteArray &line : resolvText.toByteArray().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    // simplified() turns tabs and runs of blanks into single blanks, so the keyword is exactly the
    // first field. A commented-out line starts with another field and is skipped.
    if (fields.size() < 2 || fields[0] != "nameserver")
      continue;
    const QString address = QString::fromLatin1(fields[1]);
    if (IsValidIPv4(QStringView(address)) && !servers.contains(address))
      servers.append(address);
  }
  return servers;
}

QHash<QString, QString> AdapterSources::defaultGateways() const
{
  return ParseDefaultGateways(readFile(root + u"/proc/net/route"_s).value_or(QByteArray()));
}

QStringList AdapterSources::nameServers() const
{
  auto text = readFile(root + u"/run/systemd/resolve/resolv.conf"_s);
  // The fallback depends on whether the first file can be read, not on its content: one that opens
  // but lists no server is still used.
  if (!text)
    text = readFile(root + u"/etc/resolv.conf"_s);
  return ParseNameServers(text.value_or(QByteArray()));
}

bool ReadHostInterfaces(QList<HostInterface> &out)
{
  const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
  for (const QNetworkInterface &iface : all) {
    const auto flags = iface.flags();
    if (flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsUp))
      continue;
    HostInterface host{iface.name(), iface.humanReadableName(), {}};
    // Only IPv4 entries are kept. An interface with none is still appended, with an empty list,
    // and AppendAdapterRecords passes over it later.
    for (const QNetworkAddressEntry &entry : iface.addressEntries())
      if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
        host.addresses.append({entry.ip().toString(), entry.netmask().toString()});
    out.append(host);
  }
  // Tests the unfiltered list, so a PC with only its loopback interface up returns true and adds
  // nothing.
  return !all.isEmpty();
}

void AppendAdapterRecords(const QList<HostInterface> &interfaces, const AdapterSources &sources,
                          AdapterList &list)
{
  const QHash<QString, QString> gateways = sources.defaultGateways();
  // Joined without blanks because SplitNameServers ends DNS 2 at a blank. Only the first two
  // servers reach the records; with none, both texts are empty.
  const NameServerPair dns = SplitNameServers(sources.nameServers().join(u','));
  for (const HostInterface &iface : interfaces) {
    const auto first = std::find_if(iface.addresses.begin(), iface.addresses.end(),
                                    [](const HostInterface::Ipv4 &a) { return isUsableAddress(a.address); });
    if (first == iface.addresses.end())
      continue;
    auto record = std::make_unique<AdapterRecord>();
    record->setName(ToAnsi(iface.description));
    record->setIP(first->address);
    record->setMask(first->mask);
    // The key is the kernel name, as in the routing table, not the description shown to the user.
    // An interface without a default route gets an empty gateway.
    record->setGateway(gateways.value(iface.name));
    record->setDns1(dns.dns1);
    record->setDns2(dns.dns2);
    list.push_back(std::move(record));
  }
}

bool GetSystemAdapterList(AdapterList &list)
{
  QList<HostInterface> interfaces;
  const bool ok = ReadHostInterfaces(interfaces);
  AppendAdapterRecords(interfaces, AdapterSources{}, list);
  return ok;
}
