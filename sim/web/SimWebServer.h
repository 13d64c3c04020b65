#pragma once

#include "sim/SimCamera.h"

#include <QHostAddress>
#include <QObject>

#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

// What a simulated camera's web server does wrong on purpose.
enum class SimWebFault {
  None,
  Silent,       // accepts and never answers
  CloseAtOnce,  // closes every connection as soon as it is accepted
  Slow,         // answers after two seconds
  OtherDialect, // answers in the other HTTP version
};

// The wireless and cloud state a camera's web pages show; a set changes what the next read
// returns.
struct SimWifiState
{
  QByteArray ssid = "Office";
  QByteArray key = "secret";
  int security = 4; // K5-style index: 0 none, 1/2 WEP, 3 WPA, 4 WPA2
  bool enabled = true;
  QByteArray uid; // cloud ID (K5 and W)
  int reboots = 0;
  // Reply lines that mention any of these are left out, as by a firmware that does not report
  // them (a variable's or an element's name: "wifi_enable", "<network>", "-dhcpen").
  QList<QByteArray> unreported;
};

// Serves each camera's family web requests on its own address and HTTP port, as the cameras
// do: the family's status-line dialect, the account check (Basic credential on hand-written
// requests, query values on URL requests), script-variable, XML and K9 bodies, a scan list of
// several access points with awkward SSIDs. Every request is logged on its camera as received.
// It shares no code with camweb/, so a shared byte-level mistake cannot hide.
class SimWebServer : public QObject
{
  Q_OBJECT

public:
  explicit SimWebServer(QObject *parent = nullptr);
  ~SimWebServer() override;

  // Serves the camera at `address` (its own IP when empty) on `port` (its HTTP port when 0
  // is not given: pass -1; 0 picks a free port). False with errorString() when it cannot bind.
  bool add(SimCamera *camera, const QHostAddress &address = {}, int port = -1);
  QString errorString() const { return m_error; }
  quint16 port(const SimCamera *camera) const;

  void setFault(const SimCamera *camera, SimWebFault fault);
  // Stops listening for the camera: its web port is closed from now on.
  void closePort(const SimCamera *camera);
  SimWifiState &state(const SimCamera *camera);
  // The access points every camera's scan lists.
  static QList<QByteArray> ScanSsids();

private:
  struct Site;
  struct Conn;
  void onConnection(Site &site);
  void onData(Site &site, QTcpSocket *socket);
  QByteArray answer(Site &site, const QByteArray &head, const QByteArray &body, bool &close);

  std::vector<std::unique_ptr<Site>> m_sites;
  QString m_error;
};
