/*
 * Tests AutoConfigFrom, which works out a camera's address, mask, gateway and DNS servers from a
 * PC's network and the camera's current address. Each _data slot fills a table, and Qt Test runs
 * the slot of the same name once per row. The first pair varies the two addresses and looks only
 * at the resulting ip; the second keeps the camera's address fixed and looks at the rest.
 */
#include "finder/AutoConfig.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Lets a table column and QFETCH carry a whole PcNetwork through Qt's meta-type system.
Q_DECLARE_METATYPE(PcNetwork)

// Auto Config's arithmetic: the camera keeps its host number and takes the PC's network.
class TestAutoConfig : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void addressTakesThePcsFirstThreeParts_data()
  {
    QTest::addColumn<QString>("pcIp");
    QTest::addColumn<QString>("cameraIp");
    QTest::addColumn<QString>("expected");
    // The prefix is always three parts, whatever the PC's mask.
    QTest::newRow("wide mask") << u"10.0.0.5"_s << u"192.168.1.77"_s << u"10.0.0.77"_s;
    QTest::newRow("same host number as the PC") << u"192.168.7.9"_s << u"10.1.2.9"_s << u"192.168.7.9"_s;
    // What the boxes hold is taken as it stands: no check, no repair.
    QTest::newRow("camera box with fewer dots") << u"10.0.0.5"_s << u"10.1.2"_s << u"10.0.0."_s;
    // The host number is all that follows the third dot, here "4.5".
    QTest::newRow("camera box with more dots") << u"10.0.0.5"_s << u"1.2.3.4.5"_s << u"10.0.0.4.5"_s;
    QTest::newRow("host number as typed") << u"10.0.0.5"_s << u"1.2.3. 77"_s << u"10.0.0. 77"_s;
    // The missing third part counts as empty: "172.16" + "." + "" + "." + "4".
    QTest::newRow("PC address cut short") << u"172.16"_s << u"1.2.3.4"_s << u"172.16..4"_s;
  }

  void addressTakesThePcsFirstThreeParts()
  {
    QFETCH(QString, pcIp);
    QFETCH(QString, cameraIp);
    QFETCH(QString, expected);
    // Under this mask only the first part is network, so a prefix cut by mask would fail the rows.
    const PcNetwork pc{pcIp, u"255.0.0.0"_s, u"10.0.0.1"_s, {}, {}};
    QCOMPARE(AutoConfigFrom(pc, cameraIp, false).ip, expected);
  }

  void maskGatewayAndDns_data()
  {
    QTest::addColumn<PcNetwork>("pc");
    QTest::addColumn<bool>("dnsByHand");
    QTest::addColumn<QString>("dns1"); // null: left as it was
    QTest::addColumn<QString>("dns2");
    const PcNetwork withDns{u"10.0.0.5"_s, u"255.0.0.0"_s, u"10.0.0.1"_s, u"10.0.0.53"_s, u"8.8.8.8"_s};
    // A first server of only a space counts as none, and the second is then passed over too.
    const PcNetwork withoutDns{u"10.0.0.5"_s, u"255.0.0.0"_s, u"10.0.0.1"_s, u" "_s, u"8.8.8.8"_s};
    QTest::newRow("by hand: the PC's servers") << withDns << true << u"10.0.0.53"_s << u"8.8.8.8"_s;
    QTest::newRow("by hand, PC without servers: its gateway for both")
        << withoutDns << true << u"10.0.0.1"_s << u"10.0.0.1"_s;
    const PcNetwork oneDns{u"10.0.0.5"_s, u"255.0.0.0"_s, u"10.0.0.1"_s, u"10.0.0.53"_s, QString()};
    QTest::newRow("by hand, PC with one server: it for both")
        << oneDns << true << u"10.0.0.53"_s << u"10.0.0.53"_s;
    QTest::newRow("automatic: left alone") << withDns << false << QString() << QString();
  }

  void maskGatewayAndDns()
  {
    QFETCH(PcNetwork, pc);
    QFETCH(bool, dnsByHand);
    QFETCH(QString, dns1);
    QFETCH(QString, dns2);
    const AutoConfigValues v = AutoConfigFrom(pc, u"192.168.1.77"_s, dnsByHand);
    QCOMPARE(v.mask, pc.mask);
    QCOMPARE(v.gateway, pc.gateway);
    // QCOMPARE holds a null and an empty QString equal, so only has_value() tells "left alone"
    // from "set to empty".
    QCOMPARE(v.dns1.has_value(), !dns1.isNull());
    QCOMPARE(v.dns1.value_or(QString()), dns1);
    QCOMPARE(v.dns2.has_value(), !dns2.isNull());
    QCOMPARE(v.dns2.value_or(QString()), dns2);
  }
};

QTEST_GUILESS_MAIN(TestAutoConfig)
#include "tst_autoconfig.moc"
