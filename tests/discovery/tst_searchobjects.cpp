#include "tests/support/UnderWine.h"

#include "discovery/codecs/K5Codec.h"
#include "discovery/codecs/K9Codec.h"
#include "discovery/codecs/W4Codec.h"
#include "discovery/codecs/WCodec.h"
#include "discovery/list/DeviceList.h"
#include "discovery/search/SearchK5.h"
#include "discovery/search/SearchK9.h"
#include "discovery/search/SearchW.h"
#include "discovery/search/SearchW4.h"
#include "discovery/search/UdpChannel.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

// The search objects on loopback: a stand-in camera socket plays the other side. Nothing here
// broadcasts; the query target is redirected to 127.0.0.1.
class TestSearchObjects : public QObject
{
  Q_OBJECT

  struct Rig
  {
    DeviceList list;
    UdpChannel finder{UdpChannel::kLargeBufferSize};
    UdpChannel camera{UdpChannel::kLargeBufferSize};
    DiscoveryEndpoints endpoints;
    QList<QByteArray> cameraGot;
    quint16 finderPort = 0;

    bool open()
    {
      if (!finder.bind(0) || !camera.bind(0))
        return false;
      // All families are sent to the same camera socket, so a test must build just the object
      // whose queries it wants to count.
      endpoints.broadcastAddress = u"127.0.0.1"_s;
      endpoints.k9RemotePort = camera.localPort();
      endpoints.wRemotePort = camera.localPort();
      endpoints.w4RemotePort = camera.localPort();
      endpoints.k5Group = u"127.0.0.1"_s; // unicast stand-in: loopback carries no multicast
      endpoints.k5GroupPort = camera.localPort();
      QObject::connect(&camera, &UdpChannel::datagramReceived, &camera,
                       [this](const QByteArray &d, const QHostAddress &, quint16 port) {
                         cameraGot.append(d);
                         finderPort = port;
                       });
      return true;
    }
    void answer(const QByteArray &d) { camera.sendTo(d, QHostAddress::LocalHost, finder.localPort()); }
    // The same answer from another host's address (127.0.0.2 is loopback too).
    void answerFromStranger(const QByteArray &d)
    {
      UdpChannel stranger;
      // A failed bind marks the test as failed but returns from this helper alone; the caller runs
      // on.
      QVERIFY(stranger.bindTo(QHostAddress(u"127.0.0.2"_s), 0));
      stranger.sendTo(d, QHostAddress::LocalHost, finder.localPort());
    }
  };

  static QByteArray k9Reply(const QByteArray &mac, const QByteArray &ip)
  {
    return "REPLY * CTP/1.0\r\n-mac " + mac + "\r\n-ip " + ip + "\r\n-name cam\r\n";
  }

private Q_SLOTS:
  void k9SearchListsTheAnswer()
  {
    Rig rig;
    QVERIFY(rig.open());
    TSearchK9 k9(rig.list, rig.finder, rig.endpoints);
    k9.FindDev();
    QTRY_COMPARE(rig.cameraGot.size(), 1);
    QCOMPARE(rig.cameraGot[0], K9Codec::SearchQuery());
    rig.answer(k9Reply("AA", "192.0.2.10"));
    // The same MAC with a new address: the row is updated and no second one is added.
    rig.answer(k9Reply("AA", "192.0.2.11"));
    // The count is tested first, so record(0) is not read while the list is still empty.
    QTRY_COMPARE(rig.list.count() == 1 && rig.list.record(0)->szIP == "192.0.2.11", true);
    QCOMPARE(rig.list.row(0).caption, QByteArray("K9"));
  }

  void k9OwnQueryAddsNoRow()
  {
    DeviceList list;
    UdpChannel udp(UdpChannel::kLargeBufferSize);
    QVERIFY(udp.bind(0));
    DiscoveryEndpoints ep;
    ep.broadcastAddress = u"127.0.0.1"_s;
    ep.k9RemotePort = udp.localPort(); // the query comes back to its own socket
    TSearchK9 k9(list, udp, ep);
    QSignalSpy got(&udp, &UdpChannel::datagramReceived);
    k9.FindDev();
    // Waits until the query has really come back; without this an empty list would prove nothing.
    QVERIFY(got.wait(2000));
    QCOMPARE(list.count(), 0);
  }

  void k9StatusReplyOnlyFromTheCameraBeingSet()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    Rig rig;
    QVERIFY(rig.open());
    TSearchK9 k9(rig.list, rig.finder, rig.endpoints);
    QSignalSpy replies(&k9, &TSearchK9::WM_K9_SETIP_REPLY);

    // Nothing pending: a status reply is ignored.
    rig.answer("CTP/1.0 200 OK\r\n\r\n");
    QTest::qWait(100);
    QCOMPARE(replies.size(), 0);

    // Pending for the camera at 127.0.0.1: a stranger's answer does not count.
    TDevInfo n;
    n.szIP = "192.0.2.11";
    QVERIFY(k9.SetIP(n, "127.0.0.1", "pw").isEmpty());
    QTRY_COMPARE(rig.cameraGot.size(), 1);
    QVERIFY(rig.cameraGot[0].startsWith("CMD setip CTP/1.0\r\n"));
    QVERIFY(rig.cameraGot[0].contains("-interface 127.0.0.1\r\n-pswd pw\r\n"));
    rig.answerFromStranger("CTP/1.0 401 Unauthorized\r\n\r\n");
    QTest::qWait(100);
    QCOMPARE(replies.size(), 0);
    QVERIFY(k9.isSetPending());

    // The camera itself (its old address here) answers: passed on once, then cleared.
    QVERIFY(k9.SetIP(n, "127.0.0.1", "pw").isEmpty());
    rig.answer("CTP/1.0 401 Unauthorized\r\n\r\n");
    QTRY_COMPARE(replies.size(), 1);
    QCOMPARE(replies[0][0].toString(), u"CTP/1.0 401 Unauthorized\r\n\r\n"_s);
    QCOMPARE(replies[0][1].toBool(), false);
    QVERIFY(!k9.isSetPending());
    rig.answer("CTP/1.0 200 OK\r\n\r\n");
    QTest::qWait(100);
    QCOMPARE(replies.size(), 1);

    // Its new address counts too.
    n.szIP = "127.0.0.1";
    QVERIFY(k9.SetIP(n, "192.0.2.10", "pw").isEmpty());
    rig.answer("CTP/1.0 200 OK\r\n\r\n");
    QTRY_COMPARE(replies.size(), 2);
    QCOMPARE(replies[1][1].toBool(), true);
  }

  void w4SettingsGoOnceToTheCameraBeingSet()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    Rig rig;
    QVERIFY(rig.open());
    const W4Codec::ScrambleKey key{1, 2, 3, 4, 5, 6, 7, 8};
    TW4Search w4(rig.list, rig.finder, rig.finder, rig.endpoints, key);
    QSignalSpy sent(&w4, &TW4Search::settingsSent);
    TDevInfo old;
    old.szMac = "00:AA";
    old.szIP = "127.0.0.1";
    TDevInfo n = old;
    n.szIP = "192.0.2.50";
    QVERIFY(w4.UpdateParams(n, old, "admin", "pw"));
    QTRY_COMPARE(rig.cameraGot.size(), 1);
    QCOMPARE(rig.cameraGot[0], "IMAGIAQUERY,3,00:AA,,admin," + W4Codec::Scramble("pw", key));

    rig.answerFromStranger("IMAGIAREPLY,3,success");
    QTest::qWait(100);
    QCOMPARE(rig.cameraGot.size(), 1);
    rig.answer("IMAGIAREPLY,3,success");
    QTRY_COMPARE(rig.cameraGot.size(), 2);
    QVERIFY(rig.cameraGot[1].startsWith("IMAGIAQUERY,9,00:AA,00:AA,192.0.2.50:0,"));
    QCOMPARE(sent.size(), 1);
    rig.answer("IMAGIAREPLY,3,success"); // a second success sends nothing more
    QTest::qWait(100);
    QCOMPARE(rig.cameraGot.size(), 2);
    QVERIFY(!w4.isSettingsPending());

    TDevInfo bad = n;
    bad.szName = "a,b";
    QString error;
    QVERIFY(!w4.UpdateParams(bad, old, "admin", "pw", &error));
    QVERIFY(!error.isEmpty());
  }

  void k5AnswersCountOnlyWithOurClientId()
  {
    Rig rig;
    QVERIFY(rig.open());
    UdpChannel listener(UdpChannel::kLargeBufferSize);
    QVERIFY(listener.bind(0));
    TNewSearchK5 k5(rig.list, listener, rig.finder, rig.endpoints);
    k5.FindDev(); // no client ID yet: nothing is sent
    k5.setClientID("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");
    k5.FindDev();
    QTRY_COMPARE(rig.cameraGot.size(), 1);
    // The first datagram received already carries the client ID, so the earlier FindDev sent
    // nothing.
    QCOMPARE(rig.cameraGot[0], K5Codec::SearchRequest(k5.ClientID()));

    // These answers go to the listener's port, not the finder's: K5 is given two channels and
    // takes its search answers on the first.
    auto answer = [&](const QByteArray &client, const QByteArray &id) {
      rig.camera.sendTo("HDS/1.0 200 OK\r\nClient-ID:" + client + "\r\nDevice-ID=" + id +
                            "\r\nIP=192.0.2.9\r\n",
                        QHostAddress::LocalHost, listener.localPort());
    };
    // The foreign answer is sent ahead of ours, so if it counted, the list would hold two rows
    // after the wait.
    answer("11111111-2222-3333-4444-555555555555", "other");
    answer(k5.ClientID(), "mine");
    QTRY_COMPARE(rig.list.count(), 1);
    QTest::qWait(100);
    QCOMPARE(rig.list.count(), 1);
    // The Device-ID of the answer is kept in szMultiIP.
    QCOMPARE(rig.list.record(0)->szMultiIP, QByteArray("mine"));
    QCOMPARE(rig.list.row(0).caption, QByteArray("K5"));

    TDevInfo n = *rig.list.record(0);
    n.szName = "new";
    // False does not mean that nothing was sent: the command still reaches the camera, as the next
    // check shows.
    QVERIFY(!k5.SetK5Params(n, *rig.list.record(0), "admin", "pw")); // never acknowledged, so never "done"
    QTRY_COMPARE(rig.cameraGot.size(), 2);
    QVERIFY(rig.cameraGot[1].contains("CSeq:4\r\n"));
  }

  void k9RefusedCommandLeavesNothingPending()
  {
    Rig rig;
    QVERIFY(rig.open());
    TSearchK9 k9(rig.list, rig.finder, rig.endpoints);
    TDevInfo n;
    // A command has one field on a line, so a line break in the name would start a new one. SetIP
    // refuses it before sending and before it marks anything as pending.
    n.szName = "a\nb";
    QVERIFY(!k9.SetIP(n, "127.0.0.1", "pw").isEmpty());
    QVERIFY(!k9.isSetPending());
    QTest::qWait(100);
    QVERIFY(rig.cameraGot.isEmpty());
  }

  void wSearchAndSet()
  {
    Rig rig;
    QVERIFY(rig.open());
    TSearchW w(rig.list, rig.finder, rig.endpoints);
    w.FindDev();
    QTRY_COMPARE(rig.cameraGot.size(), 1);
    QCOMPARE(rig.cameraGot[0], WCodec::SearchRequest());

    // A 23-byte header and 65 bytes of content, 88 in all; the content's length stands
    // little-endian at 15, and the text W01 opens the content.
    QByteArray reply(23 + 65, '\0');
    reply.replace(0, 4, "MO_I");
    reply[4] = 1;
    qToLittleEndian<quint32>(65, reply.data() + 15);
    reply.replace(23, 3, "W01");
    rig.answer(reply);
    QTRY_COMPARE(rig.list.count(), 1);
    QCOMPARE(rig.list.row(0).caption, QByteArray("W"));

    TDevInfo n = *rig.list.record(0);
    // 300 is more than an octet can hold; the error has to name the address that was refused.
    n.szIP = "192.0.2.300";
    QVERIFY(w.SendSetCmd("admin", "pw", n, *rig.list.record(0)).contains(u"192.0.2.300"_s));
    n.szIP = "192.0.2.30";
    QVERIFY(w.SendSetCmd("admin", "pw", n, *rig.list.record(0)).isEmpty());
    // The search request and the valid command make two.
    QTRY_COMPARE(rig.cameraGot.size(), 2); // only the valid one went out
    QCOMPARE(rig.cameraGot[1].size(), 84);
  }
};

QTEST_GUILESS_MAIN(TestSearchObjects)
#include "tst_searchobjects.moc"
