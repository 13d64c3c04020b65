#include "app/DemoNetwork.h"
#include "core/AnsiCodec.h"
#include "finder/BatchSetDialog.h"
#include "finder/DevFinder.h"
#include "gui/ModalSeam.h"
#include "hostnet/AdapterInventory.h"
#include "sim/SimCamera.h"
#include "sim/Simulator.h"
#include "tests/support/ControlNamed.h"
#include "tests/support/ListRows.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/UnderWine.h"
#include "wireless/WifiDialog.h"
#include "wizard/DevWizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHostAddress>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// What a camera's web server at that place answers a plain request with (empty: nothing).
// The server runs on this thread: the waits keep the event loop going.
QByteArray webAnswer(const QString &ip, quint16 port)
{
  QTcpSocket socket;
  QByteArray answer;
  QObject::connect(&socket, &QTcpSocket::connected, &socket,
                   [&] { socket.write("GET / HTTP/1.0\r\nHost: " + ip.toLatin1() + "\r\n\r\n"); });
  QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&] { answer += socket.readAll(); });
  socket.connectToHost(QHostAddress(ip), port);
  (void)QTest::qWaitFor(
      [&] { return socket.state() == QAbstractSocket::UnconnectedState || answer.contains("\r\n\r\n"); },
      5000);
  return answer;
}

// The account prompt of a set or read, answered with the demo cameras' password.
ModalAnswer okPrompt()
{
  return [](QDialog &d) {
    if (auto *pwd = d.findChild<QLineEdit *>(u"edPwd"_s))
      pwd->setText(u"admin"_s);
    if (auto *ok = d.findChild<QPushButton *>(u"btnOK"_s))
      QTest::mouseClick(ok, Qt::LeftButton);
    return int(QDialog::Accepted);
  };
}

// What a camera received since `since` (its events up to then) that is no search: every web
// request, every datagram it had not received before (the queries come every second; a
// standard camera's discovery probes differ each time and its sets go over the web), and
// anything it applied or refused.
QStringList newRequests(const SimCamera &camera, qsizetype since)
{
  QSet<QByteArray> before;
  const QList<SimEvent> &events = camera.events();
  for (qsizetype i = 0; i < since && i < events.size(); ++i)
    if (events[i].kind == SimEvent::Kind::Received)
      before.insert(events[i].data);
  QStringList out;
  for (qsizetype i = since; i < events.size(); ++i) {
    const SimEvent &e = events[i];
    const bool web = e.note == u"web"_s;
    const bool search = !web && (before.contains(e.data) || camera.family() == SimFamily::ONVIF);
    if (e.kind == SimEvent::Kind::Applied || e.kind == SimEvent::Kind::Refused ||
        (e.kind == SimEvent::Kind::Received && !search))
      out << QString::fromLatin1(e.data.left(80)) + u" / "_s + e.note;
  }
  return out;
}

} // namespace

// The demo as the user meets it (`--demo`): the finder on the demo's site, where the PC's
// adapter is the demo adapter on the cameras' loopback subnet and a set may move a camera
// only within that subnet.
class TestDemoSite : public QObject
{
  Q_OBJECT

  std::unique_ptr<DemoNetwork> m_demo;
  std::unique_ptr<TfrmDevFinder> m_window;
  std::unique_ptr<ScriptedPrompts> m_prompts;
  QTemporaryDir m_settings;

  template <typename T> T *child(const char *name) const { return ControlNamed<T>(*m_window, name); }
  QTreeView *list() const { return child<QTreeView>("ListView"); }
  int rowNamed(const QString &name) const
  {
    const QModelIndexList hits =
        list()->model()->match(list()->model()->index(0, 1), Qt::DisplayRole, name, 1, Qt::MatchExactly);
    return hits.isEmpty() ? -1 : hits[0].row();
  }
  QStringList boxTexts() const
  {
    QStringList out;
    for (const ScriptedPrompts::Box &b : m_prompts->boxes)
      out << b.text;
    return out;
  }
  // The warnings the user could go past ("Set anyway"), in the order they came.
  QStringList warnings() const
  {
    QStringList out;
    for (const ScriptedPrompts::Box &b : m_prompts->boxes)
      if (!b.proceed.isEmpty())
        out << b.text;
    return out;
  }
  static bool mentionsNoAdapter(const QStringList &texts)
  {
    return std::any_of(texts.begin(), texts.end(),
                       [](const QString &t) { return t.contains(u"这台电脑没有网卡在新的子网"_s); });
  }
  // Selects a camera's row; a standard camera's details are read with its account first.
  bool selectCamera(const QString &name, SimFamily family)
  {
    if (!SelectRowNamed(list(), name))
      return false;
    // A standard camera is read with its account once "Log in…" asks for it.
    if (family == SimFamily::ONVIF) {
      SetNextModalAnswer(okPrompt());
      child<QPushButton>("btnLogin")->click();
    }
    return QTest::qWaitFor([this] { return child<QPushButton>("btnapply")->isEnabled(); }, 15000);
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
    AppConfig config;
    config.webTimeoutSeconds = 2;
    m_window = std::make_unique<TfrmDevFinder>(m_demo->openSite(m_demo->redirect(config)),
                                               SettingsStore(m_settings.filePath(u"settings.ini"_s)));
    m_window->show();
    QTRY_COMPARE_WITH_TIMEOUT(list()->model()->rowCount(), 8, 20000);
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

  // The windows list the demo adapter as this PC's, and only while the demo runs.
  void theDemoAdapterIsThePcs()
  {
    auto *cards = child<QComboBox>("cmbCards");
    QCOMPARE(cards->count(), 1);
    QCOMPARE(cards->currentText(), u"Demo (loopback)"_s);
    QCOMPARE(child<QLineEdit>("edCurIP")->text(), u"127.0.0.1"_s);
    QCOMPARE(child<QLineEdit>("edCurSubmask")->text(), u"255.255.255.0"_s);
    QCOMPARE(PcAddressesNow(), (std::vector<PcAddress>{DemoNetwork::DemoAdapter()}));
    m_window.reset();
    m_demo.reset();
    const std::vector<PcAddress> system = PcAddressesNow();
    QVERIFY(std::find(system.begin(), system.end(), DemoNetwork::DemoAdapter()) == system.end());
  }

  // A set within the demo's subnet: no warning about this PC's adapters (one only where a
  // check has cause), the camera moves, and its web server answers at the new address and
  // no longer at the old, so the pane's web address leads there.
  void setWithinTheSubnetMovesTheCameraAndItsWebPages_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("newIp");
    QTest::newRow("K9") << u"前门 Front door"_s << int(SimFamily::K9) << u"02:53:49:4D:00:01"_s
                        << u"127.0.0.31"_s;
    QTest::newRow("K5") << u"Lobby"_s << int(SimFamily::K5) << u"SIMK5000000001"_s << u"127.0.0.32"_s;
    QTest::newRow("W4") << u"Porch"_s << int(SimFamily::W4) << u"02:53:49:34:00:01"_s << u"127.0.0.33"_s;
    QTest::newRow("K8") << u"Dock"_s << int(SimFamily::K8) << u"025349380001"_s << u"127.0.0.34"_s;
    QTest::newRow("standard camera") << u"Garage"_s << int(SimFamily::ONVIF)
                                     << u"53494d4f-4e56-4946-8000-000000000002"_s << u"127.0.0.35"_s;
  }

  void setWithinTheSubnetMovesTheCameraAndItsWebPages()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders, "W4");
    QFETCH(QString, name);
    QFETCH(int, family);
    QFETCH(QString, id);
    QFETCH(QString, newIp);
    SimCamera *cam = m_demo->simulator().find(SimFamily(family), id);
    QVERIFY(cam);
    const QString oldIp = cam->setup().ip;
    const quint16 port = cam->setup().httpPort;
    QVERIFY(!webAnswer(oldIp, port).isEmpty());
    QVERIFY(selectCamera(name, SimFamily(family)));
    child<QLineEdit>("edtip")->setText(newIp);
    SetNextModalAnswer(okPrompt());
    child<QPushButton>("btnapply")->click();

    QTRY_COMPARE_WITH_TIMEOUT(cam->setup().ip, newIp, 20000);
    QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n')));
    QVERIFY2(!mentionsNoAdapter(boxTexts()), qPrintable(boxTexts().join(u'\n')));
    QTRY_VERIFY_WITH_TIMEOUT(webAnswer(newIp, port).startsWith("HTTP/1."), 10000);
    QVERIFY(webAnswer(oldIp, port).isEmpty());
    // Open leads to where the camera is now, once the list shows it there.
    QTRY_VERIFY_WITH_TIMEOUT(child<QLineEdit>("edtnetin")->text().contains(newIp), 20000);
    child<QPushButton>("btnopenin")->click();
    QVERIFY(!m_prompts->openedUrls.isEmpty());
    QCOMPARE(m_prompts->openedUrls.constLast().host(), newIp);
    if (SimFamily(family) == SimFamily::ONVIF)
      return; // no Wi-Fi pages
    // Set WIFI reaches the camera where it is now: its dialog reads the camera's SSID there.
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>("btnsetwifi")->isEnabled(), 10000);
    m_prompts->boxes.clear();
    QString ssid;
    // The account prompt where the family asks one (typed into, then OK), then the dialog.
    const ModalAnswer answer = [&ssid](QDialog &d) {
      if (auto *wifi = qobject_cast<TWifiDialog *>(&d)) {
        if (!QTest::qWaitFor([wifi] { return !wifi->isWaiting(); }, 5000))
          return int(QDialog::Rejected);
        for (QLineEdit *e : d.findChildren<QLineEdit *>())
          if (e->objectName().compare(u"edtssid"_s, Qt::CaseInsensitive) == 0)
            ssid = e->text();
        return int(QDialog::Rejected);
      }
      if (auto *pwd = d.findChild<QLineEdit *>(u"edtpwd"_s))
        pwd->setText(u"admin"_s);
      if (auto *ok = d.findChild<QPushButton *>(u"btnok"_s))
        QTest::mouseClick(ok, Qt::LeftButton);
      return int(QDialog::Accepted);
    };
    SetNextModalAnswer(answer);
    SetNextModalAnswer(answer);
    child<QPushButton>("btnsetwifi")->click();
    QTRY_COMPARE_WITH_TIMEOUT(ssid, u"Office"_s, 10000);
    ClearModalAnswers(); // the second, for a family that asks no account
    QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(boxTexts().join(u'\n')));
  }

  // Warnings still come where a check has cause: another camera's address.
  void setOntoATakenAddressStillWarns()
  {
    QVERIFY(selectCamera(u"前门 Front door"_s, SimFamily::K9));
    child<QLineEdit>("edtip")->setText(u"127.0.0.14"_s); // Lobby's
    child<QPushButton>("btnapply")->click();             // the warning is cancelled
    QCOMPARE(warnings().size(), 1);
    QVERIFY2(warnings()[0].contains(u"K5 Lobby"_s), qPrintable(warnings()[0]));
    QVERIFY(!mentionsNoAdapter(warnings()));
  }

  // Auto Config fills the pane from the demo adapter, and its set draws no warning.
  void autoConfigFillsFromTheDemoAdapter()
  {
    // Any other PC address would aim the fill's set off loopback: stop before it.
    QCOMPARE(child<QLineEdit>("edCurIP")->text(), u"127.0.0.1"_s);
    QVERIFY(selectCamera(u"<b>Yard</b>"_s, SimFamily::K9));
    child<QLineEdit>("edtgateway")->setText(u"127.0.0.99"_s);
    auto *fill = child<QPushButton>("btnFill");
    QVERIFY(fill->isEnabled());
    SetNextModalAnswer(okPrompt());
    fill->click(); // its question answered Yes
    QCOMPARE(child<QLineEdit>("edtip")->text(), u"127.0.0.12"_s);
    QCOMPARE(child<QLineEdit>("edtnetmask")->text(), u"255.255.255.0"_s);
    QCOMPARE(child<QLineEdit>("edtgateway")->text(), u"127.0.0.254"_s);
    QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n')));
    QVERIFY2(!mentionsNoAdapter(boxTexts()), qPrintable(boxTexts().join(u'\n')));
  }

  // A set that would take a camera out of the demo's subnet is refused with the reason after
  // the checks, and the camera receives nothing: not a datagram, not a web request.
  void setLeavingTheSubnetIsRefusedAndSendsNothing_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("newIp"); // empty: DHCP
    QTest::newRow("K9, another loopback subnet")
        << u"前门 Front door"_s << int(SimFamily::K9) << u"02:53:49:4D:00:01"_s << u"127.0.1.31"_s;
    QTest::newRow("W4, another loopback subnet")
        << u"Porch"_s << int(SimFamily::W4) << u"02:53:49:34:00:01"_s << u"127.0.2.5"_s;
    QTest::newRow("standard camera, another loopback subnet")
        << u"Garage"_s << int(SimFamily::ONVIF) << u"53494d4f-4e56-4946-8000-000000000002"_s
        << u"127.0.1.35"_s;
    QTest::newRow("K9, to DHCP") << u"<b>Yard</b>"_s << int(SimFamily::K9) << u"02:53:49:4D:00:02"_s
                                 << QString();
  }

  void setLeavingTheSubnetIsRefusedAndSendsNothing()
  {
    QFETCH(QString, name);
    QFETCH(int, family);
    QFETCH(QString, id);
    QFETCH(QString, newIp);
    SimCamera *cam = m_demo->simulator().find(SimFamily(family), id);
    QVERIFY(cam);
    const QString oldIp = cam->setup().ip;
    QVERIFY(selectCamera(name, SimFamily(family)));
    if (newIp.isEmpty())
      child<QComboBox>("cbbnettype")->setCurrentIndex(1); // DHCP
    else
      child<QLineEdit>("edtip")->setText(newIp);
    const qsizetype since = cam->events().size();
    m_prompts->nextBoxAnswers = {MsgBox::IdOk}; // past the checks' warning, as a user may go
    SetNextModalAnswer(okPrompt());
    child<QPushButton>("btnapply")->click();

    const QString refusal = newIp.isEmpty() ? u"there is no DHCP server"_s : u"%1 is outside it"_s.arg(newIp);
    auto refused = [&] {
      const QStringList texts = boxTexts();
      return std::any_of(texts.begin(), texts.end(), [&](const QString &t) {
        return t.startsWith(u"设置没有完成: "_s) && t.contains(u"127.0.0.0/24"_s) && t.contains(refusal);
      });
    };
    QTRY_VERIFY2_WITH_TIMEOUT(refused(), qPrintable(boxTexts().join(u'\n')), 10000);
    QTest::qWait(500); // anything sent would have arrived by now
    QVERIFY2(newRequests(*cam, since).isEmpty(), qPrintable(newRequests(*cam, since).join(u'\n')));
    QCOMPARE(cam->setup().ip, oldIp);
    QVERIFY(!QApplication::overrideCursor());
  }

  // The batch meets the same rule: every row of a plan outside the subnet is not sent, with
  // the reason, and no camera receives a set.
  void batchLeavingTheSubnetSendsNothing()
  {
    m_window->ListViewColumnClick(2);
    QItemSelectionModel *selection = list()->selectionModel();
    for (const QString &name : {u"前门 Front door"_s, u"Warehouse"_s, u"Dock"_s})
      selection->select(list()->model()->index(rowNamed(name), 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    std::vector<std::pair<SimCamera *, qsizetype>> cams;
    for (const auto &[f, id] :
         {std::pair{SimFamily::K9, u"02:53:49:4D:00:01"_s}, std::pair{SimFamily::W, u"SIMW000000001"_s},
          std::pair{SimFamily::K8, u"025349380001"_s}}) {
      SimCamera *c = m_demo->simulator().find(f, id);
      QVERIFY(c);
      cams.emplace_back(c, c->events().size());
    }
    QStringList results;
    SetNextModalAnswer([&](QDialog &d) {
      auto box = [&d](const char *n) { return d.findChild<QLineEdit *>(QLatin1StringView(n)); };
      box("edStart")->setText(u"127.0.1.40"_s);
      box("edMask")->setText(u"255.255.255.0"_s);
      box("edGateway")->setText(u"127.0.1.254"_s);
      d.findChild<QPushButton *>(u"btnPreview"_s)->click();
      m_prompts->nextBoxAnswers = {MsgBox::IdOk}; // past the checks' warning
      SetNextModalAnswer(okPrompt());             // K9
      SetNextModalAnswer(okPrompt());             // W
      d.findChild<QPushButton *>(u"btnSet"_s)->click();
      auto *dialog = static_cast<BatchSetDialog *>(&d);
      if (!QTest::qWaitFor([dialog] { return dialog->run() && !dialog->isRunning(); }, 60000))
        return int(QDialog::Rejected);
      auto *table = d.findChild<QTableWidget *>(u"tblPlan"_s);
      for (int r = 0; r < table->rowCount(); ++r)
        results << table->item(r, 6)->text();
      d.findChild<QPushButton *>(u"btnClose"_s)->click();
      return int(QDialog::Rejected);
    });
    child<QAbstractButton>("spbSetAddresses")->click();
    ClearModalAnswers();

    QCOMPARE(results.size(), 3);
    for (const QString &r : std::as_const(results))
      QVERIFY2(r.startsWith(u"未发送: "_s) && r.contains(u"127.0.0.0/24"_s), qPrintable(results.join(u'\n')));
    QTest::qWait(500);
    for (const auto &[c, since] : cams) {
      QVERIFY2(newRequests(*c, since).isEmpty(), qPrintable(newRequests(*c, since).join(u'\n')));
      QVERIFY(c->setup().ip.startsWith(u"127.0.0."_s));
    }
  }

  // The wizard's set by hand meets the same rules: within the subnet no warning and the
  // camera moves; outside it the set is refused with the reason and nothing is sent.
  void wizardManualSetKeepsToTheSubnet_data()
  {
    QTest::addColumn<QString>("newIp");
    QTest::addColumn<bool>("moves");
    QTest::newRow("within") << u"127.0.0.41"_s << true;
    QTest::newRow("outside") << u"127.0.1.41"_s << false;
  }

  void wizardManualSetKeepsToTheSubnet()
  {
    QFETCH(QString, newIp);
    QFETCH(bool, moves);
    m_window.reset(); // the wizard searches on its own
    AppConfig config;
    config.webTimeoutSeconds = 1;
    TfrmDev wizard(m_demo->openSite(m_demo->redirect(config)),
                   SettingsStore(m_settings.filePath(u"wizard.ini"_s)));
    wizard.show();
    wizard.btngeniusmodeClick();
    wizard.btnNextClick();
    auto *rows = wizard.findChild<QTreeView *>(u"lvdata"_s);
    QVERIFY(rows);
    QTRY_COMPARE_WITH_TIMEOUT(rows->model()->rowCount(), 8, 10000);
    QVERIFY(SelectRowNamed(rows, u"前门 Front door"_s));
    wizard.btnNextClick();
    QTRY_VERIFY_WITH_TIMEOUT(!wizard.isChecking(), 20000);
    QCOMPARE(wizard.step(), 3);
    SimCamera *cam = m_demo->simulator().find(SimFamily::K9, u"02:53:49:4D:00:01"_s);
    const qsizetype since = cam->events().size();
    m_prompts->boxes.clear();
    SetNextModalAnswer([&newIp](QDialog &d) {
      d.findChild<QLineEdit *>(u"edtip"_s)->setText(newIp);
      d.findChild<QPushButton *>(u"btnok"_s)->click();
      return d.result();
    });
    m_prompts->nextBoxAnswers = {MsgBox::IdOk}; // past a warning, should one come
    SetNextModalAnswer(okPrompt());
    wizard.btnManualSetClick();
    QTRY_COMPARE_WITH_TIMEOUT(PendingModalAnswers(), 0, 10000);
    if (moves) {
      QTRY_COMPARE_WITH_TIMEOUT(cam->setup().ip, newIp, 10000);
      QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n')));
      QTRY_VERIFY_WITH_TIMEOUT(webAnswer(newIp, cam->setup().httpPort).startsWith("HTTP/1."), 10000);
      return;
    }
    auto refused = [&] {
      const QStringList texts = boxTexts();
      return std::any_of(texts.begin(), texts.end(), [&](const QString &t) {
        return t.contains(u"127.0.0.0/24"_s) && t.contains(newIp) && !t.contains(u"这台电脑没有网卡"_s);
      });
    };
    QTRY_VERIFY2_WITH_TIMEOUT(refused(), qPrintable(boxTexts().join(u'\n')), 10000);
    QTest::qWait(500);
    QVERIFY2(newRequests(*cam, since).isEmpty(), qPrintable(newRequests(*cam, since).join(u'\n')));
    QCOMPARE(cam->setup().ip, u"127.0.0.11"_s);
  }
};

QTEST_MAIN(TestDemoSite)
#include "tst_demo_site.moc"
