// The record's texts and the UI's Unicode, per family: a standard camera's texts stay UTF-8
// whatever the code page, every other family's are the code page's bytes, and a text such a
// record cannot hold is told before it is sent.
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/RecordText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRecordText : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void cleanupTestCase() { AnsiCodec::instance().setCodePage(u"System"_s); }

  void recordTexts_data()
  {
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("holds");

    const QString korean = u"카메라-1"_s, accented = u"Ærø Ålesund"_s, chinese = u"大厅-1"_s;
    for (const QString &page : {u"GBK"_s, u"windows-1252"_s}) {
      const QByteArray p = page.toLatin1();
      QTest::addRow("ONVIF, %s, Korean", p.constData()) << FamilyType::ONVIF << page << korean << true;
      QTest::addRow("ONVIF, %s, accented", p.constData()) << FamilyType::ONVIF << page << accented << true;
      QTest::addRow("ONVIF, %s, Chinese", p.constData()) << FamilyType::ONVIF << page << chinese << true;
      QTest::addRow("ONVIF, %s, emoji", p.constData())
          << FamilyType::ONVIF << page << u"Gate \U0001F600"_s << true;
    }
    QTest::newRow("K8, GBK, Korean") << FamilyType::K8 << u"GBK"_s << korean << false;
    QTest::newRow("K8, GBK, Chinese") << FamilyType::K8 << u"GBK"_s << chinese << true;
    QTest::newRow("K9, windows-1252, Chinese") << FamilyType::K9 << u"windows-1252"_s << chinese << false;
    QTest::newRow("K9, windows-1252, accented") << FamilyType::K9 << u"windows-1252"_s << accented << true;
    QTest::newRow("W, GBK, accented") << FamilyType::W << u"GBK"_s << accented << false;
    QTest::newRow("no family, GBK, Chinese") << 0 << u"GBK"_s << chinese << true;
    // A lone surrogate has no UTF-8 form: it would reach a camera as a replacement character.
    QTest::newRow("ONVIF, lone surrogate")
        << FamilyType::ONVIF << u"GBK"_s << QString(QChar(0xD800)) << false;
  }

  void recordTexts()
  {
    QFETCH(int, family);
    QFETCH(QString, codePage);
    QFETCH(QString, text);
    QFETCH(bool, holds);
    AnsiCodec &codec = AnsiCodec::instance();
    QVERIFY(codec.setCodePage(codePage));
    const bool unicode = family == FamilyType::ONVIF;

    QCOMPARE(RecordHolds(family, text), holds);
    const QByteArray bytes = RecordBytes(family, text);
    // Unicode families hold UTF-8, the others the code page's bytes the cameras send.
    QCOMPARE(bytes, unicode ? text.toUtf8() : codec.fromUnicode(text));
    if (holds)
      QCOMPARE(RecordText(family, bytes), text);
    else
      QVERIFY(RecordText(family, bytes) != text);
  }
};

QTEST_GUILESS_MAIN(TestRecordText)
#include "tst_recordtext.moc"
