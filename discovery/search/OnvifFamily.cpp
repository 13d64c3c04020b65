#include "discovery/search/OnvifFamily.h"

#include "discovery/list/ListSink.h"
#include "discovery/search/OnvifRecord.h"

#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Matches to a probe sent longer ago than this are no longer taken (up to a second sooner: the
// marks are a second apart).
constexpr qint64 kProbeLifetimeMs = 10'000;
constexpr qint64 kMarkEveryMs = 1'000;
// The last group of a uuid carries the serial.
constexpr int kSerialDigits = 12;
// Endpoints kept from the answers to one endpoint probe: a sender naming more is not the one
// camera asked for anyway.
constexpr qsizetype kMaxHeardEndpoints = 16;

} // namespace

OnvifFamily::OnvifFamily(const FamilyContext &context)
    : FamilySearch(Family(FamilyType::ONVIF)), m_list(context.list), m_endpoints(context.endpoints),
      m_idPrefix(WsdCodec::NewMessageId().chopped(kSerialDigits)), m_mayQuery(context.mayQuery)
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
  ++m_cycle;
  settleMoves();
  m_directedPairs = 0;
  m_directed.clear();
  m_answered.clear();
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

std::optional<quint64> OnvifFamily::serialOf(const QString &relatesTo) const
{
  if (relatesTo.size() != m_idPrefix.size() + kSerialDigits || !relatesTo.startsWith(m_idPrefix))
    return std::nullopt;
  bool ok = false;
  const quint64 serial = QStringView(relatesTo).sliced(m_idPrefix.size()).toULongLong(&ok, 16);
  // Written back exactly as we write it: no other spelling of a number of ours counts.
  if (!ok || serial >= m_nextSerial || probeId(serial) != relatesTo)
    return std::nullopt;
  return serial;
}

bool OnvifFamily::isOurs(const QString &relatesTo) const
{
  const std::optional<quint64> serial = serialOf(relatesTo);
  if (!serial)
    return false;
  const qint64 oldest = m_clock.elapsed() - kProbeLifetimeMs;
  for (const Mark &m : m_marks)
    if (m.ms >= oldest)
      return *serial >= m.serial;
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
  if (!m_endpointProbes.isEmpty())
    hearEndpoints(relatesTo, from, message->matches);
  for (const WsdCodec::Match &match : message->matches)
    takeMatch(match, sender, m_query.lastInterfaceIndex(), m_query.lastRoutedFrom());
}

void OnvifFamily::onAnnouncement(const QByteArray &data, const QHostAddress &sender)
{
  const WsdCodec::ParseResult r = WsdCodec::Parse(data);
  if (!r.ok())
    return;
  const WsdCodec::Message &m = *r.message;
  if (m.kind != WsdCodec::Kind::Bye && m.kind != WsdCodec::Kind::Hello)
    return;
  for (const WsdCodec::Match &match : m.matches)
    m.kind == WsdCodec::Kind::Bye ? onBye(match, sender) : onHello(match, sender);
}

void OnvifFamily::onHello(const WsdCodec::Match &match, const QHostAddress &sender)
{
  const std::optional<TDevInfo> rec = OnvifRecord(match, sender);
  if (!rec)
    return;
  const QByteArray &key = RowKeyOf(*rec, info());
  const std::vector<int> rows = m_list.findAll(type(), key);
  const bool listedHere =
      std::any_of(rows.begin(), rows.end(), [&](int i) { return m_list.record(i)->szIP == rec->szIP; });
  if (!rows.empty() && !listedHere) {
    // Anyone can claim a listed camera's endpoint: only the camera's listed address tells
    // whether it is still there, and only an answer to our probes may list another address.
    directedProbe(key, QHostAddress(QString::fromLatin1(m_list.record(rows.front())->szIP)));
    return;
  }
  if (match.xaddrs.isEmpty())
    directedProbe(key, sender); // where its service is, only a directed probe tells
  else
    SinkReply(m_list, m_list.layout(), *rec, m_listener.lastInterfaceIndex(), m_listener.lastRoutedFrom());
}

void OnvifFamily::onBye(const WsdCodec::Match &match, const QHostAddress &sender)
{
  bool v4 = false;
  const quint32 from = sender.toIPv4Address(&v4);
  if (!v4)
    return;
  // A camera leaving the network: its row goes at once, not after its lifetime; a row at
  // another address is another camera's, or the same one still there.
  const QByteArray address = QHostAddress(from).toString().toLatin1();
  std::vector<int> rows = m_list.findAll(type(), match.address.toUtf8());
  std::sort(rows.begin(), rows.end(), std::greater<>());
  for (int i : rows)
    if (m_list.record(i)->szIP == address)
      m_list.removeAt(i);
}

void OnvifFamily::directedProbe(const QByteArray &endpoint, const QHostAddress &to)
{
  bool v4 = false;
  const quint32 address = to.toIPv4Address(&v4);
  if (!v4 || !m_query.isActive() || !m_mayQuery || !m_mayQuery(address))
    return;
  if (m_directed.contains(endpoint) || m_directedPairs >= kDirectedPairsPerCycle)
    return;
  m_directed.insert(endpoint);
  ++m_directedPairs;
  probe(to, m_endpoints.onvifPort);
}

void OnvifFamily::probeEndpoints(const QHostAddress &to, EndpointsAnswer answer)
{
  bool v4 = false;
  const quint32 address = to.toIPv4Address(&v4);
  for (EndpointProbe &p : m_endpointProbes)
    if (v4 && p.host == address) {
      p.answers.append(std::move(answer));
      return;
    }
  const quint64 id = m_nextEndpointProbe++;
  EndpointProbe p{id, address, m_nextSerial, m_nextSerial, {}, {std::move(answer)}};
  // The same limits as a Hello's directed probe: a set cannot make the search a tool against
  // others either. Without the probe the set falls back on what its read shows.
  if (v4 && m_query.isActive() && m_mayQuery && m_mayQuery(address) &&
      m_directedPairs < kDirectedPairsPerCycle) {
    ++m_directedPairs;
    const int sent = probe(to, m_endpoints.onvifPort);
    p.endSerial = m_nextSerial;
    if (sent > 0) {
      m_endpointProbes.append(std::move(p));
      QTimer::singleShot(kEndpointProbeWaitMs, this, [this, id] { answerEndpointProbe(id); });
      return;
    }
  }
  m_endpointProbes.append(std::move(p));
  QTimer::singleShot(0, this, [this, id] { answerEndpointProbe(id); });
}

void OnvifFamily::hearEndpoints(const QString &relatesTo, quint32 from, const QList<WsdCodec::Match> &matches)
{
  const std::optional<quint64> serial = serialOf(relatesTo);
  if (!serial)
    return;
  for (EndpointProbe &p : m_endpointProbes) {
    if (p.host != from || *serial < p.firstSerial || *serial >= p.endSerial)
      continue;
    for (const WsdCodec::Match &m : matches)
      if (!m.address.isEmpty() && p.heard.size() < kMaxHeardEndpoints && !p.heard.contains(m.address))
        p.heard.append(m.address);
  }
}

void OnvifFamily::answerEndpointProbe(quint64 id)
{
  for (qsizetype i = 0; i < m_endpointProbes.size(); ++i) {
    if (m_endpointProbes[i].id != id)
      continue;
    // Off the list before anyone is told: an answer may ask again.
    const EndpointProbe p = m_endpointProbes.takeAt(i);
    for (const EndpointsAnswer &answer : p.answers)
      answer(p.heard);
    return;
  }
}

void OnvifFamily::takeMatch(const WsdCodec::Match &match, const QHostAddress &sender, int interfaceIndex,
                            quint32 routedFrom)
{
  const std::optional<TDevInfo> rec = OnvifRecord(match, sender);
  if (!rec)
    return;
  const QByteArray &key = RowKeyOf(*rec, info());
  m_answered.insert({key, rec->szIP});
  const std::vector<int> rows = m_list.findAll(type(), key);
  bool listedHere = false, otherAnswered = false;
  for (int i : rows) {
    const QByteArray &ip = m_list.record(i)->szIP;
    listedHere = listedHere || ip == rec->szIP;
    otherAnswered = otherAnswered || (ip != rec->szIP && m_answered.contains({key, ip}));
  }
  if (rows.empty() || listedHere || otherAnswered) {
    SinkReply(m_list, m_list.layout(), *rec, interfaceIndex, routedFrom);
    // The listed address still answers: what answered from a new address is a second camera.
    const auto move = m_moves.constFind(key);
    if (move != m_moves.cend() && move->rec.szIP != rec->szIP && (listedHere || otherAnswered)) {
      const Move second = m_moves.take(key);
      SinkReply(m_list, m_list.layout(), second.rec, second.interfaceIndex, second.routedFrom);
    }
    return;
  }
  // Listed only at addresses that have not answered in this cycle (yet): the camera moved, or a
  // second one answered first. The listed address is asked; settleMoves() decides.
  const QByteArray from = m_list.record(rows.front())->szIP;
  const auto it = m_moves.constFind(key);
  const quint64 since = it != m_moves.cend() && it->from == from ? it->cycle : m_cycle;
  m_moves.insert(key, {*rec, interfaceIndex, routedFrom, from, since});
  directedProbe(key, QHostAddress(QString::fromLatin1(from)));
}

void OnvifFamily::settleMoves()
{
  for (auto it = m_moves.begin(); it != m_moves.end();) {
    if (m_cycle - it->cycle < kMoveCycles) {
      ++it;
      continue;
    }
    const Move move = *it;
    const QByteArray key = it.key();
    it = m_moves.erase(it);
    int from = -1;
    for (int i : m_list.findAll(type(), key)) {
      const QByteArray &ip = m_list.record(i)->szIP;
      if (ip == move.rec.szIP) // listed there meanwhile
        from = -2;
      else if (ip == move.from && from == -1)
        from = i;
    }
    if (from >= 0)
      SinkMovedReply(m_list, m_list.layout(), from, move.rec, move.interfaceIndex, move.routedFrom);
    else if (from == -1) // the listed row aged out or said Bye meanwhile
      SinkReply(m_list, m_list.layout(), move.rec, move.interfaceIndex, move.routedFrom);
  }
}

SetSend OnvifFamily::sendSet(const TDevInfo &, const TDevInfo &, const CameraAccount &)
{
  // The set goes over the device service (setsOverWeb): no datagram carries it.
  return {SetSend::State::NotSent, tr("standard cameras are set over their web server")};
}
