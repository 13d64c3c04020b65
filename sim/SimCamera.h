#pragma once

#include "sim/SimConfig.h"
#include "sim/SimEvent.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>

#include <functional>
#include <utility>

// A datagram a camera wants sent. `from` is the camera's address at the time it answered (a
// set's answer leaves from the old address); the simulator sends from it when it can.
struct SimReply
{
  QByteArray data;
  QHostAddress to;
  quint16 toPort = 0;
  QHostAddress from;
};

// One simulated camera: its current settings and its log. A family subclass turns received
// datagrams into replies and setting changes; it never touches a socket, so it can be driven
// directly as well as through the Simulator.
class SimCamera
{
public:
  // The log keeps this many newest events; older ones are dropped so long runs stay small.
  static constexpr qsizetype kMaxEvents = 10000;

  explicit SimCamera(CameraSetup setup);
  virtual ~SimCamera() = default;
  SimCamera(const SimCamera &) = delete;
  SimCamera &operator=(const SimCamera &) = delete;

  SimFamily family() const { return m_setup.family; }
  const char *familyCode() const { return InfoOf(m_setup.family).code; }
  // The ID the camera started with; it names the camera in log lines.
  const QString &startId() const { return m_startId; }
  // Current settings: the config's, changed by applied set commands.
  const CameraSetup &setup() const { return m_setup; }
  // A web page (set_alias) gave the camera a new name; its next search reply carries it.
  void setName(const QString &name) { m_setup.name = name; }

  // Records the datagram, handles it and records the outcome; returns what to send back.
  QList<SimReply> receive(const QByteArray &data, const QHostAddress &from, quint16 fromPort);

  const QList<SimEvent> &events() const { return m_events; }
  // The data of the events of one kind, oldest first.
  QList<QByteArray> dataOf(SimEvent::Kind kind) const;
  void clearEvents() { m_events.clear(); }

  void record(SimEvent event);
  // Called whenever a datagram has changed the camera's address or HTTP port, so what serves
  // it elsewhere (its web server) can follow. One hook per owner; an empty one removes it.
  void setMovedHook(const void *owner, std::function<void()> hook);
  // Called with every event as it is recorded (the program's log file).
  void setObserver(std::function<void(const SimCamera &, const SimEvent &)> observer)
  {
    m_observer = std::move(observer);
  }

protected:
  virtual QList<SimReply> handle(const QByteArray &data, const QHostAddress &from, quint16 fromPort) = 0;

  void note(SimEvent::Kind kind, const QHostAddress &peer, quint16 peerPort, const QString &text);
  // A reply to the sender of the datagram being handled (or, with replyTo broadcast, to the
  // broadcast address of the camera's subnet at the same port), from the camera's current address.
  SimReply replyTo(const QHostAddress &to, quint16 toPort, QByteArray data) const;

  CameraSetup m_setup;

private:
  QString m_startId;
  QList<SimEvent> m_events;
  std::function<void(const SimCamera &, const SimEvent &)> m_observer;
  QList<std::pair<const void *, std::function<void()>>> m_movedHooks;
};
