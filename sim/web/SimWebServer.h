#pragma once

#include "sim/SimBytes.h"
#include "sim/SimCamera.h"

#include <QHostAddress>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QTcpServer;
class QTcpSocket;

// What a simulated camera's web server does wrong (or merely otherwise) on purpose.
enum class SimWebFault {
  None,
  Silent,           // accepts and never answers
  CloseAtOnce,      // closes every connection as soon as it is accepted
  Slow,             // answers after two seconds
  OtherDialect,     // answers in the other HTTP version
  DropBeforeAnswer, // reads (and logs) each request, then closes without a byte of answer
  DropMidAnswer,    // sends the first half of each answer, then closes
  Trickle,          // sends each answer's header block, then its body one byte at a time
  OtherHeaderOrder, // the answer's header lines in reverse order, names in lower case
  Chunked,          // answers with a length send their body in chunks instead
};

// The fault's name in the program's --web-fault option ("drop-before-answer"); nothing for
// an unknown name.
std::optional<SimWebFault> SimWebFaultNamed(const QString &name);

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
  // K8 and W set_alias: how often it came and the last name it carried (as received, UTF-8).
  int aliasRequests = 0;
  QByteArray lastAlias;
  // Reply lines that mention any of these are left out, as by a firmware that does not report
  // them (a variable's or an element's name: "wifi_enable", "<network>", "-dhcpen").
  QList<QByteArray> unreported;
  // The access points this camera's scan lists, as their bytes; SimWebServer::ScanSsids() when
  // empty. An SSID goes into the W4 document as it is, control characters included.
  QList<QByteArray> scanSsids;
};

// The signal strength the W4 and K9 scans report for the i-th access point (their lists carry
// one; the other families' do not): 80 for the first, 10 less for each next, 10 at least.
int SimScanSignal(int i);

// Serves each camera's family web requests on its own address and HTTP port, as the cameras
// do: the family's status-line dialect, the account check (Basic credential on hand-written
// requests, query values on URL requests), script-variable, XML and K9 bodies, a scan list of
// several access points with awkward SSIDs. Every request is logged on its camera as received;
// a set_alias that changes the name renames the camera (logged as applied), so a probe that
// was meant to change nothing shows when it did.
// It shares no code with camweb/, so a shared byte-level mistake cannot hide.
class SimWebServer : public QObject
{
  Q_OBJECT

public:
  explicit SimWebServer(QObject *parent = nullptr);
  ~SimWebServer() override;

  // Serves the camera at `address` (its own IP when empty) on `port` (its HTTP port when 0
  // is not given: pass -1; 0 picks a free port). False with errorString() when it cannot bind.
  // Given neither, the server follows the camera: when a set (a web request or a datagram)
  // changes its address or HTTP port, it listens there from the next connection on (where it
  // cannot, it stays and logs send-failed).
  bool add(SimCamera *camera, const QHostAddress &address = {}, int port = -1);
  QString errorString() const { return m_error; }
  quint16 port(const SimCamera *camera) const;

  void setFault(const SimCamera *camera, SimWebFault fault);
  // The pause between two bytes of a trickled answer (default 100 ms).
  void setTrickleMs(int ms) { m_trickleMs = ms; }
  // The 8-bit code page of the K9, K5, W4 and K8 pages (default: Latin-1 for the accounts and
  // W4 documents in UTF-8 with an XML declaration). With one set, W4 documents are written in
  // it without a declaration, as many such cameras do. False for a name the platform lacks.
  bool setCodePage(const QString &name);
  // Stops listening for the camera: its web port is closed from now on.
  void closePort(const SimCamera *camera);
  SimWifiState &state(const SimCamera *camera);
  // The access points a camera's scan lists unless its state names others.
  static QList<QByteArray> ScanSsids();

private:
  struct Site;
  struct Conn;
  void onConnection(Site &site);
  void onData(Site &site, QTcpSocket *socket);
  QByteArray answer(Site &site, const QByteArray &head, const QByteArray &body, bool &close);

  void send(Site &site, QTcpSocket *socket, QByteArray reply, bool close);
  // Moves a site that follows its camera to the camera's current address and HTTP port.
  void follow(Site &site);

  std::vector<std::unique_ptr<Site>> m_sites;
  QString m_error;
  int m_trickleMs = 100;
  std::optional<SimCodePage> m_codePage;
};
