#include "discovery/set/SubnetAddress.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSubnetAddress : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void proposes_data();
  void proposes();
};

void TestSubnetAddress::proposes_data()
{
  QTest::addColumn<QString>("camera");
  QTest::addColumn<QString>("pc");
  QTest::addColumn<QString>("mask");
  QTest::addColumn<QString>("gateway");
  QTest::addColumn<QStringList>("taken");
  QTest::addColumn<QString>("expected"); // empty: nothing proposed

  const QString m24 = u"255.255.255.0"_s;
  QTest::newRow("third part lands in the subnet") << u"192.168.0.178"_s << u"192.168.1.20"_s << m24
                                                  << u"192.168.1.1"_s << QStringList{} << u"192.168.1.178"_s;
  QTest::newRow("already in place keeps its own address")
      << u"192.168.0.178"_s << u"192.168.0.5"_s << m24 << QString() << QStringList{u"192.168.0.178"_s}
      << u"192.168.0.178"_s;
  QTest::newRow("third part outside: PC's network, camera's host")
      << u"127.0.0.11"_s << u"192.0.2.10"_s << m24 << QString() << QStringList{} << u"192.0.2.11"_s;
  QTest::newRow("other first parts, /24")
      << u"10.1.2.3"_s << u"192.168.7.9"_s << m24 << QString() << QStringList{} << u"192.168.7.3"_s;
  QTest::newRow("third part taken by a listed camera")
      << u"192.168.0.178"_s << u"192.168.1.20"_s << m24 << QString() << QStringList{u"192.168.1.178"_s}
      << u"192.168.1.179"_s;
  QTest::newRow("host part is the PC: the next free") << u"10.0.0.20"_s << u"192.0.2.20"_s << m24 << QString()
                                                      << QStringList{u"192.0.2.21"_s} << u"192.0.2.22"_s;
  QTest::newRow("host part is the gateway: the next free")
      << u"10.9.9.1"_s << u"192.0.2.20"_s << m24 << u"192.0.2.1"_s << QStringList{} << u"192.0.2.2"_s;
  QTest::newRow("host part is the network address")
      << u"10.9.9.0"_s << u"192.0.2.20"_s << m24 << QString() << QStringList{} << u"192.0.2.1"_s;
  QTest::newRow("next free wraps past the broadcast")
      << u"10.9.9.254"_s << u"192.0.2.20"_s << m24 << QString() << QStringList{u"192.0.2.254"_s}
      << u"192.0.2.1"_s;
  QTest::newRow("wider mask: the third part rule stays inside")
      << u"172.16.5.40"_s << u"172.16.9.2"_s << u"255.255.0.0"_s << QString() << QStringList{}
      << u"172.16.9.40"_s;
  QTest::newRow("narrow mask: the host part within it")
      << u"192.0.2.203"_s << u"192.0.2.5"_s << u"255.255.255.248"_s << QString() << QStringList{}
      << u"192.0.2.3"_s;
  QTest::newRow("narrow mask: host part is the network, the next free")
      << u"192.0.2.200"_s << u"192.0.2.5"_s << u"255.255.255.248"_s << QString() << QStringList{}
      << u"192.0.2.1"_s;
  QTest::newRow("full subnet: nothing") << u"10.0.0.9"_s << u"192.0.2.1"_s << u"255.255.255.252"_s
                                        << QString() << QStringList{u"192.0.2.2"_s} << QString();
  QTest::newRow("PC mask with holes: the third part alone")
      << u"10.0.0.9"_s << u"192.0.2.1"_s << u"255.0.255.0"_s << QString() << QStringList{} << u"10.0.2.9"_s;
  QTest::newRow("PC on a /32: the third part alone")
      << u"127.0.0.9"_s << u"127.0.0.1"_s << u"255.255.255.255"_s << QString() << QStringList{}
      << u"127.0.0.9"_s;
  QTest::newRow("PC without an address: nothing")
      << u"10.0.0.9"_s << QString() << u"255.255.255.0"_s << QString() << QStringList{} << QString();
  QTest::newRow("camera without an address: nothing")
      << QString() << u"192.0.2.1"_s << m24 << QString() << QStringList{} << QString();
}

void TestSubnetAddress::proposes()
{
  QFETCH(QString, camera);
  QFETCH(QString, pc);
  QFETCH(QString, mask);
  QFETCH(QString, gateway);
  QFETCH(QStringList, taken);
  QFETCH(QString, expected);
  const std::optional<QString> got =
      ProposeSubnetAddress(camera, {pc, mask, gateway}, std::vector<QString>(taken.begin(), taken.end()));
  QCOMPARE(got.value_or(QString()), expected);
}

QTEST_APPLESS_MAIN(TestSubnetAddress)
#include "tst_subnetaddress.moc"
