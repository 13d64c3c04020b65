// The finder's wireless button, end to end on a namespace network: run by finder_wifi.sh inside
// the "pc" namespace, with simulated cameras of every family in "lan". For each camera it
// selects the row, clicks the wireless button, answers the account prompt, and in the family's
// dialog reads, scans, chooses a network and sets it. The script then checks that each set
// arrived at its camera.
#include "core/AnsiCodec.h"
#include "finder/DevFinder.h"
#include "gui/ModalSeam.h"
#include "tests/support/ListRows.h"
#include "tests/support/ScriptedPrompts.h"
#include "wireless/WifiDialog.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

class FinderWifiE2E : public QObject
{
  Q_OBJECT

  std::unique_ptr<TfrmDevFinder> m_window;
  // Holds the scripted answers for message boxes and is shared by all data rows. It is created
  // before the window and released after it, so it is there for the window's whole life.
  std::unique_ptr<ScriptedPrompts> m_prompts;

  QTreeView *list() const { return m_window->findChild<QTreeView *>(u"ListView"_s); }

  bool select(const QString &name) { return SelectRowNamed(list(), name); }

  // The family dialogs name the same widget differently. The first name in the list that exists in
  // the dialog wins, and null comes back when none does.
  template <typename T> static T *byName(QWidget &d, const QStringList &names)
  {
    for (const QString &n : names)
      if (T *w = d.findChild<T *>(n))
        return w;
    return nullptr;
  }

private Q_SLOTS:
  void initTestCase()
  {
    // This program searches with real broadcasts: only ever inside a namespace of its own.
    const QString mine = QFileInfo(u"/proc/self/ns/net"_s).symLinkTarget();
    const QString machine = QFileInfo(u"/proc/1/ns/net"_s).symLinkTarget();
    // The link's target identifies the namespace, so equal targets mean this process shares the
    // network of process 1. An own link that cannot be read refuses as well.
    if (mine.isEmpty() || mine == machine)
      QFAIL("refusing to run outside a network namespace");
    QVERIFY(AnsiCodec::instance().setCodePage(u"UTF-8"_s));
    m_prompts = std::make_unique<ScriptedPrompts>();
    AppConfig config;
    // Shorter than the 10-second waits in the dialog below, so a request that times out can end
    // before those waits give up.
    config.webTimeoutSeconds = 3;
    config.defaultDevicePassword = u"pw"_s;
    m_window = std::make_unique<TfrmDevFinder>(config);
    m_window->show();
    QTRY_COMPARE_WITH_TIMEOUT(list()->model()->rowCount(), 5, 20000);
  }

  void cleanupTestCase()
  {
    // A failed row can leave answers queued, and these hold references to locals of a test
    // function that has returned.
    ClearModalAnswers();
    m_window.reset();
    m_prompts.reset();
  }

  void wirelessButtonOpensTheDialogAndSets_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("dialogClass");
    QTest::newRow("K9") << u"Gate"_s << QByteArray("Tfrmk9SetWifi");
    QTest::newRow("K5") << u"Hall"_s << QByteArray("Tfrmk5setwifi");
    QTest::newRow("W4") << u"Door"_s << QByteArray("TfrmW4SetWIFI");
    QTest::newRow("K8") << u"Hof"_s << QByteArray("TfrmSetWifi");
    QTest::newRow("W on port 8080") << u"Yard"_s << QByteArray("TfrmSetWifi");
  }

  void wirelessButtonOpensTheDialogAndSets()
  {
    QFETCH(QString, name);
    QFETCH(QByteArray, dialogClass);
    QVERIFY(select(name));
    // Filled in by the second answer. The starting values differ from the expected ones, so a
    // dialog that never opened or gave up early fails the compares.
    QByteArray opened;
    QString readSsid;
    int rows = -1;
    int result = -1;
    // Answers are used in the order queued: this one serves the account prompt, the next the
    // wireless dialog.
    SetNextModalAnswer([](QDialog &d) {
      d.findChild<QLineEdit *>(u"edtpwd"_s)->setText(u"pw"_s);
      d.findChild<QPushButton *>(u"btnok"_s)->click();
      return int(QDialog::Accepted);
    });
    SetNextModalAnswer([&](QDialog &d) {
      opened = d.metaObject()->className();
      // The cast relies on the second modal being a wireless dialog; its class name is recorded
      // first and compared after the click.
      auto &wifi = static_cast<TWifiDialog &>(d);
      const auto idle = [&] { return QTest::qWaitFor([&] { return !wifi.isWaiting(); }, 10000); };
      if (!idle())
        return int(QDialog::Rejected);
      auto *ssid = byName<QLineEdit>(d, {u"edtSSID"_s, u"edtssid"_s});
      readSsid = ssid->text();
      d.findChild<QPushButton *>(u"btnsearch"_s)->click();
      if (!idle())
        return int(QDialog::Rejected);
      auto *aps = byName<QListWidget>(d, {u"lstWifi"_s, u"lstwifi"_s});
      rows = aps->count();
      // The row's text may go on after the network name, hence the match on its start. The name
      // holds & and =, the separators of a query string.
      const QList<QListWidgetItem *> hits = aps->findItems(u"A&B=C"_s, Qt::MatchStartsWith);
      if (hits.isEmpty())
        return int(QDialog::Rejected);
      aps->setCurrentItem(hits.first());
      // The second box exists only in dialogs that want the key twice, so a null entry is skipped.
      for (QLineEdit *key : {byName<QLineEdit>(d, {u"edtSPWD"_s, u"edtkey"_s, u"edtpwd"_s, u"edtpwd1"_s}),
                             d.findChild<QLineEdit *>(u"edtpwd2"_s)})
        if (key)
          key->setText(u"e2e key"_s);
      byName<QPushButton>(d, {u"btnset"_s, u"btn1"_s, u"btnsave"_s})->click();
      // The dialog has to close by itself after the set. Giving up here leaves result at -1.
      if (!QTest::qWaitFor([&] { return !d.isVisible(); }, 10000))
        return int(QDialog::Rejected);
      result = d.result();
      return result;
    });
    auto *button = m_window->findChild<QPushButton *>(u"btnsetwifi"_s);
    button->click();
    // Both answers must be used up and the button enabled again before the locals they fill are
    // compared.
    QTRY_COMPARE_WITH_TIMEOUT(PendingModalAnswers(), 0, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 15000);
    QCOMPARE(opened, dialogClass);
    QCOMPARE(readSsid, u"Office"_s);
    QCOMPARE(rows, 5);
    QCOMPARE(result, int(QDialog::Accepted));
    for (const auto &box : std::as_const(m_prompts->boxes))
      QVERIFY2(!box.text.contains(u"e2e key"_s), "a key never appears in a message");
  }
};

QTEST_MAIN(FinderWifiE2E)
#include "finder_wifi.moc"
