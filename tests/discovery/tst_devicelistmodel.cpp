#include "core/Families.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/list/ListSink.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ListLayout)

namespace {

TDevInfo reply(const QByteArray &mac, const QByteArray &ip, const QByteArray &name)
{
  TDevInfo r;
  r.nDevType = FamilyType::K9;
  r.szMac = mac;
  r.szIP = ip;
  r.szName = name;
  r.nCnt = Family(FamilyType::K9).parsedLifetime;
  return r;
}

QStringList column(const DeviceListModel &model, int column)
{
  QStringList out;
  for (int r = 0; r < model.rowCount(); ++r)
    out.append(model.data(model.index(r, column), Qt::DisplayRole).toString());
  return out;
}

} // namespace

// The list model as a window uses it: header clicks, the selected camera, and lifetimes.
class TestDeviceListModel : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void headerClicks_data()
  {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("ips");
    const QStringList up{u"10.0.0.2"_s, u"10.0.0.9"_s, u"10.0.0.10"_s};
    const QStringList down{u"10.0.0.10"_s, u"10.0.0.9"_s, u"10.0.0.2"_s};
    QTest::newRow("first click on the address sorts it ascending, by number") << QList<int>{2} << up;
    QTest::newRow("second click on the same column flips") << QList<int>{2, 2} << down;
    QTest::newRow("third click flips back") << QList<int>{2, 2, 2} << up;
    QTest::newRow("another column, then the address: ascending again") << QList<int>{2, 2, 1, 2} << up;
    // The first column starts out as the sorting one, descending: its first click ascends.
    QTest::newRow("first column's first click ascends") << QList<int>{0, 2} << up;
  }

  void headerClicks()
  {
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, ips);
    DeviceList list;
    DeviceListModel model(list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SinkReply(list, ListLayout::Finder, reply("a", "10.0.0.9", "b"));
    SinkReply(list, ListLayout::Finder, reply("b", "10.0.0.10", "c"));
    SinkReply(list, ListLayout::Finder, reply("c", "10.0.0.2", "a"));
    Qt::SortOrder order{};
    for (int c : std::as_const(clicks))
      order = model.columnClicked(c);
    QCOMPARE(column(model, 2), ips);
    const bool ascending = ips.first() == u"10.0.0.2"_s;
    QCOMPARE(order, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
  }

  // A reply that changes a row is one change for the view, however many cells it rewrites.
  void oneChangePerReply_data()
  {
    QTest::addColumn<ListLayout>("layout");
    QTest::newRow("finder") << ListLayout::Finder;
    QTest::newRow("wizard") << ListLayout::Wizard;
  }

  void oneChangePerReply()
  {
    QFETCH(ListLayout, layout);
    DeviceList list(layout);
    DeviceListModel model(list);
    SinkReply(list, layout, reply("a", "10.0.0.9", "one"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    SinkReply(list, layout, reply("a", "10.0.0.10", "two"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].value<QModelIndex>().row(), 0);
  }

  void selectedCameraStaysWhileItAnswers()
  {
    DeviceList list;
    DeviceListModel model(list);
    SinkReply(list, ListLayout::Finder, reply("a", "10.0.0.9", "one"));
    SinkReply(list, ListLayout::Finder, reply("b", "10.0.0.1", "two"));
    model.setSelectedRow(0);
    QSignalSpy gone(&model, &DeviceListModel::selectedRowChanged);

    // A sort moves it, an answer refreshes it, another row's leaving does not touch it.
    model.columnClicked(2);
    QCOMPARE(model.selectedRow(), 1);
    for (int tick = 0; tick < 30; ++tick) {
      SinkReply(list, ListLayout::Finder, reply("a", "10.0.0.9", "renamed"));
      list.age();
    }
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.selectedRow(), 0);
    QCOMPARE(model.selectedRecord()->szName, QByteArray("renamed"));
    QCOMPARE(gone.size(), 0);

    // Once the camera falls silent, its row ages out and the window is told.
    for (int tick = 0; tick < 10; ++tick)
      list.age();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(gone.size(), 1);
    QCOMPARE(model.selectedRow(), -1);
    QCOMPARE(model.selectedRecord(), nullptr);
  }

  // Bound to a view's selection: before the selected row leaves, the selection is cleared (Qt
  // would otherwise make a neighbour current that the window does not show), and the window
  // hears of it once. Another row leaving, or a sort, keeps the selection on its camera.
  void followedSelectionLeavesWithItsRow()
  {
    DeviceList list;
    DeviceListModel model(list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QItemSelectionModel selection(&model);
    model.followSelection(&selection);
    SinkReply(list, ListLayout::Finder, reply("a", "10.0.0.3", "one"));
    SinkReply(list, ListLayout::Finder, reply("b", "10.0.0.2", "two"));
    SinkReply(list, ListLayout::Finder, reply("c", "10.0.0.1", "three"));
    QSignalSpy changed(&model, &DeviceListModel::selectedRowChanged);
    selection.setCurrentIndex(model.index(1, 1),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.selectedRecord()->szName, QByteArray("two"));

    model.columnClicked(2);
    list.removeAt(0);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.selectedRecord()->szName, QByteArray("two"));
    QCOMPARE(selection.currentIndex().row(), model.selectedRow());

    list.removeAt(model.selectedRow());
    QCOMPARE(changed.size(), 2);
    QCOMPARE(model.selectedRow(), -1);
    QVERIFY(!selection.currentIndex().isValid());
    QVERIFY(selection.selectedRows().isEmpty());

    // Chosen by the window, a row is selected in the view as a click selects it.
    model.setSelectedRow(0);
    QCOMPARE(changed.size(), 3);
    QCOMPARE(selection.currentIndex().row(), 0);
    QCOMPARE(selection.selectedRows().size(), 1);
    list.clear();
    QCOMPARE(changed.size(), 4);
    QVERIFY(!selection.hasSelection());
  }

  void listDestroyedBeforeTheModel()
  {
    auto list = std::make_unique<DeviceList>();
    DeviceListModel model(*list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SinkReply(*list, ListLayout::Finder, reply("a", "10.0.0.9", "one"));
    model.setSelectedRow(0);
    list.reset();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.recordAt(0), nullptr);
    model.sort(1); // nothing left to sort, nothing written
  }

  // The finder's further columns are made from the record and sort by their meaning: ports
  // and addresses by number (as text "554" < "80" < "8080", "10.0.0.10" < "10.0.0.9").
  void extraColumnsShowAndSort_data()
  {
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::newRow("MAC, ignoring case") << 3 << QStringList{u"0a:01"_s, u"0B:02"_s, u"0c:03"_s};
    QTest::newRow("HTTP port, by number") << 4 << QStringList{u"80"_s, u"554"_s, u"8080"_s};
    QTest::newRow("version") << 5 << QStringList{u"V1.2"_s, u"v1.3"_s, u"V2.0"_s};
    QTest::newRow("mask, by number") << 6
                                     << QStringList{u"255.0.0.0"_s, u"255.255.0.0"_s, u"255.255.255.0"_s};
    QTest::newRow("gateway, by number") << 7 << QStringList{u"10.0.0.2"_s, u"10.0.0.9"_s, u"10.0.0.10"_s};
  }

  void extraColumnsShowAndSort()
  {
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    DeviceList list;
    DeviceListModel model(list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.columnCount(), 11);
    struct Cam
    {
      QByteArray mac;
      std::uint16_t port;
      QByteArray version, mask, gateway;
    };
    const Cam cams[] = {{"0B:02", 8080, "v1.3", "255.0.0.0", "10.0.0.10"},
                        {"0c:03", 80, "V2.0", "255.255.255.0", "10.0.0.2"},
                        {"0a:01", 554, "V1.2", "255.255.0.0", "10.0.0.9"}};
    for (const Cam &c : cams) {
      TDevInfo r = reply(c.mac, "10.0.0.1", "n");
      r.Port = c.port;
      r.szVersion = c.version;
      r.szSubMask = c.mask;
      r.szGateway = c.gateway;
      SinkReply(list, ListLayout::Finder, r);
    }
    model.sort(column, Qt::AscendingOrder);
    QCOMPARE(::column(model, column), ascending);
    model.sort(column, Qt::DescendingOrder);
    std::reverse(ascending.begin(), ascending.end());
    QCOMPARE(::column(model, column), ascending);
    // The wizard's nine cells stay as they are: no further columns there.
    DeviceList wizard(ListLayout::Wizard);
    QCOMPARE(DeviceListModel(wizard).columnCount(), 10);
  }

  // A row is missing once its camera has let two search cycles pass unanswered (a tick sends a
  // cycle and ages the list; answers come between ticks). An answer brings it back at once, and
  // each change of state is one change for the view.
  void missedCycles_data()
  {
    QTest::addColumn<QString>("events"); // a: an aging tick, h: the camera answers
    QTest::addColumn<bool>("missing");
    QTest::addColumn<int>("changes"); // of the row, signalled by the model
    QTest::newRow("new row") << u""_s << false << 0;
    QTest::newRow("answered every cycle") << u"ahahah"_s << false << 0;
    QTest::newRow("one cycle missed") << u"ahaa"_s << false << 0;
    QTest::newRow("two cycles missed") << u"ahaaa"_s << true << 1;
    QTest::newRow("still missing a cycle later") << u"ahaaaa"_s << true << 1;
    QTest::newRow("answers again") << u"ahaaah"_s << false << 2;
    QTest::newRow("missing, back, missing again") << u"aaahaaa"_s << true << 3;
  }

  void missedCycles()
  {
    QFETCH(QString, events);
    QFETCH(bool, missing);
    QFETCH(int, changes);
    DeviceList list;
    DeviceListModel model(list);
    TDevInfo r = reply("a", "10.0.0.9", "one");
    r.nCnt = 100; // outlives the test's ticks
    SinkReply(list, ListLayout::Finder, r);
    list.record(0)->nCnt = 100;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    for (QChar e : events) {
      if (e == u'a') {
        list.age();
      } else {
        SinkReply(list, ListLayout::Finder, r);
        list.record(0)->nCnt = 100;
      }
    }
    QCOMPARE(model.index(0, 0).data(DeviceListModel::MissingRole).toBool(), missing);
    QCOMPARE(changed.size(), changes);
  }

  void modelDestroyedBeforeTheList()
  {
    DeviceList list;
    {
      DeviceListModel model(list);
      SinkReply(list, ListLayout::Finder, reply("a", "10.0.0.9", "one"));
    }
    SinkReply(list, ListLayout::Finder, reply("b", "10.0.0.8", "two"));
    list.sort(1, true);
    QCOMPARE(list.count(), 2);
  }
};

QTEST_GUILESS_MAIN(TestDeviceListModel)
#include "tst_devicelistmodel.moc"
