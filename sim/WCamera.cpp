/*
 * Plays one camera of a binary protocol with fixed byte offsets: it checks a request, answers a
 * search and writes a valid set request into m_setup. handle() tests size, magic, body length and
 * the zero gaps before it branches, and handleSet() fixes the size at 84 bytes before it reads a
 * field, so the reads at fixed offsets depend on those tests coming first. Numbers in the header
 * are little-endian, but the HTTP port in the bodies is big-endian. The search reply is built from
 * m_setup each time and so shows what a set request changed.
 */
#include "sim/WCamera.h"

#include "sim/SimBytes.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

// Values of the operation number at offset 4: a request carries 0 or 2, and 1 marks an answer.
constexpr quint16 kOpSearch = 0;
constexpr quint16 kOpReply = 1;
constexpr quint16 kOpSet = 2;

QByteArray header(quint16 op, quint32 bodyLength)
{
  // The zero fill supplies the gaps at 6..14 and 19..22. The "MO_I" below replaces exactly four
  // bytes, because a replacement of another length would shift the offsets after it.
  QByteArray h(WCamera::kHeaderSize, '\0');
  h.replace(0, 4, "MO_I");
  qToLittleEndian(op, h.data() + 4);
  qToLittleEndian(bodyLength, h.data() + 15);
  return h;
}

// Writes text into its NUL-padded field; the config check keeps it within the width.
void putText(QByteArray &buf, qsizetype offset, qsizetype width, const QByteArray &text)
{
  // The replaced range and the inserted text have the same length, so the buffer keeps its size
  // and later offsets hold. "abc" in a 13-byte field overwrites 3 bytes and leaves 10 zeros as
  // padding.
  buf.replace(offset, qMin(width, text.size()), text.left(width));
}

void putAddress(QByteArray &buf, qsizetype offset, const QString &ip)
{
  // When there are no address bytes, the field keeps its four zeros.
  const QByteArray bytes = SimBytes::AddressBytes(ip);
  if (!bytes.isEmpty())
    buf.replace(offset, 4, bytes);
}

bool allZero(QByteArrayView bytes)
{
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

QString addressAt(const QByteArray &data, qsizetype offset)
{
  return SimBytes::AddressText(data, offset);
}

} // namespace

WCamera::WCamera(CameraSetup setup) : SimCamera(std::move(setup)) {}

QByteArray WCamera::searchReply() const
{
  // The buffer starts at the full 23 + 195 = 218 bytes, and the last field, at 153 with width 65,
  // ends exactly there.
  QByteArray r = header(kOpReply, kLongBody) + QByteArray(kLongBody, '\0');
  putText(r, 23, 13, m_setup.id.toLatin1());
  putText(r, 36, 21, m_setup.name.toUtf8());
  putAddress(r, 57, m_setup.ip);
  putAddress(r, 61, m_setup.mask);
  putAddress(r, 65, m_setup.gateway);
  putAddress(r, 69, m_setup.dns1);
  // The finder skips the next 4 bytes; the second DNS server is a natural tenant.
  putAddress(r, 73, m_setup.dns2);
  // A version that does not parse leaves the 8 bytes at zero.
  if (const auto version = ParseWVersion(m_setup.version))
    r.replace(77, 8, reinterpret_cast<const char *>(version->data()), 8);
  // Big-endian, unlike the header: port 80 becomes the bytes 0 and 80.
  qToBigEndian(m_setup.httpPort, r.data() + 85);
  r[87] = m_setup.dhcp ? 1 : 0;
  putText(r, 88, 65, m_setup.ddnsServer.toUtf8());
  putText(r, 153, 65, m_setup.ddnsUser.toUtf8());
  // The cut falls at 23 + 65 = 88, right after the DHCP flag at 87, so a short reply loses just
  // the DDNS fields. header() wrote 195 as the body length, so it must be written again.
  if (m_setup.shortReply) {
    r.truncate(kHeaderSize + kShortBody);
    qToLittleEndian<quint32>(kShortBody, r.data() + 15);
  }
  return r;
}

QList<SimReply> WCamera::handle(const QByteArray &data, const QHostAddress &from, quint16 fromPort)
{
  auto ignore = [&](const QString &why) {
    note(SimEvent::Kind::Ignored, from, fromPort, why);
    return QList<SimReply>();
  };
  if (data.size() < kHeaderSize || !data.startsWith("MO_I"))
    return ignore(u"not a MO_I datagram"_s);
  // qFromLittleEndian reads from unaligned addresses, which the length at the odd offset 15 needs.
  const quint16 op = qFromLittleEndian<quint16>(data.constData() + 4);
  const quint32 bodyLength = qFromLittleEndian<quint32>(data.constData() + 15);
  // The sum is made in 64 bits because in 32 bits a body length of 4294967295 plus 23 would wrap
  // to 22.
  if (quint64(data.size()) != quint64(kHeaderSize) + bodyLength)
    return ignore(u"%1 bytes but the header gives a body of %2"_s.arg(data.size()).arg(bodyLength));
  if (!allZero(QByteArrayView(data).sliced(6, 9)) || !allZero(QByteArrayView(data).sliced(19, 4)))
    return ignore(u"header bytes 6..14 or 19..22 are not zero"_s);

  switch (op) {
  case kOpSearch:
    // The explicit length 4 keeps the leading NUL bytes, at which the literal would otherwise end.
    if (bodyLength != 4 || data.sliced(kHeaderSize) != QByteArrayView("\0\0\0\1", 4))
      return ignore(u"search request without the body 0,0,0,1"_s);
    return {replyTo(from, fromPort, searchReply())};
  case kOpSet:
    return handleSet(data, from, fromPort);
  default:
    return ignore(u"operation %1"_s.arg(op));
  }
}

QList<SimReply> WCamera::handleSet(const QByteArray &data, const QHostAddress &from, quint16 fromPort)
{
  // The 84 bytes are the 23-byte header and a 61-byte body; every offset read below lies within
  // them.
  if (data.size() != kSetSize || !allZero(QByteArrayView(data).sliced(23, 4))) {
    note(SimEvent::Kind::Ignored, from, fromPort, u"set request is not 84 bytes with zeros at 23..26"_s);
    return {};
  }
  const QByteArray id = SimBytes::FieldText(data, 27, 13);
  if (id != m_setup.id.toLatin1()) {
    note(SimEvent::Kind::Ignored, from, fromPort, u"set for device ID '%1'"_s.arg(QString::fromLatin1(id)));
    return {};
  }
  const QByteArray user = SimBytes::FieldText(data, 40, 13);
  const QByteArray password = SimBytes::FieldText(data, 53, 13);
  const QString login =
      u"user='%1' password='%2'"_s.arg(QString::fromUtf8(user), QString::fromUtf8(password));
  if (!m_setup.password.isEmpty() &&
      (user != m_setup.user.toUtf8() || password != m_setup.password.toUtf8())) {
    note(SimEvent::Kind::Refused, from, fromPort, u"wrong user or password: "_s + login);
    return {};
  }
  // The last two bytes of the request, big-endian: 0x1F 0x90 is port 8080.
  const quint16 port = qFromBigEndian<quint16>(data.constData() + 82);
  if (port == 0) {
    note(SimEvent::Kind::Refused, from, fromPort, u"HTTP port 0"_s);
    return {};
  }
  // All checks are done before the first write, so a refused request changes nothing. The request
  // has no field for a second DNS server, so dns2 keeps its value.
  m_setup.ip = addressAt(data, 66);
  m_setup.mask = addressAt(data, 70);
  m_setup.gateway = addressAt(data, 74);
  m_setup.dns1 = addressAt(data, 78);
  m_setup.httpPort = port;
  note(SimEvent::Kind::Applied, from, fromPort,
       u"ip=%1 mask=%2 gw=%3 dns1=%4 port=%5 %6"_s.arg(m_setup.ip, m_setup.mask, m_setup.gateway,
                                                       m_setup.dns1, QString::number(port), login));
  return {};
}
