/*
 * Tests the planning of a batch: PlanBatch turns a list of cameras and one BatchSettings into an
 * entry per camera, and ApplyChange puts a BatchChange into a single record. An entry holds the
 * new record in next, the settings it alters in change and what the checks found in problems; a
 * camera that gets no address has the reason in notSent. Settings that BatchSettingsProblem
 * objects to give no entries at all. Cameras, used addresses and the PC's adapters are all passed
 * in as plain data.
 */
#include "core/Families.h"
#include "discovery/set/BatchPlan.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Makes the type known to Qt's meta-type system, through which QTest data columns hold their
// values. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(BatchSettings)

namespace {

TDevInfo camera(int family, const char *ip, const char *name = "cam")
{
  TDevInfo c;
  c.nDevType = family;
  c.szIP = ip;
  c.szSubMask = "255.255.255.0";
  c.szGateway = "192.0.2.1";
  c.szName = name;
  c.Port = 80;
  return c;
}

BatchSettings settings(const QString &start, const QString &mask = u"255.255.255.0"_s)
{
  // Filled by position, so the order of the members in BatchSettings matters. The three left empty
  // are the second DNS server, the port and the name pattern; each camera then keeps its own.
  return {start, mask, u"192.0.2.1"_s, u"192.0.2.53"_s, {}, {}, {}};
}

// One text per entry, in plan order, with "-" for a camera that got no address, so a single
// comparison covers both the addresses and the gaps.
QStringList addressesOf(const std::vector<BatchEntry> &plan)
{
  QStringList out;
  for (const BatchEntry &e : plan)
    out.append(e.notSent.isEmpty() ? QString::fromLatin1(e.next.szIP) : u"-"_s);
  return out;
}

} // namespace

class TestBatchPlan : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void assignsFreeAddressesInListOrder_data()
  {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QStringList>("expected");
    // Four cameras; the PC is 192.0.2.100 and the gateway 192.0.2.1 throughout.
    QTest::newRow("from the start") << u"192.0.2.20"_s << u"255.255.255.0"_s << QStringList{}
                                    << QStringList{u"192.0.2.20"_s, u"192.0.2.21"_s, u"192.0.2.22"_s,
                                                   u"192.0.2.23"_s};
    // A skipped address does not cost a camera its turn: .20 is free, .21 is listed, .22 is free,
    // .23 is listed, then .24 and .25 serve the last two.
    QTest::newRow("listed cameras skipped")
        << u"192.0.2.20"_s << u"255.255.255.0"_s << QStringList{u"192.0.2.21"_s, u"192.0.2.23"_s}
        << QStringList{u"192.0.2.20"_s, u"192.0.2.22"_s, u"192.0.2.24"_s, u"192.0.2.25"_s};
    // .100 is the PC's own address on eth0, passed to PlanBatch below; it is not in the used list.
    QTest::newRow("adapter skipped") << u"192.0.2.99"_s << u"255.255.255.0"_s << QStringList{}
                                     << QStringList{u"192.0.2.99"_s, u"192.0.2.101"_s, u"192.0.2.102"_s,
                                                    u"192.0.2.103"_s};
    // .0 is the network address and .1 the gateway, so the first camera gets .2.
    QTest::newRow("network address and gateway skipped")
        << u"192.0.2.0"_s << u"255.255.255.0"_s << QStringList{}
        << QStringList{u"192.0.2.2"_s, u"192.0.2.3"_s, u"192.0.2.4"_s, u"192.0.2.5"_s};
    // .255 is the broadcast address, so only .253 and .254 are left. The plan does not go back to
    // free addresses below the start; the last two cameras get none.
    QTest::newRow("broadcast never, the subnet runs out")
        << u"192.0.2.253"_s << u"255.255.255.0"_s << QStringList{}
        << QStringList{u"192.0.2.253"_s, u"192.0.2.254"_s, u"-"_s, u"-"_s};
    // The block is .4 to .7: .4 is the network address and .7 the broadcast address, which leaves
    // .5 and .6.
    QTest::newRow("a /30 holds two hosts") << u"192.0.2.4"_s << u"255.255.255.252"_s << QStringList{}
                                           << QStringList{u"192.0.2.5"_s, u"192.0.2.6"_s, u"-"_s, u"-"_s};
    QTest::newRow("across a byte boundary")
        << u"10.1.0.254"_s << u"255.255.0.0"_s << QStringList{u"10.1.1.0"_s}
        << QStringList{u"10.1.0.254"_s, u"10.1.0.255"_s, u"10.1.1.1"_s, u"10.1.1.2"_s};
  }
  void assignsFreeAddressesInListOrder()
  {
    QFETCH(QString, start);
    QFETCH(QString, mask);
    QFETCH(QStringList, used);
    QFETCH(QStringList, expected);
    const std::vector<TDevInfo> cams{
        camera(FamilyType::K9, "192.0.2.200"), camera(FamilyType::K8, "192.0.2.201"),
        camera(FamilyType::W, "192.0.2.202"), camera(FamilyType::W4, "192.0.2.203")};
    BatchSettings s = settings(start, mask);
    if (mask != u"255.255.255.0"_s)
      s.gateway.clear();
    const std::vector<QString> usedList(used.begin(), used.end());
    const std::vector<BatchEntry> plan =
        PlanBatch(cams, s, usedList, {{u"eth0"_s, u"192.0.2.100"_s, u"255.255.255.0"_s}});
    QCOMPARE(addressesOf(plan), expected);
    for (const BatchEntry &e : plan) {
      if (!e.notSent.isEmpty()) {
        QVERIFY2(e.notSent.contains(u"no free address"_s), qPrintable(e.notSent));
        continue;
      }
      QCOMPARE(e.next.szSubMask, mask.toLatin1());
      QCOMPARE(e.next.IpAss, std::uint8_t{0});
    }
  }

  void namesPortAndDnsFollowTheSettings()
  {
    TDevInfo dhcp = camera(FamilyType::K9, "192.0.2.200", "old");
    dhcp.IpAss = 1;
    dhcp.bDnsServerAuto = true;
    BatchSettings s = settings(u"192.0.2.20"_s);
    // {n} is the camera's place in the list counted from 1, and it is replaced wherever it occurs
    // in the pattern.
    s.namePattern = u"Gate {n} / {n}"_s;
    s.httpPort = u"8080"_s;
    s.dns2 = u"192.0.2.54"_s;
    const std::vector<BatchEntry> plan = PlanBatch({dhcp, camera(FamilyType::K8, "192.0.2.201")}, s, {}, {});
    QCOMPARE(plan.size(), 2u);
    QCOMPARE(plan[0].next.szName, "Gate 1 / 1"_ba);
    QCOMPARE(plan[1].next.szName, "Gate 2 / 2"_ba);
    QCOMPARE(plan[0].next.Port, std::uint16_t{8080});
    // A DHCP camera is given a fixed address with the DNS servers typed.
    QCOMPARE(plan[0].next.IpAss, std::uint8_t{0});
    QVERIFY(!plan[0].next.bDnsServerAuto);
    QCOMPARE(plan[0].next.szDnsServer, "192.0.2.53"_ba);
    QCOMPARE(plan[0].next.szDnsServer2, "192.0.2.54"_ba);

    // Without a pattern, a port or a second DNS server each keeps its own.
    TDevInfo own = camera(FamilyType::W, "192.0.2.202", "mine");
    own.szDnsServer2 = "192.0.2.99";
    const std::vector<BatchEntry> keep = PlanBatch({own}, settings(u"192.0.2.20"_s), {}, {});
    QCOMPARE(keep[0].next.szName, "mine"_ba);
    QCOMPARE(keep[0].next.szDnsServer2, "192.0.2.99"_ba);
    QCOMPARE(keep[0].next.Port, std::uint16_t{80});
    // The name and port are absent from the change itself, not merely set to the values they had.
    QVERIFY(!keep[0].change.name && !keep[0].change.httpPort);
  }

  void checksEachPlannedSet()
  {
    // A camera found here but planned into a subnet no adapter is in drops out of sight; a
    // routed one is reached through its router as before. The gateway is checked too.
    TDevInfo local = camera(FamilyType::K9, "192.0.2.200");
    TDevInfo routed = camera(FamilyType::K9, "198.51.100.7");
    routed.nRoutedFrom = 0xC6336407;
    BatchSettings s = settings(u"203.0.113.10"_s);
    const std::vector<PcAddress> pc{{u"eth0"_s, u"192.0.2.100"_s, u"255.255.255.0"_s}};
    const std::vector<BatchEntry> plan = PlanBatch({local, routed}, s, {}, pc);
    // Keeps the order of the problems, so the comparisons below check their order and number as
    // well as their kinds.
    auto kinds = [](const BatchEntry &e) {
      QList<SetProblemKind> k;
      for (const SetProblem &p : e.problems)
        k.append(p.kind);
      return k;
    };
    QCOMPARE(kinds(plan[0]), (QList{SetProblemKind::GatewayOutside, SetProblemKind::NoAdapterInSubnet}));
    QCOMPARE(kinds(plan[1]), QList{SetProblemKind::GatewayOutside});
  }

  void settingsThatCannotPlan_data()
  {
    QTest::addColumn<BatchSettings>("s");
    QTest::addColumn<QString>("names");
    const BatchSettings ok = settings(u"192.0.2.20"_s);
    // Changes a fresh copy of the good settings, so each bad row has a single fault and the
    // message must name that one.
    auto with = [&](auto change) {
      BatchSettings s = ok;
      change(s);
      return s;
    };
    QTest::newRow("start") << with([](BatchSettings &s) { s.start = u"192.0.2"_s; }) << u"start address"_s;
    // The bits of a mask must be ones followed by zeros; here zeros stand between ones.
    QTest::newRow("mask gap") << with([](BatchSettings &s) { s.mask = u"255.0.255.0"_s; }) << u"mask"_s;
    // Without gaps, but its two addresses would be the network and the broadcast address, leaving
    // no host.
    QTest::newRow("mask /31") << with([](BatchSettings &s) { s.mask = u"255.255.255.254"_s; }) << u"mask"_s;
    QTest::newRow("gateway") << with([](BatchSettings &s) { s.gateway = u"gw"_s; }) << u"gateway"_s;
    QTest::newRow("dns2") << with([](BatchSettings &s) { s.dns2 = u"1.2.3.400"_s; }) << u"second DNS"_s;
    QTest::newRow("port") << with([](BatchSettings &s) { s.httpPort = u"70000"_s; }) << u"HTTP port"_s;
    // An empty fragment means that no problem is expected.
    QTest::newRow("fine") << ok << QString();
  }
  void settingsThatCannotPlan()
  {
    QFETCH(BatchSettings, s);
    QFETCH(QString, names);
    const QString problem = BatchSettingsProblem(s);
    QVERIFY2(names.isEmpty() ? problem.isEmpty() : problem.contains(names), qPrintable(problem));
    // Unusable settings give an empty plan, unlike a full subnet, which still gives an entry with
    // a reason for each camera.
    if (!names.isEmpty())
      QVERIFY(PlanBatch({camera(FamilyType::K9, "192.0.2.200")}, s, {}, {}).empty());
  }

  void changeLeavesWhatItDoesNotName()
  {
    // Bytes the code page cannot show stay as the camera has them.
    TDevInfo c = camera(FamilyType::K8, "192.0.2.200", "\xfe\xff name");
    c.szDnsServer = "192.0.2.53";
    // A member left unset means "leave this alone"; only the gateway is set here.
    BatchChange change;
    change.gateway = u"192.0.2.254"_s;
    const std::optional<TDevInfo> n = ApplyChange(c, change);
    QVERIFY(n);
    QCOMPARE(n->szName, c.szName);
    QCOMPARE(n->szIP, c.szIP);
    QCOMPARE(n->szDnsServer, c.szDnsServer);
    QCOMPARE(n->szGateway, "192.0.2.254"_ba);

    // The gateway in this change is still good, but one bad value fails the whole change: no
    // record comes back, and why names the setting.
    change.httpPort = u"http"_s;
    QString why;
    QVERIFY(!ApplyChange(c, change, &why));
    QVERIFY(why.contains(u"HTTP port"_s));
  }

  // A DHCP camera given its own values back (an exported list, unchanged) stays on DHCP with
  // automatic DNS; a new address or server makes both manual.
  void ownValuesKeepTheAddressType_data()
  {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("dns1");
    QTest::addColumn<int>("ipAss");
    QTest::addColumn<bool>("dnsAuto");
    QTest::newRow("own address and DNS") << u"192.0.2.200"_s << u"192.0.2.53"_s << 1 << true;
    // Blanks around the address do not make it a new one, so DHCP stays on.
    QTest::newRow("own address, blanks around") << u" 192.0.2.200 "_s << QString() << 1 << true;
    // A new address ends automatic DNS too, although no server was given.
    QTest::newRow("new address") << u"192.0.2.201"_s << QString() << 0 << false;
    // A new server alone makes only the DNS manual; the address stays on DHCP.
    QTest::newRow("own address, new DNS") << u"192.0.2.200"_s << u"192.0.2.54"_s << 1 << false;
  }
  void ownValuesKeepTheAddressType()
  {
    QFETCH(QString, ip);
    QFETCH(QString, dns1);
    QFETCH(int, ipAss);
    QFETCH(bool, dnsAuto);
    TDevInfo c = camera(FamilyType::K9, "192.0.2.200");
    c.IpAss = 1;
    c.bDnsServerAuto = true;
    c.szDnsServer = "192.0.2.53";
    BatchChange change;
    change.ip = ip;
    // An empty column leaves dns1 unset instead of setting it to an empty text.
    if (!dns1.isEmpty())
      change.dns1 = dns1;
    const std::optional<TDevInfo> n = ApplyChange(c, change);
    QVERIFY(n);
    QCOMPARE(int(n->IpAss), ipAss);
    QCOMPARE(n->bDnsServerAuto, dnsAuto);
  }
};

QTEST_GUILESS_MAIN(TestBatchPlan)
#include "tst_batchplan.moc"
