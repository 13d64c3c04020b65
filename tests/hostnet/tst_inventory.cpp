/*
 * Checks how name server text is split, how an adapter record stores texts in its fixed-width
 * slots and gives them back, and how a list of records becomes the PC's addresses. Each
 * table-driven test is a pair: the slot ending in _data fills the rows and Qt Test runs the slot
 * of the same name once per row. These tests build their records by hand or pass in their own
 * source function, while the last one asks the real system and so checks only the form of what it
 * finds. The code page is shared by the whole process, so the test that switches it also puts it
 * back.
 */
#include "core/AddressText.h"
#include "core/AnsiCodec.h"
#include "core/ByteSlots.h"
#include "hostnet/AdapterInventory.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestInventory : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void splitNameServers_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dns1");
    QTest::addColumn<QString>("dns2");
    QTest::newRow("comma-separated pair") << u"10.0.0.1,8.8.8.8"_s << u"10.0.0.1"_s << u"8.8.8.8"_s;
    // Only a comma divides the two servers. A blank before any comma stays inside DNS 1, whereas a
    // blank after the comma ends DNS 2, as a later row shows.
    QTest::newRow("blank-separated (DHCP form): all in DNS 1")
        << u"10.0.0.1 8.8.8.8"_s << u"10.0.0.1 8.8.8.8"_s << QString();
    QTest::newRow("DNS 2 of 5 characters dropped") << u"10.0.0.1,8.8.8"_s << u"10.0.0.1"_s << QString();
    // 7 characters is the length of the shortest dotted IPv4 address, four digits and three dots.
    QTest::newRow("DNS 2 of 7 characters kept") << u"10.0.0.1,1.1.1.1"_s << u"10.0.0.1"_s << u"1.1.1.1"_s;
    QTest::newRow("DNS 2 ends at a blank") << u"10.0.0.1,8.8.8.8 9.9.9.9"_s << u"10.0.0.1"_s << u"8.8.8.8"_s;
    QTest::newRow("three servers: third ignored")
        << u"10.0.0.1,8.8.8.8,9.9.9.9"_s << u"10.0.0.1"_s << u"8.8.8.8"_s;
    QTest::newRow("single server") << u"10.0.0.1"_s << u"10.0.0.1"_s << QString();
    QTest::newRow("trailing comma") << u"10.0.0.1,"_s << u"10.0.0.1"_s << QString();
    // The position counts: an empty first part stays empty, and the second server does not move up
    // into DNS 1.
    QTest::newRow("leading comma") << u",8.8.8.8"_s << QString() << u"8.8.8.8"_s;
    QTest::newRow("empty") << QString() << QString() << QString();
  }
  void splitNameServers()
  {
    QFETCH(QString, text);
    QFETCH(QString, dns1);
    QFETCH(QString, dns2);
    const NameServerPair pair = SplitNameServers(text);
    QCOMPARE(pair.dns1, dns1);
    QCOMPARE(pair.dns2, dns2);
  }

  void valueSlots_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("readBack");
    QTest::newRow("address") << u"192.168.1.10"_s << QByteArray("192.168.1.10");
    QTest::newRow("empty") << QString() << QByteArray();
    // The slot holds UTF-16, so 63 characters take 126 bytes and the terminator two more; a 64th
    // character would take the terminator's place.
    QTest::newRow("63 characters: fits") << QString(63, u'x') << QByteArray(63, 'x');
    QTest::newRow("64 characters: cut") << QString(64, u'x') << QByteArray(63, 'x');
    QTest::newRow("far too long: cut") << QString(500, u'x') << QByteArray(63, 'x');
  }
  void valueSlots()
  {
    QFETCH(QString, text);
    QFETCH(QByteArray, readBack);
    using Setter = void (AdapterRecord::*)(QStringView);
    using Slot = std::array<char, AdapterRecord::kValueWidth> AdapterRecord::*;
    // Pairs each setter with the array it must fill, so one loop puts all five slots through the
    // same checks. A setter that wrote into another slot would leave the '?' bytes in its own and
    // fail.
    const std::pair<Setter, Slot> all[] = {{&AdapterRecord::setGateway, &AdapterRecord::szGateway},
                                           {&AdapterRecord::setIP, &AdapterRecord::szIP},
                                           {&AdapterRecord::setMask, &AdapterRecord::szMask},
                                           {&AdapterRecord::setDns1, &AdapterRecord::szDns1},
                                           {&AdapterRecord::setDns2, &AdapterRecord::szDns2}};
    for (const auto &[set, slot] : all) {
      AdapterRecord record;
      (record.*slot).fill('?'); // a rewrite must not leave old bytes behind
      (record.*set)(text);
      const auto &bytes = record.*slot;
      const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
      QCOMPARE(ByteBufToStr(view), readBack);
      QCOMPARE(ByteBufToStrAll(view), readBack); // zero-filled after the text
      QCOMPARE(bytes[bytes.size() - 2], '\0');   // the terminator always fits
      QCOMPARE(bytes[bytes.size() - 1], '\0');
      if (!text.isEmpty())
        QCOMPARE(bytes[1], '\0'); // UTF-16: the high byte of an ASCII character
    }
    AdapterRecord record;
    record.setIP(text);
    record.setGateway(u"gw"_s);
    QCOMPARE(record.ip(), readBack); // the accessors read the slot they name
    QCOMPARE(record.gateway(), QByteArray("gw"));
  }

  void nameSlot_data()
  {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("readBack");
    QTest::newRow("8-bit text kept as is")
        << QByteArray("Ethernet \xe4\xb8\xad") << QByteArray("Ethernet \xe4\xb8\xad");
    // 256 is the longest name that comes back whole; the next row shows 400 cut to the same
    // length.
    QTest::newRow("256 characters: fits") << QByteArray(256, 'n') << QByteArray(256, 'n');
    QTest::newRow("longer: cut to what readers take") << QByteArray(400, 'n') << QByteArray(256, 'n');
    QTest::newRow("empty") << QByteArray() << QByteArray();
  }
  void nameSlot()
  {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, readBack);
    AdapterRecord record;
    // Filled with a non-zero byte so that the checks below notice if the setter leaves the end of
    // the slot unwritten.
    record.szName.fill('?');
    record.setName(name);
    QCOMPARE(record.name(), readBack);
    QCOMPARE(record.szName.back(), '\0');
    QCOMPARE(ByteBufToStr(QByteArrayView(record.szName.data(), qsizetype(record.szName.size()))), readBack);
  }

  void recordWithoutAddressIsNotKept()
  {
    AdapterRecord record;
    QVERIFY(!record.hasAddress());
    record.setIP(u"0.0.0.0"_s); // a DHCP adapter without a lease
    QVERIFY(!record.hasAddress());
    record.setIP(u"10.0.0.2"_s);
    QVERIFY(record.hasAddress());
  }

  void freeAdapterListEmptiesTheList()
  {
    AdapterList list;
    list.push_back(std::make_unique<AdapterRecord>());
    list.push_back(std::make_unique<AdapterRecord>());
    FreeAdapterList(list);
    QVERIFY(list.empty());
  }

  // The addresses a set is checked against: the adapter's 8-bit name decoded, address and mask
  // as the records hold them, and read afresh on every call (an adapter plugged in after the
  // window opened counts for the next set).
  void pcAddressesNowReadsTheSourceEachTime()
  {
    // A failed check returns from the test at once, so the guard, not a last line, has to restore
    // the code page for the tests that follow.
    const auto restore = qScopeGuard([] { AnsiCodec::instance().setCodePage(u"System"_s); });
    QVERIFY(AnsiCodec::instance().setCodePage(u"GBK"_s));
    int plugged = 1;
    // Captures the count by reference: raising it to 2 below changes what the same source yields
    // on the next call, which a result kept from the first call would miss.
    auto source = [&plugged](AdapterList &list) {
      for (int i = 0; i < plugged; ++i) {
        auto r = std::make_unique<AdapterRecord>();
        r->setName(ToAnsi(i == 0 ? u"以太网"_s : u"usb%1"_s.arg(i)));
        r->setIP(u"192.0.2.%1"_s.arg(5 + i));
        r->setMask(u"255.255.255.0"_s);
        list.push_back(std::move(r));
      }
      return true;
    };
    QCOMPARE(PcAddressesNow(source),
             (std::vector<PcAddress>{{u"以太网"_s, u"192.0.2.5"_s, u"255.255.255.0"_s}}));
    plugged = 2;
    QCOMPARE(PcAddressesNow(source),
             (std::vector<PcAddress>{{u"以太网"_s, u"192.0.2.5"_s, u"255.255.255.0"_s},
                                     {u"usb1"_s, u"192.0.2.6"_s, u"255.255.255.0"_s}}));
    // A source that reports failure gives an empty result.
    QVERIFY(PcAddressesNow([](AdapterList &) { return false; }).empty());
  }

  // The running system: whatever it has (a namespace may have no adapter), each record is usable.
  void liveInventory()
  {
    AdapterList list;
    // A failed enumeration only warns, because it depends on the machine. The loop still checks
    // whatever was listed and passes on an empty list.
    const bool ok = GetAdapterList(list);
    if (!ok)
      qWarning("the system's adapter enumeration failed");
    for (const auto &record : list) {
      const QByteArray ip = record->ip();
      QVERIFY2(IsValidIPv4(ip) && ip != "0.0.0.0", ip.constData());
      QVERIFY2(!ip.startsWith("127."), ip.constData());
      // A missing gateway is allowed, but one that is present must be a valid IPv4 address.
      QVERIFY(record->gateway().isEmpty() || IsValidIPv4(record->gateway()));
    }
  }
};

QTEST_GUILESS_MAIN(TestInventory)
#include "tst_inventory.moc"
