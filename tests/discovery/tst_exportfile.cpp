#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/OnvifData.h"
#include "core/RecordText.h"
#include "discovery/list/ExportFile.h"
#include "discovery/list/ListSink.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
void add(DeviceList &list, int type, const QByteArray &key, const QByteArray &name, const QByteArray &ip,
         const QByteArray &mac)
{
  TDevInfo r;
  r.nDevType = type;
  r.szMultiIP = key;
  // K5 rows are matched by szMultiIP and the others by szMac, so the key goes into both fields and
  // mac counts for K5 alone.
  r.szMac = type == FamilyType::K5 ? mac : key;
  r.szName = name;
  r.szIP = ip;
  SinkReply(list, ListLayout::Finder, r);
  if (type == FamilyType::K5)
    list.record(list.count() - 1)->szMac = mac;
}
} // namespace

class TestExportFile : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void linesInListOrder()
  {
    DeviceList list;
    // In this MAC the dashes go, letters become capitals and the blank turns into 0, giving
    // 001A2B03C. K5's colons stay.
    add(list, FamilyType::K9, "00-1a-2b 3c", "Gate", "192.0.2.10", "");
    add(list, FamilyType::K8, "001A2B3C4D5E", "Door", "192.0.2.11", "");
    add(list, FamilyType::K5, "id-5", "Hall", "192.0.2.12", "aa:bb");
    add(list, FamilyType::W, "WCAM1", "Yard", "192.0.2.13", "");
    add(list, FamilyType::W4, "w4", "Roof", "192.0.2.14", "");
    QCOMPARE(ExportText(list), QByteArray("1\tW3\tGate\t192.0.2.10\t001A2B03C\r\n"
                                          "2\tK8\tDoor\t192.0.2.11\t001A2B3C4D5E\r\n"
                                          "3\tK5\tHall\t192.0.2.12\tAA:BB\r\n"
                                          "4\tW\tYard\t192.0.2.13\tWCAM1\r\n"
                                          "5\tW4\tRoof\t192.0.2.14\tW4\r\n"));
    list.sort(2, false);
    QVERIFY(ExportText(list).startsWith("1\tW4\tRoof\t192.0.2.14\t")); // as sorted on screen
  }

  void separatorsInsideValuesBecomeBlanks()
  {
    DeviceList list;
    add(list, FamilyType::K9, "m\t1", "a\tb\r\nc", "1.2.3.4\t", "");
    const QByteArray text = ExportText(list);
    // CR and LF each become a blank, hence two before c. The tab in the MAC ends as a blank, not
    // as 0.
    QCOMPARE(text, QByteArray("1\tW3\ta b  c\t1.2.3.4 \tM 1\r\n"));
    QCOMPARE(text.count('\t'), 4);
  }

  // The file is in the code page: a standard camera's name (UTF-8 in its record) is put into it,
  // with each character the code page lacks written as \uXXXX instead of a "?"; a maker's
  // camera's name goes as the bytes it sent.
  void namesInTheCodePage_data()
  {
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("exported");
    QTest::newRow("ONVIF, GBK, Chinese")
        << FamilyType::ONVIF << u"GBK"_s << u"大厅-1"_s << QByteArray("\xB4\xF3\xCC\xFC-1");
    QTest::newRow("ONVIF, GBK, Korean")
        << FamilyType::ONVIF << u"GBK"_s << u"카메라-1"_s << QByteArray("\\uce74\\uba54\\ub77c-1");
    QTest::newRow("ONVIF, windows-1252, accented and Chinese, a backslash")
        << FamilyType::ONVIF << u"windows-1252"_s << u"Ærø\\大"_s << QByteArray("\xC6r\xF8\\\\\\u5927");
    QTest::newRow("ONVIF, windows-1252, a backslash in a name that fits")
        << FamilyType::ONVIF << u"windows-1252"_s << u"Café\\1"_s << QByteArray("Caf\xE9\\1");
    QTest::newRow("K9, GBK, Chinese")
        << FamilyType::K9 << u"GBK"_s << u"大厅-1"_s << QByteArray("\xB4\xF3\xCC\xFC-1");
  }

  void namesInTheCodePage()
  {
    QFETCH(int, family);
    QFETCH(QString, codePage);
    QFETCH(QString, name);
    QFETCH(QByteArray, exported);
    const auto restore = qScopeGuard([] { AnsiCodec::instance().setCodePage(u"System"_s); });
    QVERIFY(AnsiCodec::instance().setCodePage(codePage));
    TDevInfo r;
    r.nDevType = family;
    r.szMac = "m1";
    r.szName = RecordBytes(family, name);
    r.szIP = "192.0.2.10";
    OnvifData::Values v;
    v.endpoint = u"urn:uuid:cam-1"_s;
    if (family == FamilyType::ONVIF)
      r.familyData = std::make_shared<const OnvifData>(v);
    DeviceList list;
    SinkReply(list, ListLayout::Finder, r);
    QCOMPARE(ExportText(list).split('\t').value(2), exported);
  }

  void writesWholeFileOrNothing()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ipcam.txt"_s);
    QString error;
    QVERIFY2(WriteExportFile(path, QByteArray(), &error), qPrintable(error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.size(), 0); // an empty list gives an empty file

    const QString blocked = dir.filePath(u"no-such-folder/ipcam.txt"_s);
    QVERIFY(!WriteExportFile(blocked, "1\tW\tx\ty\tz\r\n", &error));
    QVERIFY(error.contains(blocked));
    // The failed write must leave no partial file behind, so just the first file is listed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{u"ipcam.txt"_s});
  }
};

QTEST_GUILESS_MAIN(TestExportFile)
#include "tst_exportfile.moc"
