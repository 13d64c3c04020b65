/*
 * Plays one camera of the comma-separated text protocol: it sorts each datagram by its prefix,
 * answers searches and checked logins, and lets accepted commands rewrite m_setup. The two
 * commands share m_trusted, so a settings command works only from an address whose credentials
 * command succeeded earlier. Both cut the datagram by position into numbered fields, and the
 * handlers then refer to fields by index. Received text is compared as bytes with setup values
 * encoded in the camera's code page, and decoding serves the log and the stored setup. Commands
 * that are ignored, refused or applied leave a note with the reason or the new values.
 */
#include "sim/W4Camera.h"

#include "sim/SimBytes.h"

using namespace Qt::StringLiterals;

namespace {

// The fields before each of the first `commas` commas, then the rest of the datagram whole
// (which may hold commas); nothing when there are fewer commas.
std::optional<QList<QByteArray>> splitByPosition(const QByteArray &data, int commas)
{
  // With commas = 2, "a,b,c,d" gives "a", "b" and "c,d". A result always has commas + 1 entries,
  // which is what lets the callers index it without a size check.
  QList<QByteArray> fields;
  qsizetype from = 0;
  for (int i = 0; i < commas; ++i) {
    const qsizetype at = data.indexOf(',', from);
    if (at < 0)
      return std::nullopt;
    fields.append(data.sliced(from, at - from));
    from = at + 1;
  }
  // When the last counted comma ends the datagram, from equals the size and sliced() yields an
  // empty field, so the entry count still holds.
  fields.append(data.sliced(from));
  return fields;
}

QString quoted(QByteArrayView bytes)
{
  // Latin-1 turns each byte into one character, so bytes of any code page can be logged without a
  // decoding error.
  return u"'"_s + QString::fromLatin1(bytes) + u"'"_s;
}

} // namespace

W4Camera::W4Camera(CameraSetup setup, const QString &codePage, const std::array<quint8, 8> &key,
                   quint16 replyPort)
    : SimCamera(std::move(setup)), m_key(key), m_replyPort(replyPort)
{
  m_codec.select(codePage);
}

QByteArray W4Camera::scramble(QByteArrayView password, const std::array<quint8, 8> &key)
{
  // Works on a copy, so the caller's bytes stay as they were. The casts to quint8 keep the XOR on
  // values 0..255, whether char is signed or not. In a 10-byte password, bytes 8 and 9 use key[0]
  // and key[1] again.
  QByteArray out = password.toByteArray();
  for (qsizetype i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(static_cast<quint8>(out[i]) ^ key[static_cast<std::size_t>(i % 8)]);
  return out;
}

QByteArray W4Camera::searchReply() const
{
  auto text = [this](const QString &value) { return m_codec.encode(value); };
  auto orNull = [&](const QString &value) { return value.isEmpty() ? QByteArray("NULL") : text(value); };
  // The position of an entry is its meaning to the finder, so none may be moved or dropped. The
  // list is built from m_setup on each call, so a search after an applied settings command shows
  // the new values.
  const QList<QByteArray> fields = {"IMAGIAREPLY",
                                    "0",
                                    text(m_setup.id),
                                    m_setup.ip.toLatin1() + ':' + QByteArray::number(m_setup.httpPort),
                                    m_setup.mask.toLatin1(),
                                    m_setup.gateway.toLatin1(),
                                    text(m_setup.name),
                                    m_setup.dhcp ? "1" : "0",
                                    "NULL",
                                    m_setup.dns1.toLatin1(),
                                    m_setup.dns2.toLatin1(),
                                    "NULL",
                                    text(m_setup.ddnsServer),
                                    "NULL",
                                    orNull(m_setup.ddnsUser),
                                    orNull(m_setup.ddnsPassword),
                                    text(m_setup.version)};
  return fields.join(',');
}

QList<SimReply> W4Camera::handle(const QByteArray &data, const QHostAddress &from, quint16 fromPort)
{
  // The search must match in full, the commands by a prefix that includes the comma after the
  // number. "IMAGIAQUERY,30,x" therefore matches neither command and is ignored.
  if (data == "IMAGIAQUERY,0")
    return {replyTo(from, m_replyPort, searchReply())};
  if (data.startsWith("IMAGIAQUERY,3,"))
    return handleCredentials(data, from, fromPort);
  if (data.startsWith("IMAGIAQUERY,9,")) {
    handleSettings(data, from, fromPort);
    return {};
  }
  note(SimEvent::Kind::Ignored, from, fromPort, u"not IMAGIAQUERY,0 nor a set command"_s);
  return {};
}

QList<SimReply> W4Camera::handleCredentials(const QByteArray &data, const QHostAddress &from,
                                            quint16 fromPort)
{
  const std::optional<QList<QByteArray>> f = splitByPosition(data, 5);
  if (!f) {
    note(SimEvent::Kind::Refused, from, fromPort, u"credentials command with fewer than 6 fields"_s);
    return {};
  }
  // These are references into f, which has to outlive them. Fields 0 and 1 are the command itself.
  const QByteArray &mac = (*f)[2], &name = (*f)[3], &user = (*f)[4];
  const QByteArray myMac = m_codec.encode(m_setup.id);
  // A command for another MAC gets no reply and leaves m_trusted untouched.
  if (mac != myMac) {
    note(SimEvent::Kind::Ignored, from, fromPort, u"credentials for MAC %1"_s.arg(quoted(mac)));
    return {};
  }
  const QByteArray password = scramble((*f)[5], m_key);
  const QString login = u"user='%1' password='%2' (unscrambled) name='%3'"_s.arg(
      m_codec.decode(user), m_codec.decode(password), m_codec.decode(name));
  if (user != m_codec.encode(m_setup.user) || password != m_codec.encode(m_setup.password)) {
    m_trusted.removeAll(from);
    note(SimEvent::Kind::Refused, from, fromPort, u"wrong credentials: "_s + login);
    return {replyTo(from, m_replyPort, "IMAGIAREPLY,3," + myMac + ",failed")};
  }
  // The check keeps one entry per address, however often a finder logs in. The port is not stored,
  // so the settings command may come from another socket on the same host.
  if (!m_trusted.contains(from))
    m_trusted.append(from);
  return {replyTo(from, m_replyPort, "IMAGIAREPLY,3," + myMac + ",success")};
}

void W4Camera::handleSettings(const QByteArray &data, const QHostAddress &from, quint16 fromPort)
{
  auto refuse = [&](const QString &why) { note(SimEvent::Kind::Refused, from, fromPort, why); };
  const std::optional<QList<QByteArray>> f = splitByPosition(data, 13);
  // Only the first 13 commas split, so the closing comma is still part of field 13.
  // "...,USER,PWD," gives v[13] = "PWD,", and chopped(1) below takes the comma off again.
  if (!f || !f->constLast().endsWith(','))
    return refuse(u"settings command without 14 fields and a final comma"_s);
  const QList<QByteArray> &v = *f;
  // Tested before trust and login, so a command meant for another camera counts as ignored, not as
  // refused.
  if (v[2] != m_codec.encode(m_setup.id)) {
    note(SimEvent::Kind::Ignored, from, fromPort, u"settings for MAC %1"_s.arg(quoted(v[2])));
    return;
  }
  if (!m_trusted.contains(from))
    return refuse(u"no credentials were accepted from %1 before"_s.arg(from.toString()));
  const QByteArray password = v[13].chopped(1);
  if (v[12] != m_codec.encode(m_setup.user) || password != m_codec.encode(m_setup.password))
    return refuse(u"wrong user or password '%1' '%2'"_s.arg(m_codec.decode(v[12]), m_codec.decode(password)));
  if (v[8] != "null" || v[9] != "null")
    return refuse(u"fields 8 and 9 are %1 and %2, not null"_s.arg(quoted(v[8]), quoted(v[9])));
  const qsizetype colon = v[4].indexOf(':');
  const QByteArray ip = v[4].first(qMax<qsizetype>(colon, 0));
  bool portOk = false;
  const uint port = colon < 0 ? 0 : v[4].sliced(colon + 1).toUInt(&portOk);
  if (!SimBytes::IsIPv4(ip) || !portOk || port < 1 || port > 65535)
    return refuse(u"%1 is not IP:port"_s.arg(quoted(v[4])));
  // Mask, gateway and the two DNS servers, by their field numbers.
  for (int i : {5, 6, 10, 11})
    if (!SimBytes::IsIPv4(v[i]))
      return refuse(u"%1 is not an IPv4 address"_s.arg(quoted(v[i])));
  if (v[3].isEmpty() || v[3].contains(' '))
    return refuse(u"new MAC %1"_s.arg(quoted(v[3])));

  // No refusal follows from here on and nothing above writes to m_setup, so a command is applied
  // whole or not at all. Once the ID has changed, later commands must name the new MAC.
  m_setup.id = m_codec.decode(v[3]);
  m_setup.ip = QString::fromLatin1(ip);
  m_setup.httpPort = static_cast<quint16>(port);
  m_setup.mask = QString::fromLatin1(v[5]);
  m_setup.gateway = QString::fromLatin1(v[6]);
  m_setup.name = m_codec.decode(v[7]);
  m_setup.dns1 = QString::fromLatin1(v[10]);
  m_setup.dns2 = QString::fromLatin1(v[11]);
  note(SimEvent::Kind::Applied, from, fromPort,
       u"mac=%1 ip=%2 port=%3 mask=%4 gw=%5 name=%6 dns1=%7 dns2=%8"_s.arg(
           m_setup.id, m_setup.ip, QString::number(port), m_setup.mask, m_setup.gateway, m_setup.name,
           m_setup.dns1, m_setup.dns2));
}
