/*
 * Tests how adapter records are built on Linux from the routing table, the resolver files and the
 * interface list. The two parsers are fed text directly, row by row. The tests above them write
 * small files into a temporary directory and pass it as the root of AdapterSources, so the
 * machine's own files don't influence the result. AppendAdapterRecords then joins these sources
 * with a hand-made interface list. The last test alone asks the running system.
 */
#include "hostnet/AdapterInventoryLinux.h"

#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Gateways = QHash<QString, QString>;

namespace {

const QByteArray kRouteHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// Builds one route line in the column order of kRouteHeader. Addresses are hex words with the
// first octet in the lowest byte: 0102A8C0 holds the bytes C0 A8 02 01 from low to high, which is
// 192.168.2.1. Flags and metric are the same on each line, so the tests turn on destination,
// gateway and mask.
QByteArray routeLine(const QByteArray &iface, const QByteArray &dest, const QByteArray &gateway,
                     const QByteArray &mask = "00000000")
{
  return iface + '\t' + dest + '\t' + gateway + "\t0003\t0\t0\t100\t" + mask + "\t0\t0\t0\n";
}

// Creates the missing parent directories first, as a fresh temporary root has no etc or proc. The
// file is closed when the function returns, so the text is on disk before a parser opens it.
void writeFile(const QString &path, const QByteArray &text)
{
  QVERIFY(QDir().mkpath(QFileInfo(path).path()));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// name, IP, mask, gateway, DNS 1, DNS 2 of each record, as readers see them.
QList<QByteArrayList> rows(const AdapterList &list)
{
  QList<QByteArrayList> out;
  for (const auto &r : list)
    out.append({r->name(), r->ip(), r->mask(), r->gateway(), r->dns1(), r->dns2()});
  return out;
}

} // namespace

class TestLinuxSources : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void defaultGateways_data()
  {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Gateways>("gateways");
    QTest::newRow("empty text") << QByteArray() << Gateways{};
    QTest::newRow("header only") << kRouteHeader << Gateways{};
    QTest::newRow("default route, little-endian words")
        << kRouteHeader + routeLine("eth0", "00000000", "0102A8C0")
        << Gateways{{u"eth0"_s, u"192.168.2.1"_s}};
    QTest::newRow("first default route of an interface wins")
        << kRouteHeader + routeLine("eth0", "00000000", "0100000A") +
               routeLine("eth0", "00000000", "FE00000A") + routeLine("wlan0", "00000000", "0101A8C0")
        << Gateways{{u"eth0"_s, u"10.0.0.1"_s}, {u"wlan0"_s, u"192.168.1.1"_s}};
    QTest::newRow("subnet and host routes are not default")
        << kRouteHeader + routeLine("eth0", "0002A8C0", "00000000", "00FFFFFF") +
               routeLine("eth0", "0102A8C0", "0100000A", "FFFFFFFF")
        << Gateways{};
    QTest::newRow("destination 0 with a mask is not default")
        << kRouteHeader + routeLine("eth0", "00000000", "0100000A", "000000FF") << Gateways{};
    QTest::newRow("default route without a gateway (point-to-point)")
        << kRouteHeader + routeLine("tun0", "00000000", "00000000") +
               routeLine("eth0", "00000000", "0100000A")
        << Gateways{{u"eth0"_s, u"10.0.0.1"_s}};
    // In turn: too few columns, a gateway that is not hex, one of 11 digits that exceeds 32 bits,
    // an empty destination, then blank lines and stray bytes. The last line must still be read:
    // 0104000A is 10.0.4.1.
    QTest::newRow("malformed lines skipped, good ones kept")
        << kRouteHeader + "eth0\t00000000\t0100000A\n" + routeLine("eth1", "00000000", "ZZZZZZZZ") +
               routeLine("eth2", "00000000", "1010000000A") + routeLine("eth3", "", "0100000A") +
               "\n\n\x01\xff\n" + routeLine("eth4", "00000000", "0104000A")
        << Gateways{{u"eth4"_s, u"10.0.4.1"_s}};
  }
  void defaultGateways()
  {
    QFETCH(QByteArray, text);
    QFETCH(Gateways, gateways);
    QCOMPARE(ParseDefaultGateways(text), gateways);
  }

  void nameServers_data()
  {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("servers");
    QTest::newRow("in file order") << QByteArray("nameserver 10.0.0.1\nnameserver 8.8.8.8\n")
                                   << QStringList{u"10.0.0.1"_s, u"8.8.8.8"_s};
    // Both comment signs are covered, and a tab separates as well as a blank. The trailing comment
    // must not become part of the address.
    QTest::newRow("comments and other keywords")
        << QByteArray("# nameserver 1.1.1.1\n; nameserver 2.2.2.2\nsearch lan\noptions edns0\n"
                      "nameserver\t9.9.9.9  # trailing comment\n")
        << QStringList{u"9.9.9.9"_s};
    QTest::newRow("IPv6 servers skipped")
        << QByteArray("nameserver fe80::1%eth0\nnameserver 2001:db8::1\nnameserver 10.0.0.1\n")
        << QStringList{u"10.0.0.1"_s};
    QTest::newRow("no nameserver") << QByteArray("search lan\n") << QStringList{};
    // No address, an octet above 255, a keyword run together with its value, and three parts
    // instead of four.
    QTest::newRow("malformed lines")
        << QByteArray("nameserver\nnameserver 999.1.1.1\nnameserver8.8.8.8\nnameserver 1.2.3\n")
        << QStringList{};
    // The first occurrence keeps its place, and the last line counts although no line break ends
    // it.
    QTest::newRow("repeats dropped") << QByteArray(
                                            "nameserver 10.0.0.1\nnameserver 10.0.0.1\nnameserver 10.0.0.2")
                                     << QStringList{u"10.0.0.1"_s, u"10.0.0.2"_s};
  }
  void nameServers()
  {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, servers);
    QCOMPARE(ParseNameServers(text), servers);
  }

  void sourcesUnderRoot_data()
  {
    QTest::addColumn<bool>("withEtc");
    QTest::addColumn<bool>("withResolved");
    QTest::addColumn<QStringList>("servers");
    QTest::newRow("no files") << false << false << QStringList{};
    // The stub's loopback address is reported as it stands when there is no better file.
    QTest::newRow("/etc/resolv.conf") << true << false << QStringList{u"127.0.0.53"_s};
    QTest::newRow("resolved's own file preferred to its stub")
        << true << true << QStringList{u"10.0.0.1"_s, u"10.0.0.2"_s};
  }
  void sourcesUnderRoot()
  {
    QFETCH(bool, withEtc);
    QFETCH(bool, withResolved);
    QFETCH(QStringList, servers);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    if (withEtc)
      writeFile(root.filePath(u"etc/resolv.conf"_s), "nameserver 127.0.0.53\n");
    if (withResolved)
      writeFile(root.filePath(u"run/systemd/resolve/resolv.conf"_s),
                "nameserver 10.0.0.1\nnameserver 10.0.0.2\n");
    const AdapterSources sources{root.path()};
    QCOMPARE(sources.nameServers(), servers);
    QCOMPARE(sources.defaultGateways(), Gateways{}); // no routing table there
  }

  void recordsFromInterfaces()
  {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    writeFile(root.filePath(u"proc/net/route"_s), kRouteHeader + routeLine("eth0", "00000000", "0101A8C0") +
                                                      routeLine("eth4", "00000000", "0100000A"));
    writeFile(root.filePath(u"etc/resolv.conf"_s),
              "nameserver 192.168.1.1\nnameserver 8.8.8.8\nnameserver 9.9.9.9\n");
    const QList<HostInterface> interfaces{
        {u"eth0"_s,
         u"Wired"_s,
         {{u"0.0.0.0"_s, u"0.0.0.0"_s},
          {u"192.168.1.10"_s, u"255.255.255.0"_s},
          {u"192.168.1.11"_s, u"255.255.255.0"_s}}},
        {u"eth1"_s, u"No IPv4"_s, {}},
        {u"eth2"_s, u"Loopback address only"_s, {{u"127.0.0.2"_s, u"255.0.0.0"_s}}},
        {u"eth3"_s, u"Garbage address"_s, {{u"10.0.0"_s, u"255.0.0.0"_s}}},
        {u"wlan0"_s, u"No default route"_s, {{u"10.1.0.5"_s, u"255.255.0.0"_s}}},
        {u"eth4"_s, u"Same address as eth0"_s, {{u"192.168.1.10"_s, u"255.255.255.0"_s}}},
    };
    AdapterList list;
    AppendAdapterRecords(interfaces, AdapterSources{root.path()}, list);
    // Records carry the display name, while routes are found by the interface name. The DNS pair
    // is the same for all three and the third server is left out. An address seen twice still
    // gives two records.
    const QList<QByteArrayList> expected{
        {"Wired", "192.168.1.10", "255.255.255.0", "192.168.1.1", "192.168.1.1", "8.8.8.8"},
        {"No default route", "10.1.0.5", "255.255.0.0", "", "192.168.1.1", "8.8.8.8"},
        {"Same address as eth0", "192.168.1.10", "255.255.255.0", "10.0.0.1", "192.168.1.1", "8.8.8.8"},
    };
    QCOMPARE(rows(list), expected);
  }

  // Nothing caps the list (a fixed buffer once lost every adapter past the eighth).
  void twelveInterfacesAllListed()
  {
    constexpr int kCount = 12;
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QByteArray route = kRouteHeader;
    QList<HostInterface> interfaces;
    for (int i = 1; i <= kCount; ++i) {
      const QByteArray name = "eth" + QByteArray::number(i);
      // Adding i shifted by 16 sets the third octet: for 12 the word is 010C000A, that is
      // 10.0.12.1. The number prints without its leading zero, so it is padded back to 8 digits.
      route += routeLine(name, "00000000",
                         QByteArray::number(0x0100000A + (i << 16), 16).toUpper().rightJustified(8, '0'));
      interfaces.append({QString::fromLatin1(name),
                         QString::fromLatin1(name),
                         {{u"10.0.%1.2"_s.arg(i), u"255.255.255.0"_s}}});
    }
    writeFile(root.filePath(u"proc/net/route"_s), route);
    AdapterList list;
    list.push_back(std::make_unique<AdapterRecord>()); // appends to what the list holds
    AppendAdapterRecords(interfaces, AdapterSources{root.path()}, list);
    // The record put in beforehand stays at index 0, so there are 13 in all and interface i is
    // found at index i.
    QCOMPARE(list.size(), std::size_t(kCount + 1));
    for (int i = 1; i <= kCount; ++i) {
      QCOMPARE(list[std::size_t(i)]->ip(), QByteArray("10.0." + QByteArray::number(i) + ".2"));
      QCOMPARE(list[std::size_t(i)]->gateway(), QByteArray("10.0." + QByteArray::number(i) + ".1"));
    }
  }

  void liveInterfacesLeaveOutLoopback()
  {
    QList<HostInterface> interfaces;
    QVERIFY(ReadHostInterfaces(interfaces)); // every network namespace has its loopback
    // The loopback flag is looked up through Qt by name, so the check does not depend on how
    // ReadHostInterfaces filters.
    for (const HostInterface &iface : interfaces)
      QVERIFY2(
          !QNetworkInterface::interfaceFromName(iface.name).flags().testFlag(QNetworkInterface::IsLoopBack),
          qPrintable(iface.name));
  }
};

QTEST_GUILESS_MAIN(TestLinuxSources)
#include "tst_linuxsources.moc"
