#include "sim/SimBytes.h"

#ifdef Q_OS_WIN
#include <optional>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace SimBytes {
namespace {

int code(char c)
{
  // Without the cast, bytes above 127 could turn negative where char is signed.
  return static_cast<unsigned char>(c);
}
int code(QChar c)
{
  return c.unicode();
}

// The numbers of a dotted IPv4 text, read one character at a time; false for anything else.
template <typename Text> bool readQuad(const Text &text, int (&parts)[4])
{
  int part = 0;
  int digits = 0;
  int value = 0;
  for (const auto ch : text) {
    const int c = code(ch);
    if (c >= '0' && c <= '9') {
      // Three digits at most keep value under 1000, so it cannot overflow. Leading zeros are
      // accepted and read as decimal: "010" is 10.
      if (++digits > 3)
        return false;
      value = value * 10 + (c - '0');
      continue;
    }
    // Rejects an empty part ("1..2"), a fourth dot and a part such as 256.
    if (c != '.' || digits == 0 || part == 3 || value > 255)
      return false;
    parts[part++] = value;
    digits = 0;
    value = 0;
  }
  // The last number has no dot after it, so it is checked and stored here; "1.2.3" fails with part
  // at 2.
  if (part != 3 || digits == 0 || value > 255)
    return false;
  parts[3] = value;
  return true;
}

int hexValue(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

} // namespace

bool IsIPv4(QByteArrayView text)
{
  int parts[4];
  return readQuad(text, parts);
}

bool IsIPv4(QStringView text)
{
  int parts[4];
  return readQuad(text, parts);
}

QByteArray AddressBytes(QStringView text)
{
  int parts[4];
  if (!readQuad(text, parts))
    return {};
  QByteArray out(4, '\0');
  for (int i = 0; i < 4; ++i)
    out[i] = static_cast<char>(parts[i]);
  return out;
}

QString AddressText(QByteArrayView data, qsizetype offset)
{
  QString out;
  for (qsizetype i = 0; i < 4; ++i) {
    const qsizetype at = offset + i;
    const unsigned byte = at >= 0 && at < data.size() ? static_cast<unsigned char>(data[at]) : 0u;
    if (i > 0)
      out += QLatin1Char('.');
    out += QString::number(byte);
  }
  return out;
}

// Drops colons and hyphens and raises ASCII letters, so "00:1a-2B" gives "001A2B". Other
// characters stay, which lets any text serve as a key.
QByteArray MacKey(QByteArrayView text)
{
  QByteArray key;
  key.reserve(text.size());
  for (const char c : text) {
    if (c == ':' || c == '-')
      continue;
    key += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return key;
}

QByteArray MacDigits(QByteArrayView text)
{
  QByteArray key = MacKey(text);
  if (key.size() != 12)
    return {};
  for (const char c : key)
    if (hexValue(c) < 0)
      return {};
  return key;
}

QByteArray FieldText(QByteArrayView data, qsizetype offset, qsizetype width)
{
  if (offset < 0 || width <= 0 || offset >= data.size())
    return {};
  // The width is cut to the bytes available, so a field at the end of a short datagram yields what
  // is there.
  const QByteArrayView field = data.sliced(offset, qMin(width, data.size() - offset));
  const qsizetype nul = field.indexOf('\0');
  return (nul < 0 ? field : field.first(nul)).toByteArray();
}

} // namespace SimBytes

#ifndef Q_OS_WIN

bool SimCodePage::select(const QString &name)
{
  constexpr auto flags = QStringConverter::Flag::Stateless;
  const QString wanted = name.trimmed();
  if (wanted.isEmpty() || wanted.compare(QLatin1StringView("System"), Qt::CaseInsensitive) == 0) {
    m_encoder = QStringEncoder(QStringConverter::System, flags);
    m_decoder = QStringDecoder(QStringConverter::System, flags);
    return true;
  }
  const QByteArray converterName = wanted.toLatin1();
  QStringEncoder encoder(converterName.constData(), flags);
  QStringDecoder decoder(converterName.constData(), flags);
  if (!encoder.isValid() || !decoder.isValid())
    return false;
  m_encoder = std::move(encoder);
  m_decoder = std::move(decoder);
  return true;
}

#else // Q_OS_WIN

namespace {

struct SimNamedPage
{
  const char *name; // lower case, as written in a config
  unsigned codePage;
};

// The code pages the simulated cameras are given; "cpNNN" and "windows-NNN" name their number.
constexpr SimNamedPage kSimPages[] = {
    {"gbk", 936},           {"gb2312", 936},   {"cp936", 936},        {"big5", 950},
    {"shift_jis", 932},     {"euc-kr", 949},   {"iso-8859-1", 28591}, {"latin1", 28591},
    {"iso-8859-15", 28605}, {"koi8-r", 20866}, {"utf-8", 65001},
};

std::optional<unsigned> simCodePageNumber(const QString &name)
{
  const QString lower = name.toLower();
  for (const SimNamedPage &page : kSimPages)
    if (lower == QLatin1StringView(page.name))
      return page.codePage;
  for (const QLatin1StringView prefix : {QLatin1StringView("windows-"), QLatin1StringView("cp")}) {
    bool ok = false;
    const uint number = lower.startsWith(prefix) ? QStringView(lower).sliced(prefix.size()).toUInt(&ok) : 0;
    if (ok && number > 0 && number <= 65535)
      return number;
  }
  return std::nullopt;
}

} // namespace

bool SimCodePage::select(const QString &name)
{
  const QString wanted = name.trimmed();
  if (wanted.isEmpty() || wanted.compare(QLatin1StringView("System"), Qt::CaseInsensitive) == 0) {
    m_codePage = 0;
    return true;
  }
  const std::optional<unsigned> number = simCodePageNumber(wanted);
  if (!number || !IsValidCodePage(*number))
    return false;
  m_codePage = *number;
  return true;
}

QByteArray SimCodePage::encode(const QString &text) const
{
  if (text.isEmpty())
    return {};
  const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
  const int units = static_cast<int>(text.size());
  const int size = WideCharToMultiByte(m_codePage, 0, wide, units, nullptr, 0, nullptr, nullptr);
  if (size <= 0)
    return {};
  QByteArray out(size, Qt::Uninitialized);
  WideCharToMultiByte(m_codePage, 0, wide, units, out.data(), size, nullptr, nullptr);
  return out;
}

QString SimCodePage::decode(QByteArrayView bytes) const
{
  if (bytes.isEmpty())
    return {};
  const int size = static_cast<int>(bytes.size());
  const int units = MultiByteToWideChar(m_codePage, 0, bytes.data(), size, nullptr, 0);
  if (units <= 0)
    return {};
  std::vector<wchar_t> wide(static_cast<std::size_t>(units));
  MultiByteToWideChar(m_codePage, 0, bytes.data(), size, wide.data(), units);
  return QString::fromWCharArray(wide.data(), units);
}

#endif // Q_OS_WIN
