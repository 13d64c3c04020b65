#pragma once

#include <QByteArray>

#include <cstdint>
#include <memory>

class FamilyData;

// The device record: one per list row, copied by value. Texts are 8-bit texts in the
// configured code page (see AnsiCodec), or UTF-8 for a family whose wire texts are Unicode:
// core/RecordText.h converts either way. The field list is kept in one place so that the
// struct, the field enumeration, the field names and field-wise comparison cannot drift.
//
// X(name, type): declared order matters (export, JSON and tests walk it).
#define IPCAM_DEVINFO_FIELDS(X)       \
  X(Uid, QByteArray)                  \
  X(nVer, std::int32_t)               \
  X(nDevType, std::int32_t)           \
  X(szMac, QByteArray)                \
  X(szFmtMac, QByteArray)             \
  X(szSN, QByteArray)                 \
  X(szName, QByteArray)               \
  X(szVersion, QByteArray)            \
  X(szIP, QByteArray)                 \
  X(szSubMask, QByteArray)            \
  X(szGateway, QByteArray)            \
  X(szMultiIP, QByteArray)            \
  X(bDnsServerAuto, bool)             \
  X(szDnsServer, QByteArray)          \
  X(szDnsServer2, QByteArray)         \
  X(Port, std::uint16_t)              \
  X(DataPort, std::uint16_t)          \
  X(MultiPort, std::uint16_t)         \
  X(IpAss, std::uint8_t)              \
  X(szDDnsUser, QByteArray)           \
  X(szDDnsPwd, QByteArray)            \
  X(szDDnsServer, QByteArray)         \
  X(szDDnsHost, QByteArray)           \
  X(nDDNSPort, std::int32_t)          \
  X(nLoginDDNSInterval, std::int32_t) \
  X(nDnsType, std::int32_t)           \
  X(nBaud, std::int32_t)              \
  X(nResolution, std::int32_t)        \
  X(nOutdoorMode, std::int32_t)       \
  X(szPPPoeUser, QByteArray)          \
  X(szPPPoePwd, QByteArray)           \
  X(szAcc, QByteArray)                \
  X(szPwd, QByteArray)                \
  X(nCHCount, std::int32_t)           \
  X(nCnt, std::int32_t)               \
  X(pData, void *)

struct TDevInfo
{
#define IPCAM_DECLARE_FIELD(name, type) type name{};
  IPCAM_DEVINFO_FIELDS(IPCAM_DECLARE_FIELD)
#undef IPCAM_DECLARE_FIELD

  // Index of this PC's interface the camera's reply arrived on (0: unknown). Not a camera
  // field, so it stays out of the field list: no wire format, export, JSON field walk or
  // compare set sees it, and a camera heard on two interfaces does not make its row change.
  int nIfIndex = 0;
  // What the camera's family keeps beside these fields (see core/FamilyData.h); most have none.
  // Outside the field list for the same reasons.
  std::shared_ptr<const FamilyData> familyData;
  // The address (IPv4, host order) the camera answered from when it was found behind a router
  // by a search sent to it; 0 for a camera on one of this PC's networks. Its sets and detail
  // queries go there, since no broadcast reaches it. Outside the field list as above.
  std::uint32_t nRoutedFrom = 0;
  // For a family whose key two cameras may share (cloned firmware), the address of the row
  // listed first with this row's key; empty for that first row and for every unshared key.
  // Kept by the device list; outside the field list as above.
  QByteArray sharesIdentityWith;

  // Every text empty, every number zero.
  void Clear()
  {
    *this = TDevInfo{};
  }
};

using PTDevInfo = TDevInfo *;

// One enumerator per record field, in declared order.
enum class DevField : int {
#define IPCAM_FIELD_ENUM(name, type) name,
  IPCAM_DEVINFO_FIELDS(IPCAM_FIELD_ENUM)
#undef IPCAM_FIELD_ENUM
      Count
};

constexpr int kDevFieldCount = static_cast<int>(DevField::Count);

// A set of record fields (compare sets, partial copies).
class FieldSet
{
public:
  constexpr FieldSet() = default;
  constexpr FieldSet(std::initializer_list<DevField> fields)
  {
    for (DevField f : fields)
      m_bits |= bit(f);
  }
  constexpr bool contains(DevField f) const { return (m_bits & bit(f)) != 0; }
  constexpr FieldSet without(DevField f) const
  {
    FieldSet s = *this;
    s.m_bits &= ~bit(f);
    return s;
  }
  constexpr std::uint64_t bits() const { return m_bits; }
  constexpr bool isEmpty() const { return m_bits == 0; }
  constexpr FieldSet operator|(FieldSet other) const { return fromBits(m_bits | other.m_bits); }
  constexpr FieldSet operator&(FieldSet other) const { return fromBits(m_bits & other.m_bits); }
  // The fields of this set that are not in `other`.
  constexpr FieldSet minus(FieldSet other) const { return fromBits(m_bits & ~other.m_bits); }
  constexpr bool operator==(const FieldSet &) const = default;

private:
  static constexpr FieldSet fromBits(std::uint64_t bits)
  {
    FieldSet s;
    s.m_bits = bits;
    return s;
  }
  static constexpr std::uint64_t bit(DevField f) { return std::uint64_t{1} << static_cast<int>(f); }
  std::uint64_t m_bits = 0;
};

// The field's name as declared ("szMac").
const char *DevFieldName(DevField field);

// True when a and b hold equal values in every field of the set.
bool FieldsEqual(const TDevInfo &a, const TDevInfo &b, FieldSet fields);

// Copies the fields of the set from src into dst; the others stay.
void CopyFields(TDevInfo &dst, const TDevInfo &src, FieldSet fields);

// The series-code table: 0 "A", 1 "B", 2 "W", 3 "W3", 4 "K", 5 "K4"; otherwise empty.
QByteArray GetSeriesCode(int typeNumber);
