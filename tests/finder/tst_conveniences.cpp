#include "app/DemoNetwork.h"
#include "core/AnsiCodec.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/search/SearchSession.h"
#include "finder/DevFinder.h"
#include "gui/ModalSeam.h"
#include "gui/Translations.h"
#include "sim/Simulator.h"
#include "tests/support/ListRows.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/SettingsFile.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

// The finder's conveniences for daily work, driven as a user does against the demo's eight
// cameras on loopback: columns, filter, menus, keys and the rows of cameras that stopped
// answering. Each window keeps its layout in a settings file of its own.
class TestConveniences : public QObject
{
  Q_OBJECT

  std::unique_ptr<DemoNetwork> m_demo;
  std::unique_ptr<TfrmDevFinder> m_window;
  std::unique_ptr<ScriptedPrompts> m_prompts;
  std::unique_ptr<SettingsFile> m_settings;

  template <typename T> T *child(const QString &name) const { return m_window->findChild<T *>(name); }
  QTreeView *list() const { return child<QTreeView>(u"ListView"_s); }
  QHeaderView *header() const { return list()->header(); }
  QLineEdit *filter() const { return child<QLineEdit>(u"edtFilter"_s); }
  QString count() const { return child<QLabel>(u"lblDevNum"_s)->text(); }

  void openWindow()
  {
    m_window = std::make_unique<TfrmDevFinder>(m_demo->redirect(AppConfig{}), m_settings->store());
    m_window->show();
    QTRY_COMPARE_WITH_TIMEOUT(list()->model()->rowCount(), 8, 20000);
  }

  // The names the list shows, in its order.
  QStringList names() const
  {
    QStringList out;
    for (int r = 0; r < list()->model()->rowCount(); ++r)
      out << list()->model()->index(r, 1).data().toString();
    return out;
  }
  int rowNamed(const QString &name) const { return static_cast<int>(names().indexOf(name)); }
  QModelIndex indexNamed(const QString &name, int column = 0) const
  {
    return list()->model()->index(rowNamed(name), column);
  }

  // Triggers an action by name; false when the window has none of that name or it is off.
  bool trigger(const QString &name)
  {
    auto *action = m_window->findChild<QAction *>(name);
    if (!action || !action->isEnabled())
      return false;
    action->trigger();
    return true;
  }

  // The row's context menu, opened as a right click on it does.
  QMenu *rowMenu(const QString &name)
  {
    const QRect cell = list()->visualRect(indexNamed(name));
    Q_EMIT list()->customContextMenuRequested(cell.center());
    return child<QMenu>(u"mnuRow"_s);
  }

  void activate()
  {
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
  }

private Q_SLOTS:
  // The demo's names are Chinese: a code page that holds them, whatever the system's is.
  void initTestCase() { QVERIFY(AnsiCodec::instance().setCodePage(u"UTF-8"_s)); }
  void cleanupTestCase() { AnsiCodec::instance().setCodePage(u"System"_s); }

  void init()
  {
    m_prompts.reset();
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_settings = std::make_unique<SettingsFile>();
    m_demo = std::make_unique<DemoNetwork>();
    QString error;
    QVERIFY2(m_demo->start(&error), qPrintable(error));
    openWindow();
  }

  void cleanup()
  {
    ClearModalAnswers();
    m_window.reset();
    m_demo.reset();
    m_prompts.reset();
    m_settings.reset();
  }

  // The column captions the list shows, in order.
  QStringList titles() const
  {
    QStringList out;
    for (int c = 0; c < list()->model()->columnCount(); ++c)
      out << list()->model()->headerData(c, Qt::Horizontal).toString();
    return out;
  }

  // Five columns by default (family, name, address, model, serial number); the others from the
  // header's menu, kept with their widths for the next window, which starts unsorted whatever
  // the last one showed. A column left out is not there for assistive technology either.
  void columnsChosenFromTheHeaderAreKept()
  {
    QCOMPARE(titles(), (QStringList{u"系列"_s, u"名称"_s, u"IP 地址"_s, u"型号"_s, u"序列号"_s}));
    QCOMPARE(QAccessible::queryAccessibleInterface(list())->tableInterface()->columnCount(), 5);
    Q_EMIT header()->customContextMenuRequested(QPoint(5, 5));
    auto *menu = child<QMenu>(u"mnuColumns"_s);
    QVERIFY(menu && menu->isVisible());
    QVERIFY2(!m_window->findChild<QAction *>(u"actColumn1"_s)->isEnabled(), "the name column stays");
    QVERIFY(trigger(u"actColumn3"_s)); // MAC
    QVERIFY(trigger(u"actColumn4"_s)); // HTTP port
    QVERIFY(trigger(u"actColumn0"_s)); // the series column goes
    menu->hide();
    const QStringList chosen{u"名称"_s, u"IP 地址"_s, u"MAC 地址"_s, u"HTTP 端口"_s, u"型号"_s, u"序列号"_s};
    QCOMPARE(titles(), chosen);
    QCOMPARE(QAccessible::queryAccessibleInterface(list())->tableInterface()->columnCount(), 6);
    const QModelIndexList lobby =
        list()->model()->match(list()->model()->index(0, 0), Qt::DisplayRole, u"Lobby"_s);
    QCOMPARE(lobby.size(), 1);
    QCOMPARE(lobby[0].siblingAtColumn(2).data().toString(), u"02:53:49:4B:35:01"_s);
    header()->resizeSection(0, 211);
    m_window->ListViewColumnClick(4); // the list's port column, shown fourth
    QCOMPARE(header()->sortIndicatorSection(), 3);
    m_window.reset();
    openWindow();
    QCOMPARE(titles(), chosen);
    QCOMPARE(header()->sectionSize(0), 211);
    QCOMPARE(header()->sortIndicatorSection(), -1);
  }

  // Stored columns that are no columns (another version's value, a hand edit) give the default.
  void storedColumnsThatAreNoneGiveTheDefault()
  {
    m_window.reset();
    m_settings->set(FinderSetting::Columns, u"AAAA/wAA 99 -1"_s);
    m_settings->set(FinderSetting::ColumnWidths, u"x 0"_s);
    openWindow();
    QCOMPARE(titles(), (QStringList{u"系列"_s, u"名称"_s, u"IP 地址"_s, u"型号"_s, u"序列号"_s}));
    QVERIFY(header()->sectionSize(0) > 10);
  }

  // Columns stored before the model and serial columns came (nine widths) get those two, which
  // show from the start; a choice stored since keeps them out when the user left them out.
  void columnsAddedSinceTheStoredChoiceShow_data()
  {
    QTest::addColumn<QString>("widths");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("stored with nine columns")
        << u"50 90 90 90 50 50 90 90 50"_s
        << QStringList{u"名称"_s, u"IP 地址"_s, u"MAC 地址"_s, u"型号"_s, u"序列号"_s};
    QTest::newRow("stored with eleven")
        << u"50 90 90 90 50 50 90 90 50 90 90"_s << QStringList{u"名称"_s, u"IP 地址"_s, u"MAC 地址"_s};
  }

  void columnsAddedSinceTheStoredChoiceShow()
  {
    QFETCH(QString, widths);
    QFETCH(QStringList, shown);
    m_window.reset();
    m_settings->set(FinderSetting::Columns, u"1 2 3"_s);
    m_settings->set(FinderSetting::ColumnWidths, widths);
    openWindow();
    QCOMPARE(titles(), shown);
  }

  // A click on a new column's header sorts the list by it, the HTTP port by number.
  void headerClickSortsByANewColumn()
  {
    QVERIFY(trigger(u"actColumn4"_s));
    QCOMPARE(titles().at(3), u"HTTP 端口"_s);
    Q_EMIT header()->sectionClicked(3);
    QList<int> ports;
    for (int r = 0; r < list()->model()->rowCount(); ++r)
      ports << list()->model()->index(r, 3).data().toString().toInt();
    QVERIFY2(std::is_sorted(ports.begin(), ports.end()), qPrintable(QDebug::toString(ports)));
    QVERIFY2(ports.first() != ports.last(), "the demo's cameras have ports of their own");
    QCOMPARE(header()->sortIndicatorSection(), 3);
  }

  // As the user types, the rows whose family, name, address or MAC contain the text (any case)
  // stay, and the count says how many of all.
  void filterKeepsMatchingRows_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("family") << u"k9"_s << QStringList{u"<b>Yard</b>"_s, u"前门 Front door"_s};
    QTest::newRow("name, other case") << u"hALL"_s << QStringList{u"大厅 Hall"_s};
    QTest::newRow("name in Chinese") << u"前门"_s << QStringList{u"前门 Front door"_s};
    QTest::newRow("address") << u"127.0.0.13"_s << QStringList{u"Warehouse"_s};
    QTest::newRow("MAC, other case") << u"4b:35"_s << QStringList{u"Lobby"_s};
    QTest::newRow("nothing") << u"no such camera"_s << QStringList{};
  }

  void filterKeepsMatchingRows()
  {
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    // Typed key by key; text a key cannot carry here as an input method hands it over.
    bool ascii = true;
    for (QChar c : text)
      ascii = ascii && c.unicode() < 0x80;
    if (ascii)
      QTest::keyClicks(filter(), text);
    else
      filter()->insert(text);
    QStringList now = names();
    now.sort();
    shown.sort();
    QCOMPARE(now, shown);
    QCOMPARE(count(), u"显示 %1 / 共 8"_s.arg(shown.size()));
    // Rows arriving meanwhile are judged too.
    m_window->btnsearchClick();
    QTRY_COMPARE_WITH_TIMEOUT(m_window->session().list().count(), 8, 10000);
    now = names();
    now.sort();
    QCOMPARE(now, shown);
    filter()->clear();
    QCOMPARE(list()->model()->rowCount(), 8);
    QVERIFY(count().endsWith(u'8'));
  }

  // Under a filter the chosen row is the list's own: the pane and Set addresses act on the
  // camera shown, and a chosen row the filter hides is let go, not swapped for a neighbour.
  void filteredRowsActOnTheirOwnCameras()
  {
    QTest::keyClicks(filter(), u"o"_s); // most names, not all
    const QString second = names().at(1);
    QVERIFY(SelectRowNamed(list(), second));
    QCOMPARE(child<QLineEdit>(u"edtname"_s)->text(), second);
    list()->selectionModel()->select(indexNamed(names().at(0)),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QString planned;
    SetNextModalAnswer([&planned](QDialog &d) {
      d.findChild<QLineEdit *>(u"edStart"_s)->setText(u"127.0.0.101"_s); // no camera's address
      d.findChild<QLineEdit *>(u"edMask"_s)->setText(u"255.255.255.0"_s);
      d.findChild<QPushButton *>(u"btnPreview"_s)->click();
      auto *table = d.findChild<QTableWidget *>(u"tblPlan"_s);
      for (int r = 0; table && r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
          planned += (table->item(r, c) ? table->item(r, c)->text() : QString()) + u'|';
      return int(QDialog::Rejected);
    });
    const QString firstIp = indexNamed(names().at(0), 2).data().toString();
    const QString secondIp = indexNamed(second, 2).data().toString();
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "spbSetAddressesClick"));
    QVERIFY2(planned.contains(firstIp) && planned.contains(secondIp) && planned.count(u"127.0.0."_s) <= 4,
             qPrintable(planned));
    // Typing on hides the chosen row: nothing is chosen, the pane is empty.
    filter()->clear();
    QVERIFY(SelectRowNamed(list(), u"Porch"_s));
    QTest::keyClicks(filter(), u"k9"_s);
    QVERIFY(!list()->selectionModel()->currentIndex().isValid());
    QCOMPARE(child<QLineEdit>(u"edtname"_s)->text(), QString());
    QVERIFY(!child<QPushButton>(u"btnapply"_s)->isEnabled());
  }

  // A row's menu acts on the row under the pointer.
  void rowMenuActions()
  {
    QVERIFY(SelectRowNamed(list(), u"Porch"_s));
    QMenu *menu = rowMenu(u"Lobby"_s);
    QVERIFY(menu && menu->isVisible());
    QCOMPARE(child<QLineEdit>(u"edtname"_s)->text(), u"Lobby"_s);
    QVERIFY(trigger(u"actCopyAddress"_s));
    QCOMPARE(QGuiApplication::clipboard()->text(), u"127.0.0.14"_s);
    QVERIFY(trigger(u"actCopyMac"_s));
    QCOMPARE(QGuiApplication::clipboard()->text(), u"02:53:49:4B:35:01"_s);
    QVERIFY(trigger(u"actCopyRow"_s));
    QCOMPARE(QGuiApplication::clipboard()->text(), u"K5\tLobby\t127.0.0.14\tK5-SIM\t\n"_s); // no serial
    QVERIFY(trigger(u"actOpenPage"_s));
    QCOMPARE(m_prompts->openedUrls.size(), 1);
    QCOMPARE(m_prompts->openedUrls[0].host(), u"127.0.0.14"_s);
    QVERIFY(m_prompts->boxes.isEmpty());
    // Without a browser, a box shows the address to copy.
    m_prompts->browserAvailable = false;
    QVERIFY(trigger(u"actOpenPage"_s));
    QCOMPARE(m_prompts->boxes.size(), 1);
    QVERIFY2(m_prompts->boxes[0].text.contains(m_prompts->openedUrls[1].toDisplayString()),
             qPrintable(m_prompts->boxes[0].text));
    m_prompts->browserAvailable = true;
    m_prompts->boxes.clear();
    QCOMPARE(m_window->findChild<QAction *>(u"actWireless"_s)->isEnabled(),
             child<QPushButton>(u"btnsetwifi"_s)->isEnabled());
    menu->hide();
    QVERIFY2(!trigger(u"actRemoveRow"_s) || m_window->session().list().count() == 8,
             "a camera that answers keeps its row");
    QVERIFY(trigger(u"actSearchAgain"_s));
    QCOMPARE(m_window->session().list().count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(list()->model()->rowCount(), 8, 10000);
  }

  // Keys: Ctrl+C copies the chosen rows, Enter opens the row's page, F5 searches afresh, Ctrl+F
  // goes to the filter.
  void keys()
  {
    activate();
    QVERIFY(SelectRowNamed(list(), u"Lobby"_s));
    list()->selectionModel()->select(indexNamed(u"Porch"_s),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    lines.sort();
    QCOMPARE(lines, (QStringList{u"K5\tLobby\t127.0.0.14\tK5-SIM\t"_s, u"W4\tPorch\t127.0.0.15\t\t"_s}));
    QVERIFY(SelectRowNamed(list(), u"Warehouse"_s));
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(m_prompts->openedUrls.size(), 1);
    QCOMPARE(m_prompts->openedUrls[0].host(), u"127.0.0.13"_s);
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(filter()->hasFocus());
    QTest::keyClick(filter(), Qt::Key_F5);
    QCOMPARE(m_window->session().list().count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(list()->model()->rowCount(), 8, 10000);
  }

  // The new texts in each language: a column's caption, the count under a filter, a menu entry.
  void texts_data()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("copyRow");
    QTest::newRow("ENU") << u"ENU"_s << u"Adapter"_s << u"2 of 8 shown"_s << u"Copy row"_s;
    QTest::newRow("CHS") << u"CHS"_s << u"网卡"_s << u"显示 2 / 共 8"_s << u"复制行"_s;
    QTest::newRow("CHT") << u"CHT"_s << u"網卡"_s << u"顯示 2 / 共 8"_s << u"複製行"_s;
    QTest::newRow("KOREA") << u"KOREA"_s << u"네트워크 카드"_s << u"8개 중 2개 표시"_s << u"행 복사"_s;
  }

  void texts()
  {
    QFETCH(QString, code);
    QFETCH(QString, column);
    QFETCH(QString, count);
    QFETCH(QString, copyRow);
    m_window.reset(); // two finders cannot hold the same answer ports
    InstallLanguage(code);
    auto restore = qScopeGuard([] { InstallLanguage(u"CHS"_s); });
    openWindow();
    QVERIFY(trigger(u"actColumn8"_s));
    QCOMPARE(list()->model()->headerData(3, Qt::Horizontal).toString(), column);
    QTest::keyClicks(filter(), u"k9"_s);
    QCOMPARE(this->count(), count);
    QCOMPARE(m_window->findChild<QAction *>(u"actCopyRow"_s)->text(), copyRow);
  }

  // A camera that misses two search cycles shows dimmed, says so to screen readers, and its
  // row can then be removed by hand; a row whose camera answers cannot.
  void silentCameraDimsAndCanBeRemoved()
  {
    activate();
    QVERIFY(SelectRowNamed(list(), u"前门 Front door"_s));
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Delete);
    QCOMPARE(m_window->session().list().count(), 8);
    const QColor normal = indexNamed(u"Dock"_s).data(Qt::ForegroundRole).value<QBrush>().color();
    m_demo->simulator().stop();
    QTest::qWait(300); // answers already on their way come in
    for (int tick = 0; tick < 3; ++tick)
      m_window->Timer1Timer();
    const QModelIndex silent = indexNamed(u"前门 Front door"_s, 1);
    QVERIFY(silent.isValid());
    const QBrush dim = silent.data(Qt::ForegroundRole).value<QBrush>();
    QCOMPARE(dim.color(), QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
    QVERIFY(dim.color() != normal);
    QCOMPARE(silent.data(Qt::AccessibleDescriptionRole).toString(), u"没有应答"_s);
    // What a screen reader reads from the list's cell.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(list());
    QVERIFY(table && table->tableInterface());
    QAccessibleInterface *cell = table->tableInterface()->cellAt(silent.row(), 1);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), u"前门 Front door (没有应答)"_s);
    QTest::keyClick(list(), Qt::Key_Delete);
    QCOMPARE(rowNamed(u"前门 Front door"_s), -1);
    QCOMPARE(child<QLineEdit>(u"edtname"_s)->text(), QString());
  }
};

QTEST_MAIN(TestConveniences)
#include "tst_conveniences.moc"
