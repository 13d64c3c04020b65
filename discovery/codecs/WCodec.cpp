#include "discovery/codecs/WCodec.h"

#include "core/AddressText.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/codecs/ReplyBytes.h"

#include <QStringDecoder>
#include <QtEndian>

#include <array>
#include <cstring>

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
void assignName(QByteArray &dst, QByteArrayView utf8)
{
  bool ascii = true;
  for (char c : utf8)
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) {
    AssignBytes(dst, utf8);
    return;
  }
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString text = decoder.decode(utf8);
  if (decoder.hasError())
    AssignBytes(dst, utf8);
  else
    dst = ToAnsi(text);
}

// The text in a NUL-padded field of the (padded) reply: up to its first NUL or its end.
QByteArrayView field(const char *reply, int offset, int width)
{
  const QByteArrayView f(reply + offset, width);
  const qsizetype nul = f.indexOf('\0');
  return nul < 0 ? f : f.first(nul);
}

// "a.b.c.d" of the four bytes at p, written at out; returns the end.
char *writeDotted(char *out, const char *p)
{
  for (int i = 0; i < 4; ++i) {
    unsigned v = static_cast<unsigned char>(p[i]);
    if (i > 0)
      *out++ = '.';
    if (v >= 100)
      *out++ = static_cast<char>('0' + v / 100);
    if (v >= 10)
      *out++ = static_cast<char>('0' + v / 10 % 10);
    *out++ = static_cast<char>('0' + v % 10);
  }
  return out;
}

void assignDotted(QByteArray &dst, const char *p)
{
  char text[16];
  AssignBytes(dst, QByteArrayView(text, writeDotted(text, p) - text));
}

} // namespace

QByteArray SearchRequest()
{
  return header(SearchOp, 4) + QByteArray("\0\0\0\1", 4);
}

std::optional<TDevInfo> ParseReply(QByteArrayView datagram)
{
  TDevInfo r;
  if (!ParseReply(datagram, r))
    return std::nullopt;
  return r;
}

bool ParseReply(QByteArrayView datagram, TDevInfo &r)
{
  if (!datagram.contains("MO_I"))
    return false;
  // Bytes past the end read as zero.
  std::array<char, kReadLimit> d{};
  std::memcpy(d.data(), datagram.data(),
              static_cast<std::size_t>(qMin<qsizetype>(datagram.size(), kReadLimit)));
  const quint16 op = qFromLittleEndian<quint16>(d.data() + 4);
  const quint32 bodyLength = qFromLittleEndian<quint32>(d.data() + 15);
  if (op != ReplyOp || (bodyLength != kShortBody && bodyLength != kLongBody))
    return false;
  // A cut-off reply would list a camera made of zero bytes.
  if (datagram.size() < kHeaderSize + static_cast<qsizetype>(bodyLength))
    return false;

  const QByteArrayView mac = field(d.data(), 23, 13);
  if (r.szMac != mac) {
    AssignBytes(r.szMac, mac);
    r.szFmtMac = NormalizeMac(r.szMac);
  }
  assignName(r.szName, field(d.data(), 36, kNameWidth));
  assignDotted(r.szIP, d.data() + 57);
  assignDotted(r.szSubMask, d.data() + 61);
  assignDotted(r.szGateway, d.data() + 65);
  assignDotted(r.szDnsServer, d.data() + 69);
  char version[32];
  char *end = writeDotted(version, d.data() + 77);
  *end++ = ':';
  end = writeDotted(end, d.data() + 81);
  AssignBytes(r.szVersion, QByteArrayView(version, end - version));
  r.Port = qFromBigEndian<quint16>(d.data() + 85);
  if (bodyLength == kLongBody) {
    r.IpAss = d[87] == 1 ? 1 : 0;
    AssignBytes(r.szDDnsServer, field(d.data(), 88, 65));
    AssignBytes(r.szDDnsUser, field(d.data(), 153, 65));
  } else {
    r.IpAss = 2; // the short reply says nothing about DHCP
    r.szDDnsServer.resize(0);
    r.szDDnsUser.resize(0);
  }
  r.nDevType = FamilyType::W;
  r.nCnt = Family(FamilyType::W).parsedLifetime;
  return true;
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
