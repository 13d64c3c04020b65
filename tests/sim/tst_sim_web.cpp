// The simulated web servers against the finder's web layer on loopback: every family's probe,
// cloud ID, wireless read, scan and set, and the faults a test can switch on.
#include "camweb/CgiWeb.h"
#include "camweb/FamilyWeb.h"
#include "camweb/K5Web.h"
#include "camweb/K9Web.h"
#include "camweb/W4Web.h"
#include "camweb/WifiReaders.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "sim/Simulator.h"
#include "sim/web/SimWebServer.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

// Q_DECLARE_METATYPE has to stand at global scope, ahead of the first use. It lets addColumn() and
// QFETCH() carry these types through QVariant.
Q_DECLARE_METATYPE(SimFamily)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

// Turns a callback-style call into a blocking one. `start` receives a callback that stores the
// result and sets `done`, while qWait() keeps the event loop turning so that the exchange can move
// at all. After 15 s it gives up and returns a default-constructed result. That cap is five times
// the 2000 + 1000 ms that limits() allows one exchange.
template <typename T> WebResult<T> await(const std::function<void(WebDone<T>)> &start)
{
  bool done = false;
  WebResult<T> result;
  start([&](WebResult<T> r) {
    result = std::move(r);
    done = true;
  });
  QElapsedTimer clock;
  clock.start();
  while (!done && clock.elapsed() < 15000)
    QTest::qWait(10);
  return result;
}

// Translates the simulator's enum into the family number FamilyWebOf() takes. The switch has no
// default label, so a compiler can warn when the enum gains a family that is not handled here.
// ONVIF ends at the 0 below.
int familyType(SimFamily f)
{
  switch (f) {
  case SimFamily::K9:
    return FamilyType::K9;
  case SimFamily::W:
    return FamilyType::W;
  case SimFamily::K5:
    return FamilyType::K5;
  case SimFamily::W4:
    return FamilyType::W4;
  case SimFamily::K8:
    return FamilyType::K8;
  case SimFamily::ONVIF: // its device service has tests of its own
    break;
  }
  return 0;
}

struct Rig
{
  // Declared before `web` so that it is destroyed after it: the server is handed a raw pointer to
  // this camera.
  std::unique_ptr<SimCamera> camera;
  SimWebServer web;
  explicit Rig(SimFamily family)
  {
    CameraSetup setup = DefaultSetup(family);
    // The rest of the setup stays as DefaultSetup() made it. The tests count on two of these
    // values: "Gate" is the whole name probe() sends, and "pw" is the default password of
    // target().
    setup.id = u"02:53:49:4D:00:01"_s;
    setup.ip = u"127.0.0.1"_s;
    setup.name = u"Gate"_s;
    setup.password = u"pw"_s;
    camera = CreateCamera(setup, SimConfig{});
    // Port 0 lets the system pick a free port, so no fixed port can already be taken. target()
    // asks the server which one it got.
    QVERIFY2(web.add(camera.get(), QHostAddress::LocalHost, 0), qPrintable(web.errorString()));
  }
  WebTarget target(const QByteArray &password = "pw") const
  {
    // With the default password the login succeeds; probe() passes "wrong" to have it refused.
    return {"127.0.0.1", web.port(camera.get()), "admin", password};
  }
};

// Reads the SSID, whatever the family.
WebResult<QByteArray> readSsid(WebCall &call, SimFamily f)
{
  // Carries outcome and detail over unchanged, so a failed read still tells the caller why, and
  // replaces the family's own settings type by its SSID alone.
  auto map = [](auto r, auto get) {
    WebResult<QByteArray> out;
    out.outcome = r.outcome;
    out.detail = r.detail;
    out.value = get(r.value);
    return out;
  };
  switch (f) {
  case SimFamily::K9:
    return map(await<K9WifiSettings>([&](auto d) { ReadK9Wifi(call, d); }), [](auto &v) { return v.ssid; });
  case SimFamily::K5:
    return map(await<K5WifiSettings>([&](auto d) { ReadK5Wifi(call, d); }), [](auto &v) { return v.ssid; });
  case SimFamily::W4:
    return map(await<W4WifiSettings>([&](auto d) { ReadW4Wifi(call, d); }), [](auto &v) { return v.ssid; });
  // K8 and W share the CGI reader; the flag picks the K8 dialect.
  default:
    return map(await<CgiWifiSettings>([&](auto d) { ReadCgiWifi(call, f == SimFamily::K8, d); }),
               [](auto &v) { return v.ssid; });
  }
}

// Reduces each family's scan to the outcome and the SSIDs, in the order they were reported. The
// detail is not carried over, so callers can only check ok().
WebResult<QList<QByteArray>> scanSsids(WebCall &call, SimFamily f)
{
  auto map = [](auto r) {
    WebResult<QList<QByteArray>> out;
    out.outcome = r.outcome;
    for (const auto &ap : r.value)
      out.value.append(ap.ssid);
    return out;
  };
  switch (f) {
  case SimFamily::K9:
    return map(await<QList<K9AccessPoint>>([&](auto d) { ScanK9Wifi(call, d); }));
  case SimFamily::K5:
    return map(await<QList<K5AccessPoint>>([&](auto d) { ScanK5Wifi(call, d); }));
  case SimFamily::W4:
    return map(await<QList<W4AccessPoint>>([&](auto d) { ScanW4Wifi(call, d); }));
  default:
    return map(await<QList<CgiAccessPoint>>([&](auto d) { ScanCgiWifi(call, f == SimFamily::K8, d); }));
  }
}

// Gives the camera a new SSID and a key, with each family's own security codes. The key "k e y"
// holds spaces, which a URL cannot carry unescaped, so a set also exercises the escaping.
WebResult<Nothing> setSsid(WebCall &call, SimFamily f, const QString &ssid)
{
  switch (f) {
  case SimFamily::K9: {
    K9WifiChoice c;
    c.ssid = ssid;
    c.key = u"k e y"_s;
    // The two security fields are derived from an access point record, the same form a scan entry
    // has, rather than spelled out here. std::tie spreads the returned pair over both fields.
    std::tie(c.authmode, c.encryptype) = K9SecurityOf(K9AccessPointOf("x,1,2,2"));
    return await<Nothing>([&](auto d) { SaveK9Wifi(call, c, d); });
  }
  case SimFamily::K5:
    return await<Nothing>([&](auto d) { SetK5Wifi(call, {ssid, true, 4, 1, u"k e y"_s}, d); });
  case SimFamily::W4: {
    W4WifiChoice c;
    c.ssid = ssid;
    // 5 and 3 are the pair the W4 dialog sends for WPA2-PSK with AES.
    c.auth = 5;
    c.encry = 3;
    c.wpakey = u"k e y"_s;
    return await<Nothing>([&](auto d) { SetW4Wifi(call, c, d); });
  }
  default: {
    CgiWifiChoice c;
    c.ssid = ssid;
    // With security 4 the key travels in wpaPsk.
    c.security = 4;
    c.wpaPsk = u"k e y"_s;
    return await<Nothing>([&](auto d) { SetCgiWifi(call, f == SimFamily::K8, c, d); });
  }
  }
}

// How many requests the camera received whose bytes hold `marker`.
qsizetype received(const SimCamera &camera, const QByteArray &marker)
{
  qsizetype n = 0;
  // An empty marker is contained in every byte array, so received(camera, {}) counts all requests,
  // whatever they ask.
  for (const QByteArray &request : camera.dataOf(SimEvent::Kind::Received))
    n += request.contains(marker) ? 1 : 0;
  return n;
}

// Short enough for the time-out rows to end quickly. The bound in faults() is worked out from
// replyMs, so the two have to change together.
WebLimits limits()
{
  WebLimits l;
  l.connectMs = 2000;
  l.replyMs = 1000;
  return l;
}

} // namespace

// Every test builds its own Rig, so switched-on faults, counters and a changed SSID do not carry
// over from one row to the next. The codec is the exception: it is one instance for the whole
// process.
class TestSimWeb : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // With Latin-1 as the code page, toLatin1() gives exactly the bytes wifi() expects to find in
  // the camera.
  void initTestCase() { QVERIFY(AnsiCodec::instance().setCodePage(u"ISO-8859-1"_s)); }

  void families_data()
  {
    QTest::addColumn<SimFamily>("family");
    QTest::newRow("K9") << SimFamily::K9;
    QTest::newRow("K5") << SimFamily::K5;
    QTest::newRow("W4") << SimFamily::W4;
    QTest::newRow("K8") << SimFamily::K8;
    QTest::newRow("W") << SimFamily::W;
  }

  void probe_data()
  {
    QTest::addColumn<SimFamily>("family");
    QTest::addColumn<std::optional<QByteArray>>("name");
    // The number of set_alias requests the camera should have counted after both probes of a row.
    QTest::addColumn<int>("aliases");
    for (SimFamily f : {SimFamily::K9, SimFamily::K5, SimFamily::W4, SimFamily::K8, SimFamily::W}) {
      // Only K8 and W probe with set_alias, and only when the name is known. Without a name there
      // is nothing that could be sent back unchanged, so their second row expects 0.
      const bool named = f == SimFamily::K8 || f == SimFamily::W;
      QTest::addRow("%s, whole name", InfoOf(f).code)
          << f << std::optional<QByteArray>("Gate") << (named ? 1 : 0);
      QTest::addRow("%s, no name", InfoOf(f).code) << f << std::optional<QByteArray>() << 0;
    }
  }
  // A probe proves the account and never changes the camera: set_alias goes out only with the
  // camera's whole name, and the name stays what it was.
  void probe()
  {
    QFETCH(SimFamily, family);
    QFETCH(std::optional<QByteArray>, name);
    QFETCH(int, aliases);
    Rig rig(family);
    WebCall good(rig.target(), limits());
    QCOMPARE(
        await<Nothing>([&](auto d) { FamilyWebOf(familyType(family))->probeLogin(good, name, d); }).outcome,
        WebOutcome::Answered);
    // The refused login runs before the count is checked, so it must not add to it: a K8 row with
    // a name expects 1 after both probes, not 2.
    WebCall bad(rig.target("wrong"), limits());
    QCOMPARE(
        await<Nothing>([&](auto d) { FamilyWebOf(familyType(family))->probeLogin(bad, name, d); }).outcome,
        WebOutcome::LoginRefused);
    QVERIFY(!rig.camera->dataOf(SimEvent::Kind::Received).isEmpty()); // every request logged
    QCOMPARE(rig.web.state(rig.camera.get()).aliasRequests, aliases);
    QCOMPARE(rig.camera->setup().name, u"Gate"_s);
    // Sending back the name the camera already has must not be noted as an applied change either.
    QVERIFY(rig.camera->dataOf(SimEvent::Kind::Applied).isEmpty());
  }

  void wifi_data() { families_data(); }
  void wifi()
  {
    QFETCH(SimFamily, family);
    Rig rig(family);
    WebCall call(rig.target(), limits());

    // One WebCall serves all the exchanges of this test. Each await() returns before the next one
    // starts, so they never overlap.
    const auto before = readSsid(call, family);
    QVERIFY2(before.ok(), qPrintable(before.detail));
    QCOMPARE(before.value, QByteArray("Office"));

    const auto scan = scanSsids(call, family);
    QVERIFY(scan.ok());
    // An equal count shows that no entry was lost or split. The two names checked next hold
    // characters that separate values in queries and scripts, where a careless parser would cut
    // them.
    QCOMPARE(scan.value.size(), SimWebServer::ScanSsids().size());
    QVERIFY(scan.value.contains("A&B=C"));
    QVERIFY2(scan.value.contains("semi;colon"), scan.value.join('|').constData());

    // Sent unescaped in a query, this name would end at "New " and the rest would arrive as a
    // further key " Net" with the value 1.
    const QString chosen = u"New & Net=1"_s;
    const auto set = setSsid(call, family, chosen);
    QVERIFY2(set.ok(), qPrintable(set.detail));
    QCOMPARE(rig.web.state(rig.camera.get()).ssid, chosen.toLatin1()); // one value, no extra key
    QCOMPARE(readSsid(call, family).value, chosen.toLatin1());         // the next read shows it
  }

  void cloudId_data()
  {
    // Rig sets no cloud ID, so the expected values are the ones the simulator gives on its own.
    QTest::addColumn<SimFamily>("family");
    QTest::addColumn<QByteArray>("id");
    QTest::newRow("K5") << SimFamily::K5 << QByteArray("SIMK5-000001-XYZ");
    QTest::newRow("W") << SimFamily::W << QByteArray("SIMW-000001-ABCDEFGH");
  }
  void cloudId()
  {
    QFETCH(SimFamily, family);
    QFETCH(QByteArray, id);
    Rig rig(family);
    WebCall call(rig.target(), limits());
    const auto r =
        await<QByteArray>([&](auto d) { FamilyWebOf(familyType(family))->fetchCloudId(call, {}, d); });
    QVERIFY2(r.ok(), qPrintable(r.detail));
    QCOMPARE(r.value, id);
  }

  // A camera that closes the connection before (or while) answering got a request that
  // changes it exactly once: nothing sends it again.
  void changesGoOutOnce_data()
  {
    QTest::addColumn<SimFamily>("family");
    QTest::addColumn<SimWebFault>("fault");
    QTest::addColumn<int>("which"); // 0 set, 1 reboot, 2 name probe
    // Text that only the request under test contains; the test counts the requests holding it.
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<WebOutcome>("outcome");
    const auto drop = SimWebFault::DropBeforeAnswer, mid = SimWebFault::DropMidAnswer;
    // When a set's connection drops, the caller cannot know whether the camera took the change, so
    // it is reported as unreachable and not as done.
    const auto gone = WebOutcome::Unreachable;
    QTest::newRow("K8 set") << SimFamily::K8 << drop << 0 << QByteArray("set_wifi.cgi") << gone;
    QTest::newRow("W set") << SimFamily::W << drop << 0 << QByteArray("set_wifi.cgi") << gone;
    QTest::newRow("W set, half an answer") << SimFamily::W << mid << 0 << QByteArray("set_wifi.cgi") << gone;
    // For a reboot the dropped connection counts as success: a camera that restarts may well close
    // it before answering.
    QTest::newRow("K8 reboot") << SimFamily::K8 << drop << 1 << QByteArray("reboot.cgi")
                               << WebOutcome::Answered;
    QTest::newRow("W reboot") << SimFamily::W << drop << 1 << QByteArray("reboot.cgi")
                              << WebOutcome::Answered;
    QTest::newRow("K8 name probe") << SimFamily::K8 << drop << 2 << QByteArray("set_alias.cgi") << gone;
    QTest::newRow("W name probe") << SimFamily::W << drop << 2 << QByteArray("set_alias.cgi") << gone;
    QTest::newRow("K5 set") << SimFamily::K5 << drop << 0 << QByteArray("setwirelessattr") << gone;
    QTest::newRow("W4 set") << SimFamily::W4 << drop << 0 << QByteArray("wireless.cgi?network=") << gone;
    QTest::newRow("K9 save") << SimFamily::K9 << drop << 0 << QByteArray("POST /cfgwnic") << gone;
  }
  void changesGoOutOnce()
  {
    QFETCH(SimFamily, family);
    QFETCH(SimWebFault, fault);
    QFETCH(int, which);
    QFETCH(QByteArray, marker);
    QFETCH(WebOutcome, outcome);
    Rig rig(family);
    rig.web.setFault(rig.camera.get(), fault);
    WebCall call(rig.target(), limits());
    // Only RebootCgi() needs the flag, and only the K8 and W rows ask for a reboot.
    const bool k8 = family == SimFamily::K8;
    WebResult<Nothing> r;
    if (which == 0)
      r = setSsid(call, family, u"Next"_s);
    else if (which == 1)
      r = await<Nothing>([&](auto d) { RebootCgi(call, k8, d); });
    else
      r = await<Nothing>(
          [&](auto d) { FamilyWebOf(familyType(family))->probeLogin(call, QByteArray("Gate"), d); });
    QCOMPARE(r.outcome, outcome);
    QTest::qWait(300); // a resend would arrive now
    // The first count shows that the change arrived once. The second, with the empty marker, shows
    // that no request of another kind went before or after it.
    QCOMPARE(received(*rig.camera, marker), 1);
    QCOMPARE(received(*rig.camera, {}), 1);
  }

  // Replies with their header lines in another order, or in chunks, read as any other.
  void otherReplyShapes_data()
  {
    QTest::addColumn<SimFamily>("family");
    QTest::addColumn<SimWebFault>("fault");
    for (SimFamily f : {SimFamily::K8, SimFamily::W}) {
      QTest::addRow("%s, other header order", InfoOf(f).code) << f << SimWebFault::OtherHeaderOrder;
      QTest::addRow("%s, chunked", InfoOf(f).code) << f << SimWebFault::Chunked;
    }
  }
  void otherReplyShapes()
  {
    QFETCH(SimFamily, family);
    QFETCH(SimWebFault, fault);
    Rig rig(family);
    rig.web.setFault(rig.camera.get(), fault);
    WebCall call(rig.target(), limits());
    // The fault stays on for the set and for the read after it, so both replies come in the
    // unusual shape. A reader that cuts values at a semicolon would return "Lab" instead of "Lab;
    // 5G".
    const auto set = setSsid(call, family, u"Lab; 5G"_s);
    QVERIFY2(set.ok(), qPrintable(set.detail));
    QCOMPARE(readSsid(call, family).value, QByteArray("Lab; 5G"));
  }

  // A camera that trickles its answer a byte at a time ends at the exchange's deadline (the
  // connect and reply time-outs together), not whenever it is done: both transports.
  void trickleEndsAtTheDeadline_data()
  {
    QTest::addColumn<SimFamily>("family");
    QTest::newRow("client read (W)") << SimFamily::W;
    QTest::newRow("raw read (K5)") << SimFamily::K5;
  }
  void trickleEndsAtTheDeadline()
  {
    QFETCH(SimFamily, family);
    Rig rig(family);
    rig.web.setFault(rig.camera.get(), SimWebFault::Trickle);
    rig.web.setTrickleMs(25); // far below the reply time-out, so only an overall deadline ends it
    // The deadline is 300 + 300 = 600 ms. At one byte every 25 ms about 24 bytes arrive by then,
    // far less than a whole answer.
    WebLimits l;
    l.connectMs = 300;
    l.replyMs = 300;
    WebCall call(rig.target(), l);
    QCOMPARE(readSsid(call, family).outcome, WebOutcome::TimedOut);
  }

  // A W4 camera writing its documents in GBK without an XML declaration: a Chinese SSID and
  // the list read like any other.
  void w4InGbk()
  {
    QVERIFY(AnsiCodec::instance().setCodePage(u"GBK"_s));
    // The codec is shared by the whole process. The guard puts Latin-1 back even when a failed
    // check returns early.
    const auto back = qScopeGuard([] { AnsiCodec::instance().setCodePage(u"ISO-8859-1"_s); });
    Rig rig(SimFamily::W4);
    QVERIFY(rig.web.setCodePage(u"GBK"_s));
    // Encoded after the switch of code page, so these are GBK bytes, the form in which the
    // camera's state then holds the SSID.
    const QByteArray lab = AnsiCodec::instance().fromUnicode(u"实验室"_s);
    rig.web.state(rig.camera.get()).ssid = lab;
    WebCall call(rig.target(), limits());
    const auto read = readSsid(call, SimFamily::W4);
    const auto scan = scanSsids(call, SimFamily::W4);
    QVERIFY2(read.ok(), qPrintable(read.detail));
    QCOMPARE(read.value, lab);
    QVERIFY(scan.ok());
    QCOMPARE(scan.value.size(), SimWebServer::ScanSsids().size());
    // The expected name goes through the same codec, so bytes are compared with bytes.
    QVERIFY(scan.value.contains(AnsiCodec::instance().fromUnicode(u"Café Grün"_s)));
  }

  void faults_data()
  {
    QTest::addColumn<SimWebFault>("fault");
    QTest::addColumn<WebOutcome>("outcome");
    // Silence and slowness end by the client's own time-out, and a closed connection is
    // unreachable. A reply in another dialect does arrive but cannot be understood, hence the
    // wrong answer.
    QTest::newRow("silent") << SimWebFault::Silent << WebOutcome::TimedOut;
    QTest::newRow("closes at once") << SimWebFault::CloseAtOnce << WebOutcome::Unreachable;
    QTest::newRow("slow") << SimWebFault::Slow << WebOutcome::TimedOut;
    QTest::newRow("other dialect") << SimWebFault::OtherDialect << WebOutcome::WrongAnswer;
  }
  void faults()
  {
    QFETCH(SimWebFault, fault);
    QFETCH(WebOutcome, outcome);
    Rig rig(SimFamily::K5);
    rig.web.setFault(rig.camera.get(), fault);
    WebCall call(rig.target(), limits());
    // Started after the rig is up, so only the probe is measured.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(await<Nothing>([&](auto d) { FamilyWebOf(FamilyType::K5)->probeLogin(call, {}, d); }).outcome,
             outcome);
    // One reply time-out is 1000 ms. A second try after the first had timed out would bring the
    // total to at least 2000 ms and fail here, so the bound also shows that the probe waits only
    // once.
    QVERIFY(clock.elapsed() < 1900); // within the reply time-out and a margin
  }
};

// The guiless main creates a QCoreApplication, which gives the sockets their event loop without
// needing a display.
QTEST_GUILESS_MAIN(TestSimWeb)
#include "tst_sim_web.moc"
