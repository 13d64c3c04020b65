#include "hostnet/AdapterInventory.h"

#include <QString>

#include <optional>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
// The order matters and is not alphabetical: winsock2.h before windows.h (or the old winsock.h
// comes in and clashes), and iphlpapi.h needs the types of both.
// clang-format off
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
// clang-format on

// Qt 6 runs on Windows 10 and later only, so the IP helper's adapter list is always there; the
// values come from the stored TCP/IP configuration of each adapter.

using namespace Qt::StringLiterals;

namespace {

// The list can grow between two calls (an adapter appears); a few retries cover that.
constexpr int kListAttempts = 4;
constexpr ULONG kFirstGuessEntries = 16;

class RegKey
{
public:
  RegKey(HKEY parent, const QString &path)
  {
    if (RegOpenKeyExW(parent, reinterpret_cast<LPCWSTR>(path.utf16()), 0, KEY_QUERY_VALUE, &m_key) !=
        ERROR_SUCCESS)
      m_key = nullptr;
  }
  ~RegKey()
  {
    if (m_key)
      RegCloseKey(m_key);
  }
  RegKey(const RegKey &) = delete;
  RegKey &operator=(const RegKey &) = delete;

  bool isOpen() const { return m_key != nullptr; }

  std::optional<DWORD> dword(const wchar_t *name) const
  {
    DWORD value = 0;
    DWORD type = 0;
    DWORD size = sizeof(value);
    if (RegQueryValueExW(m_key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD)
      return std::nullopt;
    return value;
  }

  // A text value; of a multi-string value its first entry. Missing or not text: empty.
  QString text(const wchar_t *name) const
  {
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(m_key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ && type != REG_MULTI_SZ))
      return {};
    // Stored texts need not end in a zero: one spare unit, zero-filled, guarantees one.
    std::vector<wchar_t> buffer((size + 1) / sizeof(wchar_t) + 1, L'\0');
    DWORD bytes = static_cast<DWORD>((buffer.size() - 1) * sizeof(wchar_t));
    if (RegQueryValueExW(m_key, name, nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &bytes) !=
        ERROR_SUCCESS)
      return {};
    return QString::fromWCharArray(buffer.data()); // up to the first zero
  }

private:
  HKEY m_key = nullptr;
};

// The adapter list in a buffer grown until it fits (a fixed buffer lost every adapter once the
// machine had more than it could hold).
std::vector<IP_ADAPTER_INFO> readAdapterInfo(DWORD &status)
{
  std::vector<IP_ADAPTER_INFO> buffer;
  ULONG bytes = kFirstGuessEntries * sizeof(IP_ADAPTER_INFO);
  status = ERROR_BUFFER_OVERFLOW;
  for (int attempt = 0; attempt < kListAttempts && status == ERROR_BUFFER_OVERFLOW; ++attempt) {
    buffer.assign((bytes + sizeof(IP_ADAPTER_INFO) - 1) / sizeof(IP_ADAPTER_INFO), IP_ADAPTER_INFO{});
    bytes = static_cast<ULONG>(buffer.size() * sizeof(IP_ADAPTER_INFO));
    status = GetAdaptersInfo(buffer.data(), &bytes);
  }
  return buffer;
}

// The text in a fixed, NUL-padded field of the adapter entry.
template <std::size_t N> QByteArrayView fieldText(const char (&field)[N])
{
  return QByteArrayView(field, static_cast<qsizetype>(qstrnlen(field, N)));
}

} // namespace

bool GetSystemAdapterList(AdapterList &list)
{
  DWORD status = ERROR_SUCCESS;
  const std::vector<IP_ADAPTER_INFO> buffer = readAdapterInfo(status);
  if (status == ERROR_NO_DATA)
    return true; // enumeration worked; there is no adapter
  if (status != ERROR_SUCCESS)
    return false;

  for (const IP_ADAPTER_INFO *adapter = buffer.data(); adapter; adapter = adapter->Next) {
    const QString guid = QString::fromLatin1(fieldText(adapter->AdapterName));
    const RegKey key(HKEY_LOCAL_MACHINE,
                     u"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\"_s + guid);
    if (!key.isOpen())
      continue;
    auto record = std::make_unique<AdapterRecord>();
    // Already 8-bit text in the system's code page.
    record->setName(fieldText(adapter->Description));
    const bool dhcp = key.dword(L"EnableDHCP") == DWORD{1};
    record->setGateway(key.text(dhcp ? L"DhcpDefaultGateway" : L"DefaultGateway"));
    record->setIP(key.text(dhcp ? L"DhcpIPAddress" : L"IPAddress"));
    record->setMask(key.text(dhcp ? L"DhcpSubnetMask" : L"SubnetMask"));
    const NameServerPair dns = SplitNameServers(key.text(dhcp ? L"DhcpNameServer" : L"NameServer"));
    record->setDns1(dns.dns1);
    record->setDns2(dns.dns2);
    if (record->hasAddress())
      list.push_back(std::move(record));
  }
  return true;
}
