#include "keyring/Keyring.h"

#include <QObject>
#include <QTest>

using namespace Qt::StringLiterals;

// What the keyring keeps and which labels name an entry; the Secret Service itself is tried in
// tests/e2e/cli_keyring.sh, inside a D-Bus session of its own.
class TestKeyring : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // An account comes back from its secret exactly as typed, whatever it holds.
  void secretKeepsTheAccount_data()
  {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << u"admin"_s << u"admin"_s;
    QTest::newRow("quotes, backslash, braces") << u"a\"b"_s << u"\\\"}{,:"_s;
    QTest::newRow("blanks and a line end") << u" op "_s << u"two words\nline"_s;
    QTest::newRow("any script") << u"管理员"_s << u"пароль-✓"_s;
    QTest::newRow("empty password") << u"admin"_s << QString();
  }

  void secretKeepsTheAccount()
  {
    QFETCH(QString, user);
    QFETCH(QString, password);
    const std::optional<KeyringAccount> back = KeyringSecretAccount(KeyringSecret({user, password}));
    QVERIFY(back);
    QCOMPARE(back->user, user);
    QCOMPARE(back->password, password);
  }

  // A secret that is no account of ours (another program's entry, a damaged one) gives none.
  void foreignSecretGivesNoAccount_data()
  {
    QTest::addColumn<QByteArray>("secret");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a bare password") << QByteArray("hunter2");
    QTest::newRow("cut short") << QByteArray("{\"user\":\"admin\",\"password\":\"x");
    QTest::newRow("no password") << QByteArray("{\"user\":\"admin\"}");
    QTest::newRow("a number for the user") << QByteArray("{\"user\":7,\"password\":\"x\"}");
    QTest::newRow("an array") << QByteArray("[\"admin\",\"x\"]");
  }

  void foreignSecretGivesNoAccount()
  {
    QFETCH(QByteArray, secret);
    QVERIFY(!KeyringSecretAccount(secret));
  }

  void labels_data()
  {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("fit");
    QTest::newRow("a site's name") << u"Main street depot"_s << true;
    QTest::newRow("any script") << u"仓库 2"_s << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks only") << u"   "_s << false;
    QTest::newRow("a line end inside") << u"a\nb"_s << false;
    QTest::newRow("an escape") << u"a\u001b[2Jb"_s << false;
    QTest::newRow("100 characters") << QString(100, u'x') << true;
    QTest::newRow("101 characters") << QString(101, u'x') << false;
  }

  void labels()
  {
    QFETCH(QString, label);
    QFETCH(bool, fit);
    QCOMPARE(KeyringLabelProblem(label).isEmpty(), fit);
  }

  // With no session bus at all, a read ends in a status, once; a caller that is gone hears
  // nothing.
  void withoutAServiceEveryCallEnds()
  {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/ipcam-test-bus");
    const KeyringResult r = ReadFromKeyringNow(u"site"_s);
    QVERIFY(!r.ok());
    QVERIFY(r.status != KeyringStatus::NotFound);
    const KeyringResult s = StoreInKeyringNow(u"site"_s, {u"admin"_s, u"secret"_s});
    QVERIFY(!s.ok());
    QVERIFY2(!s.detail.contains(u"secret"_s), qPrintable(s.detail));

    int calls = 0;
    {
      QObject gone;
      ReadFromKeyring(u"site"_s, gone, [&calls](const KeyringResult &) { ++calls; });
    }
    QTest::qWait(kKeyringWaitMs + 200);
    QCOMPARE(calls, 0);
  }
};

QTEST_MAIN(TestKeyring)
#include "tst_keyring.moc"
