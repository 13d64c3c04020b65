/*
 * Checks the W camera's binary protocol byte by byte against messages built here by hand. Each
 * test starts a Simulator with the same two cameras, A with full and B with short replies, and
 * sends one datagram that reaches both. Search replies are compared as whole datagrams, while set
 * requests, which get no reply, are followed through the cameras' event lists and their changed
 * settings.
 */
#include "SimProbe.h"
#include "sim/Simulator.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds the 23-byte header: the magic text, the operation at offset 4 (0 search, 1 search reply,
// 2 set) and the body length at offset 15. The length is a single byte here, so a body can have at
// most 255 bytes, and the caller must append exactly that many.
QByteArray moiHeader(quint8 op, quint8 bodyLength)
{
  QByteArray h(23, '\0');
  h.replace(0, 4, "MO_I");
  h[4] = static_cast<char>(op);
  h[15] = static_cast<char>(bodyLength);
  return h;
}

const QByteArray kSearch = moiHeader(0, 4) + QByteArray("\0\0\0\1", 4);

// An 84-byte set request as the finder builds it.
QByteArray wSet(const QByteArray &deviceId, const QByteArray &user = "admin",
                const QByteArray &password = "pw")
{
  // The body starts as 61 zero bytes and each replace() overwrites as many bytes as it inserts, so
  // later offsets do not move and unused bytes stay NUL. ID, user and password have 13 bytes each,
  // at 27, 40 and 53; a longer value would run into the next field.
  QByteArray d = moiHeader(2, 61) + QByteArray(61, '\0');
  d.replace(27, deviceId.size(), deviceId);
  d.replace(40, user.size(), user);
  d.replace(53, password.size(), password);
  d.replace(66, 18,
            QByteArray::fromHex("0a000005"
                                "ffff0000"
                                "0a000001"
                                "08080808"
                                "0050"));
  return d;
}

// A: full replies, a 13-byte device ID (no NUL) and a UTF-8 name; B: short replies, a password.
SimConfig twoCameras()
{
  CameraSetup a = DefaultSetup(SimFamily::W);
  a.id = u"SIMW000000001"_s;
  a.name = u"Süd"_s;
  a.ip = u"192.0.2.20"_s;
  a.mask = u"255.255.255.0"_s;
  a.gateway = u"192.0.2.1"_s;
  a.dns1 = u"192.0.2.53"_s;
  a.dns2 = u"192.0.2.54"_s;
  a.httpPort = 8080;
  a.dhcp = true;
  a.version = u"1.2.3.4:5.6.7.8"_s;
  a.ddnsServer = u"ddns.example.net"_s;
  a.ddnsUser = u"u42"_s;
  // B starts as a copy of A, so the expected short reply can be derived from the full one by
  // changing only the length, ID and address.
  CameraSetup b = a;
  b.id = u"B2"_s;
  b.ip = u"192.0.2.21"_s;
  b.shortReply = true;
  b.password = u"right"_s;
  SimConfig config;
  config.cameras = {a, b};
  config.ports = {{SimFamily::W, 0}};
  return config;
}

} // namespace

class TestSimW : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void searchReplyHasEveryFieldAtItsOffset()
  {
    Simulator sim(twoCameras());
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    SimProbe probe;
    probe.send(kSearch, sim.port(SimFamily::W));
    const QList<QNetworkDatagram> replies = probe.collect(2);
    QCOMPARE(replies.size(), 2);

    QByteArray full = moiHeader(1, 195) + QByteArray(195, '\0');
    // Overwrites in place without changing the size, so the datagram keeps its 23 + 195 = 218
    // bytes.
    auto put = [&full](int at, const QByteArray &bytes) { full.replace(at, bytes.size(), bytes); };
    put(23, "SIMW000000001");
    // The literal is split because d is a hex digit: in one piece, "\xBCd" would be read as a
    // single, too large escape.
    put(36, "S\xC3\xBC"
            "d");
    put(57, QByteArray::fromHex("c0000214"
                                "ffffff00"
                                "c0000201"
                                "c0000235"
                                "c0000236"));
    put(77, QByteArray::fromHex("0102030405060708"
                                "1f90"
                                "01"));
    put(88, "ddns.example.net");
    put(153, "u42");
    QCOMPARE(replies[0].data().toHex(), full.toHex());

    // A short reply stops after the DHCP byte: 23 + 65 = 88 bytes. The ID is padded to 13 bytes so
    // that nothing of A's longer ID remains behind "B2".
    QByteArray shortReply = full.left(88);
    shortReply.replace(15, 1, "\x41"); // body length 65
    shortReply.replace(23, 13, QByteArray("B2").leftJustified(13, '\0'));
    shortReply.replace(57, 4, QByteArray::fromHex("c0000215"));
    QCOMPARE(replies[1].data().toHex(), shortReply.toHex());
  }

  void setAppliesToItsDeviceIdOnly()
  {
    const SimConfig config = twoCameras();
    Simulator sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    SimProbe probe;
    const QByteArray set = wSet("SIMW000000001");
    probe.send(set, sim.port(SimFamily::W));

    SimCamera &a = *sim.camera(0);
    // No reply tells when a set has been handled, so the test waits for the camera's two events:
    // the received datagram, then the outcome.
    QTRY_COMPARE_WITH_TIMEOUT(a.events().size(), 2, 2000);
    QCOMPARE(a.events()[0].data, set);
    QVERIFY2(a.events()[1].kind == SimEvent::Kind::Applied, qPrintable(a.events()[1].note));
    QVERIFY2(a.events()[1].note.contains(u"user='admin' password='pw'"_s), qPrintable(a.events()[1].note));
    QCOMPARE(a.setup().ip, u"10.0.0.5"_s);
    QCOMPARE(a.setup().mask, u"255.255.0.0"_s);
    QCOMPARE(a.setup().gateway, u"10.0.0.1"_s);
    QCOMPARE(a.setup().dns1, u"8.8.8.8"_s);
    QCOMPARE(a.setup().httpPort, quint16(80));
    QCOMPARE(sim.camera(1)->setup().ip, config.cameras[1].ip);
    QCOMPARE(sim.camera(1)->events().last().kind, SimEvent::Kind::Ignored);
    QVERIFY(probe.staysQuiet()); // a set is not answered

    probe.send(kSearch, sim.port(SimFamily::W));
    const QList<QNetworkDatagram> replies = probe.collect(2);
    QCOMPARE(replies.size(), 2);
    // The new values must also show in the next search reply, with the address at offset 57 and
    // the port at 85.
    QCOMPARE(replies[0].data().mid(57, 4).toHex(), QByteArray("0a000005"));
    QCOMPARE(replies[0].data().mid(85, 2).toHex(), QByteArray("0050"));
  }

  void leavesAloneWhatIsNotItsRequest_data()
  {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<SimEvent::Kind>("outcome"); // of camera B
    QTest::newRow("other family's text query") << QByteArray("IMAGIAQUERY,0") << SimEvent::Kind::Ignored;
    // A would apply this set, but the outcome column speaks of B, which is not addressed. Ignored
    // means that the datagram is not for this camera, Refused that it is but fails a check.
    QTest::newRow("set for another device ID") << wSet("SIMW000000001") << SimEvent::Kind::Ignored;
    QTest::newRow("set with a wrong password") << wSet("B2", "admin", "wrong") << SimEvent::Kind::Refused;
    // The ID and password are right, so only the length of 83 instead of 84 bytes can be the
    // reason.
    QTest::newRow("set one byte short") << wSet("B2", "admin", "right").chopped(1) << SimEvent::Kind::Ignored;
    QTest::newRow("search with body 0,0,0,2")
        << moiHeader(0, 4) + QByteArray("\0\0\0\2", 4) << SimEvent::Kind::Ignored;
    QTest::newRow("a search reply") << moiHeader(1, 65) + QByteArray(65, '\0') << SimEvent::Kind::Ignored;
  }
  void leavesAloneWhatIsNotItsRequest()
  {
    QFETCH(QByteArray, datagram);
    QFETCH(SimEvent::Kind, outcome);
    const SimConfig config = twoCameras();
    Simulator sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    SimProbe probe;
    probe.send(datagram, sim.port(SimFamily::W));
    SimCamera &b = *sim.camera(1);
    // Waiting for both events before the checks matters: settings read earlier would look
    // unchanged simply because the datagram had not arrived.
    QTRY_COMPARE_WITH_TIMEOUT(b.events().size(), 2, 2000);
    QCOMPARE(b.events()[0].data, datagram);
    QVERIFY2(b.events()[1].kind == outcome, qPrintable(b.events()[1].note));
    QCOMPARE(b.setup().ip, config.cameras[1].ip);
    QVERIFY(probe.staysQuiet());
  }
};

QTEST_GUILESS_MAIN(TestSimW)
#include "tst_sim_w.moc"
