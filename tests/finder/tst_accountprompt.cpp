#include "core/Families.h"
#include "finder/AccountPrompt.h"
#include "gui/ModalSeam.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(AccountUse)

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
      for (QLineEdit *box : boxes)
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
    const std::optional<Account> account = AskAccount(nullptr, nDevType, use, kDefault());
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
        AskAccount(nullptr, nDevType, AccountUse::FinderApply, {}, Account{u"admin"_s, {}});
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
    QVERIFY(!AskAccount(nullptr, FamilyType::K9, use, kDefault()));
    QCOMPARE(PendingModalAnswers(), 0);
  }
};

QTEST_MAIN(TestAccountPrompt)
#include "tst_accountprompt.moc"
