/*
 * Builds device replies by hand, feeds them to a device list and checks the rows, records and
 * lifetimes that come out. A reply goes through SinkReply or SinkPartialReply, which adds a row,
 * changes it or merely refreshes it; the result is then read back through the list, or through the
 * item model laid over it. Each test makes its own list, so the tests share no state and can run
 * in any order. The layout passed with a reply has to match the one the list was built for. Time
 * passes only when a test calls age(), so lifetimes are counted in ticks and nothing waits on a
 * clock.
 */
#include "core/Families.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/list/ListSink.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The key lands in the field that identifies the family's rows: szMultiIP for K5, szMac for the
// others. All other fields are fixed or come from the arguments, so two calls with equal arguments
// give equal records, which is how the tests make an unchanged reply.
TDevInfo reply(int type, const QByteArray &key, const QByteArray &ip = "10.0.0.1",
               const QByteArray &name = "cam")
{
  TDevInfo r;
  r.nDevType = type;
  if (type == FamilyType::K5)
    r.szMultiIP = key;
  else
    r.szMac = key;
  r.szIP = ip;
  r.szName = name;
  r.szSubMask = "255.255.255.0";
  r.szDnsServer = "10.0.0.53";
  r.Port = 80;
  r.nCnt = Family(type).parsedLifetime;
  return r;
}

// A negative cell selects the captions. Other values index the row's cells without a bounds check,
// so the cell must exist in the list's layout.
QStringList column(const DeviceList &list, int cell)
{
  QStringList out;
  for (int i = 0; i < list.count(); ++i)
    out << QString::fromLatin1(cell < 0 ? list.row(i).caption
                                        : list.row(i).cells[static_cast<std::size_t>(cell)]);
  return out;
}

} // namespace

class TestListSink : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void newRowShowsCaptionAndCells()
  {
    DeviceList finder(ListLayout::Finder);
    SinkReply(finder, ListLayout::Finder, reply(FamilyType::K8, "001A2B3C4D5E", "10.0.0.7", "door"));
    QCOMPARE(finder.count(), 1);
    QCOMPARE(finder.row(0).caption, QByteArray("N2"));
    QCOMPARE(finder.row(0).cells, (std::vector<QByteArray>{"door", "10.0.0.7"}));

    DeviceList wizard(ListLayout::Wizard);
    TDevInfo r = reply(FamilyType::K9, "mac-1", "10.0.0.8", "yard");
    r.Port = 8080;
    r.szDDnsUser = "M123";
    r.szVersion = "1.2";
    r.szGateway = "10.0.0.254";
    SinkReply(wizard, ListLayout::Wizard, r);
    // The order here gives the cell numbers used by the later Wizard tests: 1 is the address, 4
    // the version and 7 the DNS server.
    QCOMPARE(wizard.row(0).cells,
             (std::vector<QByteArray>{"yard", "10.0.0.8", "8080", "M123", "1.2", "255.255.255.0",
                                      "10.0.0.254", "10.0.0.53", "mac-1"}));
  }

  // Lifetime after each kind of reply: unchanged refresh, changed copy, new row.
  void lifetimes_data()
  {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("whenNew");
    QTest::addColumn<int>("whenUnchanged");
    QTest::addColumn<int>("whenChanged");
    QTest::newRow("K8") << FamilyType::K8 << 10 << 5 << 10;
    // K5 runs against K8: an unchanged repeat gives it 8 ticks and a changed one only 5, while K8
    // gets 5 and 10.
    QTest::newRow("K5") << FamilyType::K5 << 8 << 8 << 5;
    QTest::newRow("K9") << FamilyType::K9 << 10 << 10 << 10;
    QTest::newRow("W") << FamilyType::W << 5 << 5 << 5;
    QTest::newRow("W4") << FamilyType::W4 << 10 << 10 << 10;
  }
  void lifetimes()
  {
    QFETCH(int, type);
    QFETCH(int, whenNew);
    QFETCH(int, whenUnchanged);
    QFETCH(int, whenChanged);
    DeviceList list;
    SinkReply(list, ListLayout::Finder, reply(type, "k"));
    QCOMPARE(list.record(0)->nCnt, whenNew);
    // Lowered by hand so that the next check proves a refresh. W expects 5 at every step and would
    // otherwise pass even if the reply left the count alone.
    list.record(0)->nCnt = 1;
    SinkReply(list, ListLayout::Finder, reply(type, "k"));
    QCOMPARE(list.record(0)->nCnt, whenUnchanged);
    // Only the address differs, so the key still finds the same row: the record is replaced and
    // the count stays at 1.
    SinkReply(list, ListLayout::Finder, reply(type, "k", "10.0.0.2"));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.record(0)->nCnt, whenChanged);
    QCOMPARE(list.row(0).cells[1], QByteArray("10.0.0.2"));
  }

  void rowsAreKeyedByFamilyAndKey()
  {
    DeviceList list;
    SinkReply(list, ListLayout::Finder, reply(FamilyType::K9, "AA"));
    SinkReply(list, ListLayout::Finder, reply(FamilyType::W, "AA"));
    SinkReply(list, ListLayout::Finder, reply(FamilyType::K9, "aa")); // keys are case-sensitive
    SinkReply(list, ListLayout::Finder, reply(FamilyType::K9, "AA", "10.0.0.9"));
    // Four replies make three rows in order of arrival. The fourth has the family and key of the
    // first, so it rewrites row 0 instead of adding a row.
    QCOMPARE(column(list, -1), (QStringList{u"K9"_s, u"W"_s, u"K9"_s}));
    QCOMPARE(column(list, 1), (QStringList{u"10.0.0.9"_s, u"10.0.0.1"_s, u"10.0.0.1"_s}));
    QCOMPARE(list.find(FamilyType::W, "AA"), 1);
    QCOMPARE(list.find(FamilyType::W4, "AA"), -1);

    TDevInfo k5 = reply(FamilyType::K5, "device-1");
    k5.szMac = "AA"; // K5 rows are keyed by device ID, not MAC
    SinkReply(list, ListLayout::Finder, k5);
    k5.szMac = "BB";
    // The address changes along with the MAC, so the reply counts as changed and the new MAC
    // reaches the record.
    k5.szIP = "10.0.0.3";
    SinkReply(list, ListLayout::Finder, k5);
    QCOMPARE(list.count(), 4);
    QCOMPARE(list.record(3)->szMac, QByteArray("BB"));

    SinkReply(list, ListLayout::Finder, reply(FamilyType::K9, "")); // no identity, no row
    TDevInfo stranger = reply(FamilyType::K9, "x");
    // Set after reply() has built the record, because reply() looks the family up by type to get
    // its lifetime.
    stranger.nDevType = 99;
    SinkReply(list, ListLayout::Finder, stranger);
    QCOMPARE(list.count(), 4);
  }

  // A change outside the layout's compare set refreshes the lifetime but keeps the old record.
  void compareSetsDecideTheCopy_data()
  {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("dnsCopied");
    QTest::addColumn<bool>("ipAssCopied");
    QTest::newRow("K9 finder") << FamilyType::K9 << int(ListLayout::Finder) << true << true;
    // What is compared is not simply what is shown: a Wizard row has a DNS cell, yet for K9 a
    // change of DNS server alone is not copied there, while it is in the Finder layout.
    QTest::newRow("K9 wizard") << FamilyType::K9 << int(ListLayout::Wizard) << false << false;
    QTest::newRow("K8 finder") << FamilyType::K8 << int(ListLayout::Finder) << true << true;
    QTest::newRow("K8 wizard") << FamilyType::K8 << int(ListLayout::Wizard) << true << false;
    QTest::newRow("W4") << FamilyType::W4 << int(ListLayout::Finder) << false << false;
    QTest::newRow("W") << FamilyType::W << int(ListLayout::Finder) << true << true;
  }
  void compareSetsDecideTheCopy()
  {
    QFETCH(int, type);
    QFETCH(int, layout);
    QFETCH(bool, dnsCopied);
    QFETCH(bool, ipAssCopied);
    const auto l = static_cast<ListLayout>(layout);
    DeviceList list(l);
    SinkReply(list, l, reply(type, "k"));
    TDevInfo dns = reply(type, "k");
    dns.szDnsServer = "9.9.9.9";
    const std::uint64_t before = list.row(0).repliedAt;
    SinkReply(list, l, dns);
    QCOMPARE(list.record(0)->szDnsServer == "9.9.9.9", dnsCopied);
    // Every reply counts as heard after `before`; only one that was copied counts as written,
    // so a value outside the compare set is never taken as shown by a later reply.
    QCOMPARE(list.row(0).repliedAt, list.replyCount());
    QVERIFY(list.row(0).repliedAt > before);
    QCOMPARE(list.row(0).writtenAt > before, dnsCopied);
    TDevInfo dhcp = reply(type, "k");
    dhcp.szDnsServer = list.record(0)->szDnsServer;
    dhcp.IpAss = 1;
    SinkReply(list, l, dhcp);
    QCOMPARE(list.record(0)->IpAss == 1, ipAssCopied);
  }

  // The row remembers the interface the camera was last heard on, but hearing it on another one
  // (two networks, a VPN) is no change: the row does not flicker.
  void receivingInterfaceIsKeptWithoutNews()
  {
    DeviceList list(ListLayout::Wizard);
    DeviceListModel model(list);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    SinkReply(list, ListLayout::Wizard, reply(FamilyType::K9, "k"), 3);
    QCOMPARE(list.record(0)->nIfIndex, 3);
    SinkReply(list, ListLayout::Wizard, reply(FamilyType::K9, "k"), 4);
    QCOMPARE(list.record(0)->nIfIndex, 4);
    // The spy has been listening since before the first reply, so this also shows that adding the
    // row emits no dataChanged.
    QCOMPARE(changed.size(), 0);
    SinkReply(list, ListLayout::Wizard, reply(FamilyType::K9, "k"), 0); // not said: kept
    QCOMPARE(list.record(0)->nIfIndex, 4);
    // A changed reply replaces the record; the interface comes with it, or stays when not said.
    SinkReply(list, ListLayout::Wizard, reply(FamilyType::K9, "k", "10.0.0.2"), 0);
    QCOMPARE(list.record(0)->szIP, QByteArray("10.0.0.2"));
    QCOMPARE(list.record(0)->nIfIndex, 4);
    SinkReply(list, ListLayout::Wizard, reply(FamilyType::K9, "k", "10.0.0.3"), 5);
    QCOMPARE(list.record(0)->nIfIndex, 5);
    QVERIFY(!changed.isEmpty());
  }

  // A row's cells may lag behind its record: after the second reply the record holds the new DNS
  // server while cell 7 still shows the old one.
  void k8WizardUpdateLeavesDnsCell()
  {
    DeviceList list(ListLayout::Wizard);
    SinkReply(list, ListLayout::Wizard, reply(FamilyType::K8, "k"));
    TDevInfo changed = reply(FamilyType::K8, "k", "10.0.0.2");
    changed.szDnsServer = "9.9.9.9";
    changed.szVersion = "v2";
    SinkReply(list, ListLayout::Wizard, changed);
    QCOMPARE(list.record(0)->szDnsServer, QByteArray("9.9.9.9"));
    QCOMPARE(list.row(0).cells[1], QByteArray("10.0.0.2"));
    QCOMPARE(list.row(0).cells[7], QByteArray("10.0.0.53")); // not rewritten by the main reply
    // The first reply carried no version, so the empty cell is the old content and v2 was not
    // written to it. In partialRepliesUpdateButNeverAdd a partial reply fills this cell.
    QCOMPARE(list.row(0).cells[4], QByteArray());

    // The same change on a K9 row rewrites every cell.
    SinkReply(list, ListLayout::Wizard, reply(FamilyType::K9, "k"));
    TDevInfo k9 = reply(FamilyType::K9, "k", "10.0.0.2");
    k9.szDnsServer = "9.9.9.9";
    SinkReply(list, ListLayout::Wizard, k9);
    // K9 with key "k" is a separate row from K8 with the same key, hence index 1.
    QCOMPARE(list.row(1).cells[7], QByteArray("9.9.9.9"));
  }

  void partialRepliesUpdateButNeverAdd()
  {
    // Names the one field to take from the reply. Bit 4 is set in the last value, and 4 is also
    // the index of the version cell.
    const PartialReply version{FieldSet{DevField::szVersion}, 5, 1u << 4};
    DeviceList list(ListLayout::Wizard);
    TDevInfo v = reply(FamilyType::K8, "k");
    v.szVersion = "v1";
    // A null result means there is nothing to report, either because no row has this key, as here,
    // or because the value is already there, as at the end of the test.
    QVERIFY(SinkPartialReply(list, ListLayout::Wizard, v, version) == nullptr);
    QCOMPARE(list.count(), 0);

    SinkReply(list, ListLayout::Wizard, reply(FamilyType::K8, "k", "10.0.0.4", "gate"));
    list.record(0)->nCnt = 1;
    // The partial record also carries the name "cam" and another address, so the checks below can
    // tell a single copied field from a whole copied record.
    TDevInfo *changed = SinkPartialReply(list, ListLayout::Wizard, v, version);
    QVERIFY(changed == list.record(0));
    QCOMPARE(changed->szVersion, QByteArray("v1"));
    QCOMPARE(changed->szName, QByteArray("gate")); // the other fields stay
    QCOMPARE(changed->nCnt, 5);
    QCOMPARE(list.row(0).cells[4], QByteArray("v1"));
    QVERIFY(SinkPartialReply(list, ListLayout::Wizard, v, version) == nullptr); // unchanged: no news
  }

  void agingRemovesAfterLastLifetime()
  {
    DeviceList list;
    SinkReply(list, ListLayout::Finder, reply(FamilyType::W, "a"));  // 5
    SinkReply(list, ListLayout::Finder, reply(FamilyType::K9, "b")); // 10
    SinkReply(list, ListLayout::Finder, reply(FamilyType::W, "c"));  // 5
    int ticks = 0;
    // Stops at the first tick that removes anything. Both W rows have to go in that same tick, or
    // the caption check below would still find one.
    while (list.count() == 3) {
      list.age();
      ++ticks;
    }
    QCOMPARE(ticks, 5);
    QCOMPARE(column(list, -1), QStringList{u"K9"_s});
    QCOMPARE(list.find(FamilyType::W, "a"), -1);
    // Removing row 0 moves K9 from index 1 to 0, and the lookup by key has to follow.
    QCOMPARE(list.find(FamilyType::K9, "b"), 0);
    // Five ticks are already spent, so five more use up the 10 that K9 started with.
    for (int i = 0; i < 5; ++i)
      list.age();
    QCOMPARE(list.count(), 0);
    // A removed row's key can come back as a new row.
    SinkReply(list, ListLayout::Finder, reply(FamilyType::W, "a"));
    QCOMPARE(list.count(), 1);
  }

  void k5SilentDeviceLeavesAfter8Or5Ticks()
  {
    for (bool copied : {false, true}) {
      DeviceList list;
      SinkReply(list, ListLayout::Finder, reply(FamilyType::K5, "d"));
      SinkReply(list, ListLayout::Finder, reply(FamilyType::K5, "d", copied ? "10.0.0.2" : "10.0.0.1"));
      int ticks = 0;
      // The limit of 20 makes a row that never leaves show up as a wrong tick count instead of an
      // endless loop.
      while (list.count() > 0 && ticks < 20) {
        list.age();
        ++ticks;
      }
      QCOMPARE(ticks, copied ? 5 : 8);
    }
  }

  void sortOnce_data()
  {
    // Columns count the caption as 0, so column 2 is cell 1, the address.
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("ips");
    QTest::newRow("IP ascending") << 2 << true
                                  << QStringList{u"10.0.0.9"_s, u"10.0.0.10"_s, u"10.0.1.1"_s, u"10.0.1.2"_s};
    QTest::newRow("IP descending") << 2 << false
                                   << QStringList{u"10.0.1.2"_s, u"10.0.1.1"_s, u"10.0.0.10"_s,
                                                  u"10.0.0.9"_s};
    // The names run alpha, beta, Cam, Delta; with case counted, Cam and Delta would come first.
    QTest::newRow("name ignores case")
        << 1 << true << QStringList{u"10.0.1.1"_s, u"10.0.0.10"_s, u"10.0.1.2"_s, u"10.0.0.9"_s};
    QTest::newRow("caption, stable") << 0 << true
                                     << QStringList{u"10.0.0.10"_s, u"10.0.0.9"_s, u"10.0.1.2"_s,
                                                    u"10.0.1.1"_s};
  }
  void sortOnce()
  {
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, ips);
    DeviceList list;
    SinkReply(list, ListLayout::Finder, reply(FamilyType::W4, "1", "10.0.1.2", "Cam"));
    SinkReply(list, ListLayout::Finder, reply(FamilyType::K9, "2", "10.0.0.10", "beta"));
    SinkReply(list, ListLayout::Finder, reply(FamilyType::K9, "3", "10.0.0.9", "Delta"));
    SinkReply(list, ListLayout::Finder, reply(FamilyType::W4, "4", "10.0.1.1", "alpha"));
    list.sort(column, ascending);
    // The leading colons reach the helper function, which the fetched local variable of the same
    // name hides.
    QCOMPARE(::column(list, 1), ips);
    // Sorting moves rows, so the lookup by key must give the new positions. The MAC serves as key
    // here because no K5 row is in the list.
    for (int i = 0; i < list.count(); ++i)
      QCOMPARE(list.find(list.record(i)->nDevType, list.record(i)->szMac), i);
    // Not kept sorted: a new row goes to the end, an update stays in place.
    SinkReply(list, ListLayout::Finder, reply(FamilyType::K9, "5", "1.1.1.1", "aaa"));
    QCOMPARE(list.row(4).cells[1], QByteArray("1.1.1.1"));
  }

  void modelFollowsTheList()
  {
    DeviceList list(ListLayout::Wizard);
    DeviceListModel model(list);
    // Attached before the list changes, so that the tester checks the model's signals and indexes
    // through every insert, sort, update and removal below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The caption plus the nine Wizard cells.
    QCOMPARE(model.columnCount(), 10);
    SinkReply(list, ListLayout::Wizard, reply(FamilyType::K9, "a", "10.0.0.2", "b"));
    SinkReply(list, ListLayout::Wizard, reply(FamilyType::W, "b", "10.0.0.1", "a"));
    QCOMPARE(model.rowCount(), 2);
    QPersistentModelIndex second = model.index(1, 2);
    list.sort(2, true);
    QCOMPARE(second.row(), 0); // selection follows its row through a sort
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), u"W"_s);
    QCOMPARE(model.recordAt(0)->szMac, QByteArray("b"));
    SinkReply(list, ListLayout::Wizard, reply(FamilyType::W, "b", "10.0.0.7", "a"));
    QCOMPARE(model.data(model.index(0, 2), Qt::DisplayRole).toString(), u"10.0.0.7"_s);
    // W lasts 5 ticks and K9 10, so only the K9 row is left.
    for (int i = 0; i < 5; ++i)
      list.age();
    QCOMPARE(model.rowCount(), 1);
    list.clear();
    QCOMPARE(model.rowCount(), 0);
  }
};

// Runs on a core application without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestListSink)
#include "tst_listsink.moc"
