// The records made from the IP helper's adapter list, on hand-built lists: which adapters are
// kept, and where each value comes from.
#include "core/AnsiCodec.h"
#include "hostnet/AdapterInventoryWin.h"

#include <ws2tcpip.h> // sockaddr_in6

#include <QTest>

#include <deque>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Address
{
  QByteArray ip; // dotted IPv4, or "v6" for an IPv6 entry
  ULONG prefixLength = 24;
};

// One adapter as a test row describes it. Rows fill the members by position, so their order
// matters; status and type come last with defaults that pass the filter, and only the rows about
// them need to name them.
struct Adapter
{
  QString description;
  std::vector<Address> unicast;
  std::vector<QByteArray> gateways; // dotted IPv4, or "v6"
  std::vector<QByteArray> dns;
  IF_OPER_STATUS status = IfOperStatusUp;
  IFTYPE type = IF_TYPE_ETHERNET_CSMACD;
};

// Owns the entries and the socket addresses they point at, linked as the system links them.
class AdapterListFixture
{
public:
  // Builds the system's structures from the plain descriptions. Each emplace_back()
  // zero-initializes its entry, so every list head and Next pointer starts as null, which link()
  // relies on to find the end.
  explicit AdapterListFixture(const std::vector<Adapter> &adapters)
  {
    for (const Adapter &a : adapters) {
      IP_ADAPTER_ADDRESSES_LH &entry = m_entries.emplace_back();
      entry.Description = wide(a.description);
      entry.OperStatus = a.status;
      entry.IfType = a.type;
      for (const Address &address : a.unicast) {
        IP_ADAPTER_UNICAST_ADDRESS_LH &u = m_unicast.emplace_back();
        u.Address = socketAddress(address.ip);
        u.OnLinkPrefixLength = static_cast<UINT8>(address.prefixLength);
        link(entry.FirstUnicastAddress, &u);
      }
      for (const QByteArray &gateway : a.gateways) {
        IP_ADAPTER_GATEWAY_ADDRESS_LH &g = m_gateways.emplace_back();
        g.Address = socketAddress(gateway);
        link(entry.FirstGatewayAddress, &g);
      }
      for (const QByteArray &server : a.dns) {
        IP_ADAPTER_DNS_SERVER_ADDRESS_XP &d = m_dns.emplace_back();
        d.Address = socketAddress(server);
        link(entry.FirstDnsServerAddress, &d);
      }
    }
    // Adapters are chained only once all exist; the last one keeps its null Next, which ends the
    // list.
    for (std::size_t i = 1; i < m_entries.size(); ++i)
      m_entries[i - 1].Next = &m_entries[i];
  }

  // The pointers reach into this fixture, so the list is valid only while the fixture lives.
  // Without adapters it is null, the empty list.
  const IP_ADAPTER_ADDRESSES_LH *first() const { return m_entries.empty() ? nullptr : &m_entries.front(); }

private:
  // Appends at the tail, so entries keep the order of the row, on which the tests for the first
  // usable address, gateway and server depend. Walking a pointer to the link itself makes an empty
  // list no special case: the head is then the slot to fill.
  template <typename T> static void link(T *&head, T *item)
  {
    T **slot = &head;
    while (*slot)
      slot = &(*slot)->Next;
    *slot = item;
  }

  PWCHAR wide(const QString &text)
  {
    // toWCharArray() writes no terminator, so the buffer is one element longer and already zeroed.
    std::vector<wchar_t> &buffer = m_texts.emplace_back(static_cast<std::size_t>(text.size() + 1), L'\0');
    text.toWCharArray(buffer.data());
    return buffer.data();
  }

  SOCKET_ADDRESS socketAddress(const QByteArray &text)
  {
    if (text == "v6") {
      sockaddr_in6 &in6 = m_in6.emplace_back();
      in6.sin6_family = AF_INET6;
      // Sets the last of the 16 bytes, giving the address ::1.
      in6.sin6_addr.s6_addr[15] = 1;
      return {reinterpret_cast<LPSOCKADDR>(&in6), sizeof(in6)};
    }
    sockaddr_in &in = m_in.emplace_back();
    in.sin_family = AF_INET;
    const QList<QByteArray> parts = text.split('.');
    auto *bytes = reinterpret_cast<unsigned char *>(&in.sin_addr);
    for (qsizetype i = 0; i < 4 && i < parts.size(); ++i)
      bytes[i] = static_cast<unsigned char>(parts[i].toUInt());
    return {reinterpret_cast<LPSOCKADDR>(&in), sizeof(in)};
  }

  // Deques: entries keep their addresses while more are added.
  std::deque<IP_ADAPTER_ADDRESSES_LH> m_entries;
  std::deque<IP_ADAPTER_UNICAST_ADDRESS_LH> m_unicast;
  std::deque<IP_ADAPTER_GATEWAY_ADDRESS_LH> m_gateways;
  std::deque<IP_ADAPTER_DNS_SERVER_ADDRESS_XP> m_dns;
  std::deque<sockaddr_in> m_in;
  std::deque<sockaddr_in6> m_in6;
  std::deque<std::vector<wchar_t>> m_texts;
};

// name, IP, mask, gateway, DNS 1, DNS 2 of each record, as readers see them.
QList<QByteArrayList> rows(const AdapterList &list)
{
  QList<QByteArrayList> out;
  for (const auto &r : list)
    out.append({r->name(), r->ip(), r->mask(), r->gateway(), r->dns1(), r->dns2()});
  return out;
}

} // namespace

// Lets a test column carry an Adapter and QFETCH take it out again. The macro has to stand at
// global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(Adapter)

class TestWinSources : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // Fixes the code page for the whole run, so the description bytes expected below do not depend
  // on the machine's own setting.
  void initTestCase() { QVERIFY(AnsiCodec::instance().setCodePage(u"GBK"_s)); }
  void cleanupTestCase() { AnsiCodec::instance().setCodePage(u"System"_s); }

  void records_data()
  {
    QTest::addColumn<Adapter>("adapter");
    QTest::addColumn<QList<QByteArrayList>>("expected");

    QTest::newRow("all values") << Adapter{u"Intel(R) Ethernet"_s,
                                           {{"192.0.2.5", 24}},
                                           {"192.0.2.1"},
                                           {"192.0.2.53", "198.51.100.53"}}
                                << QList<QByteArrayList>{{"Intel(R) Ethernet", "192.0.2.5", "255.255.255.0",
                                                          "192.0.2.1", "192.0.2.53", "198.51.100.53"}};
    // 30 one-bits leave two zero bits in the last byte: 11111100 is 252.
    QTest::newRow("mask from the prefix length")
        << Adapter{u"usb"_s, {{"10.1.2.3", 30}}, {}, {}}
        << QList<QByteArrayList>{{"usb", "10.1.2.3", "255.255.255.252", "", "", ""}};
    QTest::newRow("host route prefix")
        << Adapter{u"vpn"_s, {{"10.8.0.6", 32}}, {}, {}}
        << QList<QByteArrayList>{{"vpn", "10.8.0.6", "255.255.255.255", "", "", ""}};
    QTest::newRow("first usable address")
        << Adapter{u"eth"_s,
                   {{"v6", 64}, {"0.0.0.0", 0}, {"127.0.0.2", 8}, {"172.16.0.9", 12}, {"172.16.1.1", 16}},
                   {},
                   {}}
        << QList<QByteArrayList>{{"eth", "172.16.0.9", "255.240.0.0", "", "", ""}};
    // Order decides among the usable gateways: .254 is taken because it comes before .1.
    QTest::newRow("first IPv4 gateway")
        << Adapter{u"eth"_s, {{"192.0.2.5", 24}}, {"v6", "0.0.0.0", "192.0.2.254", "192.0.2.1"}, {}}
        << QList<QByteArrayList>{{"eth", "192.0.2.5", "255.255.255.0", "192.0.2.254", "", ""}};
    QTest::newRow("IPv4 name servers only")
        << Adapter{u"eth"_s, {{"192.0.2.5", 24}}, {}, {"v6", "9.9.9.9", "v6", "1.1.1.1", "8.8.8.8"}}
        << QList<QByteArrayList>{{"eth", "192.0.2.5", "255.255.255.0", "", "9.9.9.9", "1.1.1.1"}};
    QTest::newRow("description in the code page")
        << Adapter{u"以太网"_s, {{"192.0.2.5", 24}}, {}, {}}
        << QList<QByteArrayList>{{"\xD2\xD4\xCC\xAB\xCD\xF8", "192.0.2.5", "255.255.255.0", "", "", ""}};
    // A gateway alone does not keep an adapter.
    QTest::newRow("no address") << Adapter{u"wifi"_s, {}, {"192.0.2.1"}, {}} << QList<QByteArrayList>{};
    QTest::newRow("only IPv6") << Adapter{u"wifi"_s, {{"v6", 64}}, {}, {}} << QList<QByteArrayList>{};
    // An IPv4 address has 32 bits, so 33 gives no mask and the adapter is dropped; 32 above is the
    // largest length kept.
    QTest::newRow("prefix length beyond 32")
        << Adapter{u"odd"_s, {{"192.0.2.5", 33}}, {}, {}} << QList<QByteArrayList>{};
    QTest::newRow("down") << Adapter{u"cable out"_s, {{"192.0.2.5", 24}}, {}, {}, IfOperStatusDown}
                          << QList<QByteArrayList>{};
    // The address is an ordinary one, so it is the interface type alone that drops this adapter.
    QTest::newRow("loopback") << Adapter{u"Loopback"_s,  {{"192.0.2.5", 24}},      {}, {},
                                         IfOperStatusUp, IF_TYPE_SOFTWARE_LOOPBACK}
                              << QList<QByteArrayList>{};
  }
  void records()
  {
    QFETCH(Adapter, adapter);
    QFETCH(QList<QByteArrayList>, expected);
    const AdapterListFixture fixture({adapter});
    AdapterList list;
    AppendAdapterRecords(fixture.first(), list);
    QCOMPARE(rows(list), expected);
  }

  // The dropped adapter in the middle must neither end the walk nor leave an empty record, and the
  // ones around it must keep their own values.
  void everyAdapterInOrder()
  {
    const AdapterListFixture fixture(
        {{u"first"_s, {{"192.0.2.5", 24}}, {"192.0.2.1"}, {}},
         {u"down"_s, {{"198.51.100.2", 24}}, {}, {}, IfOperStatusDown},
         {u"second"_s, {{"203.0.113.7", 16}}, {"203.0.113.1"}, {"203.0.113.53"}}});
    AdapterList list;
    AppendAdapterRecords(fixture.first(), list);
    QCOMPARE(rows(list), (QList<QByteArrayList>{
                             {"first", "192.0.2.5", "255.255.255.0", "192.0.2.1", "", ""},
                             {"second", "203.0.113.7", "255.255.0.0", "203.0.113.1", "203.0.113.53", ""}}));
    // The call appends without clearing, so the two records from before must still be there.
    AppendAdapterRecords(nullptr, list); // an empty list adds nothing
    QCOMPARE(list.size(), std::size_t{2});
  }
};

QTEST_GUILESS_MAIN(TestWinSources)
#include "tst_winsources.moc"
