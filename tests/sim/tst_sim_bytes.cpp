/*
 * Pins down the byte and text helpers: dotted addresses to four bytes and back, MAC spellings to
 * plain digits, text from fixed-width fields, and code page conversion. For addresses and MACs an
 * empty result means refused, and the tables use the same convention in their expected column.
 */
#include "sim/SimBytes.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The simulator's own helpers: every camera reads and writes addresses, MACs and padded fields
// through them, so a slip here would make the simulated cameras wrong in the same way for all.
class TestSimBytes : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void addresses_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // empty: not an address
    // The length is given explicitly because the bytes include zeros, at which a plain string
    // constructor would stop.
    QTest::newRow("plain") << u"192.0.2.10"_s << QByteArray("\xC0\x00\x02\x0A", 4);
    QTest::newRow("extremes") << u"0.0.0.255"_s << QByteArray("\x00\x00\x00\xFF", 4);
    QTest::newRow("above 255") << u"192.0.2.256"_s << QByteArray();
    QTest::newRow("three parts") << u"192.0.2"_s << QByteArray();
    QTest::newRow("five parts") << u"192.0.2.1.1"_s << QByteArray();
    QTest::newRow("empty part") << u"192..2.1"_s << QByteArray();
    QTest::newRow("trailing dot") << u"192.0.2.1."_s << QByteArray();
    // Refused for its four digits, although the value would still be 192.
    QTest::newRow("four digits") << u"0192.0.2.1"_s << QByteArray();
    QTest::newRow("blank") << u"192.0.2.1 "_s << QByteArray();
    QTest::newRow("sign") << u"+1.0.2.1"_s << QByteArray();
    // U+0661 is a digit one in Unicode terms, so a test for digits that is not limited to ASCII
    // would accept it.
    QTest::newRow("non-ASCII digit") << u"192.0.2.\u0661"_s << QByteArray();
    QTest::newRow("empty") << QString() << QByteArray();
  }
  void addresses()
  {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(SimBytes::AddressBytes(text), bytes);
    // The check on UTF-16 text and the one on bytes must agree with the conversion for each row.
    QCOMPARE(SimBytes::IsIPv4(QStringView(text)), !bytes.isEmpty());
    QCOMPARE(SimBytes::IsIPv4(QByteArrayView(text.toUtf8())), !bytes.isEmpty());
    // Accepted texts have no leading zeros, so converting back must give exactly the same string.
    if (!bytes.isEmpty())
      QCOMPARE(SimBytes::AddressText(bytes, 0), text);
  }

  void addressTextPastTheEndIsZero()
  {
    QCOMPARE(SimBytes::AddressText(QByteArray("\x01\x02", 2), 0), u"1.2.0.0"_s);
    // From offset 1 just the byte 02 is left, and the three missing ones read as zero.
    QCOMPARE(SimBytes::AddressText(QByteArray("\x01\x02", 2), 1), u"2.0.0.0"_s);
  }

  void macs_data()
  {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("digits");
    // Separators go and letters become capitals, so the three spellings compare equal.
    QTest::newRow("colons") << QByteArray("02:53:49:4d:00:01") << QByteArray("0253494D0001");
    QTest::newRow("dashes") << QByteArray("02-53-49-4D-00-01") << QByteArray("0253494D0001");
    QTest::newRow("bare") << QByteArray("0253494d0001") << QByteArray("0253494D0001");
    QTest::newRow("too short") << QByteArray("02:53:49:4D:00") << QByteArray();
    QTest::newRow("not hex") << QByteArray("02:53:49:4G:00:01") << QByteArray();
    QTest::newRow("blank") << QByteArray("02 53 49 4D 00 01") << QByteArray();
  }
  void macs()
  {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, digits);
    QCOMPARE(SimBytes::MacDigits(text), digits);
  }

  void fieldTextStopsAtNulOrWidth()
  {
    // The nine bytes include a zero at index 2. The four reads end at that zero, at the width, at
    // the end of the data, and at once because they start there.
    const QByteArray data("ab\0cdefgh", 9);
    QCOMPARE(SimBytes::FieldText(data, 0, 5), QByteArray("ab"));
    QCOMPARE(SimBytes::FieldText(data, 3, 3), QByteArray("cde"));
    QCOMPARE(SimBytes::FieldText(data, 6, 10), QByteArray("fgh"));
    QCOMPARE(SimBytes::FieldText(data, 9, 4), QByteArray());
  }

  void codePages()
  {
    SimCodePage gbk;
    QVERIFY(gbk.select(u"GBK"_s));
    QCOMPARE(gbk.encode(u"前门"_s), QByteArray("\xC7\xB0\xC3\xC5"));
    QCOMPARE(gbk.decode("\xC7\xB0\xC3\xC5"), u"前门"_s);
    // Each call is one whole text: a cut-off character does not combine with the next call's.
    gbk.decode("\xC7");
    // If the C7 of the call before were carried over, it would join B0 into the first character.
    QVERIFY(!gbk.decode("\xB0\xC3\xC5").startsWith(u"前"_s));
    // The text before ended on an unpaired C5, which could take the A as its second byte if it
    // were still pending.
    QCOMPARE(gbk.decode("A"), u"A"_s);
    QVERIFY(!gbk.select(u"no-such-code-page"_s));
    QCOMPARE(gbk.encode(u"前"_s), QByteArray("\xC7\xB0")); // unchanged by the refused name
    // Nothing is encoded after this, as the result would depend on the machine.
    QVERIFY(gbk.select(u"system"_s));
  }
};

QTEST_GUILESS_MAIN(TestSimBytes)
#include "tst_sim_bytes.moc"
