#include "sim/Simulator.h"

#include "sim/K5Camera.h"
#include "sim/K8Camera.h"
#include "sim/K9Camera.h"
#include "sim/OnvifCamera.h"
#include "sim/ReplySender.h"
#include "sim/SimBytes.h"
#include "sim/W4Camera.h"
#include "sim/WCamera.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

using namespace Qt::StringLiterals;

namespace {
// Datagrams handled per readyRead; the socket signals again for the rest, so a flood cannot
// starve the event loop (and with it the --seconds timer and signal handling).
constexpr int kMaxDatagramsPerRead = 64;
// Replies to its own port (the K5 group's) a listener remembers, to drop them when they come back.
constexpr qsizetype kRememberedReplies = 64;

// Joins the group on every interface that is up and can multicast; false when none could.
bool joinEverywhere(QUdpSocket &socket, const QHostAddress &group, QString *error)
{
  int joined = 0;
  QStringList failed;
  const auto interfaces = QNetworkInterface::allInterfaces();
  for (const QNetworkInterface &iface : interfaces) {
    const auto flags = iface.flags();
    if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::CanMulticast))
      continue;
    if (socket.joinMulticastGroup(group, iface))
      ++joined;
    else
      failed.append(iface.name() + u": "_s + socket.errorString());
  }
  if (joined == 0)
    *error = u"cannot join %1 on any interface (%2)"_s.arg(
        group.toString(), failed.isEmpty() ? u"none is up and multicast-capable"_s : failed.join(u"; "_s));
  return joined > 0;
}
} // namespace

struct Simulator::Listener
{
  QUdpSocket socket;
  quint16 wanted = 0;
  QList<SimFamily> families;
  QList<SimCamera *> cameras;
  QList<QByteArray> sent; // newest last, at most kRememberedReplies
};

std::unique_ptr<SimCamera> CreateCamera(const CameraSetup &setup, const SimConfig &config)
{
  switch (setup.family) {
  case SimFamily::K9:
    return std::make_unique<K9Camera>(setup, config.codePage);
  case SimFamily::W:
    return std::make_unique<WCamera>(setup);
  case SimFamily::K5:
    return std::make_unique<K5Camera>(setup, config.codePage, QHostAddress(config.k5Group),
                                      config.k5ReplyPort ? config.k5ReplyPort : config.portOf(SimFamily::K5));
  case SimFamily::W4:
    return std::make_unique<W4Camera>(setup, config.codePage, config.w4Key, config.w4ReplyPort);
  case SimFamily::K8:
    return std::make_unique<K8Camera>(setup, config.codePage);
  case SimFamily::ONVIF:
    return std::make_unique<OnvifCamera>(setup);
  }
  return nullptr;
}

Simulator::Simulator(SimConfig config, QObject *parent) : QObject(parent), m_config(std::move(config))
{
  for (const CameraSetup &setup : m_config.cameras) {
    m_cameras.push_back(CreateCamera(setup, m_config));
    m_cameras.back()->setObserver(
        [this](const SimCamera &camera, const SimEvent &event) { Q_EMIT eventRecorded(camera, event); });
  }
}

Simulator::~Simulator()
{
  stop();
}

bool Simulator::start()
{
  stop();
  if (SimCodePage probe; !probe.select(m_config.codePage)) {
    m_error = u"unknown code page '%1'"_s.arg(m_config.codePage);
    return false;
  }
  // One listener per configured port; a family configured with port 0 gets its own.
  for (const SimFamilyInfo &info : SimFamilies()) {
    QList<SimCamera *> cameras;
    for (const auto &camera : m_cameras)
      if (camera->family() == info.family)
        cameras.append(camera.get());
    if (cameras.isEmpty())
      continue;
    const quint16 wanted = m_config.portOf(info.family);
    Listener *listener = nullptr;
    for (const auto &l : m_listeners)
      if (wanted != 0 && l->wanted == wanted)
        listener = l.get();
    if (!listener) {
      m_listeners.push_back(std::make_unique<Listener>());
      listener = m_listeners.back().get();
      listener->wanted = wanted;
    }
    listener->families.append(info.family);
    listener->cameras.append(cameras);
  }

  const QHostAddress group(m_config.k5Group);
  const QHostAddress onvifGroup(m_config.onvifGroup);
  for (const auto &l : m_listeners) {
    Listener *listener = l.get();
    QList<QHostAddress> groups;
    if (l->families.contains(SimFamily::K5) && group.isMulticast())
      groups.append(group);
    if (l->families.contains(SimFamily::ONVIF) && onvifGroup.isMulticast() && !groups.contains(onvifGroup))
      groups.append(onvifGroup);
    // The group port is shared, as multicast listeners on one host must; any other port must
    // be free, so one held by another program fails visibly.
    const auto mode = !groups.isEmpty() ? QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint
                                        : QAbstractSocket::DontShareAddress;
    QString why;
    if (!l->socket.bind(QHostAddress::AnyIPv4, l->wanted, mode))
      why = u"cannot bind: "_s + l->socket.errorString();
    for (const QHostAddress &g : groups)
      if (why.isEmpty())
        joinEverywhere(l->socket, g, &why);
    if (!why.isEmpty()) {
      QStringList codes;
      for (SimFamily family : l->families)
        codes.append(QLatin1StringView(InfoOf(family).code));
      m_error = u"UDP port %1 (%2): %3"_s.arg(l->wanted).arg(codes.join(u", "_s), why);
      stop();
      return false;
    }
    connect(&l->socket, &QUdpSocket::readyRead, this, [this, listener] { readPending(*listener); });
  }
  // A K5 port of 0 is known only now; answers go to the group at that port unless redirected.
  if (m_config.k5ReplyPort == 0)
    for (const auto &camera : m_cameras)
      if (auto *k5 = dynamic_cast<K5Camera *>(camera.get()))
        k5->setReplyTarget(group, port(SimFamily::K5));
  m_error.clear();
  // ONVIF cameras announce themselves to the group once they can be reached.
  for (const auto &l : m_listeners) {
    if (!l->families.contains(SimFamily::ONVIF))
      continue;
    Listener *listener = l.get();
    const quint16 helloPort = m_config.onvifHelloPort ? m_config.onvifHelloPort : l->socket.localPort();
    for (SimCamera *camera : l->cameras) {
      auto *onvif = dynamic_cast<OnvifCamera *>(camera);
      if (!onvif)
        continue;
      onvif->setAnnouncer([this, listener, onvif, onvifGroup, helloPort](const QByteArray &data) {
        send(*listener, *onvif, {data, onvifGroup, helloPort, QHostAddress(onvif->setup().ip)},
             SimEvent::Kind::Announced);
      });
      onvif->announceHello();
    }
  }
  return true;
}

void Simulator::stop()
{
  for (const auto &camera : m_cameras)
    if (auto *onvif = dynamic_cast<OnvifCamera *>(camera.get()); onvif && !m_listeners.empty()) {
      onvif->announceBye();
      onvif->setAnnouncer({});
    }
  m_listeners.clear();
}

void Simulator::send(Listener &listener, SimCamera &camera, const SimReply &reply, SimEvent::Kind kind)
{
  const SendOutcome outcome = SendReply(listener.socket, reply);
  camera.record(
      {outcome.sent ? kind : SimEvent::Kind::SendFailed, reply.to, reply.toPort, reply.data, outcome.note});
  // What goes to our own port (a group's) comes back to us: remember it to drop it then.
  if (reply.toPort == listener.socket.localPort()) {
    if (listener.sent.size() >= kRememberedReplies)
      listener.sent.removeFirst();
    listener.sent.append(reply.data);
  }
}

quint16 Simulator::port(SimFamily family) const
{
  for (const auto &l : m_listeners)
    if (l->families.contains(family))
      return l->socket.localPort();
  return 0;
}

SimCamera *Simulator::find(SimFamily family, const QString &startId) const
{
  for (const auto &camera : m_cameras)
    if (camera->family() == family && camera->startId() == startId)
      return camera.get();
  return nullptr;
}

void Simulator::readPending(Listener &listener)
{
  for (int n = 0; n < kMaxDatagramsPerRead && listener.socket.hasPendingDatagrams(); ++n) {
    const QNetworkDatagram datagram = listener.socket.receiveDatagram();
    if (!datagram.isValid())
      break;
    // IPv4-mapped senders are answered and logged as plain IPv4 addresses.
    QHostAddress sender = datagram.senderAddress();
    bool isV4 = false;
    if (const quint32 v4 = sender.toIPv4Address(&isV4); isV4)
      sender = QHostAddress(v4);
    const auto senderPort = static_cast<quint16>(datagram.senderPort());
    // Answers sent to our own port (the K5 group's) come back to us; they are no request.
    if (senderPort == listener.socket.localPort() && listener.sent.contains(datagram.data()))
      continue;
    // A datagram to one camera's own address (a unicast query, a directed ONVIF probe) is that
    // camera's alone; one to a broadcast or the group (or the unicast stand-in for it, an address
    // no camera has) is everyone's.
    QHostAddress to = datagram.destinationAddress();
    if (const quint32 v4 = to.toIPv4Address(&isV4); isV4)
      to = QHostAddress(v4);
    const bool toGroup = to.isNull() || to.isMulticast() || to == QHostAddress(m_config.onvifGroup);
    bool toOneCamera = false;
    for (const SimCamera *camera : std::as_const(listener.cameras))
      toOneCamera = toOneCamera || (!toGroup && QHostAddress(camera->setup().ip) == to);
    for (SimCamera *camera : listener.cameras) {
      const bool addressed = QHostAddress(camera->setup().ip) == to;
      if ((toOneCamera || camera->family() == SimFamily::ONVIF) && !toGroup && !addressed)
        continue;
      for (const SimReply &reply : camera->receive(datagram.data(), sender, senderPort))
        send(listener, *camera, reply, SimEvent::Kind::Answered);
    }
  }
}
