#include "app/DemoNetwork.h"
#include "core/AnsiCodec.h"
#include "core/LanguageCode.h"
#include "discovery/search/SearchSession.h"
#include "gui/ModalSeam.h"
#include "sim/SimCamera.h"
#include "sim/Simulator.h"
#include "sim/web/SimWebServer.h"
#include "tests/support/ControlNamed.h"
#include "tests/support/FamilySockets.h"
#include "tests/support/ListRows.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/SettingsFile.h"
#include "tests/support/UnderWine.h"
#include "wizard/DevWizard.h"
#include "wizard/ManualSetIP.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// The computer as the tests see it: one adapter on the demo cameras' network (all of 127/8).
bool loopbackAdapter(AdapterList &list)
{
  auto card = std::make_unique<AdapterRecord>();
  card->setIP(u"127.0.5.1");
  card->setMask(u"255.0.0.0");
  card->setGateway(u"127.0.0.254");
  card->setDns1(u"127.0.0.53");
  list.push_back(std::move(card));
  return true;
}

// Answers the account prompt: checks the presets, types the simulated cameras' password.
ModalAnswer accountAnswer(const QString &expectedPassword, bool *presetsRight = nullptr)
{
  return [expectedPassword, presetsRight](QDialog &d) {
    auto *user = d.findChild<QLineEdit *>(u"edUser"_s);
    auto *pwd = d.findChild<QLineEdit *>(u"edPwd"_s);
    if (presetsRight)
      *presetsRight = user->text() == u"admin"_s && pwd->text() == expectedPassword;
    pwd->setText(u"admin"_s);
    QTest::mouseClick(d.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
    return int(QDialog::Accepted);
  };
}

// The title a platform shows for a window or message box: Qt appends the application display
// name to it whenever one is set ("Caption - Name"; some Qt versions even when the caption is
// that name already).
QString shownTitle(const QString &title)
{
  // A display name never set reads as the application name, and follows it.
  const QString name = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(name + u"-probe"_s);
  const bool displayNameSet =
      QGuiApplication::applicationDisplayName() != QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(name);
  return displayNameSet ? title + u" - "_s + QGuiApplication::applicationDisplayName() : title;
}

QString accessibleName(QObject *object)
{
  QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
  return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace

// The wizard driven as a user drives it, on the demo's simulated cameras (loopback only),
// with its settings in a file of its own.
class TestWizard : public QObject
{
  Q_OBJECT

  std::unique_ptr<DemoNetwork> m_demo;
  std::unique_ptr<TfrmDev> m_window;
  std::unique_ptr<ScriptedPrompts> m_prompts;
  std::unique_ptr<SettingsFile> m_settings;

  void open()
  {
    AppConfig config;
    config.webTimeoutSeconds = 1;
    config.setAnswerTimeoutMs = 2000;
    m_window = std::make_unique<TfrmDev>(m_demo->redirect(config), m_settings->store());
    m_window->setAdapterSource(&loopbackAdapter);
    m_window->show();
  }

  template <typename T> T *child(const char *name) const { return ControlNamed<T>(*m_window, name); }
  QTreeView *list() const { return child<QTreeView>("lvdata"); }
  QString currentPage() const { return child<QStackedWidget>("pages")->currentWidget()->objectName(); }
  SimCamera *camera(const QString &name) const
  {
    for (qsizetype i = 0; i < m_demo->simulator().cameraCount(); ++i)
      if (m_demo->simulator().camera(i)->setup().name == name)
        return m_demo->simulator().camera(i);
    qFatal("no camera %s", qPrintable(name));
  }

  bool select(const QString &name) { return SelectRowNamed(list(), name); }

  // Wizard mode, page 2 with every camera listed, the camera chosen, page 3 checked.
  bool toPage3(const QString &name)
  {
    m_window->btngeniusmodeClick();
    m_window->btnNextClick();
    if (!QTest::qWaitFor([this] { return list()->model() && list()->model()->rowCount() == 8; }, 10000))
      return false;
    if (!select(name))
      return false;
    m_window->btnNextClick();
    return QTest::qWaitFor([this] { return !m_window->isChecking(); }, 20000) && m_window->step() == 3;
  }

  // Clicks as a user makes them ("wizard", "advanced", "next", "prev"; "select" chooses the
  // camera Lobby once it is listed), each waiting for an access check it starts.
  bool clickThrough(const QString &clicks)
  {
    for (const QString &click : clicks.split(u' ', Qt::SkipEmptyParts)) {
      if (click == u"wizard")
        m_window->btngeniusmodeClick();
      else if (click == u"advanced")
        m_window->btnadvanceClick();
      else if (click == u"next")
        m_window->btnNextClick();
      else if (click == u"prev")
        m_window->btnprevClick();
      else if (click == u"select" && !QTest::qWaitFor([this] { return select(u"Lobby"_s); }, 10000))
        return false;
      if (!QTest::qWaitFor([this] { return !m_window->isChecking(); }, 20000))
        return false;
    }
    return true;
  }

  bool socketsActive() const
  {
    SearchSession *s = m_window->session();
    return s && IsActive(*s, Sock::K9) && IsActive(*s, Sock::W4Receiver) && IsActive(*s, Sock::K5Listener);
  }
  bool socketsInactive() const
  {
    SearchSession *s = m_window->session();
    for (NamedSocket c : Sock::kAll)
      if (s && IsActive(*s, c))
        return false;
    return true;
  }

  // One-key keeps the camera's mask and gateway while its third part moves to the computer's
  // (127.0.0.x to 127.0.5.x on the demo's /24 networks), so the gateway is left outside the new
  // subnet and the warning says so. Tests that mean to set answer it "Set anyway"; the boxes
  // after it are theirs.
  void oneKeySetAnyway()
  {
    const qsizetype before = m_prompts->boxes.size();
    m_prompts->nextBoxAnswers.push_back(MsgBox::IdOk);
    m_window->btnQsetClick();
    QVERIFY(m_prompts->boxes.size() > before);
    const ScriptedPrompts::Box warning = m_prompts->boxes.takeAt(before);
    QCOMPARE(warning.proceed, u"Set anyway"_s);
    QVERIFY2(
        warning.text.contains(u"The gateway 127.0.0.254 is outside the subnet of the new address 127.0.5."_s),
        qPrintable(warning.text));
  }

private Q_SLOTS:
  // The demo's names are Chinese: a code page that holds them, whatever the system's is.
  void initTestCase() { QVERIFY(AnsiCodec::instance().setCodePage(u"UTF-8"_s)); }
  void cleanupTestCase() { AnsiCodec::instance().setCodePage(u"System"_s); }

  void init()
  {
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_settings = std::make_unique<SettingsFile>();
    m_demo = std::make_unique<DemoNetwork>();
    QString error;
    QVERIFY2(m_demo->start(&error), qPrintable(error));
  }

  void cleanup()
  {
    ClearModalAnswers();
    m_window.reset(); // before the next wizard binds the answer ports
    m_demo.reset();
    m_prompts.reset();
    m_settings.reset();
  }

  // The step machine as a table: the clicks from the start, then where the wizard is.
  void stepMachine_data()
  {
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("prevShown");
    QTest::addColumn<bool>("nextShown");
    QTest::addColumn<bool>("nextEnabled");
    QTest::addColumn<QString>("search"); // "none": no search objects; "on"/"off": the sockets
    QTest::newRow("start page") << "" << 0 << "Panel5" << false << false << true << "none";
    QTest::newRow("wizard mode: page 1, sockets closed")
        << "wizard" << 1 << "pnlconnect" << true << true << true << "off";
    // Page 2's Next waits for a chosen camera, its tool tip saying so.
    QTest::newRow("page 2 searches") << "wizard next" << 2 << "pnlsearch" << true << true << false << "on";
    QTest::newRow("next without a selection stays on page 2")
        << "wizard next next" << 2 << "pnlsearch" << true << true << false << "on";
    QTest::newRow("page 2 with a chosen camera")
        << "wizard next select" << 2 << "pnlsearch" << true << true << true << "on";
    QTest::newRow("page 3 with a reachable camera")
        << "wizard next select next" << 3 << "pnlsetip" << true << true << true << "off";
    QTest::newRow("page 4: the last, next disabled")
        << "wizard next select next next" << 4 << "pnlcheckdns" << true << true << false << "off";
    QTest::newRow("page 4 back to 3 keeps its result")
        << "wizard next select next next prev" << 3 << "pnlsetip" << true << true << true << "off";
    QTest::newRow("page 3 back to 2 searches again")
        << "wizard next select next prev" << 2 << "pnlsearch" << true << true << true << "on";
    QTest::newRow("page 2 back to 1 closes the sockets")
        << "wizard next prev" << 1 << "pnlconnect" << true << true << true << "off";
    QTest::newRow("back to the start page frees the search")
        << "wizard next prev prev" << 0 << "Panel5" << false << false << true << "none";
    QTest::newRow("advanced mode: the finder on the start page")
        << "advanced" << 0 << "Panel5" << true << true << false << "none";
    QTest::newRow("prev closes the finder")
        << "advanced prev" << 0 << "Panel5" << false << false << true << "none";
    QTest::newRow("wizard mode after the finder")
        << "advanced prev wizard next" << 2 << "pnlsearch" << true << true << false << "on";
  }

  void stepMachine()
  {
    QFETCH(QString, clicks);
    QFETCH(int, step);
    QFETCH(QString, page);
    QFETCH(bool, prevShown);
    QFETCH(bool, nextShown);
    QFETCH(bool, nextEnabled);
    QFETCH(QString, search);
    open();
    QVERIFY(clickThrough(clicks));
    QCOMPARE(m_window->step(), step);
    QCOMPARE(currentPage(), page);
    QCOMPARE(!child<QPushButton>("btnprev")->isHidden(), prevShown);
    QCOMPARE(!child<QPushButton>("btnNext")->isHidden(), nextShown);
    QCOMPARE(child<QPushButton>("btnNext")->isEnabled(), nextEnabled);
    QCOMPARE(child<QPushButton>("btnNext")->toolTip().isEmpty(), nextEnabled || step != 2);
    if (search == u"none")
      QVERIFY(!m_window->session());
    else
      QVERIFY(search == u"on" ? socketsActive() : socketsInactive());
    const bool finder = clicks.endsWith(u"advanced");
    QCOMPARE(m_window->ActiveFinder() != nullptr, finder);
    QCOMPARE(m_window->advancedMode(), finder);
    QCOMPARE(!child<QWidget>("pnlmodes")->isHidden(), !finder);
    if (finder) // the finder searches with sockets of its own
      QTRY_VERIFY_WITH_TIMEOUT(m_window->findChild<QTreeView *>(u"ListView"_s)->model()->rowCount() == 8,
                               10000);
  }

  // Every page's title and whether it searches (the one-second tick runs on page 2 only), on
  // the way forward and back.
  void pagesTitledAndSearchingAsTheirRowSays_data()
  {
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("ticking");
    QTest::newRow("start page") << "" << u"Select Mode"_s << false;
    QTest::newRow("page 1") << "wizard" << u"Step 1：Connect cable"_s << false;
    QTest::newRow("page 2") << "wizard next" << u"Step 2：Select Device"_s << true;
    QTest::newRow("page 2, next without a selection")
        << "wizard next next" << u"Step 2：Select Device"_s << true;
    QTest::newRow("page 3") << "wizard next select next" << u"Step 3：Set IP Address"_s << false;
    QTest::newRow("page 4") << "wizard next select next next" << u"Step 4：Pivora Download"_s << false;
    QTest::newRow("page 4 back to 3")
        << "wizard next select next next prev" << u"Step 3：Set IP Address"_s << false;
    QTest::newRow("page 3 back to 2") << "wizard next select next prev" << u"Step 2：Select Device"_s << true;
    QTest::newRow("page 2 back to 1") << "wizard next prev" << u"Step 1：Connect cable"_s << false;
    QTest::newRow("back to the start page") << "wizard next prev prev" << u"Select Mode"_s << false;
    QTest::newRow("advanced mode keeps the title") << "advanced" << u"Select Mode"_s << false;
    QTest::newRow("prev from the finder") << "advanced prev" << u"Select Mode"_s << false;
  }

  void pagesTitledAndSearchingAsTheirRowSays()
  {
    QFETCH(QString, clicks);
    QFETCH(QString, title);
    QFETCH(bool, ticking);
    open();
    QVERIFY(clickThrough(clicks));
    QCOMPARE(child<QLabel>("Label1")->text(), title);
    QCOMPARE(child<QTimer>("tmr1")->isActive(), ticking);
  }

  void page2ListsEveryFamilyInTenColumnsAndKeepsRowsOverPageOne()
  {
    open();
    m_window->btngeniusmodeClick();
    m_window->btnNextClick();
    QTRY_COMPARE_WITH_TIMEOUT(list()->model()->rowCount(), 8, 10000);
    QCOMPARE(list()->model()->columnCount(), 10);
    QStringList captions;
    for (int r = 0; r < 6; ++r)
      captions << list()->model()->index(r, 0).data().toString();
    captions.sort();
    QCOMPARE(captions, (QStringList{u"K5"_s, u"K9"_s, u"K9"_s, u"N2"_s, u"W"_s, u"W4"_s}));
    QVERIFY2(select(u"<b>Yard</b>"_s), "a camera name is listed as it is, never as markup");
    m_window->btnprevClick();
    m_window->btnNextClick();
    QCOMPARE(list()->model()->rowCount(), 8);
    // The address column sorts by number: ascending, then descending.
    m_window->lvdataColumnClick(2);
    QCOMPARE(list()->model()->index(0, 2).data().toString(), u"127.0.0.11"_s);
    m_window->lvdataColumnClick(2);
    QCOMPARE(list()->model()->index(0, 2).data().toString(), u"127.0.0.18"_s);
  }

  // A chosen camera that stops answering takes its highlight with it, on any row: Qt must not
  // move the highlight to a neighbour that Next would not take to page 3.
  void chosenRowLeavingLeavesNothingHighlighted_data()
  {
    QTest::addColumn<int>("position");
    QTest::newRow("first row") << 0;
    QTest::newRow("a middle row") << 3;
    QTest::newRow("last row") << 5;
  }

  void chosenRowLeavingLeavesNothingHighlighted()
  {
    QFETCH(int, position);
    open();
    m_window->btngeniusmodeClick();
    m_window->btnNextClick();
    QTRY_COMPARE_WITH_TIMEOUT(list()->model()->rowCount(), 8, 10000);
    QVERIFY(select(list()->model()->index(position, 1).data().toString()));
    m_window->session()->list().removeAt(position); // what aging does to a silent camera's row
    QItemSelectionModel *selection = list()->selectionModel();
    QVERIFY(selection->selectedRows().isEmpty());
    QVERIFY(!selection->currentIndex().isValid());
    m_window->btnNextClick();
    QCOMPARE(m_window->step(), 2);
    // A row chosen afterwards is the one Next takes.
    const QString next = list()->model()->index(0, 1).data().toString();
    QVERIFY(select(next));
    QCOMPARE(selection->selectedRows(1).value(0).data().toString(), next);
    m_window->btnNextClick();
    QCOMPARE(m_window->step(), 3);
    QCOMPARE(FromAnsi(m_window->Data().szName), next);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isChecking(), 20000);
  }

  void settingsAtStart_data()
  {
    QTest::addColumn<QVariant>("language");
    QTest::addColumn<QVariant>("mode");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("boxIndex");
    QTest::addColumn<bool>("finder");
    QTest::newRow("nothing stored: English, start page") << QVariant() << QVariant() << "ENU" << 0 << false;
    QTest::newRow("Language 1") << QVariant(1) << QVariant(0) << "CHS" << 1 << false;
    QTest::newRow("Language 3") << QVariant(3) << QVariant() << "KOREA" << 3 << false;
    QTest::newRow("Language 7: Korean, no entry") << QVariant(7) << QVariant() << "KOREA" << -1 << false;
    QTest::newRow("Language -1: Korean, no entry") << QVariant(-1) << QVariant() << "KOREA" << -1 << false;
    QTest::newRow("Mode 1 opens the finder") << QVariant(2) << QVariant(1) << "CHT" << 2 << true;
    QTest::newRow("Mode 2 is the start page") << QVariant() << QVariant(2) << "ENU" << 0 << false;
  }

  void settingsAtStart()
  {
    QFETCH(QVariant, language);
    QFETCH(QVariant, mode);
    QFETCH(QString, code);
    QFETCH(int, boxIndex);
    QFETCH(bool, finder);
    if (language.isValid())
      m_settings->set(u"Language"_s, language);
    if (mode.isValid())
      m_settings->set(u"Mode"_s, mode);
    open();
    QCOMPARE(CurrentLanguageCode(), code);
    QCOMPARE(child<QComboBox>("cbblan")->currentIndex(), boxIndex);
    QCOMPARE(m_window->ActiveFinder() != nullptr, finder);
    QCOMPARE(child<QCheckBox>("chkadvance")->isChecked(), finder);
    if (finder)
      QCOMPARE(m_settings->value(u"Mode"_s).toInt(), 1);
  }

  void choicesAreStoredAtOnce()
  {
    open();
    auto *box = child<QComboBox>("cbblan");
    box->setCurrentIndex(2);
    Q_EMIT box->activated(2);
    QCOMPARE(m_settings->value(u"Language"_s).toInt(), 2);
    QCOMPARE(CurrentLanguageCode(), u"CHT"_s);
    child<QCheckBox>("chkadvance")->click();
    QCOMPARE(m_settings->value(u"Mode"_s).toInt(), 1);
    child<QCheckBox>("chkadvance")->click();
    QCOMPARE(m_settings->value(u"Mode"_s).toInt(), 0);
  }

  void languageSwitchRetitlesEverything_data()
  {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("wizardButton");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("appTitle");
    QTest::addColumn<QString>("seriesColumn");
    QTest::addColumn<QString>("appleCaption");
    QTest::addColumn<QString>("manualIpLabel"); // the manual dialog, made after the switch
    QTest::newRow("ENU") << 0 << u"&Wizard Mode"_s << u"Velmora Ipcam Finder "_s
                         << u"Search IP Camera  Finder"_s << u"Series"_s << u"For Apple "_s
                         << u"Current IP:"_s;
    QTest::newRow("CHS") << 1 << u"精灵模式(&W)"_s << u"Velmora网络摄像机搜索软件"_s << u"网络摄像机*查找器"_s
                         << u"系列"_s << u"苹果"_s << u"当前IP:"_s;
    QTest::newRow("CHT") << 2 << u"精靈模式(&W)"_s << u"Velmora網絡攝像機搜索軟件"_s << u"網絡攝像機*查找器"_s
                         << u"系列"_s << u"蘋果"_s << u"當前IP:"_s;
    QTest::newRow("KOREA: no Chinese left in the captions")
        << 3 << u"최적화모드(&W)"_s << u"장치검색"_s << u"IP카메라*검색기"_s << u"시리즈"_s << u"Apple용"_s
        << u"현재 IP:"_s;
  }

  // In advanced mode on a first start (no kept place), the finder inside the main window shows
  // at least ten rows and the whole address column, in every language.
  void advancedModeShowsTenRowsAndWholeAddresses_data()
  {
    QTest::addColumn<int>("language");
    for (int index = 0; index < 4; ++index)
      QTest::addRow("language %d", index) << index;
  }
  void advancedModeShowsTenRowsAndWholeAddresses()
  {
    QFETCH(int, language);
    m_settings->set(u"Language"_s, language);
    open();
    m_window->btnadvanceClick();
    QVERIFY(m_window->ActiveFinder());
    auto *view = m_window->ActiveFinder()->findChild<QTreeView *>(u"ListView"_s);
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->model()->rowCount(), 8, 10000);
    const int rowHeight = view->sizeHintForRow(0);
    QVERIFY2(view->viewport()->height() >= 10 * rowHeight,
             qPrintable(u"%1 px for rows of %2 px"_s.arg(view->viewport()->height()).arg(rowHeight)));
    const int needed = view->fontMetrics().horizontalAdvance(u"255.255.255.255"_s);
    QVERIFY2(view->header()->sectionSize(2) >= needed,
             qPrintable(u"%1 px for %2 px"_s.arg(view->header()->sectionSize(2)).arg(needed)));
  }

  void languageSwitchRetitlesEverything()
  {
    QFETCH(int, index);
    QFETCH(QString, wizardButton);
    QFETCH(QString, title);
    QFETCH(QString, appTitle);
    QFETCH(QString, seriesColumn);
    QFETCH(QString, appleCaption);
    QFETCH(QString, manualIpLabel);
    m_settings->set(u"Language"_s, index == 0 ? 1 : 0); // start in another language
    open();
    m_window->btnadvanceClick(); // a window already open keeps its texts
    const QString finderTitle = m_window->ActiveFinder()->findChild<QPushButton *>(u"btnsearch"_s)->text();
    m_window->cbblanChange(index);
    QCOMPARE(child<QPushButton>("btngeniusmode")->text(), wizardButton);
    QCOMPARE(m_window->windowTitle(), title);
    QCOMPARE(shownTitle(m_window->windowTitle()), title); // once, nothing appended
    QCOMPARE(accessibleName(qApp), appTitle);             // the program as screen readers name it
    QCOMPARE(child<QLabel>("lbApple")->text(), appleCaption);
    QCOMPARE(child<QLabel>("Label2")->text(), u"Display Language"_s);
    QCOMPARE(m_window->ActiveFinder()->findChild<QPushButton *>(u"btnsearch"_s)->text(), finderTitle);
    m_window->btnprevClick();
    m_window->btngeniusmodeClick();
    QCOMPARE(list()->model()->headerData(0, Qt::Horizontal).toString(), seriesColumn);
    TfrmManualSetIP manual(TDevInfo{}, nullptr);
    QCOMPARE(manual.findChild<QLabel *>(u"lbl2"_s)->text(), manualIpLabel);
    QCOMPARE(shownTitle(manual.windowTitle()), manual.windowTitle());
  }

  void searchedLabelIsOneLine_data()
  {
    QTest::addColumn<int>("language");
    QTest::newRow("ENU") << 0;
    QTest::newRow("CHS") << 1;
    QTest::newRow("CHT") << 2;
    QTest::newRow("KOREA") << 3;
  }

  void searchedLabelIsOneLine()
  {
    QFETCH(int, language);
    m_settings->set(u"Language"_s, language);
    open();
    m_window->btngeniusmodeClick();
    m_window->btnNextClick();
    auto *label = child<QLabel>("lbl8");
    QTRY_VERIFY(label->isVisible());
    const QFontMetrics fm = label->fontMetrics();
    QVERIFY2(label->height() < 2 * fm.lineSpacing(), qPrintable(label->text()));
    QVERIFY2(label->width() >= fm.horizontalAdvance(label->text()), qPrintable(label->text()));
  }

  // The main window is announced as the program's window, and what it and a message box show
  // as their titles is their own caption, once.
  void windowsAsScreenReadersSeeThem()
  {
    open();
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(m_window.get());
    QVERIFY(frame);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), m_window->windowTitle());
    QVERIFY(frame->childCount() > 0);

    m_prompts.reset(); // Qt's own message box
    QString shown;
    QTimer::singleShot(0, m_window.get(), [&shown] {
      if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        shown = shownTitle(box->windowTitle());
        box->accept();
      }
    });
    ShowMsgBox(m_window.get(), u"text"_s, u"Information"_s, MsgBox::Ok | MsgBox::IconInformation);
    QCOMPARE(shown, u"Information"_s);
  }

  // One-key set per family: the address gets the third part of the computer's address on the
  // camera's network (127.0.5.1), the account prompt its presets, the camera its new address,
  // and the wizard goes back to a fresh search.
  void oneKeySet_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<QString>("presetPassword");
    QTest::addColumn<QString>("box");
    QTest::newRow("K9: success box") << "前门 Front door" << true << ""
                                     << "Set Succeeful!";
    QTest::newRow("K5: password preset") << "Lobby" << true << "admin"
                                         << "";
    QTest::newRow("W") << "Warehouse" << true << ""
                       << "";
    QTest::newRow("W4") << "Porch" << true << ""
                        << "";
    QTest::newRow("K8: no account needed") << "Dock" << false << ""
                                           << "";
  }

  void oneKeySet()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders, "K9: success box", "W4");
    QFETCH(QString, name);
    QFETCH(bool, prompt);
    QFETCH(QString, presetPassword);
    QFETCH(QString, box);
    open();
    QVERIFY(toPage3(name));
    const QString before = camera(name)->setup().ip;
    QString expected = before;
    expected.replace(u"127.0.0."_s, u"127.0.5."_s);
    bool presetsRight = false;
    if (prompt)
      SetNextModalAnswer(accountAnswer(presetPassword, &presetsRight));
    oneKeySetAnyway();
    QCOMPARE(PendingModalAnswers(), 0);
    QVERIFY(!prompt || presetsRight);
    QCOMPARE(m_window->sentData().szIP, expected.toLatin1());
    QCOMPARE(m_window->step(), 2);
    QVERIFY(socketsActive());
    QTRY_COMPARE_WITH_TIMEOUT(camera(name)->setup().ip, expected, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(select(name), 10000); // listed again, at its new address
    if (!box.isEmpty()) {
      QTRY_VERIFY(!m_prompts->boxes.isEmpty());
      QCOMPARE(m_prompts->boxes.last().text, box);
    } else {
      QTest::qWait(200);
      QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(m_prompts->boxes.value(0).text));
    }
  }

  // The Set… operations a standard camera took, in order.
  QStringList onvifApplied(const QString &name) const
  {
    QStringList ops;
    for (const SimEvent &e : camera(name)->events())
      if (e.kind == SimEvent::Kind::Applied)
        ops << e.note.section(u' ', 0, 0);
    return ops;
  }

  // A standard camera from the wizard: the account first, its settings read with it, then
  // only the address goes (one-key) or what the manual dialog changed, without a second
  // prompt; the result lists each request. The page stays (the camera is not relisted).
  void standardCameraOneKeyAndManualSet()
  {
    open();
    const QString hall = u"大厅 Hall"_s;
    QVERIFY(toPage3(hall));
    const QString before = camera(hall)->setup().ip;
    QString expected = before;
    expected.replace(u"127.0.0."_s, u"127.0.5."_s);
    bool presetsRight = false;
    SetNextModalAnswer(accountAnswer(QString(), &presetsRight)); // no maker's default here
    m_prompts->nextBoxAnswers.push_back(MsgBox::IdOk); // the gateway left outside, see oneKeySetAnyway
    m_window->btnQsetClick();
    QCOMPARE(PendingModalAnswers(), 0);
    QVERIFY(presetsRight);
    QTRY_COMPARE_WITH_TIMEOUT(camera(hall)->setup().ip, expected, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_prompts->boxes.size() == 2, 10000); // the warning, then the result
    QVERIFY2(m_prompts->boxes.last().text.contains(u"SetNetworkInterfaces: done"_s),
             qPrintable(m_prompts->boxes.last().text));
    QCOMPARE(onvifApplied(hall), QStringList{u"SetNetworkInterfaces"_s});
    QCOMPARE(m_window->step(), 3);

    // Manual: chosen again where it now is, read again there, the dialog filled from that read.
    m_window->btnprevClick();
    auto listedAt = [&](const QString &ip) {
      const QAbstractItemModel *m = list()->model();
      for (int row = 0; m && row < m->rowCount(); ++row) {
        bool named = false, there = false;
        for (int col = 0; col < m->columnCount(); ++col) {
          named = named || m->index(row, col).data().toString() == hall;
          there = there || m->index(row, col).data().toString() == ip;
        }
        if (named && there)
          return true;
      }
      return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(listedAt(expected), 10000);
    QVERIFY(select(hall));
    m_window->btnNextClick();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isChecking(), 20000);
    QCOMPARE(m_window->step(), 3);
    camera(hall)->clearEvents();
    m_prompts->boxes.clear();
    // The account given before is kept for this session: no prompt, straight to the dialog.
    QString shownMask;
    SetNextModalAnswer([&shownMask](QDialog &d) {
      shownMask = d.findChild<QLineEdit *>(u"edtsubmask"_s)->text();
      d.findChild<QLineEdit *>(u"edtip"_s)->setText(u"127.0.6.16"_s);
      d.findChild<QPushButton *>(u"btnok"_s)->click();
      return d.result();
    });
    m_prompts->nextBoxAnswers.push_back(
        MsgBox::IdOk); // 127.0.6.16 is outside the gateway's and the PC's subnets
    m_window->btnManualSetClick();
    QTRY_COMPARE_WITH_TIMEOUT(PendingModalAnswers(), 0, 10000);
    QCOMPARE(shownMask, camera(hall)->setup().mask); // what the read gave, not an empty box
    QTRY_COMPARE_WITH_TIMEOUT(camera(hall)->setup().ip, u"127.0.6.16"_s, 10000);
    QCOMPARE(onvifApplied(hall), QStringList{u"SetNetworkInterfaces"_s});
  }

  // A new address that conflicts, one-key (the computer's own) or by hand (another listed
  // camera's): the warning comes before anything else; Cancel sends nothing and stays on the
  // page, "Set anyway" sends the address.
  void setWarnsOfConflicts_data()
  {
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("setAnyway");
    QTest::newRow("manual, Cancel") << true << false;
    QTest::newRow("manual, Set anyway") << true << true;
  }

  void setWarnsOfConflicts()
  {
    QFETCH(bool, manual);
    QFETCH(bool, setAnyway);
    open();
    const QString dock = u"Dock"_s; // K8: no account prompt between the warning and the set
    QVERIFY(toPage3(dock));
    // The one-key set never proposes a taken address (oneKeyProposesFreeAddress): only the
    // manual set can be given one.
    QVERIFY(manual);
    const QString target = camera(u"Lobby"_s)->setup().ip;
    const QString problem = u"The new address %1 is used by another listed camera: K5 Lobby"_s.arg(target);
    SetNextModalAnswer([target](QDialog &d) {
      d.findChild<QLineEdit *>(u"edtip"_s)->setText(target);
      d.findChild<QPushButton *>(u"btnok"_s)->click();
      return d.result();
    });
    m_prompts->nextBoxAnswers.push_back(setAnyway ? MsgBox::IdOk : MsgBox::IdCancel);
    manual ? m_window->btnManualSetClick() : m_window->btnQsetClick();
    QCOMPARE(PendingModalAnswers(), 0);
    QVERIFY(!m_prompts->boxes.isEmpty());
    QCOMPARE(m_prompts->boxes[0].proceed, u"Set anyway"_s);
    QVERIFY2(m_prompts->boxes[0].text.contains(problem), qPrintable(m_prompts->boxes[0].text));
    if (!setAnyway) {
      QCOMPARE(m_window->step(), 3);
      QTest::qWait(300);
      QVERIFY(camera(dock)->dataOf(SimEvent::Kind::Applied).isEmpty());
      return;
    }
    QCOMPARE(m_window->step(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(camera(dock)->setup().ip, target, 5000);
  }

  // The one-key set moves the camera into the subnet of this computer's adapter and onto an
  // address no one has: the third part's rule where it lands there on a free address, else
  // the adapter's network part with the camera's host part, else the next free address.
  void oneKeyProposesFreeAddress_data()
  {
    QTest::addColumn<QString>("pc");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("expected"); // %1: the camera's host number
    QTest::addColumn<int>("hostStep");     // added to the host number in `expected`
    QTest::newRow("third part's address is this computer's: the next free one")
        << u"127.0.5.%1"_s << u"255.255.255.0"_s << u"127.0.5.%1"_s << 1;
    QTest::newRow("third part outside the adapter's subnet: its network, the camera's host")
        << u"127.1.2.3"_s << u"255.255.0.0"_s << u"127.1.0.%1"_s << 0;
  }
  void oneKeyProposesFreeAddress()
  {
    QFETCH(QString, pc);
    QFETCH(QString, mask);
    QFETCH(QString, expected);
    QFETCH(int, hostStep);
    open();
    const QString dock = u"Dock"_s; // K8: no account prompt before the set
    QVERIFY(toPage3(dock));
    const int host = camera(dock)->setup().ip.section(u'.', 3).toInt();
    const QString pcAddress = pc.contains(u"%1"_s) ? pc.arg(host) : pc;
    const QString target = expected.arg(host + hostStep);
    m_window->setAdapterSource([pcAddress, mask](AdapterList &l) {
      loopbackAdapter(l);
      l.front()->setIP(pcAddress);
      l.front()->setMask(mask);
      return true;
    });
    // The camera keeps its gateway, which the new subnet may not hold: set anyway if warned.
    m_prompts->nextBoxAnswers.push_back(MsgBox::IdOk);
    m_window->btnQsetClick();
    for (const auto &box : m_prompts->boxes)
      QVERIFY2(box.text.contains(u"gateway"_s), qPrintable(box.text));
    QTRY_COMPARE_WITH_TIMEOUT(camera(dock)->setup().ip, target, 5000);
  }

  void oneKeySetRefusals()
  {
    open();
    QVERIFY(toPage3(u"Lobby"_s));
    // The computer already on the camera's third part: nothing to do, nothing sent. The
    // adapter is the one of the interface the camera answered on (loopback), though its subnet
    // holds no camera and a LAN adapter with a gateway is listed first.
    m_window->setAdapterSource([](AdapterList &l) {
      loopbackAdapter(l);
      l.front()->setIP(u"192.168.7.9");
      l.front()->setMask(u"255.255.255.0");
      l.front()->setGateway(u"192.168.7.1");
      loopbackAdapter(l);
      l.back()->setIP(u"127.0.0.1");
      l.back()->setMask(u"255.255.255.255");
      l.back()->setGateway(u"");
      return true;
    });
    m_window->btnQsetClick();
    QCOMPARE(m_prompts->boxes.size(), 1);
    QCOMPARE(m_prompts->boxes[0].text, u"It's same to the setting,don't need set again!"_s);
    QCOMPARE(m_prompts->boxes[0].type, unsigned(MsgBox::Ok | MsgBox::IconWarning));
    // Prompt cancelled: nothing sent, still on page 3.
    m_window->setAdapterSource(&loopbackAdapter);
    SetNextModalAnswer([](QDialog &) { return int(QDialog::Rejected); });
    m_window->btnQsetClick();
    QCOMPARE(m_window->step(), 3);
    QTest::qWait(300);
    QVERIFY(camera(u"Lobby"_s)->dataOf(SimEvent::Kind::Applied).isEmpty());
  }

  void k9RefusedLoginShowsTheErrorBox()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    open();
    QVERIFY(toPage3(u"<b>Yard</b>"_s));
    SetNextModalAnswer([](QDialog &d) {
      d.findChild<QLineEdit *>(u"edPwd"_s)->setText(u"wrong"_s);
      return int(QDialog::Accepted);
    });
    oneKeySetAnyway();
    QTRY_COMPARE(m_prompts->boxes.size(), 1);
    QCOMPARE(m_prompts->boxes[0].text, u"Set Failed，Username or Password is wrong!"_s);
    QCOMPARE(m_prompts->boxes[0].type, unsigned(MsgBox::Ok | MsgBox::IconError));
    QCOMPARE(camera(u"<b>Yard</b>"_s)->setup().ip, u"127.0.0.12"_s);
  }

  // A K9 or W4 set answered after the user left the list: the answer still counts, and the
  // socket kept for it closes once the set has ended.
  void setAnsweredAfterLeavingTheListCounts_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("box"); // empty: none
    QTest::newRow("K9: the success box, not \"not done\"") << "<b>Yard</b>"
                                                           << "Set Succeeful!";
    QTest::newRow("W4: the settings follow the accepted account") << "Porch"
                                                                  << "";
  }

  void setAnsweredAfterLeavingTheListCounts()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders, "K9: the success box, not \"not done\"",
                    "W4: the settings follow the accepted account");
    QFETCH(QString, name);
    QFETCH(QString, box);
    open();
    QVERIFY(toPage3(name));
    QString expected = camera(name)->setup().ip;
    expected.replace(u"127.0.0."_s, u"127.0.5."_s);
    SetNextModalAnswer(accountAnswer(QString()));
    oneKeySetAnyway();
    QCOMPARE(m_window->step(), 2);
    m_window->btnprevClick(); // before the camera's answer is read
    QCOMPARE(m_window->step(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(camera(name)->setup().ip, expected, 5000);
    if (!box.isEmpty()) {
      QTRY_VERIFY_WITH_TIMEOUT(!m_prompts->boxes.isEmpty(), 5000);
      QCOMPARE(m_prompts->boxes.last().text, box);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), 5000); // the set has ended
    QCOMPARE(m_prompts->boxes.size(), box.isEmpty() ? 0 : 1);
    QVERIFY(socketsInactive());
  }

  // A set waiting for its answer shows it: busy cursor, set buttons off (a second set would be
  // ignored). The wait ends on every path, the window's end included.
  void setWaitShowsAndAlwaysEnds_data()
  {
    QTest::addColumn<QString>("ending");
    QTest::newRow("no answer in time") << "time-out";
    QTest::newRow("back to the start page") << "start page";
    QTest::newRow("window closed") << "close";
    QTest::newRow("window destroyed") << "destroy";
  }

  void setWaitShowsAndAlwaysEnds()
  {
    QFETCH(QString, ending);
    open();
    QVERIFY(toPage3(u"<b>Yard</b>"_s));
    m_demo->simulator().stop(); // the camera hears nothing: the set waits its whole time-out
    SetNextModalAnswer(accountAnswer(QString()));
    oneKeySetAnyway();
    QCOMPARE(m_window->step(), 2);
    QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor);
    auto *qset = child<QPushButton>("btnQset");
    auto *manual = child<QPushButton>("btnManualSet");
    QVERIFY(!qset->isEnabled());
    QVERIFY(!manual->isEnabled());
    if (ending == u"time-out") {
      QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), 10000);
      QCOMPARE(m_prompts->boxes.size(), 1);
      QVERIFY2(m_prompts->boxes[0].text.startsWith(u"The setting was not made"_s),
               qPrintable(m_prompts->boxes[0].text));
      QVERIFY(qset->isEnabled() && manual->isEnabled());
    } else if (ending == u"start page") {
      m_window->btnprevClick();
      m_window->btnprevClick();
      QCOMPARE(m_window->step(), 0);
      QVERIFY(!QApplication::overrideCursor());
      QVERIFY(qset->isEnabled() && manual->isEnabled());
    } else if (ending == u"close") {
      m_window->close();
      QVERIFY(!QApplication::overrideCursor());
    } else {
      m_window.reset();
      QVERIFY(!QApplication::overrideCursor());
    }
  }

  void k5ManualSetWithNothingChangedSaysSo()
  {
    open();
    QVERIFY(toPage3(u"Lobby"_s));
    SetNextModalAnswer([](QDialog &d) {
      d.findChild<QPushButton *>(u"btnok"_s)->click(); // every value as the camera has it
      return d.result();
    });
    SetNextModalAnswer(accountAnswer(u"admin"_s));
    m_window->btnManualSetClick();
    QCOMPARE(PendingModalAnswers(), 0);
    QTRY_COMPARE(m_prompts->boxes.size(), 1);
    QCOMPARE(m_prompts->boxes[0].text, u"Nothing to change: every value is already the camera's own."_s);
    QCOMPARE(m_prompts->boxes[0].caption, u"Information"_s);
    QCOMPARE(m_prompts->boxes[0].type, unsigned(MsgBox::Ok | MsgBox::IconInformation));
    QCOMPARE(m_window->step(), 3);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(child<QPushButton>("btnManualSet")->isEnabled());
    QVERIFY(camera(u"Lobby"_s)->dataOf(SimEvent::Kind::Applied).isEmpty());
  }

  // The manual dialog: its boxes filled from the camera and the suggestions, "<" and "<<",
  // its refusals naming the box, and the values that reach the camera.
  void manualSetRefusesInvalidValues_data()
  {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("address with three parts") << "edtip"
                                              << "127.0.5"
                                              << "Current IP";
    QTest::newRow("mask empty") << "edtsubmask"
                                << ""
                                << "Current sub mask";
    QTest::newRow("gateway not numbers") << "edtgateway"
                                         << "a.b.c.d"
                                         << "Current gateway";
    QTest::newRow("DNS part above 255") << "edtdnsserver"
                                        << "1.2.3.256"
                                        << "Current DNS Server";
    QTest::newRow("port not a number") << "seport"
                                       << ""
                                       << "Current Http port";
    QTest::newRow("port 0") << "seport"
                            << "0"
                            << "Current Http port";
  }

  void manualSetRefusesInvalidValues()
  {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, named);
    open();
    QVERIFY(toPage3(u"Warehouse"_s));
    bool stayedOpen = false;
    SetNextModalAnswer([&](QDialog &d) {
      QWidget *w = d.findChild<QWidget *>(box);
      if (auto *spin = qobject_cast<QSpinBox *>(w))
        spin->findChild<QLineEdit *>()->setText(text);
      else
        qobject_cast<QLineEdit *>(w)->setText(text);
      d.findChild<QPushButton *>(u"btnok"_s)->click();
      stayedOpen = d.result() != QDialog::Accepted;
      return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    m_window->btnManualSetClick();
    QVERIFY(stayedOpen);
    QCOMPARE(m_prompts->boxes.size(), 1);
    QVERIFY2(m_prompts->boxes[0].text.contains(named), qPrintable(m_prompts->boxes[0].text));
    QCOMPARE(m_window->step(), 3);
    QVERIFY(camera(u"Warehouse"_s)->dataOf(SimEvent::Kind::Applied).isEmpty());
  }

  void manualSetSendsTheDialogsValues()
  {
    open();
    QVERIFY(toPage3(u"<b>Yard</b>"_s));
    QStringList shown;
    SetNextModalAnswer([&](QDialog &d) {
      auto text = [&d](const QString &n) { return d.findChild<QLineEdit *>(n)->text(); };
      shown << text(u"edtip"_s) << text(u"edt2"_s) << text(u"edt4"_s);
      d.findChild<QPushButton *>(u"btn1"_s)->click(); // only the third part
      shown << text(u"edtip"_s) << text(u"edtsubmask"_s);
      d.findChild<QPushButton *>(u"btn5"_s)->click(); // every suggestion
      shown << text(u"edtsubmask"_s) << text(u"edtgateway"_s) << text(u"edtdnsserver"_s);
      d.findChild<QSpinBox *>(u"seport"_s)->setValue(8080);
      d.findChild<QPushButton *>(u"btnok"_s)->click();
      return d.result();
    });
    bool presetsRight = false;
    SetNextModalAnswer(accountAnswer(u"admin"_s, &presetsRight)); // K9: password preset
    m_window->btnManualSetClick();
    QCOMPARE(shown, (QStringList{u"127.0.0.12"_s, u"127.0.5.1"_s, u"255.0.0.0"_s, u"127.0.5.12"_s,
                                 u"255.255.255.0"_s, u"255.0.0.0"_s, u"127.0.0.254"_s, u"127.0.0.53"_s}));
    QVERIFY(presetsRight);
    QCOMPARE(m_window->step(), 2);
    SimCamera *cam = camera(u"<b>Yard</b>"_s);
    QTRY_COMPARE_WITH_TIMEOUT(cam->setup().ip, u"127.0.5.12"_s, 5000);
    QCOMPARE(cam->setup().httpPort, quint16(8080));
    QCOMPARE(cam->setup().mask, u"255.0.0.0"_s);
  }

  void accessCheckDecidesPage3_data()
  {
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("word"); // the progress line's last
    QTest::newRow("web server answers") << true
                                        << "The IP Camera can be accessed,Click \"Open\" button to "
                                           "immediately to access。"
                                        << "Access check: reachable";
    QTest::newRow("connection dropped on every attempt")
        << false << "The IP Camera can not access,Please check it!"
        << "Access check: not reachable";
  }

  void accessCheckDecidesPage3()
  {
    QFETCH(bool, serverUp);
    QFETCH(QString, hint);
    QFETCH(QString, word);
    if (!serverUp)
      m_demo->web().setFault(camera(u"Porch"_s), SimWebFault::CloseAtOnce);
    open();
    QVERIFY(toPage3(u"Porch"_s));
    QCOMPARE(child<QLabel>("lblhint")->text(), hint);
    QCOMPARE(child<QLabel>("lblCheck")->text(), word);
    QVERIFY(child<QWidget>("btnCheckCancel")->isHidden());
    QCOMPARE(!child<QWidget>("lbl21")->isHidden(), serverUp);
    QCOMPARE(child<QPushButton>("btnNext")->isEnabled(), serverUp);
    const QString url = u"http://127.0.0.15:%1"_s.arg(camera(u"Porch"_s)->setup().httpPort);
    QCOMPARE(child<QLineEdit>("edturlin")->text(), url);
    if (serverUp) {
      child<QPushButton>("lbl21")->click();
      QCOMPARE(m_prompts->openedUrls, QList<QUrl>{QUrl(url)});
    }
  }

  void checkShowsThatItWaitsAndLeavingThePageEndsIt()
  {
    m_demo->web().setFault(camera(u"Porch"_s), SimWebFault::Silent);
    open();
    m_window->btngeniusmodeClick();
    m_window->btnNextClick();
    QTRY_VERIFY_WITH_TIMEOUT(select(u"Porch"_s), 10000);
    m_window->btnNextClick();
    QVERIFY(m_window->isChecking());
    QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor);
    QVERIFY(!child<QPushButton>("btnNext")->isEnabled());
    const QString checking = child<QLabel>("lblhint")->text();
    QVERIFY(!checking.isEmpty());
    m_window->btnprevClick();
    QCOMPARE(m_window->step(), 2);
    QVERIFY(!m_window->isChecking());
    QVERIFY(!QApplication::overrideCursor());
    QTest::qWait(2500); // past the first attempt's time-out: nothing comes back to the page
    QCOMPARE(child<QLabel>("lblhint")->text(), checking);
  }

  // A silent camera: the progress line counts the attempts; Cancel (the check only reads) ends
  // the wait at once, says so, and claims nothing: "Open" and Next are the user's to try.
  void checkCountsItsAttemptsAndCancels()
  {
    m_demo->web().setFault(camera(u"Porch"_s), SimWebFault::Silent);
    open();
    m_window->btngeniusmodeClick();
    m_window->btnNextClick();
    QTRY_VERIFY_WITH_TIMEOUT(select(u"Porch"_s), 10000);
    m_window->btnNextClick();
    auto *line = child<QLabel>("lblCheck");
    auto *cancel = child<QPushButton>("btnCheckCancel");
    QCOMPARE(line->text(), u"Access check: attempt 1 of 5…"_s);
    QVERIFY(cancel->isVisible());
    QVERIFY(cancel->toolTip().contains(u"cancelling it is safe"_s));
    QTRY_COMPARE_WITH_TIMEOUT(line->text(), u"Access check: attempt 2 of 5…"_s, 10000);
    QVERIFY(m_window->isChecking());
    cancel->click();
    QVERIFY(!m_window->isChecking());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(line->text(), u"Access check: cancelled"_s);
    QCOMPARE(child<QLabel>("lblhint")->text(),
             u"The check was cancelled: whether the IP Camera can be accessed is not known."_s);
    QVERIFY(cancel->isHidden());
    QVERIFY(!child<QWidget>("lbl21")->isHidden());
    QVERIFY(child<QPushButton>("btnNext")->isEnabled());
    QTest::qWait(1500); // past the attempt's time-out: nothing comes back to the page
    QCOMPARE(line->text(), u"Access check: cancelled"_s);
  }

  void appPageOpensTheConfiguredAddresses()
  {
    open();
    QVERIFY(toPage3(u"Porch"_s));
    m_window->btnNextClick();
    QVERIFY(!child<QAbstractButton>("AppleImg")->icon().isNull());
    child<QAbstractButton>("AppleImg")->click();
    child<QAbstractButton>("AndroidImg")->click();
    const AppConfig defaults;
    QCOMPARE(m_prompts->openedUrls, (QList<QUrl>{QUrl(defaults.appStoreUrl), QUrl(defaults.androidAppUrl)}));
  }

  void closingEndsTheFinderToo()
  {
    open();
    m_window->btnadvanceClick();
    QPointer<QWidget> finder = m_window->ActiveFinder();
    QVERIFY(finder);
    m_window->close();
    QVERIFY(!finder);
  }

  void everyControlHasAName()
  {
    open();
    // Buttons by their text, boxes through their label.
    for (QAbstractButton *b : m_window->findChildren<QAbstractButton *>())
      QVERIFY2(!b->text().isEmpty() || !b->accessibleName().isEmpty(), qPrintable(b->objectName()));
    QList<QWidget *> labelled;
    for (QLabel *l : m_window->findChildren<QLabel *>())
      if (l->buddy())
        labelled << l->buddy();
    for (QWidget *w : m_window->findChildren<QLineEdit *>())
      QVERIFY2(labelled.contains(w), qPrintable(w->objectName()));
    QVERIFY(labelled.contains(child<QComboBox>("cbblan")));
    QVERIFY(labelled.contains(list()));
  }
};

QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
