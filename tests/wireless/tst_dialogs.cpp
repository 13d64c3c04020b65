#include "app/DemoNetwork.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "gui/ModalSeam.h"
#include "gui/Translations.h"
#include "sim/SimCamera.h"
#include "sim/Simulator.h"
#include "sim/web/SimWebServer.h"
#include "tests/support/ControlNamed.h"
#include "tests/support/DemoWifiDialog.h"
#include "tests/support/ScriptedPrompts.h"
#include "wireless/K5SetWifi.h"
#include "wireless/K9SetWifi.h"
#include "wireless/SetWifi.h"
#include "wireless/W4SetWifi.h"
#include "wireless/WifiDialogs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SimFamily)

namespace {

// What the tests need to know of each family's form: its controls' names differ.
struct Form
{
  // Object names as child() looks them up. `confirm` is null where the form has no second key box,
  // so test it before use.
  const char *ssid, *list, *set, *key, *confirm;
  const char *setHandler; // the Set button's slot, which a test may call past the button
};

// The names are resolved only at run time: one that no longer matches its form ends the program in
// child(). K8 and W share one form. A family without a dialog gets a Form of null pointers.
Form formOf(SimFamily f)
{
  switch (f) {
  case SimFamily::K8:
  case SimFamily::W:
    return {"edtSSID", "lstWifi", "btnset", "edtSPWD", nullptr, "btnsetClick"};
  case SimFamily::K5:
    return {"edtssid", "lstwifi", "btn1", "edtpwd1", "edtpwd2", "btn1Click"};
  case SimFamily::W4:
    return {"edtssid", "lstWifi", "btnset", "edtkey", nullptr, "btnsetClick"};
  case SimFamily::K9:
    return {"edtssid", "lstwifi", "btnsave", "edtpwd", nullptr, "btnsaveClick"};
  case SimFamily::ONVIF: // no wireless dialog
    break;
  }
  return {};
}

using Steps = QList<std::pair<QString, QVariant>>;

} // namespace

// The four wireless dialogs driven as a user drives them, against the demo's simulated
// cameras and their web pages on loopback.
class TestWirelessDialogs : public QObject
{
  Q_OBJECT

  std::unique_ptr<DemoNetwork> m_demo;
  // Held by pointer because creating it installs it as the prompts in use and destroying it
  // removes them again; init() and cleanup() decide when that happens.
  std::unique_ptr<ScriptedPrompts> m_prompts;

  SimCamera *camera(SimFamily f) const { return DemoWifiCamera(*m_demo, f); }

  // One row per family.
  static void familyRows()
  {
    QTest::addColumn<SimFamily>("family");
    for (SimFamily f : {SimFamily::K8, SimFamily::W, SimFamily::K5, SimFamily::W4, SimFamily::K9})
      QTest::newRow(InfoOf(f).code) << f;
  }

  // The family's dialog, shown, reading from a camera that stays silent.
  std::unique_ptr<TWifiDialog> shownWaitingOnSilent(SimFamily f)
  {
    // The fault has to be on before show(), because showing the dialog starts the read.
    m_demo->web().setFault(camera(f), SimWebFault::Silent);
    auto d = dialogFor(f);
    d->show();
    return d;
  }

  // The family's dialog for its demo camera, not yet shown.
  std::unique_ptr<TWifiDialog> dialogFor(SimFamily f, const QString &user = {})
  {
    WebLimits limits;
    limits.connectMs = limits.replyMs = 1000; // a silent camera ends the test soon
    return DemoWifiDialog(*m_demo, f, limits, user);
  }

  template <typename T> static T *child(QWidget *d, const char *name) { return ControlNamed<T>(*d, name); }

  // Shows the dialog and waits until it has read the camera.
  static bool showAndRead(TWifiDialog &d)
  {
    // True means only that the exchange has ended, not that it succeeded: refusedAccount() relies
    // on getting true for a refused login. The 5 s leave ample room above the 1000 ms limits set
    // in dialogFor().
    d.show();
    return QTest::qWaitFor([&] { return !d.isWaiting(); }, 5000);
  }

  // Sets controls as a user would, with the signals a user's change gives: combos by index,
  // edits by text, check boxes and radio buttons by state.
  static void apply(QWidget *d, const Steps &steps)
  {
    // Steps run in the order given, and the order matters: choosing the W4 authentication refills
    // the encryption list, so the encryption has to be chosen after it. A control of a type not
    // handled below is left as it is.
    for (const auto &[name, value] : steps) {
      QWidget *w = d->findChild<QWidget *>(name);
      if (!w)
        qFatal("no control %s", qPrintable(name));
      if (auto *combo = qobject_cast<QComboBox *>(w)) {
        combo->setCurrentIndex(value.toInt());
        // setCurrentIndex() does not emit activated(), which Qt reserves for a user's choice, and
        // it emits nothing when the index is already current. Without this line a handler on
        // activated() would never run.
        Q_EMIT combo->activated(value.toInt());
      } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(value.toString());
        // setText() emits textChanged() but not textEdited(), the signal that tells typing from a
        // change made by the program.
        Q_EMIT edit->textEdited(value.toString());
      } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->setChecked(value.toBool());
        // setChecked() emits toggled() at most; clicked() belongs to a real press.
        Q_EMIT button->clicked(value.toBool());
      }
    }
  }

  // Everything the camera received, one request after the other.
  QByteArray received(SimFamily f) const
  {
    // Joined into one array so that a test can search all requests with one contains() and print
    // them whole when a check fails. An empty result means that no request arrived.
    QByteArray all;
    for (const QByteArray &request : camera(f)->dataOf(SimEvent::Kind::Received))
      all += request;
    return all;
  }

  // Presses Set, and calls its handler too (as a shortcut or another path to it would), then
  // gives the camera time to receive anything that was sent.
  static void pressSet(TWifiDialog &d, const Form &form)
  {
    // click() does nothing on a disabled button. Calling the slot by name as well shows that the
    // handler has a guard of its own and does not depend on the button's state.
    child<QPushButton>(&d, form.set)->click();
    QMetaObject::invokeMethod(&d, form.setHandler);
    QTest::qWait(300);
  }

private Q_SLOTS:
  void initTestCase()
  {
    // The simulated cameras' SSIDs are UTF-8 bytes.
    QVERIFY(AnsiCodec::instance().setCodePage(u"UTF-8"_s));
  }

  void init()
  {
    // A test whose init failed skipped cleanup: the old prompts must go before the new ones
    // install themselves, or their removal would leave Qt's own (blocking) boxes in place.
    m_prompts.reset();
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_demo = std::make_unique<DemoNetwork>();
    QString error;
    QVERIFY2(m_demo->start(&error), qPrintable(error));
  }

  void cleanup()
  {
    // A code-page test changes the process-wide codec.
    QVERIFY(AnsiCodec::instance().setCodePage(u"UTF-8"_s));
    ClearModalAnswers();
    m_demo.reset();
    m_prompts.reset();
    // The dialogs are locals of the test functions, so they are gone by now, and a cursor still
    // overridden was set without being restored.
    QVERIFY2(!QApplication::overrideCursor(), "the busy cursor outlived the exchange");
  }

  // Each family's wireless dialog comes from its one registration; K8 and W share theirs and
  // speak their own dialect in it.
  void eachFamilyOpensItsDialog_data()
  {
    QTest::addColumn<int>("nDevType");
    QTest::addColumn<QByteArray>("dialogClass"); // empty: none
    QTest::newRow("W") << FamilyType::W << QByteArray("TfrmSetWifi");
    QTest::newRow("K9") << FamilyType::K9 << QByteArray("Tfrmk9SetWifi");
    QTest::newRow("K5") << FamilyType::K5 << QByteArray("Tfrmk5setwifi");
    QTest::newRow("K8") << FamilyType::K8 << QByteArray("TfrmSetWifi");
    QTest::newRow("W4") << FamilyType::W4 << QByteArray("TfrmW4SetWIFI");
    // A number of no family has to give no dialog at all, not some default one.
    for (int number : {0, 1, 4, 5, 9})
      QTest::addRow("%d: no family", number) << number << QByteArray();
  }

  void eachFamilyOpensItsDialog()
  {
    QFETCH(int, nDevType);
    QFETCH(QByteArray, dialogClass);
    // Declared before the dialog so that it is destroyed after it. In the other order the owner
    // would delete its child first, and the unique_ptr would then delete it a second time.
    QWidget owner;
    const std::unique_ptr<TWifiDialog> d = MakeWifiDialog(nDevType, &owner);
    // The meta-object names the class actually created, though the pointer is of the base type. No
    // dialog compares as an empty name.
    QCOMPARE(d ? QByteArray(d->metaObject()->className()) : QByteArray(), dialogClass);
    if (!d)
      return;
    QCOMPARE(d->parentWidget(), &owner);
    // K8 and W get the same class, so the class name cannot tell them apart; the stored family
    // number can.
    if (auto *cgi = qobject_cast<TfrmSetWifi *>(d.get()))
      QCOMPARE(cgi->Devtype(), nDevType);
  }

  void readScanChooseAndSet_data()
  {
    QTest::addColumn<SimFamily>("family");
    QTest::addColumn<QString>("logged"); // what the camera notes on the set
    QTest::newRow("K8") << SimFamily::K8 << u"wifi ssid=A&B=C mode=0"_s;
    QTest::newRow("W") << SimFamily::W << u"wifi ssid=A&B=C mode=0"_s;
    QTest::newRow("K5") << SimFamily::K5 << u"wifi ssid=A&B=C"_s;
    QTest::newRow("W4") << SimFamily::W4 << u"wifi ssid=A&B=C"_s;
    // For K9 the note also shows the security, which no step of the test enters: it has to come
    // with the chosen row.
    QTest::newRow("K9: security from the chosen row")
        << SimFamily::K9 << u"wifi ssid=A&B=C authmode=WPA2PSK"_s;
  }

  void readScanChooseAndSet()
  {
    QFETCH(SimFamily, family);
    QFETCH(QString, logged);
    const Form form = formOf(family);
    // Holds a space, an ampersand, an equals sign and a semicolon, so a slip in escaping would cut
    // or alter the key the camera stores.
    const QString key = u"n3w key&=;"_s;
    {
      auto d = dialogFor(family);
      QVERIFY(showAndRead(*d));
      QCOMPARE(child<QLineEdit>(d.get(), form.ssid)->text(), u"Office"_s);
      // value(0) gives an empty box when the list is empty, where [0] would be out of range, so
      // the message can be built either way.
      QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(m_prompts->boxes.value(0).text));

      auto *search = child<QPushButton>(d.get(), "btnsearch");
      search->click();
      QVERIFY(!search->isEnabled()); // no second scan while one runs
      QTRY_VERIFY(!d->isWaiting());
      QVERIFY(search->isEnabled());
      auto *list = child<QListWidget>(d.get(), form.list);
      QStringList rows;
      // K8 rows show the camera's value as it is, with the channel after the name.
      for (int i = 0; i < list->count(); ++i)
        rows << (family == SimFamily::K8 ? list->item(i)->text().section(u'[', 0, 0) : list->item(i)->text());
      QCOMPARE(rows.size(), 5);
      for (const QString &ssid : {u"Cafe Wifi"_s, u"A&B=C"_s, u"Café Grün"_s})
        QVERIFY2(rows.contains(ssid), qPrintable(rows.join(u'|')));

      // The rows were collected in list order, so the index in `rows` is also the row in the
      // widget. Making the row current has to fill in the SSID, as the next check shows.
      list->setCurrentRow(int(rows.indexOf(u"A&B=C"_s)));
      QCOMPARE(child<QLineEdit>(d.get(), form.ssid)->text(), u"A&B=C"_s);
      auto *keyBox = child<QLineEdit>(d.get(), form.key);
      QVERIFY2(!keyBox->isHidden(), "the chosen network is secured: its key box shows");
      keyBox->setText(key);
      if (form.confirm)
        child<QLineEdit>(d.get(), form.confirm)->setText(key);
      child<QPushButton>(d.get(), form.set)->click();
      // The dialog closes by itself once the camera has answered the set. It is only hidden then,
      // so its result can still be read.
      QTRY_VERIFY(!d->isVisible());
      QCOMPARE(d->result(), int(QDialog::Accepted));
    }
    SimCamera *cam = camera(family);
    QVERIFY(!cam->events().isEmpty());
    QStringList notes;
    for (const SimEvent &e : cam->events())
      if (e.kind == SimEvent::Kind::Applied)
        notes << e.note;
    // Looks for the one note among all that were applied, so other notes of the camera do no harm.
    QVERIFY2(notes.contains(logged), qPrintable(notes.join(u'|')));
    QCOMPARE(m_demo->web().state(cam).key, key.toUtf8());
    // std::as_const keeps the range-for from detaching the Qt list, which would copy it.
    for (const auto &box : std::as_const(m_prompts->boxes))
      QVERIFY2(!box.text.contains(key), "a key never appears in a message");

    // The next read shows what was set.
    auto again = dialogFor(family);
    QVERIFY(showAndRead(*again));
    QCOMPARE(child<QLineEdit>(again.get(), form.ssid)->text(), u"A&B=C"_s);
  }

  // The key in the dialog belongs to the network its SSID box names: choosing another access
  // point empties the key box (and its confirmation), choosing the one named keeps what is typed.
  void choosingAnotherNetworkClearsTheKey_data() { familyRows(); }

  void choosingAnotherNetworkClearsTheKey()
  {
    QFETCH(SimFamily, family);
    const Form form = formOf(family);
    auto d = dialogFor(family);
    QVERIFY(showAndRead(*d));
    auto *ssid = child<QLineEdit>(d.get(), form.ssid);
    auto *key = child<QLineEdit>(d.get(), form.key);
    QLineEdit *confirm = form.confirm ? child<QLineEdit>(d.get(), form.confirm) : nullptr;
    QCOMPARE(ssid->text(), u"Office"_s);
    QCOMPARE(key->text(), u"secret"_s); // the camera's key of its network
    child<QPushButton>(d.get(), "btnsearch")->click();
    QTRY_VERIFY(!d->isWaiting());
    auto *list = child<QListWidget>(d.get(), form.list);
    const auto row = [list](const QString &name) {
      const QList<QListWidgetItem *> hits = list->findItems(name, Qt::MatchStartsWith);
      return hits.isEmpty() ? -1 : list->row(hits.first());
    };

    list->setCurrentRow(row(u"A&B=C"_s));
    QCOMPARE(ssid->text(), u"A&B=C"_s);
    QCOMPARE(key->text(), QString());
    if (confirm)
      QCOMPARE(confirm->text(), QString());

    apply(d.get(),
          {{QString::fromLatin1(form.ssid), u"Cafe Wifi"_s}, {QString::fromLatin1(form.key), u"typed"_s}});
    if (confirm)
      confirm->setText(u"typed"_s);
    list->setCurrentRow(row(u"Cafe Wifi"_s));
    QCOMPARE(ssid->text(), u"Cafe Wifi"_s);
    QCOMPARE(key->text(), u"typed"_s);
    if (confirm)
      QCOMPARE(confirm->text(), u"typed"_s);
  }

  // Each row shows its access point's signal strength where the family's scan reports it (W4,
  // K9): beside the SSID, in the row's tool tip and in what a screen reader reads; the row's
  // text stays the SSID, which choosing it fills in.
  void signalStrengthInTheList_data()
  {
    QTest::addColumn<SimFamily>("family");
    QTest::addColumn<bool>("reported");
    for (const auto &[f, reported] :
         {std::pair{SimFamily::K8, false}, std::pair{SimFamily::W, false}, std::pair{SimFamily::K5, false},
          std::pair{SimFamily::W4, true}, std::pair{SimFamily::K9, true}})
      QTest::newRow(InfoOf(f).code) << f << reported;
  }

  void signalStrengthInTheList()
  {
    QFETCH(SimFamily, family);
    QFETCH(bool, reported);
    const Form form = formOf(family);
    auto d = dialogFor(family);
    QVERIFY(showAndRead(*d));
    child<QPushButton>(d.get(), "btnsearch")->click();
    QTRY_VERIFY(!d->isWaiting());
    auto *list = child<QListWidget>(d.get(), form.list);
    QCOMPARE(list->count(), SimWebServer::ScanSsids().size());
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(list);
    QVERIFY(a);
    for (int i = 0; i < list->count(); ++i) {
      QListWidgetItem *item = list->item(i);
      QAccessibleInterface *cell = a->child(i);
      QVERIFY(cell);
      const QString spoken = cell->text(QAccessible::Name);
      if (!reported) {
        QCOMPARE(item->toolTip(), QString());
        QCOMPARE(spoken, item->text());
        continue;
      }
      QCOMPARE(item->text(), QString::fromUtf8(SimWebServer::ScanSsids()[i]));
      const QString signal = QStringLiteral("%1%").arg(SimScanSignal(i));
      QCOMPARE(item->toolTip(), u"Signal strength: "_s + signal);
      QCOMPARE(spoken, item->text() + u", signal strength "_s + signal);
    }
    // Room for the strength beside the name.
    if (reported)
      QVERIFY(list->sizeHintForColumn(0) >
              list->fontMetrics().horizontalAdvance(list->item(0)->text() + u"80%"_s));
  }

  // An SSID with control characters (an ESC of a colour sequence) reaches the W4 list as the
  // camera sent it, and choosing it sends the same bytes back.
  void w4SsidWithControlCharactersGoesBackAsSent()
  {
    SimCamera *cam = camera(SimFamily::W4);
    const QByteArray odd = "Lab\x1b[1m5G\x1b[0m\x01";
    m_demo->web().state(cam).scanSsids = {"Cafe Wifi", odd};
    auto d = dialogFor(SimFamily::W4);
    QVERIFY(showAndRead(*d));
    child<QPushButton>(d.get(), "btnsearch")->click();
    QTRY_VERIFY(!d->isWaiting());
    QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(m_prompts->boxes.value(0).text));
    auto *list = child<QListWidget>(d.get(), "lstWifi");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QString::fromLatin1(odd));
    list->setCurrentRow(1);
    QCOMPARE(child<QLineEdit>(d.get(), "edtssid")->text(), QString::fromLatin1(odd));
    apply(d.get(), {{u"edtkey"_s, u"k3y"_s}});
    cam->clearEvents();
    child<QPushButton>(d.get(), "btnset")->click();
    QTRY_VERIFY(!d->isVisible());
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QVERIFY2(received(SimFamily::W4).contains("&ssid=Lab%1B%5B1m5G%1B%5B0m%01&"),
             received(SimFamily::W4).constData());
    QCOMPARE(m_demo->web().state(cam).ssid, odd);
  }

  void refusedAccount_data() { familyRows(); }

  void refusedAccount()
  {
    QFETCH(SimFamily, family);
    auto d = dialogFor(family, u"intruder"_s);
    // Waiting ends although the account is refused; the refusal shows in the recorded box.
    QVERIFY(showAndRead(*d));
    QTRY_COMPARE(m_prompts->boxes.size(), 1);
    // The low four bits of the type hold the buttons and the next four the icon, so 0xF0 leaves
    // the icon alone.
    QCOMPARE(m_prompts->boxes[0].type & 0xF0, unsigned(MsgBox::IconError));
    // Some of the forms are designed in Chinese and others in English, so either word is accepted.
    QVERIFY(m_prompts->boxes[0].text.contains(u"password"_s) || m_prompts->boxes[0].text.contains(u"密码"_s));
    QVERIFY(!child<QLineEdit>(d.get(), formOf(family).ssid)->text().contains(u"Office"_s));
    // Set stays off and says why.
    QVERIFY(!child<QPushButton>(d.get(), formOf(family).set)->isEnabled());
    QCOMPARE(child<QLabel>(d.get(), "lblstate")->text(), m_prompts->boxes[0].text);
  }

  void silentCameraEndsInTheTimeOutMessage_data() { familyRows(); }

  void silentCameraEndsInTheTimeOutMessage()
  {
    QFETCH(SimFamily, family);
    auto d = shownWaitingOnSilent(family);
    QVERIFY(d->isWaiting());
    QVERIFY(QApplication::overrideCursor());
    QVERIFY(!child<QPushButton>(d.get(), "btnsearch")->isEnabled());
    // The wait is generous against the 1000 ms limits of the dialog, so a slow machine does not
    // fail the test.
    QTRY_COMPARE_WITH_TIMEOUT(m_prompts->boxes.size(), 1, 8000);
    QCOMPARE(m_prompts->boxes[0].text, u"The camera did not answer in time."_s);
    // The end of the exchange must undo all that its start did: the waiting state, the busy cursor
    // and the disabled search button.
    QVERIFY(!d->isWaiting());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(child<QPushButton>(d.get(), "btnsearch")->isEnabled());
  }

  void cancelStopsTheWaitThenCloses_data()
  {
    // One row for each way a request is sent, since each has to be able to stop midway.
    QTest::addColumn<SimFamily>("family");
    QTest::newRow("raw request (K5)") << SimFamily::K5;
    QTest::newRow("URL request (W)") << SimFamily::W;
  }

  void cancelStopsTheWaitThenCloses()
  {
    QFETCH(SimFamily, family);
    auto d = shownWaitingOnSilent(family);
    QVERIFY(d->isWaiting());
    auto *cancel = child<QPushButton>(d.get(), "btncancel");
    // The same button does two things: while the dialog waits it ends the exchange, and otherwise
    // it closes the dialog.
    cancel->click();
    QTRY_VERIFY(!d->isWaiting());
    QVERIFY2(d->isVisible(), "the first Cancel stops the exchange only");
    // A wait the user stopped is not reported as a failure.
    QVERIFY(m_prompts->boxes.isEmpty());
    cancel->click();
    QVERIFY(!d->isVisible());
    QCOMPARE(d->result(), int(QDialog::Rejected));
  }

  // Cancel while a set waits for the camera's answer ends the wait, and says what is known: the
  // settings were sent, not confirmed (the camera may have taken them).
  void cancelledSetSaysSentNotConfirmed_data()
  {
    QTest::addColumn<SimFamily>("family");
    QTest::newRow("raw request (K5)") << SimFamily::K5;
    QTest::newRow("URL request (W)") << SimFamily::W;
  }

  void cancelledSetSaysSentNotConfirmed()
  {
    QFETCH(SimFamily, family);
    const Form form = formOf(family);
    auto d = dialogFor(family);
    QVERIFY(showAndRead(*d));
    m_demo->web().setFault(camera(family), SimWebFault::Silent);
    auto *keyBox = child<QLineEdit>(d.get(), form.key);
    keyBox->setText(u"n3w key"_s);
    if (form.confirm)
      child<QLineEdit>(d.get(), form.confirm)->setText(u"n3w key"_s);
    child<QPushButton>(d.get(), form.set)->click();
    QVERIFY(d->isWaiting());
    child<QPushButton>(d.get(), "btncancel")->click();
    QTRY_VERIFY(!d->isWaiting());
    QVERIFY(d->isVisible());
    QCOMPARE(m_prompts->boxes.size(), 1);
    QVERIFY2(m_prompts->boxes[0].text.startsWith(u"Sent, not confirmed"_s),
             qPrintable(m_prompts->boxes[0].text));
  }

  // Each security mode shows its own fields.
  void securityModeFields_data()
  {
    QTest::addColumn<SimFamily>("family");
    QTest::addColumn<Steps>("steps");
    // Only the controls named in these two lists are checked; one that is in neither may be in any
    // state.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    // Builds a list with a single step: choose entry `i` of the named combo.
    const auto sel = [](const char *combo, int i) { return Steps{{QLatin1StringView(combo), i}}; };
    QTest::newRow("CGI none") << SimFamily::K8 << sel("cbbsmode", 0) << QStringList{}
                              << QStringList{u"edtSPWD"_s, u"pnl1"_s};
    QTest::newRow("CGI WEP") << SimFamily::K8 << sel("cbbsmode", 1) << QStringList{u"pnl1"_s, u"edtpwd4"_s}
                             << QStringList{u"edtSPWD"_s};
    QTest::newRow("CGI WPA2") << SimFamily::W << sel("cbbsmode", 4) << QStringList{u"edtSPWD"_s}
                              << QStringList{u"pnl1"_s};
    QTest::newRow("K5 none") << SimFamily::K5 << sel("cbbsafemode", 0) << QStringList{}
                             << QStringList{u"cbbpwdformat"_s, u"cbbkeytype"_s, u"cbbselect"_s, u"edtpwd1"_s,
                                            u"edtpwd2"_s};
    QTest::newRow("K5 WEP64") << SimFamily::K5 << sel("cbbsafemode", 1)
                              << QStringList{u"cbbkeytype"_s, u"cbbselect"_s, u"edtpwd1"_s, u"edtpwd2"_s}
                              << QStringList{u"cbbpwdformat"_s};
    QTest::newRow("K5 WPA-PSK") << SimFamily::K5 << sel("cbbsafemode", 3)
                                << QStringList{u"cbbpwdformat"_s, u"edtpwd1"_s, u"edtpwd2"_s}
                                << QStringList{u"cbbkeytype"_s, u"cbbselect"_s};
    QTest::newRow("W4 open") << SimFamily::W4 << sel("cbbauthtype", 0) << QStringList{}
                             << QStringList{u"cbbenctype"_s, u"cbbkeynumber"_s, u"edtkey"_s, u"pnl3"_s};
    // WEP shows pnl3 in place of the single edtkey.
    QTest::newRow("W4 Wep") << SimFamily::W4 << sel("cbbauthtype", 1)
                            << QStringList{u"cbbenctype"_s, u"cbbkeynumber"_s, u"pnl3"_s}
                            << QStringList{u"edtkey"_s};
    QTest::newRow("W4 WPA2-PSK") << SimFamily::W4 << sel("cbbauthtype", 3)
                                 << QStringList{u"cbbenctype"_s, u"edtkey"_s}
                                 << QStringList{u"cbbkeynumber"_s, u"pnl3"_s};
  }

  void securityModeFields()
  {
    QFETCH(SimFamily, family);
    QFETCH(Steps, steps);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    auto d = dialogFor(family); // not shown: nothing is read, only the form's rules run
    apply(d.get(), steps);
    // isHidden() reports whether the control itself was hidden. isVisible() would be false for
    // every control here, because the dialog is not on screen.
    for (const QString &name : shown)
      QVERIFY2(!d->findChild<QWidget *>(name)->isHidden(), qPrintable(name));
    for (const QString &name : hidden)
      QVERIFY2(d->findChild<QWidget *>(name)->isHidden(), qPrintable(name));
  }

  void w4EncryptionListFollowsTheAuthentication()
  {
    auto d = dialogFor(SimFamily::W4);
    auto *enc = child<QComboBox>(d.get(), "cbbenctype");
    // Reads the combo afresh on each call, since its entries are replaced when the authentication
    // changes.
    const auto items = [enc] {
      QStringList l;
      for (int i = 0; i < enc->count(); ++i)
        l << enc->itemText(i);
      return l;
    };
    // Entry 2 leaves just TKIP and AES, while entry 3 gives four entries and starts at TKIP. The
    // same encryption thus has a different index under each authentication.
    apply(d.get(), {{u"cbbauthtype"_s, 2}});
    QCOMPARE(items(), (QStringList{u"TKIP"_s, u"AES"_s}));
    apply(d.get(), {{u"cbbauthtype"_s, 3}});
    QCOMPARE(items().size(), 4);
    QCOMPARE(enc->currentText(), u"TKIP"_s);
  }

  // What the user chose is what the camera receives, in the camera's own query form.
  void setSendsTheChoice_data()
  {
    QTest::addColumn<SimFamily>("family");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QByteArray>("sent");
    // Entry 1 of the two encryptions offered here is AES, sent as encry=3. The combo's index is
    // not the value on the wire.
    QTest::newRow("W4 WPA-PSK with AES")
        << SimFamily::W4 << Steps{{u"cbbauthtype"_s, 2}, {u"cbbenctype"_s, 1}}
        << QByteArray("&auth=2&encry=3&");
    // Authentication entry 3 goes out as auth=5. AES is now entry 3 of four and is still sent as
    // encry=3.
    QTest::newRow("W4 WPA2-PSK with AES")
        << SimFamily::W4 << Steps{{u"cbbauthtype"_s, 3}, {u"cbbenctype"_s, 3}}
        << QByteArray("&auth=5&encry=3&");
    // Both combos are set to entry 12. The channel goes by its text, 13, and the rate by its
    // index, 12.
    QTest::newRow("W4 channel as text, rate as index")
        << SimFamily::W4 << Steps{{u"cbbchannel"_s, 12}, {u"cbboutput"_s, 12}}
        << QByteArray("&channel=13&rate=12&");
    // Entry 3 goes out as 2, while entry 1 in the next row goes out as 1: here too the index and
    // the wire value part.
    QTest::newRow("K5 WPA-PSK") << SimFamily::K5 << Steps{{u"cbbsafemode"_s, 3}}
                                << QByteArray("&-wf_auth=2&");
    QTest::newRow("K5 WEP64") << SimFamily::K5 << Steps{{u"cbbsafemode"_s, 1}} << QByteArray("&-wf_auth=1&");
    // The space in the SSID becomes %20, and the key is sent empty rather than left out.
    QTest::newRow("K5 none sends the typed SSID, no key")
        << SimFamily::K5 << Steps{{u"cbbsafemode"_s, 0}, {u"edtssid"_s, u"Open net"_s}}
        << QByteArray("-wf_ssid=Open%20net&-wf_enable=1&-wf_auth=0&-wf_key=&");
    QTest::newRow("K5 Close turns wireless off")
        << SimFamily::K5 << Steps{{u"rbclose"_s, true}} << QByteArray("&-wf_enable=0&");
    QTest::newRow("W: Use Wifi off and adhoc are sent")
        << SimFamily::W << Steps{{u"chkusewifi"_s, false}, {u"cbbnettype"_s, 1}, {u"cbbsmode"_s, 0}}
        << QByteArray("enable=0&ssid=Office&encrypt=0&");
    QTest::newRow("K8 WEP keys and their lengths")
        << SimFamily::K8 << Steps{{u"cbbsmode"_s, 1}, {u"cbb5"_s, 2}, {u"edtpwd3"_s, u"k3"_s}, {u"cbb8"_s, 1}}
        << QByteArray("&encrypt=1&defkey=2&key1=&key2=&key3=k3&");
    // No step names a security, yet the request carries WPA2PSK and AES for the network the camera
    // is already on.
    QTest::newRow("K9 the known network keeps its security")
        << SimFamily::K9 << Steps{{u"rbfix"_s, true}, {u"edtIp"_s, u"127.0.0.99"_s}}
        << QByteArray("authmode=WPA2PSK&encryptype=AES&enable=1&ssid=Office&");
  }

  void setSendsTheChoice()
  {
    QFETCH(SimFamily, family);
    QFETCH(Steps, steps);
    QFETCH(QByteArray, sent);
    auto d = dialogFor(family);
    QVERIFY(showAndRead(*d));
    if (family == SimFamily::K9) { // a save needs a listed network
      child<QPushButton>(d.get(), "btnsearch")->click();
      QTRY_VERIFY(!d->isWaiting());
    }
    apply(d.get(), steps);
    const Form form = formOf(family);
    // K5 refuses a set when its two key boxes differ, so the confirmation is filled with whatever
    // key the form now holds.
    if (form.confirm)
      child<QLineEdit>(d.get(), form.confirm)->setText(child<QLineEdit>(d.get(), form.key)->text());
    // Drops the requests of the read and the scan, so that only what Set sends is searched below.
    camera(family)->clearEvents();
    child<QPushButton>(d.get(), form.set)->click();
    QTRY_VERIFY(!d->isVisible());
    QByteArray all;
    for (const QByteArray &request : camera(family)->dataOf(SimEvent::Kind::Received))
      all += request;
    QVERIFY2(all.contains(sent), all.constData());
  }

  void k9AnotherNetworkNeedsAListChoice()
  {
    auto d = dialogFor(SimFamily::K9);
    QVERIFY(showAndRead(*d));
    auto *save = child<QPushButton>(d.get(), "btnsave");
    save->click();
    // The boxes add up over the whole test: this refusal is the first, and the one after the typed
    // name is the second.
    QCOMPARE(m_prompts->boxes.size(), 1); // no list yet: search first
    child<QPushButton>(d.get(), "btnsearch")->click();
    QTRY_VERIFY(!d->isWaiting());
    // Typed by hand, the name has no row in the list, so nothing tells its security.
    child<QLineEdit>(d.get(), "edtssid")->setText(u"Typed net"_s);
    camera(SimFamily::K9)->clearEvents();
    save->click();
    QCOMPARE(m_prompts->boxes.size(), 2);
    QVERIFY(d->isVisible());
    // Gives a request sent by mistake the time to arrive before its absence is checked.
    QTest::qWait(100);
    QVERIFY2(camera(SimFamily::K9)->dataOf(SimEvent::Kind::Received).isEmpty(),
             "a network of unknown security is not joined as an open one");
  }

  void k5KeyAndConfirmationMustAgree()
  {
    auto d = dialogFor(SimFamily::K5);
    QVERIFY(showAndRead(*d));
    // A security with a key is chosen first, so that the two differing key texts count.
    apply(d.get(), {{u"cbbsafemode"_s, 4}, {u"edtpwd1"_s, u"one"_s}, {u"edtpwd2"_s, u"two"_s}});
    camera(SimFamily::K5)->clearEvents();
    child<QPushButton>(d.get(), "btn1")->click();
    QCOMPARE(m_prompts->boxes.size(), 1);
    QVERIFY(d->isVisible());
    QTest::qWait(100);
    QVERIFY(camera(SimFamily::K5)->dataOf(SimEvent::Kind::Received).isEmpty());
  }

  // Each dialog speaks the language in use when it is created; the combos keep their choice.
  void textsPerLanguage_data()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<SimFamily>("family");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label"); // the list's label
    // Differs from the ENU caption in the next row only by its capitals, so the exact comparison
    // tells the designed text from the translated one.
    QTest::newRow("K8 designed") << u"none"_s << SimFamily::K8 << u"Set Wifi"_s << u"WIFI"_s;
    QTest::newRow("K8 ENU") << u"ENU"_s << SimFamily::K8 << u"Set WIFI"_s << u"WIFI"_s;
    QTest::newRow("W CHS") << u"CHS"_s << SimFamily::W << u"设置WIFI"_s << u"无线网络列表"_s;
    QTest::newRow("K5 designed") << u"none"_s << SimFamily::K5 << u"K5 设置WiFi"_s << u"无线网络列表"_s;
    QTest::newRow("K5 ENU") << u"ENU"_s << SimFamily::K5 << u"H264 SET WIFI"_s << u"WIFI List"_s;
    QTest::newRow("K5 CHT") << u"CHT"_s << SimFamily::K5 << u"H264設置WIFI"_s << u"無線網絡列表"_s;
    QTest::newRow("W4 CHS") << u"CHS"_s << SimFamily::W4 << u"W4设置无线网络"_s << u"无线网络列表"_s;
    QTest::newRow("W4 KOREA") << u"KOREA"_s << SimFamily::W4 << u"W4 WIFI 설정"_s << u"무선 네트워크 목록"_s;
    QTest::newRow("K9 ENU") << u"ENU"_s << SimFamily::K9 << u"K9 WIFI Set"_s << u"Wifi List"_s;
    QTest::newRow("K9 CHS") << u"CHS"_s << SimFamily::K9 << u"K9 WIFI设置"_s << u"无线网络列表"_s;
  }

  void textsPerLanguage()
  {
    QFETCH(QString, code);
    QFETCH(SimFamily, family);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    // The language is in force only while the dialog is created and is reset before the first
    // check. That shows the texts are fixed at creation, and a failing check cannot leave a
    // language behind for the next test.
    InstallLanguage(code);
    auto d = dialogFor(family);
    InstallLanguage(u"none"_s);
    QCOMPARE(d->windowTitle(), caption);
    QCOMPARE(child<QLabel>(d.get(), "lbl1")->text(), label);
    if (family == SimFamily::K5 && code == u"ENU"_s) {
      auto *link = child<QComboBox>(d.get(), "cbblinkmode");
      QCOMPARE(link->currentText(), u"Point to Point"_s); // the designed choice survives the texts
      QVERIFY2(!link->isEnabled() && !link->toolTip().isEmpty(), "a choice the camera does not take says so");
    }
  }

  void sharedMessagesAreTranslated()
  {
    InstallLanguage(u"CHS"_s);
    m_demo->web().setFault(camera(SimFamily::W4), SimWebFault::Silent);
    auto d = dialogFor(SimFamily::W4);
    d->show();
    auto *status = child<QLabel>(d.get(), "lblstate");
    // The status line is read twice: now, while the camera is awaited, and again after the
    // time-out, when it lists the missing values.
    const QString waiting = status->text();
    QTRY_COMPARE_WITH_TIMEOUT(m_prompts->boxes.size(), 1, 8000);
    const QString missing = status->text();
    // All texts have been collected by now, so the language can be reset before the checks; a
    // failing one then leaves no Chinese texts to later tests.
    InstallLanguage(u"none"_s);
    QCOMPARE(m_prompts->boxes[0].text, u"摄像机没有及时响应。"_s);
    QCOMPARE(m_prompts->boxes[0].caption, u"提示"_s);
    QCOMPARE(waiting, u"正在等待摄像机..."_s);
    // The comma after the first name shows that more values follow. Only the start is compared, so
    // the rest of the list may change.
    QVERIFY2(missing.startsWith(u"设置需要摄像机没有报告的值：运行模式, "_s), qPrintable(missing));
  }

  // A read that fails, or that leaves a value out, never lets Set send a value the camera did
  // not report: Set stays off and names what is missing; nothing that changes the camera goes
  // out, even when the camera answers again.
  void failedOrPartialReadSendsNothing_data()
  {
    QTest::addColumn<SimFamily>("family");
    QTest::addColumn<bool>("silent");                  // the read times out
    QTest::addColumn<QList<QByteArray>>("unreported"); // or leaves these out
    QTest::addColumn<QString>("missing");              // named on the status line
    // After a read that timed out nothing is known, so one label per family is enough to show that
    // the list is there. The labels are in the language each form is designed in.
    for (const auto &[f, label] :
         {std::pair{SimFamily::K8, u"Use Wifi"_s}, std::pair{SimFamily::W, u"Use Wifi"_s},
          std::pair{SimFamily::K5, u"启用无线"_s}, std::pair{SimFamily::W4, u"运行模式"_s},
          std::pair{SimFamily::K9, u"MAC"_s}})
      QTest::addRow("%s read times out", InfoOf(f).code) << f << true << QList<QByteArray>{} << label;
    QTest::newRow("K8 without wifi_enable")
        << SimFamily::K8 << false << QList<QByteArray>{"wifi_enable"} << u"Use Wifi"_s;
    QTest::newRow("W without wifi_mode")
        << SimFamily::W << false << QList<QByteArray>{"wifi_mode"} << u"NetType"_s;
    // What is left out is the slot, but what the user is told is missing is the key, because
    // without its slot the key cannot be told.
    QTest::newRow("K5 without its key slot: the key is not known")
        << SimFamily::K5 << false << QList<QByteArray>{"wepid"} << u"密钥"_s;
    QTest::newRow("K5 without its on/off line")
        << SimFamily::K5 << false << QList<QByteArray>{"var enable="} << u"启用无线"_s;
    QTest::newRow("K5 without its security")
        << SimFamily::K5 << false << QList<QByteArray>{"wifistatus"} << u"安全类型"_s;
    QTest::newRow("W4 without the operation mode")
        << SimFamily::W4 << false << QList<QByteArray>{"<network>"} << u"运行模式"_s;
    QTest::newRow("W4 without the encryption of WPA2")
        << SimFamily::W4 << false << QList<QByteArray>{"<encry>"} << u"加密类型"_s;
    QTest::newRow("K9 without dhcpen")
        << SimFamily::K9 << false << QList<QByteArray>{"-dhcpen"} << u"自动获取IP / 手动配置IP"_s;
    QTest::newRow("K9 without enable")
        << SimFamily::K9 << false << QList<QByteArray>{"-enable"} << u"启用无线网络"_s;
  }

  void failedOrPartialReadSendsNothing()
  {
    QFETCH(SimFamily, family);
    QFETCH(bool, silent);
    QFETCH(QList<QByteArray>, unreported);
    QFETCH(QString, missing);
    SimCamera *cam = camera(family);
    if (silent)
      m_demo->web().setFault(cam, SimWebFault::Silent);
    // Both the fault and the values left out have to be in place before show(), which starts the
    // read.
    m_demo->web().state(cam).unreported = unreported;
    auto d = dialogFor(family);
    d->show();
    QTRY_VERIFY_WITH_TIMEOUT(!d->isWaiting(), 8000);
    // The camera answers again; the user may still search (K9 saves only with a list), then
    // presses Set.
    m_demo->web().setFault(cam, SimWebFault::None);
    auto *search = child<QPushButton>(d.get(), "btnsearch");
    QVERIFY(search->isEnabled());
    // This search succeeds, and it must not be taken for the missing read: the list fills, but Set
    // stays off.
    search->click();
    QTRY_VERIFY(!d->isWaiting());
    const Form form = formOf(family);
    QVERIFY(child<QListWidget>(d.get(), form.list)->count() > 0);
    // Drops the read and the search, so that any request found afterwards can only come from
    // pressing Set.
    cam->clearEvents();
    pressSet(*d, form);
    QVERIFY2(received(family).isEmpty(), received(family).constData());
    const SimWifiState &w = m_demo->web().state(cam);
    // The camera still has the state it started with: wireless on, the SSID "Office" and no
    // reboot.
    QVERIFY(w.enabled);
    QCOMPARE(w.ssid, QByteArray("Office"));
    QCOMPARE(w.reboots, 0);
    QVERIFY(d->isVisible());

    // Why is said where a user and a screen reader find it.
    auto *set = child<QPushButton>(d.get(), form.set);
    QVERIFY(!set->isEnabled());
    auto *status = d->findChild<QLabel *>(u"lblstate"_s);
    QVERIFY(status);
    QVERIFY2(status->isVisible() && status->text().contains(missing), qPrintable(status->text()));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(status);
    QVERIFY(a && a->text(QAccessible::Name).contains(missing));
    QVERIFY(set->toolTip().contains(missing));
  }

  // After a failed read the user may still search and choose: once every value Set sends is
  // chosen, Set sends exactly those. K9 cannot: a save carries the MAC the camera reports.
  void chosenValuesAfterAFailedRead_data()
  {
    QTest::addColumn<SimFamily>("family");
    QTest::addColumn<Steps>("steps"); // after choosing the network "A&B=C" in the list
    QTest::addColumn<QByteArray>("sent");
    // The chosen row and a key are enough here: enable=1 and encrypt=4 go out though no step sets
    // them. The SSID "A&B=C" travels as A%26B%3DC.
    QTest::newRow("K8") << SimFamily::K8 << Steps{{u"edtSPWD"_s, u"k"_s}}
                        << QByteArray("enable=1&ssid=A%26B%3DC&encrypt=4&");
    QTest::newRow("W") << SimFamily::W << Steps{{u"edtSPWD"_s, u"k"_s}}
                       << QByteArray("&channel=5&mode=0&wpa_psk=k&");
    // Unlike K8 and W, K5 also has to be told that wireless is on, and its key has to be entered
    // twice.
    QTest::newRow("K5") << SimFamily::K5
                        << Steps{{u"rbopen"_s, true}, {u"edtpwd1"_s, u"k"_s}, {u"edtpwd2"_s, u"k"_s}}
                        << QByteArray("-wf_ssid=A%26B%3DC&-wf_enable=1&-wf_auth=3&-wf_key=k&-wf_enc=1&");
    // The steps give network=1 and rate=4 by their indexes and the key as typed; the SSID comes
    // from the chosen row.
    QTest::newRow("W4")
        << SimFamily::W4
        << Steps{{u"cbbmode"_s, 1}, {u"cbbWifitype"_s, 0}, {u"cbboutput"_s, 4}, {u"edtkey"_s, u"k"_s}}
        << QByteArray("network=1&mode=0&country=2&channel=6&rate=4&ssid=A%26B%3DC&auth=5&encry=3&"
                      "wpakey=k&");
    // An empty `sent` tells the test to expect a refusal.
    QTest::newRow("K9: no MAC, no save")
        << SimFamily::K9 << Steps{{u"chkusewifi"_s, true}, {u"edtpwd"_s, u"k"_s}, {u"rbauto"_s, true}}
        << QByteArray();
  }

  void chosenValuesAfterAFailedRead()
  {
    QFETCH(SimFamily, family);
    QFETCH(Steps, steps);
    QFETCH(QByteArray, sent);
    SimCamera *cam = camera(family);
    m_demo->web().setFault(cam, SimWebFault::Silent);
    auto d = dialogFor(family);
    d->show();
    QTRY_VERIFY_WITH_TIMEOUT(!d->isWaiting(), 8000);
    m_demo->web().setFault(cam, SimWebFault::None);
    const Form form = formOf(family);
    child<QPushButton>(d.get(), "btnsearch")->click();
    QTRY_VERIFY(!d->isWaiting());
    auto *list = child<QListWidget>(d.get(), form.list);
    // Matched by the start of the text, because K8 rows carry the channel after the name.
    const QList<QListWidgetItem *> hits = list->findItems(u"A&B=C"_s, Qt::MatchStartsWith);
    QVERIFY(!hits.isEmpty());
    list->setCurrentItem(hits.first());
    auto *set = child<QPushButton>(d.get(), form.set);
    // Checked between the row and the steps, so that the steps are shown to be what turns Set on.
    QVERIFY2(!set->isEnabled(), "the row alone does not choose every value");
    apply(d.get(), steps);
    cam->clearEvents();
    if (sent.isEmpty()) {
      // Everything that can be chosen has been chosen. The MAC has no control to enter it in, so
      // Set stays off, and calling the handler directly sends nothing either.
      QVERIFY(!set->isEnabled());
      QVERIFY(child<QLabel>(d.get(), "lblstate")->text().contains(u"MAC"_s));
      pressSet(*d, form);
      QVERIFY2(received(family).isEmpty(), received(family).constData());
      return;
    }
    // On failure the status line is printed, which names the values still missing.
    QVERIFY2(set->isEnabled(), qPrintable(child<QLabel>(d.get(), "lblstate")->text()));
    set->click();
    QTRY_VERIFY(!d->isVisible());
    QVERIFY2(received(family).contains(sent), received(family).constData());
  }

  // The requests of K5, W4 and K9 carry the configured code page's bytes: a text it cannot
  // hold is refused before anything goes out, naming the field and the code page. K8 and W
  // send their values as UTF-8, so any text goes.
  void textOutsideTheCodePage_data()
  {
    QTest::addColumn<SimFamily>("family");
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label"); // empty: not refused
    QTest::newRow("K5 SSID, Latin-1")
        << SimFamily::K5 << u"ISO-8859-1"_s << u"edtssid"_s << u"实验室"_s << u"SSID"_s;
    QTest::newRow("K5 key, Latin-1") << SimFamily::K5 << u"ISO-8859-1"_s << u"edtpwd1"_s << u"密钥123"_s
                                     << u"密钥"_s;
    // The Latin part would fit; a single character outside the code page is enough to refuse the
    // whole text.
    QTest::newRow("W4 SSID, GBK") << SimFamily::W4 << u"GBK"_s << u"edtssid"_s << u"무선 Lab"_s << u"SSID"_s;
    QTest::newRow("W4 WPA key, Latin-1")
        << SimFamily::W4 << u"ISO-8859-1"_s << u"edtkey"_s << u"ключ"_s << u"加密密钥"_s;
    QTest::newRow("K9 SSID, Latin-1")
        << SimFamily::K9 << u"ISO-8859-1"_s << u"edtssid"_s << u"实验室"_s << u"SSID"_s;
    QTest::newRow("K9 key, GBK") << SimFamily::K9 << u"GBK"_s << u"edtpwd"_s << u"비밀번호"_s << u"密码"_s;
    // The text does not fit the code page here either, but this dialect does not use it, so the
    // set has to go through.
    QTest::newRow("K8 SSID goes as UTF-8")
        << SimFamily::K8 << u"ISO-8859-1"_s << u"edtSSID"_s << u"实验室"_s << QString();
  }

  void textOutsideTheCodePage()
  {
    QFETCH(SimFamily, family);
    QFETCH(QString, codePage);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, label);
    auto d = dialogFor(family);
    QVERIFY(showAndRead(*d));
    if (family == SimFamily::K9) { // a save needs a listed network
      child<QPushButton>(d.get(), "btnsearch")->click();
      QTRY_VERIFY(!d->isWaiting());
    }
    // Switched only after the read and the scan, so these still ran under UTF-8 and just the set
    // meets the narrower code page. cleanup() puts UTF-8 back, also when a check below fails.
    QVERIFY(AnsiCodec::instance().setCodePage(codePage));
    // Guards the row itself: a text that did fit would be sent, and the test would then fail for a
    // reason that has nothing to do with the dialog.
    QVERIFY(!FitsAnsi(text));
    Steps steps{{field, text}};
    // The confirmation gets the same text. Otherwise the message could be the one about two keys
    // that differ.
    if (family == SimFamily::K5 && field == u"edtpwd1"_s)
      steps.append({u"edtpwd2"_s, text});
    apply(d.get(), steps);
    camera(family)->clearEvents();
    const Form form = formOf(family);
    child<QPushButton>(d.get(), form.set)->click();
    if (label.isEmpty()) {
      QTRY_VERIFY(!d->isVisible());
      QCOMPARE(m_demo->web().state(camera(family)).ssid, text.toUtf8());
      return;
    }
    QCOMPARE(m_prompts->boxes.size(), 1);
    const QString message = m_prompts->boxes[0].text;
    // The field's label must stand in quotation marks, so a label that merely occurs inside
    // another word does not count.
    QVERIFY2(message.contains(u'"' + label + u'"') && message.contains(codePage), qPrintable(message));
    QVERIFY(d->isVisible());
    // The focus moves to the refused field, so the user can correct it at once.
    QCOMPARE(QApplication::focusWidget(), d->findChild<QWidget *>(field));
    QTest::qWait(300);
    QVERIFY2(received(family).isEmpty(), received(family).constData());
  }

  // While the camera is awaited, the buttons that would start another exchange are off and the
  // status line says why; a dialog destroyed meanwhile leaves no busy cursor behind.
  void waitingSaysWhyAndEndsWithTheDialog_data() { familyRows(); }

  void waitingSaysWhyAndEndsWithTheDialog()
  {
    QFETCH(SimFamily, family);
    auto d = shownWaitingOnSilent(family);
    QVERIFY(d->isWaiting());
    QVERIFY(QApplication::overrideCursor());
    auto *set = child<QPushButton>(d.get(), formOf(family).set);
    QVERIFY(!set->isEnabled());
    QVERIFY(!child<QPushButton>(d.get(), "btnsearch")->isEnabled());
    auto *status = d->findChild<QLabel *>(u"lblstate"_s);
    QVERIFY(status);
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), u"Waiting for the camera..."_s);
    // The button gives the same reason as the status line, so a user who points at the disabled
    // Set finds it there.
    QCOMPARE(set->toolTip(), status->text());
    // Destroys the dialog while its request is still unanswered. The busy cursor belongs to the
    // application, not to the dialog, so it has to be restored explicitly on this path.
    d.reset();
    QVERIFY2(!QApplication::overrideCursor(), "the busy cursor outlived the dialog");
  }

  void keysMaskedAndControlsNamed_data()
  {
    QTest::addColumn<SimFamily>("family");
    // W is left out because it opens the same form as K8.
    for (SimFamily f : {SimFamily::K8, SimFamily::K5, SimFamily::W4, SimFamily::K9})
      QTest::newRow(InfoOf(f).code) << f;
  }

  void keysMaskedAndControlsNamed()
  {
    QFETCH(SimFamily, family);
    auto d = dialogFor(family);
    for (QLineEdit *e : d->findChildren<QLineEdit *>()) {
      const QString n = e->objectName();
      // Key boxes are known by their names alone: "pwd" in any case, which covers edtSPWD, or
      // "key" in small letters, which covers edtkey. A new key box needs one of these in its name
      // to be checked here.
      if (n.contains(u"pwd"_s, Qt::CaseInsensitive) || n.contains(u"key"_s))
        QCOMPARE_NE(e->echoMode(), QLineEdit::Normal);
    }
    // Every input control has a name a screen reader can say.
    const QList<QWidget *> inputs = d->findChildren<QWidget *>();
    // Goes through hidden controls as well, since a security mode may show them later.
    // QAbstractButton covers push buttons, check boxes and radio buttons; labels and panels take
    // no input and are passed over.
    for (QWidget *w : inputs) {
      if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w) && !qobject_cast<QListWidget *>(w) &&
          !qobject_cast<QAbstractButton *>(w))
        continue;
      QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
      QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
    }
  }
};

// The dialogs are widgets, so this main creates a full QApplication.
QTEST_MAIN(TestWirelessDialogs)
#include "tst_dialogs.moc"
