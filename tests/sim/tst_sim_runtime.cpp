/*
 * Tests a camera simulator at three levels: Simulator objects run inside the test process, single
 * cameras called directly without sockets, and the built program started as a child process. In
 * the first and last cases a SimProbe sends a real UDP search query, collects the replies and
 * checks sender, content and count; the events or the log file then show what the cameras
 * recorded. The child is told its ports on the command line, so they are chosen beforehand and
 * sent to once it has printed "ready". Queries shared by several tests are constants at the top,
 * and two data-driven tests take their rows from one helper.
 */
#include "tests/support/UnderWine.h"

#include "SimProbe.h"
#include "sim/FixedPorts.h"
#include "sim/Simulator.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The blank line that ends the header is part of the query, and the log test compares these same
// bytes as hex and as escaped text.
const QByteArray kK9Search = QByteArrayLiteral("SEARCH * CTP/1.0\r\n\r\n");
// Each piece is given an explicit length because the query holds zero bytes, at which a plain C
// string would end. The pieces add up to 4 + 11 + 1 + 7 + 4 = 27 bytes.
const QByteArray kWSearch = QByteArray("MO_I", 4) + QByteArray(11, '\0') + QByteArray("\4", 1) +
                            QByteArray(7, '\0') + QByteArray("\0\0\0\1", 4);

// Replaces just the id and the address; everything else stays at what DefaultSetup gives for the
// family.
CameraSetup camera(SimFamily family, const QString &id, const QString &ip)
{
  CameraSetup setup = DefaultSetup(family);
  setup.id = id;
  setup.ip = ip;
  return setup;
}

// Free ports for the program to bind, all different.
QList<quint16> freePorts(int count)
{
  // One picker serves the whole call, since it is the picker that remembers what it has handed
  // out. Two separate calls use two pickers and so have no such guarantee between them; a test
  // that needs several ports should ask for them in one call.
  FixedPorts picker;
  QList<quint16> ports;
  for (int i = 0; i < count; ++i)
    ports.append(picker.udp());
  return ports;
}

// Starts the program and waits for its first line; true when that is "ready".
bool startProgram(QProcess &program, const QStringList &arguments)
{
  // Returns a bool instead of using QVERIFY here, because that macro returns from the enclosing
  // function and would not stop the calling test.
  program.start(QStringLiteral(IPCAM_SIM_PATH), arguments);
  if (!program.waitForStarted())
    return false;
  // Output may arrive in pieces, so it is gathered until a line end shows up. An early exit of the
  // program also ends the wait, which saves the full five seconds when it fails at start.
  QByteArray out;
  // A line that is not "ready" (or none) shows in the comparison below.
  [[maybe_unused]] const bool ended = QTest::qWaitFor(
      [&] {
        out += program.readAllStandardOutput();
        return out.contains('\n') || program.state() == QProcess::NotRunning;
      },
      5000);
  // The comparison is exact: a different first line, or more text read along with "ready", counts
  // as a failed start.
  return out == "ready\n";
}

// Search queries of the three families whose cameras may answer either way.
void addSearchQueryRows()
{
  // The id column holds a pattern, not a finished id: a test fills in %1 itself to get one id per
  // camera, for example id.arg(2) turns "W%1" into "W2". The MAC patterns have room for a single
  // digit.
  QTest::addColumn<SimFamily>("family");
  QTest::addColumn<QString>("id");
  QTest::addColumn<QByteArray>("query");
  QTest::newRow("K9") << SimFamily::K9 << u"02:00:00:00:00:0%1"_s << kK9Search;
  QTest::newRow("W") << SimFamily::W << u"W%1"_s << kWSearch;
  QTest::newRow("W4") << SimFamily::W4 << u"02:00:00:00:00:0%1"_s << QByteArray("IMAGIAQUERY,0");
}

} // namespace

// Lets SimFamily be a column type in the test data tables; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(SimFamily)

class TestSimRuntime : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void replyLeavesFromTheCameraAddressWhenItIsLocal_data()
  {
    QTest::addColumn<QString>("cameraIp");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("notePrefix");
    QTest::newRow("local address") << u"127.0.0.2"_s << u"127.0.0.2"_s << u"from 127.0.0.2"_s;
    QTest::newRow("not a local address")
        << u"192.0.2.30"_s << u"127.0.0.1"_s << u"from the default address"_s;
  }
  void replyLeavesFromTheCameraAddressWhenItIsLocal()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    QFETCH(QString, cameraIp);
    QFETCH(QString, sender);
    QFETCH(QString, notePrefix);
    SimConfig config;
    config.cameras = {camera(SimFamily::K9, u"02:00:00:00:00:01"_s, cameraIp)};
    // Port 0 lets the system choose a free port, which is why the query below goes to sim.port()
    // and not to a fixed number.
    config.ports = {{SimFamily::K9, 0}};
    Simulator sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    SimProbe probe;
    probe.send(kK9Search, sim.port(SimFamily::K9));
    const QList<QNetworkDatagram> replies = probe.collect(1);
    // Checking the size first also guards the indexing below, as a failed QCOMPARE leaves the
    // test.
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies[0].senderAddress(), QHostAddress(sender));
    // The sender address shows what arrived; the note shows that the simulator also recorded which
    // source it used.
    const SimEvent &answered = sim.camera(0)->events().last();
    QCOMPARE(answered.kind, SimEvent::Kind::Answered);
    QVERIFY2(answered.note.startsWith(notePrefix), qPrintable(answered.note));
  }

  void familiesOnOnePortShareItsSocket()
  {
    const quint16 port = freePorts(1).constFirst();
    SimConfig config;
    // The order here sets the index used below: camera(0) is the K9 one and camera(1) the W one.
    config.cameras = {camera(SimFamily::K9, u"02:00:00:00:00:01"_s, u"192.0.2.1"_s),
                      camera(SimFamily::W, u"W1"_s, u"192.0.2.2"_s)};
    config.ports = {{SimFamily::K9, port}, {SimFamily::W, port}};
    Simulator sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    QCOMPARE(sim.port(SimFamily::W), port);
    SimProbe probe;

    probe.send(kK9Search, port);
    QList<QNetworkDatagram> replies = probe.collect(1);
    QCOMPARE(replies.size(), 1);
    QVERIFY(replies[0].data().startsWith("REPLY * CTP/1.0\r\n"));
    // The W camera did see the K9 query and recorded it as ignored, which shows that a datagram on
    // the shared socket reaches both families.
    QCOMPARE(sim.camera(1)->events().last().kind, SimEvent::Kind::Ignored);
    // Makes sure no second reply is on its way that the next collect() could mistake for the W
    // answer.
    QVERIFY(probe.staysQuiet());

    probe.send(kWSearch, port);
    replies = probe.collect(1);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies[0].data().size(), 218);
    // The last event of the K9 camera was its own answer before; now it is the ignored W query, so
    // sharing works in both directions.
    QCOMPARE(sim.camera(0)->events().last().kind, SimEvent::Kind::Ignored);
  }

  // A query sent to one camera's own address is answered by that camera alone (a routed
  // search must list what is at each address, not the whole LAN); one to an address no
  // camera has (the stand-in for a broadcast) is still everyone's.
  void unicastQueryIsAnsweredByTheAddressedCameraOnly_data() { addSearchQueryRows(); }
  void unicastQueryIsAnsweredByTheAddressedCameraOnly()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    QFETCH(SimFamily, family);
    QFETCH(QString, id);
    QFETCH(QByteArray, query);
    // The probe comes before the configuration because its local port goes into w4ReplyPort: W4
    // cameras answer to a configured port, not to the port the query came from.
    SimProbe probe;
    SimConfig config;
    config.cameras = {camera(family, id.arg(1), u"127.0.0.2"_s), camera(family, id.arg(2), u"127.0.0.3"_s)};
    config.ports = {{family, 0}};
    config.w4ReplyPort = probe.socket.localPort();
    Simulator sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));

    // Written straight to the socket so that the destination can be the second camera's address.
    probe.socket.writeDatagram(query, QHostAddress(u"127.0.0.3"_s), sim.port(family));
    QList<QNetworkDatagram> replies = probe.collect(1);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies[0].senderAddress(), QHostAddress(u"127.0.0.3"_s));
    QVERIFY(probe.staysQuiet());
    // The first camera has no event at all, not even an ignored one: the query was kept from it,
    // not merely left unanswered.
    QVERIFY(sim.camera(0)->events().isEmpty());

    // This query goes to an address neither camera has, so both answer. The counts are totals
    // since the start: one for the first camera, and two for the second, which also answered the
    // unicast query.
    probe.send(query, sim.port(family));
    replies = probe.collect(2);
    QCOMPARE(replies.size(), 2);
    QCOMPARE(sim.camera(0)->dataOf(SimEvent::Kind::Answered).size(), 1);
    QCOMPARE(sim.camera(1)->dataOf(SimEvent::Kind::Answered).size(), 2);
  }

  // replyTo "broadcast": the answer goes to the broadcast address of the camera's own subnet
  // at the port a sender-answering camera would use; "sender" (the default) to the sender.
  void replyModeChoosesWhereAnswersGo_data() { addSearchQueryRows(); }
  void replyModeChoosesWhereAnswersGo()
  {
    QFETCH(SimFamily, family);
    QFETCH(QString, id);
    QFETCH(QByteArray, query);
    SimConfig config;
    // The queries below claim to come from port 5000, where K9 and W answers return; W4 uses the
    // configured reply port instead.
    const quint16 expectedPort = family == SimFamily::W4 ? 4321 : 5000;
    const QByteArray json =
        R"({"cameras": [{"family": "%1", "%2": "%3", "ip": "10.1.2.3", "mask": "255.255.252.0",
                                "replyTo": "broadcast"}, {"family": "%1", "%2": "%4", "ip": "10.1.2.4"}]})";
    // The W family is identified by a device id in the JSON, the other two families of these rows
    // by a MAC address.
    const QString idKey = family == SimFamily::W ? u"deviceId"_s : u"mac"_s;
    QString error;
    // This arg() call fills all four places in one pass, so both uses of %1 get the family code
    // and text already inserted is not scanned again for place markers.
    QVERIFY2(ParseSimConfig(QString::fromUtf8(json)
                                .arg(QLatin1StringView(InfoOf(family).code), idKey, id.arg(1), id.arg(2))
                                .toUtf8(),
                            config, &error),
             qPrintable(error));
    // Set after parsing, which writes to config, and before the cameras are created from it.
    config.w4ReplyPort = 4321;

    // The camera is called directly and returns its replies as values, so the addresses need not
    // exist on this machine.
    const auto broadcaster = CreateCamera(config.cameras[0], config);
    QList<SimReply> replies = broadcaster->receive(query, QHostAddress(u"192.0.2.9"_s), 5000);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies[0].to, QHostAddress(u"10.1.3.255"_s));
    QCOMPARE(replies[0].toPort, expectedPort);
    QCOMPARE(replies[0].from, QHostAddress(u"10.1.2.3"_s));

    // The second camera has no replyTo in the JSON, so it covers the default.
    const auto answerer = CreateCamera(config.cameras[1], config);
    replies = answerer->receive(query, QHostAddress(u"192.0.2.9"_s), 5000);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies[0].to, QHostAddress(u"192.0.2.9"_s));
    QCOMPARE(replies[0].toPort, expectedPort);
  }

  void busyPortIsNamed()
  {
    // Holds its port until the test returns, so the simulator's own bind to it must fail.
    QUdpSocket blocker;
    QVERIFY(blocker.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
    SimConfig config;
    config.cameras = {camera(SimFamily::K9, u"02:00:00:00:00:01"_s, u"192.0.2.1"_s)};
    config.ports = {{SimFamily::K9, blocker.localPort()}};
    Simulator sim(config);
    QVERIFY(!sim.start());
    QVERIFY2(sim.errorString().contains(u"port %1 (K9)"_s.arg(blocker.localPort())),
             qPrintable(sim.errorString()));
  }

  // Ports agreed in advance lie outside the range the kernel gives to sockets bound to port 0,
  // so none bound meanwhile can take one before its owner binds it; a picker never repeats one.
  void fixedPortsAreFreeDistinctAndOutsideTheKernelsRange()
  {
    // An empty range: if the file cannot be opened, as on systems without /proc, each port is
    // above -1 and the range checks below pass.
    int low = 0, high = -1;
    QFile range(u"/proc/sys/net/ipv4/ip_local_port_range"_s);
    if (range.open(QIODevice::ReadOnly)) {
      // The file holds two numbers separated by white space, such as "32768 60999"; simplified()
      // turns tabs and the line end into what split(' ') can handle.
      const QList<QByteArray> parts = range.readAll().simplified().split(' ');
      QCOMPARE(parts.size(), 2);
      low = parts[0].toInt();
      high = parts[1].toInt();
    }
    FixedPorts picker;
    QSet<quint16> picked;
    for (int i = 0; i < 40; ++i) {
      const quint16 port = picker.udp();
      QVERIFY(port != 0 && !picked.contains(port));
      QVERIFY2(port < low || port > high, qPrintable(QString::number(port)));
      // The owner is destroyed at the end of each round and frees the port again, so the absence
      // of repeats must come from the picker's memory and not from ports being busy.
      // DontShareAddress makes the bind fail if another socket still holds the port.
      QUdpSocket owner;
      QVERIFY(owner.bind(QHostAddress(QHostAddress::AnyIPv4), port, QAbstractSocket::DontShareAddress));
      picked.insert(port);
    }
    const quint16 web = picker.tcp(QHostAddress::LocalHost);
    QVERIFY(web != 0 && (web < low || web > high));
  }

  void programPlaysGeneratedCamerasLogsAndStopsOnSigterm()
  {
    QTemporaryDir dir;
    const QString logPath = dir.filePath(u"sim.log"_s);
    const QList<quint16> ports = freePorts(2);
    QProcess program;
    // The --seconds limit is a backstop that ends the program by itself; it is far longer than the
    // test needs, so the stop below comes from the signal.
    QVERIFY(startProgram(program, {u"--k9"_s, u"2"_s, u"--w"_s, u"1"_s, u"--port"_s, u"K9=%1"_s.arg(ports[0]),
                                   u"--port"_s, u"W=%1"_s.arg(ports[1]), u"--log"_s, logPath, u"--seconds"_s,
                                   u"30"_s}));

    SimProbe probe;
    probe.send(kK9Search, ports[0]);
    QCOMPARE(probe.collect(2).size(), 2);
    probe.send(kWSearch, ports[1]);
    const QList<QNetworkDatagram> w = probe.collect(1);
    QCOMPARE(w.size(), 1);
    // The generated device id has 13 characters, "SIMW" and nine digits, and starts at offset 23
    // of the reply.
    QCOMPARE(w[0].data().mid(23, 13), QByteArray("SIMW000000001"));

    // On Unix this sends SIGTERM. A process killed by an unhandled signal would be reported as
    // CrashExit, so NormalExit with code 0 shows that the program caught it and shut down in
    // order.
    program.terminate();
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    // Read after the process has ended, when nothing more can be added to the log.
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    // Tab-separated fields: family, camera id, event, peer address and port, a field that is empty
    // in this line, the datagram in hex, and the same bytes as text. Carriage returns and line
    // feeds are escaped in the text, which keeps an event on one line.
    const QByteArray received =
        "K9\t02:53:49:4D:00:01\treceived\t127.0.0.1:" + QByteArray::number(probe.socket.localPort()) +
        "\t\t" + kK9Search.toHex() + "\tSEARCH * CTP/1.0\\r\\n\\r\\n";
    QVERIFY2(lines.contains(received), log.fileName().toUtf8().constData());
    // received + answered for each camera on the searched port, and the empty text after the
    // last line end.
    QCOMPARE(lines.count(), 2 * 2 + 1 * 2 + 1);
  }

  // The generation flags of K5, W4 and K8 and the redirects that keep K5 and W4 answers on
  // loopback: a unicast K5 group and explicit reply ports.
  void programPlaysK5W4K8WithRedirectedAnswers()
  {
    const QList<quint16> ports = freePorts(3);
    // Three sockets tell the answer paths apart: the K5 and W4 replies must arrive at their own
    // redirected ports, while the K8 reply comes back to the asker.
    SimProbe asker, k5Group, w4Receiver;
    QProcess program;
    QVERIFY(startProgram(program, {u"--k5"_s,
                                   u"1"_s,
                                   u"--w4"_s,
                                   u"1"_s,
                                   u"--k8"_s,
                                   u"1"_s,
                                   u"--port"_s,
                                   u"K5=%1"_s.arg(ports[0]),
                                   u"--port"_s,
                                   u"W4=%1"_s.arg(ports[1]),
                                   u"--port"_s,
                                   u"K8=%1"_s.arg(ports[2]),
                                   u"--k5-group"_s,
                                   u"127.0.0.1"_s,
                                   u"--k5-reply-port"_s,
                                   QString::number(k5Group.socket.localPort()),
                                   u"--w4-reply-port"_s,
                                   QString::number(w4Receiver.socket.localPort()),
                                   u"--seconds"_s,
                                   u"30"_s}));

    asker.send(
        "SEARCH * HDS/1.0\r\nCSeq:1\r\nClient-ID:C\r\nAccept-Type:text/HDP\r\nContent-Length:0\r\n\r\n",
        ports[0]);
    const QList<QNetworkDatagram> k5 = k5Group.collect(1);
    QCOMPARE(k5.size(), 1);
    QVERIFY(k5[0].data().contains("\r\nDevice-ID=SIMK5000000001\r\n"));
    QVERIFY(k5[0].data().contains("\r\nIP=192.0.2.100\r\n"));

    asker.send("IMAGIAQUERY,0", ports[1]);
    const QList<QNetworkDatagram> w4 = w4Receiver.collect(1);
    QCOMPARE(w4.size(), 1);
    QVERIFY(w4[0].data().startsWith("IMAGIAREPLY,0,02:53:49:34:00:01,192.0.2.101:80,"));

    // Built from hex because the eight bytes end in zeros, which a plain string literal would
    // lose.
    asker.send(QByteArray::fromHex("1010010f00000000"), ports[2]);
    const QList<QNetworkDatagram> k8 = asker.collect(1);
    QCOMPARE(k8.size(), 1);
    QCOMPARE(k8[0].data().size(), 140);
    // The address sits in a fixed 16-byte field: 11 characters here, followed by five zero bytes.
    QCOMPARE(k8[0].data().mid(12, 16), QByteArray("192.0.2.102").leftJustified(16, '\0'));

    program.terminate();
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitCode(), 0);
  }

  // --onvif with a unicast group and a Hello port: Hello at start, a probe answered from the
  // camera's address, Bye at SIGTERM, the announcements in the log.
  void programPlaysOnvifCamerasWithHelloAndBye()
  {
    QTemporaryDir dir;
    const QString logPath = dir.filePath(u"sim.log"_s);
    const quint16 port = freePorts(1).constFirst();
    // The announcements socket must be bound before the program starts, because its port is an
    // argument and Hello is sent at start; a datagram to a port nobody has bound would be lost.
    SimProbe asker, announcements;
    QProcess program;
    // A loopback base address gives the camera an address this machine can send from, so the
    // sender check below can hold.
    QVERIFY(startProgram(program, {u"--onvif"_s, u"1"_s, u"--base-ip"_s, u"127.0.0.60"_s, u"--port"_s,
                                   u"ONVIF=%1"_s.arg(port), u"--onvif-group"_s, u"127.0.0.1"_s,
                                   u"--onvif-hello-port"_s, QString::number(announcements.socket.localPort()),
                                   u"--log"_s, logPath, u"--seconds"_s, u"30"_s}));
    const QList<QNetworkDatagram> hello = announcements.collect(1);
    QCOMPARE(hello.size(), 1);
    QVERIFY(hello[0].data().contains("/discovery/Hello</"));
    QVERIFY(hello[0].data().contains("urn:uuid:53494d4f-4e56-4946-8000-000000000001"));

    // A Probe without types or scopes asks for every device. The namespace prefixes differ from
    // the "wsd" of the answer, as a prefix is the sender's free choice in XML.
    asker.send(
        "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" "
        "xmlns:w=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
        "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\"><e:Header><w:MessageID>urn:uuid:p1"
        "</w:MessageID></e:Header><e:Body><d:Probe/></e:Body></e:Envelope>",
        port);
    const QList<QNetworkDatagram> match = asker.collect(1);
    QCOMPARE(match.size(), 1);
    QCOMPARE(match[0].senderAddress(), QHostAddress(u"127.0.0.60"_s));
    QVERIFY(match[0].data().contains("<wsd:XAddrs>http://127.0.0.60/onvif/device_service</wsd:XAddrs>"));

    program.terminate();
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitCode(), 0);
    // Bye was sent while the test waited for the program to end; the bound socket keeps the
    // datagram until it is collected here.
    const QList<QNetworkDatagram> bye = announcements.collect(1);
    QCOMPARE(bye.size(), 1);
    QVERIFY(bye[0].data().contains("/discovery/Bye</"));

    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray lines = log.readAll();
    // Two announcements are expected, Hello and Bye, and one answer for the single probe; the
    // announcements are not logged as answers.
    QCOMPARE(lines.count("ONVIF\t53494d4f-4e56-4946-8000-000000000001\tannounced\t127.0.0.1:"), 2);
    QCOMPARE(lines.count("\tanswered\t127.0.0.1:"), 1);
  }

  void programFailsNamingABusyPort()
  {
    QUdpSocket blocker;
    QVERIFY(blocker.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
    QProcess program;
    // Started directly, as startProgram() expects "ready". Had the program accepted the port, it
    // would run for 30 seconds and the five-second wait below would fail.
    program.start(
        QStringLiteral(IPCAM_SIM_PATH),
        {u"--k9"_s, u"1"_s, u"--port"_s, u"K9=%1"_s.arg(blocker.localPort()), u"--seconds"_s, u"30"_s});
    QVERIFY(program.waitForFinished(5000));
    QVERIFY(program.exitCode() != 0);
    QVERIFY(program.readAllStandardOutput().isEmpty()); // never "ready"
    const QByteArray err = program.readAllStandardError();
    QVERIFY2(err.contains(QByteArray("port " + QByteArray::number(blocker.localPort()))), err.constData());
  }

  void programEndsAfterItsSeconds()
  {
    QProcess program;
    // No signal is sent here: the program has to stop by itself, and the value shows that a
    // fraction of a second is accepted.
    program.start(
        QStringLiteral(IPCAM_SIM_PATH),
        {u"--w"_s, u"1"_s, u"--port"_s, u"W=%1"_s.arg(freePorts(1).constFirst()), u"--seconds"_s, u"0.3"_s});
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
  }
};

// Provides a main() with a QCoreApplication, enough for sockets and processes without a display.
// The moc output is included after it because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestSimRuntime)
#include "tst_sim_runtime.moc"
