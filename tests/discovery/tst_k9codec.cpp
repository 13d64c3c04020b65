/*
 * Checks the text protocol of the K9 family: the search query, the key lines of a reply, the short
 * status answers and the setip command. Replies are put together as lines under a REPLY marker and
 * read by Parse, which sorts a datagram into search reply, status reply or ignored;
 * BuildSetCommand goes the other way and is compared byte for byte. Texts travel as 8-bit bytes,
 * so the tests share the process-wide code page that initTestCase sets before the others run.
 */
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/codecs/K9Codec.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Lines are joined as given, so an entry with line breaks inside it reaches the parser as several
// lines; the row on LF and CR line ends relies on that.
QByteArray replyText(const QList<QByteArray> &lines)
{
  QByteArray out = "REPLY * CTP/1.0\r\n";
  for (const QByteArray &l : lines)
    out += l + "\r\n";
  return out;
}

// The -ddn line has to stay last. Its key is also the start of -ddnsuser and -ddnspswd, so those
// lines set the DDNS server as well, and the last match wins.
const QList<QByteArray> kFullReply{"-name Front door",
                                   "-sn SN0042",
                                   "-portctp 8080",
                                   "-ip 192.0.2.10",
                                   "-netmask 255.255.255.0",
                                   "-mdns 192.0.2.53",
                                   "-sdns 192.0.2.54",
                                   "-gw 192.0.2.1",
                                   "-dhcpen 1",
                                   "-version 3.1.4",
                                   "-mac 00:11:22:33:44:55",
                                   "-ddnsuser M123",
                                   "-ddnspswd secret",
                                   "-ddn ddns.example.net"};

} // namespace

class TestK9Codec : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // GBK can encode the Chinese texts used below; in a code page without them ToAnsi could not give
  // the bytes the tests expect. If this step fails, Qt Test runs none of the other tests.
  void initTestCase() { QVERIFY(AnsiCodec::instance().setCodePage(u"GBK"_s)); }

  void searchQueryBytes() { QCOMPARE(K9Codec::SearchQuery(), QByteArray("SEARCH * CTP/1.0\r\n\r\n")); }

  void fullReply()
  {
    const K9Codec::Message m = K9Codec::Parse(replyText(kFullReply));
    QCOMPARE(m.kind, K9Codec::Kind::SearchReply);
    const TDevInfo &d = m.dev;
    QCOMPARE(d.szName, QByteArray("Front door"));
    QCOMPARE(d.szSN, QByteArray("SN0042"));
    QCOMPARE(d.Port, 8080);
    QCOMPARE(d.szIP, QByteArray("192.0.2.10"));
    QCOMPARE(d.szSubMask, QByteArray("255.255.255.0"));
    QCOMPARE(d.szDnsServer, QByteArray("192.0.2.53"));
    QCOMPARE(d.szDnsServer2, QByteArray("192.0.2.54"));
    QCOMPARE(d.szGateway, QByteArray("192.0.2.1"));
    QCOMPARE(d.IpAss, 1);
    QCOMPARE(d.szVersion, QByteArray("3.1.4"));
    QCOMPARE(d.szMac, QByteArray("00:11:22:33:44:55"));
    QCOMPARE(d.szDDnsUser, QByteArray("M123"));
    QCOMPARE(d.szDDnsPwd, QByteArray("secret"));
    QCOMPARE(d.szDDnsServer, QByteArray("ddns.example.net")); // the ddn line is the last of the three
    QCOMPARE(d.nDevType, FamilyType::K9);
    QCOMPARE(d.nCnt, 10);
    // No key line fills these fields, so they have to keep their defaults.
    QVERIFY(d.szMultiIP.isEmpty() && d.nVer == 0 && d.DataPort == 0);
  }

  // Pins how a key line is read: the key may stand anywhere in the line, but the value is what
  // remains after cutting the key's length from the line's start, with blanks trimmed. A missing
  // or unreadable port gives 8001, an unreadable -dhcpen gives 0.
  void keyLookupRules_data()
  {
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QByteArray>("ip");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("ipAss");
    QTest::addColumn<QByteArray>("ddnsServer");
    QTest::newRow("no portctp gives 8001")
        << QList<QByteArray>{"-ip 1.2.3.4"} << QByteArray("1.2.3.4") << 8001 << 0 << QByteArray();
    QTest::newRow("portctp not a number")
        << QList<QByteArray>{"-portctp http"} << QByteArray() << 8001 << 0 << QByteArray();
    QTest::newRow("dhcpen not a number")
        << QList<QByteArray>{"-dhcpen yes"} << QByteArray() << 8001 << 0 << QByteArray();
    QTest::newRow("second -ip wins") << QList<QByteArray>{"-ip 1.1.1.1", "-ip 2.2.2.2"}
                                     << QByteArray("2.2.2.2") << 8001 << 0 << QByteArray();
    // "-ddnsuser abc" contains "-ddn", so four characters are cut from it and "suser abc" replaces
    // the server read from the line before.
    QTest::newRow("ddn before ddnsuser: later line wins, cut by 4")
        << QList<QByteArray>{"-ddn server.example", "-ddnsuser abc"} << QByteArray() << 8001 << 0
        << QByteArray("suser abc");
    QTest::newRow("blanks and tabs trimmed")
        << QList<QByteArray>{"-ip \t 1.2.3.4 \t"} << QByteArray("1.2.3.4") << 8001 << 0 << QByteArray();
    QTest::newRow("key found anywhere, cut from the line start")
        << QList<QByteArray>{"x-ip 9.9.9.9"} << QByteArray("p 9.9.9.9") << 8001 << 0 << QByteArray();
    // 65537 - 65536 leaves 1; the default of 8001 does not step in, because the text is a valid
    // number.
    QTest::newRow("port kept in 16 bits")
        << QList<QByteArray>{"-portctp 65537"} << QByteArray() << 1 << 0 << QByteArray();
    QTest::newRow("LF-only and CR-only line ends") << QList<QByteArray>{"-ip 5.5.5.5\n-portctp 81\r-dhcpen 1"}
                                                   << QByteArray("5.5.5.5") << 81 << 1 << QByteArray();
  }
  void keyLookupRules()
  {
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QByteArray, ip);
    QFETCH(int, port);
    QFETCH(int, ipAss);
    QFETCH(QByteArray, ddnsServer);
    const K9Codec::Message m = K9Codec::Parse(replyText(lines));
    QCOMPARE(m.kind, K9Codec::Kind::SearchReply);
    QCOMPARE(m.dev.szIP, ip);
    QCOMPARE(int(m.dev.Port), port);
    QCOMPARE(int(m.dev.IpAss), ipAss);
    QCOMPARE(m.dev.szDDnsServer, ddnsServer);
  }

  // The name is compared as raw GBK bytes: Parse must hand them on without decoding.
  void eightBitNamesRoundTrip()
  {
    const QByteArray gbkName = ToAnsi(u"前门"_s);
    const K9Codec::Message m = K9Codec::Parse(replyText({"-name " + gbkName, "-mac m"}));
    QCOMPARE(m.dev.szName, gbkName);
  }

  // Nothing here may become a row or a status reply.
  void hostileDatagrams_data()
  {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("kind");
    const int ignored = int(K9Codec::Kind::Ignored);
    const int reply = int(K9Codec::Kind::SearchReply);
    QTest::newRow("empty") << QByteArray() << ignored;
    QTest::newRow("our own query") << K9Codec::SearchQuery() << ignored;
    QTest::newRow("no REPLY line") << QByteArray("-name x\r\n-mac y\r\n") << ignored;
    QTest::newRow("short") << QByteArray("R") << ignored;
    // The length of 24 keeps the leading NUL in the array. One byte before the marker is enough to
    // have the datagram ignored, though a key line follows.
    QTest::newRow("NUL before the marker") << QByteArray("\0REPLY * CTP/1.0\r\n-mac a", 24) << ignored;
    QTest::newRow("binary noise") << QByteArray("\x10\x10\x01\x0F\0\0\0\0", 8) << ignored;
    QTest::newRow("lines without blanks") << QByteArray("REPLY * CTP/1.0\r\n-mac\r\n-ip\r\n") << reply;
    QTest::newRow("8 KB of one key") << QByteArray("REPLY * CTP/1.0\r\n-name " + QByteArray(8150, 'n'))
                                     << reply;
    QTest::newRow("status inside a reply is a reply")
        << QByteArray("REPLY * CTP/1.0\r\nCTP/1.0 200 OK\r\n") << reply;
  }
  void hostileDatagrams()
  {
    QFETCH(QByteArray, datagram);
    QFETCH(int, kind);
    const K9Codec::Message m = K9Codec::Parse(datagram);
    QCOMPARE(int(m.kind), kind);
    if (m.kind == K9Codec::Kind::SearchReply)
      QCOMPARE(m.dev.nDevType, FamilyType::K9);
  }

  // A 401 is still a status reply, only not an accepted one, so a refusal can be told from noise;
  // a 500 is ignored. The text keeps the whole datagram, its closing blank line included.
  void statusReplies()
  {
    const K9Codec::Message ok = K9Codec::Parse("CTP/1.0 200 OK\r\n\r\n");
    QCOMPARE(ok.kind, K9Codec::Kind::StatusReply);
    QVERIFY(ok.accepted);
    QCOMPARE(ok.text, u"CTP/1.0 200 OK\r\n\r\n"_s);
    const K9Codec::Message no = K9Codec::Parse("CTP/1.0 401 Unauthorized\r\n\r\n");
    QCOMPARE(no.kind, K9Codec::Kind::StatusReply);
    QVERIFY(!no.accepted);
    QCOMPARE(K9Codec::Parse("CTP/1.0 500 Internal Error\r\n\r\n").kind, K9Codec::Kind::Ignored);
  }

  void setCommandBytes()
  {
    TDevInfo n;
    n.szSN = "SN1";
    n.IpAss = 0;
    n.szIP = "192.0.2.20";
    n.szSubMask = "255.255.255.0";
    n.szGateway = "192.0.2.1";
    n.szName = "cam";
    n.szDnsServer = "192.0.2.53";
    n.szDnsServer2 = "";
    n.szMac = "AA";
    n.Port = 81;
    // Some keys differ from those of a reply: the gateway is -defgw here and -gw there, the port
    // -port and not -portctp. An empty value still gets its line, as the second DNS server shows.
    // The closing blank line belongs to the body and counts in Content-Length.
    const QByteArray body = "-sn SN1\r\n-interface 192.0.2.10\r\n-pswd pw\r\n-dhcpen 0\r\n-ip 192.0.2.20\r\n"
                            "-netmask 255.255.255.0\r\n-defgw 192.0.2.1\r\n-name cam\r\n-mdns 192.0.2.53\r\n"
                            "-sdns \r\n-mac AA\r\n-port 81\r\n\r\n";
    const K9Codec::SetCommand cmd = K9Codec::BuildSetCommand(n, "192.0.2.10", "pw");
    QVERIFY(cmd.error.isEmpty());
    QCOMPARE(cmd.datagram,
             "CMD setip CTP/1.0\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);

    n.IpAss = 1;
    QVERIFY(K9Codec::BuildSetCommand(n, "x", "pw").datagram.contains("\r\n-dhcpen 1\r\n"));
    n.IpAss = 2; // only 1 means DHCP
    QVERIFY(K9Codec::BuildSetCommand(n, "x", "pw").datagram.contains("\r\n-dhcpen 0\r\n"));
  }

  // The name has two characters but four bytes, so a Content-Length counted in characters would
  // come out too small. A '?' in the body would mean that a text had been converted to a code page
  // that lacks its characters.
  void setCommandCountsBytesOfEightBitTexts()
  {
    TDevInfo n;
    n.szName = ToAnsi(u"前门"_s); // 4 bytes in GBK, sent as they are
    const QByteArray d = K9Codec::BuildSetCommand(n, "1.2.3.4", ToAnsi(u"密码"_s)).datagram;
    const qsizetype bodyStart = d.indexOf("\r\n\r\n") + 4;
    const QByteArray body = d.mid(bodyStart);
    QVERIFY(d.startsWith(
        QByteArray("CMD setip CTP/1.0\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n")));
    QVERIFY(body.contains(QByteArray("-name " + ToAnsi(u"前门"_s) + "\r\n")));
    QVERIFY(!body.contains('?'));
  }

  // A break inside a value would start a line of its own, here a second -ip that the caller never
  // set. The whole command is therefore dropped, with the error naming the key; a bare LF in the
  // password is enough for that too.
  void lineBreakInAValueIsRefused()
  {
    TDevInfo n;
    n.szName = "cam\r\n-ip 6.6.6.6";
    const K9Codec::SetCommand cmd = K9Codec::BuildSetCommand(n, "1.2.3.4", "pw");
    QVERIFY(cmd.datagram.isEmpty());
    QVERIFY(cmd.error.contains(u"-name"_s));
    QVERIFY(K9Codec::BuildSetCommand(TDevInfo{}, "1.2.3.4", "p\nw").datagram.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestK9Codec)
#include "tst_k9codec.moc"
