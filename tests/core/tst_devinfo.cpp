/*
 * Checks the device record and the tables that describe it: the names and order of its fields,
 * copying and comparing by field set, the codes and row keys of the camera families, and the K8
 * DHCP flag. Families are looked up by the number in nDevType, and the family entry then decides
 * which field of the record becomes the row key. The slots build their own records and only read
 * the shared family tables, so their order does not matter.
 */
#include "core/DevInfo.h"
#include "core/Families.h"
#include "core/FieldMeaning.h"
#include "core/OnvifData.h"

#include <QTest>

#include <set>

using namespace Qt::StringLiterals;

class TestDevInfo : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void fieldsInDeclaredOrder()
  {
    // The position in this array is the numeric value of the DevField entry, so inserting or
    // moving a field breaks the comparison from that place on.
    const char *const expected[] = {
        "Uid",        "nVer",         "nDevType",       "szMac",        "szFmtMac",
        "szSN",       "szName",       "szVersion",      "szIP",         "szSubMask",
        "szGateway",  "szMultiIP",    "bDnsServerAuto", "szDnsServer",  "szDnsServer2",
        "Port",       "DataPort",     "MultiPort",      "IpAss",        "szDDnsUser",
        "szDDnsPwd",  "szDDnsServer", "szDDnsHost",     "nDDNSPort",    "nLoginDDNSInterval",
        "nDnsType",   "nBaud",        "nResolution",    "nOutdoorMode", "szPPPoeUser",
        "szPPPoePwd", "szAcc",        "szPwd",          "nCHCount",     "nCnt",
        "pData"};
    QCOMPARE(kDevFieldCount, 36);
    for (int i = 0; i < kDevFieldCount; ++i)
      QCOMPARE(DevFieldName(static_cast<DevField>(i)), expected[i]);
    // The widths the wire formats rely on.
    static_assert(sizeof(TDevInfo::Port) == 2 && sizeof(TDevInfo::IpAss) == 1 && sizeof(TDevInfo::nCnt) == 4);
  }

  void copyIsDeepAndClearEmpties()
  {
    TDevInfo a;
    a.szName = "cam";
    a.Port = 8080;
    a.nDevType = FamilyType::K9;
    TDevInfo b = a;
    // Writing through the copy must not reach the original, although QByteArray shares its data
    // until one side is changed.
    b.szName[0] = 'X';
    QCOMPARE(a.szName, QByteArray("cam"));
    b.Clear();
    QVERIFY(b.szName.isEmpty());
    QCOMPARE(b.Port, 0);
    QCOMPARE(b.nDevType, 0);
    QVERIFY(b.pData == nullptr);
  }

  void fieldSetCompareAndCopy()
  {
    TDevInfo a, b;
    a.szIP = "10.0.0.1";
    b.szIP = "10.0.0.2";
    a.szName = b.szName = "same";
    const FieldSet name{DevField::szName};
    const FieldSet nameAndIp{DevField::szName, DevField::szIP};
    QVERIFY(FieldsEqual(a, b, name));
    QVERIFY(!FieldsEqual(a, b, nameAndIp));
    // With no fields to compare, two records count as equal even though their addresses differ.
    QVERIFY(FieldsEqual(a, b, FieldSet{}));
    // nCnt is outside the set, so CopyFields() must leave it at 0 in a.
    b.nCnt = 7;
    CopyFields(a, b, nameAndIp);
    QCOMPARE(a.szIP, QByteArray("10.0.0.2"));
    QCOMPARE(a.nCnt, 0); // fields outside the set stay
  }

  void seriesCode_data()
  {
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("0") << 0 << QByteArray("A");
    QTest::newRow("2 W") << 2 << QByteArray("W");
    QTest::newRow("3 K9") << 3 << QByteArray("W3");
    QTest::newRow("5") << 5 << QByteArray("K4");
    // Type 6 is K5 and has no series code, although familyTable() expects "K5" as its export code;
    // the two lookups are not interchangeable.
    QTest::newRow("6 has none") << 6 << QByteArray();
    QTest::newRow("-1") << -1 << QByteArray();
  }
  void seriesCode()
  {
    QFETCH(int, type);
    QFETCH(QByteArray, code);
    QCOMPARE(GetSeriesCode(type), code);
  }

  void familyTable_data()
  {
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QByteArray>("exportCode");
    QTest::addColumn<bool>("keyIsMultiIP");
    QTest::newRow("W") << 2 << QByteArray("W") << QByteArray("W") << false;
    // Caption and export code are separate texts: type 3 is shown as K9 and exported as W3, type 7
    // is shown as N2 and exported as K8.
    QTest::newRow("K9 shows K9, exports W3") << 3 << QByteArray("K9") << QByteArray("W3") << false;
    QTest::newRow("K5 keyed by device ID") << 6 << QByteArray("K5") << QByteArray("K5") << true;
    QTest::newRow("K8 shows N2") << 7 << QByteArray("N2") << QByteArray("K8") << false;
    QTest::newRow("W4") << 8 << QByteArray("W4") << QByteArray("W4") << false;
  }
  void familyTable()
  {
    QFETCH(int, type);
    QFETCH(QByteArray, caption);
    QFETCH(QByteArray, exportCode);
    QFETCH(bool, keyIsMultiIP);
    const FamilyInfo *f = FindFamily(type);
    QVERIFY(f);
    QCOMPARE(QByteArray(f->caption), caption);
    QCOMPARE(QByteArray(f->exportCode), exportCode);
    QCOMPARE(ExportCode(type), exportCode);
    // Both candidates for the key are filled with different texts, so the result shows which field
    // was used.
    TDevInfo rec;
    rec.szMac = "mac";
    rec.szMultiIP = "id";
    QCOMPARE(RowKeyOf(rec, *f), keyIsMultiIP ? QByteArray("id") : QByteArray("mac"));
  }

  // A standard camera is keyed by its endpoint reference, kept beside the record; a reply
  // whose family data differs changes the row, an equal one does not.
  void familyDataKeysTheRow()
  {
    const FamilyInfo &onvif = Family(FamilyType::ONVIF);
    TDevInfo rec;
    rec.nDevType = FamilyType::ONVIF;
    rec.szMac = "mac";
    QVERIFY(RowKeyOf(rec, onvif).isEmpty()); // no endpoint reference: no row
    // Each call creates a new object. Two calls with "hall" give equal contents at different
    // addresses, so the checks below fail if only the pointers are compared.
    auto data = [](const QString &location) {
      return std::make_shared<const OnvifData>(
          OnvifData::Values{u"urn:uuid:1"_s, u"/onvif/device_service"_s, u"HC-1"_s, location, {}, 1});
    };
    rec.familyData = data(u"hall"_s);
    QCOMPARE(RowKeyOf(rec, onvif), QByteArray("urn:uuid:1"));
    TDevInfo same = rec;
    same.familyData = data(u"hall"_s);
    TDevInfo moved = rec;
    moved.familyData = data(u"yard"_s);
    QVERIFY(SameFamilyData(rec, same));
    QVERIFY(!SameFamilyData(rec, moved));
    // A record with family data differs from one without, while two records without any count as
    // the same.
    QVERIFY(!SameFamilyData(rec, TDevInfo{}));
    QVERIFY(SameFamilyData(TDevInfo{}, TDevInfo{}));
  }

  void familiesAreDistinctAndOrdersComplete()
  {
    // A set is used so that the comparison does not depend on the order of the table.
    std::set<int> types;
    for (const FamilyInfo &f : AllFamilies())
      types.insert(f.nDevType);
    QCOMPARE(types, (std::set<int>{FamilyType::W, FamilyType::K9, FamilyType::K5, FamilyType::K8,
                                   FamilyType::W4, FamilyType::ONVIF}));
    QVERIFY(FindFamily(0) == nullptr);
    QVERIFY(FindFamily(4) == nullptr);
    // The five of the windows' search order; a family without a place searches after them.
    const std::set<int> finder(kFinderSearchOrder.begin(), kFinderSearchOrder.end());
    // Both orders must hold the same five types, though each may search them in its own sequence.
    const std::set<int> wizard(kWizardSearchOrder.begin(), kWizardSearchOrder.end());
    QCOMPARE(finder.size(), std::size_t(5));
    QVERIFY(finder == wizard);
    for (int type : finder)
      QVERIFY(FindFamily(type));
  }

  // The K8 DHCP flag is one byte, 1 or 0; anything else has not been reported.
  void k8DhcpFlag_data()
  {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("expected"); // -1 unknown
    QTest::newRow("on") << QByteArray(1, '\1') << 1;
    QTest::newRow("off") << QByteArray(1, '\0') << 0;
    QTest::newRow("not reported") << QByteArray() << -1;
    // This is the character "1", byte 31 hex, and not the byte 1, so it counts as unknown.
    QTest::newRow("another byte") << QByteArray("1") << -1;
    QTest::newRow("longer") << QByteArray("\1\0", 2) << -1;
  }

  void k8DhcpFlag()
  {
    QFETCH(QByteArray, field);
    QFETCH(int, expected);
    TDevInfo d;
    // For K8 the flag travels in szPPPoeUser, as a raw byte and not as text.
    d.szPPPoeUser = field;
    const std::optional<bool> dhcp = K8Dhcp(d);
    // Folds the three states into one number so that a single column can hold them: unset gives
    // -1, off 0 and on 1.
    QCOMPARE(dhcp ? int(*dhcp) : -1, expected);
  }
};

QTEST_GUILESS_MAIN(TestDevInfo)
#include "tst_devinfo.moc"
