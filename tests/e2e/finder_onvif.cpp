// The finder window and standard (ONVIF) cameras: run by finder_onvif.sh inside the "pc"
// namespace, with the simulated cameras in "lan". It reads each camera with the account typed
// into the prompt, and sets one camera's name, DNS, gateway, HTTP port and address, answering
// the restart question, then waits for the window's own re-read at the camera's new place.
#include "core/AppConfig.h"
#include "core/SettingsStore.h"
#include "discovery/set/ApplyDetails.h"
#include "finder/DevFinder.h"
#include "finder/SetReport.h"
#include "gui/ModalSeam.h"
#include "gui/UserPrompts.h"
#include "tests/support/ListRows.h"
#include "tests/support/ScriptedPrompts.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kGatePassword = u"a-long-onvif-password"_s;

// What the account prompt showed, and whether it came at all.
struct PromptSeen
{
  bool asked = false;
  QString presetUser;
};

} // namespace

class FinderOnvif : public QObject
{
  Q_OBJECT

  std::unique_ptr<ScriptedPrompts> m_prompts;
  std::unique_ptr<TfrmDevFinder> m_window;

  QTreeView *list() const { return m_window->findChild<QTreeView *>(u"ListView"_s); }
  QLineEdit *box(const QString &name) const { return m_window->findChild<QLineEdit *>(name); }
  QSpinBox *port() const { return m_window->findChild<QSpinBox *>(u"httpport"_s); }
  QPushButton *apply() const { return m_window->findChild<QPushButton *>(u"btnapply"_s); }
  QPushButton *login() const { return m_window->findChild<QPushButton *>(u"btnLogin"_s); }

  // "caption name IP" of every row, read through the accessibility interface.
  QStringList rows() const
  {
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(list());
    QAccessibleTableInterface *table = view ? view->tableInterface() : nullptr;
    if (!table)
      return {u"(the list offers no table to assistive technology)"_s};
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r) {
      QStringList cells;
      // The first three columns; the model and serial number columns after them are not what
      // these rows compare.
      for (int c = 0; c < std::min(3, table->columnCount()); ++c) {
        QAccessibleInterface *cell = table->cellAt(r, c);
        cells << (cell ? cell->text(QAccessible::Name) : u"?"_s);
      }
      out << cells.join(u' ');
    }
    out.sort();
    return out;
  }

  // Queues the answer to the next account prompt: user "admin" (as preset or typed) and
  // `password`, then OK; `cancel` refuses to answer instead (a prompt that should not come).
  static std::shared_ptr<PromptSeen> answerAccount(const QString &password, bool cancel = false)
  {
    auto seen = std::make_shared<PromptSeen>();
    SetNextModalAnswer([seen, password, cancel](QDialog &d) {
      seen->asked = true;
      auto *user = d.findChild<QLineEdit *>(u"edUser"_s);
      seen->presetUser = user ? user->text() : u"(no user box)"_s;
      if (cancel)
        return int(QDialog::Rejected);
      user->setText(u"admin"_s);
      d.findChild<QLineEdit *>(u"edPwd"_s)->setText(password);
      QTest::mouseClick(d.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
      return int(QDialog::Accepted);
    });
    return seen;
  }

private Q_SLOTS:
  void initTestCase()
  {
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_window = std::make_unique<TfrmDevFinder>(AppConfig::Load(SettingsStore()));
    m_window->show();
    QVERIFY2(m_window->socketTrouble().isEmpty(), qPrintable(m_window->socketTrouble()));
  }

  void init() { m_prompts->boxes.clear(); }
  void cleanup() { ClearModalAnswers(); }

  void listsStandardCamerasBesideAnotherFamily()
  {
    const QStringList expected = {u"K9 K9a 192.0.2.14"_s,     u"ONVIF Digest 192.0.2.11"_s,
                                  u"ONVIF Gate 192.0.2.10"_s, u"ONVIF Locked 192.0.2.13"_s,
                                  u"ONVIF Mute 192.0.2.12"_s, u"ONVIF Newer 192.0.2.15"_s};
    QTRY_COMPARE_WITH_TIMEOUT(rows(), expected, 8000);
    QVERIFY(!apply()->isEnabled());
  }

  // Selecting a camera never asks: it is read quietly with the account that read the camera
  // before (none failing shows no box), and "Log in…" asks for its account, then reads it: the
  // pane shows what only the read tells (gateway, DNS, mask) and Apply comes on, or a warning
  // says why not.
  void selectingReadsWithTheAccount_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("gateway"); // empty: the read fails
    QTest::addColumn<QString>("dns");
    QTest::addColumn<QString>("warning"); // the start of the warning box
    QTest::newRow("WS-Security, the camera's clock 7 hours behind, a long password")
        << u"Gate"_s << kGatePassword << u"192.0.2.1"_s << u"192.0.2.53"_s << QString();
    QTest::newRow("HTTP Digest only, the clock 3 hours ahead")
        << u"Digest"_s << u"admin"_s << u"192.0.2.2"_s << u"192.0.2.54"_s << QString();
    QTest::newRow("wrong password: refused")
        << u"Locked"_s << u"admin"_s << QString() << QString() << u"用户名或密码错误，请确认!"_s;
    // Never the wrong-password words: the password may well be right.
    QTest::newRow("SHA-512-256 only: a login method the tool does not speak")
        << u"Newer"_s << u"admin"_s << QString() << QString()
        << u"无法读取摄像机的参数: the camera asks for a login method this tool does not support: "
           "Digest algorithm=SHA-512-256"_s;
    QTest::newRow("a device service that never answers: time-out")
        << u"Mute"_s << u"admin"_s << QString() << QString() << u"无法读取摄像机的参数: "_s;
  }

  void selectingReadsWithTheAccount()
  {
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, gateway);
    QFETCH(QString, dns);
    QFETCH(QString, warning);
    const auto seen = answerAccount(password);
    QVERIFY(SelectRowNamed(list(), name));
    // After the quiet read with another camera's account (bounded above the web time-out).
    QTRY_VERIFY_WITH_TIMEOUT(login()->isVisible(), 20000);
    QVERIFY(!seen->asked);
    QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(m_prompts->boxes.value(0).text));
    login()->click();
    QTRY_VERIFY_WITH_TIMEOUT(seen->asked, 5000);
    QCOMPARE(seen->presetUser, u"admin"_s);
    if (!gateway.isEmpty()) {
      QTRY_COMPARE_WITH_TIMEOUT(box(u"edtgateway"_s)->text(), gateway, 15000);
      QCOMPARE(box(u"edtmaindnsserver"_s)->text(), dns);
      QCOMPARE(box(u"edtnetmask"_s)->text(), u"255.255.255.0"_s);
      QTRY_VERIFY(apply()->isEnabled());
      QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(m_prompts->boxes.value(0).text));
    } else {
      // Bounded well above the 2-second web time-out the script sets.
      QTRY_COMPARE_WITH_TIMEOUT(m_prompts->boxes.size(), 1, 20000);
      const ScriptedPrompts::Box shown = m_prompts->boxes.first();
      QVERIFY2(shown.text.startsWith(warning), qPrintable(shown.text));
      QVERIFY(shown.type & MsgBox::IconWarning);
      QVERIFY(!apply()->isEnabled());
      QVERIFY(box(u"edtgateway"_s)->text().isEmpty());
    }
  }

  // Apply sends what changed with the account of the read (no second prompt), in order, and
  // lists each step; the camera needs a restart for its new address, and the user says yes.
  // The window then reads the camera afresh where it now is.
  void applySetsNameDnsGatewayPortAndAddress()
  {
    const auto secondPrompt = answerAccount(kGatePassword, true);
    QVERIFY(SelectRowNamed(list(), u"Gate"_s));
    QTRY_COMPARE_WITH_TIMEOUT(box(u"edtgateway"_s)->text(), u"192.0.2.1"_s, 15000);
    QTRY_VERIFY(apply()->isEnabled());
    box(u"edtname"_s)->setText(u"北门 North"_s);
    m_window->findChild<QRadioButton *>(u"rbfix"_s)->click();
    box(u"edtmaindnsserver"_s)->setText(u"192.0.2.99"_s);
    box(u"edtseconddnsserver"_s)->setText(u"192.0.2.98"_s);
    box(u"edtgateway"_s)->setText(u"192.0.2.254"_s);
    port()->setValue(8080);
    box(u"edtip"_s)->setText(u"192.0.2.20"_s);
    m_prompts->nextBoxAnswers = {MsgBox::IdYes};
    apply()->click();

    QTRY_COMPARE_WITH_TIMEOUT(m_prompts->boxes.size(), 2, 30000);
    QCOMPARE(m_prompts->boxes[0].text, RestartQuestionText());
    QCOMPARE(m_prompts->boxes[1].text, u"设置成功!\n\n"
                                       "SetScopes: 完成\n"
                                       "SetDNS: 完成\n"
                                       "SetNetworkDefaultGateway: 完成\n"
                                       "SetNetworkProtocols: 完成\n"
                                       "SetNetworkInterfaces: 完成\n"
                                       "SystemReboot: 完成"_s);
    QVERIFY(!secondPrompt->asked);

    // The row follows the camera's announcement and stays selected; the pane shows the
    // window's quiet re-read at the camera's new place.
    QTRY_VERIFY_WITH_TIMEOUT(rows().contains(u"ONVIF 北门 North 192.0.2.20"_s), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(box(u"edtgateway"_s)->text(), u"192.0.2.254"_s, 15000);
    QCOMPARE(box(u"edtip"_s)->text(), u"192.0.2.20"_s);
    QCOMPARE(port()->value(), 8080);
    QCOMPARE(box(u"edtmaindnsserver"_s)->text(), u"192.0.2.99"_s);
    QCOMPARE(box(u"edtseconddnsserver"_s)->text(), u"192.0.2.98"_s);
    QCOMPARE(box(u"edtname"_s)->text(), u"北门 North"_s);
    QTRY_VERIFY(apply()->isEnabled());
    QCOMPARE(m_prompts->boxes.size(), 2); // the re-read is quiet
    QCOMPARE(rows().size(), 6);           // the row moved, it was not doubled
  }

  // Over HTTP Digest: a new name and DHCP, the camera restarted when the user says yes. The
  // address stays where it was (no DHCP server), so the restart reaches the camera.
  void applyOverHttpDigestRestartsTheCamera()
  {
    const auto secondPrompt = answerAccount(u"admin"_s, true);
    QVERIFY(SelectRowNamed(list(), u"Digest"_s));
    QTRY_COMPARE_WITH_TIMEOUT(box(u"edtgateway"_s)->text(), u"192.0.2.2"_s, 15000);
    QTRY_VERIFY(apply()->isEnabled());
    box(u"edtname"_s)->setText(u"Side"_s);
    auto *netType = m_window->findChild<QComboBox *>(u"cbbnettype"_s);
    netType->setCurrentIndex(NetType::Dynamic);
    Q_EMIT netType->activated(NetType::Dynamic);
    m_prompts->nextBoxAnswers = {MsgBox::IdYes};
    apply()->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_prompts->boxes.size(), 2, 30000);
    QCOMPARE(m_prompts->boxes[0].text, RestartQuestionText());
    QCOMPARE(m_prompts->boxes[1].text,
             u"设置成功!\n\nSetScopes: 完成\nSetNetworkInterfaces: 完成\nSystemReboot: 完成"_s);
    QVERIFY(!secondPrompt->asked);
    QTRY_VERIFY_WITH_TIMEOUT(rows().contains(u"ONVIF Side 192.0.2.11"_s), 15000);
  }

  void cleanupTestCase()
  {
    ClearModalAnswers();
    m_window.reset();
  }
};

QTEST_MAIN(FinderOnvif)
#include "finder_onvif.moc"
