#include "Simulator.h"

#include "AnsiCodec.h"
#include "K9Camera.h"
#include "ReplySender.h"
#include "WCamera.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

using namespace Qt::StringLiterals;

namespace {
// Datagrams handled per readyRead; the socket signals again for the rest, so a flood cannot
// starve the event loop (and with it the --seconds timer and signal handling).
constexpr int kMaxDatagramsPerRead = 64;
} // namespace

struct Simulator::Listener
{
  QUdpSocket socket;
  QList<SimFamily> families;
  QList<SimCamera *> cameras;
};

std::unique_ptr<SimCamera> CreateCamera(const CameraSetup &setup, const QString &codePage)
{
  switch (setup.family) {
  case SimFamily::K9:
    return std::make_unique<K9Camera>(setup, codePage);
  case SimFamily::W:
    return std::make_unique<WCamera>(setup);
  }
  return nullptr;
}

Simulator::Simulator(SimConfig config, QObject *parent) : QObject(parent), m_config(std::move(config))
{
  for (const CameraSetup &setup : m_config.cameras) {
    m_cameras.push_back(CreateCamera(setup, m_config.codePage));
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
  if (AnsiCodec probe; !probe.setCodePage(m_config.codePage)) {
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
      if (wanted != 0 && m_config.portOf(l->families.constFirst()) == wanted)
        listener = l.get();
    if (!listener) {
      m_listeners.push_back(std::make_unique<Listener>());
      listener = m_listeners.back().get();
      // No address sharing: a port held by another program must fail visibly.
      if (!listener->socket.bind(QHostAddress::AnyIPv4, wanted, QAbstractSocket::DontShareAddress)) {
        m_error = u"cannot bind UDP port %1 (%2): %3"_s.arg(wanted).arg(QLatin1StringView(info.code),
                                                                        listener->socket.errorString());
        stop();
        return false;
      }
      connect(&listener->socket, &QUdpSocket::readyRead, this, [this, listener] { readPending(*listener); });
    }
    listener->families.append(info.family);
    listener->cameras.append(cameras);
  }
  m_error.clear();
  return true;
}

void Simulator::stop()
{
  m_listeners.clear();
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
    for (SimCamera *camera : listener.cameras) {
      for (const SimReply &reply : camera->receive(datagram.data(), sender, senderPort)) {
        const SendOutcome outcome = SendReply(listener.socket, reply);
        camera->record({outcome.sent ? SimEvent::Kind::Answered : SimEvent::Kind::SendFailed, reply.to,
                        reply.toPort, reply.data, outcome.note});
      }
    }
  }
}
