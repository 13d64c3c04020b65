/*
 * Checks how typed search targets turn into ranges of IPv4 addresses held as 32-bit numbers. The
 * table test gives ParseEntry one entry per row and expects either a single range or a refusal
 * whose text contains a given fragment. The list test gives Parse a whole string and looks at the
 * order of the ranges, the address count and membership. Both entry points return a TargetList,
 * which carries either ranges or an error, and a refused one must have no ranges.
 */
#include "core/SearchTargets.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Puts the first octet in the top byte, so numeric order is address order: ip(192, 0, 2, 10) is
// 0xC000020A. The cast comes before the shift because 192 << 24 does not fit a signed int. Octets
// must be 0 to 255, or they spill into their neighbour.
constexpr std::uint32_t ip(int a, int b, int c, int d)
{
  return (std::uint32_t(a) << 24) | (std::uint32_t(b) << 16) | (std::uint32_t(c) << 8) | std::uint32_t(d);
}

} // namespace

class TestSearchTargets : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void entries_data()
  {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<quint32>("first"); // both 0: refused
    QTest::addColumn<quint32>("last");
    QTest::addColumn<QString>("reason"); // part of the refusal

    QTest::newRow("single") << u"198.51.100.7"_s << ip(198, 51, 100, 7) << ip(198, 51, 100, 7) << QString();
    QTest::newRow("range") << u"192.0.2.10-192.0.2.40"_s << ip(192, 0, 2, 10) << ip(192, 0, 2, 40)
                           << QString();
    QTest::newRow("range of one") << u"192.0.2.9-192.0.2.9"_s << ip(192, 0, 2, 9) << ip(192, 0, 2, 9)
                                  << QString();
    QTest::newRow("/24 without network and broadcast")
        << u"198.51.100.0/24"_s << ip(198, 51, 100, 1) << ip(198, 51, 100, 254) << QString();
    // The host bits are dropped first: .77 lies in the block .0 to .255, and taking off both ends
    // leaves .1 to .254.
    QTest::newRow("/24 given by a host inside it")
        << u"198.51.100.77/24"_s << ip(198, 51, 100, 1) << ip(198, 51, 100, 254) << QString();
    QTest::newRow("/16, the largest")
        << u"198.18.0.0/16"_s << ip(198, 18, 0, 1) << ip(198, 18, 255, 254) << QString();
    // The block is .4 to .7; without .4 and .7 two hosts remain.
    QTest::newRow("/30 keeps two hosts")
        << u"192.0.2.4/30"_s << ip(192, 0, 2, 5) << ip(192, 0, 2, 6) << QString();
    // Only .4 and .5 are in the block, so taking off both ends would leave nothing; both are kept.
    QTest::newRow("/31 has no broadcast")
        << u"192.0.2.4/31"_s << ip(192, 0, 2, 4) << ip(192, 0, 2, 5) << QString();
    QTest::newRow("/32 is one host") << u"192.0.2.4/32"_s << ip(192, 0, 2, 4) << ip(192, 0, 2, 4)
                                     << QString();
    QTest::newRow("loopback for tests")
        << u"127.0.0.2-127.0.0.9"_s << ip(127, 0, 0, 2) << ip(127, 0, 0, 9) << QString();

    QTest::newRow("/15 too large") << u"198.18.0.0/15"_s << 0u << 0u << u"/16"_s;
    QTest::newRow("/0 too large") << u"0.0.0.0/0"_s << 0u << 0u << u"/16"_s;
    // Both ends count, so this is 65537 addresses, one over the limit; the next row ends one
    // address earlier and passes. An explicit range also keeps its .0 and .255 ends, unlike a
    // block.
    QTest::newRow("range over a /16") << u"10.0.0.0-10.1.0.0"_s << 0u << 0u << u"65536"_s;
    QTest::newRow("range of exactly 65536")
        << u"10.0.0.0-10.0.255.255"_s << ip(10, 0, 0, 0) << ip(10, 0, 255, 255) << QString();
    QTest::newRow("range backwards") << u"192.0.2.40-192.0.2.10"_s << 0u << 0u << u"ends before"_s;
    QTest::newRow("prefix 33") << u"192.0.2.0/33"_s << 0u << 0u << u"block"_s;
    QTest::newRow("prefix missing") << u"192.0.2.0/"_s << 0u << 0u << u"block"_s;
    QTest::newRow("name") << u"camera.example"_s << 0u << 0u << u"IPv4"_s;
    QTest::newRow("three parts") << u"192.0.2"_s << 0u << 0u << u"IPv4"_s;
    QTest::newRow("limited broadcast") << u"255.255.255.255"_s << 0u << 0u << u"broadcast"_s;
    QTest::newRow("multicast group") << u"239.255.255.250"_s << 0u << 0u << u"multicast"_s;
    // The first address is an ordinary one and only the end reaches multicast, so looking at the
    // start alone would let this through.
    QTest::newRow("range into multicast") << u"223.255.255.250-224.0.0.5"_s << 0u << 0u << u"multicast"_s;
    QTest::newRow("this network") << u"0.0.0.9"_s << 0u << 0u << u"0.x.x.x"_s;
  }
  void entries()
  {
    QFETCH(QString, entry);
    QFETCH(quint32, first);
    QFETCH(quint32, last);
    QFETCH(QString, reason);
    const TargetList r = SearchTargets::ParseEntry(entry);
    // An empty reason marks a row that must parse; first and last are compared only then.
    if (reason.isEmpty()) {
      QVERIFY2(r.ok(), qPrintable(r.error));
      QCOMPARE(r.ranges, (QList<TargetRange>{{first, last}}));
    } else {
      QVERIFY(!r.ok());
      QVERIFY(r.ranges.isEmpty());
      QVERIFY2(r.error.contains(reason), qPrintable(r.error));
      QVERIFY2(r.error.contains(entry), qPrintable(r.error)); // the user sees which one
    }
  }

  void listOfEntries()
  {
    // Comma, semicolon and line break all separate entries here, while the blanks around the dash
    // must not split the range in two.
    const TargetList r =
        SearchTargets::Parse(u" 10.1.2.0/24, 10.1.3.7;192.0.2.1 - 192.0.2.3\n198.51.100.9 "_s);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.ranges, (QList<TargetRange>{{ip(10, 1, 2, 1), ip(10, 1, 2, 254)},
                                           {ip(10, 1, 3, 7), ip(10, 1, 3, 7)},
                                           {ip(192, 0, 2, 1), ip(192, 0, 2, 3)},
                                           {ip(198, 51, 100, 9), ip(198, 51, 100, 9)}}));
    // 254 hosts of the /24, one single address, three in the inclusive range and one more: 259.
    QCOMPARE(r.count(), 254u + 1 + 3 + 1);
    QVERIFY(r.contains(ip(192, 0, 2, 2)));
    // The broadcast address of the /24 was left out of its range, so it must not count as a target
    // either.
    QVERIFY(!r.contains(ip(10, 1, 2, 255)));

    // One bad entry refuses the whole list: a half-taken list would search what the user
    // did not mean.
    const TargetList bad = SearchTargets::Parse(u"10.1.2.0/24 10.0.0.0/8"_s);
    QVERIFY(!bad.ok());
    QVERIFY(bad.ranges.isEmpty());
    // Blank text names no target, which is not an error.
    QVERIFY(SearchTargets::Parse(u"  "_s).ok());
  }
};

QTEST_APPLESS_MAIN(TestSearchTargets)
#include "tst_searchtargets.moc"
