#include "hostnet/AdapterInventoryWin.h"

#include "core/AddressText.h"
#include "core/AnsiCodec.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// The list can grow between two calls (an adapter appears); a few attempts cover that.
constexpr int kListAttempts = 4;
constexpr ULONG kFirstGuessBytes = 15 * 1024; // what the API's documentation suggests
constexpr ULONG kMaxPrefixLength = 32;

// The IPv4 address of a socket address; nothing for another family.
std::optional<std::array<std::uint8_t, 4>> ipv4Bytes(const SOCKET_ADDRESS &address)
{
  if (!address.lpSockaddr || address.lpSockaddr->sa_family != AF_INET ||
      address.iSockaddrLength < static_cast<INT>(sizeof(sockaddr_in)))
    return std::nullopt;
  sockaddr_in in{};
  std::memcpy(&in, address.lpSockaddr, sizeof(in));
  std::array<std::uint8_t, 4> bytes{};
  std::memcpy(bytes.data(), &in.sin_addr, bytes.size()); // network order: first byte first
  return bytes;
}

QString ipv4Text(const std::array<std::uint8_t, 4> &bytes)
{
  return QString::fromLatin1(IPBytesToStr(bytes));
}

bool isUsable(const std::array<std::uint8_t, 4> &bytes)
{
  return bytes != std::array<std::uint8_t, 4>{} && bytes[0] != 127;
}

QString maskText(ULONG prefixLength)
{
  const std::uint32_t mask = prefixLength == 0 ? 0 : ~std::uint32_t{0} << (kMaxPrefixLength - prefixLength);
  return ipv4Text({static_cast<std::uint8_t>(mask >> 24), static_cast<std::uint8_t>(mask >> 16),
                   static_cast<std::uint8_t>(mask >> 8), static_cast<std::uint8_t>(mask)});
}

const IP_ADAPTER_UNICAST_ADDRESS_LH *firstUsableAddress(const IP_ADAPTER_ADDRESSES_LH &adapter)
{
  for (const auto *unicast = adapter.FirstUnicastAddress; unicast; unicast = unicast->Next) {
    const auto bytes = ipv4Bytes(unicast->Address);
    if (bytes && isUsable(*bytes) && unicast->OnLinkPrefixLength <= kMaxPrefixLength)
      return unicast;
  }
  return nullptr;
}

QString firstGateway(const IP_ADAPTER_ADDRESSES_LH &adapter)
{
  for (const auto *gateway = adapter.FirstGatewayAddress; gateway; gateway = gateway->Next)
    if (const auto bytes = ipv4Bytes(gateway->Address); bytes && *bytes != std::array<std::uint8_t, 4>{})
      return ipv4Text(*bytes);
  return {};
}

QStringList nameServers(const IP_ADAPTER_ADDRESSES_LH &adapter)
{
  QStringList servers;
  for (const auto *server = adapter.FirstDnsServerAddress; server; server = server->Next)
    if (const auto bytes = ipv4Bytes(server->Address))
      servers.append(ipv4Text(*bytes));
  return servers;
}

// The adapter list in a buffer grown until it fits. ULONGLONG elements keep the entries aligned.
std::vector<ULONGLONG> readAdapterAddresses(ULONG &status)
{
  constexpr ULONG flags = GAA_FLAG_INCLUDE_GATEWAYS | GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST;
  std::vector<ULONGLONG> buffer;
  ULONG bytes = kFirstGuessBytes;
  status = ERROR_BUFFER_OVERFLOW;
  for (int attempt = 0; attempt < kListAttempts && status == ERROR_BUFFER_OVERFLOW; ++attempt) {
    buffer.assign((bytes + sizeof(ULONGLONG) - 1) / sizeof(ULONGLONG), 0);
    bytes = static_cast<ULONG>(buffer.size() * sizeof(ULONGLONG));
    status = GetAdaptersAddresses(AF_INET, flags, nullptr,
                                  reinterpret_cast<IP_ADAPTER_ADDRESSES_LH *>(buffer.data()), &bytes);
  }
  return buffer;
}

} // namespace

void AppendAdapterRecords(const IP_ADAPTER_ADDRESSES_LH *first, AdapterList &list)
{
  for (const auto *adapter = first; adapter; adapter = adapter->Next) {
    if (adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK || adapter->OperStatus != IfOperStatusUp)
      continue;
    const IP_ADAPTER_UNICAST_ADDRESS_LH *unicast = firstUsableAddress(*adapter);
    if (!unicast)
      continue;
    auto record = std::make_unique<AdapterRecord>();
    record->setName(ToAnsi(adapter->Description ? QString::fromWCharArray(adapter->Description) : QString()));
    record->setIP(ipv4Text(*ipv4Bytes(unicast->Address)));
    record->setMask(maskText(unicast->OnLinkPrefixLength));
    record->setGateway(firstGateway(*adapter));
    const NameServerPair dns = SplitNameServers(nameServers(*adapter).join(u','));
    record->setDns1(dns.dns1);
    record->setDns2(dns.dns2);
    list.push_back(std::move(record));
  }
}

bool GetSystemAdapterList(AdapterList &list)
{
  ULONG status = ERROR_SUCCESS;
  std::vector<ULONGLONG> buffer = readAdapterAddresses(status);
  if (status == ERROR_NO_DATA)
    return true; // enumeration worked; there is no adapter
  if (status != ERROR_SUCCESS)
    return false;
  AppendAdapterRecords(reinterpret_cast<const IP_ADAPTER_ADDRESSES_LH *>(buffer.data()), list);
  return true;
}
