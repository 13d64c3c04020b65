#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/list/CsvExport.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/list/ListColumns.h"
#include "discovery/list/ListSink.h"

#include <QNetworkInterface>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ListLayout)

// The columns' table: whatever reads a column (model, sort, header's menu, widths, CSV) finds
// all it needs there, and the finder's column numbers (kept in the settings) keep their meaning.
class TestListColumns : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void cleanupTestCase() { AnsiCodec::instance().setCodePage(u"System"_s); }

  // One row per column of each layout, made from the table itself: a column added later is
  // checked without a row of its own.
  void everyColumnIsComplete_data()
  {
    QTest::addColumn<ListLayout>("layout");
    QTest::addColumn<int>("column");
    for (const ListLayout layout : {ListLayout::Finder, ListLayout::Wizard}) {
      const auto columns = ListColumns(layout);
      for (std::size_t c = 0; c < columns.size(); ++c)
        QTest::addRow("%s %s", layout == ListLayout::Finder ? "finder" : "wizard",
                      columns[c].headerText.source)
            << layout << int(c);
    }
  }

  void everyColumnIsComplete()
  {
    QFETCH(ListLayout, layout);
    QFETCH(int, column);
    const ListColumn &c = ListColumns(layout)[std::size_t(column)];
    QCOMPARE(c.id, column); // a column's number is its place
    QVERIFY(c.context && *c.context);
    QVERIFY(c.headerText.source && *c.headerText.source);
    QCOMPARE(QByteArray(c.headerText.comment), QByteArray("list column"));
    QVERIFY(!c.header().isEmpty());
    QVERIFY(c.text != nullptr);
    // A row without a record (and without cells) has empty cells, not a crash.
    static const InterfaceNamer none = [](int) { return u"never"_s; };
    QVERIFY(c.text(DeviceRow{}, none).isEmpty());
    if (layout == ListLayout::Finder) {
      QVERIFY2(c.sample && *c.sample, "the finder sizes every column from its sample");
      QVERIFY2(c.csvName && *c.csvName, "the CSV export writes every column of the finder's");
    }
  }

  void finderColumnsAreNamedOnce()
  {
    QSet<QByteArray> csvNames{"key", "dns1", "dns2"}; // the file's own fields
    QSet<QByteArray> headers;
    int always = 0;
    for (const ListColumn &c : ListColumns(ListLayout::Finder)) {
      QVERIFY2(!csvNames.contains(c.csvName), c.csvName);
      csvNames.insert(c.csvName);
      QVERIFY2(!headers.contains(c.headerText.source), c.headerText.source);
      headers.insert(c.headerText.source);
      always += c.shown == ColumnShown::Always;
    }
    QVERIFY(always > 0); // a row is always told by something
  }

  // FinderColumns and FinderColumnWidths keep column numbers: a column moved or put in between
  // would show a user's saved choice as other columns.
  void savedNumbersKeepTheirMeaning_data()
  {
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("csvName");
    QTest::addColumn<int>("shown");
    const QByteArrayList names{"family",  "name", "ip",      "mac",      "port",
                               "version", "mask", "gateway", "interface"};
    for (int n = 0; n < names.size(); ++n)
      QTest::addRow("%d %s", n, names[n].constData()) << n << names[n]
                                                      << int(n == 1  ? ColumnShown::Always
                                                             : n < 3 ? ColumnShown::AtFirst
                                                                     : ColumnShown::OnRequest);
  }

  void savedNumbersKeepTheirMeaning()
  {
    QFETCH(int, number);
    QFETCH(QByteArray, csvName);
    QFETCH(int, shown);
    const ListColumn &c = ListColumns(ListLayout::Finder)[std::size_t(number)];
    QCOMPARE(QByteArray(c.csvName), csvName);
    QCOMPARE(int(c.shown), shown);
    QCOMPARE(ColumnsShownAtFirst(ListLayout::Finder).contains(number), shown != int(ColumnShown::OnRequest));
  }

  // What the list shows in a column is what the file has under the column's name, for every
  // column of the table (names in the code page, an interface by its system name).
  void listAndFileAgree()
  {
    QVERIFY(AnsiCodec::instance().setCodePage(u"GBK"_s));
    const int loopback = QNetworkInterface::interfaceIndexFromName(u"lo"_s);
    DeviceList list;
    DeviceListModel model(list);
    TDevInfo k9;
    k9.nDevType = FamilyType::K9;
    k9.szMac = "00-1A-2B-3C-4D-5E";
    k9.szName = ToAnsi(u"大厅 Hall"_s);
    k9.szIP = "192.0.2.10";
    k9.Port = 8080;
    k9.szVersion = "V2.1";
    k9.szSubMask = "255.255.255.0";
    k9.szGateway = "192.0.2.1";
    SinkReply(list, ListLayout::Finder, k9, loopback);

    const QStringList lines = QString::fromUtf8(CsvText(list).mid(3)).split(u"\r\n"_s);
    QCOMPARE(lines.size(), 3);
    const QStringList header = lines[0].split(u',');
    const QStringList fields = lines[1].split(u',');
    QCOMPARE(fields.size(), header.size());
    QCOMPARE(model.columnCount(), int(ListColumns(ListLayout::Finder).size()));
    for (const ListColumn &c : ListColumns(ListLayout::Finder)) {
      const qsizetype at = header.indexOf(QLatin1StringView(c.csvName));
      QVERIFY2(at >= 0, c.csvName);
      const QString shown = model.data(model.index(0, c.id), Qt::DisplayRole).toString();
      QCOMPARE(fields[at], shown);
      QCOMPARE(model.headerData(c.id, Qt::Horizontal, Qt::DisplayRole).toString(), c.header());
      if (c.id != int(ListColumnId::Adapter) || loopback > 0)
        QVERIFY2(!shown.isEmpty(), c.csvName); // the fixture fills every column
    }
  }
};

QTEST_GUILESS_MAIN(TestListColumns)
#include "tst_listcolumns.moc"
