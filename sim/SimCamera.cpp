#include "sim/SimCamera.h"

// The ID is copied from m_setup because the parameter is already moved from; this needs m_setup
// declared before m_startId.
SimCamera::SimCamera(CameraSetup setup) : m_setup(std::move(setup)), m_startId(m_setup.id) {}

QList<SimReply> SimCamera::receive(const QByteArray &data, const QHostAddress &from, quint16 fromPort)
{
  record({SimEvent::Kind::Received, from, fromPort, data, {}});
  const QString ip = m_setup.ip;
  const quint16 port = m_setup.httpPort;
  QList<SimReply> replies = handle(data, from, fromPort);
  if (m_setup.ip != ip || m_setup.httpPort != port) {
    // A copy: a hook may remove itself.
    const auto hooks = m_movedHooks;
    for (const auto &hook : hooks)
      hook.second();
  }
  return replies;
}

void SimCamera::setMovedHook(const void *owner, std::function<void()> hook)
{
  m_movedHooks.removeIf([owner](const auto &h) { return h.first == owner; });
  if (hook)
    m_movedHooks.append({owner, std::move(hook)});
}

QList<QByteArray> SimCamera::dataOf(SimEvent::Kind kind) const
{
  QList<QByteArray> out;
  for (const SimEvent &e : m_events)
    if (e.kind == kind)
      out.append(e.data);
  return out;
}

void SimCamera::record(SimEvent event)
{
  if (m_events.size() >= kMaxEvents)
    m_events.removeFirst();
  m_events.append(std::move(event));
  if (m_observer)
    m_observer(*this, m_events.constLast());
}

void SimCamera::note(SimEvent::Kind kind, const QHostAddress &peer, quint16 peerPort, const QString &text)
{
  record({kind, peer, peerPort, {}, text});
}

SimReply SimCamera::replyTo(const QHostAddress &to, quint16 toPort, QByteArray data) const
{
  const QHostAddress own(m_setup.ip);
  if (m_setup.replyTo == CameraSetup::ReplyTo::Broadcast) {
    // The directed broadcast of its own subnet: reaches its LAN only, never across a router.
    const quint32 mask = QHostAddress(m_setup.mask).toIPv4Address();
    return {std::move(data), QHostAddress((own.toIPv4Address() & mask) | ~mask), toPort, own};
  }
  return {std::move(data), to, toPort, own};
}
