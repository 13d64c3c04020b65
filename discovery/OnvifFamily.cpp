#include "discovery/OnvifFamily.h"

#include "discovery/ListSink.h"
#include "discovery/OnvifRecord.h"

namespace {

// Matches to a probe older than this many of our own probes are no longer taken: two per
// cycle, so about the last ten seconds.
constexpr int kRecentProbes = 20;

} // namespace

OnvifFamily::OnvifFamily(const FamilyContext &context)
    : FamilySearch(Family(FamilyType::ONVIF)), m_list(context.list), m_endpoints(context.endpoints)
{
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
    const QString id = WsdCodec::NewMessageId();
    const std::optional<QByteArray> datagram = WsdCodec::Probe({type}, id);
    if (!datagram)
      continue;
    m_recentProbes.append(id);
    while (m_recentProbes.size() > kRecentProbes)
      m_recentProbes.removeFirst();
    if (m_query.sendTo(*datagram, to, port))
      ++sent;
  }
  return sent;
}

bool OnvifFamily::isOurs(const QString &relatesTo) const
{
  return !relatesTo.isEmpty() && m_recentProbes.contains(relatesTo);
}

void OnvifFamily::onMatches(const QByteArray &data, const QHostAddress &sender)
{
  const WsdCodec::ParseResult r = WsdCodec::Parse(data);
  // Only answers to our own recent probes count: anyone can send to this port.
  if (!r.ok() || r.message->kind != WsdCodec::Kind::ProbeMatches || !isOurs(r.message->relatesTo))
    return;
  for (const WsdCodec::Match &match : r.message->matches)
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
