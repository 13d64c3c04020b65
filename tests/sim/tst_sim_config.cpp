#include "SimConfig.h"
#include "SimEvent.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSimConfig : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void parsesBothFamiliesPortsAndCodePage()
  {
    const QByteArray json = R"({"codePage": "GBK", "ports": {"K9": 17999, "W": 0}, "cameras": [
      {"family": "K9", "mac": "02:00:00:00:00:01", "name": "门", "ip": "192.0.2.5", "sn": "S1", "dhcp": true,
       "port": 81, "ddnsServer": "d.example.net"},
      {"family": "W", "deviceId": "ABC", "ip": "192.0.2.6", "version": "1.2.3.4:5.6.7.8", "short": true,
       "user": "u", "password": "p"}]})";
    SimConfig config;
    QString error;
    QVERIFY2(ParseSimConfig(json, config, &error), qPrintable(error));
    QCOMPARE(config.codePage, u"GBK"_s);
    QCOMPARE(config.portOf(SimFamily::K9), quint16(17999));
    QCOMPARE(config.portOf(SimFamily::W), quint16(0));
    QCOMPARE(config.cameras.size(), 2);
    const CameraSetup &k9 = config.cameras[0];
    QCOMPARE(k9.family, SimFamily::K9);
    QCOMPARE(k9.id, u"02:00:00:00:00:01"_s);
    QCOMPARE(k9.name, u"门"_s);
    QCOMPARE(k9.serial, u"S1"_s);
    QCOMPARE(k9.dhcp, true);
    QCOMPARE(k9.httpPort, quint16(81));
    QCOMPARE(k9.mask, u"255.255.255.0"_s); // default
    QCOMPARE(k9.password, u"admin"_s);     // default
    const CameraSetup &w = config.cameras[1];
    QCOMPARE(w.family, SimFamily::W);
    QCOMPARE(w.id, u"ABC"_s);
    QCOMPARE(w.shortReply, true);
    QCOMPARE(w.password, u"p"_s);
    QCOMPARE(w.httpPort, quint16(80));
  }

  void refusesWhatWouldPlayAnotherCamera_data()
  {
    QTest::addColumn<QByteArray>("camera");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("misspelt key") << QByteArray(
                                         R"({"family":"K9","mac":"M","ip":"1.2.3.4","gatway":"1.2.3.1"})")
                                  << u"gatway"_s;
    QTest::newRow("K9 key on a W camera")
        << QByteArray(R"({"family":"W","deviceId":"D","ip":"1.2.3.4","sn":"x"})") << u"'sn'"_s;
    QTest::newRow("unknown family") << QByteArray(R"({"family":"K7","mac":"M","ip":"1.2.3.4"})") << u"K7"_s;
    QTest::newRow("address out of range")
        << QByteArray(R"({"family":"K9","mac":"M","ip":"1.2.3.256"})") << u"1.2.3.256"_s;
    QTest::newRow("no MAC") << QByteArray(R"({"family":"K9","ip":"1.2.3.4"})") << u"'mac'"_s;
    QTest::newRow("port 0") << QByteArray(R"({"family":"K9","mac":"M","ip":"1.2.3.4","port":0})")
                            << u"'port'"_s;
    QTest::newRow("device ID of 14 bytes")
        << QByteArray(R"({"family":"W","deviceId":"ABCDEFGHIJKLMN","ip":"1.2.3.4"})") << u"'deviceId'"_s;
    QTest::newRow("W name of 22 UTF-8 bytes")
        << QByteArray(R"({"family":"W","deviceId":"D","ip":"1.2.3.4","name":"ééééééééééé"})") << u"'name'"_s;
    QTest::newRow("W version with one part")
        << QByteArray(R"({"family":"W","deviceId":"D","ip":"1.2.3.4","version":"7"})") << u"'version'"_s;
    QTest::newRow("line break in a K9 name")
        << QByteArray(R"({"family":"K9","mac":"M","ip":"1.2.3.4","name":"a\r\n-ip 9.9.9.9"})")
        << u"control"_s;
  }
  void refusesWhatWouldPlayAnotherCamera()
  {
    QFETCH(QByteArray, camera);
    QFETCH(QString, errorPart);
    SimConfig config;
    QString error;
    QVERIFY(!ParseSimConfig(R"({"cameras":[)" + camera + "]}", config, &error));
    QVERIFY2(error.startsWith(u"camera 0: "_s) && error.contains(errorPart), qPrintable(error));
  }

  void refusesTheSameIdTwiceInAFamily()
  {
    SimConfig config;
    QString error;
    QVERIFY(!ParseSimConfig(R"({"cameras":[{"family":"K9","mac":"M","ip":"1.2.3.4"},
                                           {"family":"W","deviceId":"M","ip":"1.2.3.5"},
                                           {"family":"K9","mac":"M","ip":"1.2.3.6"}]})",
                            config, &error));
    QVERIFY2(error.startsWith(u"camera 2: "_s), qPrintable(error));
  }

  void generatesUniqueCamerasOnConsecutiveAddresses()
  {
    QString error;
    const QList<CameraSetup> cameras = GenerateCameras(2, 2, u"192.0.2.254"_s, &error);
    QCOMPARE(cameras.size(), 4);
    QStringList ips;
    QSet<QString> ids, names;
    for (const CameraSetup &c : cameras) {
      QVERIFY2(CheckSetup(c).isEmpty(), qPrintable(CheckSetup(c)));
      ips.append(c.ip);
      ids.insert(c.id);
      names.insert(c.name);
    }
    QCOMPARE(ips, QStringList({u"192.0.2.254"_s, u"192.0.2.255"_s, u"192.0.3.0"_s, u"192.0.3.1"_s}));
    QCOMPARE(ids.size(), 4);
    QCOMPARE(names.size(), 4);
    QCOMPARE(cameras[0].family, SimFamily::K9);
    QCOMPARE(cameras[3].family, SimFamily::W);
    QCOMPARE(cameras[0].gateway, u"192.0.2.1"_s);

    QVERIFY(GenerateCameras(1, 2, u"255.255.255.254"_s, &error).isEmpty());
    QVERIFY2(error.contains(u"255.255.255.255"_s), qPrintable(error));
  }

  void logLineKeepsEveryByteOnOneLine()
  {
    const SimEvent event{SimEvent::Kind::Refused, QHostAddress(u"127.0.0.1"_s), 5000,
                         QByteArray("A\r\n\t\\\0\xFF", 7), u"why\tnot"_s};
    QCOMPARE(FormatEventLine(u"K9"_s, u"02:00"_s, event),
             QByteArray(
                 "K9\t02:00\trefused\t127.0.0.1:5000\twhy\\tnot\t410d0a095c00ff\tA\\r\\n\\t\\\\\\x00\\xff"));
  }
};

QTEST_GUILESS_MAIN(TestSimConfig)
#include "tst_sim_config.moc"
