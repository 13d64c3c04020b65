#include "discovery/OnvifFamily.h"

#include "discovery/ListSink.h"
#include "discovery/OnvifRecord.h"

namespace {

// Matches to a probe sent longer ago than this are no longer taken (up to a second sooner: the
// marks are a second apart).
constexpr qint64 kProbeLifetimeMs = 10'000;
constexpr qint64 kMarkEveryMs = 1'000;
// The last group of a uuid carries the serial.
constexpr int kSerialDigits = 12;

} // namespace

OnvifFamily::OnvifFamily(const FamilyContext &context)
    : FamilySearch(Family(FamilyType::ONVIF)), m_list(context.list), m_endpoints(context.endpoints),
      m_idPrefix(WsdCodec::NewMessageId().chopped(kSerialDigits))
{
  m_clock.start();
  connect(&m_query, &UdpChannel::datagramReceived, this,
          [this](const QByteArray &data, const QHostAddress &sender, quint16) { onMatches(data, sender); });
  connect(
      &m_listener, &UdpChannel::datagramReceived, this,
      [this](const QByteArray &data, const QHostAddress &sender, quint16) { onAnnouncement(data, sender); });
}

bool OnvifFamily::bind(FamilySocket which)
{
  if (which == FamilySocket::Query)
    return m_query.bind(m_endpoints.onvifLocalPort);
  // A unicast "group" (simulated cameras on loopback) is heard on a plain socket.
  const QHostAddress group(m_endpoints.onvifGroup);
  return group.isMulticast() ? m_listener.bindMulticast(group, m_endpoints.onvifListenPort)
                             : m_listener.bind(m_endpoints.onvifListenPort);
}

void OnvifFamily::search()
{
  probe(QHostAddress(m_endpoints.onvifGroup), m_endpoints.onvifPort);
}

int OnvifFamily::unicastQuery(const QHostAddress &to)
{
  return probe(to, m_endpoints.onvifPort);
}

int OnvifFamily::probe(const QHostAddress &to, quint16 port)
{
  int sent = 0;
  for (const WsdCodec::QName &type : {WsdCodec::NetworkVideoTransmitter(), WsdCodec::Device()}) {
    const qint64 now = m_clock.elapsed();
    if (m_marks.isEmpty() || now - m_marks.last().ms >= kMarkEveryMs)
      m_marks.append({now, m_nextSerial});
    while (m_marks.size() > 1 && m_marks.first().ms < now - kProbeLifetimeMs)
      m_marks.removeFirst();
    const std::optional<QByteArray> datagram = WsdCodec::Probe({type}, probeId(m_nextSerial++));
    if (!datagram)
      continue;
    if (m_query.sendTo(*datagram, to, port))
      ++sent;
  }
  return sent;
}

QString OnvifFamily::probeId(quint64 serial) const
{
  return m_idPrefix + QStringLiteral("%1").arg(serial, kSerialDigits, 16, QLatin1Char('0'));
}

bool OnvifFamily::isOurs(const QString &relatesTo) const
{
  if (relatesTo.size() != m_idPrefix.size() + kSerialDigits || !relatesTo.startsWith(m_idPrefix))
    return false;
  bool ok = false;
  const quint64 serial = QStringView(relatesTo).sliced(m_idPrefix.size()).toULongLong(&ok, 16);
  // Written back exactly as we write it: no other spelling of a number of ours counts.
  if (!ok || serial >= m_nextSerial || probeId(serial) != relatesTo)
    return false;
  const qint64 oldest = m_clock.elapsed() - kProbeLifetimeMs;
  for (const Mark &m : m_marks)
    if (m.ms >= oldest)
      return serial >= m.serial;
  return false;
}

void OnvifFamily::onMatches(const QByteArray &data, const QHostAddress &sender)
{
  const quint32 from = sender.toIPv4Address();
  QString relatesTo;
  const WsdCodec::Message *message = m_repeats.recognise(data, from, &relatesTo);
  WsdCodec::ParseResult r;
  if (!message) {
    r = WsdCodec::Parse(data);
    if (!r.ok() || r.message->kind != WsdCodec::Kind::ProbeMatches)
      return;
    message = &*r.message;
    relatesTo = message->relatesTo;
  }
  // Only answers to our own recent probes count: anyone can send to this port.
  if (!isOurs(relatesTo))
    return;
  if (r.ok())
    m_repeats.learn(data, from, *r.message);
  for (const WsdCodec::Match &match : message->matches)
    sink(match, sender, m_query.lastInterfaceIndex(), m_query.lastRoutedFrom());
}

void OnvifFamily::onAnnouncement(const QByteArray &data, const QHostAddress &sender)
{
  const WsdCodec::ParseResult r = WsdCodec::Parse(data);
  if (!r.ok())
    return;
  const WsdCodec::Message &m = *r.message;
  if (m.kind == WsdCodec::Kind::Bye) {
    // A camera leaving the network: its row goes at once, not after its lifetime.
    for (const WsdCodec::Match &match : m.matches)
      m_list.removeAt(m_list.find(type(), match.address.toUtf8()));
    return;
  }
  if (m.kind != WsdCodec::Kind::Hello)
    return;
  for (const WsdCodec::Match &match : m.matches) {
    if (!WsdCodec::IsCamera(match.types))
      continue;
    if (match.xaddrs.isEmpty())
      probe(sender, m_endpoints.onvifPort); // where its service is, only a directed probe tells
    else
      sink(match, sender, m_listener.lastInterfaceIndex(), m_listener.lastRoutedFrom());
  }
}

void OnvifFamily::sink(const WsdCodec::Match &match, const QHostAddress &sender, int interfaceIndex,
                       quint32 routedFrom)
{
  if (const std::optional<TDevInfo> rec = OnvifRecord(match, sender))
    SinkReply(m_list, m_list.layout(), *rec, interfaceIndex, routedFrom);
}

SetSend OnvifFamily::sendSet(const TDevInfo &, const TDevInfo &, const CameraAccount &)
{
  // The set goes over the device service (setsOverWeb): no datagram carries it.
  return {SetSend::State::NotSent, tr("standard cameras are set over their web server")};
}
