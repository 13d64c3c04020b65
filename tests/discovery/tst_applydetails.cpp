/*
 * Tests CollectDetails, which writes the contents of a details pane, a DetailsInput, into a camera
 * record. Each test builds a record with camera(), fills the input from it with DetailsOf, edits
 * what it is about and checks the result code and the record. Since the input starts from the
 * record's own values, whatever a test leaves alone shows what happens to an unedited field.
 * CollectDetails can change the input as well as the record, as the W4 test checks.
 */
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/set/ApplyDetails.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
TDevInfo camera(int type, std::uint8_t ipAss)
{
  TDevInfo r;
  r.nDevType = type;
  r.szName = "cam";
  r.Port = 80;
  r.IpAss = ipAss;
  r.szIP = "192.0.2.10";
  r.szSubMask = "255.255.255.0";
  r.szGateway = "192.0.2.1";
  r.szDnsServer = "192.0.2.53";
  // nCHCount starts at 1 only for IpAss 1. "K9 fixed" therefore starts from 1 and must still have
  // it, while "K5 fixed" must bring it down to 0.
  r.nCHCount = ipAss == 1 ? 1 : 0;
  return r;
}
} // namespace

class TestApplyDetails : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void unchangedPaneKeepsTheRecord()
  {
    // W4 is absent: it turns an empty second DNS server, as this record has, into a space.
    for (int type : {FamilyType::K9, FamilyType::K5, FamilyType::K8, FamilyType::W}) {
      const TDevInfo old = camera(type, 0);
      TDevInfo n = old;
      DetailsInput in = DetailsOf(old);
      QCOMPARE(CollectDetails(n, in), CollectResult::Ok);
      QVERIFY2(FieldsEqual(n, old,
                           FieldSet{DevField::szName, DevField::Port, DevField::IpAss, DevField::nCHCount,
                                    DevField::szIP, DevField::szSubMask, DevField::szGateway,
                                    DevField::szDnsServer, DevField::szDnsServer2}),
               Family(type).code);
    }
  }

  // What the network-type box does to IpAss (and to the K5 DHCP value), per family.
  void networkType_data()
  {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("oldIpAss");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("ipAss");
    QTest::addColumn<int>("chCount");
    QTest::newRow("K9 dynamic") << FamilyType::K9 << 0 << NetType::Dynamic << 1 << 0;
    QTest::newRow("K9 fixed") << FamilyType::K9 << 1 << NetType::Fixed << 0 << 1;
    QTest::newRow("K9 no choice means fixed") << FamilyType::K9 << 2 << NetType::None << 0 << 0;
    QTest::newRow("K5 dynamic sets its DHCP value") << FamilyType::K5 << 0 << NetType::Dynamic << 1 << 1;
    QTest::newRow("K5 fixed clears it") << FamilyType::K5 << 1 << NetType::Fixed << 0 << 0;
    QTest::newRow("K8 dynamic") << FamilyType::K8 << 0 << NetType::Dynamic << 1 << 0;
    QTest::newRow("W index 0 means neither") << FamilyType::W << 0 << 0 << 2 << 0;
    QTest::newRow("W dynamic") << FamilyType::W << 0 << NetType::Dynamic << 1 << 0;
    // Starting from 2 tells "left alone" apart from "written as fixed", which would give 0.
    QTest::newRow("W fixed leaves it") << FamilyType::W << 2 << NetType::Fixed << 2 << 0;
    QTest::newRow("W4 no choice leaves it") << FamilyType::W4 << 1 << NetType::None << 1 << 1;
  }
  void networkType()
  {
    QFETCH(int, type);
    QFETCH(int, oldIpAss);
    QFETCH(int, index);
    QFETCH(int, ipAss);
    QFETCH(int, chCount);
    TDevInfo n = camera(type, std::uint8_t(oldIpAss));
    DetailsInput in = DetailsOf(n);
    // Set after DetailsOf, so the index is the one value not taken from the record.
    in.netTypeIndex = index;
    QCOMPARE(CollectDetails(n, in), CollectResult::Ok);
    QCOMPARE(int(n.IpAss), ipAss);
    QCOMPARE(n.nCHCount, chCount);
  }

  void textsAndPort()
  {
    TDevInfo n = camera(FamilyType::K9, 0);
    DetailsInput in = DetailsOf(n);
    in.name = u"  Hof 前门 "_s;
    in.ip = u" 192.0.2.9"_s;
    in.httpPort = u" 8080 "_s;
    QCOMPARE(CollectDetails(n, in), CollectResult::Ok);
    QCOMPARE(n.szName, ToAnsi(u"Hof 前门"_s));  // the name is trimmed
    QCOMPARE(n.szIP, QByteArray(" 192.0.2.9")); // addresses go as they stand
    QCOMPARE(n.Port, 8080);

    in.httpPort = u"  "_s;
    // The input still holds the new name, so a record that stays "cam" shows that a missing port
    // fails before the name is written.
    TDevInfo untouched = camera(FamilyType::K9, 0);
    QCOMPARE(CollectDetails(untouched, in), CollectResult::MissingHttpPort);
    QCOMPARE(untouched.szName, QByteArray("cam"));
    // Past 65535, the highest port: a different result from a blank one.
    in.httpPort = u"70000"_s;
    QCOMPARE(CollectDetails(untouched, in), CollectResult::BadHttpPort);
  }

  // Bytes the code page cannot show (a Latin-1 "Café" under UTF-8) survive a set that did not
  // touch them; a name the user typed is sent as typed.
  void uneditedTextsKeepTheCamerasBytes()
  {
    // Made before the switch, so the shared codec gets its code page back even when a failed check
    // returns early.
    const auto restore = qScopeGuard([] { AnsiCodec::instance().setCodePage(u"System"_s); });
    QVERIFY(AnsiCodec::instance().setCodePage(u"UTF-8"_s));
    // In UTF-8, E9 opens a three-byte sequence; nothing follows it here, so the bytes cannot be
    // decoded.
    const QByteArray latin1Name("Caf\xE9", 4);
    TDevInfo old = camera(FamilyType::K9, 0);
    old.szName = " " + latin1Name + " ";
    old.szGateway = QByteArray("192.0.2.\xFF", 9);
    QVERIFY2(ToAnsi(FromAnsi(old.szName)) != old.szName, "the fixture must not survive a round trip");
    TDevInfo n = old;
    DetailsInput in = DetailsOf(old);
    in.ip = u"192.0.2.77"_s;
    QCOMPARE(CollectDetails(n, in), CollectResult::Ok);
    QCOMPARE(n.szName, latin1Name); // trimmed, but byte for byte
    QCOMPARE(n.szGateway, old.szGateway);
    QCOMPARE(n.szIP, QByteArray("192.0.2.77"));

    // The same word, but now typed: it is encoded in UTF-8, where é takes two bytes instead of the
    // camera's one.
    in.name = u"Café"_s;
    QCOMPARE(CollectDetails(n, in), CollectResult::Ok);
    QCOMPARE(n.szName, ToAnsi(u"Café"_s));
  }

  void w4NeverSendsAnEmptySecondaryDns()
  {
    TDevInfo n = camera(FamilyType::W4, 0);
    DetailsInput in = DetailsOf(n);
    QVERIFY(in.dns2.isEmpty());
    QCOMPARE(CollectDetails(n, in), CollectResult::Ok);
    QCOMPARE(n.szDnsServer2, QByteArray(" "));
    QCOMPARE(in.dns2, u" "_s); // the box shows it too
    // The space belongs to W4; K9 keeps an empty second server empty.
    TDevInfo k9 = camera(FamilyType::K9, 0);
    DetailsInput k9in = DetailsOf(k9);
    QCOMPARE(CollectDetails(k9, k9in), CollectResult::Ok);
    QVERIFY(k9.szDnsServer2.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestApplyDetails)
#include "tst_applydetails.moc"
