/*
 * Checks the binary K8 protocol by sending hand-built datagrams to a simulator with two cameras
 * and comparing the replies byte for byte. The header and the 128-byte parameter block are written
 * out here by offset, so a layout slip in the simulator shows as a difference. Both cameras answer
 * a search, while queries and modifies concern the one whose MAC is in the block. A modify gets no
 * reply, so its effect is read from the event list and a following search.
 */
#include "SimProbe.h"
#include "sim/Simulator.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Eight bytes: 10 10, the command, two zeros, the body length, both numbers low byte first.
// Command 3841 is 0x0F01, so k8Header(3841, 0) gives 10 10 01 0f 00 00 00 00.
QByteArray k8Header(quint16 command, quint16 bodyLength)
{
  return QByteArray::fromHex("1010") + QByteArray(1, char(command & 0xFF)) +
         QByteArray(1, char(command >> 8)) + QByteArray(2, '\0') + QByteArray(1, char(bodyLength & 0xFF)) +
         QByteArray(1, char(bodyLength >> 8));
}

void put(QByteArray &buf, int at, const QByteArray &bytes)
{
  buf.replace(at, bytes.size(), bytes);
}

// Camera A's parameter block, written out field by field.
QByteArray blockA()
{
  // The zero fill pads the text fields: five of 16 bytes from 0, and the name in the last 24 from
  // 104.
  QByteArray b(128, '\0');
  put(b, 0, "192.0.2.50");
  put(b, 16, "255.255.255.0");
  put(b, 32, "192.0.2.1");
  put(b, 48, "192.0.2.53");
  put(b, 64, "0.0.0.0");
  // Ports are low byte first: 8080 is 0x1F90, written 90 1f. The MAC follows at 88, two zero bytes
  // at 94, the serial at 96 and the DHCP flag at 103.
  put(b, 80,
      QByteArray::fromHex("901f" // HTTP 8080
                          "581b" // DDNS 7000
                          "8813" // data 5000
                          "8913" // multicast 5001
                          "001a2b3c4d5e"
                          "0000"
                          "0102030405060a"
                          "01")); // DHCP
  put(b, 104, "Hof");
  return b;
}

// What a modify sets: every field but MAC and serial changed, a name filling its 24 bytes.
QByteArray newBlock()
{
  QByteArray b = blockA();
  b.replace(0, 80, QByteArray(80, '\0'));
  put(b, 0, "10.0.0.8");
  put(b, 16, "255.255.0.0");
  put(b, 32, "10.0.0.1");
  put(b, 48, "8.8.8.8");
  put(b, 64, "8.8.4.4");
  put(b, 80,
      QByteArray::fromHex("5100"
                          "0100"
                          "0200"
                          "0300"));
  put(b, 103, QByteArray(1, '\0'));
  // These 24 characters run to the block's last byte, so the name has no closing zero and must end
  // with its field.
  put(b, 104, "ABCDEFGHIJKLMNOPQRSTUVWX");
  return b;
}

SimConfig twoCameras()
{
  CameraSetup a = DefaultSetup(SimFamily::K8);
  a.id = u"00:1A:2B:3C:4D:5E"_s;
  a.serial = u"0102030405060A"_s;
  a.name = u"Hof"_s;
  a.ip = u"192.0.2.50"_s;
  a.gateway = u"192.0.2.1"_s;
  a.dns1 = u"192.0.2.53"_s;
  a.httpPort = 8080;
  a.ddnsPort = 7000;
  a.dataPort = 5000;
  a.multiPort = 5001;
  a.dhcp = true;
  a.version = u"V8.1"_s;
  a.webVersion = u"W8.2"_s;
  a.ddnsServer = u"ddns.example.net"_s;
  a.ddnsHost = u"host.example.net"_s;
  a.ddnsUser = u"machine42"_s;
  a.ddnsPassword = u"dp"_s;
  a.ddnsInterval = 60;
  a.resolution = 3;
  // B keeps A's values except for MAC, address and result word, which is how the tests tell the
  // two apart.
  CameraSetup b = a;
  b.id = u"00:1A:2B:3C:4D:5F"_s;
  b.ip = u"192.0.2.51"_s;
  b.searchResult = 1;
  SimConfig config;
  config.cameras = {a, b};
  config.ports = {{SimFamily::K8, 0}};
  return config;
}

const QByteArray kSearch = k8Header(3841, 0);

} // namespace

class TestSimK8 : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void searchReplyCarriesResultWordAndBlock()
  {
    Simulator sim(twoCameras());
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    SimProbe probe;
    probe.send(kSearch, sim.port(SimFamily::K8));
    const QList<QNetworkDatagram> replies = probe.collect(2);
    QCOMPARE(replies.size(), 2);
    // A reply's command is the request's plus 32768, so 3841 gives 36609. The body is a four-byte
    // result word and the block, 132 bytes in all.
    QCOMPARE(replies[0].data().toHex(),
             QByteArray(k8Header(36609, 132) + QByteArray(4, '\0') + blockA()).toHex());
    QCOMPARE(replies[1].data().size(), 140);
    QCOMPARE(replies[1].data().mid(8, 2).toHex(), QByteArray("0100")); // B's configured result word
  }

  void queriesAreAnsweredWithTheirParts_data()
  {
    QTest::addColumn<quint16>("command");
    QTest::addColumn<QByteArray>("tail"); // after the header and the block

    // Offsets count from the end of the block. At 68 stands the resolution, 3, and at 70 the DDNS
    // interval, 60 or 0x3C, both low byte first.
    QByteArray other(344, '\0');
    put(other, 0, "K8SIM");
    put(other, 6, "ddns.example.net");
    put(other, 68,
        QByteArray::fromHex("0300"
                            "3c00"));
    put(other, 72, "host.example.net");
    put(other, 136, "machine42");
    put(other, 200, "dp");
    put(other, 296, "00:1A:2B:3C:4D:5E");
    QTest::newRow("other parameters") << quint16(3855) << other;
    QTest::newRow("software version") << quint16(3858) << QByteArray("V8.1").leftJustified(16, '\0');
    QTest::newRow("web-interface version") << quint16(3859) << QByteArray("W8.2").leftJustified(16, '\0');
  }
  void queriesAreAnsweredWithTheirParts()
  {
    QFETCH(quint16, command);
    QFETCH(QByteArray, tail);
    Simulator sim(twoCameras());
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    SimProbe probe;
    probe.send(k8Header(command, 128) + blockA(), sim.port(SimFamily::K8));
    const QList<QNetworkDatagram> replies = probe.collect(1);
    QCOMPARE(replies.size(), 1);
    // Unlike a search reply, this one has no result word: the block follows the header directly.
    // For a version the body is 128 + 16 = 144 bytes.
    const QByteArray expected = k8Header(command + 32768, quint16(128 + tail.size())) + blockA() + tail;
    QCOMPARE(replies[0].data().toHex(), expected.toHex());
    QVERIFY(probe.staysQuiet()); // B is not asked
  }

  void modifyAndWhatIsIgnored_data()
  {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<SimEvent::Kind>("outcome");
    QTest::addColumn<QByteArray>("blockAfter"); // in A's next search reply; empty: unchanged

    // The first block names the camera by its MAC, the second holds the new values. Behind the
    // header they start at 8 and 136.
    const QByteArray modify = k8Header(3842, 256) + blockA() + newBlock();
    QTest::newRow("modify own MAC") << modify << SimEvent::Kind::Applied << newBlock();
    QByteArray otherMac = modify;
    // The MAC's last byte is at 93 in the block, so at 101 in the datagram; 5e becomes 60, and B's
    // ends in 5f.
    put(otherMac, 8 + 93, "\x60"); // no camera has this MAC
    QTest::newRow("modify for another MAC") << otherMac << SimEvent::Kind::Ignored << QByteArray();
    QByteArray badIp = modify;
    put(badIp, 136, "10.0.0.300");
    QTest::newRow("modify to a bad address") << badIp << SimEvent::Kind::Refused << QByteArray();
    // The header still announces 256 body bytes, but 255 follow.
    QTest::newRow("modify one byte short") << modify.chopped(1) << SimEvent::Kind::Ignored << QByteArray();
    QByteArray byte4 = modify;
    byte4[4] = 1;
    QTest::newRow("header byte 4 not zero") << byte4 << SimEvent::Kind::Ignored << QByteArray();
    QTest::newRow("a search reply") << k8Header(36609, 132) + QByteArray(132, '\0') << SimEvent::Kind::Ignored
                                    << QByteArray();
    QTest::newRow("search with a body")
        << k8Header(3841, 1) + QByteArray(1, '\0') << SimEvent::Kind::Ignored << QByteArray();
    QByteArray otherQuery = k8Header(3855, 128) + blockA();
    put(otherQuery, 8 + 93, "\x60");
    QTest::newRow("query for another MAC") << otherQuery << SimEvent::Kind::Ignored << QByteArray();
  }
  void modifyAndWhatIsIgnored()
  {
    QFETCH(QByteArray, datagram);
    QFETCH(SimEvent::Kind, outcome);
    QFETCH(QByteArray, blockAfter);
    Simulator sim(twoCameras());
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    SimProbe probe;
    SimCamera &a = *sim.camera(0);
    probe.send(datagram, sim.port(SimFamily::K8));
    QTRY_COMPARE_WITH_TIMEOUT(a.events().size(), 2, 2000);
    QCOMPARE(a.events()[0].data, datagram);
    QVERIFY2(a.events()[1].kind == outcome, qPrintable(a.events()[1].note));
    QVERIFY(probe.staysQuiet());

    probe.send(kSearch, sim.port(SimFamily::K8));
    const QList<QNetworkDatagram> replies = probe.collect(2);
    QCOMPARE(replies.size(), 2);
    // Skips the 8 header bytes and the 4-byte result word, leaving the block.
    QCOMPARE(replies[0].data().mid(12).toHex(), (blockAfter.isEmpty() ? blockA() : blockAfter).toHex());
    QCOMPARE(sim.camera(1)->setup().ip, u"192.0.2.51"_s);
  }
};

QTEST_GUILESS_MAIN(TestSimK8)
#include "tst_sim_k8.moc"
