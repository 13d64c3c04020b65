#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/OnvifData.h"
#include "discovery/list/CsvExport.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/list/ListColumns.h"
#include "discovery/list/ListSink.h"

#include <QNetworkInterface>
#include <QSet>
#include <QSignalSpy>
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
    const QByteArrayList names{"family", "name",    "ip",        "mac",   "port",  "version",
                               "mask",   "gateway", "interface", "model", "serial"};
    for (int n = 0; n < names.size(); ++n)
      QTest::addRow("%d %s", n, names[n].constData())
          << n << names[n]
          << int(n == 1            ? ColumnShown::Always
                 : n < 3 || n >= 9 ? ColumnShown::AtFirst // model and serial tell the physical camera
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
    k9.szSN = "SN-0001";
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
      // The fixture fills every column its family has (K9 replies carry no model: the model
      // column is checked per family in modelAndSerialByFamily).
      if ((c.id != int(ListColumnId::Adapter) || loopback > 0) && c.id != int(ListColumnId::Model))
        QVERIFY2(!shown.isEmpty(), c.csvName);
    }
  }

  // What the model, serial and version columns show of each family: what its replies carry
  // (nothing where they carry none, whatever else the record holds), and for a standard camera
  // the hardware scope until a read with its account gives model, serial and firmware.
  void modelAndSerialByFamily_data()
  {
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("accountRead");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("version");
    QTest::newRow("K8: serial from its block")
        << FamilyType::K8 << false << QString() << u"0102030405060A"_s << u"V1"_s;
    QTest::newRow("K9: serial from its -sn line")
        << FamilyType::K9 << false << QString() << u"0102030405060A"_s << u"V1"_s;
    QTest::newRow("K5: its Device-Model, no serial")
        << FamilyType::K5 << false << u"K5-MODEL"_s << QString() << u"V1"_s;
    QTest::newRow("W: neither") << FamilyType::W << false << QString() << QString() << u"V1"_s;
    QTest::newRow("W4: neither") << FamilyType::W4 << false << QString() << QString() << u"V1"_s;
    QTest::newRow("ONVIF found: the hardware scope")
        << FamilyType::ONVIF << false << u"IPC <b>4MP</b>"_s << QString() << QString();
    QTest::newRow("ONVIF read: the device's model, serial and firmware")
        << FamilyType::ONVIF << true << u"IPC-4M-D"_s << u"SN-77"_s << u"2.5.1"_s;
  }

  void modelAndSerialByFamily()
  {
    QFETCH(int, family);
    QFETCH(bool, accountRead);
    QFETCH(QString, model);
    QFETCH(QString, serial);
    QFETCH(QString, version);
    TDevInfo rec;
    rec.nDevType = family;
    rec.szMac = "02:00:00:00:00:01";
    rec.szMultiIP = "K5-1";
    rec.szIP = "192.0.2.10";
    rec.szName = "Cam";
    if (family != FamilyType::ONVIF) {
      // Fields some families use otherwise (K8 keeps other bytes in szAcc): only what the
      // family's replies mean as model or serial shows.
      rec.szSN = family == FamilyType::K8 || family == FamilyType::K9 ? "0102030405060A" : "";
      rec.szAcc = "K5-MODEL";
      rec.szVersion = "V1";
    } else {
      OnvifData::Values v;
      v.endpoint = u"urn:uuid:cam-1"_s;
      v.hardware = u"IPC <b>4MP</b>"_s; // a camera's text, never markup
      rec.familyData = std::make_shared<const OnvifData>(v);
    }
    DeviceList list;
    DeviceListModel listModel(list);
    SinkReply(list, ListLayout::Finder, rec);
    if (accountRead) {
      TDevInfo read = rec;
      read.szSN = "SN-77";
      read.szVersion = "2.5.1";
      OnvifData::ReadValues values;
      values.model = u"IPC-4M-D"_s;
      read.familyData = std::make_shared<const OnvifData>(OnvifData::Of(rec.familyData)->values(), values);
      QSignalSpy changed(&listModel, &QAbstractItemModel::dataChanged);
      list.setAccountRead(0, read);
      QCOMPARE(changed.size(), 1); // the view repaints the row
      list.setAccountRead(0, read);
      QCOMPARE(changed.size(), 1); // and only when something new shows
      // A search reply that rewrites the row (a new name) keeps what the read gave.
      rec.szName = "Renamed";
      SinkReply(list, ListLayout::Finder, rec);
      QCOMPARE(FromAnsi(list.row(0).cells[0]), u"Renamed"_s);
    }
    auto shown = [&](ListColumnId c) {
      return listModel.data(listModel.index(0, int(c)), Qt::DisplayRole).toString();
    };
    QCOMPARE(shown(ListColumnId::Model), model);
    QCOMPARE(shown(ListColumnId::Serial), serial);
    QCOMPARE(shown(ListColumnId::Version), version);
    QCOMPARE(ListCellText(ListLayout::Finder, list.row(0), int(ListColumnId::Model)), model);
  }

  // The new columns sort like the others (every text comparison ignores case).
  void modelColumnSorts()
  {
    DeviceList list;
    for (const char *hardware : {"b-200", "A-100", "c-300"}) {
      TDevInfo rec;
      rec.nDevType = FamilyType::ONVIF;
      rec.szIP = "192.0.2.1";
      OnvifData::Values v;
      v.endpoint = u"urn:uuid:"_s + QLatin1StringView(hardware);
      v.hardware = QLatin1StringView(hardware);
      rec.familyData = std::make_shared<const OnvifData>(v);
      SinkReply(list, ListLayout::Finder, rec);
    }
    list.sort(int(ListColumnId::Model), true);
    QStringList order;
    for (int i = 0; i < list.count(); ++i)
      order << ListCellText(ListLayout::Finder, list.row(i), int(ListColumnId::Model));
    QCOMPARE(order, (QStringList{u"A-100"_s, u"b-200"_s, u"c-300"_s}));
  }
};

QTEST_GUILESS_MAIN(TestListColumns)
#include "tst_listcolumns.moc"
