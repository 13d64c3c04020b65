#include "discovery/codecs/ReplyBytes.h"

#include "core/AnsiCodec.h"

#include <cstring>
#include <string_view>

void AssignBytes(QByteArray &dst, QByteArrayView src)
{
  if (!dst.isDetached())
    dst = QByteArray(); // resizing a shared array would first copy what is about to be overwritten
  dst.resize(src.size());
  if (!src.isEmpty())
    std::memcpy(dst.data(), src.data(), static_cast<std::size_t>(src.size()));
}

qsizetype FindBytes(QByteArrayView text, QByteArrayView needle, qsizetype from)
{
  if (from < 0 || from > text.size())
    return -1;
  const std::string_view hay(text.data(), static_cast<std::size_t>(text.size()));
  const std::size_t at = hay.find(std::string_view(needle.data(), static_cast<std::size_t>(needle.size())),
                                  static_cast<std::size_t>(from));
  return at == std::string_view::npos ? -1 : static_cast<qsizetype>(at);
}

QByteArrayView TrimControls(QByteArrayView text)
{
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!text.isEmpty() && blank(text.front()))
    text = text.sliced(1);
  while (!text.isEmpty() && blank(text.back()))
    text.chop(1);
  return text;
}

qsizetype ByteOffsetOfChar(QByteArrayView text, qsizetype n)
{
  if (n <= 0)
    return 0;
  // ASCII bytes are one character each in every code page the cameras use.
  const qsizetype ascii = qMin(n, text.size());
  qsizetype i = 0;
  while (i < ascii && static_cast<unsigned char>(text[i]) < 0x80)
    ++i;
  if (i == ascii)
    return ascii;
  const QString decoded = FromAnsi(text.toByteArray());
  if (n >= decoded.size())
    return text.size();
  const QByteArray head = ToAnsi(decoded.left(n));
  return text.startsWith(head) ? head.size() : -1;
}

QByteArrayView AfterChars(QByteArrayView text, qsizetype n, QByteArray &storage)
{
  const qsizetype at = ByteOffsetOfChar(text, n);
  if (at >= 0)
    return text.sliced(at);
  storage = ToAnsi(FromAnsi(text.toByteArray()).mid(n));
  return storage;
}

QByteArrayView FirstChars(QByteArrayView text, qsizetype n, QByteArray &storage)
{
  const qsizetype at = ByteOffsetOfChar(text, n);
  if (at >= 0)
    return text.first(at);
  storage = ToAnsi(FromAnsi(text.toByteArray()).left(n));
  return storage;
}
