#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/OnvifData.h"
#include "core/OnvifScope.h"
#include "discovery/list/CsvExport.h"
#include "discovery/list/ListSink.h"
#include "discovery/search/OnvifRecord.h"

#include <QNetworkInterface>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCsvExport : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // AnsiCodec has one instance for the whole process, so the code page set by fileFromTheList
  // stays in force until it is put back here.
  void cleanupTestCase() { AnsiCodec::instance().setCodePage(u"System"_s); }

  // RFC 4180 quoting, and names a spreadsheet would otherwise run as formulas.
  void fieldIsQuotedAndGuarded_data()
  {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << u"Gate 2"_s << u"Gate 2"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("comma") << u"Gate, east"_s << u"\"Gate, east\""_s;
    // Each inner quote becomes two and a pair goes around the field: 8 characters become 12.
    QTest::newRow("quotes doubled") << u"Say \"hi\""_s << u"\"Say \"\"hi\"\"\""_s;
    QTest::newRow("CR LF inside") << u"a\r\nb"_s << u"\"a\r\nb\""_s;
    QTest::newRow("LF inside") << u"a\nb"_s << u"\"a\nb\""_s;
    QTest::newRow("Chinese") << u"大厅 Hall"_s << u"大厅 Hall"_s;
    QTest::newRow("Latin-1") << u"Café Süd"_s << u"Café Süd"_s;
    QTest::newRow("= starts") << u"=1+1"_s << u"'=1+1"_s;
    QTest::newRow("+ starts") << u"+49 cam"_s << u"'+49 cam"_s;
    QTest::newRow("- starts") << u"-2+3"_s << u"'-2+3"_s;
    QTest::newRow("@ starts") << u"@SUM(A1)"_s << u"'@SUM(A1)"_s;
    // A tab asks for the apostrophe but not for quotes.
    QTest::newRow("TAB starts") << u"\t=1"_s << u"'\t=1"_s;
    // The apostrophe goes in before the quoting and so stands inside the outer quotes. In front of
    // them it would keep the field from being read as a quoted one.
    QTest::newRow("CR starts: guarded and quoted") << u"\r=1"_s << u"\"'\r=1\""_s;
    QTest::newRow("formula with quotes and commas")
        << u"=HYPERLINK(\"http://x\",\"y\")"_s << u"\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""_s;
    QTest::newRow("= later is text") << u"a=b"_s << u"a=b"_s;
    QTest::newRow("address") << u"192.0.2.10"_s << u"192.0.2.10"_s;
  }

  void fieldIsQuotedAndGuarded()
  {
    QFETCH(QString, value);
    QFETCH(QString, field);
    QCOMPARE(CsvField(value), field);
  }

  // The whole file: byte-order mark, header, one CR LF line per row in list order, every text
  // converted from the code page the cameras' names came in.
  void fileFromTheList_data()
  {
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("name");
    QTest::newRow("GBK, Chinese") << u"GBK"_s << u"大厅 Hall"_s;
    QTest::newRow("Latin-1") << u"ISO-8859-1"_s << u"Café Süd"_s;
  }

  void fileFromTheList()
  {
    QFETCH(QString, codePage);
    QFETCH(QString, name);
    QVERIFY(AnsiCodec::instance().setCodePage(codePage));

    DeviceList list;
    TDevInfo k9;
    k9.nDevType = FamilyType::K9;
    k9.szMac = "00-1A-2B-3C-4D-5E";
    k9.szName = ToAnsi(name);
    QVERIFY(k9.szName != name.toUtf8()); // the record really holds the code page's bytes
    k9.szIP = "192.0.2.10";
    k9.Port = 8080;
    k9.szVersion = "V2.1";
    k9.szSubMask = "255.255.255.0";
    k9.szGateway = "192.0.2.1";
    k9.szDnsServer = "192.0.2.53";
    k9.szDnsServer2 = "198.51.100.53";
    k9.szSN = "-SN01"; // a camera's texts never run as formulas, the new columns' neither
    SinkReply(list, ListLayout::Finder, k9, 3);

    TDevInfo k5;
    k5.nDevType = FamilyType::K5;
    k5.szMultiIP = "id-5"; // K5 cameras are told apart by this, not by their MAC
    k5.szMac = "AA:BB";
    k5.szName = "=cmd|' /C calc'!A0";
    k5.szIP = "192.0.2.11";
    k5.szAcc = "@HD-200"; // its Device-Model
    SinkReply(list, ListLayout::Finder, k5, 7);

    TDevInfo onvif;
    onvif.nDevType = FamilyType::ONVIF;
    onvif.szIP = "192.0.2.12";
    onvif.Port = 80;
    OnvifData::Values values;
    values.endpoint = u"urn:uuid:é-1"_s; // the endpoint is UTF-8 whatever the code page
    values.hardware = u"IPC, 4 MP"_s;    // its hardware scope
    onvif.familyData = std::make_shared<const OnvifData>(values);
    SinkReply(list, ListLayout::Finder, onvif); // interface unknown

    QList<int> asked;
    const QByteArray csv = CsvText(list, [&asked](int index) {
      asked.append(index);
      return index == 3 ? u"eth0"_s : QString();
    });
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(csv.endsWith("\r\n"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(u"\r\n"_s);
    QCOMPARE(
        lines,
        (QStringList{
            u"family,key,name,ip,mac,port,version,mask,gateway,interface,dns1,dns2,model,serial"_s,
            u"K9,00-1A-2B-3C-4D-5E,"_s + name +
                u",192.0.2.10,00-1A-2B-3C-4D-5E,8080,V2.1,255.255.255.0,192.0.2.1,eth0,192.0.2.53,198.51.100.53,,'-SN01"_s,
            u"K5,id-5,'=cmd|' /C calc'!A0,192.0.2.11,AA:BB,0,,,,,,,'@HD-200,"_s,
            u"ONVIF,urn:uuid:é-1,,192.0.2.12,,80,,,,,,,\"IPC, 4 MP\","_s, QString()}));
    QCOMPARE(asked, (QList<int>{3, 7})); // no look-up for an unknown interface

    list.sort(2, false); // the file follows the list as sorted on screen
    const QByteArray sorted = CsvText(list, [](int) { return QString(); });
    QVERIFY(QString::fromUtf8(sorted).section(u"\r\n"_s, 1, 1).startsWith(u"ONVIF,"_s));
  }

  // A standard camera's name in any script, as its search reply tells it, reads the same in
  // the file whatever the code page (the code page held it as "?" before).
  void standardCameraNameFromTheWire_data()
  {
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("name");
    for (const QString &page : {u"GBK"_s, u"windows-1252"_s}) {
      const QByteArray p = page.toLatin1();
      QTest::addRow("%s, Korean", p.constData()) << page << u"카메라-1"_s;
      QTest::addRow("%s, accented", p.constData()) << page << u"Łódź Ærø"_s;
      QTest::addRow("%s, Chinese", p.constData()) << page << u"大厅-1"_s;
    }
  }

  void standardCameraNameFromTheWire()
  {
    QFETCH(QString, codePage);
    QFETCH(QString, name);
    QVERIFY(AnsiCodec::instance().setCodePage(codePage));
    WsdCodec::Match match;
    match.address = u"urn:uuid:cam-1"_s;
    match.types = {WsdCodec::NetworkVideoTransmitter()};
    match.scopes = {OnvifScope::Uri(u"name", name)};
    match.xaddrs = {u"http://192.0.2.12/onvif/device_service"_s};
    const std::optional<TDevInfo> rec = OnvifRecord(match, QHostAddress(u"192.0.2.12"_s));
    QVERIFY(rec);
    DeviceList list;
    SinkReply(list, ListLayout::Finder, *rec);
    const QStringList lines =
        QString::fromUtf8(CsvText(list, [](int) { return QString(); }).mid(3)).split(u"\r\n"_s);
    QCOMPARE(lines.value(1), u"ONVIF,urn:uuid:cam-1,"_s + name + u",192.0.2.12,,80,,,,,,,,"_s);
  }

  // The interface column names the PC's adapter, and says nothing for one it cannot name.
  void systemInterfaceNames()
  {
    // Stays 0 if no adapter is a loopback, and the name check is then skipped. With several, the
    // last one counts, index and name together.
    int loopback = 0;
    QString loopbackName;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
      if (i.flags().testFlag(QNetworkInterface::IsLoopBack)) {
        loopback = i.index();
        loopbackName = i.name();
      }
    }
    if (loopback > 0)
      QCOMPARE(SystemInterfaceName(loopback), loopbackName);
    QCOMPARE(SystemInterfaceName(0), QString());
    // Counts on no adapter having this index.
    QCOMPARE(SystemInterfaceName(999999), QString());
  }

  void emptyListGivesTheHeaderOnly()
  {
    DeviceList list;
    QCOMPARE(
        CsvText(list, [](int) { return QString(); }),
        QByteArray("\xEF\xBB\xBF"
                   "family,key,name,ip,mac,port,version,mask,gateway,interface,dns1,dns2,model,serial\r\n"));
  }
};

QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
