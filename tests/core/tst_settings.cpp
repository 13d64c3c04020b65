#include "core/AnsiCodec.h"
#include "core/AppConfig.h"
#include "core/CodePageNames.h"
#include "core/LanguageCode.h"
#include "core/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Replaces whatever the file held. The content is flushed and the file closed when f goes out of
// scope, so the caller can open a store on the path right after the call.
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
  // Neither the file nor its folder "none" exists; both cases must read as 0 and leave the disk as
  // it was.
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
    // A second store on the same path has to see the value while the first is still alive, so a
    // write cannot stay private to the object that made it.
    QCOMPARE(SettingsStore(dir.filePath(u"Tolvane.conf"_s)).ReadSetting(u"Mode"_s), -1);
  }

  void wrongTypeReadsAsAbsent_data()
  {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("expected");
    QTest::newRow("integer") << QByteArray("Language=3") << 3;
    QTest::newRow("negative") << QByteArray("Language=-1") << -1;
    QTest::newRow("text") << QByteArray("Language=korean") << 0;
    // Leading digits are not enough: the value counts as a whole or not at all.
    QTest::newRow("number with junk") << QByteArray("Language=3x") << 0;
    QTest::newRow("beyond 32 bits") << QByteArray("Language=4294967296") << 0;
    // In Qt's INI format an unquoted comma makes a list of strings, not one number.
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

  // A number the registry holds as text (REG_SZ, as a .reg file or a script may write it)
  // reads as that number.
  void registryTextNumber()
  {
#ifdef Q_OS_WIN
    const QString name = u"TestNumberAsText"_s;
    const auto remove = qScopeGuard(
        [&] { QSettings(u"HKEY_CURRENT_USER\\Software\\Tolvane"_s, QSettings::NativeFormat).remove(name); });
    SettingsStore store;
    store.writeText(name, u"42"_s);
    QCOMPARE(store.readInt(name), 42);
#else
    QSKIP("the registry is Windows's");
#endif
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
    // Asked as the store asks (an open for writing), not from the permission bits or the
    // read-only attribute, which root ignores also under Wine.
    if (QFile probe(path); probe.open(QIODevice::ReadWrite))
      QSKIP("running with rights that ignore file permissions (root)");
    SettingsStore store(path);
    store.WriteSetting(u"Language"_s, 3);
    QCOMPARE(store.ReadSetting(u"Language"_s), 1);
  }

  void unwritableStoreAsRoot()
  {
    // A store whose folder cannot be created: writing is silently lost, even for root.
    QTemporaryDir dir;
    // A plain file stands where the path needs a folder, so creating "sub" fails whatever rights
    // the user has.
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
    QCOMPARE(defaults.batchConcurrency, 8);

    writeFile(path, "[General]\nCodePage=GBK\nW4ScrambleKey=0102030405060708\n"
                    "DefaultDevicePassword=abcde\n"
                    "SearchTargets=\"198.51.100.0/24, 10.1.3.7\"\nTargetRatePerSecond=500\n"
                    "SetConfirmSeconds=25\nBatchConcurrency=3\n"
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
    QCOMPARE(c.batchConcurrency, 3);
  }

  // Out of range is taken as the nearest bound; what is no number keeps the default.
  void batchConcurrencyClamps_data()
  {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << QByteArray("0") << 1;
    QTest::newRow("-5") << QByteArray("-5") << 1;
    QTest::newRow("33") << QByteArray("33") << 32;
    QTest::newRow("1") << QByteArray("1") << 1;
    QTest::newRow("32") << QByteArray("32") << 32;
    QTest::newRow("many") << QByteArray("many") << 8;
  }
  void batchConcurrencyClamps()
  {
    QFETCH(QByteArray, stored);
    QFETCH(int, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tolvane.conf"_s);
    writeFile(path, "[General]\nBatchConcurrency=" + stored + "\n");
    QCOMPARE(AppConfig::Load(SettingsStore(path)).batchConcurrency, expected);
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

  // The names settings use convert as those encodings do, on every platform: on Windows the
  // system converts by code page number, elsewhere Qt by name.
  void codecConverts_data()
  {
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("GBK") << u"GBK"_s << u"中文"_s << QByteArray("\xD6\xD0\xCE\xC4");
    QTest::newRow("CP936") << u"CP936"_s << u"中文"_s << QByteArray("\xD6\xD0\xCE\xC4");
    QTest::newRow("GB2312") << u"GB2312"_s << u"中文"_s << QByteArray("\xD6\xD0\xCE\xC4");
    QTest::newRow("Big5") << u"Big5"_s << u"中文"_s << QByteArray("\xA4\xA4\xA4\xE5");
    QTest::newRow("CP950") << u"CP950"_s << u"中文"_s << QByteArray("\xA4\xA4\xA4\xE5");
    QTest::newRow("windows-1250") << u"windows-1250"_s << u"Łódź"_s << QByteArray("\xA3\xF3\x64\x9F");
    QTest::newRow("windows-1251") << u"windows-1251"_s << u"Привет"_s
                                  << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2");
    QTest::newRow("windows-1252") << u"windows-1252"_s << u"café €"_s << QByteArray("caf\xE9 \x80");
    QTest::newRow("windows-1253") << u"windows-1253"_s << u"Αθήνα"_s << QByteArray("\xC1\xE8\xDE\xED\xE1");
    QTest::newRow("windows-1254") << u"windows-1254"_s << u"İzmir"_s << QByteArray("\xDDzmir");
    QTest::newRow("windows-1255") << u"windows-1255"_s << u"שלום"_s << QByteArray("\xF9\xEC\xE5\xED");
    QTest::newRow("windows-1256") << u"windows-1256"_s << u"مرحبا"_s << QByteArray("\xE3\xD1\xCD\xC8\xC7");
    QTest::newRow("windows-1257") << u"windows-1257"_s << u"Rīga"_s << QByteArray("R\xEEga");
    QTest::newRow("windows-1258") << u"windows-1258"_s << u"Đà"_s << QByteArray("\xD0\xE0");
    QTest::newRow("ISO-8859-1") << u"ISO-8859-1"_s << u"café"_s << QByteArray("caf\xE9");
    QTest::newRow("ISO-8859-2") << u"ISO-8859-2"_s << u"Łódź"_s << QByteArray("\xA3\xF3\x64\xBC");
    QTest::newRow("ISO-8859-5") << u"ISO-8859-5"_s << u"Привет"_s << QByteArray("\xBF\xE0\xD8\xD2\xD5\xE2");
    QTest::newRow("ISO-8859-7") << u"ISO-8859-7"_s << u"Αθήνα"_s << QByteArray("\xC1\xE8\xDE\xED\xE1");
    QTest::newRow("ISO-8859-15") << u"ISO-8859-15"_s << u"€uro"_s << QByteArray("\xA4uro");
    QTest::newRow("Shift_JIS") << u"Shift_JIS"_s << u"日本"_s << QByteArray("\x93\xFA\x96\x7B");
    QTest::newRow("EUC-KR") << u"EUC-KR"_s << u"카메라"_s << QByteArray("\xC4\xAB\xB8\xDE\xB6\xF3");
    QTest::newRow("KOI8-R") << u"KOI8-R"_s << u"Привет"_s << QByteArray("\xF0\xD2\xC9\xD7\xC5\xD4");
    QTest::newRow("UTF-8") << u"UTF-8"_s << u"中文"_s << QByteArray("\xE4\xB8\xAD\xE6\x96\x87");
  }
  void codecConverts()
  {
    QFETCH(QString, codePage);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    AnsiCodec codec;
    QVERIFY(codec.setCodePage(codePage));
    QCOMPARE(codec.codePage(), codePage);
    QCOMPARE(codec.fromUnicode(text), bytes);
    QCOMPARE(codec.toUnicode(bytes), text);
    QVERIFY(codec.fits(text));
    QVERIFY(codec.toUnicode(QByteArray()).isEmpty());
    QVERIFY(codec.fromUnicode(QString()).isEmpty());
  }

  void codecKeepsItsPageOnABadName()
  {
    AnsiCodec codec;
    QVERIFY(codec.setCodePage(u"GBK"_s));
    QVERIFY(!codec.setCodePage(u"no-such-encoding"_s));
    QVERIFY(!codec.setCodePage(u"ISO-8859-12"_s)); // never made
    QCOMPARE(codec.codePage(), u"GBK"_s);          // unchanged by a bad name
    QCOMPARE(codec.fromUnicode(u"中文"_s), QByteArray("\xD6\xD0\xCE\xC4"));
    QVERIFY(codec.setCodePage(u" system "_s));
    QCOMPARE(codec.codePage(), u"System"_s);
    QCOMPARE(codec.toUnicode("plain"), u"plain"_s);
  }

  // A text fits the code page only when nothing in it would be replaced on the way out, by a
  // "?" or by a look-alike.
  void codecTellsWhatFits_data()
  {
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    QTest::newRow("GBK, Chinese") << u"GBK"_s << u"Lab 中文"_s << true;
    QTest::newRow("GBK, empty") << u"GBK"_s << QString() << true;
    QTest::newRow("GBK, Hangul") << u"GBK"_s << u"카메라"_s << false; // syllables beyond GBK
    QTest::newRow("GBK, emoji") << u"GBK"_s << u"caf\u00e9 \U0001F600"_s << false;
    QTest::newRow("GBK, lone surrogate") << u"GBK"_s << QString(QChar(0xD800)) << false;
    QTest::newRow("ISO-8859-1, accented") << u"ISO-8859-1"_s << u"caf\u00e9"_s << true;
    QTest::newRow("ISO-8859-1, Chinese") << u"ISO-8859-1"_s << u"中"_s << false;
    // Windows would send "A" for it unless told not to guess.
    QTest::newRow("windows-1252, A macron") << u"windows-1252"_s << u"\u0100bc"_s << false;
    QTest::newRow("windows-1252, question mark") << u"windows-1252"_s << u"why?"_s << true;
    QTest::newRow("windows-1251, Latin accent") << u"windows-1251"_s << u"caf\u00e9"_s << false;
    QTest::newRow("Shift_JIS, Hangul") << u"Shift_JIS"_s << u"카"_s << false;
    QTest::newRow("UTF-8, emoji") << u"UTF-8"_s << u"\U0001F600"_s << true;
    QTest::newRow("UTF-8, lone surrogate") << u"UTF-8"_s << QString(QChar(0xDC00)) << false;
  }
  void codecTellsWhatFits()
  {
    QFETCH(QString, codePage);
    QFETCH(QString, text);
    QFETCH(bool, fits);
    AnsiCodec codec;
    QVERIFY(codec.setCodePage(codePage));
    QCOMPARE(codec.fits(text), fits);
    if (!fits)
      QVERIFY(codec.toUnicode(codec.fromUnicode(text)) != text);
  }

  // Messages name the code page people know, never the word "System".
  void codecNamesItsPage()
  {
    AnsiCodec codec;
    QVERIFY(codec.setCodePage(u"ISO-8859-1"_s));
    QCOMPARE(codec.codePageName(), u"ISO-8859-1"_s);
    QVERIFY(codec.setCodePage(u"System"_s));
    QVERIFY(!codec.codePageName().isEmpty() && codec.codePageName() != u"System"_s);
  }

  void windowsCodePageNumbers_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number"); // 0: no code page
    QTest::newRow("GBK") << u"GBK"_s << 936;
    QTest::newRow("gb2312") << u"gb2312"_s << 936;
    QTest::newRow("CP936") << u"CP936"_s << 936;
    QTest::newRow("GB18030") << u"GB18030"_s << 54936;
    QTest::newRow("Big5") << u"Big5"_s << 950;
    QTest::newRow("Shift_JIS") << u"Shift_JIS"_s << 932;
    QTest::newRow("SJIS") << u"SJIS"_s << 932;
    QTest::newRow("EUC-KR") << u"EUC-KR"_s << 949;
    QTest::newRow("CP949") << u"CP949"_s << 949;
    QTest::newRow("KOI8-R") << u"KOI8-R"_s << 20866;
    QTest::newRow("windows-1250") << u"windows-1250"_s << 1250;
    QTest::newRow("Windows_1258") << u"Windows_1258"_s << 1258;
    QTest::newRow("cp1252") << u"cp1252"_s << 1252;
    QTest::newRow("IBM437") << u"IBM437"_s << 437;
    QTest::newRow("ISO-8859-1") << u"ISO-8859-1"_s << 28591;
    QTest::newRow("iso8859-2") << u"iso8859-2"_s << 28592;
    QTest::newRow("ISO_8859-9") << u"ISO_8859-9"_s << 28599;
    QTest::newRow("ISO-8859-13") << u"ISO-8859-13"_s << 28603;
    QTest::newRow("ISO-8859-15") << u"ISO-8859-15"_s << 28605;
    QTest::newRow("Latin-1") << u"Latin-1"_s << 28591;
    QTest::newRow("UTF-8") << u"UTF-8"_s << 65001;
    QTest::newRow("ISO-8859-12") << u"ISO-8859-12"_s << 0;
    QTest::newRow("unknown") << u"no-such-encoding"_s << 0;
    QTest::newRow("prefix only") << u"windows-"_s << 0;
    QTest::newRow("beyond 16 bits") << u"CP70000"_s << 0;
    QTest::newRow("number with junk") << u"CP125x"_s << 0;
    QTest::newRow("empty") << QString() << 0;
  }
  void windowsCodePageNumbers()
  {
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(WindowsCodePage(name).value_or(0), unsigned(number));
  }

  void languageCodes()
  {
    QCOMPARE(LanguageCodeForIndex(0), u"ENU"_s);
    QCOMPARE(LanguageCodeForIndex(1), u"CHS"_s);
    QCOMPARE(LanguageCodeForIndex(2), u"CHT"_s);
    QCOMPARE(LanguageCodeForIndex(3), u"KOREA"_s);
    // Indexes outside 0 to 3 are not refused: both 7 and -1 fall back to the same code as 3.
    QCOMPARE(LanguageCodeForIndex(7), u"KOREA"_s);
    QCOMPARE(LanguageCodeForIndex(-1), u"KOREA"_s);
  }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
