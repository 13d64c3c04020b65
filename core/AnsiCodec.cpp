#include "core/AnsiCodec.h"

#ifdef Q_OS_WIN
#include "core/CodePageNames.h"

#include <algorithm>
#include <limits>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

bool isSystemName(const QString &trimmed)
{
  return trimmed.isEmpty() || trimmed.compare(u"System", Qt::CaseInsensitive) == 0;
}

} // namespace

AnsiCodec &AnsiCodec::instance()
{
  static AnsiCodec codec;
  return codec;
}

QString AnsiCodec::codePageName() const
{
  if (m_name != u"System")
    return m_name;
#ifdef Q_OS_WIN
  return QStringLiteral("CP%1").arg(GetACP());
#else
  return QStringLiteral("UTF-8"); // what Qt takes the system's encoding to be on Unix
#endif
}

#ifndef Q_OS_WIN

bool AnsiCodec::setCodePage(const QString &name)
{
  constexpr auto flags = QStringConverter::Flag::Stateless;
  const QString trimmed = name.trimmed();
  if (isSystemName(trimmed)) {
    m_name = QStringLiteral("System");
    m_decoder = QStringDecoder(QStringConverter::System, flags);
    m_encoder = QStringEncoder(QStringConverter::System, flags);
    return true;
  }
  const QByteArray encodingName = trimmed.toLatin1();
  QStringDecoder decoder(encodingName.constData(), flags);
  QStringEncoder encoder(encodingName.constData(), flags);
  if (!decoder.isValid() || !encoder.isValid())
    return false;
  m_name = trimmed;
  m_decoder = std::move(decoder);
  m_encoder = std::move(encoder);
  return true;
}

QString AnsiCodec::toUnicode(const QByteArray &bytes) const
{
  return m_decoder.decode(bytes);
}

QByteArray AnsiCodec::fromUnicode(const QString &text) const
{
  return m_encoder.encode(text);
}

bool AnsiCodec::fits(const QString &text) const
{
  // A round trip is the one test every converter supports: a replaced character comes back
  // as something else.
  return toUnicode(fromUnicode(text)) == text;
}

#else // Q_OS_WIN

namespace {

// Code pages whose conversions take no flags and cannot tell a replaced character (the
// ISO-2022 and ISCII families, HZ, UTF-7, Symbol).
bool takesNoFlags(UINT codePage)
{
  return codePage == 42 || (codePage >= 50220 && codePage <= 50229) || codePage == 52936 ||
         (codePage >= 57002 && codePage <= 57011) || codePage == 65000;
}

// Every character has a place in these: only a lone surrogate cannot be converted, and the
// system reports it as an error rather than by the used-default flag.
bool encodesAllUnicode(UINT codePage)
{
  return codePage == CP_UTF8 || codePage == 54936;
}

// Texts of the wire and the record are far shorter than the system calls can count.
int callSize(qsizetype size)
{
  return static_cast<int>(std::min<qsizetype>(size, std::numeric_limits<int>::max()));
}

QString decode(UINT codePage, const QByteArray &bytes, DWORD flags)
{
  if (bytes.isEmpty())
    return {};
  const int inSize = callSize(bytes.size());
  const int units = MultiByteToWideChar(codePage, flags, bytes.constData(), inSize, nullptr, 0);
  if (units <= 0)
    return {};
  std::vector<wchar_t> wide(static_cast<std::size_t>(units));
  MultiByteToWideChar(codePage, flags, bytes.constData(), inSize, wide.data(), units);
  return QString::fromWCharArray(wide.data(), units);
}

// The bytes of the text; usedDefault (when given) tells whether a character had no place.
QByteArray encode(UINT codePage, const QString &text, DWORD flags, BOOL *usedDefault)
{
  if (text.isEmpty())
    return {};
  const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
  const int inSize = callSize(text.size());
  const int size = WideCharToMultiByte(codePage, flags, wide, inSize, nullptr, 0, nullptr, usedDefault);
  if (size <= 0)
    return {};
  QByteArray out(size, Qt::Uninitialized);
  WideCharToMultiByte(codePage, flags, wide, inSize, out.data(), size, nullptr, usedDefault);
  return out;
}

} // namespace

bool AnsiCodec::setCodePage(const QString &name)
{
  const QString trimmed = name.trimmed();
  if (isSystemName(trimmed)) {
    m_name = QStringLiteral("System");
    m_codePage = 0;
    return true;
  }
  const std::optional<unsigned> codePage = WindowsCodePage(trimmed);
  if (!codePage || !IsValidCodePage(*codePage))
    return false;
  m_name = trimmed;
  m_codePage = *codePage;
  return true;
}

QString AnsiCodec::toUnicode(const QByteArray &bytes) const
{
  // Bytes without a character become U+FFFD, as in Qt's own converters.
  return decode(m_codePage ? m_codePage : GetACP(), bytes, 0);
}

QByteArray AnsiCodec::fromUnicode(const QString &text) const
{
  const UINT codePage = m_codePage ? m_codePage : GetACP();
  if (encodesAllUnicode(codePage) || takesNoFlags(codePage))
    return encode(codePage, text, 0, nullptr);
  // No look-alike ("A" for "Ā"): a character without a place becomes the default "?".
  return encode(codePage, text, WC_NO_BEST_FIT_CHARS, nullptr);
}

bool AnsiCodec::fits(const QString &text) const
{
  if (text.isEmpty())
    return true;
  const UINT codePage = m_codePage ? m_codePage : GetACP();
  if (encodesAllUnicode(codePage))
    return !encode(codePage, text, WC_ERR_INVALID_CHARS, nullptr).isEmpty();
  if (takesNoFlags(codePage)) // nothing to ask the system: a replaced character does not come back
    return decode(codePage, encode(codePage, text, 0, nullptr), 0) == text;
  BOOL usedDefault = FALSE;
  const QByteArray bytes = encode(codePage, text, WC_NO_BEST_FIT_CHARS, &usedDefault);
  // And the bytes read back as the text: no look-alike slipped through.
  return !usedDefault && decode(codePage, bytes, MB_ERR_INVALID_CHARS) == text;
}

#endif // Q_OS_WIN
