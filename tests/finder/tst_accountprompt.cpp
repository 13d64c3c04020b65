#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "finder/AccountPrompt.h"
#include "finder/AuthInput.h"
#include "finder/RememberedAccounts.h"
#include "gui/ModalSeam.h"
#include "gui/Translations.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/SettingsFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(AccountUse)

namespace {

// A listed camera of the family, as the prompt is asked for it.
TDevInfo camera(int nDevType, const char *name = "Lobby", const char *ip = "192.0.2.20")
{
  TDevInfo rec;
  rec.nDevType = nDevType;
  rec.szName = name;
  rec.szIP = ip;
  return rec;
}

// The prompt's user and password boxes.
std::pair<QLineEdit *, QLineEdit *> accountBoxes(QDialog &d)
{
  QLineEdit *user = nullptr, *password = nullptr;
  for (QLineEdit *box : d.findChildren<QLineEdit *>())
    if (box->isEnabled()) // not the label to remember the account by, off until asked for
      (box->echoMode() == QLineEdit::Password ? password : user) = box;
  return {user, password};
}

} // namespace

// The one account prompt of Apply, the wizard's two sets, the wireless button and the cloud
// ID: which prompt each family gets for each use, and what it starts with.
class TestAccountPrompt : public QObject
{
  Q_OBJECT

  static QString kDefault() { return u"factory-pw"_s; }

private Q_SLOTS:
  void cleanup() { ClearModalAnswers(); }

  void presetsPerFamilyAndUse_data()
  {
    QTest::addColumn<int>("nDevType");
    QTest::addColumn<AccountUse>("use");
    QTest::addColumn<QString>("prompt"); // "": nothing asked; "*": the default password preset
    const std::pair<AccountUse, const char *> uses[] = {{AccountUse::FinderApply, "Apply"},
                                                        {AccountUse::WizardOneKey, "one-key set"},
                                                        {AccountUse::WizardManual, "manual set"},
                                                        {AccountUse::Wireless, "wireless"},
                                                        {AccountUse::CloudId, "cloud ID"}};
    // One line per family, one column per use in the order above.
    const std::pair<int, std::array<const char *, 5>> expected[] = {
        {FamilyType::W,
         {"TfrmAuthInput", "TfrmAuthInput", "TfrmAuthInput", "Tfrmauthority", "TfrmAuthInput*"}},
        {FamilyType::K9,
         {"TfrmAuthInput", "TfrmAuthInput", "TfrmAuthInput*", "Tfrmauthority*", "TfrmAuthInput*"}},
        {FamilyType::K5,
         {"TfrmAuthInput*", "TfrmAuthInput*", "TfrmAuthInput*", "Tfrmauthority*", "TfrmAuthInput*"}},
        // K8's sets carry no account.
        {FamilyType::K8, {"", "", "", "Tfrmauthority", "TfrmAuthInput*"}},
        {FamilyType::W4,
         {"TfrmAuthInput", "TfrmAuthInput", "TfrmAuthInput", "Tfrmauthority", "TfrmAuthInput*"}},
        // A number that is no family: its sets are not sent with an account, nothing is preset.
        {0, {"", "", "", "Tfrmauthority", "TfrmAuthInput"}},
    };
    for (const auto &[nDevType, prompts] : expected) {
      const FamilyInfo *family = FindFamily(nDevType);
      for (std::size_t i = 0; i < std::size(uses); ++i)
        QTest::addRow("%s, %s", family ? family->code : "no family", uses[i].second)
            << nDevType << uses[i].first << QString::fromLatin1(prompts[i]);
    }
  }

  void presetsPerFamilyAndUse()
  {
    QFETCH(int, nDevType);
    QFETCH(AccountUse, use);
    QFETCH(QString, prompt);
    QString shown;
    SetNextModalAnswer([&shown](QDialog &d) {
      const QList<QLineEdit *> boxes = d.findChildren<QLineEdit *>();
      QLineEdit *user = nullptr, *password = nullptr;
      // The account's two boxes (the label to remember it by stays off until asked for).
      for (QLineEdit *box : boxes)
        if (box->isEnabled())
          (box->echoMode() == QLineEdit::Password ? password : user) = box;
      if (!user || !password)
        return int(QDialog::Rejected);
      shown =
          QString::fromLatin1(d.metaObject()->className()) + u'|' + user->text() + u'|' + password->text();
      // The account comes back as typed: each caller trims what its exchange expects.
      user->setText(u" me "_s);
      password->setText(u" secret "_s);
      for (QPushButton *b : d.findChildren<QPushButton *>())
        if (b->objectName().compare(u"btnok"_s, Qt::CaseInsensitive) == 0)
          b->click();
      return d.result();
    });
    const std::optional<Account> account = AskAccount(nullptr, camera(nDevType), use, kDefault());
    QVERIFY(account);
    if (prompt.isEmpty()) {
      QCOMPARE(PendingModalAnswers(), 1);
      QVERIFY(account->user.isEmpty() && account->password.isEmpty());
      return;
    }
    const bool preset = prompt.endsWith(u'*');
    if (preset)
      prompt.chop(1);
    QCOMPARE(shown, prompt + u"|admin|" + (preset ? kDefault() : QString()));
    QCOMPARE(account->user, u" me "_s);
    QCOMPARE(account->password, u" secret "_s);
  }

  // A standard camera's account is UTF-8 of any length: a long password in any script comes
  // back whole, where the other families' prompt keeps its 13 characters of the code page.
  void standardCameraAccountTakesAnyText_data()
  {
    QTest::addColumn<int>("nDevType");
    QTest::addColumn<QString>("expected");
    const QString typed = u"Пароль-密码-très-long-2026"_s;
    QTest::newRow("ONVIF") << int(FamilyType::ONVIF) << typed;
    QTest::newRow("K9") << int(FamilyType::K9) << QString(); // not accepted: the prompt stays open
  }

  void standardCameraAccountTakesAnyText()
  {
    QFETCH(int, nDevType);
    QFETCH(QString, expected);
    const QString typed = u"Пароль-密码-très-long-2026"_s;
    // A code page that holds the text, whatever the system's is: the K9 box then only cuts it.
    const auto restore = qScopeGuard([] { AnsiCodec::instance().setCodePage(u"System"_s); });
    QVERIFY(AnsiCodec::instance().setCodePage(u"UTF-8"_s));
    QString kept;
    SetNextModalAnswer([&](QDialog &d) {
      for (QLineEdit *box : d.findChildren<QLineEdit *>())
        if (box->echoMode() == QLineEdit::Password) {
          box->setText(typed);
          kept = box->text();
        }
      d.accept();
      return d.isVisible() ? int(QDialog::Rejected) : d.result();
    });
    const std::optional<Account> account =
        AskAccount(nullptr, camera(nDevType), AccountUse::FinderApply, {}, Account{u"admin"_s, {}});
    if (expected.isEmpty()) {
      // The box cut it to its 13 characters, or the code page refused it.
      QVERIFY(!account || account->password != typed);
      QVERIFY(kept.size() <= 13);
      return;
    }
    QVERIFY(account);
    QCOMPARE(account->password, expected);
    QCOMPARE(account->user, u"admin"_s);
  }

  void cancelledPromptGivesNoAccount_data()
  {
    QTest::addColumn<AccountUse>("use");
    QTest::newRow("Apply") << AccountUse::FinderApply;
    QTest::newRow("wireless") << AccountUse::Wireless;
  }

  void cancelledPromptGivesNoAccount()
  {
    QFETCH(AccountUse, use);
    SetNextModalAnswer([](QDialog &) { return int(QDialog::Rejected); });
    QVERIFY(!AskAccount(nullptr, camera(FamilyType::K9), use, kDefault()));
    QCOMPARE(PendingModalAnswers(), 0);
  }

  // Both prompts say above the boxes whom the account is for (family, name and address; a
  // batch's few names, then how many more) and what for, as plain text.
  void promptNamesTheCamerasAndThePurpose_data()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("nDevType");
    QTest::addColumn<QStringList>("names"); // one camera each, at 192.0.2.20, .21 ...
    QTest::addColumn<AccountUse>("use");
    QTest::addColumn<int>("purpose"); // -1: the use's own
    QTest::addColumn<QString>("expected");
    const QStringList lobby{u"Lobby"_s};
    QTest::newRow("Apply") << u"ENU"_s << int(FamilyType::K9) << lobby << AccountUse::FinderApply << -1
                           << u"The account of the K9 camera \"Lobby\" at 192.0.2.20, to set"_s;
    QTest::newRow("wizard's manual set")
        << u"ENU"_s << int(FamilyType::K5) << lobby << AccountUse::WizardManual << -1
        << u"The account of the K5 camera \"Lobby\" at 192.0.2.20, to set"_s;
    QTest::newRow("wireless") << u"ENU"_s << int(FamilyType::W) << lobby << AccountUse::Wireless << -1
                              << u"The account of the W camera \"Lobby\" at 192.0.2.20, to read its Wi-Fi"_s;
    QTest::newRow("cloud ID, K8 by its caption")
        << u"ENU"_s << int(FamilyType::K8) << lobby << AccountUse::CloudId << -1
        << u"The account of the N2 camera \"Lobby\" at 192.0.2.20, to read its cloud ID"_s;
    QTest::newRow("a read of the details")
        << u"ENU"_s << int(FamilyType::ONVIF) << lobby << AccountUse::FinderApply
        << int(AccountPurpose::ReadSettings)
        << u"The account of the ONVIF camera \"Lobby\" at 192.0.2.20, to read its settings"_s;
    QTest::newRow("no name: the address alone")
        << u"ENU"_s << int(FamilyType::K9) << QStringList{QString()} << AccountUse::FinderApply << -1
        << u"The account of the K9 camera at 192.0.2.20, to set"_s;
    QTest::newRow("markup stays text")
        << u"ENU"_s << int(FamilyType::K9) << QStringList{u"<b>Yard</b>"_s} << AccountUse::FinderApply << -1
        << u"The account of the K9 camera \"<b>Yard</b>\" at 192.0.2.20, to set"_s;
    QTest::newRow("batch of two") << u"ENU"_s << int(FamilyType::K9) << QStringList{u"Gate"_s, u"Yard"_s}
                                  << AccountUse::FinderApply << -1
                                  << u"The account of the K9 cameras Gate, Yard, to set"_s;
    QTest::newRow("batch of 39: three names, then the count")
        << u"ENU"_s << int(FamilyType::W4)
        << QStringList{u"Gate"_s, QString(), u"A camera with a very long name indeed"_s} +
               QStringList(36, u"x"_s)
        << AccountUse::FinderApply << -1
        << u"The account of the W4 cameras Gate, 192.0.2.21, A camera with a very lo… and 36 more, to set"_s;
    QTest::newRow("CHS: the designed text")
        << u"CHS"_s << int(FamilyType::K9) << lobby << AccountUse::Wireless << -1
        << u"K9 摄像机 \"Lobby\" (192.0.2.20) 的账号, 用于读取它的 Wi-Fi"_s;
  }

  void promptNamesTheCamerasAndThePurpose()
  {
    QFETCH(QString, code);
    QFETCH(int, nDevType);
    QFETCH(QStringList, names);
    QFETCH(AccountUse, use);
    QFETCH(int, purpose);
    QFETCH(QString, expected);
    InstallLanguage(code);
    const auto restore = qScopeGuard([] { InstallLanguage({}); }); // the designed texts again
    QList<TDevInfo> cameras;
    for (qsizetype i = 0; i < names.size(); ++i) {
      const QByteArray ip = "192.0.2." + QByteArray::number(20 + i);
      cameras << camera(nDevType, names[i].toUtf8().constData(), ip.constData());
    }
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    SetNextModalAnswer([&](QDialog &d) {
      if (const auto *label = d.findChild<QLabel *>(u"lblFor"_s)) {
        shown = label->text();
        format = label->textFormat();
      }
      return int(QDialog::Rejected);
    });
    AskAccount(nullptr, cameras, use, {}, {},
               purpose < 0 ? std::nullopt : std::optional<AccountPurpose>(AccountPurpose(purpose)));
    QCOMPARE(shown, expected);
    QCOMPARE(format, Qt::PlainText);
  }

  // Enter in the password box presses OK, Escape cancels, in both prompts; Enter in the user
  // box goes on to the password box.
  void enterOksAndEscapeCancels_data()
  {
    QTest::addColumn<AccountUse>("use");
    QTest::addColumn<bool>("startInUser");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("accepted");
    const std::pair<AccountUse, const char *> prompts[] = {{AccountUse::FinderApply, "Apply's prompt"},
                                                           {AccountUse::Wireless, "wireless prompt"}};
    for (const auto &[use, name] : prompts) {
      QTest::addRow("%s: Enter in the password box", name) << use << false << int(Qt::Key_Return) << true;
      QTest::addRow("%s: keypad Enter", name) << use << false << int(Qt::Key_Enter) << true;
      QTest::addRow("%s: Enter in the user box, then again", name)
          << use << true << int(Qt::Key_Return) << true;
      QTest::addRow("%s: Escape", name) << use << false << int(Qt::Key_Escape) << false;
      QTest::addRow("%s: Escape in the user box", name) << use << true << int(Qt::Key_Escape) << false;
    }
  }

  void enterOksAndEscapeCancels()
  {
    QFETCH(AccountUse, use);
    QFETCH(bool, startInUser);
    QFETCH(int, key);
    QFETCH(bool, accepted);
    bool endedByKeys = false, movedOn = true;
    SetNextModalAnswer([&](QDialog &d) {
      QApplication::setActiveWindow(&d);
      if (!QTest::qWaitForWindowActive(&d))
        return int(QDialog::Rejected);
      const auto [user, password] = accountBoxes(d);
      password->setText(u"typed"_s);
      (startInUser ? user : password)->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
      if (startInUser && key != Qt::Key_Escape) {
        movedOn = d.isVisible() && QApplication::focusWidget() == password;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
      }
      endedByKeys = !d.isVisible();
      return int(QDialog::Rejected); // used only where the keys left it open
    });
    const std::optional<Account> account = AskAccount(nullptr, camera(FamilyType::K9), use, {});
    QVERIFY(endedByKeys);
    QVERIFY(movedOn);
    QCOMPARE(account.has_value(), accepted);
    if (accepted)
      QCOMPARE(account->password, u"typed"_s);
  }

  // The prompt offers the labels of the accounts remembered in the keyring, the latest first,
  // and nothing where none is: the accounts themselves are never in the settings.
  void remembersLabelsNotAccounts()
  {
    SettingsFile settings;
    QVERIFY(settings.isValid());
    KeepRememberedLabelsIn(settings.store());
    const auto forget = qScopeGuard([] { KeepRememberedLabelsIn(std::nullopt); });
    {
      TfrmAuthInput prompt;
      prompt.show();
      QVERIFY(prompt.findChild<QComboBox *>(u"cbbRemembered"_s)->isHidden());
    }
    AddRememberedLabel(u"Depot"_s);
    AddRememberedLabel(u"Main street"_s);
    AddRememberedLabel(u"Depot"_s);
    TfrmAuthInput prompt;
    prompt.show();
    auto *remembered = prompt.findChild<QComboBox *>(u"cbbRemembered"_s);
    QVERIFY(remembered->isVisible());
    QStringList offered;
    for (int i = 0; i < remembered->count(); ++i)
      offered << remembered->itemText(i);
    QCOMPARE(offered, (QStringList{u"Depot"_s, u"Main street"_s}));
    QCOMPARE(remembered->currentIndex(), -1); // nothing chosen: the boxes stay as preset
    DropRememberedLabel(u"Depot"_s);
    QCOMPARE(RememberedLabels(), QStringList{u"Main street"_s});
  }

  // "Remember as" without a label keeps the prompt open and says why; nothing is asked of the
  // keyring and the account is not taken yet.
  void rememberingNeedsALabel()
  {
    ScriptedPrompts prompts;
    TfrmAuthInput prompt;
    prompt.acceptAnyText();
    prompt.show();
    prompt.findChild<QLineEdit *>(u"edPwd"_s)->setText(u"secret"_s);
    auto *remember = prompt.findChild<QCheckBox *>(u"chkRemember"_s);
    auto *label = prompt.findChild<QLineEdit *>(u"edLabel"_s);
    QVERIFY(!label->isEnabled());
    remember->setChecked(true);
    QVERIFY(label->isEnabled());
    label->setText(u"   "_s);
    QTest::mouseClick(prompt.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
    QVERIFY(prompt.isVisible());
    QCOMPARE(prompts.boxes.size(), 1);
    QVERIFY(!prompts.boxes.front().text.contains(u"secret"_s));
  }
};

QTEST_MAIN(TestAccountPrompt)
#include "tst_accountprompt.moc"
