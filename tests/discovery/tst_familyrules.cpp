#include "core/DevInfo.h"
#include "core/Families.h"
#include "discovery/codecs/K5Codec.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/ListSink.h"
#include "discovery/search/SearchK5.h"
#include "discovery/search/SearchK8.h"
#include "discovery/search/UdpChannel.h"

#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <optional>

using namespace Qt::StringLiterals;

// The per-family rules of the row update and of the K5 set commands, each case checked against
// tables typed from the protocol description rather than taken from the code's own tables.

namespace {

// Which fields a reply is compared on, per family and layout, and the lifetime a row gets when
// a reply leaves it as it is or replaces its record (the parsed record's own value).
struct FamilyRule
{
  const char *code;
  int type;
  const char *finderSet;
  const char *wizardSet;
  int unchangedLifetime;
  int copiedLifetime;
};

const FamilyRule kRules[] = {
    {"K8", FamilyType::K8,
     "szIP, szSubMask, szGateway, szDnsServer, szDnsServer2, Port, DataPort, MultiPort, nDDNSPort, szSN, "
     "IpAss, "
     "szName",
     "szIP, szSubMask, szGateway, szDnsServer, szDnsServer2, Port, DataPort, MultiPort, nDDNSPort, szSN, "
     "szName",
     5, 10},
    {"K5", FamilyType::K5,
     "szIP, szName, Port, nDevType, szSubMask, szGateway, szDnsServer, szDnsServer2, szAcc, szVersion, "
     "szDDnsUser, "
     "szDDnsPwd, nCHCount, nLoginDDNSInterval, szPPPoeUser, szDDnsServer, nDDNSPort",
     "szIP, szName, Port, nDevType, szSubMask, szGateway, szDnsServer, szDnsServer2, szAcc, szVersion, "
     "szDDnsUser, "
     "szDDnsPwd, nCHCount, nLoginDDNSInterval, szPPPoeUser, szDDnsServer, nDDNSPort",
     8, 5},
    {"K9", FamilyType::K9,
     "szName, szVersion, Port, szIP, szSubMask, szGateway, szDnsServer, szDnsServer2, szDDnsUser, szDDnsPwd, "
     "szDDnsServer, IpAss",
     "nVer, nDevType, szIP, Port, szSubMask, szGateway, szName", 10, 10},
    {"W", FamilyType::W,
     "szIP, szName, Port, nDevType, szSubMask, szGateway, szDnsServer, szDnsServer2, DataPort, IpAss, "
     "szDDnsUser, "
     "szDDnsPwd, szDDnsServer",
     "szIP, szName, Port, nDevType, szSubMask, szGateway, szDnsServer, szDnsServer2, DataPort, IpAss, "
     "szDDnsUser, "
     "szDDnsPwd, szDDnsServer",
     5, 5},
    {"W4", FamilyType::W4, "nVer, nDevType, szIP, Port, szSubMask, szGateway, szName",
     "nVer, nDevType, szIP, Port, szSubMask, szGateway, szName", 10, 10},
};

// The K5 set commands and the fields whose change sends each.
const std::pair<int, const char *> kK5Triggers[] = {
    {2, "szIP, szSubMask, szGateway, nCHCount, szDnsServer, szDnsServer2, nLoginDDNSInterval, szMac"},
    {3, "Port"},
    {4, "szName"},
    {5, "szPPPoeUser, nDDNSPort, szDDnsUser, szDDnsPwd, szDDnsServer"},
};

QList<QByteArray> names(const char *list)
{
  QList<QByteArray> out;
  for (const QByteArray &name : QByteArray(list).split(','))
    out.append(name.trimmed());
  return out;
}

std::optional<DevField> fieldNamed(const QByteArray &name)
{
  for (int i = 0; i < kDevFieldCount; ++i)
    if (name == DevFieldName(static_cast<DevField>(i)))
      return static_cast<DevField>(i);
  return std::nullopt;
}

// Another value of the same kind: a text's last character becomes '9' (or '8'), so addresses
// and MACs stay well-formed; numbers go up by one; flags flip.
void change(QByteArray &v)
{
  if (v.isEmpty())
    v = "9";
  else
    v.back() = v.back() == '9' ? '8' : '9';
}
void change(std::int32_t &v)
{
  ++v;
}
void change(std::uint16_t &v)
{
  ++v;
}
void change(std::uint8_t &v)
{
  v = v ? 0 : 1;
}
void change(bool &v)
{
  v = !v;
}
void change(void *&) {}

void changeField(TDevInfo &d, DevField field)
{
  switch (field) {
#define IPCAM_CHANGE_FIELD(name, type) \
  case DevField::name:                 \
    change(d.name);                    \
    break;
    IPCAM_DEVINFO_FIELDS(IPCAM_CHANGE_FIELD)
#undef IPCAM_CHANGE_FIELD
  case DevField::Count:
    break;
  }
}

// A record with every field a camera reports filled in.
TDevInfo sample(int type)
{
  TDevInfo d;
  d.nDevType = type;
  d.Uid = "uid-1";
  d.szMac = "00:11:22:33:44:55";
  d.szFmtMac = "001122334455";
  d.szSN = "00112233445566";
  d.szName = "Lobby";
  d.szVersion = "V1.0";
  d.szIP = "192.0.2.30";
  d.szSubMask = "255.255.255.0";
  d.szGateway = "192.0.2.1";
  d.szMultiIP = "K5-0001";
  d.szDnsServer = "192.0.2.53";
  d.szDnsServer2 = "192.0.2.54";
  d.Port = 80;
  d.DataPort = 5000;
  d.MultiPort = 5001;
  d.IpAss = 1;
  d.szDDnsUser = "u5";
  d.szDDnsPwd = "p5";
  d.szDDnsServer = "ddns.example.net";
  d.szDDnsHost = "host.example.net";
  d.nDDNSPort = 8005;
  d.nLoginDDNSInterval = 1;
  d.nDnsType = 1;
  d.nResolution = 2;
  d.szPPPoeUser = "on";
  d.szPPPoePwd = "pppoe";
  d.szAcc = "K5X";
  d.szPwd = "W1.0";
  d.nCHCount = 1;
  return d;
}

bool skippedInCompare(DevField f, int type)
{
  // The family and the row key are what a reply is matched by, so they never differ on a
  // matched row; the lifetime is the sink's own; pData is the row's, not the camera's.
  const DevField key = type == FamilyType::K5 ? DevField::szMultiIP : DevField::szMac;
  return f == DevField::nDevType || f == key || f == DevField::nCnt || f == DevField::pData;
}

QList<int> cseqsOf(const QList<QByteArray> &datagrams)
{
  QList<int> out;
  for (const QByteArray &d : datagrams)
    out << QRegularExpression(u"CSeq:(\\d+)\r\n"_s).match(QString::fromLatin1(d)).captured(1).toInt();
  return out;
}

// K8 datagrams as a camera sends them (header, then the parameter block at 12 or 8).
QByteArray k8Datagram(quint16 command, int size)
{
  QByteArray d(size, '\0');
  d[0] = d[1] = 0x10;
  qToLittleEndian<quint16>(command, d.data() + 2);
  qToLittleEndian<quint16>(quint16(size - 8), d.data() + 6);
  return d;
}

const QByteArray kK8Mac("\x00\x1A\x2B\x3C\x4D\x5E", 6);

QByteArray k8SearchReply(const QByteArray &name, bool dhcp)
{
  QByteArray d = k8Datagram(36609, 140);
  d.replace(12, 10, "192.0.2.10");
  d.replace(28, 13, "255.255.255.0");
  d.replace(44, 9, "192.0.2.1");
  d.replace(100, 6, kK8Mac);
  d[115] = dhcp ? 1 : 0;
  d.replace(116, name.size(), name);
  return d;
}

QByteArray k8OtherReply()
{
  QByteArray d = k8Datagram(36623, 480);
  d.replace(96, 6, kK8Mac);
  d.replace(136, 5, "MODEL");
  d.replace(142, 16, "ddns.example.net");
  d.replace(272, 7, "M123456");
  d.replace(336, 6, "secret");
  return d;
}

QByteArray k8VersionReply(quint16 command, const QByteArray &text)
{
  QByteArray d = k8Datagram(command, 152);
  d.replace(96, 6, kK8Mac);
  d.replace(136, text.size(), text);
  return d;
}

} // namespace

class TestFamilyRules : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // Per family and layout, every field: a change inside the compare set replaces the row's
  // record, a change outside it leaves record and cells as they were.
  void compareSets_data()
  {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<int>("unchangedLifetime");
    QTest::addColumn<int>("copiedLifetime");
    for (const FamilyRule &rule : kRules) {
      for (const ListLayout layout : {ListLayout::Finder, ListLayout::Wizard}) {
        const bool finder = layout == ListLayout::Finder;
        QSet<int> set;
        for (const QByteArray &name : names(finder ? rule.finderSet : rule.wizardSet)) {
          const std::optional<DevField> f = fieldNamed(name);
          QVERIFY2(f, name.constData());
          set.insert(int(*f));
        }
        if (rule.type == FamilyType::K5)
          QCOMPARE(set.size(), 17);
        for (int i = 0; i < kDevFieldCount; ++i) {
          const auto f = static_cast<DevField>(i);
          if (skippedInCompare(f, rule.type))
            continue;
          QTest::addRow("%s %s %s", rule.code, finder ? "finder" : "wizard", DevFieldName(f))
              << rule.type << int(layout) << i << set.contains(i) << rule.unchangedLifetime
              << rule.copiedLifetime;
        }
      }
    }
  }
  void compareSets()
  {
    QFETCH(int, type);
    QFETCH(int, layout);
    QFETCH(int, field);
    QFETCH(bool, copied);
    QFETCH(int, unchangedLifetime);
    QFETCH(int, copiedLifetime);
    const auto l = static_cast<ListLayout>(layout);
    DeviceList list(l);
    TDevInfo first = sample(type);
    first.nCnt = copiedLifetime; // what the family's parser puts into a record
    SinkReply(list, l, first);
    QCOMPARE(list.count(), 1);
    const std::vector<QByteArray> cellsBefore = list.row(0).cells;

    TDevInfo next = first;
    changeField(next, static_cast<DevField>(field));
    SinkReply(list, l, next);
    QCOMPARE(list.count(), 1);
    const TDevInfo &row = *list.record(0);
    const TDevInfo &expected = copied ? next : first;
    for (int i = 0; i < kDevFieldCount; ++i) {
      const auto f = static_cast<DevField>(i);
      if (f != DevField::nCnt && f != DevField::pData)
        QVERIFY2(FieldsEqual(row, expected, FieldSet{f}), DevFieldName(f));
    }
    QCOMPARE(row.nCnt, copied ? copiedLifetime : unchangedLifetime);
    if (!copied)
      QCOMPARE(list.row(0).cells, cellsBefore);
  }

  // The details a selected K8 row received (other parameters, both versions) belong to the
  // record a later search reply replaces: they stay while the reply's compared values are the
  // same and are gone once they differ, until the row is selected again.
  void k8DetailsLastUntilTheMainValuesChange_data()
  {
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<bool>("kept");
    QTest::newRow("finder, same values") << false << QByteArray("door") << false << true;
    QTest::newRow("finder, new name") << false << QByteArray("gate") << false << false;
    QTest::newRow("finder, DHCP on") << false << QByteArray("door") << true << false;
    QTest::newRow("wizard, DHCP on (not compared)") << true << QByteArray("door") << true << true;
    QTest::newRow("wizard, new name") << true << QByteArray("gate") << false << false;
  }
  void k8DetailsLastUntilTheMainValuesChange()
  {
    QFETCH(bool, wizard);
    QFETCH(QByteArray, name);
    QFETCH(bool, dhcp);
    QFETCH(bool, kept);
    DeviceList list(wizard ? ListLayout::Wizard : ListLayout::Finder);
    UdpChannel finder;
    UdpChannel camera;
    QVERIFY(finder.bind(0) && camera.bind(0));
    DiscoveryEndpoints endpoints;
    endpoints.broadcastAddress = u"127.0.0.1"_s;
    endpoints.k8RemotePort = camera.localPort();
    TMYSearchK8 k8(list, finder, endpoints);
    k8.setTag(wizard);
    auto answer = [&](const QByteArray &d) { camera.sendTo(d, QHostAddress::LocalHost, finder.localPort()); };

    answer(k8SearchReply("door", false));
    QTRY_COMPARE(list.count(), 1);
    answer(k8OtherReply());
    answer(k8VersionReply(36626, "V2.0"));
    answer(k8VersionReply(36627, "W3.0"));
    TDevInfo &rec = *list.record(0);
    QTRY_VERIFY(rec.szVersion == "V2.0" && rec.szPwd == "W3.0" && rec.szDDnsUser == "M123456");
    QCOMPARE(rec.szAcc, QByteArray("MODEL"));
    QCOMPARE(rec.szDDnsServer, QByteArray("ddns.example.net"));

    rec.nCnt = 1; // every matching search reply writes the lifetime: the sign it was handled
    answer(k8SearchReply(name, dhcp));
    QTRY_VERIFY(list.record(0)->nCnt != 1);
    QCOMPARE(list.count(), 1);
    const TDevInfo &after = *list.record(0);
    QCOMPARE(after.nCnt, kept ? 5 : 10);
    QCOMPARE(after.szName, kept ? QByteArray("door") : name);
    QCOMPARE(after.szVersion, kept ? QByteArray("V2.0") : QByteArray());
    QCOMPARE(after.szPwd, kept ? QByteArray("W3.0") : QByteArray());
    QCOMPARE(after.szDDnsUser, kept ? QByteArray("M123456") : QByteArray());
    QCOMPARE(after.szDDnsPwd, kept ? QByteArray("secret") : QByteArray());
    QCOMPARE(after.szDDnsServer, kept ? QByteArray("ddns.example.net") : QByteArray());
    QCOMPARE(after.szAcc, kept ? QByteArray("MODEL") : QByteArray());
  }

  // Which K5 command each changed field sends; every field outside the four triggers sends none.
  void k5CommandTriggers_data()
  {
    QTest::addColumn<int>("field");
    QTest::addColumn<QList<int>>("cseqs");
    QHash<int, int> trigger;
    for (const auto &[cseq, list] : kK5Triggers) {
      for (const QByteArray &name : names(list)) {
        const std::optional<DevField> f = fieldNamed(name);
        QVERIFY2(f, name.constData());
        trigger.insert(int(*f), cseq);
      }
    }
    QCOMPARE(trigger.size(), 15);
    for (int i = 0; i < kDevFieldCount; ++i) {
      const auto f = static_cast<DevField>(i);
      if (f == DevField::pData)
        continue;
      QTest::addRow("%s", DevFieldName(f))
          << i << (trigger.contains(i) ? QList<int>{trigger.value(i)} : QList<int>{});
    }
  }
  void k5CommandTriggers()
  {
    QFETCH(int, field);
    QFETCH(QList<int>, cseqs);
    const TDevInfo old = sample(FamilyType::K5);
    TDevInfo changed = old;
    changeField(changed, static_cast<DevField>(field));
    const K5Codec::SetCommands c = K5Codec::BuildSetCommands(changed, old, "CLIENT", "admin", "pw");
    QVERIFY(c.error.isEmpty());
    QCOMPARE(cseqsOf(c.datagrams), cseqs);
  }

  // Our commands go to the group the listener has joined, so they come back to it; they carry
  // our client ID but are no answer. The values hold "=" so that, read as an answer, they
  // would give a non-empty device ID and so a row.
  void k5OwnCommandsAddNoRow()
  {
    DeviceList list;
    UdpChannel listener(UdpChannel::kLargeBufferSize);
    UdpChannel sender;
    QVERIFY(listener.bind(0) && sender.bind(0));
    DiscoveryEndpoints endpoints;
    endpoints.k5Group = u"127.0.0.1"_s; // unicast stand-in: loopback carries no multicast
    endpoints.k5GroupPort = listener.localPort();
    TNewSearchK5 k5(list, listener, sender, endpoints);
    k5.setClientID(K5Codec::NewClientId());
    QSignalSpy looped(&listener, &UdpChannel::datagramReceived); // after k5's own handler

    k5.FindDev();
    const TDevInfo old = sample(FamilyType::K5);
    TDevInfo changed = old;
    changed.szIP = "192.0.2.31";
    changed.Port = 81;
    changed.szName = "Hall=2";
    changed.szDDnsPwd = "p=6";
    k5.SetK5Params(changed, old, "admin", "pw");
    QTRY_COMPARE(looped.size(), 5);
    QCOMPARE(cseqsOf({looped[1][0].toByteArray(), looped[2][0].toByteArray(), looped[3][0].toByteArray(),
                      looped[4][0].toByteArray()}),
             (QList<int>{2, 3, 4, 5}));
    QCOMPARE(list.count(), 0);

    // The same path does list a real answer.
    sender.sendTo("HDS/1.0 200 OK\r\nClient-ID:" + k5.ClientID() + "\r\nDevice-ID=K5-0001\r\n",
                  QHostAddress::LocalHost, listener.localPort());
    QTRY_COMPARE(list.count(), 1);
  }
};

QTEST_GUILESS_MAIN(TestFamilyRules)
#include "tst_familyrules.moc"
