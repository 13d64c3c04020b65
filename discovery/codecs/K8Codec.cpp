#include "discovery/codecs/K8Codec.h"

#include "core/AddressText.h"
#include "core/ByteSlots.h"
#include "core/Families.h"

#include <QtEndian>

namespace K8Codec {
namespace {

constexpr std::uint8_t kMagic = 0x10;

// Parameter-block layout.
constexpr int kIpAt = 0, kMaskAt = 16, kGatewayAt = 32, kDnsAt = 48, kDns2At = 64, kAddressWidth = 16;
constexpr int kPortAt = 80, kDdnsPortAt = 82, kDataPortAt = 84, kMultiPortAt = 86;
constexpr int kMacAt = 88, kSnAt = 96, kDhcpAt = 103, kNameAt = 104;

// Where a reply keeps its parts.
constexpr int kResultAt = kHeaderSize;
constexpr int kSearchBlockAt = kHeaderSize + 4;
constexpr int kReplyBlockAt = kHeaderSize;
constexpr int kTailAt = kHeaderSize + kParamBlockSize; // other block or version text
constexpr int kOtherBlockRead = kOtherBlockSize - 16;  // its last 16 bytes are not read

void putText(QByteArray &out, int offset, const QByteArray &text, int width)
{
  const QByteArray cut = text.left(width);
  out.replace(offset, cut.size(), cut);
}

void putWord(QByteArray &out, int offset, std::uint16_t value)
{
  qToLittleEndian<quint16>(value, out.data() + offset);
}

std::uint16_t word(QByteArrayView data, qsizetype offset)
{
  const auto b = BytesAt<2>(data, offset);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

template <std::size_t N> std::array<std::uint8_t, N> hexToBytes(const QByteArray &text)
{
  auto digit = [&](qsizetype i) -> int {
    if (i >= text.size())
      return 0;
    const int c = static_cast<unsigned char>(text[i]);
    return c >= 'A' ? c - 'A' + 10 : c - '0';
  };
  std::array<std::uint8_t, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    const qsizetype at = 2 * static_cast<qsizetype>(i);
    out[i] = static_cast<std::uint8_t>((digit(at) * 16 + digit(at + 1)) & 0xFF);
  }
  return out;
}

QByteArray macAt(QByteArrayView data, qsizetype offset)
{
  return MacBytesToStr(BytesAt<6>(data, offset));
}

} // namespace

QByteArray PackHeader(std::uint16_t command, std::uint16_t bodyLength)
{
  QByteArray h(kHeaderSize, '\0');
  h[0] = static_cast<char>(kMagic);
  h[1] = static_cast<char>(kMagic);
  putWord(h, 2, command);
  putWord(h, 6, bodyLength);
  return h;
}

std::optional<Header> ReadHeader(QByteArrayView datagram)
{
  if (datagram.size() < kHeaderSize)
    return std::nullopt;
  return Header{word(datagram, 2), word(datagram, 6)};
}

std::array<std::uint8_t, 6> MacTextToBytes(const QByteArray &text)
{
  return hexToBytes<6>(text);
}

std::array<std::uint8_t, 7> SNTextToBytes(const QByteArray &text)
{
  return hexToBytes<7>(text);
}

QByteArray PackParamBlock(const TDevInfo &dev)
{
  QByteArray b(kParamBlockSize, '\0');
  putText(b, kIpAt, dev.szIP, kAddressWidth);
  putText(b, kMaskAt, dev.szSubMask, kAddressWidth);
  putText(b, kGatewayAt, dev.szGateway, kAddressWidth);
  putText(b, kDnsAt, dev.szDnsServer, kAddressWidth);
  putText(b, kDns2At, dev.szDnsServer2, kAddressWidth);
  putWord(b, kPortAt, dev.Port);
  putWord(b, kDdnsPortAt, static_cast<std::uint16_t>(dev.nDDNSPort & 0xFFFF));
  putWord(b, kDataPortAt, dev.DataPort);
  putWord(b, kMultiPortAt, dev.MultiPort);
  const auto mac = MacTextToBytes(dev.szMac);
  b.replace(kMacAt, int(mac.size()), reinterpret_cast<const char *>(mac.data()), int(mac.size()));
  const auto sn = SNTextToBytes(dev.szSN);
  b.replace(kSnAt, int(sn.size()), reinterpret_cast<const char *>(sn.data()), int(sn.size()));
  b[kDhcpAt] = dev.IpAss == 1 ? 1 : 0;
  putText(b, kNameAt, dev.szName, kNameWidth);
  return b;
}

void UnpackParamBlock(QByteArrayView block, TDevInfo &dev)
{
  block = block.first(qMin<qsizetype>(block.size(), kParamBlockSize));
  dev.szIP = FieldText(block, kIpAt, kAddressWidth);
  dev.szSubMask = FieldText(block, kMaskAt, kAddressWidth);
  dev.szGateway = FieldText(block, kGatewayAt, kAddressWidth);
  dev.szDnsServer = FieldText(block, kDnsAt, kAddressWidth);
  dev.szDnsServer2 = FieldText(block, kDns2At, kAddressWidth);
  dev.Port = word(block, kPortAt);
  dev.nDDNSPort = word(block, kDdnsPortAt);
  dev.DataPort = word(block, kDataPortAt);
  dev.MultiPort = word(block, kMultiPortAt);
  dev.szMac = macAt(block, kMacAt);
  dev.szSN = SNBytesToStr(BytesAt<7>(block, kSnAt));
  const std::uint8_t dhcp = BytesAt<1>(block, kDhcpAt)[0];
  dev.IpAss = dhcp == 1 ? 1 : 0;
  // The windows read the raw byte back from this one-character text, a NUL included.
  dev.szPPPoeUser = QByteArray(1, static_cast<char>(dhcp));
  dev.szName = FieldText(block, kNameAt, kNameWidth);
}

void UnpackOtherBlock(QByteArrayView block, TDevInfo &dev)
{
  block = block.first(qMin<qsizetype>(block.size(), kOtherBlockSize));
  dev.szAcc = FieldText(block, 0, 6);
  dev.szDDnsServer = FieldText(block, 6, 30);
  dev.szMultiIP = FieldText(block, 36, 32);
  dev.nResolution = word(block, 68);
  dev.nLoginDDNSInterval = word(block, 70);
  dev.szDDnsHost = FieldText(block, 72, 64);
  dev.szDDnsUser = FieldText(block, 136, 64);
  dev.szDDnsPwd = FieldText(block, 200, 64);
  dev.szPPPoePwd = FieldText(block, 264, 32);
  dev.szFmtMac = FieldText(block, 296, 32);
}

QByteArray SearchRequest()
{
  return PackHeader(Command::Search, 0);
}

QByteArray QueryRequest(std::uint16_t cmd, const TDevInfo &dev)
{
  return PackHeader(cmd, kParamBlockSize) + PackParamBlock(dev);
}

QByteArray ModifyRequest(std::uint16_t cmd, const TDevInfo &oldinfo, const TDevInfo &newinfo)
{
  return PackHeader(cmd, 2 * kParamBlockSize) + PackParamBlock(oldinfo) + PackParamBlock(newinfo);
}

Message Parse(const QByteArray &datagram)
{
  Message m;
  const std::optional<Header> h = ReadHeader(datagram);
  // A datagram cut short (by the sender or the network) would read as zero bytes: a camera
  // that is not there, or one with a zero address.
  if (!h || h->bodyLength == 0 || datagram.size() < kHeaderSize + qsizetype(h->bodyLength))
    return m;

  Kind kind = Kind::Ignored;
  qsizetype needed = 0;
  switch (h->command) {
  case Command::Search | kReplyBit:
    kind = Kind::SearchReply;
    needed = kSearchReplySize;
    break;
  case Command::OtherParams | kReplyBit:
    kind = Kind::OtherParams;
    needed = kTailAt + kOtherBlockRead;
    break;
  case Command::SoftVersion | kReplyBit:
    kind = Kind::SoftVersion;
    needed = kVersionReplySize;
    break;
  case Command::WebUIVersion | kReplyBit:
    kind = Kind::WebUIVersion;
    needed = kVersionReplySize;
    break;
  default:
    return m;
  }
  if (datagram.size() < needed)
    return m;

  TDevInfo &d = m.dev;
  switch (kind) {
  case Kind::SearchReply:
    if (word(datagram, kResultAt) != 0)
      return m;
    UnpackParamBlock(QByteArrayView(datagram).sliced(kSearchBlockAt, kParamBlockSize), d);
    d.nCnt = Family(FamilyType::K8).parsedLifetime;
    break;
  case Kind::OtherParams:
    d.szMac = macAt(datagram, kReplyBlockAt + kMacAt);
    d.szSN = SNBytesToStr(BytesAt<7>(datagram, kReplyBlockAt + kSnAt));
    UnpackOtherBlock(QByteArrayView(datagram).sliced(kTailAt), d);
    break;
  case Kind::SoftVersion:
    d.szMac = macAt(datagram, kReplyBlockAt + kMacAt);
    d.szVersion = FieldText(datagram, kTailAt, kVersionTextSize);
    break;
  case Kind::WebUIVersion:
    d.szMac = macAt(datagram, kReplyBlockAt + kMacAt);
    d.szPwd = FieldText(datagram, kTailAt, kVersionTextSize);
    break;
  case Kind::Ignored:
    return m;
  }
  d.nDevType = FamilyType::K8;
  m.kind = kind;
  return m;
}

} // namespace K8Codec
