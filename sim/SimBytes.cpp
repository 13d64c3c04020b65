#include "sim/SimBytes.h"

namespace SimBytes {
namespace {

int code(char c)
{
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
      if (++digits > 3)
        return false;
      value = value * 10 + (c - '0');
      continue;
    }
    if (c != '.' || digits == 0 || part == 3 || value > 255)
      return false;
    parts[part++] = value;
    digits = 0;
    value = 0;
  }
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
  const QByteArrayView field = data.sliced(offset, qMin(width, data.size() - offset));
  const qsizetype nul = field.indexOf('\0');
  return (nul < 0 ? field : field.first(nul)).toByteArray();
}

} // namespace SimBytes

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
