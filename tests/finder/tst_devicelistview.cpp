#include "core/Families.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/list/ListColumns.h"
#include "discovery/list/ListSink.h"
#include "finder/DeviceListView.h"
#include "tests/support/ListRows.h"
#include "tests/support/SettingsFile.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The finder's list on a bare view, filter box and count of its own: no window, no search.
// Three K9 cameras; the list outlives the widgets, as the session's list does in the window.
struct Fixture
{
  DeviceList list{ListLayout::Finder};
  QWidget window;
  QTreeView *view = new QTreeView(&window);
  QLineEdit *filter = new QLineEdit(&window);
  QLabel *count = new QLabel(&window);
  DeviceListView *lv = nullptr;

  explicit Fixture(const SettingsStore *restoreFrom = nullptr)
  {
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(filter);
    layout->addWidget(view);
    layout->addWidget(count);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    window.resize(900, 400);
    add("02:00:00:00:00:01", "192.0.2.30", "Hall");
    add("02:00:00:00:00:02", "192.0.2.4", "Yard");
    add("02:00:00:00:00:03", "192.0.2.100", "Dock");
    lv = new DeviceListView(window, {*view, *filter, *count}, list,
                            {[] { return true; }, [] { return false; }}, &window);
    if (restoreFrom)
      lv->restoreState(*restoreFrom);
  }

  void add(const char *mac, const char *ip, const char *name)
  {
    TDevInfo r;
    r.nDevType = FamilyType::K9;
    r.szMac = mac;
    r.szIP = ip;
    r.szName = name;
    r.Port = 80;
    r.nCnt = Family(FamilyType::K9).parsedLifetime;
    SinkReply(list, ListLayout::Finder, r);
  }

  QHeaderView *header() const { return view->header(); }
  QStringList titles() const
  {
    QStringList out;
    for (int s = 0; s < header()->count(); ++s)
      out << view->model()->headerData(s, Qt::Horizontal).toString();
    return out;
  }
  QStringList columnTexts(int section) const
  {
    QStringList out;
    for (int r = 0; r < view->model()->rowCount(); ++r)
      out << view->model()->index(r, section).data().toString();
    return out;
  }
  QAction *action(const QString &name) const { return window.findChild<QAction *>(name); }
  QMenu *menu(const QString &name) const { return window.findChild<QMenu *>(name); }
  // The header's texts of list columns, in the list's order.
  static QStringList headersOf(QList<int> columns)
  {
    std::sort(columns.begin(), columns.end());
    QStringList out;
    for (int c : columns)
      out << ListColumns(ListLayout::Finder)[std::size_t(c)].header();
    return out;
  }
};

} // namespace

// DeviceListView on its own: what the user chose of the columns is what the view (and a screen
// reader) has, kept across windows in the settings' own values; the header's menu follows the
// column table; the row menu never leaves a key dead behind it.
class TestDeviceListView : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void init() { QGuiApplication::clipboard()->clear(); }

  // A column left out is not a section of the header (hidden sections would still be read out),
  // whatever order or repeats are asked for; the name column is always there.
  void leftOutColumnsAreNoSections_data()
  {
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("the first ones") << ColumnsShownAtFirst(ListLayout::Finder)
                                    << ColumnsShownAtFirst(ListLayout::Finder);
    QTest::newRow("none: the name stays") << QList<int>{} << QList<int>{1};
    QTest::newRow("without the family") << QList<int>{1, 2} << QList<int>{1, 2};
    QTest::newRow("out of order, repeated") << QList<int>{8, 3, 3, 0} << QList<int>{0, 1, 3, 8};
    QList<int> all;
    for (const ListColumn &c : ListColumns(ListLayout::Finder))
      all << c.id;
    QTest::newRow("every column") << all << all;
  }

  void leftOutColumnsAreNoSections()
  {
    QFETCH(QList<int>, asked);
    QFETCH(QList<int>, shown);
    Fixture f;
    f.lv->showColumns(asked);
    QCOMPARE(f.lv->columns(), shown);
    QCOMPARE(f.header()->count(), shown.size());
    QCOMPARE(f.header()->hiddenSectionCount(), 0);
    QCOMPARE(f.titles(), Fixture::headersOf(shown));
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(f.view);
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->tableInterface()->columnCount(), shown.size());
    // The header's menu ticks exactly the columns shown.
    QMenu *menu = f.menu(u"mnuColumns"_s);
    QVERIFY(menu);
    Q_EMIT menu->aboutToShow();
    for (const ListColumn &c : ListColumns(ListLayout::Finder))
      QCOMPARE(f.action(u"actColumn%1"_s.arg(c.id))->isChecked(), shown.contains(c.id));
  }

  // Every column of the table has its entry in the header's menu, in the table's order and
  // under its header, and the entry adds and takes away that column's section (a column the
  // table gets later is checked here without a row of its own).
  void headerMenuOffersEveryColumn_data()
  {
    QTest::addColumn<int>("column");
    for (const ListColumn &c : ListColumns(ListLayout::Finder))
      QTest::addRow("%s", c.csvName) << c.id;
  }

  void headerMenuOffersEveryColumn()
  {
    QFETCH(int, column);
    const ListColumn &c = ListColumns(ListLayout::Finder)[std::size_t(column)];
    Fixture f;
    QMenu *menu = f.menu(u"mnuColumns"_s);
    QVERIFY(menu);
    Q_EMIT menu->aboutToShow(); // the entries are ticked as the menu opens
    QCOMPARE(menu->actions().size(), qsizetype(ListColumns(ListLayout::Finder).size()));
    QAction *a = menu->actions().at(column);
    QCOMPARE(a->objectName(), u"actColumn%1"_s.arg(column));
    QCOMPARE(a->text(), c.header());
    QVERIFY(a->isCheckable());
    QCOMPARE(a->isEnabled(), c.shown != ColumnShown::Always);
    if (c.shown == ColumnShown::Always)
      return;
    const bool atFirst = c.shown == ColumnShown::AtFirst;
    QCOMPARE(f.titles().contains(c.header()), atFirst);
    a->setChecked(!atFirst);
    QCOMPARE(f.titles().contains(c.header()), !atFirst);
    QCOMPARE(f.lv->columns().contains(column), !atFirst);
    // The section is at the column's place in the list, with the column's cells.
    const int section = int(f.lv->columns().indexOf(column));
    if (!atFirst) {
      QCOMPARE(f.titles().at(section), c.header());
      QCOMPARE(f.view->model()->index(0, section).data().toString(),
               ListCellText(ListLayout::Finder, f.list.row(0), column));
    }
    a->setChecked(atFirst);
    QCOMPARE(f.titles(), Fixture::headersOf(ColumnsShownAtFirst(ListLayout::Finder)));
  }

  // The columns and every column's width (shown or not) are kept as the settings' own numbers
  // and come back in the next list; the stretched last section is no width of its own.
  void stateSurvivesSaveAndRestore()
  {
    SettingsFile settings;
    QVERIFY(settings.isValid());
    SettingsStore store = settings.store();
    QList<int> widths;
    {
      Fixture f;
      f.window.show();
      f.lv->showColumns({1, 3, 4}); // name, MAC, HTTP port
      f.header()->resizeSection(0, 211);
      f.header()->resizeSection(1, 173);
      f.header()->resizeSection(2, 999); // the last section: the view sizes it, not the user
      f.lv->showColumns({1, 4});         // MAC left out, its width kept
      f.lv->saveState(store);
      QCOMPARE(settings.value(FinderSetting::Columns).toString(), u"1 4"_s);
      const QStringList stored = settings.value(FinderSetting::ColumnWidths).toString().split(u' ');
      QCOMPARE(stored.size(), qsizetype(ListColumns(ListLayout::Finder).size()));
      for (const QString &w : stored)
        widths << w.toInt();
      QCOMPARE(widths.at(1), 211);
      QCOMPARE(widths.at(3), 173);
      QVERIFY(widths.at(4) != 999);
    }
    Fixture again(&store);
    again.window.show();
    QCOMPARE(again.lv->columns(), (QList<int>{1, 4}));
    QCOMPARE(again.titles(), Fixture::headersOf({1, 4}));
    QCOMPARE(again.header()->sectionSize(0), 211);
    again.lv->showColumns({1, 3, 4});
    QCOMPARE(again.header()->sectionSize(1), 173);
    again.lv->saveState(store);
    QStringList kept;
    for (int w : std::as_const(widths))
      kept << QString::number(w);
    QCOMPARE(settings.value(FinderSetting::ColumnWidths).toString(), kept.join(u' '));
  }

  // A header click sorts by the column shown in that section, and the indicator stands there,
  // whichever columns are left out before it.
  void headerClickSortsByTheColumnShownThere_data()
  {
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("sorted"); // the section's texts after the click
    const QStringList byAddress{u"192.0.2.4"_s, u"192.0.2.30"_s, u"192.0.2.100"_s};
    QTest::newRow("address, family shown") << QList<int>{0, 1, 2} << 2 << byAddress;
    QTest::newRow("address, family left out") << QList<int>{1, 2} << 1 << byAddress;
    QTest::newRow("name, family left out")
        << QList<int>{1, 2} << 0 << QStringList{u"Dock"_s, u"Hall"_s, u"Yard"_s};
  }

  void headerClickSortsByTheColumnShownThere()
  {
    QFETCH(QList<int>, columns);
    QFETCH(int, section);
    QFETCH(QStringList, sorted);
    Fixture f;
    f.lv->showColumns(columns);
    Q_EMIT f.header()->sectionClicked(section);
    QCOMPARE(f.columnTexts(section), sorted);
    QCOMPARE(f.header()->sortIndicatorSection(), section);
    QCOMPARE(f.header()->sortIndicatorOrder(), Qt::AscendingOrder);
  }

  // A sort the user chose holds: rows that arrive, and rows whose sorted value changes, take
  // their places; the count follows the rows at once, not at the window's next tick.
  void sortHoldsAndCountFollows()
  {
    Fixture f;
    f.lv->showColumns({1, 2});
    f.lv->sortByColumn(1); // name, ascending
    QCOMPARE(f.columnTexts(0), (QStringList{u"Dock"_s, u"Hall"_s, u"Yard"_s}));
    f.add("02:00:00:00:00:04", "192.0.2.7", "Attic");
    QCOMPARE(f.count->text(), u"共有设备: 4"_s);
    QTRY_COMPARE(f.columnTexts(0), (QStringList{u"Attic"_s, u"Dock"_s, u"Hall"_s, u"Yard"_s}));
    f.add("02:00:00:00:00:02", "192.0.2.4", "Barn"); // Yard renamed
    QTRY_COMPARE(f.columnTexts(0), (QStringList{u"Attic"_s, u"Barn"_s, u"Dock"_s, u"Hall"_s}));
    // A fresh search: the list empties and fills again, sorted as chosen.
    f.list.clear();
    QCOMPARE(f.count->text(), u"共有设备: 0"_s);
    f.add("02:00:00:00:00:03", "192.0.2.100", "Dock");
    f.add("02:00:00:00:00:01", "192.0.2.30", "Hall");
    f.add("02:00:00:00:00:04", "192.0.2.7", "Attic");
    QCOMPARE(f.count->text(), u"共有设备: 3"_s);
    QTRY_COMPARE(f.columnTexts(0), (QStringList{u"Attic"_s, u"Dock"_s, u"Hall"_s}));
  }

  // A MAC (or device ID) is found however it is typed: other separators, none, any case.
  void filterFindsKeysWithoutSeparators_data()
  {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("as listed") << u"00:00:03"_s << QStringList{u"Dock"_s};
    QTest::newRow("no separators") << u"0000000003"_s << QStringList{u"Dock"_s};
    QTest::newRow("dashes") << u"02-00-00-00-00-02"_s << QStringList{u"Yard"_s};
    QTest::newRow("dots, upper case") << u"0200.0000.0001"_s << QStringList{u"Hall"_s};
    QTest::newRow("not a key") << u"00:0x"_s << QStringList{};
  }
  void filterFindsKeysWithoutSeparators()
  {
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    Fixture f;
    f.lv->showColumns({1, 2});
    f.filter->setText(typed);
    QCOMPARE(f.columnTexts(0), found);
  }

  // Copies carry the columns shown, not those left out; the filter narrows the rows and the
  // count says so.
  void copiesAndFilterFollowWhatIsShown()
  {
    Fixture f;
    f.lv->showColumns({1, 2});
    QVERIFY(SelectRowNamed(f.view, u"Yard"_s, 0));
    f.view->selectionModel()->select(f.view->model()->index(0, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    f.lv->copyRows();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"Hall\t192.0.2.30\nYard\t192.0.2.4\n"_s);
    f.lv->copyAddress();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"192.0.2.4"_s);
    f.lv->copyMac();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"02:00:00:00:00:02"_s);
    f.lv->updateCount();
    QCOMPARE(f.count->text(), u"共有设备: 3"_s);
    f.filter->setText(u"  ha "_s);
    QCOMPARE(f.columnTexts(0), QStringList{u"Hall"_s});
    QCOMPARE(f.count->text(), u"显示 1 / 共 3"_s);
    QVERIFY2(!f.lv->model().selectedRecord(), "the chosen row the filter hides is let go");
  }

  // The row menu turns off what it cannot do for the row it opened on; once it closes, the keys
  // act on the rows chosen then. Before, Delete stayed dead after a menu on an answering row, and
  // Ctrl+C and Enter after a menu on no row.
  void keysActAfterTheRowMenuClosed()
  {
    Fixture f;
    f.window.show();
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // Yard stops answering; the others answer on.
    for (int cycle = 0; cycle <= DeviceList::kMissedToDim; ++cycle)
      f.list.age();
    for (int r = 0; r < f.list.count(); ++r)
      if (f.list.record(r)->szName != "Yard")
        f.list.heard(r);
    QVERIFY(f.list.count() == 3 && f.list.missedCycles(1) >= DeviceList::kMissedToDim);
    QSignalSpy opened(f.lv, &DeviceListView::openPageRequested);
    QMenu *menu = f.menu(u"mnuRow"_s);
    QVERIFY(menu);
    auto openMenuAt = [&f](const QPoint &at) { Q_EMIT f.view->customContextMenuRequested(at); };

    openMenuAt(f.view->visualRect(f.view->model()->index(0, 0)).center()); // Hall answers
    QVERIFY(menu->isVisible());
    QVERIFY(!f.action(u"actRemoveRow"_s)->isEnabled());
    menu->hide();
    QVERIFY(SelectRowNamed(f.view, u"Yard"_s));
    f.view->setFocus();
    QTest::keyClick(f.view, Qt::Key_Delete);
    QCOMPARE(f.list.count(), 2);
    QCOMPARE(f.count->text(), u"共有设备: 2"_s);

    f.view->clearSelection();
    f.view->selectionModel()->clearCurrentIndex();
    openMenuAt(QPoint(5, f.view->viewport()->height() - 5)); // below the rows
    QVERIFY(menu->isVisible());
    QVERIFY(!f.action(u"actCopyRow"_s)->isEnabled());
    QVERIFY(!f.action(u"actOpenPage"_s)->isEnabled());
    menu->hide();
    QVERIFY(SelectRowNamed(f.view, u"Dock"_s));
    f.view->setFocus();
    QTest::keyClick(f.view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"K9\tDock\t192.0.2.100\t\t\n"_s); // model, serial
    QTest::keyClick(f.view, Qt::Key_Return);
    QCOMPARE(opened.size(), 1);
  }
};

QTEST_MAIN(TestDeviceListView)
#include "tst_devicelistview.moc"
