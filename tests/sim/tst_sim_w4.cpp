/*
 * Checks the W4 camera's comma-separated text protocol, in which queries leave from one socket and
 * answers arrive at another. A change takes two steps: credentials with a scrambled password,
 * answered with success or failed, and then the settings, which get no answer and are followed
 * through the camera's events. Each test builds a fresh W4Rig, because accepted credentials and
 * applied settings stay in the simulated cameras.
 */
#include "SimProbe.h"
#include "sim/Simulator.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kMacA = QByteArrayLiteral("00:11:22:33:44:55");
// A comma in the password, and a first byte that scrambles into a comma (0x76 ^ 0x5A = 0x2C).
const QByteArray kPassword = QByteArrayLiteral("v,x");

// Written here rather than taken from the camera, so a slip on either side shows.
QByteArray scrambled(const QByteArray &password, const std::array<quint8, 8> &key = kDefaultW4Key)
{
  // XOR with the key, which starts again after eight bytes: byte 8 uses key[0] once more. The
  // length stays the same, and running it twice with one key gives back the password.
  QByteArray out = password;
  for (qsizetype i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(out[i] ^ key[static_cast<std::size_t>(i % 8)]);
  return out;
}

QByteArray credentials(const QByteArray &mac = kMacA, const QByteArray &password = kPassword,
                       const std::array<quint8, 8> &key = kDefaultW4Key)
{
  // The scrambled password may contain a comma, as kPassword's does twice, so it has to be the
  // last field: a reader can then take everything after the fifth comma as password.
  return "IMAGIAQUERY,3," + mac + ",Back yard,admin," + scrambled(password, key);
}

QByteArray settings(const QByteArray &oldMac = kMacA, const QByteArray &password = kPassword,
                    const QByteArray &ipPort = "10.0.0.9:8081", const QByteArray &end = ",")
{
  // The first MAC selects the camera and the second is the one it shall take on. The password goes
  // in plain here, unlike in the credentials, and its own comma means that only the final comma
  // marks its end.
  return "IMAGIAQUERY,9," + oldMac + ",00:11:22:33:44:57," + ipPort +
         ",255.255.0.0,10.0.0.1,Back yard,null,null,8.8.8.8,8.8.4.4,admin," + password + end;
}

QByteArray answer(const char *word)
{
  // The answer carries A's MAC, so it fits only queries that were addressed to A.
  return "IMAGIAREPLY,3," + kMacA + ',' + word;
}

// A has a blank in its name and no DDNS user; B only stands by.
SimConfig twoCameras(quint16 replyPort)
{
  CameraSetup a = DefaultSetup(SimFamily::W4);
  a.id = QString::fromLatin1(kMacA);
  a.name = u"Front door"_s;
  a.ip = u"192.0.2.40"_s;
  a.gateway = u"192.0.2.1"_s;
  a.dns1 = u"192.0.2.53"_s;
  a.httpPort = 81;
  a.ddnsServer = u"ddns.example.net"_s;
  a.ddnsPassword = u"dp"_s;
  a.version = u"V4.5"_s;
  a.password = QString::fromLatin1(kPassword);
  // B shares A's password and differs only in MAC and address, so a change that reached the wrong
  // camera could not be hidden by a password check.
  CameraSetup b = a;
  b.id = u"00:11:22:33:44:66"_s;
  b.ip = u"192.0.2.41"_s;
  SimConfig config;
  config.cameras = {a, b};
  config.ports = {{SimFamily::W4, 0}};
  config.w4ReplyPort = replyPort;
  return config;
}

// The finder's send socket and its receive socket (the reply port).
struct W4Rig
{
  SimProbe asker;
  SimProbe receiver;
  // Members are initialised in the order of declaration, so receiver must stay above sim: its port
  // is read here.
  Simulator sim{twoCameras(receiver.socket.localPort())};

  // Use only after sim.start(), since the configuration asks for port 0 and the real port exists
  // only once it is bound.
  void send(const QByteArray &data) { asker.send(data, sim.port(SimFamily::W4)); }
};

} // namespace

class TestSimW4 : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void searchIsAnsweredToTheReplyPort()
  {
    W4Rig rig;
    QVERIFY2(rig.sim.start(), qPrintable(rig.sim.errorString()));
    rig.send("IMAGIAQUERY,0");
    const QList<QNetworkDatagram> replies = rig.receiver.collect(2);
    QCOMPARE(replies.size(), 2);
    QCOMPARE(replies[0].data(),
             QByteArray("IMAGIAREPLY,0,00:11:22:33:44:55,192.0.2.40:81,255.255.255.0,192.0.2.1,"
                        "Front door,0,NULL,192.0.2.53,0.0.0.0,NULL,ddns.example.net,NULL,NULL,"
                        "dp,V4.5"));
    QVERIFY(replies[1].data().startsWith("IMAGIAREPLY,0,00:11:22:33:44:66,192.0.2.41:81,"));
    // The asker gets nothing although the query came from its port: answers go to the reply port
    // alone.
    QVERIFY(rig.asker.staysQuiet());
  }

  void credentialsThenSettingsApply()
  {
    W4Rig rig;
    QVERIFY2(rig.sim.start(), qPrintable(rig.sim.errorString()));
    rig.send(credentials());
    const QList<QNetworkDatagram> got = rig.receiver.collect(1);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].data(), answer("success"));

    SimCamera &a = *rig.sim.camera(0);
    // The credentials left events of their own; without clearing them the wait for two events
    // below would end before the settings arrive.
    a.clearEvents();
    const QByteArray set = settings();
    rig.send(set);
    QTRY_COMPARE_WITH_TIMEOUT(a.events().size(), 2, 2000);
    QCOMPARE(a.events()[0].data, set);
    QVERIFY2(a.events()[1].kind == SimEvent::Kind::Applied, qPrintable(a.events()[1].note));
    QVERIFY(rig.receiver.staysQuiet() && rig.asker.staysQuiet());
    QCOMPARE(rig.sim.camera(1)->events().constLast().kind, SimEvent::Kind::Ignored);

    rig.send("IMAGIAQUERY,0");
    const QList<QNetworkDatagram> replies = rig.receiver.collect(2);
    QCOMPARE(replies.size(), 2);
    // The reply begins with the new MAC ending in 57, which shows that the settings replaced the
    // camera's identity as well as its address.
    QVERIFY2(
        replies[0].data().startsWith("IMAGIAREPLY,0,00:11:22:33:44:57,10.0.0.9:8081,255.255.0.0,10.0.0.1,"
                                     "Back yard,0,NULL,8.8.8.8,8.8.4.4,"),
        replies[0].data().constData());
    QCOMPARE(rig.sim.camera(1)->setup().ip, u"192.0.2.41"_s);
  }

  void nothingChanges_data()
  {
    QTest::addColumn<QByteArray>("first");       // sent first unless empty
    QTest::addColumn<QByteArray>("firstAnswer"); // at the reply port; empty: none
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<SimEvent::Kind>("secondOutcome");

    // The settings themselves are correct in this row; they are refused because the credentials
    // before them failed.
    QTest::newRow("wrong password") << credentials(kMacA, "v,y") << answer("failed") << settings()
                                    << SimEvent::Kind::Refused;
    QTest::newRow("password scrambled with another key")
        << credentials(kMacA, kPassword, {}) << answer("failed") << settings() << SimEvent::Kind::Refused;
    // Neither camera has this MAC, so no answer comes at all, and A still counts as not having
    // received credentials.
    QTest::newRow("credentials for another MAC")
        << credentials("00:11:22:33:44:77") << QByteArray() << settings() << SimEvent::Kind::Refused;
    QTest::newRow("settings without credentials")
        << QByteArray() << QByteArray() << settings() << SimEvent::Kind::Refused;
    // Accepted credentials do not replace the check of the password inside the settings.
    QTest::newRow("wrong password in the settings")
        << credentials() << answer("success") << settings(kMacA, "v,y") << SimEvent::Kind::Refused;
    QTest::newRow("settings without the final comma")
        << credentials() << answer("success") << settings(kMacA, kPassword, "10.0.0.9:8081", "")
        << SimEvent::Kind::Refused;
    // The last part of the address, 300, does not fit the range 0 to 255. A must refuse the whole
    // message and not apply the fields that are valid.
    QTest::newRow("settings address out of range")
        << credentials() << answer("success") << settings(kMacA, kPassword, "10.0.0.300:80")
        << SimEvent::Kind::Refused;
    // Ignored and not Refused: the message names another camera, so A does not get as far as
    // checking it.
    QTest::newRow("settings for another MAC")
        << credentials() << answer("success") << settings("00:11:22:33:44:77") << SimEvent::Kind::Ignored;
    QTest::newRow("credentials with too few fields")
        << QByteArray() << QByteArray() << QByteArray("IMAGIAQUERY,3," + kMacA + ",admin")
        << SimEvent::Kind::Refused;
    // The length of 14 counts the 13 characters and the NUL, which a plain string literal would
    // lose. The query must match exactly, not just begin correctly.
    QTest::newRow("search with a NUL")
        << QByteArray() << QByteArray() << QByteArray("IMAGIAQUERY,0\0", 14) << SimEvent::Kind::Ignored;
    QTest::newRow("a search reply") << QByteArray() << QByteArray() << QByteArray("IMAGIAREPLY,0,1,2")
                                    << SimEvent::Kind::Ignored;
    QTest::newRow("W search") << QByteArray() << QByteArray()
                              << QByteArray("MO_I\0\0\0\0\0\0\0\0\0\0\0\4\0\0\0\0\0\0\0\0\0\0\1", 27)
                              << SimEvent::Kind::Ignored;
  }
  void nothingChanges()
  {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, firstAnswer);
    QFETCH(QByteArray, second);
    QFETCH(SimEvent::Kind, secondOutcome);
    W4Rig rig;
    QVERIFY2(rig.sim.start(), qPrintable(rig.sim.errorString()));
    SimCamera &a = *rig.sim.camera(0);
    if (!first.isEmpty()) {
      rig.send(first);
      // With no answer to wait for, A's two events show that the first datagram has been handled.
      // Sending the second one sooner would mix the events of both.
      if (firstAnswer.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(a.events().size(), 2, 2000);
      } else {
        const QList<QNetworkDatagram> got = rig.receiver.collect(1);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].data(), firstAnswer);
      }
    }
    // Starts the count afresh, so events 0 and 1 belong to the second datagram whether or not a
    // first one was sent.
    a.clearEvents();
    rig.send(second);
    QTRY_COMPARE_WITH_TIMEOUT(a.events().size(), 2, 2000);
    QCOMPARE(a.events()[0].data, second);
    QVERIFY2(a.events()[1].kind == secondOutcome, qPrintable(a.events()[1].note));
    QVERIFY(rig.receiver.staysQuiet() && rig.asker.staysQuiet());
    QCOMPARE(a.setup().ip, u"192.0.2.40"_s);
    // The ID is checked as well as the address, because the settings would change both.
    QCOMPARE(a.setup().id, QString::fromLatin1(kMacA));
  }
};

QTEST_GUILESS_MAIN(TestSimW4)
#include "tst_sim_w4.moc"
