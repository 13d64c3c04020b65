// A camera's texts reach the record as the bytes it sent, whatever the code page makes of them,
// and a set command built from a record nobody edited sends those bytes back: a change of
// address must not rename the camera. Nor may the login probe: it carries the name only when
// the record holds it whole.
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/codecs/K5Codec.h"
#include "discovery/codecs/K8Codec.h"
#include "discovery/codecs/K9Codec.h"
#include "discovery/codecs/W4Codec.h"
#include "discovery/codecs/WCodec.h"
#include "discovery/list/CameraName.h"

#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kClient = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
const QByteArray kLatin1Name("Caf\xE9");                // invalid in UTF-8 and in GBK
const QByteArray kGbkName("\xD6\xD0\xCE\xC4");          // two GBK characters; invalid in UTF-8
const QByteArray kUtf8Name("\xE4\xB8\xAD\xE6\x96\x87"); // the same two characters in UTF-8

// Each family's reply with the given name, laid out by hand (not by the codec under test).
QByteArray k9Reply(const QByteArray &name)
{
  return "REPLY * CTP/1.0\r\n-name " + name + "\r\n-mac 00:11:22:33:44:55\r\n-ip 192.0.2.10\r\n";
}
QByteArray k5Reply(const QByteArray &name)
{
  return "HDS/1.0 200 OK\r\nCSeq:1\r\nClient-ID:" + kClient +
         "\r\n\r\nDevice-ID=K5-1\r\nDevice-Name=" + name + "\r\nIP=192.0.2.30\r\n";
}
QByteArray w4Reply(const QByteArray &name)
{
  return "IMAGIAREPLY,0,00:11:22:33:44:55,192.0.2.9:81,255.255.255.0,192.0.2.1," + name +
         ",x,x,192.0.2.53,192.0.2.54,x,ddns.example.net,x,NULL,NULL,V1";
}
QByteArray k8Reply(const QByteArray &name)
{
  QByteArray d(8 + 4 + 128, '\0');
  d[0] = d[1] = '\x10';
  qToLittleEndian<quint16>(0x8F01, d.data() + 2); // search reply
  qToLittleEndian<quint16>(4 + 128, d.data() + 6);
  d.replace(12, 7, "1.2.3.4");
  d.replace(12 + 88, 6, QByteArray::fromHex("001122334455"));
  d.replace(12 + 104, name.size(), name);
  return d;
}
QByteArray wReply(const QByteArray &name)
{
  QByteArray d(23 + 65, '\0');
  d.replace(0, 4, "MO_I");
  d[4] = 1;   // search reply
  d[15] = 65; // body length
  d.replace(23, 12, "AABBCCDDEEFF");
  d.replace(36, name.size(), name);
  return d;
}

} // namespace

class TestCameraTexts : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void cleanupTestCase() { AnsiCodec::instance().setCodePage(u"System"_s); }

  void nameArrivesAndGoesBackByteForByte_data()
  {
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("expected");
    const std::pair<const char *, QByteArray> names[] = {
        {"Latin-1", kLatin1Name}, {"GBK", kGbkName}, {"UTF-8", kUtf8Name}};
    const std::pair<const char *, int> families[] = {{"K9", FamilyType::K9},
                                                     {"K5", FamilyType::K5},
                                                     {"W4", FamilyType::W4},
                                                     {"K8", FamilyType::K8},
                                                     {"W", FamilyType::W}};
    for (const auto &[familyName, family] : families) {
      for (const QString &page : {u"UTF-8"_s, u"GBK"_s}) {
        for (const auto &[what, name] : names) {
          QByteArray expected = name;
          // W cameras send UTF-8, which the record holds in the code page; other bytes stay.
          if (family == FamilyType::W && name == kUtf8Name && page == u"GBK")
            expected = kGbkName;
          QTest::addRow("%s, %s name, code page %s", familyName, what, qPrintable(page))
              << family << page << name << expected;
        }
      }
    }
  }
  void nameArrivesAndGoesBackByteForByte()
  {
    QFETCH(int, family);
    QFETCH(QString, codePage);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, expected);
    QVERIFY(AnsiCodec::instance().setCodePage(codePage));

    TDevInfo dev;
    switch (family) {
    case FamilyType::K9: {
      const K9Codec::Message m = K9Codec::Parse(k9Reply(name));
      QCOMPARE(m.kind, K9Codec::Kind::SearchReply);
      dev = m.dev;
      break;
    }
    case FamilyType::K5: {
      const auto d = K5Codec::ParseReply(k5Reply(name), kClient);
      QVERIFY(d);
      dev = *d;
      break;
    }
    case FamilyType::W4: {
      const W4Codec::Message m = W4Codec::Parse(w4Reply(name));
      QCOMPARE(m.kind, W4Codec::Kind::SearchReply);
      dev = m.dev;
      break;
    }
    case FamilyType::K8: {
      const K8Codec::Message m = K8Codec::Parse(k8Reply(name));
      QCOMPARE(m.kind, K8Codec::Kind::SearchReply);
      dev = m.dev;
      break;
    }
    case FamilyType::W: {
      const auto d = WCodec::ParseReply(wReply(name));
      QVERIFY(d);
      dev = *d;
      break;
    }
    }
    QCOMPARE(dev.szName.toHex(' '), expected.toHex(' '));

    // The set commands carry the record's texts as they are.
    if (family == FamilyType::K9) {
      const K9Codec::SetCommand cmd = K9Codec::BuildSetCommand(dev, dev.szIP, "pw");
      QVERIFY2(cmd.datagram.contains(QByteArray("\r\n-name " + name + "\r\n")),
               cmd.datagram.toHex(' ').constData());
    } else if (family == FamilyType::W4) {
      const W4Codec::Commands cmds =
          W4Codec::BuildSetCommands(dev, dev, "admin", "pw", W4Codec::ScrambleKey{});
      QVERIFY(cmds.error.isEmpty());
      QVERIFY(cmds.credentials.contains(QByteArray(',' + name + ',')));
      QVERIFY(cmds.settings.contains(QByteArray(',' + name + ",null,null,")));
    } else if (family == FamilyType::K8) {
      const QByteArray modify = K8Codec::ModifyRequest(K8Codec::Command::Modify, dev, dev);
      QCOMPARE(modify.mid(8 + 128 + 104, name.size()), name);
    }
  }

  // The K8 and W login probe may set the name to itself only when the record holds the name
  // the camera reported, whole: never after a cut, a code page that changed it, or for none.
  void fullNameForTheProbe_data()
  {
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("whole");
    const QByteArray chinese = u"\u5b9e\u9a8c\u5ba4"_s.toUtf8(); // 9 bytes
    QTest::newRow("K8 ASCII") << FamilyType::K8 << u"GBK"_s << QByteArray("Hof 1") << true;
    QTest::newRow("K8 23 bytes") << FamilyType::K8 << u"GBK"_s << QByteArray(23, 'n') << true;
    QTest::newRow("K8 24 bytes may be cut") << FamilyType::K8 << u"GBK"_s << QByteArray(30, 'n') << false;
    QTest::newRow("K8 GBK bytes go out as other UTF-8") << FamilyType::K8 << u"GBK"_s << kGbkName << false;
    QTest::newRow("K8 UTF-8 with a UTF-8 code page") << FamilyType::K8 << u"UTF-8"_s << kUtf8Name << true;
    QTest::newRow("K8 Latin-1 byte with a UTF-8 code page")
        << FamilyType::K8 << u"UTF-8"_s << kLatin1Name << false;
    QTest::newRow("K8 none") << FamilyType::K8 << u"GBK"_s << QByteArray() << false;
    QTest::newRow("W ASCII") << FamilyType::W << u"windows-1252"_s << QByteArray("Yard") << true;
    QTest::newRow("W UTF-8 kept with a UTF-8 code page") << FamilyType::W << u"UTF-8"_s << chinese << true;
    QTest::newRow("W name the code page cannot hold")
        << FamilyType::W << u"windows-1252"_s << chinese << false;
    QTest::newRow("W name the code page turned into GBK") << FamilyType::W << u"GBK"_s << chinese << false;
    QTest::newRow("W 20 bytes") << FamilyType::W << u"GBK"_s << QByteArray(20, 'n') << true;
    QTest::newRow("W 21 bytes may be cut") << FamilyType::W << u"GBK"_s << QByteArray(21, 'n') << false;
    QTest::newRow("W not UTF-8 at all") << FamilyType::W << u"UTF-8"_s << kGbkName << false;
    QTest::newRow("W a character GBK lacks became \"?\"")
        << FamilyType::W << u"GBK"_s << u"Cam \u0e01"_s.toUtf8() << false;
    QTest::newRow("W a question mark of its own, GBK")
        << FamilyType::W << u"GBK"_s << QByteArray("Cam?") << false;
    QTest::newRow("W a question mark of its own, UTF-8")
        << FamilyType::W << u"UTF-8"_s << QByteArray("Cam?") << true;
  }
  void fullNameForTheProbe()
  {
    QFETCH(int, family);
    QFETCH(QString, codePage);
    QFETCH(QByteArray, name);
    QFETCH(bool, whole);
    QVERIFY(AnsiCodec::instance().setCodePage(codePage));
    const std::optional<TDevInfo> dev =
        family == FamilyType::K8 ? std::optional(K8Codec::Parse(k8Reply(name.left(K8Codec::kNameWidth))).dev)
                                 : WCodec::ParseReply(wReply(name.left(WCodec::kNameWidth)));
    QVERIFY(dev);
    const std::optional<QByteArray> full = FullCameraName(*dev);
    QCOMPARE(full.has_value(), whole);
    if (whole)
      QCOMPARE(*full, name); // the bytes the camera reported
  }

  void noOtherFamilyProbesWithItsName()
  {
    TDevInfo dev;
    dev.szName = "Gate";
    for (int family : {FamilyType::K9, FamilyType::K5, FamilyType::W4}) {
      dev.nDevType = family;
      QVERIFY(!FullCameraName(dev));
    }
  }

  // A K9 key found after non-ASCII text drops its characters, not its bytes.
  void k9KeyAfterMultiByteText()
  {
    QVERIFY(AnsiCodec::instance().setCodePage(u"GBK"_s));
    const K9Codec::Message m =
        K9Codec::Parse(QByteArray("REPLY * CTP/1.0\r\n\xD6\xD0-ip 1.2.3.4\r\n-mac m\r\n"));
    // "中-ip 1.2.3.4" loses "中-i": three characters, four bytes.
    QCOMPARE(m.dev.szIP, QByteArray("p 1.2.3.4"));
  }
};

QTEST_GUILESS_MAIN(TestCameraTexts)
#include "tst_cameratexts.moc"
