// An ONVIF camera's device service on loopback, spoken to over raw HTTP with requests built
// here: every read, every set and what it changes (the camera moving with a new address or
// port), the account checks (WS-Security digest and its time window, HTTP Digest) and faults.
#include "OnvifKit.h"
#include "SimProbe.h"
#include "sim/OnvifCamera.h"
#include "sim/Simulator.h"
#include "sim/web/OnvifOperations.h"
#include "sim/web/SimWebServer.h"
#include "tests/support/OnvifTestCamera.h"
#include "tests/support/UnderWine.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <QUuid>

#include <functional>

using namespace Qt::StringLiterals;
using namespace OnvifKit;

// Lets a whole DigestSetup be a column of test data, as digestVariants uses it. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(DigestSetup)

namespace {

// The second hex escape ends at the "r", which is no hex digit; a letter from a to f there would
// be read as part of the escape.
const QByteArray kPassword = "pass w\xc3\xb6rd"; // UTF-8, so a Latin-1 slip shows

// Binds to port 0 so that the system picks a number, reads it and lets it go again when `probe` is
// destroyed. The number is free at that moment but not reserved. 0 means that the address could
// not be bound.
quint16 freeTcpPort(const QHostAddress &at)
{
  QTcpServer probe;
  return probe.listen(at, 0) ? probe.serverPort() : 0;
}

using Tweak = std::function<void(CameraSetup &)>;

// One camera on 127.0.0.2 with its device service, discovery on loopback and Hellos to
// `announcements`.
struct Rig
{
  // Destruction runs from the bottom up: `web` goes before the simulator whose camera it serves,
  // and the sockets go last. `sim` is a pointer because its configuration is known only in
  // start(). `camera` is borrowed from it and is null until start() has succeeded.
  SimProbe client;
  SimProbe announcements;
  std::unique_ptr<Simulator> sim;
  SimWebServer web;
  OnvifCamera *camera = nullptr;

  // Builds the configuration, starts the simulator, then hangs the device service on its camera.
  // Returns false if either fails or if the camera's Hello doesn't arrive, so a test that gets
  // past it has a camera that is up in discovery and on HTTP.
  bool start(const Tweak &tweak = {})
  {
    CameraSetup c = OnvifTestCamera(u"127.0.0.2"_s, kPassword);
    c.name = u"Gate"_s;
    // Asked for at the camera's own address, since a port may be free on one loopback address and
    // taken on another.
    c.httpPort = freeTcpPort(QHostAddress(c.ip));
    // Runs after the defaults, so it can override any of them, and before the setup is copied into
    // the configuration.
    if (tweak)
      tweak(c);
    SimConfig config;
    config.cameras = {c};
    config.ports = {{SimFamily::ONVIF, 0}};
    config.onvifGroup = u"127.0.0.1"_s;
    config.onvifHelloPort = announcements.socket.localPort();
    sim = std::make_unique<Simulator>(config);
    // The order counts: the web server is given a camera of a simulator that is already running.
    if (!sim->start() || !web.add(sim->camera(0)))
      return false;
    camera = static_cast<OnvifCamera *>(sim->camera(0));
    // Takes the first Hello off the socket. Whatever a test collects from `announcements` later
    // was caused by the test itself.
    return announcements.collect(1).size() == 1; // the Hello at start
  }
  // Address and port are read from the camera's present setup on each call, so after a move the
  // same helpers reach the new place. A test that wants the old place must save it beforehand.
  QHostAddress host() const { return QHostAddress(camera->setup().ip); }
  quint16 port() const { return camera->setup().httpPort; }
  QByteArray account(const QByteArray &password = kPassword) const
  {
    // Created is stamped with the camera's clock, not the machine's, so this token fits the time
    // window even where a test has set the clock hours off.
    return security("admin", password, createdAt(camera->clock()));
  }
  HttpReply call(const QByteArray &operation, const QByteArray &header, const QByteArray &httpHeaders = {})
  {
    // Posts to the device service. `header` is the SOAP header and may be empty for a request
    // without an account; `httpHeaders` are raw HTTP lines, each with its line ending.
    return post(host(), port(), envelope(header, operation), httpHeaders);
  }
  // The short form signs with the right account. Passing {} as the header is how tests leave the
  // account out.
  HttpReply call(const QByteArray &operation) { return call(operation, account()); }
  // The camera's answer to a probe from the group.
  QByteArray probeMatch()
  {
    // A new MessageID each time, because a camera answers a given one just once and a test may ask
    // repeatedly. The Probe is empty and so matches. The result is empty if no answer comes.
    client.send(
        "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" "
        "xmlns:w=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
        "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\"><e:Header><w:MessageID>urn:uuid:" +
            QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() +
            "</w:MessageID></e:Header><e:Body><d:Probe/></e:Body></e:Envelope>",
        sim->port(SimFamily::ONVIF));
    return client.collect(1).value(0).data();
  }
};

// "path=v1|v2" checks against the reply body, paths below s:Envelope/s:Body; "$port" is the
// camera's HTTP port.
void checkBody(const QByteArray &body, const QStringList &checks, quint16 port)
{
  // The values must agree in number and order, so a missing or an extra element fails as well. A
  // failed QCOMPARE leaves this function only; the test counts as failed, but the caller runs on.
  for (const QString &check : checks) {
    // Cut at the first equals sign, so a value may hold further ones. With port 8080,
    // "...tt:Port=$port|443|554" asks for the three texts 8080, 443 and 554 in that order.
    const qsizetype eq = check.indexOf(u'=');
    const QString path = u"s:Envelope/s:Body/"_s + check.left(eq);
    const QStringList wanted =
        QString(check.mid(eq + 1)).replace(u"$port"_s, QString::number(port)).split(u'|');
    QCOMPARE(texts(body, path), wanted);
  }
}

// How the camera's log names the account that rig.account() signs with; it follows the name of the
// operation in the note.
const QString kAuthorized = u"(WS-Security admin)"_s;

// Each profile of a GetProfiles reply (either media service) as "token name encoding WxH fps":
// its own Name, and its video encoder's values (empty where it has none).
QStringList describeProfiles(const QByteArray &xml)
{
  // Reads the reply as a stream. `at` holds the local names of the open elements, `profileDepth`
  // the depth of the current Profiles element or -1 outside one, and `v` the texts found in it.
  // Going by local names makes it fit both media services, whose prefixes differ. Broken XML ends
  // the loop, and the profiles completed before it are returned.
  QStringList out;
  QXmlStreamReader reader(xml);
  QStringList at;
  qsizetype profileDepth = -1;
  QHash<QString, QString> v;
  while (!reader.atEnd()) {
    const auto t = reader.readNext();
    if (t == QXmlStreamReader::StartElement) {
      at.append(reader.name().toString());
      // The depth check lets the outer element start a profile, not one of the same name inside
      // it.
      if (at.constLast() == u"Profiles"_s && profileDepth < 0) {
        profileDepth = at.size();
        // Assigning a new hash drops the previous profile's values; otherwise a profile without an
        // encoder would inherit them.
        v = {{u"token"_s, reader.attributes().value(u"token"_s).toString()}};
      }
    } else if (t == QXmlStreamReader::Characters && profileDepth > 0 && !reader.isWhitespace()) {
      const QString &local = at.constLast();
      // Configurations inside a profile have a Name too, so a Name counts only one level below
      // Profiles: with Profiles at depth 4, the one at depth 5. Other names count at any depth,
      // and a later text replaces an earlier one.
      if (local != u"Name"_s || at.size() == profileDepth + 1)
        v.insert(local, reader.text().toString().trimmed());
    } else if (t == QXmlStreamReader::EndElement) {
      // The closing element is still on the stack here, so equal depth means that the Profiles
      // element itself ends. Outside a profile the depth is -1, which no stack size equals.
      if (at.size() == profileDepth) {
        // Without a Width the size stays empty instead of becoming a lone "x".
        const QString size = v.contains(u"Width"_s) ? v[u"Width"_s] + u'x' + v[u"Height"_s] : QString();
        // Missing values are joined as empty strings, so their blanks remain: a profile without an
        // encoder ends in three blanks.
        out.append(
            QStringList{v[u"token"_s], v[u"Name"_s], v[u"Encoding"_s], size, v[u"FrameRateLimit"_s]}.join(
                u' '));
        profileDepth = -1;
      }
      // Done last, since both the text branch and the end check rely on the stack matching the
      // open elements.
      at.removeLast();
    }
  }
  return out;
}

} // namespace

// Every row of every test starts its own camera with Rig, so a set, a reboot or an odd clock in
// one row cannot affect the next. The tests read results in two places: the HTTP reply, and the
// camera's event log, whose last entry belongs to the latest request.
class TestSimOnvifService : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void reads_data()
  {
    // `checks` are in checkBody's form. `dhcp` switches both the address and the DNS servers over
    // to DHCP.
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QStringList>("checks");

    const QString device = u"tds:GetDeviceInformationResponse/tds:"_s;
    QTest::newRow("device information")
        << QByteArray("<tds:GetDeviceInformation/>") << false
        << QStringList{device + u"Manufacturer=Acme Sim"_s, device + u"Model=HD-200"_s,
                       device + u"FirmwareVersion=2.5.1"_s, device + u"SerialNumber=SN-1"_s,
                       device + u"HardwareId=HW-77"_s};
    const QString nic = u"tds:GetNetworkInterfacesResponse/tds:NetworkInterfaces/"_s;
    QTest::newRow("interfaces, fixed address")
        << QByteArray("<tds:GetNetworkInterfaces/>") << false
        << QStringList{nic + u"tt:Enabled=true"_s,
                       nic + u"tt:Info/tt:HwAddress=02:53:49:4F:00:07"_s,
                       nic + u"tt:IPv4/tt:Enabled=true"_s,
                       nic + u"tt:IPv4/tt:Config/tt:Manual/tt:Address=127.0.0.2"_s,
                       nic + u"tt:IPv4/tt:Config/tt:Manual/tt:PrefixLength=16"_s,
                       nic + u"tt:IPv4/tt:Config/tt:DHCP=false"_s};
    // The address and prefix are the same as in the row before; what changes is the element they
    // stand in, FromDHCP instead of Manual.
    QTest::newRow("interfaces, DHCP")
        << QByteArray("<tds:GetNetworkInterfaces/>") << true
        << QStringList{nic + u"tt:IPv4/tt:Config/tt:FromDHCP/tt:Address=127.0.0.2"_s,
                       nic + u"tt:IPv4/tt:Config/tt:FromDHCP/tt:PrefixLength=16"_s,
                       nic + u"tt:IPv4/tt:Config/tt:DHCP=true"_s};
    QTest::newRow("gateway")
        << QByteArray("<tds:GetNetworkDefaultGateway/>") << false
        << QStringList{
               u"tds:GetNetworkDefaultGatewayResponse/tds:NetworkGateway/tt:IPv4Address=127.0.0.254"_s};
    const QString dns = u"tds:GetDNSResponse/tds:DNSInformation/"_s;
    // Two servers mean two DNSManual elements, so the Type is expected twice as well.
    QTest::newRow("DNS, manual") << QByteArray("<tds:GetDNS/>") << false
                                 << QStringList{dns + u"tt:FromDHCP=false"_s,
                                                dns + u"tt:DNSManual/tt:Type=IPv4|IPv4"_s,
                                                dns + u"tt:DNSManual/tt:IPv4Address=127.0.0.53|127.0.0.54"_s};
    QTest::newRow("DNS, from DHCP") << QByteArray("<tds:GetDNS/>") << true
                                    << QStringList{
                                           dns + u"tt:FromDHCP=true"_s,
                                           dns + u"tt:DNSFromDHCP/tt:IPv4Address=127.0.0.53|127.0.0.54"_s};
    const QString protocols = u"tds:GetNetworkProtocolsResponse/tds:NetworkProtocols/"_s;
    // The three lists belong together by position: HTTP is on at the camera's own port, HTTPS off
    // with 443, RTSP on at 554.
    QTest::newRow("protocols") << QByteArray("<tds:GetNetworkProtocols/>") << false
                               << QStringList{protocols + u"tt:Name=HTTP|HTTPS|RTSP"_s,
                                              protocols + u"tt:Enabled=true|false|true"_s,
                                              protocols + u"tt:Port=$port|443|554"_s};
    QTest::newRow("host name") << QByteArray("<tds:GetHostname/>") << false
                               << QStringList{
                                      u"tds:GetHostnameResponse/tds:HostnameInformation/tt:Name=cam-a"_s};
    const QString scopes = u"tds:GetScopesResponse/tds:Scopes/"_s;
    // Read by position too: the type and hardware scopes are fixed, the name and location can be
    // set by a client.
    QTest::newRow("scopes") << QByteArray("<tds:GetScopes/>") << false
                            << QStringList{scopes + u"tt:ScopeDef=Fixed|Fixed|Configurable|Configurable"_s,
                                           scopes + u"tt:ScopeItem=onvif://www.onvif.org/type/video_encoder|"
                                                    u"onvif://www.onvif.org/hardware/HD-200|"
                                                    u"onvif://www.onvif.org/name/Gate|"
                                                    u"onvif://www.onvif.org/location/Office"_s};
    QTest::newRow("capabilities")
        << QByteArray("<tds:GetCapabilities><tds:Category>All</tds:Category></tds:GetCapabilities>") << false
        << QStringList{u"tds:GetCapabilitiesResponse/tds:Capabilities/tt:Device/tt:XAddr="
                       u"http://127.0.0.2:$port/onvif/device_service"_s};
    // The default camera offers Media2, so three services are listed, each namespace with the
    // address at the same position. All three live on the same HTTP port and differ in the path.
    QTest::newRow("services")
        << QByteArray(
               "<tds:GetServices><tds:IncludeCapability>false</tds:IncludeCapability></tds:GetServices>")
        << false
        << QStringList{
               u"tds:GetServicesResponse/tds:Service/tds:Namespace=http://www.onvif.org/ver10/device/wsdl|"
               u"http://www.onvif.org/ver10/media/wsdl|http://www.onvif.org/ver20/media/wsdl"_s,
               u"tds:GetServicesResponse/tds:Service/tds:XAddr=http://127.0.0.2:$port/onvif/device_service|"
               u"http://127.0.0.2:$port/onvif/media_service|http://127.0.0.2:$port/onvif/media2_service"_s};
  }
  void reads()
  {
    QFETCH(QByteArray, operation);
    QFETCH(bool, dhcp);
    QFETCH(QStringList, checks);
    Rig rig;
    // One flag drives both settings, so the DHCP rows for interfaces and DNS run against the same
    // kind of camera.
    QVERIFY(rig.start([dhcp](CameraSetup &c) { c.dhcp = c.onvif.dnsFromDhcp = dhcp; }));
    const HttpReply reply = rig.call(operation);
    QCOMPARE(reply.status, 200);
    QVERIFY2(reply.header("Content-Type").startsWith("application/soap+xml"), reply.head.constData());
    // The length is in bytes and must agree with what really came.
    QCOMPARE(reply.header("Content-Length").toInt(), reply.body.size());
    checkBody(reply.body, checks, rig.port());
    const SimEvent &logged = rig.camera->events().constLast();
    QCOMPARE(logged.kind, SimEvent::Kind::Answered);
    // Takes the operation's name out of the request: skips the five characters of "<tds:", stops
    // at the first ">" and drops the slash. "<tds:GetDNS/>" gives GetDNS.
    const QString name = QString::fromLatin1(operation.mid(5, operation.indexOf('>') - 5)).remove(u'/');
    QCOMPARE(logged.note, name + u' ' + kAuthorized);
  }

  // The media services as a client finds and reads them: GetServices names Media and, where
  // offered, Media2; both list the two profiles, and each profile's stream address comes from
  // GetStreamUri (RTP-Unicast over RTSP, or RtspUnicast), on `mediaHost` when one is set.
  void mediaProfilesAndStreams_data()
  {
    // `media2` is what the camera offers, `path` is the service the test talks to. They are
    // separate because a camera with Media2 still answers on the older service.
    QTest::addColumn<bool>("media2");
    QTest::addColumn<QString>("mediaHost");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QStringList>("profiles"); // "token name encoding WxH fps" per profile
    QTest::newRow("Media") << false << QString() << QByteArray("/onvif/media_service")
                           << QStringList{u"profile_1 MainStream H264 1920x1080 25"_s,
                                          u"profile_2 SubStream H264 640x360 15"_s};
    // Media cannot name H.265: that profile shows no encoder there.
    QTest::newRow("Media beside Media2")
        << true << QString() << QByteArray("/onvif/media_service")
        << QStringList{u"profile_1 MainStream H264 1920x1080 25"_s, u"profile_2 SubStream   "_s};
    // With Media2 offered the second stream is H.265; in the first row, without Media2, it is
    // H264.
    QTest::newRow("Media2") << true << QString() << QByteArray("/onvif/media2_service")
                            << QStringList{u"profile_1 MainStream H264 1920x1080 25"_s,
                                           u"profile_2 SubStream H265 640x360 15"_s};
    // The host is an address nobody needs to reach: the stream addresses are compared as text and
    // not opened.
    QTest::newRow("Media2, addresses on another host")
        << true << u"192.0.2.99"_s << QByteArray("/onvif/media2_service")
        << QStringList{u"profile_1 MainStream H264 1920x1080 25"_s, u"profile_2 SubStream H265 640x360 15"_s};
  }
  void mediaProfilesAndStreams()
  {
    QFETCH(bool, media2);
    QFETCH(QString, mediaHost);
    QFETCH(QByteArray, path);
    QFETCH(QStringList, profiles);
    Rig rig;
    // The RTSP port is moved off 554 so that the stream address has to carry it.
    QVERIFY(rig.start([&](CameraSetup &c) {
      c.onvif.media2 = media2;
      c.onvif.mediaHost = mediaHost;
      c.onvif.rtspPort = 8554;
    }));
    const QString base = u"http://127.0.0.2:%1"_s.arg(rig.port());
    const HttpReply services =
        rig.call("<tds:GetServices><tds:IncludeCapability>false</tds:IncludeCapability>"
                 "</tds:GetServices>");
    // The expected list is in order, device service first, and Media2 may appear only where it is
    // offered.
    QStringList wanted{u"http://www.onvif.org/ver10/device/wsdl "_s + base + u"/onvif/device_service"_s,
                       u"http://www.onvif.org/ver10/media/wsdl "_s + base + u"/onvif/media_service"_s};
    if (media2)
      wanted.append(u"http://www.onvif.org/ver20/media/wsdl "_s + base + u"/onvif/media2_service"_s);
    QStringList listed;
    const QString service = u"s:Envelope/s:Body/tds:GetServicesResponse/tds:Service/"_s;
    const QStringList namespaces = texts(services.body, service + u"tds:Namespace"_s);
    const QStringList xaddrs = texts(services.body, service + u"tds:XAddr"_s);
    // Pairs each namespace with its address. value() gives an empty string when addresses are
    // missing, so the comparison below fails with a readable list.
    for (qsizetype i = 0; i < namespaces.size(); ++i)
      listed.append(namespaces[i] + u' ' + xaddrs.value(i));
    QCOMPARE(listed, wanted);

    // Decided by the path, not by `media2`: the row "Media beside Media2" uses the older service
    // on a camera that has both.
    const bool two = path.contains("media2");
    const QByteArray ns = two ? "xmlns:m=\"http://www.onvif.org/ver20/media/wsdl\""
                              : "xmlns:m=\"http://www.onvif.org/ver10/media/wsdl\"";
    auto mediaCall = [&](const QByteArray &operation) {
      return post(rig.host(), rig.port(), envelope(rig.account(), operation), {}, path);
    };
    // In Media2 a client names the configurations it wants with Type; without it the profiles
    // would come without their encoder values. The older service has no such parameter.
    const HttpReply reply =
        mediaCall(two ? QByteArray("<m:GetProfiles " + ns + "><m:Type>All</m:Type></m:GetProfiles>")
                      : QByteArray("<m:GetProfiles " + ns + "/>"));
    QCOMPARE(reply.status, 200);
    const QStringList described = describeProfiles(reply.body);
    QCOMPARE(described, profiles);
    // The token is the first field of the description, and the stream's number is the index plus
    // one: profile_1 must lead to /stream1, profile_2 to /stream2.
    for (qsizetype i = 0; i < described.size(); ++i) {
      const QByteArray token = described[i].section(u' ', 0, 0).toLatin1();
      const QByteArray uriCall =
          two ? QByteArray("<m:GetStreamUri " + ns + "><m:Protocol>RtspUnicast</m:Protocol><m:ProfileToken>" +
                           token + "</m:ProfileToken></m:GetStreamUri>")
              : QByteArray("<m:GetStreamUri " + ns +
                           "><m:StreamSetup><tt:Stream>RTP-Unicast</tt:Stream><tt:Transport><tt:Protocol>RTSP"
                           "</tt:Protocol></tt:Transport></m:StreamSetup><m:ProfileToken>" +
                           token + "</m:ProfileToken></m:GetStreamUri>");
      const HttpReply uri = mediaCall(uriCall);
      // Media2 returns the address directly in Uri, the older service one level deeper in
      // MediaUri.
      const QString uriPath = two ? u"s:Envelope/s:Body/tr2:GetStreamUriResponse/tr2:Uri"_s
                                  : u"s:Envelope/s:Body/trt:GetStreamUriResponse/trt:MediaUri/tt:Uri"_s;
      QCOMPARE(text(uri.body, uriPath),
               u"rtsp://%1:8554/stream%2"_s.arg(mediaHost.isEmpty() ? u"127.0.0.2"_s : mediaHost).arg(i + 1));
    }
    // Another transport than unicast RTSP is refused, not answered with an address it is not.
    const HttpReply other = mediaCall(
        two ? QByteArray("<m:GetStreamUri " + ns +
                         "><m:Protocol>RtspMulticast</m:Protocol><m:ProfileToken>profile_1</m:ProfileToken>"
                         "</m:GetStreamUri>")
            : QByteArray(
                  "<m:GetStreamUri " + ns +
                  "><m:StreamSetup><tt:Stream>RTP-Multicast</tt:Stream><tt:Transport><tt:Protocol>UDP"
                  "</tt:Protocol></tt:Transport></m:StreamSetup><m:ProfileToken>profile_1</m:ProfileToken>"
                  "</m:GetStreamUri>"));
    QCOMPARE(other.status, 400);
    // Its calls belong on its own path, and need the account there too.
    QCOMPARE(rig.call("<m:GetProfiles " + ns + "/>").status, 500);
    // With no header the right path refuses with 400, the status that missing WS-Security accounts
    // get.
    QCOMPARE(post(rig.host(), rig.port(), envelope({}, "<m:GetProfiles " + ns + "/>"), {}, path).status, 400);
    // A camera without Media2 lacks the whole path, so even a signed call gets a plain 404, not a
    // SOAP fault.
    if (!media2)
      QCOMPARE(
          post(rig.host(), rig.port(),
               envelope(rig.account(), "<m:GetProfiles xmlns:m=\"http://www.onvif.org/ver20/media/wsdl\"/>"),
               {}, "/onvif/media2_service")
              .status,
          404);
  }

  // The snapshot: GetSnapshotUri names it (on `mediaHost` when set), and the picture comes
  // behind HTTP Digest, or Basic where the camera asks for it; a camera without one lacks the
  // call and the picture.
  void snapshot_data()
  {
    // `basic` is what the camera asks for, `authorization` what the client sends. The rows cross
    // the two.
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("basic");
    QTest::addColumn<QByteArray>("authorization"); // "digest", "digest-wrong", "basic", "basic-wrong", ""
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("logged");
    QTest::newRow("digest") << true << false << QByteArray("digest") << 200
                            << u"GetSnapshot (HTTP Digest admin)"_s;
    QTest::newRow("digest, wrong password") << true << false << QByteArray("digest-wrong") << 401
                                            << u"GetSnapshot (HTTP Digest admin): wrong user or password"_s;
    QTest::newRow("no account") << true << false << QByteArray() << 401
                                << u"GetSnapshot (no account): no HTTP Digest"_s;
    // Credentials of the wrong kind don't count as an account at all, although the password in
    // them is right; the log says "no account".
    QTest::newRow("Basic where Digest is asked")
        << true << false << QByteArray("basic") << 401
        << u"GetSnapshot (no account): not an HTTP Digest authorization"_s;
    QTest::newRow("basic") << true << true << QByteArray("basic") << 200
                           << u"GetSnapshot (HTTP Basic admin)"_s;
    QTest::newRow("basic, wrong password") << true << true << QByteArray("basic-wrong") << 401
                                           << u"GetSnapshot (HTTP Basic admin): wrong user or password"_s;
    // A missing picture is reported before the account is looked at, hence 404 and "no account" in
    // spite of the digest.
    QTest::newRow("no snapshot") << false << false << QByteArray("digest") << 404
                                 << u"GetSnapshot (no account): no snapshot"_s;
  }
  void snapshot()
  {
    QFETCH(bool, offered);
    QFETCH(bool, basic);
    QFETCH(QByteArray, authorization);
    QFETCH(int, status);
    QFETCH(QString, logged);
    Rig rig;
    // The snapshot has its own switch between Basic and Digest, apart from the account settings of
    // the SOAP services.
    QVERIFY(rig.start([&](CameraSetup &c) {
      c.onvif.snapshot = offered;
      c.onvif.snapshotBasic = basic;
    }));
    // Both media services are asked, and both must name the same picture.
    for (const QByteArray &path : {QByteArray("/onvif/media_service"), QByteArray("/onvif/media2_service")}) {
      const QByteArray ns = path.contains("media2") ? "xmlns:m=\"http://www.onvif.org/ver20/media/wsdl\""
                                                    : "xmlns:m=\"http://www.onvif.org/ver10/media/wsdl\"";
      const HttpReply uri =
          post(rig.host(), rig.port(),
               envelope(rig.account(), "<m:GetSnapshotUri " + ns +
                                           "><m:ProfileToken>profile_1</m:ProfileToken></m:GetSnapshotUri>"),
               {}, path);
      // Without a snapshot the call itself is unknown, on both services; the loop goes on to check
      // the second one, and the GET below then finds nothing.
      if (!offered) {
        QCOMPARE(uri.status, 500);
        QCOMPARE(text(uri.body, u"s:Envelope/s:Body/s:Fault/s:Code/s:Subcode/s:Value"_s),
                 u"ter:ActionNotSupported"_s);
        continue;
      }
      QCOMPARE(uri.status, 200);
      // The two paths belong to the two reply formats, and a reply fits one of them. Adding the
      // lists saves a branch and still demands exactly one address.
      const QStringList all =
          texts(uri.body, u"s:Envelope/s:Body/tr2:GetSnapshotUriResponse/tr2:Uri"_s) +
          texts(uri.body, u"s:Envelope/s:Body/trt:GetSnapshotUriResponse/trt:MediaUri/tt:Uri"_s);
      QCOMPARE(all, QStringList{u"http://127.0.0.2:%1/onvif/snapshot.jpg"_s.arg(rig.port())});
    }
    const QByteArray target = "/onvif/snapshot.jpg";
    QByteArray header;
    const QByteArray password = authorization.endsWith("wrong") ? QByteArray("wrong") : kPassword;
    if (authorization.startsWith("basic"))
      header = "Authorization: Basic " + QByteArray("admin:" + password).toBase64() + "\r\n";
    // Digest takes two requests: the first, without credentials, draws the challenge with its
    // nonce. Where there is no snapshot it gets a 404 and no nonce, and the second request goes
    // out with an empty one and must get 404 as well.
    if (authorization.startsWith("digest")) {
      const HttpReply first = get(rig.host(), rig.port(), target);
      QCOMPARE(first.status, offered ? 401 : 404);
      const QRegularExpression nonceField(u"nonce=\"([^\"]*)\""_s);
      const QByteArray nonce =
          nonceField.match(QString::fromLatin1(first.header("WWW-Authenticate"))).captured(1).toLatin1();
      auto md5 = [](const QByteArray &t) {
        return QCryptographicHash::hash(t, QCryptographicHash::Md5).toHex();
      };
      // The response is md5(HA1:nonce:nc:cnonce:qop:HA2), with HA1 from user, realm and password
      // and HA2 from method and path. The nc and cnonce hashed here must be the ones sent in the
      // header below, as the camera computes with those.
      const QByteArray response = md5(md5("admin:ONVIF camera:" + password) + ':' + nonce +
                                      ":00000001:0a4f113b:auth:" + md5("GET:" + target));
      header = "Authorization: Digest username=\"admin\", realm=\"ONVIF camera\", nonce=\"" + nonce +
               "\", uri=\"" + target + "\", algorithm=MD5, response=\"" + response +
               "\", qop=auth, nc=00000001, cnonce=\"0a4f113b\"\r\n";
    }
    const HttpReply reply = get(rig.host(), rig.port(), target, header);
    QCOMPARE(reply.status, status);
    // The last event belongs to the second request; the one that fetched the nonce was logged
    // before it.
    QCOMPARE(rig.camera->events().constLast().note, logged);
    // The challenge follows the camera's setting, not the kind of credentials the client tried.
    if (status == 401)
      QVERIFY2(
          reply.header("WWW-Authenticate").startsWith(basic ? "Basic realm=\"ONVIF camera\"" : "Digest "),
          reply.head.constData());
    if (status != 200)
      return;
    QCOMPARE(reply.header("Content-Type"), QByteArray("image/jpeg"));
    QCOMPARE(reply.body.size(), reply.header("Content-Length").toInt());
    // A JPEG begins with FF D8 and ends with FF D9. The FF FE right after the start opens a
    // comment segment, which is room for text.
    QVERIFY(reply.body.startsWith("\xff\xd8\xff\xfe"));
    QVERIFY(reply.body.endsWith("\xff\xd9"));
    QVERIFY(reply.body.contains(rig.camera->endpointAddress().toLatin1())); // whose picture it is
  }

  // Each row of the operation tables answers in its own name: a row given another call's
  // handler shows another call's response, one put in the wrong service's table a call it
  // lacks. Called bare, a set or a read that needs a token may refuse its arguments, never the
  // call.
  void everyOperationAnswersInItsOwnName_data()
  {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QString>("name");
    // The rows are made from the camera's own tables, so an operation added to one of them is
    // tested without a change here.
    const auto rows = [](const QByteArray &path, const QByteArray &prefix,
                         std::span<const OnvifOperation> table) {
      for (const OnvifOperation &op : table)
        QTest::addRow("%s %s", prefix.constData(), op.name.latin1()) << path << prefix << QString(op.name);
    };
    rows("/onvif/device_service", "tds", OnvifOperations::DeviceReads());
    rows("/onvif/device_service", "tds", OnvifOperations::DeviceSets());
    rows("/onvif/media_service", "trt", OnvifOperations::Media());
    rows("/onvif/media2_service", "tr2", OnvifOperations::Media2());
  }
  void everyOperationAnswersInItsOwnName()
  {
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, prefix);
    QFETCH(QString, name);
    Rig rig;
    QVERIFY(rig.start());
    // The media prefixes are declared on the element itself, so one form serves all three
    // services.
    const QByteArray call = "<" + prefix + ":" + name.toLatin1() +
                            " xmlns:trt=\"http://www.onvif.org/ver10/media/wsdl\" "
                            "xmlns:tr2=\"http://www.onvif.org/ver20/media/wsdl\"/>";
    const HttpReply reply = post(rig.host(), rig.port(), envelope(rig.account(), call), {}, path);
    if (reply.status == 200) {
      // The response element must carry the operation's own name and the service's prefix, and
      // appear once.
      QCOMPARE(find(reply.body, u"s:Envelope/s:Body/%1:%2Response"_s.arg(QString::fromLatin1(prefix), name))
                   .size(),
               1);
      return;
    }
    // The remaining outcome is a refusal of the arguments. ActionNotSupported would mean that the
    // service doesn't know an operation from its own table.
    QCOMPARE(reply.status, 400);
    QVERIFY2(!texts(reply.body, u"s:Envelope/s:Body/s:Fault/s:Code/s:Subcode/s:Value"_s)
                  .contains(u"ter:ActionNotSupported"_s),
             reply.body.constData());
  }

  // The clock is readable without an account and is the camera's own, however wrong.
  void clockIsTheCamerasOwn_data()
  {
    // How far the camera's clock is from the machine's; negative is behind. -7 * 1800 s is three
    // and a half hours, so the offset isn't a whole number of hours.
    QTest::addColumn<qint64>("offsetSeconds");
    QTest::newRow("right") << qint64(0);
    QTest::newRow("five hours ahead") << qint64(5 * 3600);
    QTest::newRow("three and a half hours behind") << qint64(-7 * 1800);
  }
  void clockIsTheCamerasOwn()
  {
    QFETCH(qint64, offsetSeconds);
    Rig rig;
    QVERIFY(rig.start([&](CameraSetup &c) { c.onvif.clockOffsetSeconds = offsetSeconds; }));
    // The empty header is the point: a client needs the clock before it can sign anything, as
    // Created is judged by it.
    const HttpReply reply = rig.call("<tds:GetSystemDateAndTime/>", {});
    QCOMPARE(reply.status, 200);
    const QString utc =
        u"s:Envelope/s:Body/tds:GetSystemDateAndTimeResponse/tds:SystemDateAndTime/tt:UTCDateTime/"_s;
    auto number = [&](const QString &path) { return text(reply.body, utc + path).toInt(); };
    // A missing date field reads as 0, which makes the date invalid and is caught by isValid()
    // below.
    const QDateTime shown(
        QDate(number(u"tt:Date/tt:Year"_s), number(u"tt:Date/tt:Month"_s), number(u"tt:Date/tt:Day"_s)),
        QTime(number(u"tt:Time/tt:Hour"_s), number(u"tt:Time/tt:Minute"_s), number(u"tt:Time/tt:Second"_s)),
        Qt::UTC);
    QVERIFY2(shown.isValid(), reply.body.constData());
    // For the camera five hours ahead, `shown` is about 18000 s after now, and taking off the
    // offset leaves about 0. Two minutes are allowed for a slow run.
    const qint64 off = QDateTime::currentDateTimeUtc().secsTo(shown) - offsetSeconds;
    QVERIFY2(qAbs(off) < 120, qPrintable(QString::number(off)));
    QCOMPARE(rig.camera->events().constLast().note, u"GetSystemDateAndTime (no account)"_s);
  }

  void setsChangeTheCamera_data()
  {
    // `operation` makes the change, `read` fetches the same settings again, and `checks` apply to
    // that second reply.
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<bool>("announced"); // a Hello with MetadataVersion 2 follows

    // The two fixed scopes stay where they are, and the three sent follow them. An unknown scope
    // such as extra/1 is kept beside name and location.
    QTest::newRow("scopes: name and location")
        << QByteArray("<tds:SetScopes><tds:Scopes>onvif://www.onvif.org/name/Hof%20%E5%8C%97</tds:Scopes>"
                      "<tds:Scopes>onvif://www.onvif.org/location/Dock</tds:Scopes>"
                      "<tds:Scopes>onvif://www.onvif.org/extra/1</tds:Scopes></tds:SetScopes>")
        << QByteArray("<tds:GetScopes/>")
        << QStringList{u"tds:GetScopesResponse/tds:Scopes/tt:ScopeDef=Fixed|Fixed|Configurable|Configurable|Configurable"_s,
                       u"tds:GetScopesResponse/tds:Scopes/tt:ScopeItem=onvif://www.onvif.org/type/"
                       u"video_encoder|"
                       u"onvif://www.onvif.org/hardware/HD-200|onvif://www.onvif.org/name/Hof%20%E5%8C%97|"
                       u"onvif://www.onvif.org/location/Dock|onvif://www.onvif.org/extra/1"_s}
        << true;
    // SetScopes replaces the configurable scopes instead of merging: with the location alone sent,
    // the name is gone and three scopes remain. That changes what discovery shows, so a Hello
    // follows.
    QTest::newRow("scopes: the name left out")
        << QByteArray("<tds:SetScopes><tds:Scopes>onvif://www.onvif.org/location/Office</tds:Scopes></"
                      "tds:SetScopes>")
        << QByteArray("<tds:GetScopes/>")
        << QStringList{u"tds:GetScopesResponse/tds:Scopes/tt:ScopeDef=Fixed|Fixed|Configurable"_s} << true;
    const QString dns = u"tds:GetDNSResponse/tds:DNSInformation/"_s;
    // Both servers must come back in the order given, together with the search domain.
    QTest::newRow("DNS, manual") << QByteArray(
                                        "<tds:SetDNS><tds:FromDHCP>false</"
                                        "tds:FromDHCP><tds:SearchDomain>example.net</tds:SearchDomain>"
                                        "<tds:DNSManual><tt:Type>IPv4</tt:Type><tt:IPv4Address>127.0.0.8</"
                                        "tt:IPv4Address></tds:DNSManual>"
                                        "<tds:DNSManual><tt:Type>IPv4</tt:Type><tt:IPv4Address>127.0.0.9</"
                                        "tt:IPv4Address></tds:DNSManual>"
                                        "</tds:SetDNS>")
                                 << QByteArray("<tds:GetDNS/>")
                                 << QStringList{dns + u"tt:FromDHCP=false"_s,
                                                dns + u"tt:SearchDomain=example.net"_s,
                                                dns + u"tt:DNSManual/tt:IPv4Address=127.0.0.8|127.0.0.9"_s}
                                 << false;
    // One server sent leaves one server: the two the camera started with are replaced, not added
    // to.
    QTest::newRow("DNS, one server")
        << QByteArray("<tds:SetDNS><tds:FromDHCP>false</tds:FromDHCP><tds:DNSManual><tt:Type>IPv4</tt:Type>"
                      "<tt:IPv4Address>127.0.0.8</tt:IPv4Address></tds:DNSManual></tds:SetDNS>")
        << QByteArray("<tds:GetDNS/>") << QStringList{dns + u"tt:DNSManual/tt:IPv4Address=127.0.0.8"_s}
        << false;
    // No servers are sent; the ones shown are the two the camera reports as coming from DHCP.
    QTest::newRow("DNS, from DHCP")
        << QByteArray("<tds:SetDNS><tds:FromDHCP>true</tds:FromDHCP></tds:SetDNS>")
        << QByteArray("<tds:GetDNS/>")
        << QStringList{dns + u"tt:FromDHCP=true"_s,
                       dns + u"tt:DNSFromDHCP/tt:IPv4Address=127.0.0.53|127.0.0.54"_s}
        << false;
    // Gateway, DNS and host name do not show in discovery here, so no Hello follows and the
    // version stays 1.
    QTest::newRow("gateway")
        << QByteArray("<tds:SetNetworkDefaultGateway><tds:IPv4Address>127.0.0.1</tds:IPv4Address>"
                      "</tds:SetNetworkDefaultGateway>")
        << QByteArray("<tds:GetNetworkDefaultGateway/>")
        << QStringList{u"tds:GetNetworkDefaultGatewayResponse/tds:NetworkGateway/tt:IPv4Address=127.0.0.1"_s}
        << false;
    QTest::newRow("host name")
        << QByteArray("<tds:SetHostname><tds:Name>yard-7</tds:Name></tds:SetHostname>")
        << QByteArray("<tds:GetHostname/>")
        << QStringList{u"tds:GetHostnameResponse/tds:HostnameInformation/tt:Name=yard-7"_s} << false;
    const QString nic = u"tds:GetNetworkInterfacesResponse/tds:NetworkInterfaces/tt:IPv4/tt:Config/"_s;
    QTest::newRow("interface to DHCP")
        << QByteArray(
               "<tds:SetNetworkInterfaces><tds:InterfaceToken>eth0</tds:InterfaceToken><tds:NetworkInterface>"
               "<tt:Enabled>true</tt:Enabled><tt:IPv4><tt:Enabled>true</tt:Enabled><tt:DHCP>true</tt:DHCP>"
               "</tt:IPv4></tds:NetworkInterface></tds:SetNetworkInterfaces>")
        << QByteArray("<tds:GetNetworkInterfaces/>")
        << QStringList{nic + u"tt:DHCP=true"_s, nic + u"tt:FromDHCP/tt:Address=127.0.0.2"_s} << false;
    // One real client writes the parameters in the schema's namespace and leaves FromDHCP out;
    // cameras take that.
    QTest::newRow("gateway, parameter in the schema's namespace")
        << QByteArray("<tds:SetNetworkDefaultGateway><tt:IPv4Address>127.0.0.1</tt:IPv4Address>"
                      "</tds:SetNetworkDefaultGateway>")
        << QByteArray("<tds:GetNetworkDefaultGateway/>")
        << QStringList{u"tds:GetNetworkDefaultGatewayResponse/tds:NetworkGateway/tt:IPv4Address=127.0.0.1"_s}
        << false;
    // Without FromDHCP the request counts as manual, and the server it lists is taken.
    QTest::newRow("DNS without FromDHCP")
        << QByteArray(
               "<tds:SetDNS><tds:DNSManual><tt:Type>IPv4</tt:Type><tt:IPv4Address>127.0.0.8</tt:IPv4Address>"
               "</tds:DNSManual></tds:SetDNS>")
        << QByteArray("<tds:GetDNS/>")
        << QStringList{dns + u"tt:FromDHCP=false"_s, dns + u"tt:DNSManual/tt:IPv4Address=127.0.0.8"_s}
        << false;
    // Enabled is left out on both levels as well; the interface is still changed.
    QTest::newRow("interface, parameters in the schema's namespace")
        << QByteArray(
               "<tds:SetNetworkInterfaces><tt:InterfaceToken>eth0</tt:InterfaceToken><tt:NetworkInterface>"
               "<tt:IPv4><tt:DHCP>true</tt:DHCP></tt:IPv4></tt:NetworkInterface></tds:SetNetworkInterfaces>")
        << QByteArray("<tds:GetNetworkInterfaces/>") << QStringList{nic + u"tt:DHCP=true"_s} << false;
    // One protocol is named, and the other two keep their ports. Changing the HTTP port would move
    // the camera, which has a test of its own.
    QTest::newRow("RTSP port")
        << QByteArray("<tds:SetNetworkProtocols><tds:NetworkProtocols><tt:Name>RTSP</tt:Name><tt:Enabled>true"
                      "</tt:Enabled><tt:Port>8554</tt:Port></tds:NetworkProtocols></tds:SetNetworkProtocols>")
        << QByteArray("<tds:GetNetworkProtocols/>")
        << QStringList{u"tds:GetNetworkProtocolsResponse/tds:NetworkProtocols/tt:Port=$port|443|8554"_s}
        << false;
  }
  void setsChangeTheCamera()
  {
    QFETCH(QByteArray, operation);
    QFETCH(QByteArray, read);
    QFETCH(QStringList, checks);
    QFETCH(bool, announced);
    Rig rig;
    QVERIFY(rig.start());
    const HttpReply reply = rig.call(operation);
    QCOMPARE(reply.status, 200);
    // These operations have content, so there is no slash to remove as in reads().
    const QString name = QString::fromLatin1(operation.mid(5, operation.indexOf('>') - 5));
    QCOMPARE(find(reply.body, u"s:Envelope/s:Body/tds:"_s + name + u"Response"_s).size(), 1);
    // One request makes one Applied entry, and it is the last one in the log.
    QCOMPARE(rig.camera->dataOf(SimEvent::Kind::Applied).size(), 1);
    const SimEvent &applied = rig.camera->events().constLast();
    QCOMPARE(applied.kind, SimEvent::Kind::Applied);
    QVERIFY2(applied.note.startsWith(name + u' ' + kAuthorized + u": "_s), qPrintable(applied.note));

    // The reply to a set says little, so the change is checked through a separate read.
    const HttpReply after = rig.call(read);
    QCOMPARE(after.status, 200);
    checkBody(after.body, checks, rig.port());

    // Where no Hello is due, nothing is collected and the quiet check does the work; where one is
    // due, it catches a second.
    const QList<QNetworkDatagram> hello = rig.announcements.collect(announced ? 1 : 0);
    QVERIFY(rig.announcements.staysQuiet());
    QCOMPARE(hello.size(), announced ? 1 : 0);
    const QString version = announced ? u"2"_s : u"1"_s;
    if (announced)
      QCOMPARE(text(hello[0].data(), u"s:Envelope/s:Body/wsd:Hello/wsd:MetadataVersion"_s), version);
    // The version in a probe's answer must agree with the Hello's: 2 after a change that discovery
    // shows, still 1 after the others.
    const QByteArray match = rig.probeMatch();
    QCOMPARE(text(match, u"s:Envelope/s:Body/wsd:ProbeMatches/wsd:ProbeMatch/wsd:MetadataVersion"_s),
             version);
  }

  // The name travels in a discovery scope: a new one is what the next probe and Hello show.
  void newNameReachesDiscovery()
  {
    Rig rig;
    QVERIFY(rig.start());
    // The location is sent along because SetScopes replaces the list; left out, it would be
    // removed.
    QCOMPARE(rig.call("<tds:SetScopes><tds:Scopes>onvif://www.onvif.org/name/%E5%89%8D%E9%97%A8</tds:Scopes>"
                      "<tds:Scopes>onvif://www.onvif.org/location/Office</tds:Scopes></tds:SetScopes>")
                 .status,
             200);
    // The scope carries the name escaped as UTF-8 bytes, while the setup holds it decoded.
    // Discovery below must escape it again in the same way.
    QCOMPARE(rig.camera->setup().name, u"前门"_s);
    const QString scopes = u"s:Envelope/s:Body/wsd:ProbeMatches/wsd:ProbeMatch/wsd:Scopes"_s;
    QVERIFY(text(rig.probeMatch(), scopes)
                .split(u' ')
                .contains(u"onvif://www.onvif.org/name/%E5%89%8D%E9%97%A8"_s));
    QVERIFY(text(rig.announcements.collect(1).value(0).data(), u"s:Envelope/s:Body/wsd:Hello/wsd:Scopes"_s)
                .contains(u"/name/%E5%89%8D%E9%97%A8"_s));
  }

  void addressOrPortMovesTheCamera_data()
  {
    // `rebootNeeded` decides when a new address takes effect. The port row runs without it and
    // moves at once.
    QTest::addColumn<bool>("newAddress"); // else a new HTTP port
    QTest::addColumn<bool>("rebootNeeded");
    QTest::newRow("address, reboot needed") << true << true;
    QTest::newRow("address, no reboot needed") << true << false;
    QTest::newRow("HTTP port") << false << false;
  }
  void addressOrPortMovesTheCamera()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    QFETCH(bool, newAddress);
    QFETCH(bool, rebootNeeded);
    Rig rig;
    QVERIFY(rig.start([&](CameraSetup &c) { c.onvif.rebootNeeded = rebootNeeded; }));
    // Saved first, because rig.host() and rig.port() follow the camera.
    const QHostAddress oldHost = rig.host();
    const quint16 oldPort = rig.port();
    const QString newIp = newAddress ? u"127.0.0.5"_s : u"127.0.0.2"_s;
    // The camera still holds its present port while a free one is looked for, so the system hands
    // out a different number.
    const quint16 newPort = newAddress ? oldPort : freeTcpPort(oldHost);
    QVERIFY(newPort != 0);
    // The prefix length goes from 16 to 8 along with the address, so the read afterwards shows
    // that both were taken.
    const QByteArray operation =
        newAddress
            ? QByteArray(
                  "<tds:SetNetworkInterfaces><tds:InterfaceToken>eth0</"
                  "tds:InterfaceToken><tds:NetworkInterface>"
                  "<tt:IPv4><tt:Manual><tt:Address>127.0.0.5</tt:Address><tt:PrefixLength>8</tt:PrefixLength>"
                  "</tt:Manual><tt:DHCP>false</tt:DHCP></tt:IPv4></tds:NetworkInterface></"
                  "tds:SetNetworkInterfaces>")
            : QByteArray("<tds:SetNetworkProtocols><tds:NetworkProtocols><tt:Name>HTTP</"
                         "tt:Name><tt:Enabled>true</tt:Enabled>"
                         "<tt:Port>" +
                         QByteArray::number(newPort) +
                         "</tt:Port></tds:NetworkProtocols></tds:SetNetworkProtocols>");
    // The client must get its answer although the request moves the camera away from the address
    // and port it was sent to.
    const HttpReply reply = rig.call(operation);
    QCOMPARE(reply.status, 200); // on the connection it came on
    if (newAddress)
      QCOMPARE(text(reply.body, u"s:Envelope/s:Body/tds:SetNetworkInterfacesResponse/tds:RebootNeeded"_s),
               rebootNeeded ? u"true"_s : u"false"_s);

    // A camera that needs its restart stays where it is until then.
    if (rebootNeeded) {
      // Between the set and the restart the old address is in force for reads too; SystemReboot,
      // sent to the old place, then carries the move out.
      QCOMPARE(rig.host(), oldHost);
      QCOMPARE(rig.call("<tds:GetNetworkInterfaces/>").status, 200);
      QCOMPARE(rig.call("<tds:SystemReboot/>").status, 200);
    }
    // It is there now, and there only.
    QCOMPARE(rig.host(), QHostAddress(newIp));
    QCOMPARE(rig.port(), newPort);
    // Status 0 stands for no HTTP reply at all: nothing serves the old address and port any more.
    // The clock is asked because it needs no account, so a refused account cannot be the cause.
    QCOMPARE(post(oldHost, oldPort, envelope({}, "<tds:GetSystemDateAndTime/>")).status, 0);
    // The helper now goes to the new place by itself.
    const HttpReply read =
        rig.call(newAddress ? "<tds:GetNetworkInterfaces/>" : "<tds:GetNetworkProtocols/>");
    QCOMPARE(read.status, 200);
    if (newAddress)
      checkBody(
          read.body,
          {u"tds:GetNetworkInterfacesResponse/tds:NetworkInterfaces/tt:IPv4/tt:Config/tt:Manual/tt:Address=127.0.0.5"_s,
           u"tds:GetNetworkInterfacesResponse/tds:NetworkInterfaces/tt:IPv4/tt:Config/tt:Manual/tt:PrefixLength=8"_s},
          newPort);
    else
      checkBody(read.body, {u"tds:GetNetworkProtocolsResponse/tds:NetworkProtocols/tt:Port=$port|443|554"_s},
                newPort);

    // Discovery says so: a Hello and the next probe's answer, from the new address.
    const QString url = u"http://%1:%2/onvif/device_service"_s.arg(newIp).arg(newPort);
    // One Hello for the move, whether it happened at once or at the restart, and the version went
    // up by one, not by two.
    const QList<QNetworkDatagram> hello = rig.announcements.collect(1);
    QCOMPARE(hello.size(), 1);
    QCOMPARE(text(hello[0].data(), u"s:Envelope/s:Body/wsd:Hello/wsd:XAddrs"_s), url);
    QCOMPARE(text(hello[0].data(), u"s:Envelope/s:Body/wsd:Hello/wsd:MetadataVersion"_s), u"2"_s);
    // Sent by hand because the sender's address is checked too, and probeMatch() hands back the
    // contents alone.
    rig.client.send(
        "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" "
        "xmlns:w=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
        "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\"><e:Header><w:MessageID>urn:uuid:m"
        "</w:MessageID></e:Header><e:Body><d:Probe/></e:Body></e:Envelope>",
        rig.sim->port(SimFamily::ONVIF));
    const QList<QNetworkDatagram> match = rig.client.collect(1);
    QCOMPARE(match.size(), 1);
    QCOMPARE(match[0].senderAddress(), QHostAddress(newIp));
    QCOMPARE(text(match[0].data(), u"s:Envelope/s:Body/wsd:ProbeMatches/wsd:ProbeMatch/wsd:XAddrs"_s), url);

    // A reboot after it, at the new place, is counted.
    QCOMPARE(rig.call("<tds:SystemReboot/>").status, 200);
    // The camera that needed a restart has been through two, the one that applied the move and
    // this one; the others have been through one.
    QCOMPARE(rig.camera->reboots(), rebootNeeded ? 2 : 1);
    QVERIFY2(rig.camera->events().constLast().note.startsWith(u"SystemReboot (WS-Security admin)"_s),
             qPrintable(rig.camera->events().constLast().note));
  }

  // The digest of a known case, computed apart from any code here: Python's
  // base64.b64encode(hashlib.sha1(nonce + b"2024-05-01T12:00:00Z" + "pass wörd".encode()).digest())
  // with nonce = bytes.fromhex("a1b2c3d4e5f60718293a4b5c6d7e8f90").
  void knownDigestIsAccepted()
  {
    // A fixed nonce and time make the digest a constant that can be compared with a value from
    // outside.
    const QByteArray nonce = QByteArray::fromHex("a1b2c3d4e5f60718293a4b5c6d7e8f90");
    const QByteArray created = "2024-05-01T12:00:00Z";
    const QByteArray digest = "kb3pwBZRj6svHodfH8JPiyaIppU=";
    QCOMPARE(nonce.toBase64(), QByteArray("obLD1OX2BxgpOktcbX6PkA=="));
    // Ties the helper to the outside value. Without this, helper and camera could share a mistake
    // and agree with each other in all the other cases.
    QCOMPARE(sha1Digest(nonce, created, kPassword), digest); // the helper the other cases use
    Rig rig;
    const QDateTime when = QDateTime::fromString(QString::fromLatin1(created), Qt::ISODate);
    // The camera's clock is set back to the time in Created, as the token would otherwise be far
    // outside the window. The seconds the start takes don't matter against a window of minutes.
    QVERIFY(rig.start(
        [&](CameraSetup &c) { c.onvif.clockOffsetSeconds = QDateTime::currentDateTimeUtc().secsTo(when); }));
    QByteArray header = security("admin", kPassword, created, nonce);
    // Makes sure that the header sent really carries the known digest.
    QVERIFY(header.contains(QByteArray(">" + digest + "<")));
    QCOMPARE(rig.call("<tds:GetDeviceInformation/>", header).status, 200);
  }

  void usernameToken_data()
  {
    // The two offsets are both counted from the machine's clock, so what the camera judges is
    // their difference.
    QTest::addColumn<qint64>("clockOffset");   // the camera's clock against the machine's, seconds
    QTest::addColumn<qint64>("createdOffset"); // Created against the machine's clock, seconds
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("passwordType");
    QTest::addColumn<bool>("accepted");
    const qint64 h5 = 5 * 3600;
    QTest::newRow("right") << qint64(0) << qint64(0) << QByteArray("admin") << kPassword
                           << QByteArray("PasswordDigest") << true;
    // This row and the next enclose the limit: 240 s old is taken, 360 s is not.
    QTest::newRow("four minutes old") << qint64(0) << qint64(-240) << QByteArray("admin") << kPassword
                                      << QByteArray("PasswordDigest") << true;
    QTest::newRow("six minutes old") << qint64(0) << qint64(-360) << QByteArray("admin") << kPassword
                                     << QByteArray("PasswordDigest") << false;
    // A Created in the future is limited as well, so the window lies on both sides of the camera's
    // time.
    QTest::newRow("six minutes ahead") << qint64(0) << qint64(360) << QByteArray("admin") << kPassword
                                       << QByteArray("PasswordDigest") << false;
    // Differs from the right password in one letter, o for ö.
    QTest::newRow("wrong password") << qint64(0) << qint64(0) << QByteArray("admin")
                                    << QByteArray("pass word") << QByteArray("PasswordDigest") << false;
    QTest::newRow("wrong user") << qint64(0) << qint64(0) << QByteArray("root") << kPassword
                                << QByteArray("PasswordDigest") << false;
    // The password is right; the type alone makes the camera refuse it.
    QTest::newRow("plain-text password")
        << qint64(0) << qint64(0) << QByteArray("admin") << kPassword << QByteArray("PasswordText") << false;
    // The client's time is right and the camera's is wrong, yet the camera's counts: 0 against
    // 18000 s is outside the window. The next row signs with the camera's time, the difference is
    // 0, and it is taken.
    QTest::newRow("clock 5 h ahead, Created on the machine's time")
        << h5 << qint64(0) << QByteArray("admin") << kPassword << QByteArray("PasswordDigest") << false;
    QTest::newRow("clock 5 h ahead, Created on the camera's time")
        << h5 << h5 << QByteArray("admin") << kPassword << QByteArray("PasswordDigest") << true;
  }
  void usernameToken()
  {
    QFETCH(qint64, clockOffset);
    QFETCH(qint64, createdOffset);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, passwordType);
    QFETCH(bool, accepted);
    Rig rig;
    QVERIFY(rig.start([&](CameraSetup &c) { c.onvif.clockOffsetSeconds = clockOffset; }));
    // Taken from the machine's clock and not from the camera's, unlike rig.account(), so that the
    // row can place it freely.
    const QByteArray created = createdAt(QDateTime::currentDateTimeUtc().addSecs(createdOffset));
    // A set is used so that acceptance shows in the host name. The nonce is two bytes beyond
    // ASCII: it travels as Base64 but has to go into the digest as raw bytes.
    const HttpReply reply =
        rig.call("<tds:SetHostname><tds:Name>x1</tds:Name></tds:SetHostname>",
                 security(user, password, created, QByteArray::fromHex("c3a9"), passwordType));
    const SimEvent &logged = rig.camera->events().constLast();
    if (accepted) {
      QCOMPARE(reply.status, 200);
      QCOMPARE(rig.camera->setup().onvif.hostname, u"x1"_s);
      QCOMPARE(logged.kind, SimEvent::Kind::Applied);
      return;
    }
    // A refused UsernameToken is a SOAP fault with status 400; 401 is kept for HTTP Digest.
    QCOMPARE(reply.status, 400);
    QCOMPARE(text(reply.body, u"s:Envelope/s:Body/s:Fault/s:Code/s:Value"_s), u"env:Sender"_s);
    QCOMPARE(text(reply.body, u"s:Envelope/s:Body/s:Fault/s:Code/s:Subcode/s:Value"_s),
             u"ter:NotAuthorized"_s);
    // The host name is still the one from the start, so the refusal came before the change.
    QCOMPARE(rig.camera->setup().onvif.hostname, u"cam-a"_s);
    QCOMPARE(logged.kind, SimEvent::Kind::Refused);
    QVERIFY2(logged.note.startsWith(u"SetHostname "_s) && logged.note.contains(u"ter:NotAuthorized"_s),
             qPrintable(logged.note));
  }

  void requestsWithoutAccount_data()
  {
    QTest::addColumn<QByteArray>("header");
    // The two rows tell a missing Header element from one that holds no Security; the answer is
    // the same for both.
    QTest::newRow("no header") << QByteArray();
    QTest::newRow("a header without Security") << QByteArray("<s:Header/>");
  }
  void requestsWithoutAccount()
  {
    QFETCH(QByteArray, header);
    Rig rig;
    QVERIFY(rig.start());
    const HttpReply reply = rig.call("<tds:GetDNS/>", header);
    QCOMPARE(reply.status, 400);
    QCOMPARE(text(reply.body, u"s:Envelope/s:Body/s:Fault/s:Code/s:Subcode/s:Value"_s),
             u"ter:NotAuthorized"_s);
    // The fault must also carry a text a person can read.
    QVERIFY(!text(reply.body, u"s:Envelope/s:Body/s:Fault/s:Reason/s:Text"_s).isEmpty());
  }

  void httpDigest_data()
  {
    // `auth` is what the camera demands, the other columns what the client brings.
    QTest::addColumn<OnvifSetup::Auth>("auth");
    QTest::addColumn<QByteArray>("password"); // for the HTTP Digest; empty: none sent
    QTest::addColumn<bool>("ownNonce");       // the challenge's nonce, or one it never issued
    QTest::addColumn<bool>("withToken");      // a right UsernameToken too
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("account"); // as logged

    using A = OnvifSetup::Auth;
    QTest::newRow("digest only: right")
        << A::HttpDigest << kPassword << true << false << 200 << u"HTTP Digest admin"_s;
    QTest::newRow("digest only: wrong password")
        << A::HttpDigest << QByteArray("pass word") << true << false << 401 << u"HTTP Digest admin"_s;
    // The password and the computation are right; the nonce alone is foreign, and the camera must
    // say so with stale=true.
    QTest::newRow("digest only: a nonce it never issued")
        << A::HttpDigest << kPassword << false << false << 401 << u"HTTP Digest admin"_s;
    // Where HTTP Digest is demanded, a right token does not help, and the log shows no account.
    QTest::newRow("digest only: a UsernameToken instead")
        << A::HttpDigest << QByteArray() << true << true << 401 << u"no account"_s;
    // Two checks in a row: the digest passes the HTTP one, then the missing token fails the SOAP
    // one, hence 400 instead of 401.
    QTest::newRow("both: digest without a token")
        << A::Both << kPassword << true << false << 400 << u"HTTP Digest admin"_s;
    QTest::newRow("both: digest and token")
        << A::Both << kPassword << true << true << 200 << u"HTTP Digest and WS-Security admin"_s;
    // The digest isn't even looked at in this mode, so the log shows no account.
    QTest::newRow("token only: a digest is not enough")
        << A::WsSecurity << kPassword << true << false << 400 << u"no account"_s;
  }
  void httpDigest()
  {
    QFETCH(OnvifSetup::Auth, auth);
    QFETCH(QByteArray, password);
    QFETCH(bool, ownNonce);
    QFETCH(bool, withToken);
    QFETCH(int, status);
    QFETCH(QString, account);

    // The response of a known case, computed apart from any code here with Python's hashlib:
    // md5(ha1:abc:00000001:0a4f113b:auth:ha2), ha1 = md5("admin:ONVIF camera:pass wörd"),
    // ha2 = md5("POST:/onvif/device_service").
    auto md5 = [](const QByteArray &s) {
      return QCryptographicHash::hash(s, QCryptographicHash::Md5).toHex();
    };
    // The response for qop=auth, with the count 00000001 and the cnonce fixed, as they are in the
    // header sent below.
    auto response = [&](const QByteArray &pw, const QByteArray &realm, const QByteArray &nonce) {
      return md5(md5("admin:" + realm + ':' + pw) + ':' + nonce +
                 ":00000001:0a4f113b:auth:" + md5("POST:/onvif/device_service"));
    };
    // Checks the lambda against the value computed elsewhere before it is used on the camera.
    QCOMPARE(response(kPassword, "ONVIF camera", "abc"), QByteArray("1653f6548a5483d1b25bdcc8b8d8d04e"));

    Rig rig;
    QVERIFY(rig.start([&](CameraSetup &c) { c.onvif.auth = auth; }));
    const QByteArray token = withToken ? rig.account() : QByteArray();
    QByteArray authorization;
    if (!password.isEmpty()) {
      // The challenge comes with the first request that lacks the digest.
      const HttpReply first = rig.call("<tds:GetDNS/>", token);
      QByteArray realm = "ONVIF camera", nonce = "never-issued";
      if (auth != OnvifSetup::Auth::WsSecurity) {
        QCOMPARE(first.status, 401);
        const QByteArray challenge = first.header("WWW-Authenticate");
        QVERIFY2(challenge.startsWith("Digest ") && challenge.contains("qop=\"auth\"") &&
                     challenge.contains("algorithm=MD5"),
                 challenge.constData());
        // Collects the quoted fields of the challenge. algorithm=MD5 has no quotes and is checked
        // by the contains() above.
        const QRegularExpression field(u"(\\w+)=\"([^\"]*)\""_s);
        for (auto it = field.globalMatch(QString::fromLatin1(challenge)); it.hasNext();) {
          const auto m = it.next();
          if (m.captured(1) == u"realm"_s)
            realm = m.captured(2).toLatin1();
          // With `ownNonce` false the nonce from the challenge is passed over and "never-issued"
          // stays in place.
          if (m.captured(1) == u"nonce"_s && ownNonce)
            nonce = m.captured(2).toLatin1();
        }
      }
      authorization = "Authorization: Digest username=\"admin\", realm=\"" + realm + "\", nonce=\"" + nonce +
                      "\", uri=\"/onvif/device_service\", algorithm=MD5, response=\"" +
                      response(password, realm, nonce) + "\", qop=auth, nc=00000001, cnonce=\"0a4f113b\"\r\n";
    }
    // The same token goes out again, now with the digest beside it.
    const HttpReply reply = rig.call("<tds:GetDNS/>", token, authorization);
    QCOMPARE(reply.status, status);
    if (status == 401) {
      QVERIFY(reply.header("WWW-Authenticate").startsWith("Digest "));
      // stale=true tells a client to repeat with the new nonce and the same password. It must come
      // for the unknown nonce, and must not come for a wrong password or a missing digest.
      QCOMPARE(reply.header("WWW-Authenticate").contains("stale=true"), !ownNonce);
    }
    if (status == 400)
      QCOMPARE(text(reply.body, u"s:Envelope/s:Body/s:Fault/s:Code/s:Subcode/s:Value"_s),
               u"ter:NotAuthorized"_s);
    const SimEvent &logged = rig.camera->events().constLast();
    // The account in the log is what the client claimed in a form the camera looks at, even when
    // the check failed.
    QVERIFY2(logged.note.startsWith(u"GetDNS ("_s + account + u')'), qPrintable(logged.note));
    QCOMPARE(logged.kind, status == 200 ? SimEvent::Kind::Answered : SimEvent::Kind::Refused);
    // The clock needs no account in any mode.
    QCOMPARE(rig.call("<tds:GetSystemDateAndTime/>", {}).status, 200);
  }

  // Each Digest variant the camera offers, answered as RFC 7616 computes it (written out here
  // apart from the camera's code): a right answer to an offered challenge is taken, anything
  // else gets a 401 again.
  void digestVariants_data()
  {
    using A = DigestOffer::Algorithm;
    using Q = DigestOffer::Qop;
    // `digest` is what the camera offers, the columns after it what the client answers with; the
    // 401 rows are the ones where the two don't fit or the password is wrong.
    QTest::addColumn<DigestSetup>("digest");
    QTest::addColumn<QByteArray>("algorithm"); // as the answer names it; empty: not named
    QTest::addColumn<QByteArray>("qop");       // empty: the older form
    QTest::addColumn<bool>("hashedUser");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("status");

    // A setup with a single challenge, which leaves nothing to spread over several lines.
    const auto one = [](DigestOffer o) { return DigestSetup{{o}, false}; };
    // In the -sess variants the nonce and cnonce are hashed into HA1 as well, so a camera using
    // the plain HA1 would fail these rows.
    QTest::newRow("MD5-sess") << one({A::Md5Sess}) << QByteArray("MD5-sess") << QByteArray("auth") << false
                              << kPassword << 200;
    QTest::newRow("SHA-256") << one({A::Sha256}) << QByteArray("SHA-256") << QByteArray("auth") << false
                             << kPassword << 200;
    QTest::newRow("SHA-256-sess") << one({A::Sha256Sess}) << QByteArray("SHA-256-sess") << QByteArray("auth")
                                  << false << kPassword << 200;
    QTest::newRow("SHA-256-sess, wrong password") << one({A::Sha256Sess}) << QByteArray("SHA-256-sess")
                                                  << QByteArray("auth") << false << QByteArray("x") << 401;
    // auth-int covers the request body too, so the camera has to hash the body exactly as
    // received.
    QTest::newRow("auth-int: the body in HA2") << one({A::Sha256, Q::AuthInt}) << QByteArray("SHA-256")
                                               << QByteArray("auth-int") << false << kPassword << 200;
    // The response is computed correctly for auth, but the camera offered auth-int alone and must
    // not settle for less.
    QTest::newRow("auth where only auth-int is offered")
        << one({A::Sha256, Q::AuthInt}) << QByteArray("SHA-256") << QByteArray("auth") << false << kPassword
        << 401;
    // The older form has neither a count nor a cnonce, and an algorithm that isn't named means
    // MD5.
    QTest::newRow("no qop, algorithm not named")
        << one({A::Md5, Q::None}) << QByteArray() << QByteArray() << false << kPassword << 200;
    QTest::newRow("qop where none is offered")
        << one({A::Md5, Q::None}) << QByteArray("MD5") << QByteArray("auth") << false << kPassword << 401;
    // Computed correctly with SHA-256, but the camera offered MD5, so the answer is refused.
    QTest::newRow("an algorithm not offered")
        << one({A::Md5}) << QByteArray("SHA-256") << QByteArray("auth") << false << kPassword << 401;
    QTest::newRow("user name hashed") << one({A::Sha256, Q::Auth, true}) << QByteArray("SHA-256")
                                      << QByteArray("auth") << true << kPassword << 200;
    // The user name may come hashed only where the challenge offered it.
    QTest::newRow("user name hashed, not offered")
        << one({A::Sha256}) << QByteArray("SHA-256") << QByteArray("auth") << true << kPassword << 401;
    // The client passes over the first challenge and answers the second, so the camera must check
    // against the algorithm named in the answer, not against its first offer.
    QTest::newRow("the second of two challenges, a line each")
        << DigestSetup{{{A::Sha512_256}, {A::Md5Sess}}, true} << QByteArray("MD5-sess") << QByteArray("auth")
        << false << kPassword << 200;
    QTest::newRow("SHA-512-256 is offered, not checked")
        << DigestSetup{{{A::Sha512_256}, {A::Md5Sess}}, false} << QByteArray("SHA-512-256")
        << QByteArray("auth") << false << kPassword << 401;
  }
  void digestVariants()
  {
    QFETCH(DigestSetup, digest);
    QFETCH(QByteArray, algorithm);
    QFETCH(QByteArray, qop);
    QFETCH(bool, hashedUser);
    QFETCH(QByteArray, password);
    QFETCH(int, status);
    Rig rig;
    QVERIFY(rig.start([&](CameraSetup &c) {
      c.onvif.auth = OnvifSetup::Auth::HttpDigest;
      c.onvif.digest = digest;
    }));
    const HttpReply first = rig.call("<tds:GetDNS/>", {});
    QCOMPARE(first.status, 401);
    // Every challenge offered, on one line or a line each.
    const qsizetype lines = first.head.count("\nWWW-Authenticate: Digest realm=\"ONVIF camera\"");
    QCOMPARE(lines, digest.linePerChallenge ? digest.offers.size() : 1);
    QCOMPARE(first.head.count("Digest realm="), digest.offers.size());
    const QRegularExpression nonceField(u"nonce=\"([^\"]*)\""_s);
    // Takes the first nonce in the head, even when the answer is to the second challenge; the row
    // with two offers expects the camera to accept that.
    const QByteArray nonce = nonceField.match(QString::fromLatin1(first.head)).captured(1).toLatin1();
    QVERIFY(!nonce.isEmpty());

    // An empty name falls to MD5, which is what an answer without an algorithm means.
    const QCryptographicHash::Algorithm hash =
        algorithm.startsWith("SHA") ? QCryptographicHash::Sha256 : QCryptographicHash::Md5;
    const auto h = [&](const QByteArray &s) { return QCryptographicHash::hash(s, hash).toHex(); };
    const QByteArray cnonce = "0a4f113b", realm = "ONVIF camera", uri = "/onvif/device_service";
    // Built from the plain user name even when the header carries the hashed one.
    QByteArray ha1 = h("admin:" + realm + ':' + password);
    // The session form hashes the first result again together with nonce and cnonce.
    if (algorithm.endsWith("-sess"))
      ha1 = h(ha1 + ':' + nonce + ':' + cnonce);
    // Must be the very bytes that rig.call() sends below, since auth-int hashes them; it builds
    // its body with the same call to envelope().
    const QByteArray body = envelope({}, "<tds:GetDNS/>");
    // For auth-int, HA2 is the hash of "POST:uri:" followed by the hash of the body; for the
    // others it ends after the uri.
    const QByteArray ha2 = h("POST:" + uri + (qop == "auth-int" ? ':' + h(body) : QByteArray()));
    // Without qop the count, the cnonce and the qop drop out of the hash, just as they are left
    // out of the header below.
    const QByteArray response = qop.isEmpty()
                                    ? h(ha1 + ':' + nonce + ':' + ha2)
                                    : h(ha1 + ':' + nonce + ":00000001:" + cnonce + ':' + qop + ':' + ha2);
    // The hashed user name is the hash of "admin:ONVIF camera", so the camera has to compute the
    // same from its own user and realm to recognise it.
    QByteArray authorization = "Authorization: Digest username=\"" +
                               (hashedUser ? h("admin:" + realm) : QByteArray("admin")) + "\", realm=\"" +
                               realm + "\", uri=\"" + uri + "\", nonce=\"" + nonce + "\", response=\"" +
                               response + '"';
    if (!algorithm.isEmpty())
      authorization += ", algorithm=" + algorithm;
    if (!qop.isEmpty())
      authorization += ", qop=" + qop + ", nc=00000001, cnonce=\"" + cnonce + '"';
    // Tells the camera that the user name is a hash and not to be compared as it stands.
    if (hashedUser)
      authorization += ", userhash=true";
    const HttpReply reply = rig.call("<tds:GetDNS/>", {}, authorization + "\r\n");
    // On failure the camera's own last log entry is printed, which holds its reason for refusing.
    QVERIFY2(reply.status == status, qPrintable(rig.camera->events().constLast().note));
  }

  void refusedRequests_data()
  {
    QTest::addColumn<QByteArray>("request"); // the whole body
    QTest::addColumn<bool>("fixedName");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("subcodes");

    // "ACCOUNT" marks requests to be wrapped and signed. The rows are built before the camera
    // exists, and a token needs its clock, so signing waits for the test function.
    auto call = [](const QByteArray &operation) { return QByteArray("ACCOUNT" + operation); };
    QTest::newRow("not XML") << QByteArray("<s:Envelope") << false << 400 << u"env:Sender"_s
                             << QStringList{u"ter:WellFormed"_s};
    QTest::newRow("entities declared in a DTD")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY a \"aaaa\">]>"
                      "<s:Envelope "
                      "xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>&a;</s:Body></s:Envelope>")
        << false << 400 << u"env:Sender"_s << QStringList{u"ter:WellFormed"_s};
    // The operation is one that needs no account, so the envelope's version is what gets refused.
    // This fault has no subcode.
    QTest::newRow("SOAP 1.1")
        << QByteArray(
               "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
               "xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\"><e:Body><tds:GetSystemDateAndTime/>"
               "</e:Body></e:Envelope>")
        << false << 500 << u"env:VersionMismatch"_s << QStringList{};
    // An unknown operation is the camera's limitation and not the client's mistake: Receiver and
    // 500, where bad arguments give Sender and 400.
    QTest::newRow("an operation it lacks") << call("<tds:GetUsers/>") << false << 500 << u"env:Receiver"_s
                                           << QStringList{u"ter:ActionNotSupported"_s};
    // The media call is sent to the device service's path, where it is as unknown as an operation
    // that doesn't exist.
    QTest::newRow("a service it lacks")
        << call("<trt:GetProfiles xmlns:trt=\"http://www.onvif.org/ver10/media/wsdl\"/>") << false << 500
        << u"env:Receiver"_s << QStringList{u"ter:ActionNotSupported"_s};
    // The address itself would do; the interface token is what doesn't exist.
    QTest::newRow("another interface")
        << call(
               "<tds:SetNetworkInterfaces><tds:InterfaceToken>eth1</tds:InterfaceToken><tds:NetworkInterface>"
               "<tt:IPv4><tt:Manual><tt:Address>127.0.0.9</tt:Address><tt:PrefixLength>8</tt:PrefixLength>"
               "</tt:Manual><tt:DHCP>false</tt:DHCP></tt:IPv4></tds:NetworkInterface></"
               "tds:SetNetworkInterfaces>")
        << false << 400 << u"env:Sender"_s
        << QStringList{u"ter:InvalidArgVal"_s, u"ter:InvalidNetworkInterface"_s};
    QTest::newRow("a broadcast address")
        << call(
               "<tds:SetNetworkInterfaces><tds:InterfaceToken>eth0</tds:InterfaceToken><tds:NetworkInterface>"
               "<tt:IPv4><tt:Manual><tt:Address>255.255.255.255</tt:Address><tt:PrefixLength>8</"
               "tt:PrefixLength>"
               "</tt:Manual><tt:DHCP>false</tt:DHCP></tt:IPv4></tds:NetworkInterface></"
               "tds:SetNetworkInterfaces>")
        << false << 400 << u"env:Sender"_s
        << QStringList{u"ter:InvalidArgVal"_s, u"ter:InvalidIPv4Address"_s};
    // Three numbers instead of four: a short form that some parsers fill up, but that must be
    // refused here.
    QTest::newRow("a gateway that is no address")
        << call("<tds:SetNetworkDefaultGateway><tds:IPv4Address>127.0.0</tds:IPv4Address>"
                "</tds:SetNetworkDefaultGateway>")
        << false << 400 << u"env:Sender"_s
        << QStringList{u"ter:InvalidArgVal"_s, u"ter:InvalidGatewayAddress"_s};
    QTest::newRow("a host name with a blank")
        << call("<tds:SetHostname><tds:Name>cam a</tds:Name></tds:SetHostname>") << false << 400
        << u"env:Sender"_s << QStringList{u"ter:InvalidArgVal"_s, u"ter:InvalidHostname"_s};
    // The same kind of request succeeds in setsChangeTheCamera; `fixedName` makes the difference.
    QTest::newRow("a name where the name is fixed")
        << call("<tds:SetScopes><tds:Scopes>onvif://www.onvif.org/name/New</tds:Scopes></tds:SetScopes>")
        << true << 400 << u"env:Sender"_s
        << QStringList{u"ter:OperationProhibited"_s, u"ter:ScopeOverwrite"_s};
  }
  void refusedRequests()
  {
    QFETCH(QByteArray, request);
    QFETCH(bool, fixedName);
    QFETCH(int, status);
    QFETCH(QString, code);
    QFETCH(QStringList, subcodes);
    Rig rig;
    QVERIFY(rig.start([&](CameraSetup &c) { c.onvif.fixedName = fixedName; }));
    // A copy, so that it keeps the values from before the request.
    const CameraSetup before = rig.camera->setup();
    // Removes the seven characters of the marker and signs the rest; rows without it are sent byte
    // for byte, as some aren't even XML.
    const QByteArray body = request.startsWith("ACCOUNT") ? envelope(rig.account(), request.mid(7)) : request;
    const HttpReply reply = post(rig.host(), rig.port(), body);
    QCOMPARE(reply.status, status);
    const QString fault = u"s:Envelope/s:Body/s:Fault/"_s;
    QCOMPARE(text(reply.body, fault + u"s:Code/s:Value"_s), code);
    // mid(0, 1) takes the first entry or nothing, so the row without subcodes also checks that the
    // reply has none.
    QCOMPARE(texts(reply.body, fault + u"s:Code/s:Subcode/s:Value"_s).mid(0, 1), subcodes.mid(0, 1));
    // The second, more exact code is nested inside the first Subcode element.
    if (subcodes.size() > 1)
      QCOMPARE(text(reply.body, fault + u"s:Code/s:Subcode/s:Subcode/s:Value"_s), subcodes[1]);
    QCOMPARE(rig.camera->events().constLast().kind, SimEvent::Kind::Refused);
    // A refused request must leave the settings as they were, including those that the rows try to
    // change.
    QCOMPARE(rig.camera->setup().ip, before.ip);
    QCOMPARE(rig.camera->setup().name, before.name);
    QCOMPARE(rig.camera->setup().gateway, before.gateway);
    QCOMPARE(rig.camera->setup().onvif.hostname, before.onvif.hostname);
  }

  void faultsAnswerEveryCall_data()
  {
    // `header` is a marker here too: empty means unsigned, anything else is replaced by a real
    // account.
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("the clock") << QByteArray("<tds:GetSystemDateAndTime/>") << QByteArray();
    QTest::newRow("a set") << QByteArray("<tds:SetHostname><tds:Name>x2</tds:Name></tds:SetHostname>")
                           << QByteArray("ACCOUNT");
  }
  void faultsAnswerEveryCall()
  {
    QFETCH(QByteArray, operation);
    QFETCH(QByteArray, header);
    Rig rig;
    // The angle brackets check that the text is escaped in the reply; read back through the parser
    // it must be the same again.
    QVERIFY(rig.start([](CameraSetup &c) { c.onvif.soapFault = u"Busy <now>, try later"_s; }));
    const HttpReply reply = rig.call(operation, header.isEmpty() ? header : rig.account());
    // The configured fault applies even to the clock, and to a correctly signed set, which must
    // not take effect.
    QCOMPARE(reply.status, 500);
    QCOMPARE(text(reply.body, u"s:Envelope/s:Body/s:Fault/s:Code/s:Value"_s), u"env:Receiver"_s);
    QCOMPARE(text(reply.body, u"s:Envelope/s:Body/s:Fault/s:Reason/s:Text"_s), u"Busy <now>, try later"_s);
    QCOMPARE(rig.camera->setup().onvif.hostname, u"cam-a"_s);
    QCOMPARE(rig.camera->events().constLast().kind, SimEvent::Kind::Refused);
  }

  // A silent camera takes the request (logged, and a set would take effect) and never answers.
  void silentCameraNeverAnswers()
  {
    Rig rig;
    QVERIFY(rig.start([](CameraSetup &c) { c.onvif.silent = true; }));
    // Waits 1.5 s and gives up. Status 0 then means that no reply came.
    const HttpReply reply = post(rig.host(), rig.port(), envelope({}, "<tds:GetSystemDateAndTime/>"), {},
                                 "/onvif/device_service", 1500);
    QCOMPARE(reply.status, 0);
    // The request's arrival is the last entry, with no answer logged after it.
    QCOMPARE(rig.camera->events().constLast().kind, SimEvent::Kind::Received);
    // It still answers probes: it is found, but cannot be read.
    QVERIFY(!rig.probeMatch().isEmpty());
  }

  void lateReplyComesLate()
  {
    Rig rig;
    QVERIFY(rig.start([](CameraSetup &c) { c.onvif.lateReplyMs = 3000; }));
    // A plain socket instead of post(), because the test has to look at the moment before the
    // reply arrives.
    QTcpSocket socket;
    socket.connectToHost(rig.host(), rig.port());
    QVERIFY(socket.waitForConnected(5000));
    const QByteArray body = envelope({}, "<tds:GetSystemDateAndTime/>");
    // The head and body are written by hand, so Content-Length has to be the body's size in bytes
    // for the camera to know where the request ends.
    socket.write("POST /onvif/device_service HTTP/1.1\r\nContent-Length: " + QByteArray::number(body.size()) +
                 "\r\n\r\n" + body);
    // Nothing can have come this early; then it comes.
    QTRY_COMPARE_WITH_TIMEOUT(rig.camera->events().constLast().kind, SimEvent::Kind::Answered, 5000);
    // The answer is logged when it is made, not when it is sent. 200 ms later, with 3000 ms to
    // wait, nothing may have arrived.
    QTest::qWait(200);
    QCOMPARE(socket.bytesAvailable(), 0);
    // The limit is well above the 3 s delay, so a slow machine doesn't fail the test.
    QTRY_VERIFY_WITH_TIMEOUT(socket.bytesAvailable() > 0, 15000);
    QVERIFY(socket.readAll().startsWith("HTTP/1.1 200 OK\r\n"));
  }
};

// The event loop this sets up drives the camera's server as well as the test's sockets: both ends
// of the connection live in this process.
QTEST_GUILESS_MAIN(TestSimOnvifService)
#include "tst_sim_onvif_service.moc"
