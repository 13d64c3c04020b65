#include "DeviceList.h"
#include "K9Codec.h"
#include "SearchK9.h"
#include "SearchW.h"
#include "UdpChannel.h"
#include "WCodec.h"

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
      endpoints.broadcastAddress = u"127.0.0.1"_s;
      endpoints.k9RemotePort = camera.localPort();
      endpoints.wRemotePort = camera.localPort();
      QObject::connect(&camera, &UdpChannel::datagramReceived, &camera,
                       [this](const QByteArray &d, const QHostAddress &, quint16 port) {
                         cameraGot.append(d);
                         finderPort = port;
                       });
      return true;
    }
    void answer(const QByteArray &d) { camera.sendTo(d, QHostAddress::LocalHost, finder.localPort()); }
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
    rig.answer(k9Reply("AA", "192.0.2.11"));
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
    QVERIFY(got.wait(2000));
    QCOMPARE(list.count(), 0);
  }

  void k9StatusReplyOnlyFromTheCameraBeingSet()
  {
    Rig rig;
    QVERIFY(rig.open());
    TSearchK9 k9(rig.list, rig.finder, rig.endpoints);
    QSignalSpy replies(&k9, &TSearchK9::WM_K9_SETIP_REPLY);

    // Nothing pending: a status reply is ignored.
    rig.answer("CTP/1.0 200 OK\r\n\r\n");
    QTest::qWait(100);
    QCOMPARE(replies.size(), 0);

    // Pending for a camera at other addresses: a stranger's answer does not count.
    TDevInfo n;
    n.szIP = "192.0.2.11";
    k9.setPwd("pw");
    QVERIFY(k9.SetIP(n, "192.0.2.10").isEmpty());
    QTRY_COMPARE(rig.cameraGot.size(), 1);
    QVERIFY(rig.cameraGot[0].startsWith("CMD setip CTP/1.0\r\n"));
    QVERIFY(rig.cameraGot[0].contains("-interface 192.0.2.10\r\n-pswd pw\r\n"));
    rig.answer("CTP/1.0 401 Unauthorized\r\n\r\n");
    QTest::qWait(100);
    QCOMPARE(replies.size(), 0);
    QVERIFY(k9.isSetPending());

    // The camera itself (its old address here) answers: passed on once, then cleared.
    QVERIFY(k9.SetIP(n, "127.0.0.1").isEmpty());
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
    QVERIFY(k9.SetIP(n, "192.0.2.10").isEmpty());
    rig.answer("CTP/1.0 200 OK\r\n\r\n");
    QTRY_COMPARE(replies.size(), 2);
    QCOMPARE(replies[1][1].toBool(), true);
  }

  void k9RefusedCommandLeavesNothingPending()
  {
    Rig rig;
    QVERIFY(rig.open());
    TSearchK9 k9(rig.list, rig.finder, rig.endpoints);
    TDevInfo n;
    n.szName = "a\nb";
    QVERIFY(!k9.SetIP(n, "127.0.0.1").isEmpty());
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

    QByteArray reply(23 + 65, '\0');
    reply.replace(0, 4, "MO_I");
    reply[4] = 1;
    qToLittleEndian<quint32>(65, reply.data() + 15);
    reply.replace(23, 3, "W01");
    rig.answer(reply);
    QTRY_COMPARE(rig.list.count(), 1);
    QCOMPARE(rig.list.row(0).caption, QByteArray("W"));

    TDevInfo n = *rig.list.record(0);
    n.szIP = "192.0.2.300";
    QVERIFY(w.SendSetCmd("admin", "pw", n, *rig.list.record(0)).contains(u"192.0.2.300"_s));
    n.szIP = "192.0.2.30";
    QVERIFY(w.SendSetCmd("admin", "pw", n, *rig.list.record(0)).isEmpty());
    QTRY_COMPARE(rig.cameraGot.size(), 2); // only the valid one went out
    QCOMPARE(rig.cameraGot[1].size(), 84);
  }
};

QTEST_GUILESS_MAIN(TestSearchObjects)
#include "tst_searchobjects.moc"
