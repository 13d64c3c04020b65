#include "hostnet/AdapterInventory.h"

#include "core/AnsiCodec.h"
#include "core/ByteSlots.h"

#include <algorithm>
#include <cstring>

// Readers index into the block by slot widths: no padding, nothing else in it.
static_assert(sizeof(AdapterRecord) == AdapterRecord::kNameWidth + 5 * AdapterRecord::kValueWidth);

namespace {

constexpr qsizetype kMinDns2Chars = 7; // "1.1.1.1"

// Covers the whole slot, zeros included; the readers find the end of the text themselves.
template <std::size_t N> QByteArrayView view(const std::array<char, N> &slot)
{
  return QByteArrayView(slot.data(), static_cast<qsizetype>(slot.size()));
}

// UTF-16 little-endian, as the system stores these values; the rest of the slot stays zero.
void putWide(std::array<char, AdapterRecord::kValueWidth> &slot, QStringView text)
{
  slot.fill('\0');
  // At most 63 units are copied, which is 126 of the 128 bytes, so the last two stay zero as
  // terminator.
  const qsizetype n = std::min(text.size(), AdapterRecord::kValueMaxChars);
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t unit = text[i].unicode();
    // Low byte first, whatever the host's byte order: "1" (0x0031) becomes 31 00.
    slot[static_cast<std::size_t>(2 * i)] = static_cast<char>(unit & 0xff);
    slot[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>(unit >> 8);
  }
}

AdapterSource &processSource()
{
  static AdapterSource source;
  return source;
}

} // namespace

bool GetAdapterList(AdapterList &list)
{
  const AdapterSource &source = processSource();
  return source ? source(list) : GetSystemAdapterList(list);
}

void SetProcessAdapterSource(AdapterSource source)
{
  processSource() = std::move(source);
}

QByteArray AdapterRecord::name() const
{
  return FieldText(view(szName), 0, static_cast<qsizetype>(szName.size()));
}
QByteArray AdapterRecord::gateway() const
{
  return ByteBufToStr(view(szGateway));
}
QByteArray AdapterRecord::ip() const
{
  return ByteBufToStr(view(szIP));
}
QByteArray AdapterRecord::mask() const
{
  return ByteBufToStr(view(szMask));
}
QByteArray AdapterRecord::dns1() const
{
  return ByteBufToStr(view(szDns1));
}
QByteArray AdapterRecord::dns2() const
{
  return ByteBufToStr(view(szDns2));
}

void AdapterRecord::setName(QByteArrayView ansi)
{
  // Clears the tail of a longer earlier name and supplies the terminator.
  szName.fill('\0');
  const qsizetype n = std::min(ansi.size(), kNameMaxChars);
  // An empty view may carry a null pointer, which memcpy must not get even for zero bytes.
  if (n > 0)
    std::memcpy(szName.data(), ansi.data(), static_cast<std::size_t>(n));
}
void AdapterRecord::setGateway(QStringView text)
{
  putWide(szGateway, text);
}
void AdapterRecord::setIP(QStringView text)
{
  putWide(szIP, text);
}
void AdapterRecord::setMask(QStringView text)
{
  putWide(szMask, text);
}
void AdapterRecord::setDns1(QStringView text)
{
  putWide(szDns1, text);
}
void AdapterRecord::setDns2(QStringView text)
{
  putWide(szDns2, text);
}

bool AdapterRecord::hasAddress() const
{
  const QByteArray text = ip();
  return !text.isEmpty() && text != "0.0.0.0";
}

void FreeAdapterList(AdapterList &list)
{
  list.clear();
}

NameServerPair SplitNameServers(QStringView text)
{
  const qsizetype comma = text.indexOf(u',');
  if (comma < 0)
    return {text.toString(), {}};
  QStringView rest = text.sliced(comma + 1);
  const auto end = std::find_if(rest.begin(), rest.end(), [](QChar c) { return c == u' ' || c == u','; });
  rest = rest.first(end - rest.begin());
  return {text.first(comma).toString(), rest.size() < kMinDns2Chars ? QString() : rest.toString()};
}

std::vector<PcAddress> PcAddressesNow(const AdapterSource &source)
{
  AdapterList cards;
  source(cards);
  std::vector<PcAddress> out;
  for (const auto &card : cards)
    out.push_back(
        {FromAnsi(card->name()), QString::fromLatin1(card->ip()), QString::fromLatin1(card->mask())});
  FreeAdapterList(cards);
  return out;
}
