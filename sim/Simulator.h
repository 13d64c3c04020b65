#pragma once

#include "sim/SimCamera.h"
#include "sim/SimConfig.h"

#include <QObject>

#include <memory>
#include <vector>

class QUdpSocket;

// Plays the cameras of a config: one UDP socket per listening port, shared by every camera
// of the families on that port (families that share a port share its socket); each datagram
// goes to each of those cameras in config order, and their replies are sent from their own
// addresses where possible (ReplySender). Everything runs on the thread that owns it.
// With a multicast K5 (ONVIF) group the K5 (ONVIF) port is bound shared and joins the group on
// every up multicast-capable interface; a unicast group (tests) binds it like any other port.
// ONVIF cameras send Hello to their group when start() has bound it and Bye when stop() comes.
//
// In a test:  SimConfig cfg; cfg.cameras = {...}; cfg.ports = {{SimFamily::K9, 0}, {SimFamily::W, 0}};
//             Simulator sim(cfg); QVERIFY(sim.start()); send to 127.0.0.1:sim.port(SimFamily::K9);
//             then read sim.camera(i)->events() / setup().
class Simulator : public QObject
{
  Q_OBJECT

public:
  explicit Simulator(SimConfig config, QObject *parent = nullptr);
  ~Simulator() override;

  // Binds every port the cameras need. On failure nothing stays bound and errorString() names
  // the port and its families.
  bool start();
  void stop();
  QString errorString() const { return m_error; }

  // The bound port of a family (the real one when 0 was configured); 0 when not listening.
  quint16 port(SimFamily family) const;

  qsizetype cameraCount() const { return static_cast<qsizetype>(m_cameras.size()); }
  SimCamera *camera(qsizetype index) const { return m_cameras.at(static_cast<std::size_t>(index)).get(); }
  // The camera with that start ID in that family, or nullptr.
  SimCamera *find(SimFamily family, const QString &startId) const;

Q_SIGNALS:
  // Every event of every camera, as it is recorded.
  void eventRecorded(const SimCamera &camera, const SimEvent &event);

private:
  struct Listener;
  void readPending(Listener &listener);
  // Sends a camera's datagram from the listener's socket and records it as `kind` (or as not sent).
  void send(Listener &listener, SimCamera &camera, const SimReply &reply, SimEvent::Kind kind);

  SimConfig m_config;
  std::vector<std::unique_ptr<SimCamera>> m_cameras;
  std::vector<std::unique_ptr<Listener>> m_listeners;
  QString m_error;
};

// A camera of the setup's family, with the config's code page, K5 reply target and W4 reply
// port and key.
std::unique_ptr<SimCamera> CreateCamera(const CameraSetup &setup, const SimConfig &config);
