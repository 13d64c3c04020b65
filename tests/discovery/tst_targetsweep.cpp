#include "core/Families.h"
#include "core/SearchTargets.h"
#include "discovery/search/SearchSession.h"
#include "discovery/search/TargetSweep.h"
#include "discovery/search/UdpChannel.h"
#include "sim/FixedPorts.h"
#include "sim/SimCamera.h"
#include "sim/Simulator.h"
#include "tests/support/UnderWine.h"

#include <QSignalSpy>
#include <QTest>

#include <set>

using namespace Qt::StringLiterals;

namespace {

quint32 v4(const QString &text)
{
  return QHostAddress(text).toIPv4Address();
}

struct Sent
{
  quint32 address;
  int family;
};

// A simulated camera that only its own loopback address reaches: a query to the broadcast
// stand-in (127.0.0.1) never gets here, so whatever it hears was sent to it by address.
struct RoutedCamera
{
  UdpChannel socket{UdpChannel::kLargeBufferSize};
  std::unique_ptr<SimCamera> camera;
};

} // namespace

class TestTargetSweep : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void sweepSendsEachAddressOnceWithoutABurst()
  {
    QList<Sent> sent;
    TargetSweep sweep([&](quint32 a, int family) {
      sent.append({a, family});
      return 3; // three families answer to each address
    });
    sweep.setRate(2000);
    sweep.setTargets(SearchTargets::Parse(u"198.51.100.0/24"_s));
    sweep.cycle();
    // The first tick's share goes at once, not the block: 2000/s is 10 per 5 ms, 3 per address.
    QVERIFY2(sent.size() <= 4, qPrintable(QString::number(sent.size())));
    QTRY_COMPARE_WITH_TIMEOUT(sweep.roundsDone(), 1, 10000);
    QCOMPARE(sent.size(), 254);
    for (int i = 0; i < sent.size(); ++i) {
      QCOMPARE(sent[i].address, v4(u"198.51.100.1"_s) + quint32(i)); // in order, .0 and .255 never
      QCOMPARE(sent[i].family, 0);
    }
    QCOMPARE(sweep.datagramsSent(), 254u * 3);
    QVERIFY(!sweep.isSending());
  }

  void sweepGoesOnAcrossCyclesAndFoundCamerasComeFirst()
  {
    QList<Sent> sent;
    TargetSweep sweep([&](quint32 a, int family) {
      sent.append({a, family});
      return 1;
    });
    sweep.setRate(200); // 100 addresses take about half a second: several cycles
    sweep.setTargets(SearchTargets::Parse(u"192.0.2.1-192.0.2.100"_s));
    sweep.cycle();
    QTRY_VERIFY_WITH_TIMEOUT(sent.size() >= 5, 10000);
    QVERIFY(sweep.roundsDone() == 0);
    // What the status line says: every address asked so far, of all.
    QCOMPARE(sweep.addressesAsked(), quint64(sent.size()));
    QCOMPARE(sweep.addressCount(), 100u);
    // The next cycle, mid-sweep: the found camera is asked, and the sweep does not start over.
    const qsizetype before = sent.size();
    sweep.cycle({{v4(u"203.0.113.7"_s), FamilyType::K9}});
    QTRY_VERIFY_WITH_TIMEOUT(sent.size() > before, 10000);
    QCOMPARE(sent[before].address, v4(u"203.0.113.7"_s));
    QCOMPARE(sent[before].family, int(FamilyType::K9));
    QTRY_COMPARE_WITH_TIMEOUT(sweep.roundsDone(), 1, 20000);
    std::set<quint32> swept;
    for (const Sent &s : sent)
      if (s.family == 0)
        QVERIFY2(swept.insert(s.address).second, "an address was swept twice in one round");
    QCOMPARE(swept.size(), 100u);
    QCOMPARE(sweep.addressesAsked(), 100u);

    // A finished sweep starts again at the next cycle.
    const qsizetype done = sent.size();
    sweep.cycle();
    QTRY_VERIFY_WITH_TIMEOUT(sent.size() > done, 10000);
    QCOMPARE(sent[done].address, v4(u"192.0.2.1"_s));
  }

  void routedCameraFoundMarkedAndSetByAddress_data()
  {
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("simFamily");
    QTest::addColumn<QString>("id");
    QTest::newRow("K8") << int(FamilyType::K8) << int(SimFamily::K8) << u"02:53:49:38:00:05"_s;
    QTest::newRow("K9") << int(FamilyType::K9) << int(SimFamily::K9) << u"02:53:49:4D:00:05"_s;
    QTest::newRow("W") << int(FamilyType::W) << int(SimFamily::W) << u"SIMW000000005"_s;
    QTest::newRow("W4") << int(FamilyType::W4) << int(SimFamily::W4) << u"02:53:49:34:00:05"_s;
  }
  void routedCameraFoundMarkedAndSetByAddress()
  {
    // The camera bound to 127.0.0.5 must not hear the broadcast to 127.0.0.1.
    SKIP_UNDER_WINE(kWineLoopbackBound);
    QFETCH(int, family);
    QFETCH(int, simFamily);
    QFETCH(QString, id);

    AppConfig config;
    config.w4ScrambleKey = kDefaultW4Key;
    DiscoveryEndpoints &e = config.endpoints;
    e.broadcastAddress = u"127.0.0.1"_s;
    e.k5Group = u"127.0.0.1"_s;
    e.onvifGroup = u"127.0.0.1"_s;
    e.k8LocalPort = e.k5SendPort = e.k5ListenPort = e.k9LocalPort = e.wLocalPort = 0;
    e.w4SendPort = e.w4ReceivePort = e.onvifListenPort = 0;

    RoutedCamera cam;
    CameraSetup setup = DefaultSetup(SimFamily(simFamily));
    setup.id = id;
    setup.name = u"Far"_s;
    setup.ip = u"127.0.0.5"_s;
    SimConfig simConfig;
    // Every family's queries go to the camera's port; only the unicast ones reach it.
    const quint16 camPort = FixedPorts().udp();
    e.k8RemotePort = e.k9RemotePort = e.wRemotePort = e.w4RemotePort = camPort;
    e.k5GroupPort = e.onvifPort = camPort;

    SearchSession session(ListLayout::Finder, config);
    session.setOnLinkCheck([](quint32 a) { return a == v4(u"127.0.0.1"_s); });
    QVERIFY2(SearchSession::describe(session.open()).isEmpty(), "");
    simConfig.w4ReplyPort = session.localPort(FamilyType::W4, FamilySocket::Reply);
    QVERIFY(camPort != 0);
    {
      // Bound once the session's sockets are, as the camera.
      cam.camera = CreateCamera(setup, simConfig);
      QVERIFY(cam.socket.bindTo(QHostAddress(setup.ip), camPort));
      QObject::connect(&cam.socket, &UdpChannel::datagramReceived, &cam.socket,
                       [&cam](const QByteArray &d, const QHostAddress &from, quint16 port) {
                         for (const SimReply &r : cam.camera->receive(d, from, port))
                           cam.socket.sendTo(r.data, r.to, r.toPort);
                       });
    }

    // Without a target the broadcast never reaches it.
    session.searchCycle();
    QTest::qWait(300);
    QCOMPARE(session.list().count(), 0);

    session.setTargets(SearchTargets::Parse(u"127.0.0.4-127.0.0.6"_s));
    session.searchCycle();
    QTRY_COMPARE_WITH_TIMEOUT(session.list().count(), 1, 10000);
    TDevInfo old = *session.list().record(0);
    QCOMPARE(old.nDevType, family);
    QCOMPARE(old.nRoutedFrom, v4(u"127.0.0.5"_s));

    // The set goes to the camera's address, with the same bytes as on a local network.
    TDevInfo changed = old;
    changed.szSubMask = "255.255.0.0";
    FamilySearch *f = session.family(family);
    const SetSend s = f->sendSet(old, changed, {u"admin"_s, u"admin"_s});
    QVERIFY2(s.state == SetSend::State::Sent || s.state == SetSend::State::AwaitingAnswer,
             qPrintable(s.text));
    QTRY_COMPARE_WITH_TIMEOUT(cam.camera->setup().mask, u"255.255.0.0"_s, 10000);
  }

  void k5IsNamedAsTheFamilyThatCannotBeFoundByAddress()
  {
    SearchSession session(ListLayout::Finder, AppConfig{});
    const QList<SearchSession::Problem> limits = session.unicastLimits();
    QCOMPARE(limits.size(), 1);
    QCOMPARE(limits[0].family, int(FamilyType::K5));
    QVERIFY(limits[0].text.contains(u"multicast"_s));
  }
};

QTEST_MAIN(TestTargetSweep)
#include "tst_targetsweep.moc"
