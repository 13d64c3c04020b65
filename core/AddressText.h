#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// Conversions between IPv4 addresses, MAC and serial numbers as bytes and as text, and the
// dotted-number helpers the lists and dialogs share.

// "192.168.0.255": the four bytes as unsigned decimals in byte order.
QByteArray IPBytesToStr(std::span<const std::uint8_t, 4> bytes);

// Result of IPStrToBytes: the bytes, or the conversion error that names the offending part.
struct IpBytesResult
{
  std::optional<std::array<std::uint8_t, 4>> bytes;
  QString error;
  bool ok() const { return bytes.has_value(); }
};

// Each of the first four dotted parts as an integer, stored in one byte (low 8 bits, so 300
// becomes 44); anything after a fourth "." is ignored. A part that is not a decimal integer
// (empty included) fails.
IpBytesResult IPStrToBytes(const QString &text);

// True when text is exactly four dotted decimal numbers 0..255 ("10.0.0.1"): the form an
// address must have before it is sent, or becomes a host, a URL or a header.
bool IsValidIPv4(QStringView text);
bool IsValidIPv4(const QByteArray &text);

// A valid address (IsValidIPv4, blanks around it ignored) as a number in host order.
std::optional<std::uint32_t> IPv4Value(QStringView text);
// The number as "a.b.c.d".
QString IPv4Text(std::uint32_t address);
// The prefix length of a mask a camera on a network can use: contiguous ones, with room for a
// network, a broadcast and at least two hosts (/1 to /30). Nothing otherwise.
std::optional<int> CameraMaskPrefix(std::uint32_t mask);

// 12 (MAC) or 14 (serial number) upper-case hex digits, no separators.
QByteArray MacBytesToStr(std::span<const std::uint8_t, 6> bytes);
QByteArray SNBytesToStr(std::span<const std::uint8_t, 7> bytes);

// Without "-" and ":", each blank replaced by "0", upper case.
QByteArray NormalizeMac(const QByteArray &text);

// Part-wise numeric comparison of dotted texts with equal part counts (a non-number part counts
// as 0); otherwise the case-insensitive text comparison. Negative, zero or positive.
int CompareDotted(const QString &a, const QString &b);

// The third dotted part ("1" of 192.168.1.100); empty with fewer than three dots.
QString GetIPThirdPart(const QString &ip);

// ip with its third dotted part replaced.
QString ReplaceIPThirdPart(const QString &ip, const QString &part);
