/*
 * Checks the conversions between address bytes and text, the stricter IPv4 check, the clean-up of
 * MAC text, the comparison of dotted numbers and the access to an address's third part. The
 * functions take their input as arguments and the slots share no state, so they can run in any
 * order. The larger cases are tables: a slot ending in _data adds the rows and the slot of the
 * same name runs once for each.
 */
#include "core/AddressText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestAddressText : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void ipBytesToStr()
  {
    QCOMPARE(IPBytesToStr(std::array<std::uint8_t, 4>{192, 168, 0, 255}), QByteArray("192.168.0.255"));
    QCOMPARE(IPBytesToStr(std::array<std::uint8_t, 4>{}), QByteArray("0.0.0.0"));
  }

  void ipStrToBytes_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // empty: conversion fails
    QTest::addColumn<QString>("badPart");

    // The length is given because the bytes contain zeros; without it the array would end at the
    // first one.
    QTest::newRow("plain") << u"10.0.0.9"_s << QByteArray("\x0A\x00\x00\x09", 4) << QString();
    // 300 is hex 12C, and only the low byte 2C is kept. IsValidIPv4() refuses such a part, so the
    // two functions do not accept the same texts.
    QTest::newRow("low 8 bits kept") << u"300.1.2.3"_s << QByteArray("\x2C\x01\x02\x03", 4) << QString();
    QTest::newRow("after a fourth dot ignored")
        << u"1.2.3.4.junk"_s << QByteArray("\x01\x02\x03\x04", 4) << QString();
    // The text fails without a part to blame, so badPart stays empty.
    QTest::newRow("only two dots") << u"1.2.3"_s << QByteArray() << QString();
    QTest::newRow("letters") << u"1.2.x3.4"_s << QByteArray() << u"x3"_s;
    QTest::newRow("empty text") << QString() << QByteArray() << QString();
    QTest::newRow("empty middle part") << u"1..3.4"_s << QByteArray() << QString();
    QTest::newRow("blank inside") << u"1.2. 3.4"_s << QByteArray() << u" 3"_s;
    QTest::newRow("beyond 32 bits") << u"99999999999.1.1.1"_s << QByteArray() << u"99999999999"_s;
  }
  void ipStrToBytes()
  {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, badPart);
    const IpBytesResult r = IPStrToBytes(text);
    if (bytes.isEmpty()) {
      QVERIFY(!r.ok());
      // The message quotes the part that failed; for an empty badPart this looks for two quotes
      // with nothing between them.
      QVERIFY2(r.error.contains(u"'" + badPart + u"'"), qPrintable(r.error));
      return;
    }
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.bytes->data()), 4), bytes);
  }

  void validIPv4_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ok") << u"192.0.2.1"_s << true;
    QTest::newRow("zeros") << u"0.0.0.0"_s << true;
    QTest::newRow("above 255") << u"192.0.2.256"_s << false;
    QTest::newRow("three parts") << u"192.0.2"_s << false;
    QTest::newRow("five parts") << u"192.0.2.1.5"_s << false;
    QTest::newRow("host name") << u"camera.example"_s << false;
    QTest::newRow("trailing text") << u"192.0.2.1/evil"_s << false;
    QTest::newRow("blank") << u"192.0.2. 1"_s << false;
    QTest::newRow("sign") << u"+1.2.3.4"_s << false;
    QTest::newRow("empty") << QString() << false;
  }
  void validIPv4()
  {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // The same text goes through both overloads, the string view and the Latin-1 bytes, which must
    // agree.
    QCOMPARE(IsValidIPv4(QStringView(text)), valid);
    QCOMPARE(IsValidIPv4(text.toLatin1()), valid);
  }

  void macAndSerialText()
  {
    QCOMPARE(MacBytesToStr(std::array<std::uint8_t, 6>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}),
             QByteArray("001A2B3C4D5E"));
    QCOMPARE(SNBytesToStr(std::array<std::uint8_t, 7>{0xAB, 0, 1, 2, 3, 4, 0xFF}),
             QByteArray("AB0001020304FF"));
  }

  void normalizeMac()
  {
    // Dashes and colons are removed, letters become capitals and a blank becomes "0": "3c 4d"
    // turns into "3C04D", which makes 11 characters here.
    QCOMPARE(NormalizeMac("00-1a-2B:3c 4d"), QByteArray("001A2B3C04D"));
    QCOMPARE(NormalizeMac(QByteArray()), QByteArray());
  }

  void compareDotted_data()
  {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    QTest::newRow("numeric, not textual") << u"1.2.10"_s << u"1.2.9"_s << 1;
    QTest::newRow("last part 9 before 10") << u"10.0.0.9"_s << u"10.0.0.10"_s << -1;
    QTest::newRow("equal") << u"10.0.0.1"_s << u"10.0.0.1"_s << 0;
    // With different numbers of parts the texts are compared as they are; "1.2" is the beginning
    // of "1.2.0" and sorts first.
    QTest::newRow("counts differ: text order") << u"1.2"_s << u"1.2.0"_s << -1;
    QTest::newRow("non-number part counts 0") << u"1.x.3"_s << u"1.0.3"_s << 0;
    QTest::newRow("case-insensitive text") << u"abc"_s << u"ABC"_s << 0;
    QTest::newRow("empty texts") << QString() << QString() << 0;
  }
  void compareDotted()
  {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const int c = CompareDotted(a, b);
    // Only the sign of the result counts, so it is reduced to -1, 0 or 1 before the comparison.
    QCOMPARE((c > 0) - (c < 0), sign);
  }

  void thirdPart()
  {
    QCOMPARE(GetIPThirdPart(u"192.168.1.100"_s), u"1"_s);
    QCOMPARE(GetIPThirdPart(u"10.1.2.3"_s), u"2"_s);
    QCOMPARE(GetIPThirdPart(u"10.1"_s), QString());
    // The third part counts only when a dot follows it, so "10.1.2" has none.
    QCOMPARE(GetIPThirdPart(u"10.1.2"_s), QString());
    QCOMPARE(GetIPThirdPart(QString()), QString());
    QCOMPARE(ReplaceIPThirdPart(u"192.168.1.100"_s, u"5"_s), u"192.168.5.100"_s);
    // Without a third part the text comes back unchanged.
    QCOMPARE(ReplaceIPThirdPart(u"10.1"_s, u"5"_s), u"10.1"_s);
  }
};

QTEST_GUILESS_MAIN(TestAddressText)
#include "tst_addresstext.moc"
