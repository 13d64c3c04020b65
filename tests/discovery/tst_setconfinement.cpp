/*
 * Checks ConfinementRefusal, which gets an optional PC address with its mask and the camera's
 * record before and after a set, and returns a reason, empty when the set may go. Each data row
 * becomes two records that differ at most in address and DHCP byte, and a fence that is absent
 * when the row gives no adapter address. Reasons are matched by a fragment, so their wording may
 * change around it.
 */
#include "core/Families.h"
#include "discovery/set/SetConfinement.h"

#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// Where sets are confined to a subnet (the demo's 127.0.0.1/24), which sets may go out.
class TestSetConfinement : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void refusesWhatLeavesTheSubnet_data()
  {
    QTest::addColumn<QString>("confinedTo"); // the adapter's address; empty: no confinement
    QTest::addColumn<QByteArray>("newIp");
    QTest::addColumn<int>("currentDhcp");
    QTest::addColumn<int>("newDhcp");
    QTest::addColumn<QString>("refusal"); // a part of the reason; empty: the set may go
    QTest::newRow("no confinement: anywhere") << QString() << QByteArray("192.0.2.50") << 0 << 0 << QString();
    QTest::newRow("the address kept") << u"127.0.0.1"_s << QByteArray("127.0.0.11") << 0 << 0 << QString();
    QTest::newRow("within the subnet") << u"127.0.0.1"_s << QByteArray("127.0.0.200") << 0 << 0 << QString();
    QTest::newRow("blanks around it") << u"127.0.0.1"_s << QByteArray(" 127.0.0.20 ") << 0 << 0 << QString();
    QTest::newRow("another loopback subnet")
        << u"127.0.0.1"_s << QByteArray("127.0.1.11") << 0 << 0 << u"within 127.0.0.0/24"_s;
    QTest::newRow("off loopback")
        << u"127.0.0.1"_s << QByteArray("192.0.2.50") << 0 << 0
        << u"127.0.0.0/24, so that nothing leaves this computer: 192.0.2.50 is outside it"_s;
    QTest::newRow("no address at all") << u"127.0.0.1"_s << QByteArray("") << 0 << 0 << u"outside it"_s;
    QTest::newRow("not an address") << u"127.0.0.1"_s << QByteArray("127.0.0.x") << 0 << 0 << u"127.0.0.x"_s;
    QTest::newRow("to DHCP") << u"127.0.0.1"_s << QByteArray("127.0.0.11") << 0 << 1 << u"no DHCP server"_s;
    // Only the switch to DHCP is refused: 0 to 1 fails in the row above, 1 to 1 passes with the
    // same address.
    QTest::newRow("already on DHCP: a rename goes")
        << u"127.0.0.1"_s << QByteArray("127.0.0.11") << 1 << 1 << QString();
  }

  void refusesWhatLeavesTheSubnet()
  {
    QFETCH(QString, confinedTo);
    QFETCH(QByteArray, newIp);
    QFETCH(int, currentDhcp);
    QFETCH(int, newDhcp);
    QFETCH(QString, refusal);
    TDevInfo current;
    current.nDevType = FamilyType::K9;
    current.szIP = "127.0.0.11";
    current.szSubMask = "255.255.255.0";
    current.IpAss = static_cast<std::uint8_t>(currentDhcp);
    TDevInfo next = current;
    next.szIP = newIp;
    next.IpAss = static_cast<std::uint8_t>(newDhcp);
    const std::optional<PcAddress> fence =
        confinedTo.isEmpty() ? std::nullopt
                             : std::optional<PcAddress>({u"Demo"_s, confinedTo, u"255.255.255.0"_s});
    const QString why = ConfinementRefusal(fence, current, next);
    // Any string contains the empty string, so rows that expect no refusal need their own check
    // that the reason is empty.
    if (refusal.isEmpty())
      QVERIFY2(why.isEmpty(), qPrintable(why));
    else
      QVERIFY2(why.contains(refusal), qPrintable(why));
  }
};

QTEST_MAIN(TestSetConfinement)
#include "tst_setconfinement.moc"
