// Standard cameras' device service through the camweb layer: the full read against a simulated
// camera on loopback (accounts, clocks, HTTP Digest, faults, silence), the exchange's judgement
// of scripted replies, and the family's web interface.
#include "SimOnvifRig.h"
#include "camweb/FamilyWeb.h"
#include "camweb/OnvifExchange.h"
#include "camweb/OnvifWeb.h"
#include "core/Families.h"
#include "core/OnvifData.h"

#include <QTest>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(DigestSetup)

namespace {

const QByteArray kPassword = kSimOnvifPassword;

using Tweak = SimOnvifRig::Tweak;

// One simulated standard camera with its device service on loopback.
struct Rig : SimOnvifRig
{
  explicit Rig(const Tweak &tweak)
      : SimOnvifRig([&tweak](CameraSetup &c) {
          c.name = u"Gate \u00e4"_s;
          if (tweak)
            tweak(c);
        })
  {}
  // The operations the device service answered (and refused, with `refused`), in order.
  QStringList operations(bool refused) const
  {
    QStringList ops;
    for (const SimEvent &e : camera->events())
      if (e.kind == SimEvent::Kind::Answered || (refused && e.kind == SimEvent::Kind::Refused))
        ops.append(e.note.section(u' ', 0, 0));
    return ops;
  }
};

// Five seconds for each step, for the tests that expect a full exchange, so that a busy machine
// does not turn a good answer into a time-out.
WebLimits roomyLimits()
{
  WebLimits l;
  l.connectMs = 5000;
  l.replyMs = 5000;
  return l;
}

// The order counts, as fullRead compares whole lists. The clock comes first because a WS-Security
// token carries a creation time, which should agree with the camera's clock.
const QStringList kFullRead{u"GetSystemDateAndTime"_s,
                            u"GetDeviceInformation"_s,
                            u"GetNetworkInterfaces"_s,
                            u"GetNetworkDefaultGateway"_s,
                            u"GetDNS"_s,
                            u"GetNetworkProtocols"_s,
                            u"GetHostname"_s,
                            u"GetScopes"_s};

} // namespace

class TestOnvifWeb : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // The whole read, on cameras that differ in what the account needs, in their clock and in
  // their addressing.
  void fullRead_data()
  {
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<int>("clockHours");
    QTest::addColumn<int>("auth");
    const int ws = int(OnvifSetup::Auth::WsSecurity);
    QTest::newRow("fixed address") << false << 0 << ws;
    QTest::newRow("DHCP") << true << 0 << ws;
    QTest::newRow("clock 5 h ahead") << false << 5 << ws;
    QTest::newRow("clock 7 h behind") << false << -7 << ws;
    QTest::newRow("HTTP Digest only") << false << 0 << int(OnvifSetup::Auth::HttpDigest);
    QTest::newRow("HTTP Digest and WS-Security, clock ahead") << false << 3 << int(OnvifSetup::Auth::Both);
  }
  void fullRead()
  {
    QFETCH(bool, dhcp);
    QFETCH(int, clockHours);
    QFETCH(int, auth);
    Rig rig([&](CameraSetup &c) {
      c.dhcp = c.onvif.dnsFromDhcp = dhcp;
      c.onvif.clockOffsetSeconds = qint64(clockHours) * 3600;
      c.onvif.auth = OnvifSetup::Auth(auth);
    });
    WebCall call(rig.target(), roomyLimits());
    const WebResult<OnvifDetails> r = AwaitWeb<OnvifDetails>(
        [&](WebDone<OnvifDetails> d) { ReadOnvifDevice(call, u"/onvif/device_service"_s, std::move(d)); });
    QVERIFY2(r.ok(), qPrintable(OutcomeText(r.outcome) + u": "_s + r.detail));
    const OnvifDetails &v = r.value;
    QCOMPARE(v.device.manufacturer, u"Acme Sim"_s);
    QCOMPARE(v.device.model, u"HD-200"_s);
    QCOMPARE(v.device.firmware, u"2.5.1"_s);
    QCOMPARE(v.device.serial, u"SN-1"_s);
    QCOMPARE(v.device.hardwareId, u"HW-77"_s);
    QCOMPARE(v.nic.token, u"eth0"_s);
    QCOMPARE(v.nic.mac.toUpper(), u"02:53:49:4F:00:07"_s);
    QCOMPARE(v.nic.dhcp, dhcp);
    QCOMPARE(v.address(), (OnvifSoap::Ipv4Address{u"127.0.0.1"_s, 16}));
    QCOMPARE(v.mask(), u"255.255.0.0"_s);
    QCOMPARE(v.gateways, QStringList{u"127.0.0.254"_s});
    QCOMPARE(v.dns.fromDhcp, dhcp);
    QCOMPARE(v.dnsServers(), (QStringList{u"127.0.0.53"_s, u"127.0.0.54"_s}));
    QCOMPARE(v.httpPort(), rig.web.port(rig.camera.get()));
    QCOMPARE(v.hostname.name, u"cam-a"_s);
    QCOMPARE(v.name(), u"Gate \u00e4"_s);
    QVERIFY(!v.nameFixed());
    QCOMPARE(v.scopes.size(), 4);
    QVERIFY(v.scopes.contains((OnvifSoap::Scope{u"onvif://www.onvif.org/hardware/HD-200"_s, true})));
    // The offset as measured: whole seconds, a few apart at most on a busy machine.
    QVERIFY2(qAbs(v.clockOffsetSeconds - qint64(clockHours) * 3600) <= 60,
             qPrintable(QString::number(v.clockOffsetSeconds)));
    QCOMPARE(rig.operations(false), kFullRead);
  }

  // A read that cannot go on ends with the outcome the camera gave, at the step it failed.
  void failedRead_data()
  {
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<WebOutcome>("outcome");
    QTest::addColumn<QString>("detail");
    // Every one the camera answered or refused (not looked at when the camera is too slow).
    QTest::addColumn<QStringList>("operations");

    const QStringList toLogin{u"GetSystemDateAndTime"_s, u"GetDeviceInformation"_s};
    QTest::newRow("wrong password, WS-Security")
        << Tweak() << QByteArray("admin") << WebOutcome::LoginRefused << QString() << toLogin;
    // The first 401 is the challenge, the second the refusal of the answer.
    QTest::newRow("wrong password, HTTP Digest")
        << Tweak([](CameraSetup &c) { c.onvif.auth = OnvifSetup::Auth::HttpDigest; }) << QByteArray("admin")
        << WebOutcome::LoginRefused << QString()
        << QStringList{u"GetSystemDateAndTime"_s, u"GetDeviceInformation"_s, u"GetDeviceInformation"_s};
    QTest::newRow("SOAP fault") << Tweak([](CameraSetup &c) {
      c.onvif.soapFault = u"Storage <full> & busy"_s;
    }) << kPassword << WebOutcome::WrongAnswer
                                << u"Storage <full> & busy"_s << QStringList{u"GetSystemDateAndTime"_s};
    QTest::newRow("silent") << Tweak([](CameraSetup &c) { c.onvif.silent = true; }) << kPassword
                            << WebOutcome::TimedOut << QString() << QStringList();
    QTest::newRow("answer after the time-out")
        << Tweak([](CameraSetup &c) { c.onvif.lateReplyMs = 4000; }) << kPassword << WebOutcome::TimedOut
        << QString() << QStringList();
  }
  void failedRead()
  {
    QFETCH(Tweak, tweak);
    QFETCH(QByteArray, password);
    QFETCH(WebOutcome, outcome);
    QFETCH(QString, detail);
    QFETCH(QStringList, operations);
    Rig rig(tweak);
    WebCall call(rig.target(password), fastLimits());
    const WebResult<OnvifDetails> r =
        AwaitWeb<OnvifDetails>([&](WebDone<OnvifDetails> d) { ReadOnvifDevice(call, {}, std::move(d)); });
    QCOMPARE(r.outcome, outcome);
    if (!detail.isEmpty())
      QCOMPARE(r.detail, detail);
    if (outcome == WebOutcome::TimedOut)
      return;
    QCOMPARE(rig.operations(true), operations);
  }

  // Each HTTP Digest variant a camera may offer: a login this tool speaks reads the whole camera
  // with one answered 401; anything else ends as its own outcome after that one 401, naming
  // what the camera asked for, never as a refused account.
  void digestVariants_data()
  {
    using A = DigestOffer::Algorithm;
    using Q = DigestOffer::Qop;
    QTest::addColumn<DigestSetup>("digest");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<WebOutcome>("outcome");
    QTest::addColumn<QString>("asked"); // the unsupported outcome's detail names it

    const auto offers = [](QList<DigestOffer> o, bool lines = false) {
      return DigestSetup{std::move(o), lines};
    };
    QTest::newRow("MD5") << offers({{A::Md5}}) << kPassword << WebOutcome::Answered << QString();
    QTest::newRow("MD5-sess") << offers({{A::Md5Sess}}) << kPassword << WebOutcome::Answered << QString();
    QTest::newRow("SHA-256") << offers({{A::Sha256}}) << kPassword << WebOutcome::Answered << QString();
    QTest::newRow("SHA-256-sess") << offers({{A::Sha256Sess}}) << kPassword << WebOutcome::Answered
                                  << QString();
    QTest::newRow("SHA-256, qop auth or auth-int")
        << offers({{A::Sha256, Q::Both}}) << kPassword << WebOutcome::Answered << QString();
    QTest::newRow("no qop (older form)")
        << offers({{A::Md5, Q::None}}) << kPassword << WebOutcome::Answered << QString();
    QTest::newRow("SHA-512-256 first, SHA-256 second, one line")
        << offers({{A::Sha512_256}, {A::Sha256}}) << kPassword << WebOutcome::Answered << QString();
    QTest::newRow("userhash first, MD5-sess second, a line each")
        << offers({{A::Md5, Q::Auth, true}, {A::Md5Sess}}, true) << kPassword << WebOutcome::Answered
        << QString();
    QTest::newRow("SHA-256-sess, wrong password")
        << offers({{A::Sha256Sess}}) << QByteArray("admin") << WebOutcome::LoginRefused << QString();
    QTest::newRow("SHA-512-256 only") << offers({{A::Sha512_256}}) << kPassword
                                      << WebOutcome::UnsupportedLogin << u"Digest algorithm=SHA-512-256"_s;
    QTest::newRow("auth-int only") << offers({{A::Sha256, Q::AuthInt}}) << kPassword
                                   << WebOutcome::UnsupportedLogin << u"Digest qop=auth-int"_s;
    QTest::newRow("userhash only") << offers({{A::Md5, Q::Auth, true}}) << kPassword
                                   << WebOutcome::UnsupportedLogin << u"Digest userhash=true"_s;
    QTest::newRow("MD5-sess without qop")
        << offers({{A::Md5Sess, Q::None}}) << kPassword << WebOutcome::UnsupportedLogin
        << u"Digest algorithm=MD5-sess without qop"_s;
    // A wrong password cannot be told here: the camera's method is the news.
    QTest::newRow("two unsupported, a line each, wrong password")
        << offers({{A::Sha512_256}, {A::Md5, Q::AuthInt}}, true) << QByteArray("admin")
        << WebOutcome::UnsupportedLogin << u"Digest algorithm=SHA-512-256; Digest qop=auth-int"_s;
  }
  void digestVariants()
  {
    QFETCH(DigestSetup, digest);
    QFETCH(QByteArray, password);
    QFETCH(WebOutcome, outcome);
    QFETCH(QString, asked);
    Rig rig([&](CameraSetup &c) {
      c.onvif.auth = OnvifSetup::Auth::HttpDigest;
      c.onvif.digest = digest;
    });
    WebCall call(rig.target(password), roomyLimits());
    const WebResult<OnvifDetails> r =
        AwaitWeb<OnvifDetails>([&](WebDone<OnvifDetails> d) { ReadOnvifDevice(call, {}, std::move(d)); });
    QCOMPARE(r.outcome, outcome);
    QStringList expected{u"GetSystemDateAndTime"_s, u"GetDeviceInformation"_s}; // the challenge
    switch (outcome) {
    case WebOutcome::Answered:
      // The one 401, then every request answered with the challenge it gave.
      expected += kFullRead.mid(1);
      QCOMPARE(rig.operations(false), kFullRead);
      break;
    case WebOutcome::LoginRefused:
      expected += u"GetDeviceInformation"_s; // the answer, refused: no third try
      break;
    default:
      QCOMPARE(r.detail, u"the camera asks for a login method this tool does not support: "_s + asked);
      break;
    }
    QCOMPARE(rig.operations(true), expected);
  }

  // The exchange's judgement of what a camera may answer, and how often it sends.
  void scriptedReplies_data()
  {
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<qsizetype>("cap");
    QTest::addColumn<WebOutcome>("outcome");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("requests");

    const QByteArray ok =
        http11("<?xml version=\"1.0\"?><s:Envelope "
               "xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body/></s:Envelope>");
    const auto fault = [](const QByteArray &subcode, const QByteArray &status) {
      return http11(
          "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
          "xmlns:ter=\"http://www.onvif.org/ver10/error\"><s:Body><s:Fault><s:Code><s:Value>s:Sender"
          "</s:Value><s:Subcode><s:Value>" +
              subcode +
              "</s:Value></s:Subcode></s:Code><s:Reason><s:Text xml:lang=\"en\">Nope</s:Text>"
              "</s:Reason></s:Fault></s:Body></s:Envelope>",
          status);
    };
    const QByteArray challenge = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"cam\", "
                                 "qop=\"auth\", nonce=\"abc\"\r\nContent-Length: 0\r\n\r\n";
    const QByteArray big = http11(QByteArray(300 * 1024, ' '));

    QTest::newRow("answer") << QList<QByteArray>{ok} << qsizetype(256 * 1024) << WebOutcome::Answered
                            << QString() << 1;
    QTest::newRow("over 256 KiB") << QList<QByteArray>{big} << qsizetype(256 * 1024) << WebOutcome::TooLarge
                                  << QString() << 1;
    QTest::newRow("over 256 KiB, the call allowing more")
        << QList<QByteArray>{big} << qsizetype(1024 * 1024) << WebOutcome::TooLarge << QString() << 1;
    QTest::newRow("NotAuthorized, HTTP 400")
        << QList<QByteArray>{fault("ter:NotAuthorized", "400 Bad Request")} << qsizetype(256 * 1024)
        << WebOutcome::LoginRefused << u"Nope"_s << 1;
    QTest::newRow("NotAuthorized, HTTP 500")
        << QList<QByteArray>{fault("ter:NotAuthorized", "500 Internal Server Error")} << qsizetype(256 * 1024)
        << WebOutcome::LoginRefused << u"Nope"_s << 1;
    QTest::newRow("another fault") << QList<QByteArray>{fault("ter:Action", "500 Internal Server Error")}
                                   << qsizetype(256 * 1024) << WebOutcome::WrongAnswer << u"Nope"_s << 1;
    QTest::newRow("Digest challenge answered") << QList<QByteArray>{challenge, ok} << qsizetype(256 * 1024)
                                               << WebOutcome::Answered << QString() << 2;
    QTest::newRow("Digest answer refused: no third try")
        << QList<QByteArray>{challenge, challenge, ok} << qsizetype(256 * 1024) << WebOutcome::LoginRefused
        << QString() << 2;
    QTest::newRow("401 asking for Basic only")
        << QList<QByteArray>{"HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"x\"\r\n"
                             "Content-Length: 0\r\n\r\n",
                             ok}
        << qsizetype(256 * 1024) << WebOutcome::UnsupportedLogin
        << u"the camera asks for a login method this tool does not support: Basic"_s << 1;
    QTest::newRow("401 without a challenge")
        << QList<QByteArray>{"HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n", ok}
        << qsizetype(256 * 1024) << WebOutcome::LoginRefused << QString() << 1;
    QTest::newRow("SHA-512-256 on one line, SHA-256-sess on the next")
        << QList<QByteArray>{"HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"cam\", "
                             "qop=\"auth\", nonce=\"a\", algorithm=SHA-512-256\r\nWWW-Authenticate: Digest "
                             "realm=\"cam\", qop=\"auth\", nonce=\"b\", algorithm=SHA-256-sess\r\n"
                             "Content-Length: 0\r\n\r\n",
                             ok}
        << qsizetype(256 * 1024) << WebOutcome::Answered << QString() << 2;
    QTest::newRow("not found") << QList<QByteArray>{http11("", "404 Not Found")} << qsizetype(256 * 1024)
                               << WebOutcome::WrongAnswer << u"HTTP/1.1 404 Not Found"_s << 1;
  }
  void scriptedReplies()
  {
    QFETCH(QList<QByteArray>, replies);
    QFETCH(qsizetype, cap);
    QFETCH(WebOutcome, outcome);
    QFETCH(QString, detail);
    QFETCH(int, requests);
    FakeWebServer server;
    for (const QByteArray &r : replies)
      server.replies.append({r});
    WebLimits limits = fastLimits();
    limits.replyCap = cap;
    WebCall call(server.target(), limits);
    auto session = std::make_shared<OnvifExchange::Session>();
    const WebResult<QByteArray> r = AwaitWeb<QByteArray>([&](WebDone<QByteArray> d) {
      OnvifExchange::Post(call, session, OnvifSoap::SetDNS(false, {u"192.0.2.53"_s}), true, std::move(d));
    });
    QCOMPARE(r.outcome, outcome);
    if (!detail.isEmpty())
      QCOMPARE(r.detail, detail);
    QCOMPARE(server.connections.size(), requests);
    // Every request is one whole POST with its envelope and nothing after it.
    for (const QByteArray &sent : server.connections) {
      QVERIFY(sent.startsWith("POST /onvif/device_service HTTP/1.1\r\n"));
      const qsizetype head = sent.indexOf("\r\n\r\n") + 4;
      QVERIFY(sent.contains(
          QByteArray("\r\nContent-Length: " + QByteArray::number(sent.size() - head) + "\r\n")));
      QVERIFY(sent.contains("SetDNS"));
      QVERIFY(sent.contains("<wsse:UsernameToken>"));
    }
    if (requests == 2)
      QVERIFY(server.connections[1].contains("\r\nAuthorization: Digest username=\"admin\""));
  }

  // The read's record keeps the address the camera was found at (the list, conflict checks and
  // Open use it) and where its device service is; the camera's own address is shown beside it
  // when no interface holds the found one, and the port shown is the HTTP port it reports.
  void detailsRecord_data()
  {
    QTest::addColumn<QString>("own"); // the address the camera's interface reports
    QTest::addColumn<QList<quint16>>("httpPorts");
    QTest::addColumn<QString>("reported"); // kept beside the found address
    QTest::addColumn<int>("port");         // shown
    QTest::newRow("holds the found address, web apart from the service")
        << u"127.0.0.1"_s << QList<quint16>{80} << QString() << 80;
    QTest::newRow("reports another address")
        << u"192.168.7.20"_s << QList<quint16>{8899} << u"192.168.7.20"_s << 8899;
    QTest::newRow("no HTTP port reported") << u"127.0.0.1"_s << QList<quint16>() << QString() << 8899;
  }
  void detailsRecord()
  {
    QFETCH(QString, own);
    QFETCH(QList<quint16>, httpPorts);
    QFETCH(QString, reported);
    QFETCH(int, port);
    TDevInfo listed;
    listed.nDevType = FamilyType::ONVIF;
    listed.szIP = "127.0.0.1";
    listed.Port = 8899;
    OnvifData::Values v;
    v.endpoint = u"urn:uuid:0a0b0c0d-1111-4222-8333-444455556666"_s;
    v.servicePath = u"/onvif/device_service"_s;
    v.serviceHost = u"127.0.0.1"_s;
    v.servicePort = 8899;
    listed.familyData = std::make_shared<const OnvifData>(v);

    OnvifDetails d;
    d.foundHost = u"127.0.0.1"_s;
    d.foundPort = 8899;
    d.nic.token = u"eth0"_s;
    d.nic.enabled = d.nic.ipv4Enabled = true;
    d.nic.manual = OnvifSoap::Ipv4Address{own, 24};
    d.nic.manualAll = {*d.nic.manual};
    d.interfaces = {d.nic};
    d.carriesFound = OnvifSoap::CarrierInterface(d.interfaces, d.foundHost).has_value();
    d.protocols = {{u"HTTP"_s, !httpPorts.isEmpty(), httpPorts}};

    const TDevInfo rec = OnvifDetailsRecord(listed, d);
    QCOMPARE(rec.szIP, QByteArray("127.0.0.1"));
    QCOMPARE(rec.szSubMask, QByteArray("255.255.255.0"));
    QCOMPARE(int(rec.Port), port);
    const OnvifData *data = OnvifData::Of(rec.familyData);
    QVERIFY(data);
    QCOMPARE(data->read().reportedAddress, reported);
    // Every later request still goes to the device service where it was found.
    const WebTarget t = AccountTarget(rec, u"admin"_s, u"x"_s);
    QCOMPARE(t.host, QByteArray("127.0.0.1"));
    QCOMPARE(t.port, quint16(8899));
  }

  // The login probe and the restart go to the device service's path where the camera was
  // found, as every read and set does, not to the usual path.
  void probeAndRebootUseTheFoundPath()
  {
    TDevInfo listed;
    listed.nDevType = FamilyType::ONVIF;
    OnvifData::Values v;
    v.endpoint = u"urn:uuid:0a0b0c0d-1111-4222-8333-444455556666"_s;
    v.servicePath = u"/cam/dev"_s;
    v.serviceHost = u"127.0.0.1"_s;
    const FamilyWeb *web = FamilyWebOf(FamilyType::ONVIF);
    QVERIFY(web);
    for (bool reboot : {false, true}) {
      FakeWebServer server;
      v.servicePort = server.port();
      listed.familyData = std::make_shared<const OnvifData>(v);
      WebCall call(AccountTarget(listed, u"admin"_s, u"pw"_s), fastLimits());
      AwaitWeb<Nothing>([&](WebDone<Nothing> d) {
        if (reboot)
          web->reboot(call, std::move(d));
        else
          web->probeLogin(call, std::nullopt, std::move(d));
      });
      QVERIFY(!server.connections.isEmpty());
      QVERIFY2(server.connections.first().startsWith("POST /cam/dev HTTP/1.1\r\n"),
               server.connections.first().left(60).constData());
    }
  }

  // The family's web interface: what it offers, what it refuses without sending.
  void familyWeb()
  {
    const FamilyWeb *web = FamilyWebOf(FamilyType::ONVIF);
    QVERIFY(web);
    QVERIFY(!web->hasCloudId());
    QVERIFY(web->hasReboot());

    FakeWebServer server;
    WebCall call(server.target(), fastLimits());
    QCOMPARE(AwaitWeb<WifiFacts>([&](WebDone<WifiFacts> d) { web->readWifi(call, std::move(d)); }).outcome,
             WebOutcome::InvalidRequest);
    QCOMPARE(AwaitWeb<QList<WifiFacts>>([&](WebDone<QList<WifiFacts>> d) {
               web->scanWifi(call, std::move(d));
             }).outcome,
             WebOutcome::InvalidRequest);
    QCOMPARE(AwaitWeb<Nothing>([&](WebDone<Nothing> d) {
               web->setWifi(call, WifiRequest{}, std::move(d));
             }).outcome,
             WebOutcome::InvalidRequest);
    QCOMPARE(AwaitWeb<QByteArray>([&](WebDone<QByteArray> d) {
               web->fetchCloudId(call, "x", std::move(d));
             }).outcome,
             WebOutcome::InvalidRequest);
    QTest::qWait(50);
    QVERIFY(server.connections.isEmpty());
  }

  // The login probe and the restart against a camera whose clock is hours off.
  void probeAndReboot_data()
  {
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<WebOutcome>("outcome");
    QTest::newRow("right account") << kPassword << WebOutcome::Answered;
    QTest::newRow("wrong account") << QByteArray("admin") << WebOutcome::LoginRefused;
  }
  void probeAndReboot()
  {
    QFETCH(QByteArray, password);
    QFETCH(WebOutcome, outcome);
    Rig rig([](CameraSetup &c) { c.onvif.clockOffsetSeconds = -4 * 3600; });
    const FamilyWeb *web = FamilyWebOf(FamilyType::ONVIF);
    QVERIFY(web);
    WebCall call(rig.target(password), roomyLimits());
    QCOMPARE(AwaitWeb<Nothing>([&](WebDone<Nothing> d) {
               web->probeLogin(call, std::nullopt, std::move(d));
             }).outcome,
             outcome);
    QCOMPARE(rig.onvif().reboots(), 0);
    QCOMPARE(AwaitWeb<Nothing>([&](WebDone<Nothing> d) { web->reboot(call, std::move(d)); }).outcome,
             outcome);
    QCOMPARE(rig.onvif().reboots(), outcome == WebOutcome::Answered ? 1 : 0);
  }
};

// Sockets and timers need an event loop but no display, so the test runs on a core application.
// The moc file is included below because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TestOnvifWeb)
#include "tst_onvifweb.moc"
