#include "discovery/WCodec.h"

#include "core/AddressText.h"
#include "core/AnsiCodec.h"
#include "core/ByteSlots.h"
#include "core/Families.h"

#include <QStringDecoder>
#include <QtEndian>

namespace WCodec {
namespace {

enum Operation : quint16 { SearchOp = 0, ReplyOp = 1, SetOp = 2 };

constexpr int kShortBody = 65;
constexpr int kLongBody = 195;
constexpr int kReadLimit = kHeaderSize + 256; // the most of a reply that is looked at

QByteArray header(Operation op, quint32 bodyLength)
{
  QByteArray h(kHeaderSize, '\0');
  h.replace(0, 4, "MO_I");
  qToLittleEndian<quint16>(op, h.data() + 4);
  qToLittleEndian<quint32>(bodyLength, h.data() + 15);
  return h;
}

void putText(QByteArray &out, int offset, const QByteArray &text, int width)
{
  const QByteArray cut = text.left(width);
  out.replace(offset, cut.size(), cut);
}

// The cameras send names in UTF-8; the record holds them in the code page. A name that is not
// valid UTF-8 (a camera set up by an older tool) keeps its bytes as they came, rather than
// turning into replacement characters.
QByteArray nameText(const QByteArray &utf8)
{
  bool ascii = true;
  for (char c : utf8)
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii)
    return utf8;
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString text = decoder.decode(utf8);
  return decoder.hasError() ? utf8 : ToAnsi(text);
}

QByteArray dotted(const QByteArray &data, int offset)
{
  return IPBytesToStr(BytesAt<4>(data, offset));
}

} // namespace

QByteArray SearchRequest()
{
  return header(SearchOp, 4) + QByteArray("\0\0\0\1", 4);
}

std::optional<TDevInfo> ParseReply(const QByteArray &datagram)
{
  if (!datagram.contains("MO_I"))
    return std::nullopt;
  QByteArray d = datagram.left(kReadLimit);
  d.append(QByteArray(kReadLimit - d.size(), '\0')); // bytes past the end read as zero
  const quint16 op = qFromLittleEndian<quint16>(d.constData() + 4);
  const quint32 bodyLength = qFromLittleEndian<quint32>(d.constData() + 15);
  if (op != ReplyOp || (bodyLength != kShortBody && bodyLength != kLongBody))
    return std::nullopt;
  // A cut-off reply would list a camera made of zero bytes.
  if (datagram.size() < kHeaderSize + static_cast<qsizetype>(bodyLength))
    return std::nullopt;

  TDevInfo r;
  r.szMac = FieldText(d, 23, 13);
  r.szFmtMac = NormalizeMac(r.szMac);
  r.szName = nameText(FieldText(d, 36, 21));
  r.szIP = dotted(d, 57);
  r.szSubMask = dotted(d, 61);
  r.szGateway = dotted(d, 65);
  r.szDnsServer = dotted(d, 69);
  r.szVersion = dotted(d, 77) + ':' + dotted(d, 81);
  r.Port = qFromBigEndian<quint16>(d.constData() + 85);
  if (bodyLength == kLongBody) {
    r.IpAss = d[87] == 1 ? 1 : 0;
    r.szDDnsServer = FieldText(d, 88, 65);
    r.szDDnsUser = FieldText(d, 153, 65);
  } else {
    r.IpAss = 2; // the short reply says nothing about DHCP
  }
  r.nDevType = FamilyType::W;
  r.nCnt = Family(FamilyType::W).parsedLifetime;
  return r;
}

SetRequest BuildSetRequest(const QByteArray &user, const QByteArray &pwd, const TDevInfo &info)
{
  SetRequest out;
  struct Address
  {
    const char *what;
    const QByteArray &text;
    int offset;
  };
  const Address addresses[] = {{"IP address", info.szIP, 66},
                               {"subnet mask", info.szSubMask, 70},
                               {"gateway", info.szGateway, 74},
                               {"DNS server", info.szDnsServer, 78}};
  QByteArray d = header(SetOp, kSetRequestSize - kHeaderSize);
  d.append(QByteArray(kSetRequestSize - kHeaderSize, '\0'));
  for (const Address &a : addresses) {
    if (!IsValidIPv4(a.text)) {
      out.error = QStringLiteral("The %1 \"%2\" is not a valid IPv4 address.")
                      .arg(QString::fromLatin1(a.what), FromAnsi(a.text));
      return out;
    }
    const auto bytes = IPStrToBytes(QString::fromLatin1(a.text)).bytes.value();
    d.replace(a.offset, 4, reinterpret_cast<const char *>(bytes.data()), 4);
  }
  putText(d, 27, info.szMac, 13);
  putText(d, 40, user, 13);
  putText(d, 53, pwd, 13);
  qToBigEndian<quint16>(info.Port, d.data() + 82);
  out.datagram = d;
  return out;
}

} // namespace WCodec
