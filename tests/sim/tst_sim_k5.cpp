/*
 * Runs a simulator with two K5 cameras over local UDP sockets and checks both what it sends back
 * and what it logs. search() and command() build requests as raw bytes; one probe sends them and a
 * second, standing in for the group, reads the answers. A camera's state is judged from outside: a
 * search before and after a command shows which lines changed, and the event list shows how the
 * datagram was classed. One test skips the sockets and asks a K5Camera for its answer directly.
 */
#include "SimProbe.h"
#include "sim/K5Camera.h"
#include "sim/Simulator.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kClient = QByteArrayLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");

QByteArray search(const QByteArray &clientId = kClient)
{
  return "SEARCH * HDS/1.0\r\nCSeq:1\r\nClient-ID:" + clientId +
         "\r\nAccept-Type:text/HDP\r\nContent-Length:0\r\n\r\n";
}

// A command as the finder sends it; Content-Length in bytes, without the closing CR LF CR LF
// for the name command (cseq 4), plus lengthDelta.
QByteArray command(int cseq, const QByteArray &text, const QByteArray &login = "admin:secret",
                   const QByteArray &deviceId = "K5A0001", int lengthDelta = 0)
{
  const QByteArray body = text + "\r\n\r\n";
  // For kNameSet the text is 26 bytes and the body 30, so the header says 26. A lengthDelta of 4
  // makes it 30, and -1 makes it 25, the count in characters, because 前 takes two bytes in GBK.
  const qsizetype length = (cseq == 4 ? text.size() : body.size()) + lengthDelta;
  return "CMD * HDS/1.0\r\nCSeq:" + QByteArray::number(cseq) + "\r\nClient-ID:" + kClient +
         "\r\nAccept-Type:text/HDP\r\nAuthorization:Basic " + login + "\r\nDevice-ID:" + deviceId +
         "\r\nContent-Length:" + QByteArray::number(length) + "\r\n\r\n" + body;
}

// Every value here differs from camera A's setup, so each line the command touches must change in
// the next answer.
const QByteArray kNetconf =
    "netconf set -ipaddr 192.0.2.77 -netmask 255.255.0.0 -gateway 192.0.2.254 -dhcp on "
    "-fdnsip 9.9.9.9 -sdnsip 1.1.1.1 -dnsstat 0 -hwaddr 00:1A:2B:3C:4D:5F";
// 前 in GBK, a blank, and a full stop inside the name.
const QByteArray kNameSet = "dnameset set -name \xC7\xB0 v1..";
const QByteArray kDdnsSet =
    "ddnsset set -fenable on -fport 8888 -fuser nu -fpasswd np -fhost new.example.net";

// Two K5 cameras on a unicast stand-in for the group: the port is bound plainly and answers go
// to 127.0.0.1 at replyPort. A is the one the commands name; its name is Chinese so the GBK
// bytes show.
SimConfig twoCameras(quint16 replyPort)
{
  CameraSetup a = DefaultSetup(SimFamily::K5);
  a.id = u"K5A0001"_s;
  a.mac = u"00:1A:2B:3C:4D:5E"_s;
  a.name = u"前门"_s;
  a.model = u"HD-200"_s;
  a.ip = u"192.0.2.30"_s;
  a.gateway = u"192.0.2.1"_s;
  a.dns1 = u"192.0.2.53"_s;
  a.httpPort = 8080;
  a.version = u"V2.3"_s;
  a.dnsMode = 1;
  a.ddnsUser = u"du"_s;
  a.ddnsPassword = u"dp"_s;
  a.ddnsServer = u"ddns.example.net"_s;
  a.ddnsPort = 30000;
  a.password = u"secret"_s;
  // B differs from A in ID and address alone. Both share a name, a MAC and a password, so a
  // command can be told apart only by its Device-ID.
  CameraSetup b = a;
  b.id = u"K5B0002"_s;
  b.ip = u"192.0.2.31"_s;
  SimConfig config;
  config.cameras = {a, b};
  // Port 0 leaves the choice to the system, so the tests ask the simulator for its port after
  // start().
  config.ports = {{SimFamily::K5, 0}};
  config.codePage = u"GBK"_s;
  config.k5Group = u"127.0.0.1"_s;
  config.k5ReplyPort = replyPort;
  return config;
}

// The finder's two sockets: it asks from one and reads answers on the group port (here the other).
struct K5Rig
{
  SimProbe asker;
  SimProbe group;
  // Members are initialized in declaration order and this initializer reads group's port, so group
  // has to stay above sim.
  Simulator sim{twoCameras(group.socket.localPort())};

  // Camera A's answer to a search.
  QByteArray searchA()
  {
    asker.send(search(), sim.port(SimFamily::K5));
    // Both cameras answer a search, so both answers are taken off the socket; one left behind
    // would upset a later collect() or staysQuiet().
    for (const QNetworkDatagram &d : group.collect(2))
      if (d.data().contains("\r\nDevice-ID=K5A0001\r\n"))
        return d.data();
    return {};
  }
};

} // namespace

class TestSimK5 : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void searchIsAnsweredToTheGroupWithTheAskersClientId()
  {
    K5Rig rig;
    QVERIFY2(rig.sim.start(), qPrintable(rig.sim.errorString()));
    rig.asker.send(search(), rig.sim.port(SimFamily::K5));
    const QList<QNetworkDatagram> replies = rig.group.collect(2);
    QCOMPARE(replies.size(), 2);
    const QByteArray body = "Device-ID=K5A0001\r\n"
                            "Device-Name=\xC7\xB0\xC3\xC5\r\n"
                            "Device-Model=HD-200\r\n"
                            "IP=192.0.2.30\r\n"
                            "MASK=255.255.255.0\r\n"
                            "MAC=00:1A:2B:3C:4D:5E\r\n"
                            "Gateway=192.0.2.1\r\n"
                            "Http-Port=8080\r\n"
                            "Software-Version=V2.3\r\n"
                            "Dhcp=0\r\n"
                            "Ddns=1\r\n"
                            "Fdns=192.0.2.53\r\n"
                            "Sdns=0.0.0.0\r\n"
                            "DDNS-Enable=1\r\n"
                            "DDNS-User=du\r\n"
                            "DDNS-Passwd=dp\r\n"
                            "DDNS-Host=ddns.example.net\r\n"
                            "DDNS-Port=30000\r\n";
    // The whole answer is compared byte for byte, which fixes header order, line ends and a
    // Content-Length in bytes, where the two-character name counts as four.
    const QByteArray expected = "HDS/1.0 200 OK\r\nCSeq:1\r\nClient-ID:" + kClient +
                                "\r\nContent-Length:" + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    QCOMPARE(replies[0].data(), expected);
    QVERIFY(replies[1].data().contains("\r\nDevice-ID=K5B0002\r\n"));
    QVERIFY(rig.asker.staysQuiet()); // answers go to the group, not to the asker

    // Every client is answered, each with its own ID.
    rig.asker.send(search("OTHER-CLIENT"), rig.sim.port(SimFamily::K5));
    const QList<QNetworkDatagram> other = rig.group.collect(2);
    QCOMPARE(other.size(), 2);
    QVERIFY(other[0].data().contains("\r\nClient-ID:OTHER-CLIENT\r\n"));
    QCOMPARE(rig.sim.camera(0)->events().constLast().kind, SimEvent::Kind::Answered);
  }

  // Unredirected, answers go to the group at the K5 port, which hears them too: the simulator
  // must not take its own answers for requests.
  void answersGoToTheGroupPortAndTheirEchoIsDropped()
  {
    // With a reply port of 0 the answer goes to the port the simulator itself listens on. B is
    // removed so that the log holds one request and one answer.
    SimConfig config = twoCameras(0);
    config.cameras.removeLast();
    Simulator sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    SimProbe asker;
    asker.send(search(), sim.port(SimFamily::K5));
    const SimCamera &a = *sim.camera(0);
    QTRY_COMPARE_WITH_TIMEOUT(a.events().size(), 2, 2000);
    QCOMPARE(a.events()[1].kind, SimEvent::Kind::Answered);
    QCOMPARE(a.events()[1].peer, QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(a.events()[1].peerPort, sim.port(SimFamily::K5));
    QTest::qWait(100); // loopback has delivered the answer back to the port by now
    // An echo taken for a request would have added events, so the count must still be two.
    QCOMPARE(a.events().size(), 2);
  }

  // A finder takes each key's first occurrence anywhere in the text; generated cameras must
  // give every key its own line.
  void everyKeyFirstOccursOnItsOwnLine()
  {
    QString error;
    // A generated name or ID that contained, say, "MAC" would put that key ahead of its own line
    // and fail the check below.
    const QList<CameraSetup> generated = GenerateCameras({{SimFamily::K5, 1}}, u"192.0.2.100"_s, &error);
    QVERIFY2(!generated.isEmpty(), qPrintable(error));
    const K5Camera camera(generated[0], u"System"_s, QHostAddress(QHostAddress::LocalHost), 1);
    const QByteArray reply = camera.searchReply(kClient);
    for (const QByteArray key : {"Device-ID", "Device-Name", "Device-Model", "IP=", "MASK", "MAC", "Gateway",
                                 "Http-Port", "Software-Version", "Dhcp", "Ddns", "Fdns", "Sdns",
                                 "DDNS-Enable", "DDNS-User", "DDNS-Passwd", "DDNS-Host", "DDNS-Port"}) {
      const QByteArray line = "\r\n" + (key.endsWith('=') ? key.chopped(1) : key) + '=';
      QVERIFY2(reply.contains(line), key.constData());
      // The pattern starts with CR LF, so the key itself begins two bytes later; an earlier hit
      // gives a smaller index and fails.
      QVERIFY2(reply.indexOf(key) == reply.indexOf(line) + 2, key.constData());
    }
  }

  // The rows separate two kinds of failure: a command that names camera A but has a wrong login,
  // length or form is Refused, while one for an unknown Device-ID is Ignored. Neither may change
  // A.
  void commandOutcome_data()
  {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<SimEvent::Kind>("outcome");
    QTest::addColumn<QByteArrayList>("newLines"); // in A's next search answer; none: unchanged

    QTest::newRow("network") << command(2, kNetconf) << SimEvent::Kind::Applied
                             << QByteArrayList{
                                    "IP=192.0.2.77",       "MASK=255.255.0.0", "MAC=00:1A:2B:3C:4D:5F",
                                    "Gateway=192.0.2.254", "Dhcp=1",           "Ddns=0",
                                    "Fdns=9.9.9.9",        "Sdns=1.1.1.1"};
    QTest::newRow("HTTP port") << command(3, "httpport set -httpport 81") << SimEvent::Kind::Applied
                               << QByteArrayList{"Http-Port=81"};
    // The text ends in "v1.." and the camera reports "v1.": the last full stop closes the command
    // and is dropped, the one before it belongs to the name.
    QTest::newRow("name, length in bytes without the closing CR LF CR LF")
        << command(4, kNameSet) << SimEvent::Kind::Applied << QByteArrayList{"Device-Name=\xC7\xB0 v1."};
    // The login has to match the -fuser and -fpasswd inside the command itself, here nu and np,
    // not the password that the other commands use.
    QTest::newRow("DDNS with its own user and password")
        << command(5, kDdnsSet, "nu:np") << SimEvent::Kind::Applied
        << QByteArrayList{"DDNS-User=nu", "DDNS-Passwd=np", "DDNS-Host=new.example.net", "DDNS-Port=8888"};

    QTest::newRow("wrong password") << command(2, kNetconf, "admin:wrong") << SimEvent::Kind::Refused
                                    << QByteArrayList{};
    QTest::newRow("DDNS with the camera's login")
        << command(5, kDdnsSet) << SimEvent::Kind::Refused << QByteArrayList{};
    // A delta of -4 declares the text alone, which is right for the name command and wrong for
    // this one.
    QTest::newRow("network length without the closing CR LF CR LF")
        << command(2, kNetconf, "admin:secret", "K5A0001", -4) << SimEvent::Kind::Refused << QByteArrayList{};
    QTest::newRow("name length with the closing CR LF CR LF")
        << command(4, kNameSet, "admin:secret", "K5A0001", 4) << SimEvent::Kind::Refused << QByteArrayList{};
    QTest::newRow("name length in characters")
        << command(4, kNameSet, "admin:secret", "K5A0001", -1) << SimEvent::Kind::Refused << QByteArrayList{};
    // The values and the length stay the same, so order alone causes the refusal. replace() works
    // in place, hence the copy.
    QTest::newRow("options out of order")
        << command(2, QByteArray(kNetconf).replace("-ipaddr 192.0.2.77 -netmask 255.255.0.0",
                                                   "-netmask 255.255.0.0 -ipaddr 192.0.2.77"))
        << SimEvent::Kind::Refused << QByteArrayList{};
    QTest::newRow("dhcp yes") << command(2, QByteArray(kNetconf).replace("-dhcp on", "-dhcp yes"))
                              << SimEvent::Kind::Refused << QByteArrayList{};
    // The replacement covers headers and body after Content-Length was worked out. The command is
    // refused, whereas a search with LF line ends is ignored.
    QTest::newRow("LF line ends") << command(2, kNetconf).replace("\r\n", "\n") << SimEvent::Kind::Refused
                                  << QByteArrayList{};
    QTest::newRow("other Device-ID") << command(2, kNetconf, "admin:secret", "K5B0003")
                                     << SimEvent::Kind::Ignored << QByteArrayList{};
  }
  // Both searches use the same client ID and CSeq, so A's answers from before and after the
  // datagram can be compared byte for byte.
  void commandOutcome()
  {
    QFETCH(QByteArray, datagram);
    QFETCH(SimEvent::Kind, outcome);
    QFETCH(QByteArrayList, newLines);
    K5Rig rig;
    QVERIFY2(rig.sim.start(), qPrintable(rig.sim.errorString()));
    const QByteArray before = rig.searchA();
    QVERIFY(!before.isEmpty());

    SimCamera &a = *rig.sim.camera(0);
    // The search has logged events of its own, which would otherwise count towards the two awaited
    // below.
    a.clearEvents();
    rig.asker.send(datagram, rig.sim.port(SimFamily::K5));
    QTRY_COMPARE_WITH_TIMEOUT(a.events().size(), 2, 2000);
    QCOMPARE(a.events()[0].data, datagram);
    QVERIFY2(a.events()[1].kind == outcome, qPrintable(a.events()[1].note));
    QVERIFY(rig.group.staysQuiet() && rig.asker.staysQuiet()); // commands are never answered

    const QByteArray after = rig.searchA();
    if (newLines.isEmpty())
      QCOMPARE(after, before);
    // The CR LF on both sides forces a whole-line match; without the closing one, "v1." would also
    // be found in a name that wrongly kept "v1..".
    for (const QByteArray &line : newLines)
      QVERIFY2(after.contains(QByteArray("\r\n" + line + "\r\n")), line.constData());
    // B never takes A's commands.
    QCOMPARE(rig.sim.camera(1)->setup().ip, u"192.0.2.31"_s);
    QCOMPARE(rig.sim.camera(1)->setup().name, u"前门"_s);
  }

  void malformedSearchIsIgnored_data()
  {
    QTest::addColumn<QByteArray>("datagram");
    QTest::newRow("no Client-ID line")
        << QByteArray("SEARCH * HDS/1.0\r\nCSeq:1\r\nAccept-Type:text/HDP\r\nContent-Length:0\r\n\r\n");
    QTest::newRow("empty Client-ID") << search("");
    // A search has CSeq 1; the commands above use 2 to 5.
    QTest::newRow("CSeq 2") << search().replace("CSeq:1", "CSeq:2");
    QTest::newRow("LF line ends") << search().replace("\r\n", "\n");
    QTest::newRow("K9 search") << QByteArray("SEARCH * CTP/1.0\r\n\r\n");
    // Such an answer from another sender is logged and ignored, whereas the simulator's own echo
    // leaves no event at all.
    QTest::newRow("another camera's answer")
        << QByteArray("HDS/1.0 200 OK\r\nClient-ID:" + kClient + "\r\n\r\n");
  }
  void malformedSearchIsIgnored()
  {
    QFETCH(QByteArray, datagram);
    K5Rig rig;
    QVERIFY2(rig.sim.start(), qPrintable(rig.sim.errorString()));
    rig.asker.send(datagram, rig.sim.port(SimFamily::K5));
    SimCamera &a = *rig.sim.camera(0);
    // Waiting for the outcome first gives the silence check below its meaning: the datagram has
    // been handled by then.
    QTRY_COMPARE_WITH_TIMEOUT(a.events().size(), 2, 2000);
    QVERIFY2(a.events()[1].kind == SimEvent::Kind::Ignored, qPrintable(a.events()[1].note));
    QVERIFY(rig.group.staysQuiet());
  }
};

QTEST_GUILESS_MAIN(TestSimK5)
#include "tst_sim_k5.moc"
