/*
 * Checks which address problems a planned set is warned about, by turning the returned problems
 * into one short text and comparing it whole, so kind, detail and order all count. The first two
 * tests hand CheckSet a complete input built from a shared fixture and vary the camera's new
 * values, or its old and new ones. The third goes through CheckPlannedSet, which takes the other
 * cameras from a device list and the routed state from the camera's record. The last looks at
 * ListedCameras alone, the step that decides which listed cameras count as others.
 */
#include "core/Families.h"
#include "discovery/list/DeviceList.h"
#include "discovery/set/SetConflicts.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Camera 192.0.2.10/24 with gateway 192.0.2.1 beside a listed camera at 192.0.2.20; the PC has
// 192.0.2.5/24 and 198.51.100.5/25.
SetCheckInput fixture()
{
  SetCheckInput in;
  in.current.nDevType = FamilyType::K8;
  in.current.szMac = "00AA00000001";
  in.current.szIP = "192.0.2.10";
  in.current.szSubMask = "255.255.255.0";
  in.current.szGateway = "192.0.2.1";
  // Copied once current is filled, so a test that changes nothing more has a set without
  // differences.
  in.next = in.current;
  in.others = {{u"N2"_s, u"door"_s, u"192.0.2.20"_s}};
  in.adapters = {{u"eth0"_s, u"192.0.2.5"_s, u"255.255.255.0"_s},
                 {u"eth1"_s, u"198.51.100.5"_s, u"255.255.255.128"_s}};
  return in;
}

const char *kindName(SetProblemKind k)
{
  // There is no default label, so compilers that check enum switches can point out a kind added
  // later.
  switch (k) {
  case SetProblemKind::AddressOfCamera:
    return "camera";
  case SetProblemKind::AddressOfAdapter:
    return "adapter";
  case SetProblemKind::NetworkAddress:
    return "network";
  case SetProblemKind::BroadcastAddress:
    return "broadcast";
  case SetProblemKind::BadMask:
    return "mask";
  case SetProblemKind::GatewayOutside:
    return "gateway";
  case SetProblemKind::NoAdapterInSubnet:
    return "unreachable";
  }
  // Reached only by a value without a case above; the "?" then fails the comparison instead of
  // passing for another kind.
  return "?";
}

// "kind(other)" per problem, in order.
QString render(const std::vector<SetProblem> &problems)
{
  QStringList parts;
  // A bad mask travels in the problem's address field, so that kind prints address; the others
  // print what they collide with or miss: a camera or adapter name, a mask, a gateway or a subnet.
  for (const SetProblem &p : problems)
    parts << u"%1(%2)"_s.arg(QLatin1StringView(kindName(p.kind)),
                             p.kind == SetProblemKind::BadMask ? p.address : p.other);
  return parts.join(u' ');
}

} // namespace

class TestSetConflicts : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void rules_data()
  {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<int>("ipAss");
    QTest::addColumn<bool>("routed");
    QTest::addColumn<QString>("expected");

    const QString m24 = u"255.255.255.0"_s, gw = u"192.0.2.1"_s;
    QTest::newRow("fine: a free address in the PC's subnet")
        << u"192.0.2.11"_s << m24 << gw << 0 << false << QString();
    QTest::newRow("unchanged values: nothing") << u"192.0.2.10"_s << m24 << gw << 0 << false << QString();
    QTest::newRow("another listed camera's address")
        << u"192.0.2.20"_s << m24 << gw << 0 << false << u"camera(door)"_s;
    QTest::newRow("compared as addresses, not texts")
        << u"192.0.2.020"_s << m24 << gw << 0 << false << u"camera(door)"_s;
    QTest::newRow("the PC's own address") << u"192.0.2.5"_s << m24 << gw << 0 << false << u"adapter(eth0)"_s;
    QTest::newRow("network address") << u"192.0.2.0"_s << m24 << gw << 0 << false
                                     << u"network(255.255.255.0)"_s;
    QTest::newRow("broadcast address")
        << u"192.0.2.255"_s << m24 << gw << 0 << false << u"broadcast(255.255.255.0)"_s;
    QTest::newRow("broadcast of a /25 only through its mask")
        << u"192.0.2.127"_s << u"255.255.255.128"_s << gw << 0 << false << u"broadcast(255.255.255.128)"_s;
    // A bad mask is the sole problem reported: without a usable mask there is no subnet to judge
    // the gateway or the PC against.
    QTest::newRow("mask not contiguous")
        << u"192.0.2.10"_s << u"255.0.255.0"_s << gw << 0 << false << u"mask(255.0.255.0)"_s;
    QTest::newRow("mask without hosts")
        << u"192.0.2.10"_s << u"255.255.255.255"_s << gw << 0 << false << u"mask(255.255.255.255)"_s;
    QTest::newRow("mask zero") << u"192.0.2.10"_s << u"0.0.0.0"_s << gw << 0 << false << u"mask(0.0.0.0)"_s;
    QTest::newRow("gateway outside the new subnet")
        << u"192.0.2.10"_s << m24 << u"192.0.3.1"_s << 0 << false << u"gateway(192.0.3.1)"_s;
    QTest::newRow("narrower mask leaves the gateway outside")
        << u"192.0.2.200"_s << u"255.255.255.128"_s << gw << 0 << false
        << u"gateway(192.0.2.1) unreachable(192.0.2.128/25)"_s;
    QTest::newRow("no gateway is no problem")
        << u"192.0.2.11"_s << m24 << QString() << 0 << false << QString();
    QTest::newRow("0.0.0.0 is no gateway")
        << u"192.0.2.11"_s << m24 << u"0.0.0.0"_s << 0 << false << QString();
    QTest::newRow("local camera moved out of every PC subnet")
        << u"10.1.2.3"_s << m24 << u"10.1.2.1"_s << 0 << false << u"unreachable(10.1.2.0/24)"_s;
    QTest::newRow("camera beyond the PC's narrower subnet")
        << u"198.51.100.200"_s << m24 << u"198.51.100.1"_s << 0 << false << u"unreachable(198.51.100.0/24)"_s;
    QTest::newRow("second adapter's subnet reaches it")
        << u"198.51.100.20"_s << u"255.255.255.128"_s << u"198.51.100.1"_s << 0 << false << QString();
    QTest::newRow("routed camera may leave the PC's subnets")
        << u"10.1.2.3"_s << m24 << u"10.1.2.1"_s << 0 << true << QString();
    QTest::newRow("routed camera: the other rules still hold")
        << u"10.1.2.255"_s << m24 << u"10.9.9.9"_s << 0 << true
        << u"broadcast(255.255.255.0) gateway(10.9.9.9)"_s;
    QTest::newRow("every problem at once, in order")
        << u"192.0.2.20"_s << u"255.255.255.252"_s << gw << 0 << false
        << u"camera(door) network(255.255.255.252) gateway(192.0.2.1) unreachable(192.0.2.20/30)"_s;
    // Address, mask and gateway would each be reported for a fixed address; with DHCP byte 1 none
    // of them is looked at.
    QTest::newRow("DHCP: the address fields are not checked")
        << u"192.0.2.255"_s << u"255.0.255.0"_s << u"10.0.0.1"_s << 1 << false << QString();
    // Only the value 1 skips the checks; 2 is treated like 0, so the clash with the door camera is
    // still found.
    QTest::newRow("W reply without the DHCP byte counts as fixed")
        << u"192.0.2.20"_s << m24 << gw << 2 << false << u"camera(door)"_s;
  }

  void rules()
  {
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(int, ipAss);
    QFETCH(bool, routed);
    QFETCH(QString, expected);
    SetCheckInput in = fixture();
    in.next.szIP = ip.toLatin1();
    in.next.szSubMask = mask.toLatin1();
    in.next.szGateway = gateway.toLatin1();
    in.next.IpAss = static_cast<std::uint8_t>(ipAss);
    in.routed = routed;
    QCOMPARE(render(CheckSet(in)), expected);
  }

  // What the camera already has and keeps is not this set's doing; what the set changes is
  // checked against everything, including values it keeps.
  void onlyWhatTheSetChangesOrBreaks_data()
  {
    QTest::addColumn<QByteArray>("currentIp");
    QTest::addColumn<QByteArray>("currentMask");
    QTest::addColumn<QByteArray>("currentGateway");
    QTest::addColumn<QByteArray>("nextIp");
    QTest::addColumn<QByteArray>("nextMask");
    QTest::addColumn<QByteArray>("nextGateway");
    QTest::addColumn<QString>("expected");

    // The address clashes with the door camera and the gateway is outside the /24, yet both were
    // so before the set.
    QTest::newRow("an old clash kept: not reported") << "192.0.2.20"_ba
                                                     << "255.255.255.0"_ba
                                                     << "192.0.3.1"_ba
                                                     << "192.0.2.20"_ba
                                                     << "255.255.255.0"_ba
                                                     << "192.0.3.1"_ba << QString();
    QTest::newRow("a camera kept out of every PC subnet: not reported") << "10.1.2.3"_ba
                                                                        << "255.255.255.0"_ba
                                                                        << "10.1.2.1"_ba
                                                                        << "10.1.2.3"_ba
                                                                        << "255.255.255.0"_ba
                                                                        << "10.1.2.1"_ba << QString();
    // The same mask is reported in rules() when the set introduces it. Here it was there before,
    // and the new address does not bring it up again.
    QTest::newRow("a kept bad mask with a new address: not reported") << "192.0.2.10"_ba
                                                                      << "255.0.255.0"_ba
                                                                      << ""_ba
                                                                      << "192.0.2.11"_ba
                                                                      << "255.0.255.0"_ba
                                                                      << ""_ba << QString();
    QTest::newRow("only the gateway changes, to outside") << "192.0.2.10"_ba
                                                          << "255.255.255.0"_ba
                                                          << "192.0.2.1"_ba
                                                          << "192.0.2.10"_ba
                                                          << "255.255.255.0"_ba
                                                          << "192.0.9.1"_ba << u"gateway(192.0.9.1)"_s;
    // Judging only changed fields would miss this: the address stays .127, but the /25 now ends
    // there.
    QTest::newRow("only the mask changes: the kept address becomes the broadcast")
        << "192.0.2.127"_ba
        << "255.255.255.0"_ba
        << ""_ba
        << "192.0.2.127"_ba
        << "255.255.255.128"_ba
        << ""_ba << u"broadcast(255.255.255.128)"_s;
    // The new address lies in eth1's /25, so the PC still reaches it and the kept gateway is the
    // one problem left.
    QTest::newRow("the address changes: the kept gateway is checked")
        << "192.0.2.10"_ba
        << "255.255.255.0"_ba
        << "192.0.2.1"_ba
        << "198.51.100.10"_ba
        << "255.255.255.128"_ba
        << "192.0.2.1"_ba << u"gateway(192.0.2.1)"_s;
  }

  void onlyWhatTheSetChangesOrBreaks()
  {
    QFETCH(QByteArray, currentIp);
    QFETCH(QByteArray, currentMask);
    QFETCH(QByteArray, currentGateway);
    QFETCH(QByteArray, nextIp);
    QFETCH(QByteArray, nextMask);
    QFETCH(QByteArray, nextGateway);
    QFETCH(QString, expected);
    SetCheckInput in = fixture();
    in.current.szIP = currentIp;
    in.current.szSubMask = currentMask;
    in.current.szGateway = currentGateway;
    // Starting from equal records leaves the three values of the row as the only possible
    // differences.
    in.next = in.current;
    in.next.szIP = nextIp;
    in.next.szSubMask = nextMask;
    in.next.szGateway = nextGateway;
    QCOMPARE(render(CheckSet(in)), expected);
  }

  // The check every set runs: the other cameras come from the list (the camera itself is not
  // one of them), none without a list, and a camera found through a router is not warned about
  // leaving the PC's subnets.
  void plannedSet_data()
  {
    QTest::addColumn<bool>("withList");
    QTest::addColumn<bool>("routed");
    QTest::addColumn<QString>("newIp");
    QTest::addColumn<QString>("expected");
    QTest::newRow("another listed camera's address") << true << false << u"192.0.2.20"_s << u"camera(door)"_s;
    QTest::newRow("its own listed address is no clash") << true << false << u"192.0.2.10"_s << QString();
    // The same address as in the first row, but a null list yields no other cameras, so the clash
    // disappears.
    QTest::newRow("no list: no camera to clash with") << false << false << u"192.0.2.20"_s << QString();
    QTest::newRow("the PC's address") << false << false << u"192.0.2.5"_s << u"adapter(eth0)"_s;
    QTest::newRow("out of the PC's subnets")
        << true << false << u"203.0.113.7"_s << u"gateway(192.0.2.1) unreachable(203.0.113.0/24)"_s;
    // Compared with the row above, only the unreachable warning goes; the gateway rule holds for
    // routed cameras too.
    QTest::newRow("routed: reached through the gateway")
        << true << true << u"203.0.113.7"_s << u"gateway(192.0.2.1)"_s;
  }
  void plannedSet()
  {
    QFETCH(bool, withList);
    QFETCH(bool, routed);
    QFETCH(QString, newIp);
    QFETCH(QString, expected);
    DeviceList list;
    for (const auto &[mac, ip, name] : {std::tuple{"00AA00000001", "192.0.2.10", "self"},
                                        std::tuple{"00AA00000002", "192.0.2.20", "door"}}) {
      auto rec = std::make_unique<TDevInfo>();
      rec->nDevType = FamilyType::K8;
      // Both identity fields get the same value, here and in the record being set, so the camera
      // matches its own entry whichever of them the key uses.
      rec->szMac = rec->szMultiIP = mac;
      rec->szIP = ip;
      rec->szName = name;
      list.append(QByteArray(Family(FamilyType::K8).caption), {name, ip}, std::move(rec));
    }
    SetCheckInput in = fixture();
    in.current.szMultiIP = in.current.szMac;
    // The list says .10 and the record says .99. Matching by address would take the listed entry
    // for another camera, and moving to .10 would be reported as a clash.
    in.current.szIP = "192.0.2.99"; // as read: its listed address is still its own
    in.current.nRoutedFrom = routed ? 1 : 0;
    in.next = in.current;
    in.next.szIP = newIp.toLatin1();
    // The adapters are passed in rather than read from this computer, so the result does not
    // depend on its network.
    QCOMPARE(render(CheckPlannedSet(in.current, in.next, withList ? &list : nullptr, in.adapters)), expected);
  }

  // The other cameras as the list keys them: the camera itself is left out by family and key,
  // a camera of another family with the same key is not.
  void listedCamerasLeaveOutTheCameraItself()
  {
    DeviceList list;
    auto add = [&](int type, const QByteArray &mac, const QByteArray &ip, const QByteArray &name) {
      auto rec = std::make_unique<TDevInfo>();
      rec->nDevType = type;
      rec->szMac = mac;
      rec->szMultiIP = mac;
      rec->szIP = ip;
      rec->szName = name;
      list.append(QByteArray(Family(type).caption), {name, ip}, std::move(rec));
    };
    add(FamilyType::K8, "00AA00000001", "192.0.2.10", "self");
    add(FamilyType::K8, "00AA00000002", "192.0.2.20", "door");
    add(FamilyType::W, "00AA00000001", "192.0.2.30", "yard");
    // An entry without an address has nothing to clash with and must not show up in the result.
    add(FamilyType::K8, "00AA00000003", "", "no address yet");
    // A copy of the first entry added; changing its address leaves the list's own record as it
    // was.
    TDevInfo self = *list.record(0);
    self.szIP = "192.0.2.99"; // as read or edited: still the same camera
    QStringList seen;
    for (const ListedCamera &c : ListedCameras(list, self))
      seen << u"%1 %2 %3"_s.arg(c.family, c.name, c.address);
    // Four entries shrink to two: "self" shares family and key with the record, and the last has
    // no address. "yard" shares the key but is of family W, so it stays.
    QCOMPARE(seen,
             (QStringList{u"%1 door 192.0.2.20"_s.arg(QLatin1StringView(Family(FamilyType::K8).caption)),
                          u"%1 yard 192.0.2.30"_s.arg(QLatin1StringView(Family(FamilyType::W).caption))}));
  }
};

// Runs under a QCoreApplication, so a test added here cannot use widgets.
QTEST_GUILESS_MAIN(TestSetConflicts)
#include "tst_setconflicts.moc"
