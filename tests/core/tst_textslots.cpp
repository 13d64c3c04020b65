/*
 * Checks the helpers that take text apart and read it from fixed-size byte fields, and the Base64
 * encoder. Tables drive the split and slot tests, while the others use buffers written out in
 * place. Reading past the end of a buffer is part of the contract: it gives shorter or empty text,
 * or zero bytes. Literals with zero bytes inside are built with an explicit length, because
 * QByteArray would otherwise stop at the first one.
 */
#include "core/Base64.h"
#include "core/ByteSlots.h"
#include "core/TextSplit.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTextSlots : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void splitText_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("empty text gives one empty part") << QString() << u"."_s << QStringList{QString()};
    QTest::newRow("no separator") << u"abc"_s << u","_s << QStringList{u"abc"_s};
    QTest::newRow("adjacent separators") << u"a,,b"_s << u","_s << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("trailing separator") << u"a,"_s << u","_s << QStringList{u"a"_s, QString()};
    QTest::newRow("multi-character separator")
        << u"a::b::c"_s << u"::"_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
  }
  void splitText()
  {
    QFETCH(QString, text);
    QFETCH(QString, sep);
    QFETCH(QStringList, parts);
    QStringList list{u"kept"_s};
    SplitText(text, sep, list);
    QCOMPARE(list, QStringList{u"kept"_s} + parts); // appends, never clears
  }

  void byteBufToStr_data()
  {
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("textAll");
    // The escape \000 uses all three octal digits so that the digit after it stays text; a shorter
    // \02 would be read as one byte. Single zeros between characters are skipped, and the run of
    // zeros ends the text.
    QTest::newRow("UTF-16 ASCII") << QByteArray("1\0009\0002\0\0\0", 8) << QByteArray("192")
                                  << QByteArray("192");
    // Two zeros in a row end the text for ByteBufToStr, while ByteBufToStrAll drops them and goes
    // on to "xy".
    QTest::newRow("8-bit up to terminator")
        << QByteArray("abc\0\0xy\0", 8) << QByteArray("abc") << QByteArray("abcxy");
    QTest::newRow("no terminator: last byte not read")
        << QByteArray("abcd") << QByteArray("abc") << QByteArray("abcd");
    QTest::newRow("single zero then text") << QByteArray("a\0b\0", 4) << QByteArray("ab") << QByteArray("ab");
    QTest::newRow("empty slot") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("only zeros") << QByteArray(16, '\0') << QByteArray() << QByteArray();
  }
  void byteBufToStr()
  {
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, textAll);
    QCOMPARE(ByteBufToStr(slot), text);
    QCOMPARE(ByteBufToStrAll(slot), textAll);
  }

  void slotTextIsCappedAt256()
  {
    const QByteArray big(1000, 'x');
    QCOMPARE(ByteBufToStr(big).size(), 256);
    QCOMPARE(ByteBufToStrAll(big).size(), 256);
  }

  void fieldTextAndBytesAt()
  {
    // Nine bytes, offsets 0 to 8, with the NUL at offset 2 and "gh" at 7 and 8.
    const QByteArray data("ab\0cdefgh", 9);
    QCOMPARE(FieldText(data, 0, 4), QByteArray("ab"));
    QCOMPARE(FieldText(data, 3, 4), QByteArray("cdef")); // fills its field: no NUL
    QCOMPARE(FieldText(data, 7, 10), QByteArray("gh"));  // cut short by the datagram
    QCOMPARE(FieldText(data, 20, 4), QByteArray());
    // Asks for offsets 7 to 10, of which only 7 and 8 exist, so the result is 'g', 'h', 0, 0.
    const auto bytes = BytesAt<4>(data, 7);
    QCOMPARE(bytes[0], std::uint8_t('g'));
    QCOMPARE(bytes[2], std::uint8_t(0)); // past the end reads as zero
  }

  void base64()
  {
    QCOMPARE(EncodeBase64(QByteArray()), QByteArray());
    QCOMPARE(EncodeBase64("a"), QByteArray("YQ=="));
    QCOMPARE(EncodeBase64("admin:12345"), QByteArray("YWRtaW46MTIzNDU="));
    // 58 bytes are 19 groups of three and one byte over, so 20 groups of four characters: 80. That
    // is past the 76 characters at which MIME encoders break the line, so a wrapping encoder would
    // show up here.
    const QByteArray long58 = EncodeBase64(QByteArray(58, '\xFB'));
    QCOMPARE(long58.size(), 80);
    QVERIFY(!long58.contains('\n'));
    // Three bytes of 0xFB split into the values 62, 63, 47 and 59; the first two are '+' and '/'
    // in the standard alphabet, but '-' and '_' in the URL one.
    QVERIFY(long58.contains('+') || long58.contains('/'));
  }
};

QTEST_GUILESS_MAIN(TestTextSlots)
#include "tst_textslots.moc"
