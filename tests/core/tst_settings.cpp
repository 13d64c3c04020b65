#include "core/AnsiCodec.h"
#include "core/AppConfig.h"
#include "core/LanguageCode.h"
#include "core/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
void writeFile(const QString &path, const QByteArray &content)
{
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(content);
}
} // namespace

class TestSettings : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void missingStoreReadsZero()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"none/Tolvane.conf"_s);
    SettingsStore store(path);
    QCOMPARE(store.ReadSetting(u"Language"_s), 0);
    QVERIFY(!QFile::exists(path)); // reading never creates the store
  }

  void writeThenRead()
  {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(u"Tolvane.conf"_s));
    store.WriteSetting(u"Language"_s, 2);
    store.WriteSetting(u"Mode"_s, -1);
    QCOMPARE(store.ReadSetting(u"Language"_s), 2);
    QCOMPARE(SettingsStore(dir.filePath(u"Tolvane.conf"_s)).ReadSetting(u"Mode"_s), -1);
  }

  void wrongTypeReadsAsAbsent_data()
  {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("expected");
    QTest::newRow("integer") << QByteArray("Language=3") << 3;
    QTest::newRow("negative") << QByteArray("Language=-1") << -1;
    QTest::newRow("text") << QByteArray("Language=korean") << 0;
    QTest::newRow("number with junk") << QByteArray("Language=3x") << 0;
    QTest::newRow("beyond 32 bits") << QByteArray("Language=4294967296") << 0;
    QTest::newRow("list") << QByteArray("Language=1, 2") << 0;
    QTest::newRow("empty") << QByteArray("Language=") << 0;
  }
  void wrongTypeReadsAsAbsent()
  {
    QFETCH(QByteArray, line);
    QFETCH(int, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tolvane.conf"_s);
    writeFile(path, "[General]\n" + line + "\n");
    QCOMPARE(SettingsStore(path).ReadSetting(u"Language"_s), expected);
  }

  void unwritableStoreWritesNothing()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tolvane.conf"_s);
    writeFile(path, "[General]\nLanguage=1\n");
    QFile::setPermissions(path, QFile::ReadOwner);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    auto restore = qScopeGuard([&] {
      QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    });
    if (QFileInfo(path).isWritable())
      QSKIP("running with rights that ignore file permissions (root)");
    SettingsStore store(path);
    store.WriteSetting(u"Language"_s, 3);
    QCOMPARE(store.ReadSetting(u"Language"_s), 1);
  }

  void unwritableStoreAsRoot()
  {
    // A store whose folder cannot be created: writing is silently lost, even for root.
    QTemporaryDir dir;
    const QString blocker = dir.filePath(u"file"_s);
    writeFile(blocker, "x");
    SettingsStore store(blocker + u"/sub/Tolvane.conf"_s);
    store.WriteSetting(u"Language"_s, 3);
    QCOMPARE(store.ReadSetting(u"Language"_s), 0);
  }

  void appConfigDefaultsAndOverrides()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tolvane.conf"_s);
    const AppConfig defaults = AppConfig::Load(SettingsStore(path));
    QCOMPARE(defaults.endpoints.broadcastAddress, u"255.255.255.255"_s);
    QCOMPARE(defaults.endpoints.k9LocalPort, 7999);
    QCOMPARE(defaults.codePage, u"System"_s);
    QVERIFY(defaults.ddnsDomainSuffix.startsWith(u'.'));
    QVERIFY(!defaults.w4ScrambleKey);          // the maker's secret is never built in
    QVERIFY(defaults.searchTargets.isEmpty()); // nothing is swept unless asked for
    QCOMPARE(defaults.targetRatePerSecond, 2000);
    QCOMPARE(defaults.setConfirmSeconds, 10);

    writeFile(path, "[General]\nCodePage=GBK\nW4ScrambleKey=0102030405060708\n"
                    "DefaultDevicePassword=abcde\n"
                    "SearchTargets=\"198.51.100.0/24, 10.1.3.7\"\nTargetRatePerSecond=500\n"
                    "SetConfirmSeconds=25\n"
                    "[Discovery]\nBroadcastAddress=127.0.0.1\nK9LocalPort=17999\n");
    const AppConfig c = AppConfig::Load(SettingsStore(path));
    QCOMPARE(c.codePage, u"GBK"_s);
    QCOMPARE(c.defaultDevicePassword, u"abcde"_s);
    QVERIFY(c.w4ScrambleKey);
    QCOMPARE((*c.w4ScrambleKey)[7], 8);
    QCOMPARE(c.endpoints.broadcastAddress, u"127.0.0.1"_s);
    QCOMPARE(c.endpoints.k9LocalPort, 17999);
    QCOMPARE(c.endpoints.wLocalPort, 10000);
    QCOMPARE(c.searchTargets, u"198.51.100.0/24, 10.1.3.7"_s);
    QCOMPARE(c.targetRatePerSecond, 500);
    QCOMPARE(c.setConfirmSeconds, 25);
  }

  void appConfigRejectsMalformedValues()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tolvane.conf"_s);
    writeFile(path, "[General]\nW4ScrambleKey=01020304\nWebTimeoutSeconds=forever\n"
                    "SearchTargets=10.0.0.0/8\nTargetRatePerSecond=0\nSetConfirmSeconds=0\n"
                    "[Discovery]\nBroadcastAddress=evil.example\nK9LocalPort=70000\nK8LocalPort=0\n");
    const AppConfig c = AppConfig::Load(SettingsStore(path));
    const AppConfig d;
    QVERIFY(!c.w4ScrambleKey);
    QCOMPARE(c.webTimeoutSeconds, d.webTimeoutSeconds);
    QCOMPARE(c.searchTargets, d.searchTargets);
    QCOMPARE(c.targetRatePerSecond, d.targetRatePerSecond);
    QCOMPARE(c.setConfirmSeconds, d.setConfirmSeconds);
    QCOMPARE(c.endpoints.broadcastAddress, d.endpoints.broadcastAddress);
    QCOMPARE(c.endpoints.k9LocalPort, d.endpoints.k9LocalPort);
    QCOMPARE(c.endpoints.k8LocalPort, d.endpoints.k8LocalPort);
  }

  void codecGbkSelectable()
  {
    AnsiCodec codec;
    QVERIFY(codec.setCodePage(u"GBK"_s));
    const QByteArray bytes = codec.fromUnicode(u"中文"_s);
    QCOMPARE(bytes, QByteArray("\xD6\xD0\xCE\xC4"));
    QCOMPARE(codec.toUnicode(bytes), u"中文"_s);
    QVERIFY(!codec.setCodePage(u"no-such-encoding"_s));
    QCOMPARE(codec.codePage(), u"GBK"_s); // unchanged by a bad name
    QVERIFY(codec.setCodePage(u"System"_s));
    QCOMPARE(codec.toUnicode("plain"), u"plain"_s);
  }

  // A text fits the code page only when nothing in it would be replaced on the way out.
  void codecTellsWhatFits()
  {
    AnsiCodec codec;
    QVERIFY(codec.setCodePage(u"GBK"_s));
    QVERIFY(codec.fits(u"Lab 中文"_s));
    QVERIFY(codec.fits(QString()));
    QVERIFY(!codec.fits(u"카메라"_s)); // Hangul syllables beyond GBK
    QVERIFY(!codec.fits(u"caf\u00e9 \U0001F600"_s));
    QVERIFY(codec.setCodePage(u"ISO-8859-1"_s));
    QVERIFY(codec.fits(u"caf\u00e9"_s));
    QVERIFY(!codec.fits(u"中"_s));
    // Messages name the code page people know, never the word "System".
    QCOMPARE(codec.codePageName(), u"ISO-8859-1"_s);
    QVERIFY(codec.setCodePage(u"System"_s));
    QVERIFY(!codec.codePageName().isEmpty() && codec.codePageName() != u"System"_s);
  }

  void languageCodes()
  {
    QCOMPARE(LanguageCodeForIndex(0), u"ENU"_s);
    QCOMPARE(LanguageCodeForIndex(1), u"CHS"_s);
    QCOMPARE(LanguageCodeForIndex(2), u"CHT"_s);
    QCOMPARE(LanguageCodeForIndex(3), u"KOREA"_s);
    QCOMPARE(LanguageCodeForIndex(7), u"KOREA"_s);
    QCOMPARE(LanguageCodeForIndex(-1), u"KOREA"_s);
  }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
