#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#ifndef Q_OS_WIN
#include <QStringDecoder>
#include <QStringEncoder>
#endif

// The camera side's own byte and text helpers. They are written apart from the finder's on
// purpose: were both sides to share one helper, a mistake in it would be made on both ends of
// the wire alike and every end-to-end test would still pass.

namespace SimBytes {

// True for exactly four dot-separated decimal numbers of one to three digits, each 0..255.
bool IsIPv4(QByteArrayView text);
bool IsIPv4(QStringView text);

// The four bytes of a dotted IPv4 text in wire order; empty when it is not one (IsIPv4).
QByteArray AddressBytes(QStringView text);

// "a.b.c.d" from the four bytes at offset; bytes past the end of data count as zero.
QString AddressText(QByteArrayView data, qsizetype offset);

// A MAC text as cameras compare it: without ":" and "-", letters in upper case.
QByteArray MacKey(QByteArrayView text);

// The 12 upper-case hex digits of a MAC written with or without ":" or "-" between its bytes;
// empty when the text is not such a MAC.
QByteArray MacDigits(QByteArrayView text);

// The text of a NUL-padded field: from offset up to the first NUL, the end of the field or the
// end of data, whichever comes first.
QByteArray FieldText(QByteArrayView data, qsizetype offset, qsizetype width);

} // namespace SimBytes

// The cameras' 8-bit code page: "System" (any case, or empty) is the locale's encoding; any
// other name must be one the platform's converters know ("GBK", "windows-1252", ...). Qt on
// Windows knows few by name (no ICU there): the system converts, by code page number.
class SimCodePage
{
public:
  SimCodePage() = default;
  explicit SimCodePage(const QString &name) { select(name); }

  // False, and no change, for a name the platform does not know.
  bool select(const QString &name);

#ifdef Q_OS_WIN
  QByteArray encode(const QString &text) const;
  QString decode(QByteArrayView bytes) const;

private:
  unsigned m_codePage = 0; // CP_ACP: the system's code page
#else
  QByteArray encode(const QString &text) const
  {
    return m_encoder.encode(text);
  }
  QString decode(QByteArrayView bytes) const
  {
    return m_decoder.decode(bytes);
  }

private:
  // Stateless: every call is one whole text, so a cut-off sequence never leaks into the next.
  mutable QStringEncoder m_encoder{QStringConverter::System, QStringConverter::Flag::Stateless};
  mutable QStringDecoder m_decoder{QStringConverter::System, QStringConverter::Flag::Stateless};
#endif
};
