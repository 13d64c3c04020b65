/*
 * Starts a simulator with two K9 cameras, sends it CTP datagrams as raw bytes through a SimProbe,
 * and checks the bytes that come back, the event log and the setup the cameras keep. twoCameras()
 * gives the shared configuration and buildSet() writes a setip command that camera A accepts, so a
 * data row states just what it spoils. A command's outcome shows in three places: the answer on
 * the wire, the second event in A's log and A's setup afterwards. The real port is known after
 * start(), so datagrams go to sim.port().
 */
#include "SimProbe.h"
#include "sim/Simulator.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Two K9 cameras on one port; the first is the one the set commands name. Its name is Chinese
// so the 8-bit code page (GBK) shows on the wire: 前门 = C7 B0 C3 C5.
SimConfig twoCameras()
{
  CameraSetup a = DefaultSetup(SimFamily::K9);
  a.id = u"02:00:00:00:00:0A"_s;
  a.name = u"前门"_s;
  a.serial = u"SN0001"_s;
  a.ip = u"192.0.2.10"_s;
  a.gateway = u"192.0.2.1"_s;
  a.dns1 = u"192.0.2.1"_s;
  a.dns2 = u"192.0.2.2"_s;
  a.httpPort = 8080;
  a.version = u"2.1.7"_s;
  a.ddnsUser = u"du"_s;
  a.ddnsPassword = u"dp"_s;
  a.ddnsServer = u"ddns.example.net"_s;
  a.password = u"secret"_s;
  // B keeps A's name, serial and password. Its MAC in `id` and its address are what tell the two
  // apart, so a command that reaches B by mistake would carry a password B accepts.
  CameraSetup b = a;
  b.id = u"02:00:00:00:00:0B"_s;
  b.ip = u"192.0.2.11"_s;
  SimConfig config;
  config.cameras = {a, b};
  config.ports = {{SimFamily::K9, 0}};
  config.codePage = u"GBK"_s;
  return config;
}

const QByteArray kSearch = QByteArrayLiteral("SEARCH * CTP/1.0\r\n\r\n");

// A setip command for camera A as the finder builds it, with some values replaced.
QByteArray buildSet(const QList<std::pair<QByteArray, QByteArray>> &change = {}, int lengthDelta = 0,
                    const QByteArray &lineEnd = "\r\n")
{
  // The new name is 前 in GBK (C7 B0) and an ASCII X. X is no hex digit, so the escape \xB0 ends
  // before it; a letter from A to F there would be read as part of the escape.
  QList<std::pair<QByteArray, QByteArray>> lines = {
      {"sn", "SN0001"},     {"interface", "192.0.2.10"}, {"pswd", "secret"},           {"dhcpen", "1"},
      {"ip", "192.0.2.77"}, {"netmask", "255.255.0.0"},  {"defgw", "192.0.2.254"},     {"name", "\xC7\xB0X"},
      {"mdns", "9.9.9.9"},  {"sdns", "1.1.1.1"},         {"mac", "02:00:00:00:00:0A"}, {"port", "81"}};
  // Replaces values of keys that are in the list; a key that is not there is passed over, so a
  // change cannot add a line.
  for (const auto &[key, value] : change)
    for (auto &line : lines)
      if (line.first == key)
        line.second = value;
  QByteArray body;
  for (const auto &[key, value] : lines)
    body += '-' + key + ' ' + value + lineEnd;
  // The last line's CR LF and this one form the closing CR LF CR LF, which Content-Length counts.
  // A lengthDelta of -4 therefore gives the length without those four bytes, while the bytes
  // themselves are still sent.
  body += lineEnd;
  return "CMD setip CTP/1.0\r\nContent-Length: " + QByteArray::number(body.size() + lengthDelta) +
         "\r\n\r\n" + body;
}

} // namespace

class TestSimK9 : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void searchIsAnsweredByEveryCameraWithItsKeyLines()
  {
    Simulator sim(twoCameras());
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    SimProbe probe;
    probe.send(kSearch, sim.port(SimFamily::K9));
    const QList<QNetworkDatagram> replies = probe.collect(2);
    QCOMPARE(replies.size(), 2);

    // The netmask and -dhcpen values are not set in twoCameras(); they come from DefaultSetup. The
    // comparison is byte for byte, so the order of the lines counts too.
    const QByteArray expected = "REPLY * CTP/1.0\r\n"
                                "-name \xC7\xB0\xC3\xC5\r\n"
                                "-sn SN0001\r\n"
                                "-portctp 8080\r\n"
                                "-ip 192.0.2.10\r\n"
                                "-netmask 255.255.255.0\r\n"
                                "-mdns 192.0.2.1\r\n"
                                "-sdns 192.0.2.2\r\n"
                                "-gw 192.0.2.1\r\n"
                                "-dhcpen 0\r\n"
                                "-version 2.1.7\r\n"
                                "-mac 02:00:00:00:00:0A\r\n"
                                "-ddnsuser du\r\n"
                                "-ddnspswd dp\r\n"
                                "-ddn ddns.example.net\r\n";
    QCOMPARE(replies[0].data(), expected);
    QVERIFY(replies[1].data().contains("\r\n-mac 02:00:00:00:00:0B\r\n"));
    QCOMPARE(replies[0].senderPort(), int(sim.port(SimFamily::K9)));

    const QList<SimEvent> &log = sim.camera(0)->events();
    // Exactly two events: one datagram in, one reply out, and nothing logged by the start itself.
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[0].kind, SimEvent::Kind::Received);
    QCOMPARE(log[0].data, kSearch);
    QCOMPARE(log[0].peerPort, probe.socket.localPort());
    QCOMPARE(log[1].kind, SimEvent::Kind::Answered);
    QCOMPARE(log[1].data, expected);
  }

  void setIsAnsweredOnlyByTheNamedCamera_data()
  {
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("answer"); // empty: none
    QTest::addColumn<SimEvent::Kind>("outcome");

    QTest::newRow("right password applies")
        << buildSet() << QByteArray("CTP/1.0 200 OK\r\n\r\n") << SimEvent::Kind::Applied;
    // The one refusal that is answered; the other refused rows expect silence.
    QTest::newRow("wrong password") << buildSet({{"pswd", "admin"}})
                                    << QByteArray("CTP/1.0 401 Unauthorized\r\n\r\n")
                                    << SimEvent::Kind::Refused;
    QTest::newRow("length without the closing CR LF CR LF")
        << buildSet({}, -4) << QByteArray() << SimEvent::Kind::Refused;
    // The length is computed from the LF body and is right for it, so the line ends alone cause
    // the refusal.
    QTest::newRow("LF line ends") << buildSet({}, 0, "\n") << QByteArray() << SimEvent::Kind::Refused;
    QTest::newRow("other MAC") << buildSet({{"mac", "02:00:00:00:00:0C"}}) << QByteArray()
                               << SimEvent::Kind::Ignored;
    QTest::newRow("new address as -interface")
        << buildSet({{"interface", "192.0.2.77"}}) << QByteArray() << SimEvent::Kind::Ignored;
    QTest::newRow("address out of range")
        << buildSet({{"ip", "192.0.2.300"}}) << QByteArray() << SimEvent::Kind::Refused;
  }
  void setIsAnsweredOnlyByTheNamedCamera()
  {
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, answer);
    QFETCH(SimEvent::Kind, outcome);
    const SimConfig config = twoCameras();
    Simulator sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    SimProbe probe;
    probe.send(command, sim.port(SimFamily::K9));

    SimCamera &a = *sim.camera(0);
    // The first event is the datagram received, the second the verdict on it. Waiting for both
    // keeps the event loop running and makes the index 1 below valid.
    QTRY_COMPARE_WITH_TIMEOUT(a.events().size() >= 2, true, 2000);
    QCOMPARE(a.events()[0].data, command); // the raw bytes, for tests of the sender
    QVERIFY2(a.events()[1].kind == outcome, qPrintable(a.events()[1].note));
    if (answer.isEmpty()) {
      QVERIFY(probe.staysQuiet());
    } else {
      const QList<QNetworkDatagram> got = probe.collect(1);
      QCOMPARE(got.size(), 1);
      QCOMPARE(got[0].data(), answer);
      QVERIFY(probe.staysQuiet());
    }

    const bool applied = outcome == SimEvent::Kind::Applied;
    QCOMPARE(a.setup().ip, applied ? u"192.0.2.77"_s : config.cameras[0].ip);
    if (applied) {
      QCOMPARE(a.setup().mask, u"255.255.0.0"_s);
      QCOMPARE(a.setup().gateway, u"192.0.2.254"_s);
      QCOMPARE(a.setup().dns1, u"9.9.9.9"_s);
      QCOMPARE(a.setup().dns2, u"1.1.1.1"_s);
      QCOMPARE(a.setup().httpPort, quint16(81));
      QCOMPARE(a.setup().dhcp, true);
      QCOMPARE(a.setup().name, u"前X"_s);
      // The next search reply carries the new values.
      probe.send(kSearch, sim.port(SimFamily::K9));
      const QList<QNetworkDatagram> replies = probe.collect(2);
      QCOMPARE(replies.size(), 2);
      QVERIFY(replies[0].data().contains("\r\n-ip 192.0.2.77\r\n-netmask 255.255.0.0\r\n"));
    } else {
      QCOMPARE(a.setup().name, config.cameras[0].name);
      QCOMPARE(a.setup().httpPort, config.cameras[0].httpPort);
    }
    // The other camera never takes a command meant for A.
    QCOMPARE(sim.camera(1)->setup().ip, config.cameras[1].ip);
  }
};

QTEST_GUILESS_MAIN(TestSimK9)
#include "tst_sim_k9.moc"
