#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/codecs/K5Codec.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kClient = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";

// Puts the body lines behind a valid status line and header. Passing another client makes an
// otherwise complete reply that belongs to a different instance.
QByteArray reply(const QByteArray &lines, const QByteArray &client = kClient)
{
  return "HDS/1.0 200 OK\r\nCSeq:1\r\nClient-ID:" + client + "\r\n\r\n" + lines;
}

const QByteArray kFull =
    "Device-ID=K5-0001\r\nDevice-Name=Lobby\r\nDevice-Model=K5X\r\nIP=192.0.2.30\r\n"
    "MASK=255.255.255.0\r\nMAC=00:11:22:33:44:66\r\nGateway=192.0.2.1\r\nHttp-Port=81\r\n"
    "Software-Version=V5.1\r\nDhcp=1\r\nDdns=1\r\nFdns=192.0.2.53\r\nSdns=192.0.2.54\r\n"
    "DDNS-Enable=on\r\nDDNS-User=u5\r\nDDNS-Passwd=p5\r\nDDNS-Host=ddns.example.net\r\n"
    "DDNS-Port=8005\r\n";

TDevInfo record()
{
  // The result is dereferenced unchecked, so kFull has to stay a reply that the parser accepts for
  // kClient.
  return *K5Codec::ParseReply(reply(kFull), kClient);
}

// Header lines and body of one command.
struct Parsed
{
  QByteArray head, body;
  // Stays -1 when the header is absent, which keeps that case apart from a real length of 0.
  int contentLength = -1;
};
// Cuts at the first blank line, so the CR LF CR LF that closes a command remains part of the body.
Parsed split(const QByteArray &d)
{
  Parsed p;
  const qsizetype end = d.indexOf("\r\n\r\n");
  p.head = d.left(end);
  p.body = d.mid(end + 4);
  const auto m = QRegularExpression(u"Content-Length:(\\d+)"_s).match(QString::fromLatin1(p.head));
  p.contentLength = m.hasMatch() ? m.captured(1).toInt() : -1;
  return p;
}

} // namespace

class TestK5Codec : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // Qt Test runs this once before the other tests. GBK makes the two-byte characters below count
  // as one character each.
  void initTestCase() { QVERIFY(AnsiCodec::instance().setCodePage(u"GBK"_s)); }

  void clientIdForm()
  {
    const QByteArray id = K5Codec::NewClientId();
    QVERIFY2(QRegularExpression(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s)
                 .match(QString::fromLatin1(id))
                 .hasMatch(),
             id.constData());
    QVERIFY(K5Codec::NewClientId() != id);
  }

  void searchRequestBytes()
  {
    QCOMPARE(K5Codec::SearchRequest(kClient), "SEARCH * HDS/1.0\r\nCSeq:1\r\nClient-ID:" + kClient +
                                                  "\r\nAccept-Type:text/HDP\r\nContent-Length:0\r\n\r\n");
  }

  void fullReply()
  {
    const TDevInfo d = record();
    QCOMPARE(d.szMultiIP, QByteArray("K5-0001"));
    QCOMPARE(d.szName, QByteArray("Lobby"));
    QCOMPARE(d.szAcc, QByteArray("K5X"));
    QCOMPARE(d.szIP, QByteArray("192.0.2.30"));
    QCOMPARE(d.szSubMask, QByteArray("255.255.255.0"));
    QCOMPARE(d.szMac, QByteArray("00:11:22:33:44:66"));
    QCOMPARE(d.szGateway, QByteArray("192.0.2.1"));
    QCOMPARE(d.Port, 81);
    QCOMPARE(d.szVersion, QByteArray("V5.1"));
    // Some fields carry K5 values their names do not suggest: nCHCount is the DHCP flag, later
    // sent as -dhcp, and szPPPoeUser holds DDNS-Enable, later sent as -fenable.
    QCOMPARE(d.nCHCount, 1);
    QCOMPARE(d.IpAss, 1);
    QCOMPARE(d.nLoginDDNSInterval, 1);
    QVERIFY(d.bDnsServerAuto);
    QCOMPARE(d.szDnsServer, QByteArray("192.0.2.53"));
    QCOMPARE(d.szDnsServer2, QByteArray("192.0.2.54"));
    QCOMPARE(d.szPPPoeUser, QByteArray("on"));
    QCOMPARE(d.szDDnsUser, QByteArray("u5"));
    QCOMPARE(d.szDDnsPwd, QByteArray("p5"));
    QCOMPARE(d.szDDnsServer, QByteArray("ddns.example.net"));
    QCOMPARE(d.nDDNSPort, 8005);
    QCOMPARE(d.nDevType, FamilyType::K5);
    QCOMPARE(d.nDnsType, 1);
    // The lifetime is set by the parser; the camera does not send it.
    QCOMPARE(d.nCnt, 5);
  }

  void valueLookupRules_data()
  {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("missing key is empty")
        << QByteArray("IP=1.2.3.4\r\n") << QByteArray("DDNS-Port") << QByteArray();
    // The key may be given with or without its equals sign; both forms yield the text after it.
    QTest::newRow("runs to the end without CR")
        << QByteArray("IP=1.2.3.4") << QByteArray("IP=") << QByteArray("1.2.3.4");
    QTest::newRow("cut to 256") << QByteArray("Device-Name=" + QByteArray(300, 'n'))
                                << QByteArray("Device-Name") << QByteArray(256, 'n');
    // Characters, not bytes: 256 GBK characters are 512 bytes.
    const QByteArray zhong("\xD6\xD0");
    // 600 bytes go in and 512 come out. A cut at 256 bytes would keep just 128 of the characters.
    QTest::newRow("cut to 256 characters") << QByteArray("Device-Name=" + zhong.repeated(300))
                                           << QByteArray("Device-Name") << zhong.repeated(256);
    // MAC is first found inside the model MAC-X. The next equals sign is the one after
    // Device-Name, so the value is Lobby and the real MAC line is not reached.
    QTest::newRow("first occurrence decides")
        << QByteArray("Device-Model=MAC-X\r\nDevice-Name=Lobby\r\nMAC=00:11\r\n") << QByteArray("MAC")
        << QByteArray("Lobby");
    QTest::newRow("case-sensitive keys")
        << QByteArray("DDNS-Port=9\r\nDdns=1\r\n") << QByteArray("Ddns") << QByteArray("1");
    // Only CR closes a value, so lines parted by a bare LF run together up to the next CR.
    QTest::newRow("LF does not end a value")
        << QByteArray("IP=1.2.3.4\nMASK=x\r\n") << QByteArray("IP=") << QByteArray("1.2.3.4\nMASK=x");
  }
  void valueLookupRules()
  {
    QFETCH(QByteArray, lines);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QByteArray storage;
    QCOMPARE(K5Codec::ReplyValue(reply(lines), key, storage).toByteArray(), value);
  }

  void numbersDefaultToZero()
  {
    // Covers text that is no number, an empty value and, for the DDNS port, a missing line; each
    // gives 0 and the reply is still accepted.
    const auto d = K5Codec::ParseReply(reply("Device-ID=x\r\nHttp-Port=web\r\nDhcp=\r\nDdns=2\r\n"), kClient);
    QVERIFY(d);
    QCOMPARE(d->Port, 0);
    QCOMPARE(d->nCHCount, 0);
    QCOMPARE(d->IpAss, 0);
    QCOMPARE(d->nDDNSPort, 0);
    QVERIFY(!d->bDnsServerAuto); // only 1 means automatic
  }

  void foreignOrMalformed_data()
  {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QByteArray>("client");
    QTest::newRow("another instance's client ID")
        << reply(kFull, "11111111-2222-3333-4444-555555555555") << kClient;
    // The search carries the right client ID, so it is the lack of a 200 OK that keeps it from
    // being taken for an answer.
    QTest::newRow("our own search") << K5Codec::SearchRequest(kClient) << kClient;
    QTest::newRow("no 200 OK") << QByteArray("HDS/1.0 401 Unauthorized\r\nClient-ID:" + kClient + "\r\n")
                               << kClient;
    // An empty ID is contained in any text, so a plain match would accept this complete reply.
    QTest::newRow("no client ID set yet") << reply(kFull) << QByteArray();
    QTest::newRow("empty") << QByteArray() << kClient;
  }
  void foreignOrMalformed()
  {
    QFETCH(QByteArray, datagram);
    QFETCH(QByteArray, client);
    QVERIFY(!K5Codec::ParseReply(datagram, client));
  }

  void onlyChangedPartsAreSent_data()
  {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QList<int>>("cseqs");
    QTest::newRow("nothing") << QByteArray() << QList<int>{};
    QTest::newRow("name") << QByteArray("name") << QList<int>{4};
    QTest::newRow("ip and port") << QByteArray("ip+port") << QList<int>{2, 3};
    QTest::newRow("dhcp") << QByteArray("dhcp") << QList<int>{2};
    QTest::newRow("ddns user") << QByteArray("ddns") << QList<int>{5};
    // The DHCP flag is not touched here; command 2 comes from the new IP address.
    QTest::newRow("everything") << QByteArray("all") << QList<int>{2, 3, 4, 5};
  }
  void onlyChangedPartsAreSent()
  {
    QFETCH(QByteArray, field);
    QFETCH(QList<int>, cseqs);
    const TDevInfo old = record();
    TDevInfo n = old;
    if (field == "name" || field == "all")
      n.szName = "Hall";
    if (field == "ip+port" || field == "all")
      n.szIP = "192.0.2.31";
    if (field == "ip+port" || field == "all")
      n.Port = 82;
    if (field == "dhcp")
      n.nCHCount = 0;
    if (field == "ddns" || field == "all")
      n.szDDnsUser = "u6";
    const K5Codec::SetCommands c = K5Codec::BuildSetCommands(n, old, kClient, "admin", "pw");
    QVERIFY(c.error.isEmpty());
    QList<int> sent;
    for (const QByteArray &d : c.datagrams)
      sent << QRegularExpression(u"CSeq:(\\d+)"_s).match(QString::fromLatin1(d)).captured(1).toInt();
    // Compares the order as well as the set: commands go out by rising CSeq.
    QCOMPARE(sent, cseqs);
  }

  void commandBytes()
  {
    const TDevInfo old = record();
    TDevInfo n = old;
    // The address and the DHCP flag share the network command, so five changed fields make four
    // datagrams.
    n.szIP = "192.0.2.31";
    n.nCHCount = 0;
    n.Port = 82;
    n.szName = "Hall";
    n.szDDnsPwd = "p6";
    const auto c = K5Codec::BuildSetCommands(n, old, kClient, "admin", "pw");
    QCOMPARE(c.datagrams.size(), 4);
    // replace() edits in place, so each use below works on a copy of this template.
    const QByteArray head =
        "CMD * HDS/1.0\r\nCSeq:%1\r\nClient-ID:" + kClient +
        "\r\nAccept-Type:text/HDP\r\nAuthorization:Basic admin:pw\r\nDevice-ID:K5-0001\r\n";
    // One changed field sends its whole group: mask, gateway, DNS servers and MAC go along with
    // their old values.
    const QByteArray net =
        "netconf set -ipaddr 192.0.2.31 -netmask 255.255.255.0 -gateway 192.0.2.1 -dhcp off "
        "-fdnsip 192.0.2.53 -sdnsip 192.0.2.54 -dnsstat 1 -hwaddr 00:11:22:33:44:66\r\n\r\n";
    QCOMPARE(c.datagrams[0], QByteArray(head).replace("%1", "2") +
                                 "Content-Length:" + QByteArray::number(net.size()) + "\r\n\r\n" + net);
    // Here the length includes the closing CR LF CR LF: 25 characters of text plus 4 give 29.
    const QByteArray port = "httpport set -httpport 82\r\n\r\n";
    QCOMPARE(c.datagrams[1], QByteArray(head).replace("%1", "3") +
                                 "Content-Length:" + QByteArray::number(port.size()) + "\r\n\r\n" + port);
    // The name command's length leaves out the closing CR LF CR LF.
    QCOMPARE(c.datagrams[2], QByteArray(head).replace("%1", "4") + "Content-Length:24\r\n\r\n" +
                                 "dnameset set -name Hall.\r\n\r\n");
    // The DDNS command authenticates with the DDNS account it sets.
    const QByteArray ddns =
        "ddnsset set -fenable on -fport 8005 -fuser u5 -fpasswd p6 -fhost ddns.example.net\r\n\r\n";
    // The password is the new p6, not the p5 still held in the old record.
    QCOMPARE(c.datagrams[3],
             "CMD * HDS/1.0\r\nCSeq:5\r\nClient-ID:" + kClient +
                 "\r\nAccept-Type:text/HDP\r\nAuthorization:Basic u5:p6\r\nDevice-ID:K5-0001\r\n"
                 "Content-Length:" +
                 QByteArray::number(ddns.size()) + "\r\n\r\n" + ddns);
  }

  void contentLengthCountsBytes()
  {
    const TDevInfo old = record();
    TDevInfo n = old;
    n.szName = ToAnsi(u"大厅"_s); // two characters, four bytes in GBK
    const auto c = K5Codec::BuildSetCommands(n, old, kClient, "admin", "pw");
    const Parsed p = split(c.datagrams.value(0));
    // 19 bytes of prefix, 4 for the name and 1 for the closing dot give 24; counting characters
    // would give 22.
    QCOMPARE(p.contentLength, int(QByteArray("dnameset set -name ").size() + 4 + 1));
    QCOMPARE(p.body.size(), p.contentLength + 4);
  }

  void lineBreaksAreRefused_data()
  {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("pwd");
    // Put into a command unchanged, this name would add a Device-ID line of its own. The password
    // case shows that a bare LF is refused too.
    QTest::newRow("name") << QByteArray("a\r\nDevice-ID:other") << QByteArray("pw");
    QTest::newRow("password") << QByteArray("Hall") << QByteArray("p\nw");
  }
  void lineBreaksAreRefused()
  {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, pwd);
    const TDevInfo old = record();
    TDevInfo n = old;
    n.szName = name;
    // The port change is valid by itself, yet nothing may be sent: one bad value refuses the whole
    // set, so a camera is not left half configured.
    n.Port = 99;
    const auto c = K5Codec::BuildSetCommands(n, old, kClient, "admin", pwd);
    QVERIFY(c.datagrams.isEmpty());
    QVERIFY(!c.error.isEmpty());
  }
};

// The test class is declared in a source file, so its moc output has to be included below it.
QTEST_GUILESS_MAIN(TestK5Codec)
#include "tst_k5codec.moc"
