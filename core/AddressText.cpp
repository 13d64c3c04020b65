#include "core/AddressText.h"

#include "core/TextSplit.h"

#include <QStringList>

#include <bit>

namespace {

QByteArray hexUpper(std::span<const std::uint8_t> bytes)
{
  return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()))
      .toHex()
      .toUpper();
}

// A whole decimal integer with an optional sign, as a 64-bit value when it fits 32 bits.
std::optional<qint64> parseInteger(QStringView part)
{
  bool ok = false;
  const int value = part.toInt(&ok, 10);
  // toInt skips blanks around a number, so " 5" would pass without these tests. A sign is still
  // accepted: "-1" gives -1, which IPStrToBytes stores as 255.
  if (!ok || part.isEmpty() || part.front().isSpace() || part.back().isSpace())
    return std::nullopt;
  return value;
}

} // namespace

QByteArray IPBytesToStr(std::span<const std::uint8_t, 4> b)
{
  return QByteArray::number(b[0]) + '.' + QByteArray::number(b[1]) + '.' + QByteArray::number(b[2]) + '.' +
         QByteArray::number(b[3]);
}

IpBytesResult IPStrToBytes(const QString &text)
{
  IpBytesResult result;
  std::array<std::uint8_t, 4> bytes{};
  QStringView rest(text);
  for (std::uint8_t &byte : bytes) {
    const qsizetype dot = rest.indexOf(u'.');
    const QStringView part = dot < 0 ? rest : rest.left(dot);
    const std::optional<qint64> value = parseInteger(part);
    if (!value) {
      result.error = QStringLiteral("'%1' is not a valid integer value").arg(part);
      return result;
    }
    byte = static_cast<std::uint8_t>(*value & 0xFF);
    rest = dot < 0 ? QStringView() : rest.mid(dot + 1);
  }
  result.bytes = bytes;
  return result;
}

bool IsValidIPv4(QStringView text)
{
  int parts = 0;
  qsizetype start = 0;
  // The "or equal" catches a trailing dot: in "1.2.3.4." it allows one more pass, which finds an
  // empty part and refuses the text.
  while (start <= text.size()) {
    qsizetype dot = text.indexOf(u'.', start);
    if (dot < 0)
      dot = text.size();
    const QStringView part = text.mid(start, dot - start);
    // At most three digits keeps the value at 999 or below, so it cannot overflow. Leading zeros
    // are allowed and read as decimal: "010" is 10.
    if (part.isEmpty() || part.size() > 3)
      return false;
    int value = 0;
    for (QChar c : part) {
      if (c < u'0' || c > u'9')
        return false;
      value = value * 10 + (c.unicode() - u'0');
    }
    if (value > 255 || ++parts > 4)
      return false;
    start = dot + 1;
  }
  return parts == 4;
}

bool IsValidIPv4(const QByteArray &text)
{
  return IsValidIPv4(QStringView(QString::fromLatin1(text)));
}

std::optional<std::uint32_t> IPv4Value(QStringView text)
{
  const QStringView t = text.trimmed();
  if (!IsValidIPv4(t))
    return std::nullopt;
  const auto b = *IPStrToBytes(t.toString()).bytes;
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

QString IPv4Text(std::uint32_t v)
{
  return QStringLiteral("%1.%2.%3.%4").arg(v >> 24).arg((v >> 16) & 0xFF).arg((v >> 8) & 0xFF).arg(v & 0xFF);
}

std::optional<int> CameraMaskPrefix(std::uint32_t mask)
{
  const int ones = std::countl_one(mask);
  if (ones < 1 || ones > 30 || std::countr_zero(mask) != 32 - ones)
    return std::nullopt;
  return ones;
}

QByteArray MacBytesToStr(std::span<const std::uint8_t, 6> bytes)
{
  return hexUpper(bytes);
}

QByteArray SNBytesToStr(std::span<const std::uint8_t, 7> bytes)
{
  return hexUpper(bytes);
}

QByteArray NormalizeMac(const QByteArray &text)
{
  QByteArray out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '-' || c == ':')
      continue;
    // A blank stands for a missing leading zero: " 1:2a" becomes "012A".
    out.append(c == ' ' ? '0' : c);
  }
  return out.toUpper();
}

int CompareDotted(const QString &a, const QString &b)
{
  QStringList pa, pb;
  SplitText(a, QStringLiteral("."), pa);
  SplitText(b, QStringLiteral("."), pb);
  if (pa.size() != pb.size())
    return QString::compare(a, b, Qt::CaseInsensitive);
  for (qsizetype i = 0; i < pa.size(); ++i) {
    const qint64 x = parseInteger(pa[i]).value_or(0);
    const qint64 y = parseInteger(pb[i]).value_or(0);
    if (x != y)
      return x < y ? -1 : 1;
  }
  return 0;
}

QString GetIPThirdPart(const QString &ip)
{
  QStringView rest(ip);
  for (int i = 0; i < 2; ++i) {
    const qsizetype dot = rest.indexOf(u'.');
    if (dot < 0)
      return {};
    rest = rest.mid(dot + 1);
  }
  const qsizetype dot = rest.indexOf(u'.');
  return dot < 0 ? QString() : rest.left(dot).toString();
}

QString ReplaceIPThirdPart(const QString &ip, const QString &part)
{
  const qsizetype d1 = ip.indexOf(u'.');
  const qsizetype d2 = d1 < 0 ? -1 : ip.indexOf(u'.', d1 + 1);
  const qsizetype d3 = d2 < 0 ? -1 : ip.indexOf(u'.', d2 + 1);
  if (d3 < 0)
    return ip; // not an address with three dots: nothing to replace
  return ip.left(d2 + 1) + part + ip.mid(d3);
}
