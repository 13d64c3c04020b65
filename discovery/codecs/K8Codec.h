#pragma once

#include "core/DevInfo.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <optional>

// The K8 family's binary protocol (8-byte header, 128-byte parameter block) as pure functions:
// no sockets. All integers on the wire are little-endian.
namespace K8Codec {

constexpr int kHeaderSize = 8;
constexpr int kParamBlockSize = 128;
constexpr int kOtherBlockSize = 344;
constexpr int kVersionTextSize = 16;
constexpr int kNameWidth = 24; // the name field of the parameter block (a longer name is cut)
constexpr int kSearchRequestSize = kHeaderSize;
constexpr int kQueryRequestSize = kHeaderSize + kParamBlockSize;                    // 136
constexpr int kModifyRequestSize = kHeaderSize + 2 * kParamBlockSize;               // 264
constexpr int kSearchReplySize = kHeaderSize + 4 + kParamBlockSize;                 // 140
constexpr int kOtherReplySize = kHeaderSize + kParamBlockSize + kOtherBlockSize;    // 480
constexpr int kVersionReplySize = kHeaderSize + kParamBlockSize + kVersionTextSize; // 152

// Request commands; a reply carries its request's command with kReplyBit set.
namespace Command {
constexpr std::uint16_t Search = 3841;
constexpr std::uint16_t Modify = 3842;
constexpr std::uint16_t OtherParams = 3855;
constexpr std::uint16_t SoftVersion = 3858;
constexpr std::uint16_t WebUIVersion = 3859;
} // namespace Command
constexpr std::uint16_t kReplyBit = 0x8000;

struct Header
{
  std::uint16_t command = 0;
  std::uint16_t bodyLength = 0; // bytes after the header
};

// 0x10 0x10, the command, two zero bytes, the body length.
QByteArray PackHeader(std::uint16_t command, std::uint16_t bodyLength);
// Nothing when the datagram is shorter than a header.
std::optional<Header> ReadHeader(QByteArrayView datagram);

// Hex text to bytes, two digits a byte, high digit first. A digit at or above 'A' counts as
// its letter value plus 10, any other as its distance from '0', and the byte keeps the low
// 8 bits, so lower case or junk is packed by the same arithmetic instead of being refused
// (records hold upper-case text read from the cameras). Digits missing from a short text
// count as 0; extra digits are not read. Never reads past the text.
std::array<std::uint8_t, 6> MacTextToBytes(const QByteArray &text);
std::array<std::uint8_t, 7> SNTextToBytes(const QByteArray &text);

// The 128-byte parameter block of a record and back. Texts are cut to their field and
// NUL-padded (a text that fills its field has no NUL); the DHCP byte is 1 only for IpAss 1.
QByteArray PackParamBlock(const TDevInfo &dev);
// Reads block (zero past its end) into dev's parameter-block fields; the others stay.
void UnpackParamBlock(QByteArrayView block, TDevInfo &dev);
// Reads the 344-byte other-parameter block (zero past its end) into dev; the others stay.
void UnpackOtherBlock(QByteArrayView block, TDevInfo &dev);

// Header only, body length 0.
QByteArray SearchRequest();
// One of the three detail queries: header with cmd, then the block packed from dev.
QByteArray QueryRequest(std::uint16_t cmd, const TDevInfo &dev);
// Header with cmd, the block of the old settings (addresses the camera), the block of the new.
QByteArray ModifyRequest(std::uint16_t cmd, const TDevInfo &oldinfo, const TDevInfo &newinfo);

enum class Kind {
  Ignored,      // not a reply we read: noise, our own requests, a cut-off or refused reply
  SearchReply,  // dev: a whole record (family K8, lifetime set)
  OtherParams,  // dev: MAC, serial number and the other-parameter block's fields
  SoftVersion,  // dev: MAC and szVersion
  WebUIVersion, // dev: MAC and szPwd
};

struct Message
{
  Kind kind = Kind::Ignored;
  TDevInfo dev; // nDevType is K8 for every kind but Ignored
};

// Classifies one received datagram. A datagram shorter than its header's body length, or
// shorter than the fields its command is read from, is ignored whole.
Message Parse(const QByteArray &datagram);

} // namespace K8Codec
