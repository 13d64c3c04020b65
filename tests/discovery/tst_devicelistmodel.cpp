#include "core/Families.h"
#include "discovery/DeviceList.h"
#include "discovery/DeviceListModel.h"
#include "discovery/ListSink.h"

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
