/*
 * Drives the access check, the adapter choice, the search and the QR picture directly. The network
 * cases open their own sockets on ports the system picks and read those ports back, so they need
 * no camera and no fixed port. StatusServer plays the web server and counts connections, which
 * lets a test compare what the check reports with what reached the server. A _data slot fills the
 * table for the slot of the same name, which runs once per row.
 */
#include "tests/support/FamilySockets.h"
#include "wizard/AccessCheck.h"
#include "wizard/LocalAdapter.h"
#include "wizard/WizardPictures.h"
#include "wizard/WizardSearch.h"

#include "discovery/search/SearchSession.h"

#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTreeView>
#include <QUdpSocket>

using namespace Qt::StringLiterals;

namespace {

// A web server that answers every request with one status, or never answers (status 0).
class StatusServer : public QTcpServer
{
public:
  explicit StatusServer(int status) : m_status(status)
  {
    // One signal may stand for several waiting connections, so the loop takes them until none is
    // left. Each is counted on arrival, before the silent case branches off, so unanswered
    // attempts count too.
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *s = nextPendingConnection()) {
        ++connections;
        s->setParent(this);
        if (m_status == 0)
          continue; // silent: holds the connection, never answers
        // The first bytes of a request are enough to trigger the answer. disconnectFromHost()
        // closes after the written bytes have gone out, so the reply isn't cut short.
        connect(s, &QTcpSocket::readyRead, s, [s, status = m_status] {
          s->readAll();
          s->write("HTTP/1.1 " + QByteArray::number(status) +
                   " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
          s->disconnectFromHost();
        });
      }
    });
  }
  int connections = 0;

private:
  int m_status;
};

std::unique_ptr<AdapterRecord> card(const QString &ip, const QString &mask, const QString &gateway)
{
  auto r = std::make_unique<AdapterRecord>();
  r->setIP(ip);
  r->setMask(mask);
  r->setGateway(gateway);
  return r;
}

} // namespace

// The wizard's pieces that need no window: the access check against small web servers, the
// choice of the computer's adapter for a camera, the QR code and the search.
class TestWizardParts : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // The status is both what the server sends and what finished() must carry as its second
  // argument; 0 means no answer came. An answered check ends after one attempt whatever the
  // status, while silence uses up kAttempts.
  void accessCheckCountsEveryAnswerAsReachable_data()
  {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<int>("attempts");
    QTest::newRow("200 page") << 200 << true << 1;
    QTest::newRow("401 login asked: on the network all the same") << 401 << true << 1;
    QTest::newRow("404") << 404 << true << 1;
    QTest::newRow("500 error page") << 500 << true << 1;
    QTest::newRow("silence: every attempt times out") << 0 << false << AccessCheck::kAttempts;
  }

  void accessCheckCountsEveryAnswerAsReachable()
  {
    QFETCH(int, status);
    QFETCH(bool, reachable);
    QFETCH(int, attempts);
    StatusServer server(status);
    QVERIFY2(server.listen(QHostAddress::LocalHost), qPrintable(server.errorString()));
    AccessCheck check;
    QSignalSpy done(&check, &AccessCheck::finished);
    check.start("127.0.0.1", server.serverPort(), 150);
    QVERIFY(check.isRunning());
    QVERIFY(done.isEmpty()); // never from within start()
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 20000);
    QCOMPARE(done[0][0].toBool(), reachable);
    QCOMPARE(done[0][1].toInt(), status);
    QCOMPARE(check.attempts(), attempts);
    // Counted on the server's side: each attempt opened a connection of its own, and an answer was
    // not followed by another try.
    QCOMPARE(server.connections, attempts);
    QVERIFY(!check.isRunning());
  }

  void accessCheckStopsAtAClosedPortOrABadAddress_data()
  {
    QTest::addColumn<QByteArray>("host");
    QTest::newRow("closed port") << "127.0.0.1"_ba;
    QTest::newRow("not an address") << "127.0.0.1/x"_ba;
  }

  void accessCheckStopsAtAClosedPortOrABadAddress()
  {
    QFETCH(QByteArray, host);
    // Listening once and closing yields a port number that was free a moment ago, so the
    // connection is refused rather than left waiting.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    AccessCheck check;
    QSignalSpy done(&check, &AccessCheck::finished);
    check.start(host, port, 1000);
    QTRY_COMPARE(done.size(), 1);
    QCOMPARE(done[0][0].toBool(), false);
    // A refusal is final, unlike silence: no second attempt follows.
    QCOMPARE(check.attempts(), 1);
  }

  void accessCheckCancelledSaysNothing()
  {
    StatusServer server(0);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    AccessCheck check;
    QSignalSpy done(&check, &AccessCheck::finished);
    check.start("127.0.0.1", server.serverPort(), 100);
    check.cancel();
    // Events keep running during this wait, so a timer or reply that outlived cancel() would reach
    // the spy.
    QTest::qWait(400);
    QVERIFY(done.isEmpty());
    QVERIFY(!check.isRunning());
  }

  void adapterForCamera_data()
  {
    QTest::addColumn<QStringList>("adapters"); // "ip/mask/gateway" each
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QStringList>("heardOn"); // the receiving interface's addresses; none: unknown
    QTest::addColumn<QString>("chosen");
    const QString vpn = u"10.8.0.5/255.255.255.0/0.0.0.0"_s;
    const QString lan = u"192.168.7.9/255.255.255.0/192.168.7.1"_s;
    const QString lab = u"172.16.4.2/255.255.0.0/172.16.0.1"_s;
    const QStringList unknown;
    QTest::newRow("the adapter whose subnet holds the camera")
        << QStringList{lan, u"172.16.4.2/255.255.0.0/"_s} << u"172.16.9.9"_s << unknown << u"172.16.4.2"_s;
    QTest::newRow("camera elsewhere: the adapter with a gateway, not the VPN listed first")
        << QStringList{vpn, lan} << u"10.1.2.3"_s << unknown << u"192.168.7.9"_s;
    QTest::newRow("no gateway anywhere: the first adapter")
        << QStringList{vpn} << u"192.168.0.178"_s << unknown << u"10.8.0.5"_s;
    // 10.8.0.x looks like the VPN's subnet but doesn't parse, so no subnet matches and the gateway
    // decides.
    QTest::newRow("camera address not IPv4: the adapter with a gateway")
        << QStringList{vpn, lan} << u"10.8.0.x"_s << unknown << u"192.168.7.9"_s;
    QTest::newRow("no adapter") << QStringList{} << u"10.1.2.3"_s << unknown << QString();
    // The interface the reply came in on decides before any address rule.
    QTest::newRow("factory address outside every subnet, found on the second adapter")
        << QStringList{lan, lab} << u"192.168.0.178"_s << QStringList{u"172.16.4.2"_s} << u"172.16.4.2"_s;
    QTest::newRow("found on the second adapter though its address fits the first's subnet")
        << QStringList{lan, lab} << u"192.168.7.50"_s << QStringList{u"172.16.4.2"_s} << u"172.16.4.2"_s;
    QTest::newRow("found on the VPN, which has no gateway")
        << QStringList{lan, vpn} << u"192.168.0.178"_s << QStringList{u"10.8.0.5"_s} << u"10.8.0.5"_s;
    QTest::newRow("the interface holds several addresses, the adapter's among them")
        << QStringList{lan, lab} << u"192.168.0.178"_s << QStringList{u"169.254.3.3"_s, u"172.16.4.2"_s}
        << u"172.16.4.2"_s;
    QTest::newRow("the interface is no listed adapter: the subnet rule")
        << QStringList{lan, lab} << u"172.16.9.9"_s << QStringList{u"10.99.0.1"_s} << u"172.16.4.2"_s;
  }

  void adapterForCamera()
  {
    QFETCH(QStringList, adapters);
    QFETCH(QString, camera);
    QFETCH(QStringList, heardOn);
    QFETCH(QString, chosen);
    AdapterList list;
    for (const QString &a : adapters) {
      // split() keeps empty parts, so a trailing slash still gives three and p[2] is an empty
      // gateway.
      const QStringList p = a.split(u'/');
      list.push_back(card(p[0], p[1], p[2]));
    }
    constexpr int kHeardOn = 7;
    TDevInfo rec;
    rec.szIP = camera.toLatin1();
    rec.nIfIndex = heardOn.isEmpty() ? 0 : kHeardOn;
    const auto addressesOf = [&](int index) {
      QList<QHostAddress> out;
      if (index == kHeardOn)
        for (const QString &ip : heardOn)
          out.append(QHostAddress(ip));
      return out;
    };
    const AdapterRecord *c = AdapterForCamera(list, rec, addressesOf);
    // A null result, as with an empty list, compares as the empty string.
    QCOMPARE(c ? QString::fromLatin1(c->ip()) : QString(), chosen);
  }

  // A port another program holds: that family stays silent, the others search, and the user is
  // told once per search (not on every visit to the list), again for a fresh search.
  void searchTellsOfAHeldPortOncePerSearch()
  {
    QUdpSocket other; // the other program
    // DontShareAddress makes a later bind to this port fail, which is the trouble the test needs.
    QVERIFY(other.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress));
    AppConfig config;
    DiscoveryEndpoints &e = config.endpoints;
    e.broadcastAddress = e.k5Group = e.onvifGroup =
        u"127.0.0.1"_s; // queries stay on loopback, sent to `other`
    e.k8RemotePort = e.k5GroupPort = e.k9RemotePort = e.wRemotePort = e.w4RemotePort = e.onvifPort =
        other.localPort();
    // Port 0 lets the system pick a free port for each of these sockets, so K9 is the one family
    // that meets the held port.
    e.k8LocalPort = e.k5SendPort = e.k5ListenPort = e.wLocalPort = e.w4SendPort = e.w4ReceivePort =
        e.onvifListenPort = 0;
    e.k9LocalPort = other.localPort();
    QTreeView view;
    WizardSearch search(config, &view);
    QSignalSpy told(&search, &WizardSearch::searchTrouble);

    search.CreateSearchers();
    QVERIFY(search.session() && view.model());
    search.SetSearchActive(true);
    QVERIFY(search.timer().isActive());
    // Checked without waiting: the signal has to come from within SetSearchActive().
    QCOMPARE(told.size(), 1);
    const QStringList reasons = told[0][0].toStringList();
    QCOMPARE(reasons.size(), 1);
    QVERIFY2(reasons[0].contains(QString::number(other.localPort())), qPrintable(reasons[0]));
    QVERIFY(!IsActive(*search.session(), Sock::K9));
    QVERIFY(IsActive(*search.session(), Sock::W) && IsActive(*search.session(), Sock::K5Listener));

    search.SetSearchActive(false);
    QVERIFY(!search.timer().isActive());
    for (NamedSocket c : Sock::kAll)
      QVERIFY(!IsActive(*search.session(), c));
    // The port is still held, yet the same session stays quiet about it the second time.
    search.SetSearchActive(true);
    QCOMPARE(told.size(), 1);

    // Freeing drops the session and takes the model off the view; the session created next counts
    // as a fresh search, so the trouble is told again.
    search.FreeSearchers();
    QVERIFY(!search.session() && !view.model());
    search.CreateSearchers();
    search.SetSearchActive(true);
    QCOMPARE(told.size(), 2);
  }

  void qrCodeIsDrawnAndDependsOnTheText()
  {
    const QImage a = QrPicture(u"https://apps.example.com/app/pivora"_s, 230).toImage();
    const QImage b = QrPicture(u"http://www.example.com/download/Pivora.apk"_s, 230).toImage();
    QCOMPARE(a.size(), QSize(230, 230));
    QVERIFY(a != b);
    // The quiet zone is white, the finder pattern in the corner black.
    QCOMPARE(a.pixelColor(2, 2), QColor(Qt::white));
    QVERIFY(a.pixelColor(30, 30).lightness() < 50);
  }
};

// QTreeView and the pictures need the application object that QTEST_MAIN creates. The moc output
// is included because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestWizardParts)
#include "tst_wizard_parts.moc"
