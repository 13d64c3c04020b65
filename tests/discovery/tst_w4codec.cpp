#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/codecs/W4Codec.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Eight different bytes, so a scramble that starts at the wrong key position gives a different
// result.
const W4Codec::ScrambleKey kKey{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};

// Builds 17 fields, numbered 0 to 16: the name is field 6, the DNS servers are 9 and 10, and the
// tail is 16. The name is inserted without quotes, so a blank in it splits the field.
QByteArray reply(const QByteArray &name = "Gate", const QByteArray &tail = "V4.2")
{
  return "IMAGIAREPLY,0,00:AA:BB:CC:DD:EE,192.0.2.40:81,255.255.255.0,192.0.2.1," + name +
         ",x,y,192.0.2.53,192.0.2.54,z,ddns.example.net,w,NULL,secret," + tail;
}

} // namespace

class TestW4Codec : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // A comma after the last text adds an empty field, while trailing blanks or control characters
  // add none. Blanks around a comma belong to that one separator, so "b , c" gives two fields, not
  // three.
  void splitCommaText_data()
  {
    using Fields = QList<QByteArray>;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Fields>("fields");
    QTest::newRow("plain") << QByteArray("a,b,c") << Fields{"a", "b", "c"};
    QTest::newRow("empty fields") << QByteArray("a,,b") << Fields{"a", "", "b"};
    QTest::newRow("comma at the end") << QByteArray("a,b,") << Fields{"a", "b", ""};
    QTest::newRow("blank splits") << QByteArray("a b,c") << Fields{"a", "b", "c"};
    QTest::newRow("runs of blanks skipped") << QByteArray("  a \t b , c") << Fields{"a", "b", "c"};
    QTest::newRow("quoted keeps blanks and commas") << QByteArray("\"a b,c\",d") << Fields{"a b,c", "d"};
    QTest::newRow("doubled quote") << QByteArray("\"say \"\"hi\"\"\"") << Fields{"say \"hi\""};
    QTest::newRow("unclosed quote runs to the end") << QByteArray("\"abc,d") << Fields{"abc,d"};
    QTest::newRow("text after closing quote is a new field") << QByteArray("\"ab\"cd") << Fields{"ab", "cd"};
    // The length is passed because the constructor would otherwise stop at the NUL and the bytes
    // after it would not be tested.
    QTest::newRow("NUL ends the text") << QByteArray("a,b\0,c", 6) << Fields{"a", "b"};
    QTest::newRow("empty") << QByteArray() << Fields{};
    QTest::newRow("only blanks") << QByteArray("   ") << Fields{};
    // The literal is in two pieces because b is a hex digit and would be taken into the \x01
    // escape.
    QTest::newRow("control characters split") << QByteArray("a\x01"
                                                            "b\x1f")
                                              << Fields{"a", "b"};
    // Bytes above 127 are text, whatever the code page makes of them.
    QTest::newRow("8-bit bytes stay in their field")
        << QByteArray("Caf\xE9,\xD6\xD0 \xCE\xC4") << Fields{"Caf\xE9", "\xD6\xD0", "\xCE\xC4"};
  }
  void splitCommaText()
  {
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, fields);
    QCOMPARE(W4Codec::SplitCommaText(text), fields);
  }

  void searchReply()
  {
    const W4Codec::Message m = W4Codec::Parse(reply());
    QCOMPARE(m.kind, W4Codec::Kind::SearchReply);
    const TDevInfo &d = m.dev;
    QCOMPARE(d.szMac, QByteArray("00:AA:BB:CC:DD:EE"));
    QCOMPARE(d.szIP, QByteArray("192.0.2.40"));
    QCOMPARE(d.Port, 81);
    QCOMPARE(d.szSubMask, QByteArray("255.255.255.0"));
    QCOMPARE(d.szGateway, QByteArray("192.0.2.1"));
    QCOMPARE(d.szName, QByteArray("Gate"));
    QCOMPARE(d.szDnsServer, QByteArray("192.0.2.53"));
    QCOMPARE(d.szDnsServer2, QByteArray("192.0.2.54"));
    QCOMPARE(d.szDDnsServer, QByteArray("ddns.example.net"));
    QVERIFY(d.szDDnsUser.isEmpty()); // "NULL"
    QCOMPARE(d.szDDnsPwd, QByteArray("secret"));
    QCOMPARE(d.szVersion, QByteArray("V4.2"));
    QCOMPARE(d.nVer, 0);
    QCOMPARE(d.nDevType, FamilyType::W4);
    QCOMPARE(d.nCnt, 10);
  }

  // A name with blanks arrives unquoted as several fields: joined again while the fields after
  // it read in place, else read as the fields stand.
  void blanksInName_data()
  {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("dns1");
    QTest::addColumn<QByteArray>("version");
    QTest::newRow("two words") << reply("Back door") << QByteArray("Back door") << QByteArray("192.0.2.53")
                               << QByteArray("V4.2");
    QTest::newRow("three words, a run of blanks") << reply("Cam  at   gate") << QByteArray("Cam at gate")
                                                  << QByteArray("192.0.2.53") << QByteArray("V4.2");
    QTest::newRow("quoted name is one field") << reply("\"Back door\"") << QByteArray("Back door")
                                              << QByteArray("192.0.2.53") << QByteArray("V4.2");
    // The DNS fields would not read as addresses after joining: nothing is guessed.
    QTest::newRow("extra field elsewhere")
        << reply("Gate", "V4.2,more") << QByteArray("Gate") << QByteArray("192.0.2.53") << QByteArray("V4.2");
  }
  void blanksInName()
  {
    QFETCH(QByteArray, datagram);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, dns1);
    QFETCH(QByteArray, version);
    const W4Codec::Message m = W4Codec::Parse(datagram);
    QCOMPARE(m.kind, W4Codec::Kind::SearchReply);
    QCOMPARE(m.dev.szName, name);
    QCOMPARE(m.dev.szDnsServer, dns1);
    QCOMPARE(m.dev.szDnsServer2, QByteArray("192.0.2.54"));
    QCOMPARE(m.dev.szDDnsPwd, QByteArray("secret"));
    QCOMPARE(m.dev.szVersion, version);
  }

  void addressAndPortField_data()
  {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("ip");
    QTest::addColumn<int>("port");
    QTest::newRow("ip:port") << QByteArray("192.168.1.9:81") << QByteArray("192.168.1.9") << 81;
    // Without a colon the address is left empty too, although the text itself is a valid address;
    // with a bad port only the port falls to 0.
    QTest::newRow("no colon") << QByteArray("192.168.1.9") << QByteArray() << 0;
    QTest::newRow("port not a number") << QByteArray("192.168.1.9:web") << QByteArray("192.168.1.9") << 0;
  }
  void addressAndPortField()
  {
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, ip);
    QFETCH(int, port);
    QByteArray r = reply();
    r.replace("192.0.2.40:81", field);
    const W4Codec::Message m = W4Codec::Parse(r);
    QCOMPARE(m.dev.szIP, ip);
    QCOMPARE(int(m.dev.Port), port);
  }

  void notASearchReply_data()
  {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("kind");
    const int ignored = int(W4Codec::Kind::Ignored);
    // Dropping the last field leaves 16, one too few for a search reply.
    QTest::newRow("16 fields") << reply().left(reply().lastIndexOf(',')) << ignored;
    QTest::newRow("field 1 missing") << QByteArray("IMAGIAREPLY") << ignored;
    QTest::newRow("our own query") << W4Codec::SearchQuery() << ignored;
    QTest::newRow("other operation") << QByteArray(reply()).replace("IMAGIAREPLY,0", "IMAGIAREPLY,5")
                                     << ignored;
    QTest::newRow("W binary datagram") << QByteArray("MO_I\0\0\0\0", 8) << ignored;
    // Operation 3 counts as a set answer only with the success word; compare the row after next.
    QTest::newRow("set answer without success") << QByteArray("IMAGIAREPLY,3,failed") << ignored;
    QTest::newRow("set answer") << QByteArray("IMAGIAREPLY,3,00:AA,success") << int(W4Codec::Kind::SetAnswer);
    QTest::newRow("quotes and controls") << QByteArray("IMAGIAREPLY,0,\"a,b\",\x01\x02,\"\"\"") << ignored;
  }
  void notASearchReply()
  {
    QFETCH(QByteArray, datagram);
    QFETCH(int, kind);
    QCOMPARE(int(W4Codec::Parse(datagram).kind), kind);
  }

  // One change produces two texts: operation 3 with the name and login, the password scrambled,
  // and operation 9 with the network settings.
  void commands()
  {
    TDevInfo old;
    old.szMac = "00:AA";
    // The new record starts as a copy, so both MAC fields of the settings command read 00:AA, and
    // this test does not tell which of them comes from the old record.
    TDevInfo n = old;
    n.szIP = "192.0.2.41";
    n.Port = 82;
    n.szSubMask = "255.255.255.0";
    n.szGateway = "192.0.2.1";
    n.szName = "Gate";
    n.szDnsServer = "192.0.2.53";
    // A single blank is sent as it is, which shows as ", ," in the expected settings.
    n.szDnsServer2 = " ";
    const W4Codec::Commands c = W4Codec::BuildSetCommands(n, old, "admin", "pass12345", kKey);
    QVERIFY(c.error.isEmpty());
    QCOMPARE(c.credentials, "IMAGIAQUERY,3,00:AA,Gate,admin," + W4Codec::Scramble("pass12345", kKey));
    QCOMPARE(c.settings,
             QByteArray("IMAGIAQUERY,9,00:AA,00:AA,192.0.2.41:82,255.255.255.0,192.0.2.1,Gate,null,"
                        "null,192.0.2.53, ,admin,pass12345,"));
    QVERIFY(!c.credentials.contains("pass12345"));
  }

  // Scrambling is XOR with a repeating key. 'p' is 0x70, and 0x70 ^ 0x11 gives 0x61; nine
  // characters are one more than the key length, so the last one meets the first key byte again.
  void scramble()
  {
    const QByteArray s = W4Codec::Scramble("pass12345", kKey);
    QCOMPARE(s.size(), 9);
    QCOMPARE(quint8(s[0]), quint8('p' ^ 0x11));
    QCOMPARE(quint8(s[7]), quint8('4' ^ 0x88));
    QCOMPARE(quint8(s[8]), quint8('5' ^ 0x11)); // the key repeats every 8 bytes
    // XOR undoes itself, so the same call with the same key restores the text.
    QCOMPARE(W4Codec::Scramble(s, kKey), QByteArray("pass12345"));
    QCOMPARE(W4Codec::Scramble({}, kKey), QByteArray());
  }

  void fieldBreakingValuesAreRefused()
  {
    TDevInfo old;
    old.szMac = "00:AA";
    TDevInfo n = old;
    for (const QByteArray &name :
         {QByteArray("Gate,192.0.2.99"), QByteArray("Back door"), QByteArray("Ga\tte")}) {
      n.szName = name;
      QVERIFY2(!W4Codec::BuildSetCommands(n, old, "admin", "pw", kKey).error.isEmpty(), name.constData());
    }
    n.szName = "Gate";
    QVERIFY(!W4Codec::BuildSetCommands(n, old, "ad min", "pw", kKey).error.isEmpty());
    n.szName = "Gate";
    const W4Codec::Commands c = W4Codec::BuildSetCommands(n, old, "admin", "p,w", kKey);
    QVERIFY(c.credentials.isEmpty() && c.settings.isEmpty());
    QVERIFY(!c.error.contains(u"p,w"_s)); // the password is never shown
  }
};

QTEST_GUILESS_MAIN(TestW4Codec)
#include "tst_w4codec.moc"
