#include "app/DemoNetwork.h"
#include "core/AnsiCodec.h"
#include "core/AppConfig.h"
#include "core/SettingsStore.h"
#include "finder/DevFinder.h"
#include "gui/ModalSeam.h"
#include "sim/OnvifCamera.h"
#include "sim/SimCamera.h"
#include "sim/SimConfig.h"
#include "sim/Simulator.h"
#include "tests/support/ControlNamed.h"
#include "tests/support/ListRows.h"
#include "tests/support/ScriptedPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;

// The finder's details pane as the user meets it, against the demo's simulated cameras on
// loopback: the words a set the camera does not answer ends in, which buttons and boxes a
// family leaves off and why, the read of a standard camera without prompting on selection, and
// the W4 texts its comma commands cannot carry.
class TestFinderPane : public QObject
{
  Q_OBJECT

  std::unique_ptr<DemoNetwork> m_demo;
  std::unique_ptr<TfrmDevFinder> m_window;
  std::unique_ptr<ScriptedPrompts> m_prompts;
  QTemporaryDir m_settings;

  template <typename T> T *child(const char *name) const { return ControlNamed<T>(*m_window, name); }
  QTreeView *list() const { return child<QTreeView>("ListView"); }
  bool select(const QString &name) { return SelectRowNamed(list(), name); }
  SimCamera *camera(SimFamily family, const QString &id) const
  {
    return m_demo->simulator().find(family, id);
  }

  // The window on the demo's cameras, all listed.
  void open(int setConfirmSeconds)
  {
    m_window.reset();
    AppConfig config;
    config.webTimeoutSeconds = 2;
    config.setConfirmSeconds = setConfirmSeconds;
    m_window = std::make_unique<TfrmDevFinder>(m_demo->redirect(config),
                                               SettingsStore(m_settings.filePath(u"settings.ini"_s)));
    m_window->show();
    QTRY_COMPARE_WITH_TIMEOUT(list()->model()->rowCount(), 8, 20000);
  }

  // An account prompt: counted, then answered with the user and password typed (a null text
  // leaves the preset), or cancelled.
  ModalAnswer prompt(int &asked, const QString &user = {}, const QString &password = {}, bool cancel = false)
  {
    return [&asked, user, password, cancel](QDialog &d) {
      ++asked;
      if (cancel)
        return int(QDialog::Rejected);
      if (!user.isNull())
        d.findChild<QLineEdit *>(u"edUser"_s)->setText(user);
      if (!password.isNull())
        d.findChild<QLineEdit *>(u"edPwd"_s)->setText(password);
      QTest::mouseClick(d.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
      return int(QDialog::Accepted);
    };
  }

  QStringList boxTexts() const
  {
    QStringList out;
    for (const ScriptedPrompts::Box &b : m_prompts->boxes)
      out << b.text;
    return out;
  }

  // The set commands a W4 camera received (its search queries are not).
  static int w4SetCommands(const SimCamera &cam)
  {
    int n = 0;
    for (const QByteArray &d : cam.dataOf(SimEvent::Kind::Received))
      if (d.startsWith("IMAGIAQUERY,3,") || d.startsWith("IMAGIAQUERY,9,"))
        ++n;
    return n;
  }

private Q_SLOTS:
  // The demo's names are Chinese: a code page that holds them, whatever the system's is.
  void initTestCase() { QVERIFY(AnsiCodec::instance().setCodePage(u"UTF-8"_s)); }
  void cleanupTestCase() { AnsiCodec::instance().setCodePage(u"System"_s); }

  void init()
  {
    m_prompts.reset();
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_demo = std::make_unique<DemoNetwork>();
    QString error;
    QVERIFY2(m_demo->start(&error), qPrintable(error));
    open(10);
  }

  void cleanup()
  {
    ClearModalAnswers();
    m_window.reset();
    m_demo.reset();
    m_prompts.reset();
    while (QApplication::overrideCursor())
      QApplication::restoreOverrideCursor();
  }

  // K5 never answers a set: Apply says "sent", then "confirmed" once a search reply shows the
  // new name, or, with a password the camera refuses, that it did not come back within the
  // SetConfirmSeconds. No box either way; the note stands beside that camera only.
  void k5ApplySaysSentThenConfirmedOrNotBack_data()
  {
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("confirmSeconds");
    QTest::addColumn<bool>("taken");
    QTest::newRow("right password: confirmed") << u"admin"_s << 30 << true;
    QTest::newRow("wrong password: did not come back") << u"wrong"_s << 2 << false;
  }

  void k5ApplySaysSentThenConfirmedOrNotBack()
  {
    QFETCH(QString, password);
    QFETCH(int, confirmSeconds);
    QFETCH(bool, taken);
    open(confirmSeconds);
    SimCamera *cam = camera(SimFamily::K5, u"SIMK5000000001"_s);
    QVERIFY(select(u"Lobby"_s));
    auto *note = child<QLabel>("lblSetResult");
    QVERIFY(note->isHidden());
    child<QLineEdit>("edtname")->setText(u"Lobby2"_s);
    int asked = 0;
    SetNextModalAnswer(prompt(asked, {}, password));
    child<QPushButton>("btnapply")->click();
    QCOMPARE(asked, 1);
    if (taken) {
      QTRY_COMPARE_WITH_TIMEOUT(note->text(), u"已确认"_s, 20000);
      QCOMPARE(cam->setup().name, u"Lobby2"_s);
    } else {
      QTRY_COMPARE_WITH_TIMEOUT(note->text(), u"已发送"_s, 5000);
      QTRY_COMPARE_WITH_TIMEOUT(
          note->text(), u"摄像机在 2 秒内没有带着新的参数回来 (账号错误, 或者它没有接受修改)"_s, 20000);
      QCOMPARE(cam->setup().name, u"Lobby"_s);
    }
    QTRY_VERIFY(note->isVisible()); // the camera is listed and selected again
    QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(boxTexts().join(u'\n')));
    // Another camera's pane does not show it; the set camera's does again.
    QVERIFY(select(u"Warehouse"_s));
    QVERIFY(note->isHidden());
    QVERIFY(select(taken ? u"Lobby2"_s : u"Lobby"_s));
    QVERIFY(note->isVisible());
  }

  // "Get" is on only where the family has a cloud ID; elsewhere it is off and says why, to
  // the eye and to assistive technology.
  void cloudIdButtonOnlyWhereTheFamilyHasOne_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("has");
    QTest::newRow("K5") << u"Lobby"_s << true;
    QTest::newRow("W") << u"Warehouse"_s << true;
    QTest::newRow("K8") << u"Dock"_s << false;
    QTest::newRow("K9") << u"前门 Front door"_s << false;
    QTest::newRow("W4") << u"Porch"_s << false;
    QTest::newRow("standard camera") << u"Garage"_s << false;
  }

  void cloudIdButtonOnlyWhereTheFamilyHasOne()
  {
    QFETCH(QString, name);
    QFETCH(bool, has);
    auto *get = child<QPushButton>("GetZorviIDBtn");
    QVERIFY(select(name));
    QCOMPARE(get->isEnabled(), has);
    if (has) {
      QVERIFY(get->toolTip().isEmpty());
      return;
    }
    QCOMPARE(get->toolTip(), u"这个系列的摄像机没有云号"_s);
    QCOMPARE(get->accessibleDescription(), get->toolTip());
    QVERIFY(select(u"Lobby"_s)); // the next camera's button says nothing of it
    QVERIFY(get->isEnabled() && get->toolTip().isEmpty() && get->accessibleDescription().isEmpty());
  }

  // Moving through the list with the arrow keys never prompts. A standard camera is read
  // quietly with the account that read another camera of the site; without one, or when it is
  // refused, the pane offers "Log in…", which asks; a cancelled prompt leaves it there.
  void arrowKeysNeverPromptAndLogInAsks_data()
  {
    QTest::addColumn<bool>("sameAccount"); // the second standard camera takes the first one's
    QTest::newRow("the site shares its account") << true;
    QTest::newRow("another camera's account is refused") << false;
  }

  void arrowKeysNeverPromptAndLogInAsks()
  {
    QFETCH(bool, sameAccount);
    auto *hall =
        dynamic_cast<OnvifCamera *>(camera(SimFamily::ONVIF, u"53494d4f-4e56-4946-8000-000000000001"_s));
    QVERIFY(hall);
    if (!sameAccount)
      hall->mutableSetup().password = u"hall-only"_s;
    int asked = 0;
    SetNextModalAnswer(prompt(asked)); // a prompt that must not come
    list()->setFocus();
    list()->setCurrentIndex(list()->model()->index(0, 0));
    for (int i = 0; i < 8; ++i) {
      QTest::keyClick(list(), i < 4 ? Qt::Key_Down : Qt::Key_Up);
      QTest::qWait(50);
    }
    QTest::qWait(300);
    QCOMPARE(asked, 0);
    ClearModalAnswers();

    auto *login = child<QPushButton>("btnLogin");
    auto *apply = child<QPushButton>("btnapply");
    QVERIFY(select(u"Garage"_s));
    QVERIFY(login->isVisible());
    QVERIFY(!apply->isEnabled());
    QVERIFY(!child<QLabel>("lblLogin")->text().isEmpty());
    SetNextModalAnswer(prompt(asked, {}, {}, true));
    login->click();
    QCOMPARE(asked, 1);
    QVERIFY2(login->isVisible() && login->isEnabled(), "a cancelled prompt leaves the way back");
    SetNextModalAnswer(prompt(asked, u"admin"_s, u"admin"_s));
    login->click();
    QCOMPARE(asked, 2);
    QTRY_VERIFY_WITH_TIMEOUT(apply->isEnabled(), 15000);
    QVERIFY(login->isHidden());

    // The other standard camera, by the keys: read quietly with Garage's account.
    SetNextModalAnswer(prompt(asked)); // must not come
    list()->setFocus();
    const int row = list()->currentIndex().row();
    const QModelIndex other =
        list()->model()->match(list()->model()->index(0, 1), Qt::DisplayRole, u"大厅 Hall"_s).value(0);
    QVERIFY(other.isValid());
    for (int i = 0; i < 8 && list()->currentIndex().row() != other.row(); ++i)
      QTest::keyClick(list(), other.row() > row ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(list()->currentIndex().row(), other.row());
    if (sameAccount) {
      QTRY_VERIFY_WITH_TIMEOUT(apply->isEnabled(), 15000);
      QCOMPARE(child<QLineEdit>("edtgateway")->text(), hall->setup().gateway);
      QVERIFY(login->isHidden());
    } else {
      QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>("lblLogin")->text(), u"用户名或密码错误，请确认!"_s, 15000);
      QVERIFY(login->isVisible());
      QVERIFY(!apply->isEnabled());
    }
    QCOMPARE(asked, 2);
    QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(boxTexts().join(u'\n')));
  }

  // A standard camera's "Streams" tab reads only with the account that read the camera (none
  // yet: it says so, and nothing prompts), then lists each profile with its address; "Copy"
  // puts the address on the clipboard, "Copy with account" the address with the user and
  // password percent-encoded; the snapshot is shown with when it was taken, taken afresh on
  // "Refresh"; a camera without one says "no snapshot". Other families have no such tab.
  void streamsOfAStandardCamera()
  {
    const QString password = u"p@ss:w/rd \u00e4"_s;
    auto *garage =
        dynamic_cast<OnvifCamera *>(camera(SimFamily::ONVIF, u"53494d4f-4e56-4946-8000-000000000002"_s));
    auto *hall =
        dynamic_cast<OnvifCamera *>(camera(SimFamily::ONVIF, u"53494d4f-4e56-4946-8000-000000000001"_s));
    QVERIFY(garage && hall);
    garage->mutableSetup().password = hall->mutableSetup().password = password;
    hall->mutableSetup().onvif.snapshot = false;
    const auto snapshots = [](const SimCamera &cam) {
      int n = 0;
      for (const SimEvent &e : cam.events())
        if (e.kind == SimEvent::Kind::Answered && e.note.startsWith(u"GetSnapshot ("_s))
          ++n;
      return n;
    };
    auto *tabs = child<QTabWidget>("PageControl1");
    auto *tab = child<QWidget>("tabStreams");
    auto *note = child<QLabel>("lblStreamsNote");
    auto *streams = child<QTreeWidget>("lvStreams");
    auto *picture = child<QLabel>("lblSnapshot");

    QVERIFY(select(u"Lobby"_s));
    QVERIFY(!tabs->isTabVisible(tabs->indexOf(tab)));
    int asked = 0;
    SetNextModalAnswer(prompt(asked)); // must not come
    QVERIFY(select(u"Garage"_s));
    QVERIFY(tabs->isTabVisible(tabs->indexOf(tab)));
    QCOMPARE(tabs->tabText(tabs->indexOf(tab)), u"码流"_s);
    tabs->setCurrentWidget(tab);
    QTest::qWait(300);
    QCOMPARE(asked, 0);
    QCOMPARE(note->text(), u"读取码流需要这台摄像机的账号"_s);
    QCOMPARE(streams->topLevelItemCount(), 0);
    QCOMPARE(snapshots(*garage), 0);
    ClearModalAnswers();

    SetNextModalAnswer(prompt(asked, u"admin"_s, password));
    child<QPushButton>("btnLogin")->click();
    QCOMPARE(asked, 1);
    QTRY_COMPARE_WITH_TIMEOUT(streams->topLevelItemCount(), 2, 15000);
    const QString ip = garage->setup().ip;
    QStringList rows;
    for (int i = 0; i < streams->topLevelItemCount(); ++i) {
      QStringList cells;
      for (int c = 0; c < 5; ++c)
        cells << streams->topLevelItem(i)->text(c);
      rows << cells.join(u' ');
    }
    QCOMPARE(rows, (QStringList{u"MainStream H264 1920x1080 25 rtsp://%1:554/stream1"_s.arg(ip),
                                u"SubStream H265 640x360 15 rtsp://%1:554/stream2"_s.arg(ip)}));
    QGuiApplication::clipboard()->clear();
    child<QPushButton>("btnCopyStream1")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"rtsp://%1:554/stream2"_s.arg(ip));
    child<QPushButton>("btnCopyStreamWithAccount0")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"rtsp://admin:p%40ss%3Aw%2Frd%20%C3%A4@%1:554/stream1"_s.arg(ip));

    QTRY_VERIFY_WITH_TIMEOUT(!picture->pixmap().isNull(), 15000);
    QVERIFY(child<QLabel>("lblSnapshotTaken")->text().startsWith(u"拍摄于 "_s));
    QCOMPARE(snapshots(*garage), 1);
    auto *refresh = child<QPushButton>("btnRefreshSnapshot");
    QTRY_VERIFY(refresh->isEnabled());
    refresh->click();
    QTRY_COMPARE_WITH_TIMEOUT(snapshots(*garage), 2, 15000);
    QTRY_VERIFY(refresh->isEnabled());
    QVERIFY(!picture->pixmap().isNull());

    // The other standard camera, read quietly with Garage's account: it has no snapshot.
    SetNextModalAnswer(prompt(asked)); // must not come
    QVERIFY(select(u"大厅 Hall"_s));
    QTRY_COMPARE_WITH_TIMEOUT(streams->topLevelItemCount(), 2, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(picture->text(), u"无快照"_s, 15000);
    QVERIFY(picture->pixmap().isNull());
    QVERIFY(!refresh->isEnabled());
    QCOMPARE(asked, 1);
    QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(boxTexts().join(u'\n')));
  }

  // The list's model and serial columns: a standard camera's model from its hardware scope at
  // once, as text (never markup); after "Log in…" its device service's model, serial and
  // firmware, which later search replies keep; K8 and K9 rows their replies' serials.
  void modelAndSerialColumns()
  {
    auto *garage =
        dynamic_cast<OnvifCamera *>(camera(SimFamily::ONVIF, u"53494d4f-4e56-4946-8000-000000000002"_s));
    QVERIFY(garage);
    CameraSetup &g = garage->mutableSetup();
    g.onvif.hardwareScope = u"IPC <b>4MP</b>, dome"_s;
    g.model = u"IPC-4M-D"_s;
    g.serial = u"SN-G1"_s;
    g.version = u"3.1.4"_s;
    const auto cell = [this](const QString &name, const QString &header) -> QString {
      QAbstractItemModel *m = list()->model();
      int column = -1;
      for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == header)
          column = c;
      for (int r = 0; column >= 0 && r < m->rowCount(); ++r)
        if (m->index(r, 1).data().toString() == name)
          return m->index(r, column).data().toString();
      return u"(no cell)"_s;
    };
    // Shown from the start, after the columns there were.
    QTRY_COMPARE_WITH_TIMEOUT(cell(u"Garage"_s, u"型号"_s), u"IPC <b>4MP</b>, dome"_s, 10000);
    QCOMPARE(cell(u"Garage"_s, u"序列号"_s), QString());
    QCOMPARE(cell(u"Dock"_s, u"序列号"_s), u"53494D38000001"_s);
    QCOMPARE(cell(u"前门 Front door"_s, u"序列号"_s), u"SIMK9000001"_s);
    QCOMPARE(cell(u"Warehouse"_s, u"序列号"_s), QString());
    QCOMPARE(cell(u"Porch"_s, u"型号"_s), QString());

    int asked = 0;
    QVERIFY(select(u"Garage"_s));
    SetNextModalAnswer(prompt(asked, u"admin"_s, u"admin"_s));
    child<QPushButton>("btnLogin")->click();
    QCOMPARE(asked, 1);
    QTRY_COMPARE_WITH_TIMEOUT(cell(u"Garage"_s, u"序列号"_s), u"SN-G1"_s, 15000);
    QCOMPARE(cell(u"Garage"_s, u"型号"_s), u"IPC-4M-D"_s);
    // Search replies go on rewriting the row (a new name); what the read gave stays.
    g.name = u"Garage 2"_s;
    QTRY_COMPARE_WITH_TIMEOUT(cell(u"Garage 2"_s, u"型号"_s), u"IPC-4M-D"_s, 10000);
    QCOMPARE(cell(u"Garage 2"_s, u"序列号"_s), u"SN-G1"_s);
    // The filter finds a camera by its serial number too.
    auto *filter = child<QLineEdit>("edtFilter");
    filter->setText(u"sn-g1"_s);
    QTRY_COMPARE(list()->model()->rowCount(), 1);
    QCOMPARE(list()->model()->index(0, 1).data().toString(), u"Garage 2"_s);
    QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(boxTexts().join(u'\n')));
  }

  // A camera that refused an account is never sent it again this session: choosing it again
  // reads nothing quietly, and "Log in…" is not preset with it.
  void aRefusedAccountIsNotSentAgain()
  {
    auto *hall =
        dynamic_cast<OnvifCamera *>(camera(SimFamily::ONVIF, u"53494d4f-4e56-4946-8000-000000000001"_s));
    QVERIFY(hall);
    hall->mutableSetup().password = u"hall-only"_s;
    // The requests the camera refused that carried an account.
    auto refusals = [](const SimCamera &cam) {
      int n = 0;
      for (const SimEvent &e : cam.events())
        if (e.kind == SimEvent::Kind::Refused && !e.note.contains(u"(no account)"_s))
          ++n;
      return n;
    };
    auto *login = child<QPushButton>("btnLogin");
    auto *apply = child<QPushButton>("btnapply");
    int asked = 0;
    QVERIFY(select(u"Garage"_s));
    SetNextModalAnswer(prompt(asked, u"admin"_s, u"admin"_s));
    login->click();
    QTRY_VERIFY_WITH_TIMEOUT(apply->isEnabled(), 15000);

    QVERIFY(select(u"大厅 Hall"_s));
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>("lblLogin")->text(), u"用户名或密码错误，请确认!"_s, 15000);
    const int refusedOnce = refusals(*hall);
    QVERIFY(refusedOnce > 0);
    QVERIFY(select(u"Garage"_s));
    QVERIFY(select(u"大厅 Hall"_s));
    QTest::qWait(1000);
    QCOMPARE(refusals(*hall), refusedOnce);
    QVERIFY(login->isVisible());

    QString presetPassword = u"unset"_s;
    SetNextModalAnswer([&](QDialog &d) {
      presetPassword = d.findChild<QLineEdit *>(u"edPwd"_s)->text();
      return prompt(asked, u"admin"_s, u"hall-only"_s)(d);
    });
    login->click();
    QVERIFY2(presetPassword != u"admin"_s, "the prompt is preset with the account the camera refused");
    QTRY_VERIFY_WITH_TIMEOUT(apply->isEnabled(), 15000);
    QCOMPARE(refusals(*hall), refusedOnce);
    QCOMPARE(asked, 2);
  }

  // The boxes of the settings a family's set does not carry are off, each saying why (to the
  // eye and to assistive technology); the next camera's boxes are open again without it.
  void boxesTheFamilysSetCannotCarryAreOff_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("off");
    QTest::newRow("W: no name, no second DNS server, no address type")
        << u"Warehouse"_s << QStringList{u"edtname"_s, u"edtseconddnsserver"_s, u"cbbnettype"_s, u"rbfix"_s};
    QTest::newRow("W4: no address type")
        << u"Porch"_s << QStringList{u"cbbnettype"_s, u"rbfix"_s, u"rbauto"_s};
    QTest::newRow("K9: everything") << u"前门 Front door"_s << QStringList{};
  }

  void boxesTheFamilysSetCannotCarryAreOff()
  {
    QFETCH(QString, name);
    QFETCH(QStringList, off);
    const QString why = u"这个系列的摄像机不能设置这一项"_s;
    QVERIFY(select(name));
    for (const QString &box : off) {
      auto *w = m_window->findChild<QWidget *>(box);
      QVERIFY2(w && !w->isEnabled(), qPrintable(box));
      QCOMPARE(w->toolTip(), why);
      QCOMPARE(w->accessibleDescription(), why);
    }
    QVERIFY(select(u"<b>Yard</b>"_s));
    for (const QString &box :
         {u"edtname"_s, u"edtseconddnsserver"_s, u"cbbnettype"_s, u"edtip"_s, u"edtmaindnsserver"_s}) {
      auto *w = m_window->findChild<QWidget *>(box);
      QVERIFY2(w->isEnabled(), qPrintable(box));
      QVERIFY2(w->toolTip() != why && w->accessibleDescription() != why, qPrintable(box));
    }
  }

  // W4 commands are comma texts read unquoted: a name, user or password with a blank or a
  // comma is refused with the reason before anything is sent, and a camera whose own name holds
  // a blank says its name may differ in its blanks and asks for one without before any set.
  void w4TextsWithABlankOrACommaAreRefused_data()
  {
    QTest::addColumn<QString>("ownName"); // the camera's, empty: as the demo has it
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<QString>("user"); // null: no prompt is to come
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("why");
    QTest::newRow("its own name with a blank, kept")
        << u"Front porch"_s << QString() << QString() << QString()
        << u"这台摄像机的名称含有空格, 而这个系列的每次设置都会发送名称: 请先给它一个不含空格的名称"_s;
    QTest::newRow("a name typed with a blank")
        << QString() << u"Porch 2"_s << QString() << QString()
        << u"名称 \"Porch 2\" 含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔"_s;
    QTest::newRow("a name typed with a comma")
        << QString() << u"Porch,2"_s << QString() << QString()
        << u"名称 \"Porch,2\" 含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔"_s;
    QTest::newRow("a user with a comma") << QString() << u"Porch2"_s << u"ad,min"_s << u"admin"_s
                                         << u"用户名含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔"_s;
    QTest::newRow("a password with a blank") << QString() << u"Porch2"_s << u"admin"_s << u"ad min"_s
                                             << u"密码含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔"_s;
  }

  void w4TextsWithABlankOrACommaAreRefused()
  {
    QFETCH(QString, ownName);
    QFETCH(QString, typedName);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, why);
    SimCamera *cam = camera(SimFamily::W4, u"02:53:49:34:00:01"_s);
    const QString listed = ownName.isEmpty() ? u"Porch"_s : ownName;
    if (!ownName.isEmpty()) {
      cam->setName(ownName);
      QTRY_VERIFY_WITH_TIMEOUT(select(ownName), 10000);
    } else {
      QVERIFY(select(listed));
    }
    auto *blanks = child<QLabel>("lblNameBlanks");
    QCOMPARE(!blanks->isHidden(), !ownName.isEmpty());
    if (!ownName.isEmpty())
      QCOMPARE(child<QLineEdit>("edtname")->accessibleDescription(), blanks->text());
    if (!typedName.isEmpty())
      child<QLineEdit>("edtname")->setText(typedName);
    child<QLineEdit>("edtgateway")->setText(u"127.0.0.253"_s);
    int asked = 0;
    SetNextModalAnswer(
        prompt(asked, user.isNull() ? u"admin"_s : user, password.isNull() ? u"admin"_s : password));
    m_prompts->nextBoxAnswers = {MsgBox::IdOk}; // past a conflict warning, should one come
    child<QPushButton>("btnapply")->click();
    QCOMPARE(asked, user.isNull() ? 0 : 1);
    ClearModalAnswers();
    QTRY_VERIFY(!boxTexts().isEmpty());
    QCOMPARE(boxTexts().constLast(), u"设置没有完成: %1"_s.arg(why));
    QTest::qWait(500);
    QCOMPARE(w4SetCommands(*cam), 0);
    QCOMPARE(cam->setup().name, listed);
    QVERIFY(!QApplication::overrideCursor());
  }
};

QTEST_MAIN(TestFinderPane)
#include "tst_finder_pane.moc"
