#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>

// Readers of fixed byte slots (a text of n bytes plus one terminator byte).

// Bytes from the first to the one before last: non-zero bytes are kept; a zero byte ends the
// text when the next byte is zero too and is skipped otherwise. So UTF-16 text made of ASCII
// characters reads as 8-bit text. At most 256 characters.
QByteArray ByteBufToStr(QByteArrayView slot);

// Every non-zero byte of the slot, no early stop. At most 256 characters.
QByteArray ByteBufToStrAll(QByteArrayView slot);

// N bytes of data starting at offset; bytes past the end read as zero.
template <std::size_t N> std::array<std::uint8_t, N> BytesAt(QByteArrayView data, qsizetype offset)
{
  std::array<std::uint8_t, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    const qsizetype at = offset + static_cast<qsizetype>(i);
    if (at >= 0 && at < data.size())
      out[i] = static_cast<std::uint8_t>(data[at]);
  }
  return out;
}

// The text in a NUL-padded field: up to its first NUL or the end of the field (or of data).
QByteArray FieldText(QByteArrayView data, qsizetype offset, qsizetype width);
