/*
 * Answers K8 binary datagrams for one simulated camera: handle checks header and length, then
 * replies to searches and queries or passes a modify on to be applied silently. paramBlock writes
 * the 128-byte layout that modify reads back, so the offsets in both must stay in step. m_setup.id
 * holds the MAC as text and decides which queries and modifies are accepted; once a modify has
 * changed it, later ones must carry the new MAC.
 */
#include "sim/K8Camera.h"

#include "sim/SimBytes.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHeaderSize = 8;

QByteArray header(quint16 command, quint16 bodyLength)
{
  // Bytes 4 and 5 stay zero, which handle also demands of incoming headers.
  QByteArray h(kHeaderSize, '\0');
  h[0] = 0x10;
  h[1] = 0x10;
  qToLittleEndian(command, h.data() + 2);
  qToLittleEndian(bodyLength, h.data() + 6);
  return h;
}

// A text cut to its field; the rest of the field stays NUL.
void putText(QByteArray &buf, qsizetype offset, qsizetype width, const QByteArray &text)
{
  // Equal lengths are removed and inserted, so later fields do not shift: a 20-byte text in a
  // 16-byte field replaces 16 bytes with 16. A text that fills its field has no closing NUL.
  buf.replace(offset, qMin(width, text.size()), text.left(width));
}

void putU16(QByteArray &buf, qsizetype offset, quint16 value)
{
  qToLittleEndian(value, buf.data() + offset);
}

QByteArray macBytes(const QString &text)
{
  return QByteArray::fromHex(SimBytes::MacDigits(text.toLatin1()));
}

} // namespace

K8Camera::K8Camera(CameraSetup setup, const QString &codePage) : SimCamera(std::move(setup))
{
  m_codec.select(codePage);
}

QByteArray K8Camera::paramBlock() const
{
  QByteArray b(kBlockSize, '\0');
  putText(b, 0, 16, m_setup.ip.toLatin1());
  putText(b, 16, 16, m_setup.mask.toLatin1());
  putText(b, 32, 16, m_setup.gateway.toLatin1());
  putText(b, 48, 16, m_setup.dns1.toLatin1());
  putText(b, 64, 16, m_setup.dns2.toLatin1());
  putU16(b, 80, m_setup.httpPort);
  putU16(b, 82, m_setup.ddnsPort);
  putU16(b, 84, m_setup.dataPort);
  putU16(b, 86, m_setup.multiPort);
  // The replacements must be exactly 6 and 7 bytes long, or everything behind them moves. The ID
  // therefore has to be a full MAC and the serial 14 hex digits.
  b.replace(88, 6, macBytes(m_setup.id));
  b.replace(96, 7, QByteArray::fromHex(m_setup.serial.toLatin1()));
  b[103] = m_setup.dhcp ? 1 : 0;
  putText(b, 104, 24, m_codec.encode(m_setup.name));
  return b;
}

QByteArray K8Camera::searchReply() const
{
  // Four bytes stand between header and block: the result word at 8 and two zeros. The block
  // starts at 12 and the datagram has 8 + 4 + 128 = 140 bytes.
  QByteArray r = header(kSearch | kReplyBit, 4 + kBlockSize) + QByteArray(4, '\0') + paramBlock();
  putU16(r, 8, m_setup.searchResult);
  return r;
}

QByteArray K8Camera::otherReply() const
{
  QByteArray o(kOtherSize, '\0');
  // The finder keeps the first six bytes as a text; a fixed model tag makes them visible.
  putText(o, 0, 6, "K8SIM");
  putText(o, 6, 30, m_codec.encode(m_setup.ddnsServer));
  // Offsets count from the start of this part, which follows header and block: 68 here is 8 + 128
  // + 68 = 204 in the datagram.
  putU16(o, 68, m_setup.resolution);
  putU16(o, 70, m_setup.ddnsInterval);
  putText(o, 72, 64, m_codec.encode(m_setup.ddnsHost));
  putText(o, 136, 64, m_codec.encode(m_setup.ddnsUser));
  putText(o, 200, 64, m_codec.encode(m_setup.ddnsPassword));
  putText(o, 296, 32, m_setup.id.toLatin1()); // the MAC as text
  return header(kOther | kReplyBit, kBlockSize + kOtherSize) + paramBlock() + o;
}

QByteArray K8Camera::versionReply(quint16 command) const
{
  QByteArray text(16, '\0');
  // Any command other than kSoftVersion gets the web version; handle passes in just the two
  // version queries.
  putText(text, 0, 16, m_codec.encode(command == kSoftVersion ? m_setup.version : m_setup.webVersion));
  return header(command | kReplyBit, kBlockSize + 16) + paramBlock() + text;
}

QList<SimReply> K8Camera::handle(const QByteArray &data, const QHostAddress &from, quint16 fromPort)
{
  auto ignore = [&](const QString &why) {
    note(SimEvent::Kind::Ignored, from, fromPort, why);
    return QList<SimReply>();
  };
  // The size test comes first because the reads up to byte 7 depend on it.
  if (data.size() < kHeaderSize || data[0] != 0x10 || data[1] != 0x10)
    return ignore(u"not a K8 datagram"_s);
  const auto command = qFromLittleEndian<quint16>(data.constData() + 2);
  const auto bodyLength = qFromLittleEndian<quint16>(data.constData() + 6);
  if (qFromLittleEndian<quint16>(data.constData() + 4) != 0)
    return ignore(u"header bytes 4..5 are not zero"_s);
  // The exact match, with the body size each case demands, keeps the fixed offsets used later
  // inside the datagram.
  if (data.size() != kHeaderSize + bodyLength)
    return ignore(u"%1 bytes but the header gives a body of %2"_s.arg(data.size()).arg(bodyLength));

  const QByteArray ownMac = macBytes(m_setup.id);
  // Call this only after the body size was checked. With the block at 8 the MAC lies at 96, where
  // the messages below read it too.
  auto forMe = [&](qsizetype blockAt) { return data.sliced(blockAt + 88, 6) == ownMac; };
  switch (command) {
  case kSearch:
    if (bodyLength != 0)
      return ignore(u"search with a body of %1 bytes"_s.arg(bodyLength));
    return {replyTo(from, fromPort, searchReply())};
  case kOther:
  case kSoftVersion:
  case kWebVersion:
    if (bodyLength != kBlockSize)
      return ignore(u"query %1 with a body of %2 bytes, not one block"_s.arg(command).arg(bodyLength));
    if (!forMe(kHeaderSize))
      return ignore(
          u"query %1 for MAC %2"_s.arg(command).arg(QString::fromLatin1(data.sliced(96, 6).toHex())));
    return {replyTo(from, fromPort, command == kOther ? otherReply() : versionReply(command))};
  case kModify:
    if (bodyLength != 2 * kBlockSize)
      return ignore(u"modify with a body of %1 bytes, not two blocks"_s.arg(bodyLength));
    if (!forMe(kHeaderSize))
      return ignore(u"modify for MAC %1"_s.arg(QString::fromLatin1(data.sliced(96, 6).toHex())));
    // The new block starts at 8 + 128 = 136. Its MAC may differ from the one just compared.
    modify(QByteArrayView(data).sliced(kHeaderSize + kBlockSize), from, fromPort);
    return {};
  default:
    return ignore(u"command %1"_s.arg(command));
  }
}

void K8Camera::modify(QByteArrayView block, const QHostAddress &from, quint16 fromPort)
{
  // Both checks come before the first assignment, so a refused block changes nothing.
  QByteArray addresses[5];
  for (int i = 0; i < 5; ++i) {
    addresses[i] = SimBytes::FieldText(block, i * 16, 16);
    if (!SimBytes::IsIPv4(addresses[i])) {
      note(SimEvent::Kind::Refused, from, fromPort,
           u"new block: text at %1 is not an IPv4 address: '%2'"_s.arg(i * 16).arg(
               QString::fromLatin1(addresses[i])));
      return;
    }
  }
  const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(block.data() + at); };
  // The cast matters where char is signed: 0xFF would be -1 there and pass as not greater than 1.
  if (u16(80) == 0 || quint8(block[103]) > 1) {
    note(SimEvent::Kind::Refused, from, fromPort,
         u"new block: HTTP port %1, DHCP byte %2"_s.arg(u16(80)).arg(quint8(block[103])));
    return;
  }
  const QByteArray newMac = block.sliced(88, 6).toByteArray();
  // An unchanged MAC keeps its configured spelling, which otherReply sends as text. A new one is
  // written in capitals with colons, so bytes 0x00 0x1a begin "00:1A".
  if (newMac != macBytes(m_setup.id))
    m_setup.id = QString::fromLatin1(newMac.toHex(':').toUpper());
  m_setup.ip = QString::fromLatin1(addresses[0]);
  m_setup.mask = QString::fromLatin1(addresses[1]);
  m_setup.gateway = QString::fromLatin1(addresses[2]);
  m_setup.dns1 = QString::fromLatin1(addresses[3]);
  m_setup.dns2 = QString::fromLatin1(addresses[4]);
  m_setup.httpPort = u16(80);
  m_setup.ddnsPort = u16(82);
  m_setup.dataPort = u16(84);
  m_setup.multiPort = u16(86);
  m_setup.dhcp = block[103] == 1;
  m_setup.name = m_codec.decode(SimBytes::FieldText(block, 104, 24));
  // A single arg call replaces all the markers in one pass, so a name containing "%1" is logged as
  // it is.
  note(SimEvent::Kind::Applied, from, fromPort,
       u"ip=%1 mask=%2 gw=%3 dns1=%4 dns2=%5 port=%6 ddnsPort=%7 dataPort=%8 multiPort=%9 dhcp=%10 mac=%11 "
       u"name=%12"_s.arg(m_setup.ip, m_setup.mask, m_setup.gateway, m_setup.dns1, m_setup.dns2,
                         QString::number(m_setup.httpPort), QString::number(m_setup.ddnsPort),
                         QString::number(m_setup.dataPort), QString::number(m_setup.multiPort),
                         m_setup.dhcp ? u"1"_s : u"0"_s, m_setup.id, m_setup.name));
}
