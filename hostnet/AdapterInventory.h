#pragma once

#include "core/PcAddress.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// One network adapter of this PC that has an IPv4 address. The slots keep their fixed, zero-filled
// layout because readers take the texts out of them with ByteBufToStr (or ByteBufToStrAll).
struct AdapterRecord
{
  static constexpr std::size_t kNameWidth = 262;
  static constexpr std::size_t kValueWidth = 128;
  // Readers take at most this many characters of the name, so longer names are cut here.
  static constexpr qsizetype kNameMaxChars = 256;
  // UTF-16 units that fit a value slot together with the two-byte terminator.
  static constexpr qsizetype kValueMaxChars = kValueWidth / 2 - 1;

  std::array<char, kNameWidth> szName{};     // adapter description, 8-bit text, NUL-terminated
  std::array<char, kValueWidth> szGateway{}; // default gateway: UTF-16 little-endian text
  std::array<char, kValueWidth> szIP{};      // IPv4 address
  std::array<char, kValueWidth> szMask{};    // subnet mask
  std::array<char, kValueWidth> szDns1{};    // primary name server
  std::array<char, kValueWidth> szDns2{};    // secondary name server

  QByteArray name() const; // up to the terminator
  QByteArray gateway() const;
  QByteArray ip() const;
  QByteArray mask() const;
  QByteArray dns1() const;
  QByteArray dns2() const;

  // Writers cut the value to fit its slot and keep the slot zero-terminated.
  void setName(QByteArrayView ansi);
  void setGateway(QStringView text);
  void setIP(QStringView text);
  void setMask(QStringView text);
  void setDns1(QStringView text);
  void setDns2(QStringView text);

  // An adapter without a lease or static address shows an empty IP or "0.0.0.0"; it is not listed.
  bool hasAddress() const;
};

using AdapterList = std::vector<std::unique_ptr<AdapterRecord>>;

// Appends one record per adapter with an IPv4 address, in the order the system reports them.
// False when the system's adapter enumeration failed (the list may then be unchanged).
// Every window reads the PC's adapters through it; SetProcessAdapterSource may stand in.
bool GetAdapterList(AdapterList &list);
// The system's own enumeration behind GetAdapterList (one source file per OS).
bool GetSystemAdapterList(AdapterList &list);

// Frees every record; the list stays, empty.
void FreeAdapterList(AdapterList &list);

// Reads the PC's adapters (GetAdapterList in the program; a fixed list in tests).
using AdapterSource = std::function<bool(AdapterList &)>;

// What GetAdapterList reports from now on, for the whole process: the demo's own adapter
// instead of the system's, so every window sees the site it works in. An empty source gives
// the system's adapters back. Set it on the UI thread before the windows read adapters.
void SetProcessAdapterSource(AdapterSource source);

// This PC's IPv4 addresses as they are now, read afresh on each call (an adapter may have come
// or gone since a window opened): the adapter's name from its 8-bit text, address and mask.
std::vector<PcAddress> PcAddressesNow(const AdapterSource &source = &GetAdapterList);

// The two DNS slots from a stored name-server value: DNS 1 is the text up to the first comma
// (all of it without a comma, blanks included); DNS 2 the text after that comma up to the next
// blank or comma, dropped when shorter than 7 characters (no address is that short).
struct NameServerPair
{
  QString dns1;
  QString dns2;
};
NameServerPair SplitNameServers(QStringView text);
