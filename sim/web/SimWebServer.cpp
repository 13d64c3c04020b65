/*
 * Runs one TCP listener per simulated camera and answers its web requests, bending the replies
 * when a fault is set. Incoming bytes gather per connection until a request is whole; it is then
 * logged, answered by OnvifService or by the pages here, shaped and timed by send, and afterwards
 * the listener moves if the camera did. The request is carried out before a fault touches the
 * reply, except for the silent ones. Each site holds the Wi-Fi state that its pages write and
 * later read back.
 */
#include "sim/web/SimWebServer.h"

#include "sim/OnvifCamera.h"
#include "sim/web/OnvifService.h"
#include "sim/web/SimHttpRequest.h"

#include <QHash>
#include <QPointer>
#include <QStringConverter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

// Limits an unfinished header block and a declared body, each on its own.
constexpr qsizetype kMaxRequest = 64 * 1024;

// The reply without the body lines that mention any of `names`, its Content-Length kept true.
QByteArray withoutLines(const QByteArray &reply, const QList<QByteArray> &names)
{
  const qsizetype end = reply.indexOf("\r\n\r\n");
  if (end < 0)
    return reply;
  QByteArray head = reply.left(end + 4);
  QByteArray body;
  // A line keeps its LF, and a last line without one still counts. Each round moves past the line
  // it looked at, so the loop ends.
  for (qsizetype pos = end + 4; pos < reply.size();) {
    const qsizetype lf = reply.indexOf('\n', pos);
    const qsizetype next = lf < 0 ? reply.size() : lf + 1;
    const QByteArray line = reply.mid(pos, next - pos);
    if (std::none_of(names.begin(), names.end(), [&](const QByteArray &n) { return line.contains(n); }))
      body += line;
    pos = next;
  }
  // Looks for the exact spelling the replies here use. A reply without the header, whose end is
  // the closing of the connection, keeps its header block as it is.
  const qsizetype at = head.indexOf("Content-Length: ");
  if (at >= 0)
    head.replace(at, head.indexOf("\r\n", at) - at,
                 QByteArray("Content-Length: " + QByteArray::number(body.size())));
  return head + body;
}

QByteArray bytesOf(const SimCamera &cam, const QString &text, const std::optional<SimCodePage> &codePage)
{
  // W pages speak UTF-8; the others the configured code page (Latin-1 when none is set).
  if (cam.family() == SimFamily::W)
    return text.toUtf8();
  return codePage ? codePage->encode(text) : text.toLatin1();
}

// The reply's header lines in reverse order, their names in lower case.
QByteArray otherHeaderOrder(const QByteArray &reply)
{
  const qsizetype end = reply.indexOf("\r\n\r\n");
  if (end < 0)
    return reply;
  QList<QByteArray> lines = reply.left(end).split('\n');
  // The status line is taken off first because it has to stay on top whatever happens to the
  // headers.
  QByteArray out = lines.takeFirst() + '\n';
  for (qsizetype i = lines.size() - 1; i >= 0; --i) {
    QByteArray l = lines[i];
    const qsizetype colon = l.indexOf(':');
    out += l.left(colon).toLower() + l.mid(colon) + '\n';
  }
  // Skips only the first CR LF of the four bytes found, so the blank line and the body follow.
  return out + reply.mid(end + 2);
}

// A reply with a Content-Length sent with its body in chunks of seven bytes instead.
QByteArray chunked(const QByteArray &reply)
{
  const qsizetype end = reply.indexOf("\r\n\r\n");
  if (end < 0)
    return reply;
  QByteArray head;
  bool hadLength = false;
  for (const QByteArray &l : reply.left(end).split('\n')) {
    if (l.toLower().startsWith("content-length:")) {
      hadLength = true;
      continue;
    }
    head += l + '\n';
  }
  // Without a length the client reads until the connection closes, so such a reply is left alone.
  if (!hadLength)
    return reply;
  QByteArray out = head + "Transfer-Encoding: chunked\r\n\r\n";
  const QByteArray body = reply.mid(end + 4);
  // Sizes are written in hexadecimal: a body of 16 bytes goes out as pieces of 7, 7 and 2. The
  // piece of size 0 after the loop marks the end, and is the only one for an empty body.
  for (qsizetype at = 0; at < body.size(); at += 7) {
    const QByteArray piece = body.mid(at, 7);
    out += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
  }
  return out + "0\r\n\r\n";
}

} // namespace

// Matches the name exactly; nullopt means an unknown name, which differs from the known name
// "none".
std::optional<SimWebFault> SimWebFaultNamed(const QString &name)
{
  static const std::pair<const char *, SimWebFault> names[] = {
      {"none", SimWebFault::None},
      {"silent", SimWebFault::Silent},
      {"close-at-once", SimWebFault::CloseAtOnce},
      {"slow", SimWebFault::Slow},
      {"other-dialect", SimWebFault::OtherDialect},
      {"drop-before-answer", SimWebFault::DropBeforeAnswer},
      {"drop-mid-answer", SimWebFault::DropMidAnswer},
      {"trickle", SimWebFault::Trickle},
      {"other-header-order", SimWebFault::OtherHeaderOrder},
      {"chunked", SimWebFault::Chunked}};
  for (const auto &[n, fault] : names)
    if (name == QLatin1StringView(n))
      return fault;
  return std::nullopt;
}

bool SimWebServer::setCodePage(const QString &name)
{
  // The name is tried on a throwaway object first, so one that fails leaves the current code page
  // in place.
  if (SimCodePage probe; !probe.select(name))
    return false;
  m_codePage.emplace(name);
  return true;
}

struct SimWebServer::Conn
{
  // Bytes received but not yet consumed; it may hold part of a request or several in a row.
  QByteArray buffer;
  bool continued = false; // "100 Continue" sent for the request being read
};

struct SimWebServer::Site
{
  // Not owned. It must be alive whenever a request is handled or the listener follows it.
  SimCamera *camera = nullptr;
  // Before the server: its sockets, destroyed with it, still remove themselves from here.
  QHash<QTcpSocket *, Conn> conns;
  QTcpServer server;
  SimWebFault fault = SimWebFault::None;
  // What the settings pages store and report, kept apart for each site.
  SimWifiState wifi;
  // Listens where the camera is: a set that changes its address or HTTP port moves it.
  bool follows = false;
};

SimWebServer::SimWebServer(QObject *parent) : QObject(parent) {}
SimWebServer::~SimWebServer() = default;

int SimScanSignal(int i)
{
  // Falls by 10 per place in the list and stops at 10: the first network has 80, the second 70,
  // the eighth and later ones 10.
  return qMax(10, 80 - 10 * i);
}

QList<QByteArray> SimWebServer::ScanSsids()
{
  // Used when a site has no list of its own. The names hold characters that mean something in the
  // page formats ('&', '=', ';', a double quote) and letters of two bytes in UTF-8, so they
  // exercise the quoting below and a client's parsing.
  return {"Cafe Wifi", "A&B=C", "semi;colon", "quote\"d", "Caf\xc3\xa9 Gr\xc3\xbcn"};
}

bool SimWebServer::add(SimCamera *camera, const QHostAddress &address, int port)
{
  // On the heap so that its address stays the same when the list of sites grows; the connections
  // below keep a reference to it.
  auto site = std::make_unique<Site>();
  site->camera = camera;
  site->wifi.uid =
      camera->family() == SimFamily::W ? QByteArray("SIMW-000001-ABCDEFGH") : QByteArray("SIMK5-000001-XYZ");
  // Served where the camera is: a set (over the web or by datagram) that moves it moves this too.
  site->follows = address.isNull() && port < 0;
  // Address and port fall back separately: a given address with a negative port still uses the
  // camera's own port. Either one given is enough to stop the site from following the camera.
  const QHostAddress at = address.isNull() ? QHostAddress(camera->setup().ip) : address;
  const auto *onvifCamera = dynamic_cast<const OnvifCamera *>(camera);
  const quint16 home = onvifCamera ? onvifCamera->servicePort() : camera->setup().httpPort;
  const quint16 p = port < 0 ? home : static_cast<quint16>(port);
  // On failure the site is dropped before anything is connected or hooked to it, and only the
  // error text remains. Port 0 lets the system choose a free port.
  if (!site->server.listen(at, p)) {
    m_error = QStringLiteral("%1 web %2:%3: %4")
                  .arg(QString::fromLatin1(camera->familyCode()), at.toString())
                  .arg(p)
                  .arg(site->server.errorString());
    return false;
  }
  Site &s = *site;
  connect(&s.server, &QTcpServer::newConnection, this, [this, &s] { onConnection(s); });
  // The camera may outlive this server (or the other way round): the hook asks first.
  if (s.follows)
    camera->setMovedHook(&s, [self = QPointer<SimWebServer>(this), &s] {
      // The site belongs to the server, so it may be touched only while the server still exists.
      if (self)
        self->follow(s);
    });
  m_sites.push_back(std::move(site));
  return true;
}

// Asks the listener instead of the setup, so a port chosen by the system is reported as it is.
// Gives 0 for an unknown camera and for a closed port.
quint16 SimWebServer::port(const SimCamera *camera) const
{
  for (const auto &s : m_sites)
    if (s->camera == camera)
      return s->server.serverPort();
  return 0;
}

void SimWebServer::setFault(const SimCamera *camera, SimWebFault fault)
{
  // Does not stop at the first match: a camera served in several places gets the fault in all of
  // them, whereas port and state look at the first only.
  for (const auto &s : m_sites)
    if (s->camera == camera)
      s->fault = fault;
}

void SimWebServer::closePort(const SimCamera *camera)
{
  for (const auto &s : m_sites)
    if (s->camera == camera) {
      // Ends listening only; connections already accepted go on being answered.
      s->server.close();
      s->follows = false; // closed for good, wherever the camera goes
    }
}

SimWifiState &SimWebServer::state(const SimCamera *camera)
{
  for (const auto &s : m_sites)
    if (s->camera == camera)
      return s->wifi;
  // An unknown camera gets a shared placeholder so that the reference is valid. What one caller
  // writes into it the next one sees.
  static SimWifiState none;
  return none;
}

// Moves the listener to the camera's present address and port, or back to the old place if that
// fails. It runs after each answered request as well as from the camera's hook, so it must cost
// nothing when the camera has not moved.
void SimWebServer::follow(Site &site)
{
  if (!site.follows)
    return;
  const QHostAddress at(site.camera->setup().ip);
  const auto *onvif = dynamic_cast<const OnvifCamera *>(site.camera);
  const quint16 port = onvif ? onvif->servicePort() : site.camera->setup().httpPort;
  // Read before closing, since a closed server no longer knows its address and port.
  const QHostAddress oldAt = site.server.serverAddress();
  const quint16 oldPort = site.server.serverPort();
  if (at == oldAt && port == oldPort)
    return;
  // Connections already accepted (the one that moved it) stay; new ones go to the new place.
  site.server.close();
  if (site.server.listen(at, port))
    return;
  // Kept before the second attempt, which may replace the error text. The setup still names the
  // new place, so the next call tries again.
  const QString why = site.server.errorString();
  const bool back = site.server.listen(oldAt, oldPort);
  site.camera->record({SimEvent::Kind::SendFailed,
                       at,
                       port,
                       {},
                       QStringLiteral("the web server cannot move to %1:%2 (%3); %4")
                           .arg(at.toString())
                           .arg(port)
                           .arg(why, back ? QStringLiteral("it stays where it was")
                                          : QStringLiteral("it cannot listen where it was either"))});
}

void SimWebServer::onConnection(Site &site)
{
  // Takes every waiting connection, not just one per signal.
  while (QTcpSocket *socket = site.server.nextPendingConnection()) {
    if (site.fault == SimWebFault::CloseAtOnce) {
      // This socket was never registered and has no disconnected handler, so it has to be disposed
      // of here.
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // Registered before its signals are connected, so the first data finds its buffer.
    site.conns.insert(socket, {});
    connect(socket, &QTcpSocket::readyRead, this, [this, &site, socket] { onData(site, socket); });
    // Runs inside the socket's own signal, hence the deferred deletion. Removing the entry ends
    // any reference that onData holds to it.
    connect(socket, &QTcpSocket::disconnected, this, [&site, socket] {
      site.conns.remove(socket);
      socket->deleteLater();
    });
  }
}

// Collects the bytes and answers each whole request in the buffer in turn. A partial one stays in
// the buffer until the next readyRead, so a request may arrive in pieces of any size.
void SimWebServer::onData(Site &site, QTcpSocket *socket)
{
  Conn &c = site.conns[socket];
  c.buffer += socket->readAll();
  // Bounded: every round consumes a request or stops.
  for (int round = 0; round < 64; ++round) {
    // Extra empty lines between requests are skipped, as servers do.
    while (c.buffer.startsWith("\r\n"))
      c.buffer.remove(0, 2);
    const qsizetype end = c.buffer.indexOf("\r\n\r\n");
    if (end < 0) {
      if (c.buffer.size() > kMaxRequest)
        socket->abort();
      return;
    }
    const QByteArray head = c.buffer.left(end);
    const qsizetype length = SimHttpContentLength(head);
    // A negative length would make the size check below pass too early, so it is refused like an
    // excessive one: by an abort, without a reply.
    if (length < 0 || length > kMaxRequest) {
      socket->abort();
      return;
    }
    // The 4 is the blank line's CR LF CR LF: a header block of 100 bytes with a body of 20 needs
    // 124.
    if (c.buffer.size() < end + 4 + length) {
      // Clients that wait for leave to send a body get it, as from any HTTP/1.1 server.
      if (!c.continued && head.toLower().contains("\nexpect: 100-continue")) {
        // This function runs again for each piece that arrives, so the flag keeps the leave from
        // being sent twice for one request. The search text starts with a line break so that it
        // matches only at the start of a header line.
        c.continued = true;
        socket->write("HTTP/1.1 100 Continue\r\n\r\n");
      }
      return;
    }
    c.continued = false;
    const QByteArray body = c.buffer.mid(end + 4, length);
    // Logged before the silent check and the answer: an ignored request still leaves a trace, and
    // the event its answer records comes after this one.
    site.camera->record({SimEvent::Kind::Received, socket->peerAddress(), socket->peerPort(),
                         c.buffer.left(end + 4 + length), QStringLiteral("web")});
    // The header block and body are copies by now, so the buffer can already be moved on to the
    // next request.
    c.buffer.remove(0, end + 4 + length);
    // Null for the other camera families; the settings read through it below count for ONVIF
    // cameras only.
    auto *onvif = dynamic_cast<OnvifCamera *>(site.camera);
    // The request is consumed but has no effect, and the connection stays open.
    if (site.fault == SimWebFault::Silent || (onvif && onvif->setup().onvif.silent))
      continue;
    // The default for every reply; only a page handled by answer can ask to keep the connection.
    bool close = true;
    // The request takes effect before any fault: a camera that drops the connection has
    // still done what it was asked.
    QByteArray reply =
        onvif ? OnvifService::Answer(*onvif, head, body, socket->peerAddress(), socket->peerPort())
              : answer(site, head, body, close);
    // Done before send reshapes the reply: here the body still consists of whole lines, and the
    // length header is there to be corrected.
    if (!site.wifi.unreported.isEmpty())
      reply = withoutLines(reply, site.wifi.unreported);
    // A camera that changed its settings and drops the connection without a word.
    if (onvif && onvif->setup().onvif.closeAfterSet && !onvif->events().isEmpty() &&
        onvif->events().constLast().kind == SimEvent::Kind::Applied) {
      // Nothing is sent, but the set has been carried out, so the listener still has to move.
      socket->disconnectFromHost();
      follow(site);
      return;
    }
    // These replies are sent from a timer. Going on with the next buffered request could put its
    // answer ahead of this one or in the middle of it.
    const bool later = site.fault == SimWebFault::Slow || site.fault == SimWebFault::Trickle ||
                       (onvif && onvif->setup().onvif.lateReplyMs > 0);
    // A dropped connection has to close even when the page asked to keep it.
    if (site.fault == SimWebFault::DropBeforeAnswer || site.fault == SimWebFault::DropMidAnswer)
      close = true;
    // The reply is handed to the accepted connection first; moving the listener does not disturb
    // it.
    send(site, socket, std::move(reply), close);
    follow(site);
    // The socket may be gone (and `c` with it) once it was asked to close.
    if (close || later)
      return;
  }
}

// Changes the bytes first and the timing second. An empty reply is allowed and writes nothing, so
// with close set the client just sees the connection end.
void SimWebServer::send(Site &site, QTcpSocket *socket, QByteArray reply, bool close)
{
  switch (site.fault) {
  // Swaps the first 8 bytes only, so the headers and body stay the same. An empty reply matches
  // neither version.
  case SimWebFault::OtherDialect:
    if (reply.startsWith("HTTP/1.0"))
      reply.replace(0, 8, "HTTP/1.1");
    else if (reply.startsWith("HTTP/1.1"))
      reply.replace(0, 8, "HTTP/1.0");
    break;
  case SimWebFault::OtherHeaderOrder:
    reply = otherHeaderOrder(reply);
    break;
  case SimWebFault::Chunked:
    reply = chunked(reply);
    break;
  case SimWebFault::DropBeforeAnswer:
    reply.clear();
    break;
  case SimWebFault::DropMidAnswer:
    // A reply of 200 bytes stops after 100, while its length header, if it got that far, still
    // promises the whole.
    reply.truncate(reply.size() / 2);
    break;
  default:
    break;
  }
  // The timer may fire after the client has gone and the socket was deleted; the guard is null by
  // then and nothing is done.
  QPointer<QTcpSocket> guard(socket);
  auto finish = [guard, reply, close] {
    if (!guard)
      return;
    if (!reply.isEmpty())
      guard->write(reply);
    if (close)
      guard->disconnectFromHost();
  };
  const auto *onvif = dynamic_cast<const OnvifCamera *>(site.camera);
  // The slow fault's two seconds replace an ONVIF camera's own delay. Any delay returns before the
  // trickle below, so a late camera's reply arrives in one piece even with that fault set.
  const int delayMs = site.fault == SimWebFault::Slow ? 2000 : onvif ? onvif->setup().onvif.lateReplyMs : 0;
  if (delayMs > 0) {
    QTimer::singleShot(delayMs, this, finish);
    return;
  }
  if (site.fault == SimWebFault::Trickle && !reply.isEmpty()) {
    // The header block at once, then the body one byte per tick; the timer goes with the socket.
    const qsizetype head = reply.indexOf("\r\n\r\n");
    // The position has to survive from tick to tick, so the timer's function shares it. Without a
    // blank line it starts at 0 and the whole reply trickles.
    auto sent = std::make_shared<qsizetype>(head < 0 ? 0 : head + 4);
    socket->write(reply.left(*sent));
    auto *timer = new QTimer(socket);
    // With the body starting at 100 and a size of 103, three ticks send bytes 100 to 102 and the
    // third ends it. A reply with no body sends nothing on its single tick and then finishes.
    connect(timer, &QTimer::timeout, socket, [socket, timer, reply, sent, close] {
      socket->write(reply.mid((*sent)++, 1));
      if (*sent < reply.size())
        return;
      timer->stop();
      timer->deleteLater();
      if (close)
        socket->disconnectFromHost();
    });
    timer->start(m_trickleMs);
    return;
  }
  finish();
}

// Plays the web pages of the families other than ONVIF. Each family checks the credential its own
// way, then picks the page by path; pages that set something write the site's state, and the
// reading pages build their text from it. An empty result closes the connection without a byte, as
// the restart commands do.
QByteArray SimWebServer::answer(Site &site, const QByteArray &head, const QByteArray &body, bool &close)
{
  SimCamera &cam = *site.camera;
  SimWifiState &w = site.wifi;
  const SimHttpRequest r = SimHttpRequest::Parse(head, body);
  QByteArray authUser, authPassword;
  const bool hasAuth = r.basicAuth(&authUser, &authPassword);
  const CameraSetup &s = cam.setup();
  // An empty user name in the setup stands for "admin". Both credentials are turned into the bytes
  // the pages use, because the comparison is made on bytes.
  const QByteArray user = bytesOf(cam, s.user.isEmpty() ? QStringLiteral("admin") : s.user, m_codePage);
  const QByteArray password = bytesOf(cam, s.password, m_codePage);
  // With no password configured any password passes, but the header must be there and the user
  // name must match.
  const bool rawOk = hasAuth && authUser == user && (password.isEmpty() || authPassword == password);
  auto queryOk = [&](const char *u, const char *p) {
    return r.query.value(u) == user && (password.isEmpty() || r.query.value(p) == password);
  };
  auto http11 = [](const QByteArray &b) -> QByteArray {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(b.size()) +
           "\r\nConnection: close\r\n\r\n" + b;
  };
  QByteArray refused = "HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  const QList<QByteArray> ssids = w.scanSsids.isEmpty() ? ScanSsids() : w.scanSsids;
  auto note = [&](const QString &text) { cam.record({SimEvent::Kind::Applied, {}, 0, {}, text}); };

  switch (cam.family()) {
  case SimFamily::K9: {
    // Stands before the header check because this read takes its credential from the query, while
    // the family's other pages use the Basic header.
    if (r.path == "/cfgwnic" && r.method == "GET") {
      if (!queryOk("username", "password"))
        return refused;
      return http11("-ssid " + w.ssid + "\r\n-enable " + (w.enabled ? "1" : "0") +
                    "\r\n-authmode WPA2PSK\r\n-encryptype AES\r\n-key " + w.key +
                    "\r\n-wepen 0\r\n-dhcpen 1\r\n-svrip " + s.ip.toLatin1() + "\r\n-netmask " +
                    s.mask.toLatin1() + "\r\n-gateway " + s.gateway.toLatin1() + "\r\n-mac " +
                    s.id.toLatin1() + "\r\n");
    }
    if (!rawOk)
      return refused;
    if (r.path == "/cfgddns")
      return http11("-ddns 0\r\n");
    if (r.path == "/iwlist") {
      QByteArray list;
      // The comma separates the fields, so one inside a name becomes a space. The first default
      // network reads "Cafe Wifi,1,2,2,0,80".
      for (int i = 0; i < ssids.size(); ++i)
        list += QByteArray(ssids[i]).replace(',', ' ') + ",1,2,2,0," + QByteArray::number(SimScanSignal(i)) +
                "\r\n";
      // Carries no length; the closing connection marks the end of the list.
      return "HTTP/1.1 200 OK\r\nCache-Control: no-cache\r\n\r\n" + list;
    }
    if (r.path == "/cfgwnic" && r.method == "POST") {
      // The form body has the syntax of a query. Fields left out read as empty, so a request
      // without "enable" switches Wi-Fi off.
      const QHash<QByteArray, QByteArray> f = SimHttpQuery(r.body);
      w.ssid = f.value("ssid");
      w.key = f.value("key");
      w.enabled = f.value("enable") == "1";
      note(QStringLiteral("wifi ssid=%1 authmode=%2")
               .arg(QString::fromLatin1(w.ssid), QString::fromLatin1(f.value("authmode"))));
      return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nOK\r\n";
    }
    if (r.path == "/restart") {
      // Counted and noted, then the connection closes with no reply.
      ++w.reboots;
      note(QStringLiteral("restart"));
      return {};
    }
    return "HTTP/1.1 404 Not Found\r\n\r\n";
  }
  case SimFamily::K5: {
    if (!rawOk)
      return refused;
    const QByteArray ok10 = "HTTP/1.0 200 OK\r\n\r\n";
    if (r.path == "/cgi-bin/hi3510/getvencattr.cgi")
      return ok10 + "var bps_1=\"2048\";\r\n";
    if (r.path == "/cgi-bin/hi3510/param.cgi") {
      const QByteArray cmd = r.query.value("cmd");
      if (cmd == "getp2pattr") {
        close = false; // the camera keeps the connection for a second request
        const QByteArray b = "var p2p_enable=\"1\";\r\nvar p2p_uid=\"" + w.uid + "\";\r\n";
        // As the connection stays open, the length is the only thing that tells the client where
        // this reply ends.
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(b.size()) + "\r\n\r\n" + b;
      }
      if (cmd == "setwirelessattr") {
        w.ssid = r.query.value("-wf_ssid");
        w.key = r.query.value("-wf_key");
        w.enabled = r.query.value("-wf_enable") == "1";
        const int auth = r.query.value("-wf_auth").toInt();
        // Turns the page's number into the stored one, which leaves out 1: 0 stays 0, 1 becomes 2,
        // 2 becomes 3 and 3 becomes 4. A missing or unreadable value counts as 0.
        w.security = auth == 0 ? 0 : auth == 1 ? 2 : auth + 1;
        note(QStringLiteral("wifi ssid=%1").arg(QString::fromLatin1(w.ssid)));
        return ok10 + "[Success] set ok\r\n";
      }
      if (cmd == "sysreboot") {
        ++w.reboots;
        note(QStringLiteral("reboot"));
        return {};
      }
      return "HTTP/1.1 404 Not Found\r\n\r\n";
    }
    if (r.path == "/cgi-bin/getwifi.cgi")
      return ok10 + "var enable=\"" + (w.enabled ? "1" : "0") + "\";\r\n";
    if (r.path == "/cgi-bin/getwifiattr.cgi")
      return ok10 + "var ssid =\"" + w.ssid + "\";\r\nvar wkmode =\"Infra\";\r\nvar wifistatus =\"" +
             QByteArray::number(w.security) +
             "\";\r\nvar wpatype =\"AES\";\r\nvar wepid =\"1\";\r\nvar wkd1 =\"" + w.key +
             "\";\r\nvar wktype =\"0\";\r\n";
    if (r.path == "/cgi-bin/ser.cgi") {
      QByteArray b = "var access_points =\"" + QByteArray::number(ssids.size()) + "\";\r\n";
      for (int i = 0; i < ssids.size(); ++i) {
        const QByteArray n = QByteArray::number(i);
        // Names stand between double quotes here, so a double quote in one becomes an apostrophe:
        // quote"d is listed as quote'd.
        b += "var essid[" + n + "] =\"" + QByteArray(ssids[i]).replace('"', '\'') + "\";\r\nvar enc[" + n +
             "] =\"AES\";\r\nvar auth[" + n + "] =\"WPA2-PSK\";\r\n";
      }
      return ok10 + b;
    }
    return "HTTP/1.1 404 Not Found\r\n\r\n";
  }
  case SimFamily::W4: {
    if (!rawOk)
      return refused;
    if (r.path != "/cgi-bin/wireless.cgi")
      return "HTTP/1.1 404 Not Found\r\n\r\n";
    QByteArray ok = "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n";
    // The '&' has to go first; replaced later, it would also hit the ones that "&lt;" and "&gt;"
    // bring in.
    auto esc = [](QByteArray t) { return t.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;"); };
    // One path serves four purposes, told apart by the names in the query. With none of them the
    // current settings are returned at the end.
    if (r.query.contains("StartSearch"))
      return ok;
    // In a code page of their own the documents carry no declaration.
    const QByteArray declaration =
        m_codePage ? QByteArray() : QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
    if (r.query.contains("GetAP")) {
      QByteArray list;
      for (int i = 0; i < ssids.size(); ++i) {
        // The list is kept in UTF-8 and has to be converted when the page uses a code page of its
        // own.
        const QByteArray ssid = m_codePage ? m_codePage->encode(QString::fromUtf8(ssids[i])) : ssids[i];
        // LF only: the reply's lines end in CR LF.
        list += esc(ssid) + "\t6\tWPA2-PSK\tAES\t" + QByteArray::number(SimScanSignal(i)) + '\n';
      }
      return ok + declaration + "<wireless>\r\n<AP>" + list + "</AP>\r\n</wireless>\r\n";
    }
    if (r.query.contains("ssid")) {
      // Kept as the bytes that were sent, so the settings page returns them unchanged; only the
      // note decodes them.
      w.ssid = r.query.value("ssid");
      w.key = r.query.value("wpakey");
      const int auth = r.query.value("auth").toInt();
      w.security = auth == 0 ? 0 : auth == 1 ? 2 : auth == 2 ? 3 : 4;
      note(QStringLiteral("wifi ssid=%1")
               .arg(m_codePage ? m_codePage->decode(w.ssid) : QString::fromUtf8(w.ssid)));
      return "HTTP/1.0 200 OK\r\n\r\n";
    }
    // The reverse of the mapping used when setting: 1 is stored as 2 and read back as 1, 2 is
    // stored as 3 and read back as 2, and 5 is stored as 4 and read back as 5.
    const int auth = w.security == 0 ? 0 : w.security <= 2 ? 1 : w.security == 3 ? 2 : 5;
    return ok + declaration +
           "<wireless>\r\n<network>0</network>\r\n<mode>0</mode>\r\n"
           "<country>2</country>\r\n<channel>6</channel>\r\n<rate>0</rate>\r\n"
           "<ssid>" +
           esc(w.ssid) + "</ssid>\r\n<auth>" + QByteArray::number(auth) +
           "</auth>\r\n<encry>3</encry>\r\n<webid>1</webid>\r\n<webkey_1></webkey_1>\r\n"
           "<webkey_2></webkey_2>\r\n<webkey_3></webkey_3>\r\n<webkey_4></webkey_4>\r\n"
           "<wpakey>" +
           esc(w.key) + "</wpakey>\r\n</wireless>\r\n";
  }
  case SimFamily::K8:
  case SimFamily::W: {
    const bool k8 = cam.family() == SimFamily::K8;
    // K8 pages answer with or without the "/cgi-bin" prefix. Cutting 8 characters keeps the second
    // slash, so "/cgi-bin/reboot.cgi" becomes "/reboot.cgi".
    QByteArray path = r.path;
    if (k8 && path.startsWith("/cgi-bin/"))
      path = path.mid(8);
    const bool clientOk = k8 ? queryOk("loginuse", "loginpas") : queryOk("user", "pwd");
    // Values stand between apostrophes, and one inside a name would end the value early.
    auto quoteFree = [](QByteArray t) { return t.replace('\'', ' '); };
    if (path == "/get_params.cgi") {
      // K8 reads its settings behind the Basic header and W behind the query's credential; the
      // setting pages further down use the query for both.
      if (k8 ? !rawOk : !clientOk)
        return refused;
      // Any stored security other than 0 is reported as 4, in line with set_wifi.cgi, which stores
      // only 0 or 4.
      const QByteArray b =
          "var wifi_enable=" + QByteArray(w.enabled ? "1" : "0") + ";\r\nvar wifi_ssid='" +
          quoteFree(w.ssid) + "';\r\nvar wifi_encrypt=" + QByteArray::number(w.security ? 4 : 0) +
          ";\r\nvar wifi_wpa_psk='" + quoteFree(w.key) +
          "';\r\nvar wifi_mode=0;\r\nvar wifi_authtype=0;\r\nvar wifi_keyformat=0;\r\n"
          "var wifi_defkey=0;\r\nvar wifi_key1='';\r\nvar wifi_key2='';\r\nvar wifi_key3='';\r\n"
          "var wifi_key4='';\r\nvar wifi_key1_bits=0;\r\nvar wifi_key2_bits=0;\r\n"
          "var wifi_key3_bits=0;\r\nvar wifi_key4_bits=0;\r\n";
      // Two header lines, as the K8 settings page is read past them.
      return k8 ? QByteArray("HTTP/1.1 200 OK\r\nServer: sim\r\nContent-Type: text/plain\r\n\r\n" + b)
                : QByteArray(http11(b));
    }
    if (path == "/wifi_scan.cgi") {
      if (k8 ? !rawOk : !clientOk)
        return refused;
      return k8 ? QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n") : http11("ok");
    }
    if (path == "/get_wifi_scan_result.cgi") {
      if (!k8 && !clientOk)
        return refused;
      QByteArray b = "var ap_number=" + QByteArray::number(ssids.size()) + ";\r\n";
      for (int i = 0; i < ssids.size(); ++i) {
        const QByteArray n = QByteArray::number(i);
        // The families differ in spelling: K8 writes ap_ssid[0] ='Cafe Wifi[6]', W writes
        // ap_ssid[0]='Cafe Wifi'.
        b += "var ap_ssid[" + n + "]" + (k8 ? " " : "") + "='" + quoteFree(ssids[i]) + (k8 ? "[6]" : "") +
             "';\r\nvar ap_mode[" + n + "]=0;\r\nvar ap_security[" + n + "]=4;\r\n";
      }
      return http11(b);
    }
    if (!clientOk)
      return refused;
    if (path == "/set_alias.cgi") {
      const QByteArray alias = r.query.value("alias");
      // Counts every request, also one that repeats the present name; only a real change renames
      // the camera and is noted.
      ++w.aliasRequests;
      w.lastAlias = alias;
      const QString name = QString::fromUtf8(alias);
      if (name != s.name) {
        cam.setName(name);
        note(QStringLiteral("alias %1").arg(name));
      }
      return http11("ok.\r\n");
    }
    if (path == "/get_p2p.cgi" && !k8)
      return http11("var P2PUID= \"" + w.uid + "\";\r\n");
    if (path == "/set_wifi.cgi") {
      w.ssid = r.query.value("ssid");
      w.key = r.query.value("wpa_psk");
      w.enabled = r.query.value("enable") == "1";
      w.security = r.query.value("encrypt").toInt() == 0 ? 0 : 4;
      note(QStringLiteral("wifi ssid=%1 mode=%2")
               .arg(QString::fromUtf8(w.ssid), QString::fromLatin1(r.query.value("mode"))));
      return http11("ok.\r\n");
    }
    if (path == "/reboot.cgi") {
      // Unlike K9 and K5, these families confirm the reboot with a reply.
      ++w.reboots;
      note(QStringLiteral("reboot"));
      return http11("ok.\r\n");
    }
    return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
  }
  case SimFamily::ONVIF: // OnvifService answers these
    break;
  }
  return {};
}
