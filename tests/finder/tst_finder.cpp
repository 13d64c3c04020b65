#include "app/DemoNetwork.h"
#include "camweb/FamilyWeb.h"
#include "camweb/WebTypes.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/list/DeviceList.h"
#include "discovery/search/SearchSession.h"
#include "finder/AuthInput.h"
#include "finder/Authority.h"
#include "finder/BatchSetDialog.h"
#include "finder/DevFinder.h"
#include "gui/ModalSeam.h"
#include "gui/Translations.h"
#include "sim/OnvifCamera.h"
#include "sim/SimCamera.h"
#include "sim/Simulator.h"
#include "sim/web/SimWebServer.h"
#include "tests/support/ControlNamed.h"
#include "tests/support/ListRows.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/UnderWine.h"
#include "wireless/WifiDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QHostAddress>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// The real web set, handed on after noting the fields Apply passed it.
class NotingSetter final : public WebSetter
{
public:
  NotingSetter(std::unique_ptr<WebSetter> real, QList<SetFields> &seen)
      : m_real(std::move(real)), m_seen(seen)
  {}
  void start(const TDevInfo &old, const TDevInfo &changed, SetFields edited, const QString &user,
             const QString &password, Hooks hooks) override
  {
    m_seen.append(edited);
    m_real->start(old, changed, edited, user, password, std::move(hooks));
  }
  void cancel() override { m_real->cancel(); }

private:
  std::unique_ptr<WebSetter> m_real;
  QList<SetFields> &m_seen;
};

// The operations a standard camera took, oldest first ("SetScopes", ...).
QStringList appliedOperations(const SimCamera &camera)
{
  QStringList out;
  for (const SimEvent &e : camera.events())
    if (e.kind == SimEvent::Kind::Applied)
      out << e.note.section(u' ', 0, 0);
  return out;
}

} // namespace

// The finder window driven as a user drives it, against the simulated cameras of the demo on
// loopback: eight cameras of all six families.
class TestFinder : public QObject
{
  Q_OBJECT

  std::unique_ptr<DemoNetwork> m_demo;
  std::unique_ptr<TfrmDevFinder> m_window;
  std::unique_ptr<ScriptedPrompts> m_prompts;
  QTemporaryDir m_settings;

  template <typename T> T *child(const char *name) const { return ControlNamed<T>(*m_window, name); }
  QTreeView *list() const { return child<QTreeView>("ListView"); }

  // Selects the row whose name column shows the text; false when there is none.
  bool select(const QString &name) { return SelectRowNamed(list(), name); }

  SimCamera *camera(SimFamily family, const QString &id) const
  {
    return m_demo->simulator().find(family, id);
  }

  // The list row showing the name, -1 when none does.
  int rowNamed(const QString &name) const
  {
    const QModelIndexList hits =
        list()->model()->match(list()->model()->index(0, 1), Qt::DisplayRole, name, 1, Qt::MatchExactly);
    return hits.isEmpty() ? -1 : hits[0].row();
  }
  // What the highlighted row's name column shows; empty when nothing is highlighted.
  QString highlighted() const
  {
    const QModelIndexList rows = list()->selectionModel()->selectedRows(1);
    return rows.size() == 1 ? rows[0].data().toString() : QString();
  }

  // Whether a message box began with the text.
  bool shown(const QString &start) const
  {
    return std::any_of(m_prompts->boxes.begin(), m_prompts->boxes.end(),
                       [&start](const ScriptedPrompts::Box &b) { return b.text.startsWith(start); });
  }

  // A standard camera's details need its account: choosing its row never asks, "Log in…" does.
  void logIn() { child<QPushButton>("btnLogin")->click(); }

  // The account prompt of Apply and of the cloud ID, answered OK with the password typed
  // (null: the preset stays).
  static ModalAnswer okPrompt(const QString &password = {})
  {
    return [password](QDialog &d) {
      if (!password.isNull())
        d.findChild<QLineEdit *>(u"edPwd"_s)->setText(password);
      QTest::mouseClick(d.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
      return int(QDialog::Accepted);
    };
  }

private Q_SLOTS:
  // The demo's names are Chinese: a code page that holds them, whatever the system's is.
  void initTestCase() { QVERIFY(AnsiCodec::instance().setCodePage(u"UTF-8"_s)); }
  void cleanupTestCase() { AnsiCodec::instance().setCodePage(u"System"_s); }

  void init()
  {
    // A test whose init failed skipped cleanup: the old prompts must go before the new ones
    // install themselves, or their removal would leave Qt's own (blocking) boxes in place.
    m_prompts.reset();
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_demo = std::make_unique<DemoNetwork>();
    QString error;
    QVERIFY2(m_demo->start(&error), qPrintable(error));
    AppConfig config;
    config.webTimeoutSeconds = 2; // a silent camera ends the test soon
    // A settings file of the test's own: the window keeps its layout there when it closes.
    m_window = std::make_unique<TfrmDevFinder>(m_demo->redirect(config),
                                               SettingsStore(m_settings.filePath(u"settings.ini"_s)));
    m_window->show();
    QTRY_COMPARE_WITH_TIMEOUT(list()->model()->rowCount(), 8,
                              20000); // generous: sanitizer builds on a busy machine
  }

  void cleanup()
  {
    ClearModalAnswers();
    m_window.reset();
    m_demo.reset();
    m_prompts.reset();
    // A failed test may have left a wait behind: it must not spill into the next.
    while (QApplication::overrideCursor())
      QApplication::restoreOverrideCursor();
  }

  void listsEveryFamilyAsPlainText()
  {
    QTRY_VERIFY(child<QLabel>("lblDevNum")->text().endsWith(u'8'));
    QStringList captions;
    for (int r = 0; r < 8; ++r)
      captions << list()->model()->index(r, 0).data().toString();
    captions.sort();
    QCOMPARE(captions,
             (QStringList{u"K5"_s, u"K9"_s, u"K9"_s, u"N2"_s, u"ONVIF"_s, u"ONVIF"_s, u"W"_s, u"W4"_s}));
    QVERIFY2(select(u"<b>Yard</b>"_s), "a camera name is shown as it is, never as markup");
    QCOMPARE(child<QLineEdit>("edtname")->text(), u"<b>Yard</b>"_s);
  }

  void detailsPanePerFamily_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("nameEditable");
    QTest::addColumn<bool>("netTypeShown");
    QTest::addColumn<bool>("dnsChoiceShown");
    QTest::addColumn<bool>("webVersionShown");
    QTest::addColumn<bool>("secondDnsEnabled");
    QTest::newRow("K9") << u"前门 Front door"_s << true << true << true << false << true;
    QTest::newRow("W: name read-only, no DNS choice")
        << u"Warehouse"_s << false << false << false << false << false;
    QTest::newRow("W4: no network type, no DNS choice")
        << u"Porch"_s << true << false << false << false << true;
    QTest::newRow("K8: name fixed, web version shown") << u"Dock"_s << false << true << true << true << true;
    QTest::newRow("K5") << u"Lobby"_s << true << true << true << false << true;
  }

  void detailsPanePerFamily()
  {
    QFETCH(QString, name);
    QFETCH(bool, nameEditable);
    QFETCH(bool, netTypeShown);
    QFETCH(bool, dnsChoiceShown);
    QFETCH(bool, webVersionShown);
    QFETCH(bool, secondDnsEnabled);
    // Another family first: what one camera hides must come back for the next.
    QVERIFY(select(u"Porch"_s) && select(u"Warehouse"_s));
    QVERIFY(select(name));
    auto *edtname = child<QLineEdit>("edtname");
    QCOMPARE(edtname->isEnabled() && !edtname->isReadOnly(), nameEditable);
    // isHidden: the web version sits on the tab that is not in front.
    QCOMPARE(!child<QComboBox>("cbbnettype")->isHidden(), netTypeShown);
    QCOMPARE(!child<QAbstractButton>("rbfix")->isHidden(), dnsChoiceShown);
    QCOMPARE(!child<QLineEdit>("edtwebversion")->isHidden(), webVersionShown);
    QCOMPARE(child<QLineEdit>("edtseconddnsserver")->isEnabled(), secondDnsEnabled);
    QVERIFY(child<QPushButton>("btnapply")->isEnabled());
    QCOMPARE(child<QLineEdit>("edtnetin")->text().startsWith(u"http://127.0.0.1"_s), true);
  }

  void noSelectionResetsThePane()
  {
    QVERIFY(select(u"Lobby"_s));
    list()->setCurrentIndex({});
    QCOMPARE(child<QLineEdit>("edtip")->text(), u"0.0.0.0"_s);
    QVERIFY(!child<QPushButton>("btnapply")->isEnabled());
    QVERIFY(!child<QLineEdit>("edtname")->isEnabled());
  }

  void k8DetailsArriveWithoutBlocking()
  {
    QVERIFY(select(u"Dock"_s));
    QTRY_COMPARE(child<QLineEdit>("edtwebversion")->text(), u"W1.0.0"_s);
    QCOMPARE(child<QLineEdit>("edVersion")->text(), u"S8.1"_s);
  }

  void editsSurviveTheCameraAnsweringAgain()
  {
    QVERIFY(select(u"Lobby"_s));
    child<QLineEdit>("edtname")->setText(u"typing..."_s);
    QTest::qWait(2500); // two search cycles refresh the row
    QCOMPARE(child<QLineEdit>("edtname")->text(), u"typing..."_s);
    QCOMPARE(list()->currentIndex().siblingAtColumn(1).data().toString(), u"Lobby"_s);
  }

  void applyK9WithThePromptAndReport()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    QVERIFY(select(u"前门 Front door"_s));
    child<QLineEdit>("edtname")->setText(u"Gate"_s);
    SetNextModalAnswer([](QDialog &d) {
      const auto user = d.findChild<QLineEdit *>(u"edUser"_s);
      const auto pwd = d.findChild<QLineEdit *>(u"edPwd"_s);
      if (user->text() != u"admin"_s || !pwd->text().isEmpty())
        return int(QDialog::Rejected); // wrong presets: nothing must be sent
      pwd->setText(u"admin"_s);
      QTest::mouseClick(d.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
      return int(QDialog::Accepted);
    });
    child<QPushButton>("btnapply")->click();
    QTRY_VERIFY(!m_prompts->boxes.isEmpty());
    QCOMPARE(m_prompts->boxes[0].text, u"设置成功!"_s);
    QTRY_VERIFY(select(u"Gate"_s));
    QVERIFY(!camera(SimFamily::K9, u"02:53:49:4D:00:01"_s)->dataOf(SimEvent::Kind::Applied).isEmpty());
  }

  // A K5 set whose values are all the camera's own sends nothing and says so.
  void applyWithNothingChangedSaysSo()
  {
    QVERIFY(select(u"Lobby"_s));
    SetNextModalAnswer(okPrompt(u"admin"_s));
    child<QPushButton>("btnapply")->click();
    QTRY_COMPARE(m_prompts->boxes.size(), 1);
    QCOMPARE(m_prompts->boxes[0].text, u"没有需要修改的参数: 所有的值都和摄像机当前的一样。"_s);
    QTRY_VERIFY(!QApplication::overrideCursor());
    QVERIFY(camera(SimFamily::K5, u"SIMK5000000001"_s)->dataOf(SimEvent::Kind::Applied).isEmpty());
  }

  // The pane after "Set addresses…" set the selected camera: it shows where the camera now is,
  // so Apply with nothing typed sends nothing and says so, where it used to move the camera
  // back to its old address.
  void applyAfterABatchSendsNothing_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("id");
    QTest::newRow("K9") << u"<b>Yard</b>"_s << int(SimFamily::K9) << u"02:53:49:4D:00:02"_s;
    QTest::newRow("standard camera") << u"Garage"_s << int(SimFamily::ONVIF)
                                     << u"53494d4f-4e56-4946-8000-000000000002"_s;
  }

  void applyAfterABatchSendsNothing()
  {
    QFETCH(QString, name);
    QFETCH(int, family);
    QFETCH(QString, id);
    SimCamera *cam = camera(SimFamily(family), id);
    const bool read = SimFamily(family) == SimFamily::ONVIF;
    QVERIFY(select(name));
    if (read) {
      SetNextModalAnswer(okPrompt(u"admin"_s)); // the details a standard camera tells with its account
      logIn();
    }
    auto *apply = child<QPushButton>("btnapply");
    QTRY_VERIFY_WITH_TIMEOUT(apply->isEnabled(), 15000);
    QCOMPARE(PendingModalAnswers(), 0);

    QString result;
    SetNextModalAnswer([&](QDialog &d) {
      auto box = [&d](const char *n) { return d.findChild<QLineEdit *>(QLatin1StringView(n)); };
      box("edStart")->setText(u"127.0.0.40"_s);
      box("edMask")->setText(u"255.0.0.0"_s);
      box("edGateway")->setText(u"127.0.0.254"_s);
      d.findChild<QPushButton *>(u"btnPreview"_s)->click();
      m_prompts->nextBoxAnswers = {MsgBox::IdOk}; // set despite the warnings (no PC adapter on loopback)
      SetNextModalAnswer(okPrompt(u"admin"_s));
      d.findChild<QPushButton *>(u"btnSet"_s)->click();
      auto *dialog = static_cast<BatchSetDialog *>(&d);
      if (!QTest::qWaitFor([dialog] { return dialog->run() && !dialog->isRunning(); }, 60000))
        return int(QDialog::Rejected);
      result = d.findChild<QTableWidget *>(u"tblPlan"_s)->item(0, 6)->text();
      d.findChild<QPushButton *>(u"btnClose"_s)->click();
      return int(QDialog::Rejected);
    });
    child<QAbstractButton>("spbSetAddresses")->click();
    QCOMPARE(PendingModalAnswers(), 0);
    QCOMPARE(cam->setup().ip, u"127.0.0.40"_s);
    QVERIFY2(!result.isEmpty(), "the batch ended");

    // The pane follows the camera's record (for a standard camera, the window's read afresh).
    QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>("edtip")->text(), u"127.0.0.40"_s, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>("edtnetmask")->text(), u"255.0.0.0"_s, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(apply->isEnabled(), 20000);
    const qsizetype applied = cam->events().size();
    m_prompts->boxes.clear();
    m_prompts->nextBoxAnswers.clear();
    apply->click();
    QTRY_COMPARE(m_prompts->boxes.size(), 1); // no warning, no prompt: nothing is to be sent
    QCOMPARE(m_prompts->boxes[0].text, u"没有需要修改的参数: 所有的值都和摄像机当前的一样。"_s);
    QTest::qWait(300);
    QCOMPARE(cam->setup().ip, u"127.0.0.40"_s);
    QStringList since;
    for (qsizetype i = applied; i < cam->events().size(); ++i)
      if (cam->events()[i].kind == SimEvent::Kind::Applied)
        since << cam->events()[i].note;
    QVERIFY2(since.isEmpty(), qPrintable(since.join(u'\n')));
  }

  // A reply with new values while the user types: the boxes not typed in show the camera's
  // new values and Apply sends those with what was typed, never the old ones.
  void replyWithNewValuesRefreshesWhatWasNotTyped()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    SimCamera *cam = camera(SimFamily::K9, u"02:53:49:4D:00:01"_s);
    QVERIFY(select(u"前门 Front door"_s));
    child<QLineEdit>("edtip")->setText(u"127.0.0.77"_s);
    cam->setName(u"Gate 2"_s); // as its web page would: the next search reply carries it
    QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>("edtname")->text(), u"Gate 2"_s, 10000);
    QCOMPARE(child<QLineEdit>("edtip")->text(), u"127.0.0.77"_s);
    SetNextModalAnswer(okPrompt(u"admin"_s));
    m_prompts->nextBoxAnswers = {MsgBox::IdOk}; // set despite the warning (no PC adapter on loopback)
    child<QPushButton>("btnapply")->click();
    QTRY_VERIFY(shown(u"设置成功!"_s));
    QCOMPARE(cam->setup().ip, u"127.0.0.77"_s);
    QCOMPARE(cam->setup().name, u"Gate 2"_s);
  }

  // A standard camera's read answering while the user types: the boxes it fills are the ones
  // not typed in; the typed name stays.
  void readArrivingAfterTypingKeepsTheTyping()
  {
    SetNextModalAnswer([this](QDialog &d) {
      child<QLineEdit>("edtname")->setText(u"Side door"_s); // typed while the prompt asks
      d.findChild<QLineEdit *>(u"edPwd"_s)->setText(u"admin"_s);
      QTest::mouseClick(d.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
      return int(QDialog::Accepted);
    });
    QVERIFY(select(u"Garage"_s));
    logIn();
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>("btnapply")->isEnabled(), 15000); // read
    QCOMPARE(child<QLineEdit>("edtgateway")->text(), u"127.0.0.254"_s);
    QCOMPARE(child<QLineEdit>("edtname")->text(), u"Side door"_s);
  }

  // A refused account: what the installer typed stays, each box marked "not sent" (seen by
  // assistive technology too), and the others show the camera's own values.
  void refusedAccountKeepsWhatWasTyped_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("message");
    QTest::newRow("K9") << u"前门 Front door"_s << int(SimFamily::K9) << u"02:53:49:4D:00:01"_s
                        << u"设置失败，用户名或密码错误!"_s;
    QTest::newRow("standard camera, its password changed since the read")
        << u"Garage"_s << int(SimFamily::ONVIF) << u"53494d4f-4e56-4946-8000-000000000002"_s
        << u"设置没有完成: "_s;
  }

  void refusedAccountKeepsWhatWasTyped()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders, "K9");
    QFETCH(QString, name);
    QFETCH(int, family);
    QFETCH(QString, id);
    QFETCH(QString, message);
    SimCamera *cam = camera(SimFamily(family), id);
    auto *onvif = dynamic_cast<OnvifCamera *>(cam);
    QVERIFY(select(name));
    if (onvif) {
      SetNextModalAnswer(okPrompt(u"admin"_s));
      logIn();
    }
    auto *apply = child<QPushButton>("btnapply");
    QTRY_VERIFY_WITH_TIMEOUT(apply->isEnabled(), 15000);
    auto *ip = child<QLineEdit>("edtip");
    auto *gateway = child<QLineEdit>("edtgateway");
    ip->setText(u"127.0.0.88"_s);
    gateway->setText(u"127.0.0.1"_s);
    gateway->setText(FromAnsi(ToAnsi(cam->setup().gateway))); // typed back: no edit
    if (onvif)
      onvif->mutableSetup().password = u"changed"_s; // Apply goes with the account of the read
    else
      SetNextModalAnswer(okPrompt(u"wrong"_s));
    m_prompts->nextBoxAnswers = {MsgBox::IdOk}; // set despite the warning (no PC adapter on loopback)
    apply->click();
    QTRY_VERIFY_WITH_TIMEOUT(shown(message), 15000);
    QTRY_VERIFY(!QApplication::overrideCursor());
    QCOMPARE(ip->text(), u"127.0.0.88"_s);
    QCOMPARE(ip->accessibleDescription(), u"未发送"_s);
    QVERIFY(!ip->actions().isEmpty()); // the marker in the box
    QVERIFY(gateway->accessibleDescription().isEmpty());
    QCOMPARE(child<QLineEdit>("edtname")->text(), cam->setup().name);
    QVERIFY(child<QLineEdit>("edtname")->accessibleDescription().isEmpty());
    QCOMPARE(gateway->text(), cam->setup().gateway);
    QVERIFY(cam->setup().ip != u"127.0.0.88"_s);
    // Typed back to the camera's own value, the box is no longer marked.
    ip->setText(cam->setup().ip);
    QVERIFY(ip->accessibleDescription().isEmpty() && ip->actions().isEmpty());
  }

  // Apply on a standard camera with only its name typed hands the web set that one field, and
  // the camera is asked only to rename itself.
  void standardCameraApplyPassesOnlyTheEditedFields()
  {
    QList<SetFields> passed;
    AppConfig config;
    config.webTimeoutSeconds = 2;
    m_window->setWebSetters([real = WebSetters(WebLimits::FromConfig(config)),
                             &passed](int nDevType) -> std::unique_ptr<WebSetter> {
      std::unique_ptr<WebSetter> setter = real(nDevType);
      return setter ? std::make_unique<NotingSetter>(std::move(setter), passed) : nullptr;
    });
    SimCamera *cam = camera(SimFamily::ONVIF, u"53494d4f-4e56-4946-8000-000000000001"_s);
    QVERIFY(select(u"大厅 Hall"_s));
    SetNextModalAnswer(okPrompt(u"admin"_s));
    logIn();
    auto *apply = child<QPushButton>("btnapply");
    QTRY_VERIFY_WITH_TIMEOUT(apply->isEnabled(), 15000);
    child<QLineEdit>("edtname")->setText(u"大厅 Hall 2"_s);
    apply->click();
    QTRY_VERIFY_WITH_TIMEOUT(shown(u"设置成功!"_s), 15000);
    QCOMPARE(passed, QList<SetFields>{SetField::Name});
    QCOMPARE(appliedOperations(*cam), QStringList{u"SetScopes"_s});
    QCOMPARE(cam->setup().name, u"大厅 Hall 2"_s);
  }

  // The wireless button never looks usable where its click would do nothing: a camera that
  // reports an address that is no IPv4 address gets no web request.
  void wirelessButtonIsOffForAnAddressThatIsNoAddress()
  {
    const int row = rowNamed(u"Lobby"_s);
    QVERIFY(row >= 0);
    m_window->session().list().record(row)->szIP = "camera.example";
    QVERIFY(select(u"Porch"_s));
    QVERIFY(child<QPushButton>("btnsetwifi")->isEnabled());
    QVERIFY(select(u"Lobby"_s));
    QVERIFY(!child<QPushButton>("btnsetwifi")->isEnabled());
  }

  void applyWithoutHttpPortWarnsAndSendsNothing()
  {
    QVERIFY(select(u"Warehouse"_s));
    SimCamera *w = camera(SimFamily::W, u"SIMW000000001"_s);
    child<QSpinBox>("httpport")->clear();
    child<QPushButton>("btnapply")->click();
    QCOMPARE(m_prompts->boxes.size(), 1);
    QCOMPARE(m_prompts->boxes[0].text, u"请输入HTTP端口 "_s);
    QCOMPARE(PendingModalAnswers(), 0);
    QTest::qWait(200);
    QVERIFY(w->dataOf(SimEvent::Kind::Applied).isEmpty());
  }

  void applyRefusesAnAddressThatIsNoAddress_data()
  {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("IP typo") << QByteArray("edtip") << u"192.168.1.300"_s << u"IP 地址"_s;
    QTest::newRow("empty mask") << QByteArray("edtnetmask") << u""_s << u"子网掩码"_s;
    QTest::newRow("gateway with a name") << QByteArray("edtgateway") << u"router"_s << u"网关"_s;
    QTest::newRow("DNS half typed") << QByteArray("edtmaindnsserver") << u"8.8."_s << u"主DNS服务器"_s;
  }

  void applyRefusesAnAddressThatIsNoAddress()
  {
    QFETCH(QByteArray, box);
    QFETCH(QString, text);
    QFETCH(QString, named);
    QVERIFY(select(u"Lobby"_s));
    child<QLineEdit>(box.constData())->setText(text);
    SetNextModalAnswer([](QDialog &) { return int(QDialog::Rejected); });
    child<QPushButton>("btnapply")->click();
    QCOMPARE(m_prompts->boxes.size(), 1);
    QCOMPARE(m_prompts->boxes[0].text, u"请输入有效的IP地址: "_s + named);
    QVERIFY(child<QLineEdit>(box.constData())->hasFocus() || !m_window->isActiveWindow());
    QCOMPARE(PendingModalAnswers(), 1); // no prompt came: nothing was sent
  }

  void cancelledPromptSendsNothing()
  {
    QVERIFY(select(u"Lobby"_s));
    child<QLineEdit>("edtname")->setText(u"Hall"_s);
    QString preset;
    SetNextModalAnswer([&preset](QDialog &d) {
      preset = d.findChild<QLineEdit *>(u"edPwd"_s)->text();
      return int(QDialog::Rejected);
    });
    child<QPushButton>("btnapply")->click();
    QCOMPARE(preset, u"admin"_s); // K5 comes with the factory account filled in
    QTest::qWait(300);
    QVERIFY(camera(SimFamily::K5, u"SIMK5000000001"_s)->dataOf(SimEvent::Kind::Applied).isEmpty());
  }

  // A new address that another listed camera has: the warning names the problem before the
  // account is asked for; Cancel sends nothing, "Set anyway" sends what was typed.
  void applyWarnsOfConflicts_data()
  {
    QTest::addColumn<bool>("setAnyway");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Set anyway") << true;
  }

  void applyWarnsOfConflicts()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders, "Set anyway");
    QFETCH(bool, setAnyway);
    const int lobby = rowNamed(u"Lobby"_s);
    QVERIFY(lobby >= 0);
    const QString taken = list()->model()->index(lobby, 2).data().toString();
    QVERIFY(select(u"前门 Front door"_s));
    child<QLineEdit>("edtip")->setText(taken);
    m_prompts->nextBoxAnswers.push_back(setAnyway ? MsgBox::IdOk : MsgBox::IdCancel);
    bool asked = false;
    SetNextModalAnswer([&asked](QDialog &d) {
      asked = true;
      return okPrompt(u"admin"_s)(d);
    });
    child<QPushButton>("btnapply")->click();

    QVERIFY(!m_prompts->boxes.isEmpty());
    const ScriptedPrompts::Box warning = m_prompts->boxes[0];
    QCOMPARE(warning.proceed, u"仍然设置"_s);
    QVERIFY2(warning.text.contains(u"新地址 %1 已被列表中的另一台摄像机使用: K5 Lobby"_s.arg(taken)),
             qPrintable(warning.text));
    SimCamera *k9 = camera(SimFamily::K9, u"02:53:49:4D:00:01"_s);
    if (!setAnyway) {
      QVERIFY(!asked);
      QTest::qWait(300);
      QVERIFY(k9->dataOf(SimEvent::Kind::Applied).isEmpty());
      QCOMPARE(m_prompts->boxes.size(), 1);
      QVERIFY(!QApplication::overrideCursor());
      return;
    }
    QVERIFY(asked);
    QTRY_COMPARE(m_prompts->boxes.size(), 2);
    QCOMPARE(m_prompts->boxes[1].text, u"设置成功!"_s);
    QStringList applied;
    for (const SimEvent &e : k9->events())
      if (e.kind == SimEvent::Kind::Applied)
        applied << e.note;
    QCOMPARE(applied.size(), 1);
    QVERIFY2(applied[0].startsWith(u"ip=%1 "_s.arg(taken)), qPrintable(applied[0]));
  }

  // "Set addresses…" on five chosen rows of four families: the plan skips every listed
  // address, a warning comes before anything is sent (Cancel sends nothing), one prompt per
  // family that needs an account, a refused account shows in its rows and the others go on.
  void setAddressesPlansWarnsAndSetsOneAfterAnother()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    m_window->ListViewColumnClick(2); // by address: .11 K9, .12 K9, .13 W, .14 K5, .15 W4 ... .18 K8
    QItemSelectionModel *selection = list()->selectionModel();
    for (const QString &name :
         {u"前门 Front door"_s, u"<b>Yard</b>"_s, u"Warehouse"_s, u"Porch"_s, u"Dock"_s})
      selection->select(list()->model()->index(rowNamed(name), 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    auto *button = child<QAbstractButton>("spbSetAddresses");
    QVERIFY(button->isEnabled());

    QStringList planned, checks, results;
    bool planDroppedOnEdit = false, nothingSentOnCancel = false;
    SetNextModalAnswer([&](QDialog &d) {
      auto box = [&d](const char *name) { return d.findChild<QLineEdit *>(QLatin1StringView(name)); };
      auto *table = d.findChild<QTableWidget *>(u"tblPlan"_s);
      auto *set = d.findChild<QPushButton *>(u"btnSet"_s);
      auto column = [table](int c) {
        QStringList texts;
        for (int r = 0; r < table->rowCount(); ++r)
          texts << table->item(r, c)->text();
        return texts;
      };
      box("edStart")->setText(u"127.0.0.11"_s);
      box("edMask")->setText(u"255.255.255.0"_s);
      box("edGateway")->setText(u"127.0.1.254"_s); // outside the subnet: a warning for each
      box("edName")->setText(u"门-{n}"_s);
      d.findChild<QPushButton *>(u"btnPreview"_s)->click();
      planned = column(3);
      // Each problem in a few words, the whole sentence as the cell's tool tip.
      for (int r = 0; r < table->rowCount(); ++r)
        checks << table->item(r, 5)->text() + u'|' + table->item(r, 5)->toolTip();
      // Typing takes the plan away: what is sent is what was shown.
      QTest::keyClicks(box("edStart"), u"0"_s);
      planDroppedOnEdit = !set->isEnabled() && column(3).join(QString()).isEmpty();
      box("edStart")->setText(u"127.0.0.11"_s);
      d.findChild<QPushButton *>(u"btnPreview"_s)->click();

      m_prompts->nextBoxAnswers.push_back(MsgBox::IdCancel);
      set->click();
      auto *dialog = static_cast<BatchSetDialog *>(&d);
      nothingSentOnCancel = dialog->run() == nullptr;

      m_prompts->nextBoxAnswers.push_back(MsgBox::IdOk);
      SetNextModalAnswer(okPrompt(u"wrong"_s)); // K9
      SetNextModalAnswer(okPrompt(u"admin"_s)); // W
      SetNextModalAnswer(okPrompt(u"admin"_s)); // W4
      set->click();
      if (!QTest::qWaitFor([dialog] { return dialog->run() && !dialog->isRunning(); }, 60000))
        return int(QDialog::Rejected);
      results = column(6);
      d.findChild<QPushButton *>(u"btnClose"_s)->click();
      return int(QDialog::Rejected);
    });
    button->click();

    QCOMPARE(PendingModalAnswers(), 0);
    QCOMPARE(planned, (QStringList{u"127.0.0.19"_s, u"127.0.0.20"_s, u"127.0.0.21"_s, u"127.0.0.22"_s,
                                   u"127.0.0.23"_s}));
    QVERIFY2(checks[0].startsWith(u"网关不在子网内"_s), qPrintable(checks[0]));
    QVERIFY2(checks[0].contains(u"网关 127.0.1.254 不在新地址 127.0.0.19 的子网内"_s), qPrintable(checks[0]));
    QVERIFY(planDroppedOnEdit);
    QVERIFY(nothingSentOnCancel);
    QCOMPARE(m_prompts->boxes.size(), 2);
    QCOMPARE(m_prompts->boxes[0].proceed, u"仍然设置"_s);
    // W's set carries no name: its row leaves the name out, so its reply confirms the rest.
    QCOMPARE(results, (QStringList{u"被拒绝: 用户名或密码错误"_s, u"被拒绝: 用户名或密码错误"_s, u"已确认"_s,
                                   u"已确认"_s, u"已确认"_s}));
    QCOMPARE(camera(SimFamily::K9, u"02:53:49:4D:00:01"_s)->setup().ip, u"127.0.0.11"_s);
    QCOMPARE(camera(SimFamily::K9, u"02:53:49:4D:00:02"_s)->setup().ip, u"127.0.0.12"_s);
    QCOMPARE(camera(SimFamily::W, u"SIMW000000001"_s)->setup().ip, u"127.0.0.21"_s);
    QCOMPARE(camera(SimFamily::W4, u"02:53:49:34:00:01"_s)->setup().ip, u"127.0.0.22"_s);
    QCOMPARE(camera(SimFamily::K8, u"025349380001"_s)->setup().ip, u"127.0.0.23"_s);
    QCOMPARE(camera(SimFamily::W4, u"02:53:49:34:00:01"_s)->setup().name, u"门-4"_s);
    QCOMPARE(camera(SimFamily::K8, u"025349380001"_s)->setup().gateway, u"127.0.1.254"_s);
    // The W4 row, listed afresh once the batch ended, shows where the camera is now.
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(u"门-4"_s) >= 0, 10000);
    QCOMPARE(list()->model()->index(rowNamed(u"门-4"_s), 2).data().toString(), u"127.0.0.22"_s);
  }

  // While a slow camera (its web server answers after two seconds) has its turn, the dialog
  // says how many rows are done and under way, and which camera it sets; Stop, whose tool tip
  // says a request sent is never abandoned, drops that camera's read (it changes nothing) and
  // starts no later row: those say "not started", and their cameras keep their settings. One
  // camera at a time, so that a row is still waiting when Stop comes.
  void setAddressesShowsTheRowUnderWayAndStops()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    // Time enough for every slow answer: only Stop ends this camera's turn.
    AppConfig config;
    config.webTimeoutSeconds = 30;
    config.batchConcurrency = 1;
    m_window.reset(); // its sockets first
    m_window = std::make_unique<TfrmDevFinder>(m_demo->redirect(config),
                                               SettingsStore(m_settings.filePath(u"settings.ini"_s)));
    m_window->show();
    QTRY_COMPARE_WITH_TIMEOUT(list()->model()->rowCount(), 8, 20000);
    InstallLanguage(u"ENU"_s);
    const auto restore = qScopeGuard([] { InstallLanguage({}); });
    m_demo->web().setFault(camera(SimFamily::ONVIF, u"53494d4f-4e56-4946-8000-000000000001"_s),
                           SimWebFault::Slow);
    m_window->ListViewColumnClick(2); // by address: .11 K9, .16 ONVIF, .18 K8
    QItemSelectionModel *selection = list()->selectionModel();
    for (const QString &name : {u"前门 Front door"_s, u"大厅 Hall"_s, u"Dock"_s})
      selection->select(list()->model()->index(rowNamed(name), 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QString dockAddress = camera(SimFamily::K8, u"025349380001"_s)->setup().ip;

    QString underWay, stopTip, stopped;
    int doneAtRow2 = -1;
    QStringList results;
    SetNextModalAnswer([&](QDialog &d) {
      auto box = [&d](const char *name) { return d.findChild<QLineEdit *>(QLatin1StringView(name)); };
      auto *table = d.findChild<QTableWidget *>(u"tblPlan"_s);
      auto *status = d.findChild<QLabel *>(u"lblStatus"_s);
      auto *stop = d.findChild<QPushButton *>(u"btnClose"_s);
      box("edStart")->setText(u"127.0.0.40"_s);
      box("edMask")->setText(u"255.255.255.0"_s);
      box("edGateway")->setText(u"127.0.0.254"_s);
      d.findChild<QPushButton *>(u"btnPreview"_s)->click();
      m_prompts->nextBoxAnswers = {MsgBox::IdOk}; // past a warning, should one come
      SetNextModalAnswer(okPrompt(u"admin"_s));   // K9
      SetNextModalAnswer(okPrompt(u"admin"_s));   // ONVIF
      d.findChild<QPushButton *>(u"btnSet"_s)->click();
      auto *dialog = static_cast<BatchSetDialog *>(&d);
      if (!QTest::qWaitFor([status] { return status->text().contains(u"大厅 Hall"_s); }, 60000))
        return int(QDialog::Rejected);
      underWay = status->text();
      doneAtRow2 = d.findChild<QProgressBar *>(u"barProgress"_s)->value();
      stopTip = stop->toolTip();
      stop->click();
      if (!QTest::qWaitFor([dialog] { return !dialog->isRunning(); }, 60000))
        return int(QDialog::Rejected);
      stopped = status->text();
      for (int r = 0; r < table->rowCount(); ++r)
        results << table->item(r, 6)->text();
      stop->click();
      return int(QDialog::Rejected);
    });
    child<QAbstractButton>("spbSetAddresses")->click();
    QCOMPARE(PendingModalAnswers(), 0);

    QVERIFY2(underWay.startsWith(u"1 of 3 done, 1 under way: setting 大厅 Hall (127.0.0.16)"_s),
             qPrintable(underWay));
    QCOMPARE(doneAtRow2, 1);
    QVERIFY2(stopTip.contains(u"a request already sent is never abandoned halfway"_s), qPrintable(stopTip));
    QCOMPARE(results, (QStringList{u"confirmed"_s, u"not sent: stopped"_s, u"not started"_s}));
    QVERIFY2(stopped.contains(u"1 not started"_s), qPrintable(stopped));
    QCOMPARE(camera(SimFamily::K9, u"02:53:49:4D:00:01"_s)->setup().ip, u"127.0.0.40"_s);
    QCOMPARE(camera(SimFamily::ONVIF, u"53494d4f-4e56-4946-8000-000000000001"_s)->setup().ip,
             u"127.0.0.16"_s);
    QCOMPARE(camera(SimFamily::K8, u"025349380001"_s)->setup().ip, dockAddress);
  }

  // The plan shows each camera's new name. A value the camera's family cannot set is marked
  // "cannot be set for this family" (in its column, else in the check) and left out of its
  // row, whose other values are sent and confirmed; a W4 name with a blank is not sent at all,
  // with the reason. Each family's prompt names the cameras it is for.
  void setAddressesShowsNamesAndWhatAFamilyCannotSet_data()
  {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("dns2");
    QTest::addColumn<QStringList>("names"); // the new name column: K9, K9, W, W4
    QTest::addColumn<QString>("wCheck");    // the W row's check holds it ("": nothing said)
    QTest::addColumn<QString>("w4NotSent"); // the W4 row is not sent, for that ("": it is sent)
    const QString cannot = u"cannot be set for this family"_s;
    QTest::newRow("numbered names") << u"Gate-{n}"_s << QString()
                                    << QStringList{u"Gate-1"_s, u"Gate-2"_s, cannot, u"Gate-4"_s} << QString()
                                    << QString();
    QTest::newRow("a blank in the W4 name")
        << u"Cam {n}"_s << QString() << QStringList{u"Cam 1"_s, u"Cam 2"_s, cannot, u"Cam 4"_s} << QString()
        << u"the name \"Cam 4\" holds a blank or a comma"_s;
    QTest::newRow("the second DNS server") << QString() << u"127.0.0.53"_s << QStringList(4, QString())
                                           << u"Secondary DNS: "_s + cannot << QString();
  }

  void setAddressesShowsNamesAndWhatAFamilyCannotSet()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders, "numbered names", "the second DNS server");
    QFETCH(QString, pattern);
    QFETCH(QString, dns2);
    QFETCH(QStringList, names);
    QFETCH(QString, wCheck);
    QFETCH(QString, w4NotSent);
    InstallLanguage(u"ENU"_s);
    const auto restore = qScopeGuard([] { InstallLanguage({}); }); // the designed texts again
    m_window->ListViewColumnClick(2); // by address: .11 K9, .12 K9, .13 W, .15 W4
    QItemSelectionModel *selection = list()->selectionModel();
    for (const QString &name : {u"前门 Front door"_s, u"<b>Yard</b>"_s, u"Warehouse"_s, u"Porch"_s})
      selection->select(list()->model()->index(rowNamed(name), 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    SimCamera *w = camera(SimFamily::W, u"SIMW000000001"_s);
    SimCamera *w4 = camera(SimFamily::W4, u"02:53:49:34:00:01"_s);
    // The set commands a camera took or refused.
    auto commands = [](const SimCamera &c) {
      return std::count_if(c.events().begin(), c.events().end(), [](const SimEvent &e) {
        return e.kind == SimEvent::Kind::Applied || e.kind == SimEvent::Kind::Refused;
      });
    };
    const auto w4Commands = commands(*w4);
    const QString w4Address = w4->setup().ip;

    QStringList shownNames, checks, results, prompts;
    SetNextModalAnswer([&](QDialog &d) {
      auto box = [&d](const char *name) { return d.findChild<QLineEdit *>(QLatin1StringView(name)); };
      auto *table = d.findChild<QTableWidget *>(u"tblPlan"_s);
      auto column = [table](int c) {
        QStringList texts;
        for (int r = 0; r < table->rowCount(); ++r)
          texts << table->item(r, c)->text();
        return texts;
      };
      box("edStart")->setText(u"127.0.0.40"_s);
      box("edMask")->setText(u"255.255.255.0"_s);
      box("edGateway")->setText(u"127.0.0.254"_s);
      box("edDns2")->setText(dns2);
      box("edName")->setText(pattern);
      d.findChild<QPushButton *>(u"btnPreview"_s)->click();
      shownNames = column(4);
      checks = column(5);
      m_prompts->nextBoxAnswers = {MsgBox::IdOk};       // past a warning, should one come
      const int accounts = w4NotSent.isEmpty() ? 3 : 2; // K9, W, and W4 where it is sent
      for (int i = 0; i < accounts; ++i)
        SetNextModalAnswer([&prompts](QDialog &prompt) {
          prompts << prompt.findChild<QLabel *>(u"lblFor"_s)->text();
          return okPrompt(u"admin"_s)(prompt);
        });
      d.findChild<QPushButton *>(u"btnSet"_s)->click();
      auto *dialog = static_cast<BatchSetDialog *>(&d);
      if (!QTest::qWaitFor([dialog] { return dialog->run() && !dialog->isRunning(); }, 60000))
        return int(QDialog::Rejected);
      results = column(6);
      d.findChild<QPushButton *>(u"btnClose"_s)->click();
      return int(QDialog::Rejected);
    });
    child<QAbstractButton>("spbSetAddresses")->click();
    QCOMPARE(PendingModalAnswers(), 0);

    QCOMPARE(shownNames, names);
    QVERIFY2(wCheck.isEmpty() ? !checks[2].contains(u"cannot"_s) : checks[2].contains(wCheck),
             qPrintable(checks[2]));
    QCOMPARE(prompts.value(0), u"The account of the K9 cameras 前门 Front door, <b>Yard</b>, to set"_s);
    QCOMPARE(prompts.value(1), u"The account of the W camera \"Warehouse\" at 127.0.0.13, to set"_s);
    // The W row went without what W cannot set, and its reply confirmed the rest.
    QCOMPARE(results.value(2), u"confirmed"_s);
    QCOMPARE(w->setup().ip, u"127.0.0.42"_s);
    QCOMPARE(w->setup().name, u"Warehouse"_s);
    if (w4NotSent.isEmpty()) {
      QCOMPARE(results.value(3), u"confirmed"_s);
      QCOMPARE(w4->setup().name, names[3].isEmpty() ? u"Porch"_s : names[3]);
      return;
    }
    QVERIFY2(checks[3].startsWith(u"not sent: "_s + w4NotSent), qPrintable(checks[3]));
    QVERIFY2(results.value(3).startsWith(u"not sent: "_s + w4NotSent), qPrintable(results.value(3)));
    QCOMPARE(commands(*w4), w4Commands);
    QCOMPARE(w4->setup().ip, w4Address);
  }

  // A W4 batch checks what a single W4 set checks: an account with a blank or a comma (which the
  // cameras would read as several fields) is refused before anything of the batch is sent,
  // with the reason; on a fresh install the key is asked for with the finder's prompt and kept,
  // and without it the W4 rows end for its want while the others go on.
  void setAddressesChecksTheW4AccountAndKey_data()
  {
    QTest::addColumn<bool>("keyKept");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("key");         // typed into the key prompt; empty: cancelled
    QTest::addColumn<QStringList>("prompts"); // in the order they came
    QTest::addColumn<QString>("refusal");     // a box that begins so, and nothing is sent; empty: none
    QTest::addColumn<QStringList>("results"); // the K9 row's and the W4 row's, as they begin
    const QStringList accounts{u"K9 account"_s, u"W4 account"_s};
    QTest::newRow("a blank in the W4 user name")
        << true << u"ad min"_s << u"admin"_s << QString() << accounts
        << u"not sent: the user name holds a blank or a comma"_s << QStringList{QString(), QString()};
    QTest::newRow("a comma in the W4 password")
        << true << u"admin"_s << u"ad,min"_s << QString() << accounts
        << u"not sent: the password holds a blank or a comma"_s << QStringList{QString(), QString()};
    QTest::newRow("fresh install, the key given")
        << false << u"admin"_s << u"admin"_s << u"5a3c9617b4d2680f"_s
        << QStringList{u"K9 account"_s, u"W4 key"_s, u"W4 account"_s} << QString()
        << QStringList{u"confirmed"_s, u"confirmed"_s};
    QTest::newRow("fresh install, the key prompt cancelled")
        << false << u"admin"_s << u"admin"_s << QString() << QStringList{u"K9 account"_s, u"W4 key"_s}
        << QString() << QStringList{u"confirmed"_s, u"not sent: no W4 key is configured"_s};
  }

  void setAddressesChecksTheW4AccountAndKey()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders, "fresh install, the key given",
                    "fresh install, the key prompt cancelled");
    QFETCH(bool, keyKept);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, key);
    QFETCH(QStringList, prompts);
    QFETCH(QString, refusal);
    QFETCH(QStringList, results);
    InstallLanguage(u"ENU"_s);
    const auto restore = qScopeGuard([] { InstallLanguage({}); }); // the designed texts again
    m_window.reset(); // two finders cannot hold the same answer ports
    AppConfig config = m_demo->redirect(AppConfig());
    if (!keyKept)
      config.w4ScrambleKey.reset();
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(u"fresh.ini"_s));
    TfrmDevFinder finder(config, store);
    finder.show();
    auto *view = finder.findChild<QTreeView *>(u"ListView"_s);
    QTRY_COMPARE_WITH_TIMEOUT(view->model()->rowCount(), 8, 20000);
    finder.ListViewColumnClick(2); // by address: the K9 camera, then the W4 one
    for (const QString &name : {u"前门 Front door"_s, u"Porch"_s})
      view->selectionModel()->select(
          view->model()
              ->match(view->model()->index(0, 1), Qt::DisplayRole, name, 1, Qt::MatchExactly)
              .value(0),
          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    SimCamera *k9 = camera(SimFamily::K9, u"02:53:49:4D:00:01"_s);
    SimCamera *w4 = camera(SimFamily::W4, u"02:53:49:34:00:01"_s);
    const QString k9Address = k9->setup().ip, w4Address = w4->setup().ip;
    const qsizetype w4Events = w4->events().size();

    // Every prompt of the batch: the key typed or cancelled, the accounts given.
    QStringList asked;
    const ModalAnswer prompt = [&](QDialog &d) {
      if (d.objectName() == u"dlgW4Key") {
        asked << u"W4 key"_s;
        if (key.isEmpty())
          return int(QDialog::Rejected);
        d.findChild<QLineEdit *>(u"edtW4Key"_s)->setText(key);
        QTest::mouseClick(d.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
        return d.result();
      }
      const bool forW4 = d.findChild<QLabel *>(u"lblFor"_s)->text().contains(u"W4"_s);
      asked << (forW4 ? u"W4 account"_s : u"K9 account"_s);
      d.findChild<QLineEdit *>(u"edUser"_s)->setText(forW4 ? user : u"admin"_s);
      d.findChild<QLineEdit *>(u"edPwd"_s)->setText(forW4 ? password : u"admin"_s);
      QTest::mouseClick(d.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
      return int(QDialog::Accepted);
    };
    QStringList cells;
    bool started = true;
    SetNextModalAnswer([&](QDialog &d) {
      auto box = [&d](const char *name) { return d.findChild<QLineEdit *>(QLatin1StringView(name)); };
      box("edStart")->setText(u"127.0.0.40"_s);
      box("edMask")->setText(u"255.255.255.0"_s);
      box("edGateway")->setText(u"127.0.0.254"_s);
      d.findChild<QPushButton *>(u"btnPreview"_s)->click();
      m_prompts->nextBoxAnswers = {MsgBox::IdOk}; // past a warning, should one come
      for (int i = 0; i < 3; ++i)
        SetNextModalAnswer(prompt);
      d.findChild<QPushButton *>(u"btnSet"_s)->click();
      auto *dialog = static_cast<BatchSetDialog *>(&d);
      started = dialog->run() != nullptr;
      if (started && !QTest::qWaitFor([dialog] { return !dialog->isRunning(); }, 60000))
        return int(QDialog::Rejected);
      auto *table = d.findChild<QTableWidget *>(u"tblPlan"_s);
      for (int r = 0; r < table->rowCount(); ++r)
        cells << table->item(r, 6)->text();
      d.findChild<QPushButton *>(u"btnClose"_s)->click();
      return int(QDialog::Rejected);
    });
    finder.findChild<QAbstractButton *>(u"spbSetAddresses"_s)->click();
    ClearModalAnswers(); // the prompts a batch did not need

    QCOMPARE(asked, prompts);
    QCOMPARE(cells.size(), 2);
    for (int r = 0; r < 2; ++r)
      QVERIFY2(results[r].isEmpty() ? cells[r].isEmpty() : cells[r].startsWith(results[r]),
               qPrintable(cells[r]));
    if (!refusal.isEmpty()) {
      QVERIFY2(shown(refusal), qPrintable(refusal));
      QVERIFY(!started);
      QCOMPARE(k9->setup().ip, k9Address);
    }
    if (!results[1].startsWith(u"confirmed"_s)) {
      QCOMPARE(w4->setup().ip, w4Address);
      for (qsizetype i = w4Events; i < w4->events().size(); ++i)
        QVERIFY2(w4->events()[i].kind != SimEvent::Kind::Applied &&
                     w4->events()[i].kind != SimEvent::Kind::Refused,
                 qPrintable(w4->events()[i].note));
    } else {
      QCOMPARE(w4->setup().ip, u"127.0.0.41"_s);
    }
    QCOMPARE(store.readText(SettingName::W4ScrambleKey),
             key.isEmpty() ? std::optional<QString>() : std::optional<QString>(key.toUpper()));
  }

  // The account prompt of the wireless button: checks its presets, types the password.
  static ModalAnswer accountAnswer(const QString &password, QStringList *presets)
  {
    return [password, presets](QDialog &d) {
      auto *user = d.findChild<QLineEdit *>(u"edtuser"_s);
      auto *pwd = d.findChild<QLineEdit *>(u"edtpwd"_s);
      *presets = {QString::fromLatin1(d.metaObject()->className()), user->text(), pwd->text()};
      pwd->setText(password);
      QTest::mouseClick(d.findChild<QPushButton *>(u"btnok"_s), Qt::LeftButton);
      return int(QDialog::Accepted);
    };
  }

  void wirelessButtonOpensTheFamilysDialog_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("presetPassword");
    QTest::addColumn<QByteArray>("dialogClass");
    QTest::newRow("K9") << u"前门 Front door"_s << u"admin"_s << QByteArray("Tfrmk9SetWifi");
    QTest::newRow("W") << u"Warehouse"_s << QString() << QByteArray("TfrmSetWifi");
    QTest::newRow("K5") << u"Lobby"_s << u"admin"_s << QByteArray("Tfrmk5setwifi");
    QTest::newRow("W4") << u"Porch"_s << QString() << QByteArray("TfrmW4SetWIFI");
    QTest::newRow("K8: the name box is the login test")
        << u"Dock"_s << QString() << QByteArray("TfrmSetWifi");
  }

  void wirelessButtonOpensTheFamilysDialog()
  {
    QFETCH(QString, name);
    QFETCH(QString, presetPassword);
    QFETCH(QByteArray, dialogClass);
    QVERIFY(select(name));
    QStringList presets;
    QByteArray opened;
    QString ssid;
    SetNextModalAnswer(accountAnswer(u"admin"_s, &presets));
    SetNextModalAnswer([&](QDialog &d) {
      opened = d.metaObject()->className();
      auto &wifi = static_cast<TWifiDialog &>(d);
      if (!QTest::qWaitFor([&] { return !wifi.isWaiting(); }, 5000))
        return int(QDialog::Rejected); // the SSID stays empty: the comparison below fails
      for (QLineEdit *e : d.findChildren<QLineEdit *>())
        if (e->objectName().compare(u"edtssid"_s, Qt::CaseInsensitive) == 0)
          ssid = e->text();
      return int(QDialog::Rejected);
    });
    auto *button = child<QPushButton>("btnsetwifi");
    button->click();
    QTRY_COMPARE(PendingModalAnswers(), 0);
    QTRY_VERIFY(button->isEnabled());
    QCOMPARE(presets, (QStringList{u"Tfrmauthority"_s, u"admin"_s, presetPassword}));
    QCOMPARE(opened, dialogClass);
    QCOMPARE(ssid, u"Office"_s);
    QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(m_prompts->boxes.value(0).text));
    QVERIFY(!QApplication::overrideCursor());
  }

  void wirelessButtonRefusedOrSilentOpensNothing_data()
  {
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("message");
    QTest::newRow("wrong password") << false << u"用户名或密码错误，请确认!"_s;
    QTest::newRow("silent camera") << true << u"无法打开无线设置: no answer in time"_s;
  }

  void wirelessButtonRefusedOrSilentOpensNothing()
  {
    QFETCH(bool, silent);
    QFETCH(QString, message);
    QVERIFY(select(u"Lobby"_s));
    if (silent)
      m_demo->web().setFault(camera(SimFamily::K5, u"SIMK5000000001"_s), SimWebFault::Silent);
    QStringList presets;
    SetNextModalAnswer(accountAnswer(u"wrong"_s, &presets));
    auto *button = child<QPushButton>("btnsetwifi");
    button->click();
    QTRY_COMPARE(PendingModalAnswers(), 0);
    QVERIFY(!button->isEnabled()); // the probe runs: a second click starts nothing
    QTRY_COMPARE_WITH_TIMEOUT(m_prompts->boxes.size(), 1, 10000);
    QCOMPARE(m_prompts->boxes[0].text, message);
    QVERIFY(button->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
  }

  void wirelessButtonOnAClosedPortSaysSoAndAsksNothing()
  {
    QVERIFY(select(u"Lobby"_s));
    SimCamera *k5 = camera(SimFamily::K5, u"SIMK5000000001"_s);
    const quint16 port = m_demo->web().port(k5);
    m_demo->web().closePort(k5);
    SetNextModalAnswer([](QDialog &) { return int(QDialog::Rejected); });
    auto *button = child<QPushButton>("btnsetwifi");
    button->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_prompts->boxes.size(), 1, 10000);
    QCOMPARE(m_prompts->boxes[0].text, u"不能连接到 http://127.0.0.14:%1"_s.arg(port));
    QCOMPARE(PendingModalAnswers(), 1); // no account prompt was shown
    QVERIFY(button->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
  }

  void cloudIdOfK5AndW()
  {
    for (const QString &name : {u"Lobby"_s, u"Warehouse"_s}) {
      QVERIFY(select(name));
      SetNextModalAnswer([](QDialog &d) {
        QTest::mouseClick(d.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
        return int(QDialog::Accepted);
      });
      auto *button = child<QPushButton>("GetZorviIDBtn");
      button->click();
      QTRY_VERIFY2(!child<QLineEdit>("EdtZorviID")->text().isEmpty(), qPrintable(name));
      QTRY_VERIFY(button->isEnabled()); // the busy state ends
      QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(m_prompts->boxes.value(0).text));
      child<QLineEdit>("EdtZorviID")->clear();
    }
  }

  void cloudIdFromASilentCameraEndsInAMessage()
  {
    QVERIFY(select(u"Lobby"_s));
    m_demo->web().setFault(camera(SimFamily::K5, u"SIMK5000000001"_s), SimWebFault::Silent);
    SetNextModalAnswer([](QDialog &d) {
      QTest::mouseClick(d.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
      return int(QDialog::Accepted);
    });
    child<QPushButton>("GetZorviIDBtn")->click();
    QVERIFY(!child<QPushButton>("GetZorviIDBtn")->isEnabled()); // a second click cannot start another
    QTRY_COMPARE_WITH_TIMEOUT(m_prompts->boxes.size(), 1, 15000);
    QVERIFY(child<QPushButton>("GetZorviIDBtn")->isEnabled());
  }

  // A read of a silent camera (its cloud ID, its settings with the account) says in the status
  // line what it waits for, with a Cancel: a read changes nothing, so cancelling it is safe. The
  // Cancel ends the wait at once and says so; nothing comes of the read afterwards.
  void readsShowTheirWaitAndCancel_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("button"); // what starts the read
    QTest::addColumn<QString>("waiting");
    QTest::addColumn<QString>("word");
    QTest::newRow("cloud ID") << u"Lobby"_s << u"GetZorviIDBtn"_s
                              << u"Reading the cloud ID of Lobby (127.0.0.14)…"_s << u"Cloud ID: cancelled"_s;
    QTest::newRow("account read") << u"大厅 Hall"_s << u"btnLogin"_s
                                  << u"Reading 大厅 Hall (127.0.0.16) with its account…"_s
                                  << u"Read cancelled"_s;
  }

  void readsShowTheirWaitAndCancel()
  {
    QFETCH(QString, name);
    QFETCH(QString, button);
    QFETCH(QString, waiting);
    QFETCH(QString, word);
    InstallLanguage(u"ENU"_s);
    const auto restore = qScopeGuard([] { InstallLanguage({}); });
    QVERIFY(select(name));
    for (qsizetype i = 0; i < m_demo->simulator().cameraCount(); ++i)
      if (m_demo->simulator().camera(i)->setup().name == name)
        m_demo->web().setFault(m_demo->simulator().camera(i), SimWebFault::Silent);
    SetNextModalAnswer(okPrompt(u"admin"_s));
    auto *start = child<QPushButton>(button.toLatin1().constData());
    start->click();
    QCOMPARE(PendingModalAnswers(), 0);
    auto *status = child<QLabel>("lblStatus");
    auto *cancel = child<QPushButton>("btnCancelWait");
    QCOMPARE(status->text(), waiting);
    QVERIFY(cancel->isVisible());
    QCOMPARE(cancel->toolTip(),
             u"只是读取, 取消它不会改变摄像机。"_s); // the window's texts: set at its creation
    cancel->click();
    QCOMPARE(status->text(), word);
    QVERIFY(cancel->isHidden());
    QVERIFY(!QApplication::overrideCursor());
    QTRY_VERIFY(start->isVisible() && start->isEnabled()); // the read may be asked again
    QTest::qWait(2500);                                    // past the read's time-out: nothing comes of it
    QVERIFY(m_prompts->boxes.isEmpty());
    QCOMPARE(status->text(), word);
  }

  // Apply says in the status line which camera it sets while the set waits (a set has no
  // Cancel: a request sent is never abandoned halfway), and the line goes with its result.
  void applySaysWhatItSetsWhileItWaits()
  {
    InstallLanguage(u"ENU"_s);
    const auto restore = qScopeGuard([] { InstallLanguage({}); });
    QVERIFY(select(u"前门 Front door"_s));
    child<QLineEdit>("edtname")->setText(u"Gate"_s);
    SetNextModalAnswer(okPrompt(u"admin"_s));
    child<QPushButton>("btnapply")->click();
    auto *status = child<QLabel>("lblStatus");
    QCOMPARE(status->text(), u"Setting 前门 Front door (127.0.0.11)…"_s);
    QVERIFY(child<QPushButton>("btnCancelWait")->isHidden());
    QTRY_VERIFY(!m_prompts->boxes.isEmpty());
    QCOMPARE(status->text(), QString());
  }

  void autoConfigRefusesADynamicCameraAndAsksFirst()
  {
    // The current-computer boxes as a PC without DNS servers shows them.
    child<QLineEdit>("edCurIP")->setText(u"10.0.0.5"_s);
    child<QLineEdit>("edCurSubmask")->setText(u"255.0.0.0"_s);
    child<QLineEdit>("edCurGate")->setText(u"10.0.0.1"_s);
    child<QLineEdit>("edCurDNS")->clear();
    child<QLineEdit>("edCurDNS2")->clear();
    QVERIFY(select(u"Lobby"_s));
    auto *fill = child<QPushButton>("btnFill");
    QVERIFY(fill->isEnabled());
    child<QComboBox>("cbbnettype")->setCurrentIndex(1);
    fill->click();
    QCOMPARE(m_prompts->boxes.size(), 1);
    QCOMPARE(m_prompts->boxes[0].text,
             u"当前的连网方式不是\"固定的IP地址（静态IP）\"，不能使用自动设置功能.  "_s);

    // Fixed IP, the question answered No: nothing changes.
    child<QComboBox>("cbbnettype")->setCurrentIndex(2);
    m_prompts->nextBoxAnswers.push_back(MsgBox::IdNo);
    fill->click();
    QCOMPARE(m_prompts->boxes.size(), 2);
    QCOMPARE(child<QLineEdit>("edtip")->text().startsWith(u"127."_s), true);

    // Yes: the PC's first three parts and the camera's host number, then Apply's prompt (after
    // the warning that this PC has no adapter in 10/8, answered "Set anyway").
    m_prompts->nextBoxAnswers = {MsgBox::IdYes, MsgBox::IdOk};
    SetNextModalAnswer([](QDialog &) { return int(QDialog::Rejected); });
    fill->click();
    QCOMPARE(child<QLineEdit>("edtip")->text(), u"10.0.0.14"_s);
    QCOMPARE(child<QLineEdit>("edtnetmask")->text(), u"255.0.0.0"_s);
    QCOMPARE(child<QLineEdit>("edtgateway")->text(), u"10.0.0.1"_s);
    QCOMPARE(child<QLineEdit>("edtmaindnsserver")->text(), u"10.0.0.1"_s); // no PC DNS: the gateway
    QCOMPARE(PendingModalAnswers(), 0);
  }

  // Auto Config's set says in the status line that it runs, then how it ended: the camera's
  // own yes, a search reply with the new values, or what went wrong.
  void autoConfigEndsInAWord_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("between"); // once the set is sent, before its end ("": none)
    QTest::addColumn<QString>("word");    // its end (the start of it)
    QTest::newRow("K9 answers yes") << u"前门 Front door"_s << u"admin"_s << QString()
                                    << u"Auto Config: done"_s;
    QTest::newRow("K9 refuses the account")
        << u"前门 Front door"_s << u"wrong"_s << QString() << u"Auto Config: not done: "_s;
    QTest::newRow("K5 confirmed by its search")
        << u"Lobby"_s << u"admin"_s << u"Auto Config: sent, waiting for the camera to come back"_s
        << u"Auto Config: done"_s;
  }

  void autoConfigEndsInAWord()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders, "K9 answers yes", "K9 refuses the account");
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, between);
    QFETCH(QString, word);
    InstallLanguage(u"ENU"_s);
    const auto restore = qScopeGuard([] { InstallLanguage({}); });
    // The PC's network with another gateway: the camera keeps its address, and its gateway moves.
    child<QLineEdit>("edCurIP")->setText(u"127.0.0.1"_s);
    child<QLineEdit>("edCurSubmask")->setText(u"255.255.255.0"_s);
    child<QLineEdit>("edCurGate")->setText(u"127.0.0.1"_s);
    child<QLineEdit>("edCurDNS")->setText(u"127.0.0.53"_s);
    child<QLineEdit>("edCurDNS2")->setText(u"127.0.0.53"_s);
    QVERIFY(select(name));
    child<QComboBox>("cbbnettype")->setCurrentIndex(2);        // a fixed address, where the family asks
    m_prompts->nextBoxAnswers = {MsgBox::IdYes, MsgBox::IdOk}; // Auto Config? Yes; past a warning
    SetNextModalAnswer(okPrompt(password));
    auto *status = child<QLabel>("lblStatus");
    child<QPushButton>("btnFill")->click();
    QCOMPARE(PendingModalAnswers(), 0);
    QCOMPARE(status->text(), u"Auto Config: setting…"_s);
    if (!between.isEmpty())
      QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(between), 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(status->text().startsWith(word), qPrintable(status->text()), 20000);
  }

  void exportAndOpen()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cams.txt"_s);
    m_prompts->nextSavePaths.push_back(path);
    child<QAbstractButton>("spbExport")->click();
    QCOMPARE(m_prompts->saveSuggestions, QStringList{u"ipcam.txt"_s});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("\r\n"), 8);

    QVERIFY(select(u"前门 Front door"_s));
    list()->doubleClicked(list()->currentIndex());
    child<QPushButton>("btnopenout")->click();
    QCOMPARE(m_prompts->openedUrls.size(), 2);
    QVERIFY(m_prompts->openedUrls[0].toString().startsWith(u"http://127.0.0.11:"_s));
    QCOMPARE(m_prompts->openedUrls[1], QUrl(u"http://M100.example.net"_s));
  }

  // A name typed without an extension gets the chosen type's; a file already there under that
  // name is replaced only when the user says so; what was written is said in the status line.
  void exportAddsTheTypesExtension_data()
  {
    QTest::addColumn<QString>("typeChosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("answer"); // to the replace question, when asked
    QTest::newRow("CSV") << u"*.csv"_s << u"cams.csv"_s << false << 0;
    QTest::newRow("export file") << QString() << u"cams.txt"_s << false << 0;
    QTest::newRow("CSV over a file, replaced") << u"*.csv"_s << u"cams.csv"_s << true << int(MsgBox::IdYes);
    QTest::newRow("CSV over a file, kept") << u"*.csv"_s << u"cams.csv"_s << true << int(MsgBox::IdNo);
  }
  void exportAddsTheTypesExtension()
  {
    QFETCH(QString, typeChosen);
    QFETCH(QString, written);
    QFETCH(bool, existing);
    QFETCH(int, answer);
    QTRY_COMPARE_WITH_TIMEOUT(list()->model()->rowCount(), 8, 10000);
    QTemporaryDir dir;
    QFile file(dir.filePath(written));
    if (existing) {
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("kept");
      file.close();
      m_prompts->nextBoxAnswers.push_back(answer);
    }
    m_prompts->nextSavePaths.push_back(dir.filePath(u"cams"_s));
    if (!typeChosen.isEmpty())
      m_prompts->nextSaveTypes.push_back(typeChosen);
    {
      // The status line is said in the language in use then; the suite runs without one.
      InstallLanguage(u"ENU"_s);
      const auto untranslated = qScopeGuard([] { InstallLanguage(QString()); });
      child<QAbstractButton>("spbExport")->click();
    }
    QVERIFY(!QFile::exists(dir.filePath(u"cams"_s)));
    QCOMPARE(m_prompts->boxes.size(), existing ? 1 : 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const bool replaced = !existing || answer == MsgBox::IdYes;
    QCOMPARE(file.readAll() != "kept", replaced);
    const QString status = child<QLabel>("lblStatus")->text();
    if (replaced)
      QCOMPARE(status, u"Saved 8 cameras to %1"_s.arg(QDir::toNativeSeparators(file.fileName())));
    else
      QVERIFY2(status.isEmpty(), qPrintable(status));
  }

  // The save dialog offers both file types; the type chosen, or a .csv name, gives CSV, and the
  // CSV holds every row with its names as the list shows them.
  void exportWritesTheTypeChosen_data()
  {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("typeChosen");
    QTest::addColumn<bool>("csv");
    QTest::newRow("export file by default") << u"cams.txt"_s << QString() << false;
    QTest::newRow("CSV chosen, name kept") << u"ipcam.txt"_s << u"*.csv"_s << true;
    QTest::newRow("CSV by the name") << u"cams.CSV"_s << QString() << true;
    QTest::newRow("export file chosen") << u"cams.txt"_s << u"*.txt"_s << false;
  }

  void exportWritesTheTypeChosen()
  {
    QFETCH(QString, fileName);
    QFETCH(QString, typeChosen);
    QFETCH(bool, csv);
    // The K8 camera tells its version when its row is chosen: the file has what the list knows.
    QVERIFY(select(u"Dock"_s));
    QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>("edVersion")->text(), u"S8.1"_s, 10000);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    m_prompts->nextSavePaths.push_back(path);
    if (!typeChosen.isEmpty())
      m_prompts->nextSaveTypes.push_back(typeChosen);
    child<QAbstractButton>("spbExport")->click();
    QCOMPARE(m_prompts->saveSuggestions, QStringList{u"ipcam.txt"_s});
    const QStringList types = m_prompts->saveFilters.value(0).split(u";;"_s);
    QCOMPARE(types.size(), 2);
    QVERIFY2(types[0].endsWith(u"(*.txt)"_s) && types[1].endsWith(u"(*.csv)"_s),
             qPrintable(types.join(u'|')));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QCOMPARE(data.startsWith("\xEF\xBB\xBF"), csv);
    if (!csv) {
      QCOMPARE(data.count("\r\n"), 8);
      QCOMPARE(data.split('\n').first().count('\t'), 4);
      return;
    }
    // The demo's names have no commas or quotes, so a split reads the file.
    QStringList lines = QString::fromUtf8(data.mid(3)).split(u"\r\n"_s);
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeFirst(),
             u"family,key,name,ip,mac,port,version,mask,gateway,interface,dns1,dns2,model,serial"_s);
    QCOMPARE(lines.size(), list()->model()->rowCount());
    QHash<QString, QStringList> byName;
    for (const QString &line : lines) {
      const QStringList fields = line.split(u',');
      QCOMPARE(fields.size(), 14);
      byName.insert(fields[2], fields);
    }
    for (const QString &name : {u"前门 Front door"_s, u"大厅 Hall"_s, u"<b>Yard</b>"_s, u"Dock"_s})
      QVERIFY2(byName.contains(name), qPrintable(name));
    const QStringList frontDoor = byName.value(u"前门 Front door"_s);
    QCOMPARE(frontDoor.mid(0, 2), (QStringList{u"K9"_s, u"02:53:49:4D:00:01"_s}));
    QCOMPARE(frontDoor[3], u"127.0.0.11"_s);
    QCOMPARE(frontDoor[5], QString::number(camera(SimFamily::K9, u"02:53:49:4D:00:01"_s)->setup().httpPort));
    QCOMPARE(frontDoor[8], u"127.0.0.254"_s); // gateway
    QCOMPARE(frontDoor[10], u"127.0.0.53"_s); // DNS
    QCOMPARE(byName.value(u"大厅 Hall"_s).value(0), u"ONVIF"_s);
    QVERIFY(byName.value(u"大厅 Hall"_s).value(1).startsWith(u"urn:uuid:"_s));
    QCOMPARE(byName.value(u"Dock"_s).value(6), u"S8.1"_s);            // version
    QCOMPARE(byName.value(u"Dock"_s).value(13), u"53494D38000001"_s); // serial
  }

  void headerClicksSortAndKeepTheSelection()
  {
    QVERIFY(select(u"Lobby"_s));
    QHeaderView *header = list()->header();
    auto clickHeader = [header](int column) {
      QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                        QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    auto column = [this](int c) {
      QStringList texts;
      for (int r = 0; r < list()->model()->rowCount(); ++r)
        texts << list()->model()->index(r, c).data().toString();
      return texts;
    };
    const QStringList ips = column(2);
    QStringList ascending = ips;
    std::sort(ascending.begin(), ascending.end(), [](const QString &a, const QString &b) {
      return QHostAddress(a).toIPv4Address() < QHostAddress(b).toIPv4Address();
    });
    QStringList descending(ascending.rbegin(), ascending.rend());

    clickHeader(2);
    QCOMPARE(column(2), ascending);
    clickHeader(2); // the same column again flips the direction
    QCOMPARE(column(2), descending);
    clickHeader(1);
    QStringList names = column(1);
    QVERIFY(std::is_sorted(names.begin(), names.end(), [](const QString &a, const QString &b) {
      return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }));
    QCOMPARE(header->sortIndicatorSection(), 1);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // The details still show the camera chosen before the sorts, and its row is still current.
    QCOMPARE(list()->currentIndex().siblingAtColumn(1).data().toString(), u"Lobby"_s);
    QCOMPARE(child<QLineEdit>("edtname")->text(), u"Lobby"_s);
  }

  void silentCamerasAgeOut()
  {
    QVERIFY(select(u"Warehouse"_s));
    m_demo->simulator().stop();
    // W rows live five search cycles, K9 rows ten: the W camera goes first, the pane with it.
    QTRY_VERIFY_WITH_TIMEOUT(!select(u"Warehouse"_s), 9000);
    QVERIFY(select(u"前门 Front door"_s));
    list()->setCurrentIndex({});
    QVERIFY(select(u"Dock"_s));
    QTRY_COMPARE_WITH_TIMEOUT(list()->model()->rowCount(), 0, 12000);
    QCOMPARE(child<QLineEdit>("edtip")->text(), u"0.0.0.0"_s);
    QVERIFY(!child<QPushButton>("btnapply")->isEnabled());
    QVERIFY(child<QLabel>("lblDevNum")->text().endsWith(u'0'));
  }

  // A selected camera that stops answering takes its highlight with it: Qt must not move the
  // highlight to a neighbour that the pane does not show and Apply would not act on.
  void selectedRowLeavingLeavesNothingHighlighted_data()
  {
    QTest::addColumn<int>("position");
    QTest::newRow("first row") << 0;
    QTest::newRow("a middle row") << 2;
    QTest::newRow("last row") << 5;
  }

  void selectedRowLeavingLeavesNothingHighlighted()
  {
    QFETCH(int, position);
    const QString name = list()->model()->index(position, 1).data().toString();
    QVERIFY(select(name));
    QCOMPARE(highlighted(), name);
    m_window->session().list().removeAt(position); // what aging does to a silent camera's row
    QCOMPARE(highlighted(), QString());
    QVERIFY(!list()->selectionModel()->currentIndex().isValid());
    QCOMPARE(child<QLineEdit>("edtip")->text(), u"0.0.0.0"_s);
    QVERIFY(!child<QPushButton>("btnapply")->isEnabled());
    // The next click on a row selects and shows it as usual.
    const QString next = list()->model()->index(0, 1).data().toString();
    QVERIFY(select(next));
    QCOMPARE(highlighted(), next);
    QVERIFY(child<QPushButton>("btnapply")->isEnabled());
    QCOMPARE(child<QLineEdit>("edtnetin")->text().startsWith(u"http://127.0.0.1"_s), true);
  }

  // A cloud-ID answer belongs to the camera that was asked: it never writes into the pane of
  // a row chosen meanwhile, K5's leaves the version box alone, and the button stays off until
  // the answer is in, whatever is selected meanwhile.
  void cloudIdAnswerGoesToTheCameraThatAsked_data()
  {
    QTest::addColumn<QString>("asker");
    QTest::addColumn<QString>("chosenMeanwhile"); // empty: the asker stays selected; "-": none
    QTest::newRow("K5, still selected") << u"Lobby"_s << QString();
    QTest::newRow("K5, another row chosen") << u"Lobby"_s << u"Warehouse"_s;
    QTest::newRow("W, another row chosen") << u"Warehouse"_s << u"Lobby"_s;
    QTest::newRow("W, selection cleared") << u"Warehouse"_s << u"-"_s;
  }

  void cloudIdAnswerGoesToTheCameraThatAsked()
  {
    QFETCH(QString, asker);
    QFETCH(QString, chosenMeanwhile);
    auto *button = child<QPushButton>("GetZorviIDBtn");
    auto *id = child<QLineEdit>("EdtZorviID");
    auto *version = child<QLineEdit>("edVersion");
    QVERIFY(select(asker));
    SetNextModalAnswer(okPrompt());
    button->click();
    QCOMPARE(PendingModalAnswers(), 0);
    // The answer needs the event loop: everything up to the next wait happens before it.
    if (chosenMeanwhile == u"-"_s)
      list()->setCurrentIndex({});
    else if (!chosenMeanwhile.isEmpty())
      QVERIFY(select(chosenMeanwhile));
    QVERIFY2(!button->isEnabled(), "a click now would be ignored: the button says so");
    const QString idShown = id->text();
    version->setText(u"marker"_s); // anything written into the pane shows here
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), 10000);
    QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(m_prompts->boxes.value(0).text));
    QCOMPARE(version->text(), u"marker"_s);
    QCOMPARE(button->isEnabled(), chosenMeanwhile != u"-"_s);
    if (chosenMeanwhile.isEmpty()) {
      QVERIFY(!id->text().isEmpty());
      return;
    }
    QCOMPARE(id->text(), idShown);
    // The asker's row kept the answer: selected again, it shows its own ID.
    QVERIFY(select(asker));
    QVERIFY(!id->text().isEmpty());
  }

  // A K8 camera's late details fill the pane only while that camera is selected.
  void k8DetailsForARowLeftBehindStayOut()
  {
    QVERIFY(select(u"Warehouse"_s));
    QVERIFY(select(u"Dock"_s));
    QVERIFY(select(u"Lobby"_s)); // before any detail came back
    auto *version = child<QLineEdit>("edVersion");
    const QString lobbyVersion = version->text();
    QTest::qWait(500); // the three detail answers arrive meanwhile
    QCOMPARE(version->text(), lobbyVersion);
    QVERIFY(child<QLineEdit>("edtwebversion")->text().isEmpty() ||
            child<QLineEdit>("edtwebversion")->isHidden());
    QVERIFY(select(u"Dock"_s));
    QTRY_COMPARE(version->text(), u"S8.1"_s);
  }

  // After a K5 or W4 set the camera is searched afresh: when it is still the one selected,
  // it comes back selected with what it now reports; a row chosen while the set waited keeps
  // its selection and whatever the user typed into its pane.
  void applyResultKeepsTheSelection_data()
  {
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("chosenMeanwhile");
    QTest::newRow("K5, still selected") << u"Lobby"_s << u"Hall"_s << QString();
    QTest::newRow("W4, still selected") << u"Porch"_s << u"Patio"_s << QString();
    QTest::newRow("K5, another row chosen") << u"Lobby"_s << u"Hall"_s << u"Warehouse"_s;
    QTest::newRow("W4, another row chosen") << u"Porch"_s << u"Patio"_s << u"<b>Yard</b>"_s;
  }

  void applyResultKeepsTheSelection()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders, "W4, still selected", "W4, another row chosen");
    QFETCH(QString, camera);
    QFETCH(QString, newName);
    QFETCH(QString, chosenMeanwhile);
    QVERIFY(select(camera));
    auto *name = child<QLineEdit>("edtname");
    name->setText(newName);
    SetNextModalAnswer(okPrompt(u"admin"_s));
    child<QPushButton>("btnapply")->click();
    QCOMPARE(PendingModalAnswers(), 0);
    if (!chosenMeanwhile.isEmpty()) { // before the result: it needs the event loop
      QVERIFY(select(chosenMeanwhile));
      name->setText(u"typing..."_s);
    }
    // The camera is listed again under its new name once the result is in.
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(newName) >= 0 && !QApplication::overrideCursor(), 10000);
    QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(m_prompts->boxes.value(0).text));
    if (chosenMeanwhile.isEmpty()) {
      QTRY_COMPARE(highlighted(), newName);
      QCOMPARE(name->text(), newName);
      QVERIFY(child<QLineEdit>("edtip")->text().startsWith(u"127.0.0."_s));
      QVERIFY(child<QPushButton>("btnapply")->isEnabled());
    } else {
      QCOMPARE(highlighted(), chosenMeanwhile);
      QCOMPARE(name->text(), u"typing..."_s);
    }
  }

  // A camera that never answers a set is listed afresh: when it comes back without what was
  // typed (here its password was wrong), the pane still holds the typing; what it took shows
  // as its own.
  void silentCameraListedAgainKeepsWhatItDidNotTake()
  {
    QVERIFY(select(u"Lobby"_s));
    child<QLineEdit>("edtname")->setText(u"Hall"_s);
    SetNextModalAnswer(okPrompt(u"wrong"_s));
    child<QPushButton>("btnapply")->click();
    QCOMPARE(PendingModalAnswers(), 0);
    QTRY_VERIFY(!QApplication::overrideCursor()); // sent: its row is gone until it answers again
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(u"Lobby"_s) >= 0 && highlighted() == u"Lobby"_s, 10000);
    QVERIFY(!camera(SimFamily::K5, u"SIMK5000000001"_s)->dataOf(SimEvent::Kind::Refused).isEmpty());
    QCOMPARE(child<QLineEdit>("edtname")->text(), u"Hall"_s);
    QCOMPARE(camera(SimFamily::K5, u"SIMK5000000001"_s)->setup().name, u"Lobby"_s);
  }

  // Closing the finder (the wizard's Prev) while something waits ends the wait with it; while
  // it waits, the controls that would start another are off, whatever row is chosen.
  void waitsEndWithTheWindow_data()
  {
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArrayList>("blocked");
    QTest::newRow("Apply waiting for a K9 answer")
        << u"前门 Front door"_s << QByteArray("btnapply") << QByteArrayList{"btnapply", "btnFill"};
    QTest::newRow("cloud ID") << u"Lobby"_s << QByteArray("GetZorviIDBtn") << QByteArrayList{"GetZorviIDBtn"};
    QTest::newRow("wireless reachability check")
        << u"Lobby"_s << QByteArray("btnsetwifi") << QByteArrayList{"btnsetwifi"};
  }

  void waitsEndWithTheWindow()
  {
    QFETCH(QString, camera);
    QFETCH(QByteArray, button);
    QFETCH(QByteArrayList, blocked);
    child<QLineEdit>("edCurIP")->setText(u"127.0.5.1"_s); // the auto-config button may be on
    QVERIFY(select(camera));
    child<QLineEdit>("edtname")->setText(u"Gate"_s); // Apply sends only with something typed
    SetNextModalAnswer(okPrompt(u"admin"_s));
    child<QPushButton>(button.constData())->click();
    QVERIFY(QApplication::overrideCursor()); // the wait shows
    QVERIFY(select(u"Warehouse"_s));
    QStringList clickable;
    for (const QByteArray &b : std::as_const(blocked))
      if (child<QPushButton>(b.constData())->isEnabled())
        clickable << QString::fromLatin1(b);
    m_window.reset();
    QVERIFY(!QApplication::overrideCursor());
    QTest::qWait(200); // nothing left behind answers into the closed window
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY2(clickable.isEmpty(), qPrintable(clickable.join(u", ")));
  }

  // Apply checks the addresses it sends as the user's choice: the boxes the user can edit and
  // any box no longer showing the camera's own value. A box the user cannot edit goes back as
  // the camera reported it, so it never stands in the way of a rename.
  void applyChecksWhatItSends_data()
  {
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("dhcp");            // what the camera reports
    QTest::addColumn<QByteArray>("field");    // a value the camera reports...
    QTest::addColumn<QByteArray>("reported"); // ...as this
    QTest::addColumn<int>("netType");         // the user's choice; -1: as reported
    QTest::addColumn<int>("port");            // -1: as reported
    QTest::addColumn<QString>("refusal");     // empty: Apply goes on to the account prompt
    QTest::newRow("K5 on DHCP without a gateway is renamed")
        << u"Lobby"_s << 1 << QByteArray("gateway") << QByteArray() << -1 << -1 << QString();
    QTest::newRow("K9 set to PPPoE without a gateway is renamed")
        << u"<b>Yard</b>"_s << 1 << QByteArray("gateway") << QByteArray() << 0 << -1 << QString();
    QTest::newRow("K9 with automatic DNS: its DNS is not checked")
        << u"<b>Yard</b>"_s << 1 << QByteArray("dns1") << QByteArray("none") << -1 << -1 << QString();
    QTest::newRow("fixed address without a gateway: the box is there to fill")
        << u"Lobby"_s << 0 << QByteArray("gateway") << QByteArray() << -1 << -1
        << u"请输入有效的IP地址: 网关"_s;
    QTest::newRow("switched to a fixed address: the addresses count")
        << u"Lobby"_s << 1 << QByteArray("gateway") << QByteArray() << 2 << -1
        << u"请输入有效的IP地址: 网关"_s;
    QTest::newRow("port 0 refused") << u"Lobby"_s << 0 << QByteArray() << QByteArray() << -1 << 0
                                    << u"请输入有效的端口 (1-65535): 端口"_s;
  }

  void applyChecksWhatItSends()
  {
    QFETCH(QString, camera);
    QFETCH(int, dhcp);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, reported);
    QFETCH(int, netType);
    QFETCH(int, port);
    QFETCH(QString, refusal);
    // The camera's report as the list holds it; nothing runs the event loop from here to the
    // click, so no search reply replaces it meanwhile.
    const int row = rowNamed(camera);
    QVERIFY(row >= 0);
    TDevInfo *rec = m_window->session().list().record(row);
    rec->IpAss = std::uint8_t(dhcp);
    if (rec->nDevType == FamilyType::K5) // K5 keeps its DHCP choice here
      rec->nCHCount = dhcp;
    if (field == "gateway")
      rec->szGateway = reported;
    else if (field == "dns1")
      rec->szDnsServer = reported;
    // From a row that shows the network type, as the pane then applies the camera's.
    QVERIFY(select(u"前门 Front door"_s) && select(camera));
    if (netType >= 0) {
      child<QComboBox>("cbbnettype")->setCurrentIndex(netType);
      m_window->cbbnettypeChange();
    }
    if (port >= 0)
      child<QSpinBox>("httpport")->setValue(port);
    child<QLineEdit>("edtname")->setText(u"Renamed"_s);
    SetNextModalAnswer([](QDialog &) { return int(QDialog::Rejected); });
    child<QPushButton>("btnapply")->click();
    if (refusal.isEmpty()) {
      QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(m_prompts->boxes.value(0).text));
      QCOMPARE(PendingModalAnswers(), 0);
    } else {
      QCOMPARE(m_prompts->boxes.size(), 1);
      QCOMPARE(m_prompts->boxes[0].text, refusal);
      QCOMPARE(PendingModalAnswers(), 1); // no prompt: nothing was sent
    }
  }

  // A name the code page cannot hold would reach the camera as other characters: refused
  // before anything is sent, naming the box and the code page.
  void nameOutsideTheCodePageIsRefused()
  {
    QVERIFY(select(u"Lobby"_s));
    const QString codePage = AnsiCodec::instance().codePage();
    const auto restore = qScopeGuard([codePage] { AnsiCodec::instance().setCodePage(codePage); });
    QVERIFY(AnsiCodec::instance().setCodePage(u"ISO-8859-1"_s));
    child<QLineEdit>("edtname")->setText(u"大堂 Lobby"_s);
    SetNextModalAnswer([](QDialog &) { return int(QDialog::Rejected); });
    child<QPushButton>("btnapply")->click();
    QCOMPARE(m_prompts->boxes.size(), 1);
    QCOMPARE(m_prompts->boxes[0].text, u"名称 含有代码页 ISO-8859-1 无法表示的字符"_s);
    QCOMPARE(PendingModalAnswers(), 1); // no prompt: nothing was sent
    // A name the code page holds goes on to the account prompt.
    child<QLineEdit>("edtname")->setText(u"Café"_s);
    child<QPushButton>("btnapply")->click();
    QCOMPARE(m_prompts->boxes.size(), 1);
    QCOMPARE(PendingModalAnswers(), 0);
  }

  // Both account prompts keep an account the code page cannot carry: the box is named and OK
  // does not end the prompt until the text fits.
  void accountOutsideTheCodePageKeepsThePromptOpen_data()
  {
    QTest::addColumn<bool>("apply");
    QTest::addColumn<QString>("passwordLabel");
    QTest::newRow("Apply's prompt") << true << u"Hasło"_s;
    QTest::newRow("wireless button's prompt") << false << u"password"_s;
  }

  void accountOutsideTheCodePageKeepsThePromptOpen()
  {
    QFETCH(bool, apply);
    QFETCH(QString, passwordLabel);
    const QString codePage = AnsiCodec::instance().codePage();
    const auto restore = qScopeGuard([codePage] { AnsiCodec::instance().setCodePage(codePage); });
    QVERIFY(AnsiCodec::instance().setCodePage(u"ISO-8859-1"_s));
    std::unique_ptr<QDialog> prompt;
    if (apply)
      prompt = std::make_unique<TfrmAuthInput>(m_window.get());
    else
      prompt = std::make_unique<Tfrmauthority>(m_window.get());
    QLineEdit *pwd = prompt->findChild<QLineEdit *>(apply ? u"edPwd"_s : u"edtpwd"_s);
    QPushButton *ok = prompt->findChild<QPushButton *>(apply ? u"btnOK"_s : u"btnok"_s);
    QVERIFY(pwd && ok);
    prompt->show();
    pwd->setText(u"密码"_s);
    ok->click();
    QVERIFY(prompt->isVisible());
    QCOMPARE(prompt->result(), int(QDialog::Rejected));
    QCOMPARE(m_prompts->boxes.size(), 1);
    QCOMPARE(m_prompts->boxes[0].text, passwordLabel + u" 含有代码页 ISO-8859-1 无法表示的字符"_s);
    pwd->setText(u"pässwörd"_s);
    ok->click();
    QCOMPARE(prompt->result(), int(QDialog::Accepted));
    QCOMPARE(m_prompts->boxes.size(), 1);
  }

  // A W4 set on a fresh install asks for the key the cameras share (16 hex digits, OK only for
  // one), keeps it in the settings and sets with it; the menu's entry asks again, never showing
  // the kept key. Before, the set ended in "no W4 key is configured" with no way to give one.
  void w4KeyIsAskedForAndKept()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    m_window.reset(); // two finders cannot hold the same answer ports
    AppConfig config = m_demo->redirect(AppConfig());
    config.w4ScrambleKey.reset();
    SettingsStore store(m_settings.filePath(u"settings.ini"_s));
    TfrmDevFinder finder(config, store);
    finder.show();
    auto *view = finder.findChild<QTreeView *>(u"ListView"_s);
    QTRY_COMPARE_WITH_TIMEOUT(view->model()->rowCount(), 8, 10000);
    QVERIFY(SelectRowNamed(view, u"Porch"_s));
    finder.findChild<QLineEdit *>(u"edtname"_s)->setText(u"Patio"_s);
    bool okFollowsTheText = false;
    SetNextModalAnswer([&okFollowsTheText](QDialog &d) {
      auto *key = d.findChild<QLineEdit *>(u"edtW4Key"_s);
      auto *ok = d.findChild<QPushButton *>(u"btnOK"_s);
      if (!key || !ok || d.objectName() != u"dlgW4Key")
        return int(QDialog::Rejected);
      const bool emptyOff = !ok->isEnabled();
      key->setText(u"5A3C9617B4D268"_s); // 14 digits
      const bool shortOff = !ok->isEnabled();
      key->setText(u" 5a3c9617b4d2680f "_s);
      okFollowsTheText = emptyOff && shortOff && ok->isEnabled();
      QTest::mouseClick(ok, Qt::LeftButton);
      return d.result();
    });
    SetNextModalAnswer([](QDialog &d) {
      d.findChild<QLineEdit *>(u"edPwd"_s)->setText(u"admin"_s);
      QTest::mouseClick(d.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
      return int(QDialog::Accepted);
    });
    finder.findChild<QPushButton *>(u"btnapply"_s)->click();
    QCOMPARE(PendingModalAnswers(), 0);
    QVERIFY(okFollowsTheText);
    QCOMPARE(store.readText(SettingName::W4ScrambleKey), std::optional<QString>(u"5A3C9617B4D2680F"_s));
    QTRY_VERIFY_WITH_TIMEOUT(
        !view->model()
             ->match(view->model()->index(0, 1), Qt::DisplayRole, u"Patio"_s, 1, Qt::MatchExactly)
             .isEmpty(),
        10000);

    // The menu's entry: an empty box, whatever is kept; Cancel keeps the key.
    QString shown = u"-"_s;
    SetNextModalAnswer([&shown](QDialog &d) {
      shown = d.findChild<QLineEdit *>(u"edtW4Key"_s)->text();
      return int(QDialog::Rejected);
    });
    auto *entry = finder.findChild<QAction *>(u"actW4Key"_s);
    QVERIFY(entry);
    entry->trigger();
    QCOMPARE(PendingModalAnswers(), 0);
    QCOMPARE(shown, QString());
    QCOMPARE(store.readText(SettingName::W4ScrambleKey), std::optional<QString>(u"5A3C9617B4D2680F"_s));
  }

  // The first start (no kept layout) shows at least ten rows and the whole address column, in
  // every language.
  void firstStartShowsTenRowsAndWholeAddresses_data()
  {
    QTest::addColumn<QString>("code");
    for (const char *code : {"CHS", "ENU", "CHT", "KOREA"})
      QTest::newRow(code) << QString::fromLatin1(code);
  }
  void firstStartShowsTenRowsAndWholeAddresses()
  {
    QFETCH(QString, code);
    m_window.reset(); // two finders cannot hold the same answer ports
    InstallLanguage(code);
    const auto untranslated = qScopeGuard([] { InstallLanguage(QString()); });
    QTemporaryDir dir;
    TfrmDevFinder finder(m_demo->redirect(AppConfig()), SettingsStore(dir.filePath(u"fresh.ini"_s)));
    finder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finder));
    auto *view = finder.findChild<QTreeView *>(u"ListView"_s);
    QTRY_COMPARE_WITH_TIMEOUT(view->model()->rowCount(), 8, 10000);
    const int rowHeight = view->sizeHintForRow(0);
    QVERIFY2(view->viewport()->height() >= 10 * rowHeight,
             qPrintable(u"%1 px for rows of %2 px"_s.arg(view->viewport()->height()).arg(rowHeight)));
    const int address = 2; // the list's address column, shown at first as the third section
    const int needed = view->fontMetrics().horizontalAdvance(u"255.255.255.255"_s);
    QVERIFY2(view->header()->sectionSize(address) >= needed,
             qPrintable(u"%1 px for %2 px"_s.arg(view->header()->sectionSize(address)).arg(needed)));
  }

  // However wide the window, the details pane keeps at least its least size, in which every
  // box shows a whole address: maximised, the list used to take the room and squeeze the boxes.
  void detailsPaneKeepsItsBoxesReadable_data()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("width"); // 0: maximised; 1: as narrow as the window goes
    for (const char *code : {"CHS", "ENU", "KOREA"}) {
      QTest::addRow("%s, maximised", code) << QString::fromLatin1(code) << 0;
      QTest::addRow("%s, 2560 px", code) << QString::fromLatin1(code) << 2560;
      QTest::addRow("%s, narrowest", code) << QString::fromLatin1(code) << 1;
    }
  }
  void detailsPaneKeepsItsBoxesReadable()
  {
    QFETCH(QString, code);
    QFETCH(int, width);
    m_window.reset(); // two finders cannot hold the same answer ports
    InstallLanguage(code);
    const auto untranslated = qScopeGuard([] { InstallLanguage(QString()); });
    QTemporaryDir dir;
    TfrmDevFinder finder(m_demo->redirect(AppConfig()), SettingsStore(dir.filePath(u"fresh.ini"_s)));
    if (width == 0) {
      finder.showMaximized();
    } else {
      finder.resize(width, finder.height());
      finder.show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&finder));
    auto *pane = finder.findChild<QGroupBox *>(u"GroupBox1"_s);
    QVERIFY(pane);
    auto *tabs = pane->findChild<QTabWidget *>();
    QVERIFY(tabs);
    QVERIFY2(pane->width() >= pane->minimumSizeHint().width(),
             qPrintable(u"%1 px of %2"_s.arg(pane->width()).arg(pane->minimumSizeHint().width())));
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      QCoreApplication::processEvents();
      for (QLineEdit *box : tabs->widget(tab)->findChildren<QLineEdit *>()) {
        if (!box->isVisibleTo(pane) || qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
          continue;
        // The room for text: the box less its frame and the margins a line edit keeps.
        QStyleOptionFrame option;
        option.initFrom(box);
        option.rect = box->rect();
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 4;
        const int address = box->fontMetrics().horizontalAdvance(u"255.255.255.255"_s);
        QVERIFY2(room >= address,
                 qPrintable(u"%1: %2 px for %3 px"_s.arg(box->objectName()).arg(room).arg(address)));
      }
    }
  }

  void setProblemsInTheWindowsLanguage()
  {
    m_window.reset(); // two finders cannot hold the same answer ports
    InstallLanguage(u"CHS"_s);
    AppConfig config = m_demo->redirect(AppConfig());
    config.w4ScrambleKey.reset(); // a W4 set cannot be made without the maker's key
    TfrmDevFinder finder(config, SettingsStore(m_settings.filePath(u"settings.ini"_s)));
    finder.show();
    auto *view = finder.findChild<QTreeView *>(u"ListView"_s);
    QTRY_COMPARE_WITH_TIMEOUT(view->model()->rowCount(), 8, 10000);
    const QModelIndexList porch =
        view->model()->match(view->model()->index(0, 1), Qt::DisplayRole, u"Porch"_s, 1, Qt::MatchExactly);
    QCOMPARE(porch.size(), 1);
    view->setCurrentIndex(porch[0]);
    finder.findChild<QLineEdit *>(u"edtname"_s)->setText(u"Patio"_s);
    // The key is asked for first; cancelled, the set is refused for its want, with the reason.
    bool keyAsked = false;
    SetNextModalAnswer([&keyAsked](QDialog &d) {
      keyAsked = d.findChild<QLineEdit *>(u"edtW4Key"_s) != nullptr;
      return int(QDialog::Rejected);
    });
    finder.findChild<QPushButton *>(u"btnapply"_s)->click();
    QCOMPARE(PendingModalAnswers(), 0);
    QVERIFY(keyAsked);
    QTRY_COMPARE(m_prompts->boxes.size(), 1);
    QCOMPARE(m_prompts->boxes[0].text,
             u"设置没有完成: 没有配置W4密钥 (设置项 \"W4ScrambleKey\", 16位十六进制数)"_s);
  }

  void texts_data()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("cloudButton");
    QTest::addColumn<QString>("fixedIp");
    QTest::newRow("ENU") << u"ENU"_s << u"Count: 8"_s << u"Get"_s << u"Fixed IP"_s;
    QTest::newRow("CHS: the designed texts")
        << u"CHS"_s << u"共有设备: 8"_s << u"获取"_s << u"固定的IP地址（静态IP）"_s;
    QTest::newRow("CHT") << u"CHT"_s << u"共有設備:8"_s << u"獲取"_s << u"固定的IP地址（靜態IP）"_s;
    QTest::newRow("KOREA keeps the designed cloud button")
        << u"KOREA"_s << u"공유장치:8"_s << u"获取"_s << u"고정IP주소(고정IP)"_s;
  }

  void texts()
  {
    QFETCH(QString, code);
    QFETCH(QString, count);
    QFETCH(QString, cloudButton);
    QFETCH(QString, fixedIp);
    m_window.reset(); // two finders cannot hold the same answer ports
    InstallLanguage(code);
    TfrmDevFinder finder(m_demo->redirect(AppConfig()),
                         SettingsStore(m_settings.filePath(u"settings.ini"_s)));
    finder.show();
    InstallLanguage(u"ENU"_s == code ? u"CHT"_s : u"ENU"_s); // later changes do not reach it
    QTRY_COMPARE_WITH_TIMEOUT(finder.findChild<QLabel *>(u"lblDevNum"_s)->text(), count, 10000);
    QCOMPARE(finder.findChild<QPushButton *>(u"GetZorviIDBtn"_s)->text(), cloudButton);
    QCOMPARE(finder.findChild<QComboBox *>(u"cbbnettype"_s)->itemText(2), fixedIp);
    InstallLanguage(u"CHS"_s);
  }

  // Apply's refusals of a typed value speak the language the finder runs in and name the box
  // by its label there.
  void applyRefusalTexts_data()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("port");        // -1: as reported
    QTest::addColumn<QString>("gateway"); // empty: as reported
    QTest::addColumn<QString>("refusal");
    QTest::newRow("ENU: port 0") << u"ENU"_s << 0 << QString()
                                 << u"Please enter a valid port (1-65535): HTTP Port"_s;
    QTest::newRow("KOREA: a gateway that is no address")
        << u"KOREA"_s << -1 << u"192.0.2.300"_s << u"올바른 IPv4 주소를 입력하십시오: 게이트웨이"_s;
    QTest::newRow("CHT: port 0") << u"CHT"_s << 0 << QString() << u"請輸入有效的端口 (1-65535): 端口"_s;
  }

  void applyRefusalTexts()
  {
    QFETCH(QString, code);
    QFETCH(int, port);
    QFETCH(QString, gateway);
    QFETCH(QString, refusal);
    m_window.reset(); // two finders cannot hold the same answer ports
    InstallLanguage(code);
    const auto restore = qScopeGuard([] { InstallLanguage(u"CHS"_s); });
    TfrmDevFinder finder(m_demo->redirect(AppConfig()),
                         SettingsStore(m_settings.filePath(u"settings.ini"_s)));
    finder.show();
    auto *view = finder.findChild<QTreeView *>(u"ListView"_s);
    QTRY_COMPARE_WITH_TIMEOUT(view->model()->rowCount(), 8, 10000);
    QVERIFY(SelectRowNamed(view, u"Lobby"_s));
    finder.findChild<QLineEdit *>(u"edtname"_s)->setText(u"Renamed"_s);
    if (port >= 0)
      finder.findChild<QSpinBox *>(u"httpport"_s)->setValue(port);
    if (!gateway.isEmpty())
      finder.findChild<QLineEdit *>(u"edtgateway"_s)->setText(gateway);
    SetNextModalAnswer([](QDialog &) { return int(QDialog::Rejected); });
    finder.findChild<QPushButton *>(u"btnapply"_s)->click();
    QCOMPARE(m_prompts->boxes.size(), 1);
    QCOMPARE(m_prompts->boxes[0].text, refusal);
    QCOMPARE(PendingModalAnswers(), 1); // no prompt: nothing was sent
  }

  void authorityPromptTexts_data()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("ok");
    QTest::newRow("ENU") << u"ENU"_s << u"Access"_s << u"&ok"_s;
    QTest::newRow("CHS") << u"CHS"_s << u"认证"_s << u"确定"_s;
    QTest::newRow("CHT") << u"CHT"_s << u"認證"_s << u"確定"_s;
    QTest::newRow("KOREA keeps the designed English") << u"KOREA"_s << u"Access"_s << u"&ok"_s;
  }

  void authorityPromptTexts()
  {
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, ok);
    InstallLanguage(code);
    Tfrmauthority prompt;
    InstallLanguage(u"CHS"_s); // set once, at creation
    QCOMPARE(prompt.windowTitle(), title);
    QCOMPARE(prompt.findChild<QPushButton *>(u"btnok"_s)->text(), ok);
  }

  // Tab walks the window's controls in the designed order: from the list's buttons into the
  // details pane, through the tab in front, and out of it to the buttons under it.
  void tabWalksTheDesignedOrder()
  {
    // Fill stays off without an adapter of this PC, which a bare network namespace lacks.
    if (child<QLineEdit>("edCurIP")->text().isEmpty())
      child<QLineEdit>("edCurIP")->setText(u"127.0.0.1"_s);
    QVERIFY(select(u"前门 Front door"_s));
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QWidget *first = child<QWidget>("cmbCards");
    first->setFocus(Qt::TabFocusReason);
    QStringList order{first->objectName()};
    for (int i = 0; i < 60; ++i) { // a walk that never comes back ends too
      QVERIFY(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (QApplication::focusWidget() == first)
        break;
      order << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"(none)"_s);
    }
    QCOMPARE(order.join(u' '),
             u"cmbCards edtFilter ListView spbSetAddresses spbExport qt_tabwidget_tabbar edtname httpport "
             "cbbnettype edtip edtnetmask edtgateway rbfix edtmaindnsserver edtseconddnsserver edtnetin "
             "btnopenin edtnetout btnopenout EdtZorviID btnFill btnsearch btntargets btnapply "
             "edCurIP edCurSubmask edCurGate edCurDNS edCurDNS2"_s);
  }

  void everyControlHasAnAccessibleName()
  {
    QVERIFY(select(u"Dock"_s));
    const QList<QWidget *> all = m_window->findChildren<QWidget *>();
    for (QWidget *w : all) {
      const bool control = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                           qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
                           qobject_cast<QTreeView *>(w) || qobject_cast<QTabWidget *>(w);
      if (!control || w->objectName().startsWith(u"qt_"_s) || w->objectName().isEmpty())
        continue;
      QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
      QVERIFY(a);
      QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
    }
  }
};

QTEST_MAIN(TestFinder)
#include "tst_finder.moc"
