// What names a camera on the command line: a family by caption or series code, and a key that
// is a MAC in whatever spelling the user copied it from.
#include "cli/CameraArgs.h"

#include "core/Families.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/ListSink.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCameraArgs : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void familyNamed_data();
  void familyNamed();
  void macDigits_data();
  void macDigits();
  void listedKey_data();
  void listedKey();
};

void TestCameraArgs::familyNamed_data()
{
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("code"); // empty: no family

  QTest::newRow("caption") << u"N2"_s << u"K8"_s;
  QTest::newRow("series code of the same family") << u"K8"_s << u"K8"_s;
  QTest::newRow("caption and code alike") << u"W"_s << u"W"_s;
  QTest::newRow("standard cameras") << u"ONVIF"_s << u"ONVIF"_s;
  QTest::newRow("the export file's code is no name") << u"W3"_s << QString();
  QTest::newRow("unknown") << u"K7"_s << QString();
  QTest::newRow("empty") << QString() << QString();
}

void TestCameraArgs::familyNamed()
{
  QFETCH(QString, name);
  QFETCH(QString, code);
  const FamilyInfo *family = FamilyNamed(name);
  QCOMPARE(family ? QString::fromLatin1(family->code) : QString(), code);
  if (!family)
    QVERIFY(UnknownFamilyText(name).contains(u"(one of W, K9, K5, N2 (K8), W4, ONVIF)"_s));
}

void TestCameraArgs::macDigits_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("digits"); // empty: not a MAC

  QTest::newRow("colons, mixed case") << u"00:1a:2B:3c:4d:5e"_s << QByteArray("001A2B3C4D5E");
  QTest::newRow("dashes") << u"00-1A-2B-3C-4D-5E"_s << QByteArray("001A2B3C4D5E");
  QTest::newRow("no separators") << u"001a2b3c4d5e"_s << QByteArray("001A2B3C4D5E");
  QTest::newRow("dotted fours") << u"001a.2b3c.4d5e"_s << QByteArray("001A2B3C4D5E");
  QTest::newRow("blanks around") << u" 00:1a:2b:3c:4d:5e "_s << QByteArray("001A2B3C4D5E");
  QTest::newRow("mixed separators") << u"00:1a-2b:3c:4d:5e"_s << QByteArray();
  QTest::newRow("separator out of place") << u"001:a2:b3:c4:d5:e"_s << QByteArray();
  QTest::newRow("five octets") << u"00:1a:2b:3c:4d"_s << QByteArray();
  QTest::newRow("not hex") << u"001a2b3c4d5g"_s << QByteArray();
  QTest::newRow("a serial number") << u"WCAM000000001"_s << QByteArray();
}

void TestCameraArgs::macDigits()
{
  QFETCH(QString, text);
  QFETCH(QByteArray, digits);
  QCOMPARE(MacDigits(text).value_or(QByteArray()), digits);
}

void TestCameraArgs::listedKey_data()
{
  QTest::addColumn<QString>("family");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("key");

  QTest::newRow("as the camera spells it")
      << u"K9"_s << u"00-1A-2B-3C-4D-5E"_s << QByteArray("00-1A-2B-3C-4D-5E");
  QTest::newRow("colons, lower case") << u"K9"_s << u"00:1a:2b:3c:4d:5e"_s << QByteArray("00-1A-2B-3C-4D-5E");
  QTest::newRow("bare digits") << u"K9"_s << u"001a2b3c4d5e"_s << QByteArray("00-1A-2B-3C-4D-5E");
  QTest::newRow("another family's spelling")
      << u"N2"_s << u"00:1A:2B:3C:4D:5F"_s << QByteArray("001A2B3C4D5F");
  // The K9 camera's MAC does not name a K8 camera: the text stays as given, and is not found.
  QTest::newRow("a MAC of another family")
      << u"K8"_s << u"00:1a:2b:3c:4d:5e"_s << QByteArray("00:1a:2b:3c:4d:5e");
  // K5 cameras are told apart by another field: their key is compared as given.
  QTest::newRow("a family not keyed by MAC")
      << u"K5"_s << u"00:1a:2b:3c:4d:60"_s << QByteArray("00:1a:2b:3c:4d:60");
  QTest::newRow("no camera of that MAC")
      << u"K9"_s << u"00:1a:2b:3c:4d:99"_s << QByteArray("00:1a:2b:3c:4d:99");
  QTest::newRow("a key that is no MAC") << u"W"_s << u"WCAM000000001"_s << QByteArray("WCAM000000001");
}

void TestCameraArgs::listedKey()
{
  QFETCH(QString, family);
  QFETCH(QString, text);
  QFETCH(QByteArray, key);

  DeviceList list;
  const std::pair<const char *, const char *> cameras[] = {
      {"K9", "00-1A-2B-3C-4D-5E"}, {"N2", "001A2B3C4D5F"}, {"W", "WCAM000000001"}, {"K5", "001A2B3C4D60"}};
  int host = 10;
  for (const auto &[name, mac] : cameras) {
    TDevInfo rec;
    rec.nDevType = FamilyNamed(QLatin1StringView(name))->nDevType;
    rec.szMac = mac;
    rec.szMultiIP = mac;
    rec.szIP = QByteArray("192.0.2.") + QByteArray::number(host++);
    SinkReply(list, ListLayout::Finder, rec);
  }
  QCOMPARE(list.count(), 4);
  QCOMPARE(ListedKey(list, *FamilyNamed(family), text), key);
}

QTEST_GUILESS_MAIN(TestCameraArgs)
#include "tst_cameraargs.moc"
