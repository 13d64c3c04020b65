// The batch file reader: what the cells of a CSV file (as spreadsheets and editors write it)
// become, and the files it refuses, naming the column, row or line.
#include "cli/BatchCsv.h"
#include "core/Families.h"
#include "core/OnvifData.h"
#include "discovery/list/CsvExport.h"
#include "discovery/list/ListSink.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A row as text: "row|family|key|ip|mask|gateway|dns1|dns2|port|name", "-" for an absent value.
QString describe(const BatchCsvRow &r)
{
  // An absent value prints as "-" and a present but empty one as nothing, so the tests can tell
  // "leave unchanged" from "set to empty".
  auto v = [](const std::optional<QString> &value) { return value.value_or(QStringLiteral("-")); };
  const BatchChange &c = r.change;
  // The order here must match the expected texts in reads_data(); a new field has to be added in
  // both places.
  return QStringList{QString::number(r.number),
                     r.family,
                     r.key,
                     v(c.ip),
                     v(c.mask),
                     v(c.gateway),
                     v(c.dns1),
                     v(c.dns2),
                     v(c.httpPort),
                     v(c.name)}
      .join(u'|');
}

// The refusal's text; empty for rows.
QString errorOf(const BatchCsv &csv)
{
  const auto *refused = std::get_if<BatchCsvError>(&csv);
  return refused ? refused->text : QString();
}

} // namespace

class TestBatchCsv : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void reads_data();
  void reads();
  void refuses_data();
  void refuses();
  void limits_data();
  void limits();
  void readsTheExportOfAList();
};

void TestBatchCsv::reads_data()
{
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QByteArrayList>("rows");

  QTest::newRow("every column, LF") << QByteArray("family,key,ip,mask,gateway,dns,port,name\n"
                                                  "K9,02:00:00:00:09:01,192.0.2.40,255.255.255.0,"
                                                  "192.0.2.1,192.0.2.53,8080,Gate\n")
                                    << QByteArrayList{"1|K9|02:00:00:00:09:01|192.0.2.40|255.255.255.0|"
                                                      "192.0.2.1|192.0.2.53|-|8080|Gate"};
  QTest::newRow("a family by its series code, as typed")
      << QByteArray("family,key\nK8,001a2b3c4d5f\n") << QByteArrayList{"1|K8|001a2b3c4d5f|-|-|-|-|-|-|-"};
  QTest::newRow("columns in another order, CRLF, blanks around cells, header in capitals")
      << QByteArray("Name , KEY,Family,ip\r\n Hall ,K5A0001,K5, 192.0.2.41 \r\n")
      << QByteArrayList{"1|K5|K5A0001|192.0.2.41|-|-|-|-|-|Hall"};
  QTest::newRow("byte order mark, empty cells leave values unchanged, no final line end")
      << QByteArray(
             "\xEF\xBB\xBF"
             "family,key,ip,mask,gateway,dns,port,name\nW,WCAM000000001,,,,,,\nN2,001A2B3C4D5F,,,,,81,")
      << QByteArrayList{"1|W|WCAM000000001|-|-|-|-|-|-|-", "2|N2|001A2B3C4D5F|-|-|-|-|-|81|-"};
  QTest::newRow("quoted cells: commas, doubled quotes, a line break, UTF-8")
      << QByteArray(
             "family,key,name\r\nK9,\"02:00:00:00:09:01\",\"Gate, \"\"north\"\"\"\r\n"
             "K9,02:00:00:00:09:02,\"two\r\nlines\"\r\nK9,02:00:00:00:09:03,\"\xE9\x97\xA8\xE5\x8F\xA3\"\r\n")
      << QByteArrayList{"1|K9|02:00:00:00:09:01|-|-|-|-|-|-|Gate, \"north\"",
                        "2|K9|02:00:00:00:09:02|-|-|-|-|-|-|two\r\nlines",
                        "3|K9|02:00:00:00:09:03|-|-|-|-|-|-|门口"};
  QTest::newRow("dns: one server, two by blank, two by ';'")
      << QByteArray("family,key,dns\nK9,a,192.0.2.53\nK9,b,192.0.2.53  "
                    "198.51.100.53\nK9,c,192.0.2.53;198.51.100.53\n"
                    "K9,d, 192.0.2.53 ; 198.51.100.53 \n")
      << QByteArrayList{"1|K9|a|-|-|-|192.0.2.53|-|-|-", "2|K9|b|-|-|-|192.0.2.53|198.51.100.53|-|-",
                        "3|K9|c|-|-|-|192.0.2.53|198.51.100.53|-|-",
                        "4|K9|d|-|-|-|192.0.2.53|198.51.100.53|-|-"};
  QTest::newRow("blank lines and a spreadsheet's empty rows are no rows; short rows end in empty cells")
      << QByteArray("family,key,ip,name\n\nK9,a\n,,,\r\n\"\",,,\nK9,b,192.0.2.9\n\n")
      << QByteArrayList{"1|K9|a|-|-|-|-|-|-|-", "2|K9|b|192.0.2.9|-|-|-|-|-|-"};
  QTest::newRow("only a header") << QByteArray("family,key\n") << QByteArrayList{};
  // What export --csv writes is a batch file as it is.
  QTest::newRow("an export: its own columns read past, dns1 and dns2, the formula guard off")
      << QByteArray("\xEF\xBB\xBF"
                    "family,key,name,ip,mac,port,version,mask,gateway,interface,dns1,dns2,model,serial\r\n"
                    "K9,02:00:00:00:09:01,'=1+2,192.0.2.10,02:00:00:00:09:01,80,V1.2,255.255.255.0,192.0.2.1,"
                    "eth0,192.0.2.53,198.51.100.53,,'-SN1\r\n"
                    "W,WCAM000000001,'-north,192.0.2.11,WCAM000000001,8080,,255.255.255.0,,,,,,\r\n")
      << QByteArrayList{
             "1|K9|02:00:00:00:09:01|192.0.2.10|255.255.255.0|192.0.2.1|192.0.2.53|198.51.100.53|80|=1+2",
             "2|W|WCAM000000001|192.0.2.11|255.255.255.0|-|-|-|8080|-north"};
  QTest::newRow("dns2 alone; an apostrophe before no formula stays")
      << QByteArray("family,key,dns2,name\nK9,a,192.0.2.54,'quoted'\n")
      << QByteArrayList{"1|K9|a|-|-|-|-|192.0.2.54|-|'quoted'"};
}

void TestBatchCsv::reads()
{
  QFETCH(QByteArray, file);
  QFETCH(QByteArrayList, rows);
  const BatchCsv csv = ParseBatchCsv(file);
  const auto *read = std::get_if<std::vector<BatchCsvRow>>(&csv);
  QVERIFY2(read, qPrintable(errorOf(csv)));
  QByteArrayList got;
  for (const BatchCsvRow &r : *read)
    got << describe(r).toUtf8();
  QCOMPARE(got, rows);
}

void TestBatchCsv::refuses_data()
{
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QByteArray>("error");

  QTest::newRow("empty file") << QByteArray("\xEF\xBB\xBF\r\n") << QByteArray("the file has no header row");
  QTest::newRow("unknown column") << QByteArray("family,key,address\nK9,a,192.0.2.9\n")
                                  << QByteArray("unknown column \"address\"");
  // Only the export's own columns are read past: a typo is never dropped silently.
  QTest::newRow("a column name mistyped")
      << QByteArray("family,key,gatway\nK9,a,192.0.2.1\n") << QByteArray("unknown column \"gatway\"");
  QTest::newRow("a column the export does not write either")
      << QByteArray("family,key,mac,hostname\n") << QByteArray("unknown column \"hostname\"");
  QTest::newRow("dns beside dns1") << QByteArray("family,key,dns,dns1\nK9,a,192.0.2.53,192.0.2.54\n")
                                   << QByteArray("the columns \"dns\" and \"dns1\" both name DNS servers");
  QTest::newRow("dns beside dns2") << QByteArray("family,key,dns2,dns\n")
                                   << QByteArray("the columns \"dns\" and \"dns2\"");
  QTest::newRow("bad dns2") << QByteArray("family,key,dns1,dns2\nK9,a,192.0.2.53,192.0.2.53;1.1.1.1\n")
                            << QByteArray(
                                   "row 1 (line 2): dns2 \"192.0.2.53;1.1.1.1\" is not an IPv4 address");
  QTest::newRow("no family column") << QByteArray("key,ip\na,192.0.2.9\n")
                                    << QByteArray("no \"family\" column");
  QTest::newRow("no key column") << QByteArray("family,ip\nK9,192.0.2.9\n")
                                 << QByteArray("no \"key\" column");
  QTest::newRow("column twice") << QByteArray("family,key,ip,IP\n") << QByteArray("\"ip\" is named twice");
  QTest::newRow("unknown family") << QByteArray("family,key\nK9,a\nK7,b\n")
                                  << QByteArray("row 2 (line 3): unknown family \"K7\"");
  QTest::newRow("empty key") << QByteArray("family,key,ip\nK9,,192.0.2.9\n")
                             << QByteArray("row 1 (line 2): the family and key");
  QTest::newRow("one camera in two rows")
      << QByteArray("family,key,ip\nK9,a,192.0.2.9\nW,a,\nK9,a,192.0.2.8\n")
      << QByteArray("row 3 (line 4): names the same camera as row 1");
  // The series code and the caption name one family, and a MAC is one however it is spelt.
  QTest::newRow("one camera by caption and by code, its MAC spelt two ways")
      << QByteArray("family,key\nN2,001A2B3C4D5F\nK8,00-1a-2b-3c-4d-5f\n")
      << QByteArray("row 2 (line 3): names the same camera as row 1");
  QTest::newRow("more cells than columns")
      << QByteArray("family,key\nK9,a,192.0.2.9\n")
      << QByteArray("row 1 (line 2): 3 cells, but the header names 2 columns");
  QTest::newRow("bad address") << QByteArray("family,key,gateway\nK9,a,192.0.2\n")
                               << QByteArray("row 1 (line 2): gateway \"192.0.2\" is not an IPv4 address");
  QTest::newRow("three DNS servers") << QByteArray("family,key,dns\nK9,a,1.1.1.1 2.2.2.2;3.3.3.3\n")
                                     << QByteArray("more than two servers");
  QTest::newRow("bad DNS server") << QByteArray("family,key,dns\nK9,a,1.1.1.1;dns.example\n")
                                  << QByteArray("dns server \"dns.example\" is not an IPv4 address");
  QTest::newRow("port out of range") << QByteArray("family,key,port\nK9,a,65536\n")
                                     << QByteArray("port \"65536\" is not a number from 1 to 65535");
  QTest::newRow("quoted cell not closed, line of its start")
      << QByteArray("family,key,name\nK9,a,x\nK9,b,\"open\n\n")
      << QByteArray("line 3: a quoted cell is not closed");
  QTest::newRow("quote inside an unquoted cell")
      << QByteArray("family,key,name\nK9,a,say \"hi\"\n") << QByteArray("line 2: a quote inside a cell");
  QTest::newRow("text after a closing quote")
      << QByteArray("family,key,name\nK9,a,\"hi\" there\n")
      << QByteArray("line 2: text after a quoted cell's closing quote");
  QTest::newRow("line numbers count the lines inside quoted cells")
      << QByteArray("family,key,name\nK9,a,\"x\ny\"\nK9,b,\"a\"b\n") << QByteArray("line 4: text after");
  QTest::newRow("not UTF-8") << QByteArray("family,key,name\nK9,a,\xC3\x28\n") << QByteArray("not UTF-8");
}

void TestBatchCsv::refuses()
{
  QFETCH(QByteArray, file);
  QFETCH(QByteArray, error);
  const BatchCsv csv = ParseBatchCsv(file);
  const auto *refused = std::get_if<BatchCsvError>(&csv);
  QVERIFY(refused);
  QVERIFY2(refused->text.contains(QString::fromUtf8(error)), qPrintable(refused->text));
}

void TestBatchCsv::limits_data()
{
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<int>("rows");         // read, when it is read
  QTest::addColumn<QByteArray>("error"); // empty when it is read
  auto rowsOf = [](int n) {
    QByteArray f("family,key\n");
    for (int i = 0; i < n; ++i)
      f += "K9,k" + QByteArray::number(i) + '\n';
    return f;
  };
  QTest::newRow("the most rows") << rowsOf(kBatchMaxRows) << kBatchMaxRows << QByteArray();
  QTest::newRow("one row more") << rowsOf(kBatchMaxRows + 1) << 0 << QByteArray("more than 10000 rows");
  // Blank lines are no rows, and do not count.
  QTest::newRow("the most rows among blank lines")
      << rowsOf(kBatchMaxRows).replace("\n", "\n\n") << kBatchMaxRows << QByteArray();
  QByteArray full("family,key,name\nK9,a,");
  full += QByteArray(kBatchFileMaxBytes - full.size() - 1, 'x') + '\n';
  QTest::newRow("the largest file") << full << 1 << QByteArray();
  QTest::newRow("one byte more") << full + '\n' << 0 << QByteArray("a batch file may have 10 MB");
  // Cells without end in one record: refused at once, not kept one by one.
  QTest::newRow("a line of commas") << QByteArray("family,key\n") + QByteArray(kBatchFileMaxBytes / 2, ',')
                                    << 0 << QByteArray("line 2: more than");
}

void TestBatchCsv::limits()
{
  QFETCH(QByteArray, file);
  QFETCH(int, rows);
  QFETCH(QByteArray, error);
  const BatchCsv csv = ParseBatchCsv(file);
  if (error.isEmpty()) {
    const auto *read = std::get_if<std::vector<BatchCsvRow>>(&csv);
    QVERIFY2(read, qPrintable(errorOf(csv)));
    QCOMPARE(int(read->size()), rows);
  } else {
    const auto *refused = std::get_if<BatchCsvError>(&csv);
    QVERIFY(refused);
    QVERIFY2(refused->text.contains(QString::fromUtf8(error)), qPrintable(refused->text));
  }
  QCOMPARE(BatchFileTooLarge(file.size()).has_value(), file.size() > kBatchFileMaxBytes);
}

// The whole way: a list with models and serial numbers (a comma, formula starts) written as
// export --csv writes it is read back by set-batch as the cameras and their listed values.
void TestBatchCsv::readsTheExportOfAList()
{
  DeviceList list;
  TDevInfo k9;
  k9.nDevType = FamilyType::K9;
  k9.szMac = "02:00:00:00:09:01";
  k9.szName = "Gate";
  k9.szIP = "192.0.2.10";
  k9.Port = 80;
  k9.szSN = "+SN,1";
  SinkReply(list, ListLayout::Finder, k9);
  TDevInfo onvif;
  onvif.nDevType = FamilyType::ONVIF;
  onvif.szIP = "192.0.2.12";
  onvif.Port = 8080;
  onvif.szName = "Dock";
  OnvifData::Values values;
  values.endpoint = u"urn:uuid:cam-1"_s;
  values.hardware = u"=IPC \"4MP\", dome"_s;
  onvif.familyData = std::make_shared<const OnvifData>(values);
  SinkReply(list, ListLayout::Finder, onvif);
  TDevInfo read = onvif;
  read.szSN = "@SN-9";
  list.setAccountRead(1, read);

  const QByteArray file = CsvText(list, [](int) { return QString(); });
  QVERIFY(file.contains(",\"'=IPC \"\"4MP\"\", dome\","));
  QVERIFY(file.contains("'@SN-9"));
  const BatchCsv csv = ParseBatchCsv(file);
  const auto *rows = std::get_if<std::vector<BatchCsvRow>>(&csv);
  QVERIFY2(rows, qPrintable(errorOf(csv)));
  QByteArrayList got;
  for (const BatchCsvRow &r : *rows)
    got << describe(r).toUtf8();
  QCOMPARE(got, (QByteArrayList{"1|K9|02:00:00:00:09:01|192.0.2.10|-|-|-|-|80|Gate",
                                "2|ONVIF|urn:uuid:cam-1|192.0.2.12|-|-|-|-|8080|Dock"}));
}

QTEST_GUILESS_MAIN(TestBatchCsv)
#include "tst_batchcsv.moc"
