#include "discovery/search/UdpChannel.h"
#include "tests/support/UnderWine.h"

#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Loopback only: these tests never broadcast.
class TestUdpChannel : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void receivesAndCutsToTheBuffer_data()
  {
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("received");
    QTest::newRow("short") << int(UdpChannel::kDefaultBufferSize) << 100 << 100;
    QTest::newRow("exactly 1024") << int(UdpChannel::kDefaultBufferSize) << 1024 << 1024;
    QTest::newRow("cut to 1024") << int(UdpChannel::kDefaultBufferSize) << 3000 << 1024;
    QTest::newRow("large buffer keeps 3000") << int(UdpChannel::kLargeBufferSize) << 3000 << 3000;
    QTest::newRow("cut to 8192") << int(UdpChannel::kLargeBufferSize) << 9000 << 8192;
    QTest::newRow("empty datagram") << int(UdpChannel::kDefaultBufferSize) << 0 << 0;
  }
  void receivesAndCutsToTheBuffer()
  {
    QFETCH(int, bufferSize);
    QFETCH(int, sent);
    QFETCH(int, received);
    if (sent > bufferSize && RunningUnderWine())
      QSKIP(kWineTruncatedDatagrams);
    UdpChannel rx(bufferSize);
    QVERIFY2(rx.bind(0), qPrintable(rx.errorString()));
    UdpChannel tx;
    QVERIFY2(tx.bind(0), qPrintable(tx.errorString()));
    QSignalSpy spy(&rx, &UdpChannel::datagramReceived);
    int arrivedOn = -1;
    connect(&rx, &UdpChannel::datagramReceived, this, [&] { arrivedOn = rx.lastInterfaceIndex(); });
    QByteArray payload(sent, '\0');
    for (int i = 0; i < sent; ++i)
      payload[i] = static_cast<char>(i * 7);
    QVERIFY(tx.sendTo(payload, QHostAddress::LocalHost, rx.localPort()));
    QVERIFY(spy.wait(2000));
    const QByteArray got = spy.at(0).at(0).toByteArray();
    QCOMPARE(got.size(), received);
    QCOMPARE(got, payload.left(received));
    QCOMPARE(spy.at(0).at(1).value<QHostAddress>(), QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(spy.at(0).at(2).value<quint16>(), tx.localPort());
#ifdef Q_OS_LINUX
    // The receiving interface is told on Linux; elsewhere it may be unknown (0).
    const QNetworkInterface lo = QNetworkInterface::interfaceFromIndex(arrivedOn);
    QVERIFY2(lo.flags().testFlag(QNetworkInterface::IsLoopBack), qPrintable(QString::number(arrivedOn)));
#endif
  }

  void drainsABurst()
  {
    UdpChannel rx;
    QVERIFY(rx.bind(0));
    UdpChannel tx;
    QVERIFY(tx.bind(0));
    // Kept copies of the delivered array must keep their bytes while later datagrams arrive.
    QList<QByteArray> got;
    connect(&rx, &UdpChannel::datagramReceived, this, [&](const QByteArray &data) { got.append(data); });
    // More than one read batch: what is left after a batch must still be delivered.
    for (int i = 0; i < 2000; ++i)
      QVERIFY(tx.sendTo(QByteArray::number(i), QHostAddress::LocalHost, rx.localPort()));
    // The sending loop does not return to the event loop; this wait runs it until all 2000 have
    // come in.
    QTRY_COMPARE_WITH_TIMEOUT(got.size(), 2000, 5000);
    for (int i = 0; i < got.size(); ++i)
      QCOMPARE(got.at(i), QByteArray::number(i));
  }

  void portInUseIsReportedByNumber()
  {
    UdpChannel first;
    QVERIFY(first.bind(0));
    UdpChannel second;
    // A bind to a taken port has to fail, not share it, and leave the channel inactive.
    QVERIFY(!second.bind(first.localPort()));
    QVERIFY2(second.errorString().contains(QString::number(first.localPort())),
             qPrintable(second.errorString()));
    QVERIFY(!second.isActive());
    first.close();
    QVERIFY(!first.isActive());
    QVERIFY2(second.bind(first.localPort() ? first.localPort() : 0), qPrintable(second.errorString()));
  }
};

QTEST_GUILESS_MAIN(TestUdpChannel)
#include "tst_udpchannel.moc"
