/*
 * Pins the K8 protocol byte by byte: the 128-byte parameter block, the requests built around it,
 * and the replies read back into a TDevInfo. The helpers lay out datagrams by hand at fixed
 * offsets, and the tests pass them to Parse or compare such bytes with what the codec packs.
 * settings() and searchReply() describe the same camera, so packing and reading are checked
 * against one set of values. The block keeps its inner offsets wherever it sits: it starts at 12
 * in a search reply and at 8 in a detail reply or a query.
 */
#include "core/Families.h"
#include "discovery/codecs/K8Codec.h"

#include <QTest>
#include <QtEndian>

namespace {

using K8Codec::Kind;

// A datagram as a camera sends it: header with the given command and a body length that
// matches the size, the rest zero.
QByteArray datagram(quint16 command, int size)
{
  // Needs a size of at least 8, as the header is written straight into the buffer and the length
  // field is size - 8. For 140 the field holds 132, stored low byte first as 84 00.
  QByteArray d(size, '\0');
  d[0] = d[1] = 0x10;
  qToLittleEndian<quint16>(command, d.data() + 2);
  qToLittleEndian<quint16>(quint16(size - 8), d.data() + 6);
  return d;
}

// Overwrites in place, so the datagram keeps its size as long as the field lies inside it. No NUL
// is added: a text ends at the zeros already there, and a shorter text put over a longer one
// leaves the old tail standing.
void put(QByteArray &d, int at, const QByteArray &bytes)
{
  d.replace(at, bytes.size(), bytes);
}

// The explicit length is needed: without it the array would stop at the first NUL, which here is
// the very first byte.
const QByteArray kMacBytes("\x00\x1A\x2B\x3C\x4D\x5E", 6);
const QByteArray kSnBytes("\x01\x23\x45\x67\x89\xAB\xCD", 7);

// A search reply whose block starts at 12.
QByteArray searchReply()
{
  // 140 is 12 + 128: the header, a result left at 0 in the bytes from 8, then the whole block.
  // Adding 12 to a block offset gives the offset here, so the MAC at block byte 88 goes to 100.
  QByteArray d = datagram(36609, 140);
  put(d, 12, "192.0.2.10");
  put(d, 28, "255.255.255.0");
  put(d, 44, "192.0.2.1");
  put(d, 60, "192.0.2.53");
  put(d, 76, "192.0.2.54");
  put(d, 92, QByteArray("\x90\x1F\x45\x23\x28\x23\x29\x23", 8)); // 8080, 0x2345, 9000, 9001
  put(d, 100, kMacBytes);
  put(d, 108, kSnBytes);
  d[115] = 1;
  put(d, 116, "Front door");
  return d;
}

// A detail reply: the camera's block at 8 (MAC at 96, serial at 104), its tail at 136.
QByteArray detailReply(quint16 command, int size, const QByteArray &mac = kMacBytes)
{
  QByteArray d = datagram(command, size);
  put(d, 8, "192.0.2.10"); // present on the wire, not read from a detail reply
  put(d, 96, mac);
  put(d, 104, kSnBytes);
  return d;
}

QByteArray otherReply()
{
  // Nothing on the wire separates the tail's fields, only their fixed widths do: 136 + 6 is 142,
  // and 142 + 30 is 172.
  QByteArray d = detailReply(36623, 480);
  put(d, 136, "ACC123");
  put(d, 142, "ddns.example.net");
  put(d, 172, "multi");
  put(d, 204, QByteArray("\x03\x00\x3C\x00", 4)); // resolution 3, interval 60
  put(d, 208, "host.example.net");
  put(d, 272, "M123456");
  put(d, 336, "secret");
  put(d, 400, "pppoe");
  put(d, 432, "fmt");
  put(d, 464, QByteArray(16, 'X')); // the unread tail
  return d;
}

QByteArray versionReply(quint16 command, const QByteArray &text)
{
  QByteArray d = detailReply(command, 152);
  put(d, 136, text);
  return d;
}

// Matches searchReply() except for nDDNSPort: 0x12345 is cut to 0x2345 and leaves as 45 23, so a
// packed block read back does not give this record unchanged.
TDevInfo settings()
{
  TDevInfo r;
  r.szIP = "192.0.2.10";
  r.szSubMask = "255.255.255.0";
  r.szGateway = "192.0.2.1";
  r.szDnsServer = "192.0.2.53";
  r.szDnsServer2 = "192.0.2.54";
  r.Port = 8080;
  r.nDDNSPort = 0x12345; // only the low 16 bits go out
  r.DataPort = 9000;
  r.MultiPort = 9001;
  r.szMac = "001A2B3C4D5E";
  r.szSN = "0123456789ABCD";
  r.IpAss = 1;
  r.szName = "Front door";
  return r;
}

QByteArray header(quint16 command, quint16 bodyLength)
{
  QByteArray h("\x10\x10\0\0\0\0\0\0", 8);
  qToLittleEndian<quint16>(command, h.data() + 2);
  qToLittleEndian<quint16>(bodyLength, h.data() + 6);
  return h;
}

} // namespace

class TestK8Codec : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // Comparing all 128 bytes also pins the gaps: bytes 94 and 95, between MAC and serial, must be
  // 0, and so must the rest of each short text field. The ports take two bytes each from 80, low
  // byte first.
  void paramBlockBytes()
  {
    QByteArray expected(128, '\0');
    put(expected, 0, "192.0.2.10");
    put(expected, 16, "255.255.255.0");
    put(expected, 32, "192.0.2.1");
    put(expected, 48, "192.0.2.53");
    put(expected, 64, "192.0.2.54");
    put(expected, 80, QByteArray("\x90\x1F\x45\x23\x28\x23\x29\x23", 8));
    put(expected, 88, kMacBytes);
    put(expected, 96, kSnBytes);
    expected[103] = 1;
    put(expected, 104, "Front door");
    QCOMPARE(K8Codec::PackParamBlock(settings()), expected);
  }

  // Expected rows may reuse PackParamBlock because paramBlockBytes pins its layout; here the
  // header and the order of the blocks are tested. Bytes 2 and 3 are the command, low byte first
  // (3858 is 0x0F12, sent as 12 0F), and bytes 6 and 7 the body length, 80 00 for one block of
  // 128.
  void requestBytes_data()
  {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected");
    const TDevInfo r = settings();
    TDevInfo changed = r;
    changed.szIP = "192.0.2.99";
    const QByteArray block = K8Codec::PackParamBlock(r);
    QTest::newRow("search") << K8Codec::SearchRequest() << QByteArray("\x10\x10\x01\x0F\0\0\0\0", 8);
    QTest::newRow("other parameters")
        << K8Codec::QueryRequest(3855, r) << QByteArray("\x10\x10\x0F\x0F\0\0\x80\0", 8) + block;
    QTest::newRow("software version")
        << K8Codec::QueryRequest(3858, r) << QByteArray("\x10\x10\x12\x0F\0\0\x80\0", 8) + block;
    QTest::newRow("web-interface version")
        << K8Codec::QueryRequest(3859, r) << QByteArray("\x10\x10\x13\x0F\0\0\x80\0", 8) + block;
    // Two blocks make a body of 256, sent as 00 01. The blocks differ only in szIP, which is
    // enough to make the comparison fail if they were swapped.
    QTest::newRow("modify: old block at 8, new at 136")
        << K8Codec::ModifyRequest(3842, r, changed)
        << QByteArray("\x10\x10\x02\x0F\0\0\0\x01", 8) + block + K8Codec::PackParamBlock(changed);
  }
  void requestBytes()
  {
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);
    QCOMPARE(request, expected);
  }

  void textFields_data()
  {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("ip");
    QTest::addColumn<QByteArray>("nameField"); // block bytes 104..127
    QTest::addColumn<QByteArray>("ipField");   // block bytes 0..15
    QTest::newRow("24-character name fills the field, no NUL")
        << QByteArray(24, 'N') << QByteArray("1.2.3.4") << QByteArray(24, 'N')
        << QByteArray("1.2.3.4") + QByteArray(9, '\0');
    QTest::newRow("30-character name cut to 24")
        << QByteArray(24, 'N') + "CUTOFF" << QByteArray() << QByteArray(24, 'N') << QByteArray(16, '\0');
    QTest::newRow("16-character address does not run into the mask")
        << QByteArray("n") << QByteArray("123.123.123.1234") << QByteArray("n") + QByteArray(23, '\0')
        << QByteArray("123.123.123.1234");
  }
  void textFields()
  {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, ip);
    QFETCH(QByteArray, nameField);
    QFETCH(QByteArray, ipField);
    TDevInfo r = settings();
    r.szName = name;
    r.szIP = ip;
    const QByteArray block = K8Codec::PackParamBlock(r);
    QCOMPARE(block.size(), 128);
    QCOMPARE(block.mid(104), nameField);
    QCOMPARE(block.left(16), ipField);
    // The mask starts right behind the address. A NUL written after a 16-character address would
    // wipe out the mask's first digit.
    QCOMPARE(block.mid(16, 13), QByteArray("255.255.255.0"));

    // Read back: a full field ends at the field's end, not at the next NUL.
    TDevInfo back;
    K8Codec::UnpackParamBlock(block, back);
    QCOMPARE(back.szName, name.left(24));
    QCOMPARE(back.szIP, ip);
    QCOMPARE(back.szSubMask, QByteArray("255.255.255.0"));
  }

  void dhcpByte_data()
  {
    QTest::addColumn<int>("ipAss");
    QTest::addColumn<int>("byte");
    QTest::newRow("fixed address") << 0 << 0;
    QTest::newRow("DHCP") << 1 << 1;
    QTest::newRow("neither (2) goes out as fixed") << 2 << 0;
  }
  void dhcpByte()
  {
    QFETCH(int, ipAss);
    QFETCH(int, byte);
    TDevInfo r = settings();
    r.IpAss = std::uint8_t(ipAss);
    const QByteArray block = K8Codec::PackParamBlock(r);
    QCOMPARE(int(block[103]), byte);
  }

  void dhcpByteRead_data()
  {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("ipAss");
    QTest::newRow("0 is a fixed address") << 0 << 0;
    QTest::newRow("1 is DHCP") << 1 << 1;
    QTest::newRow("any other byte is not DHCP") << 2 << 0;
  }
  // Byte 103 feeds two fields: IpAss, which becomes 1 for the value 1 alone, and szPPPoeUser,
  // which keeps the raw byte. A byte of 2 thus gives IpAss 0 and a one-character text with code 2.
  void dhcpByteRead()
  {
    QFETCH(int, byte);
    QFETCH(int, ipAss);
    QByteArray block(128, '\0');
    block[103] = char(byte);
    TDevInfo r;
    K8Codec::UnpackParamBlock(block, r);
    QCOMPARE(int(r.IpAss), ipAss);
    QCOMPARE(r.szPPPoeUser, QByteArray(1, char(byte))); // one character, even a NUL
  }

  void hexText_data()
  {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("12 upper-case digits") << QByteArray("001A2B3C4D5E") << kMacBytes;
    QTest::newRow("short text: missing digits are 0")
        << QByteArray("001A") << QByteArray("\x00\x1A\0\0\0\0", 6);
    // The lone C is taken as the high half of its byte, giving 0xC0 and not 0x0C.
    QTest::newRow("odd digit count") << QByteArray("ABC") << QByteArray("\xAB\xC0\0\0\0\0", 6);
    QTest::newRow("empty") << QByteArray() << QByteArray(6, '\0');
    QTest::newRow("extra digits not read") << QByteArray("001A2B3C4D5EFF") << kMacBytes;
    // 'a' - 'A' + 10 is 42, and 42 * 16 + 42 is 714 (0x2CA), of which 0xCA is kept. The halves
    // have to be added: joined with a bitwise or they would give 0xAA.
    QTest::newRow("lower case counts from 'A': a is 42, byte keeps low 8 bits")
        << QByteArray("aa0000000000") << QByteArray("\xCA\0\0\0\0\0", 6);
    // '/' comes just before '0', so it counts as -1, and 0 * 16 - 1 wraps to 0xFF.
    QTest::newRow("character below '0' keeps the low 8 bits")
        << QByteArray("0/") << QByteArray("\xFF\0\0\0\0\0", 6);
  }
  void hexText()
  {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, bytes);
    const auto mac = K8Codec::MacTextToBytes(text);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(mac.data()), 6), bytes);
  }

  // Holds for upper-case digits without separators; by the rule in hexText_data, a lower-case "aa"
  // would come back as "CA".
  void macAndSerialRoundTrip()
  {
    TDevInfo r;
    K8Codec::UnpackParamBlock(K8Codec::PackParamBlock(settings()), r);
    QCOMPARE(r.szMac, QByteArray("001A2B3C4D5E"));
    QCOMPARE(r.szSN, QByteArray("0123456789ABCD"));
    const auto sn = K8Codec::SNTextToBytes("0123456789ABCD");
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(sn.data()), 7), kSnBytes);
  }

  // Besides the block's fields, the record gets two values that are not on the wire: nDevType, and
  // nCnt from the family's table entry, so the test follows a change made there.
  void searchReplyRecord()
  {
    const K8Codec::Message m = K8Codec::Parse(searchReply());
    QCOMPARE(m.kind, Kind::SearchReply);
    const TDevInfo &d = m.dev;
    QCOMPARE(d.szIP, QByteArray("192.0.2.10"));
    QCOMPARE(d.szSubMask, QByteArray("255.255.255.0"));
    QCOMPARE(d.szGateway, QByteArray("192.0.2.1"));
    QCOMPARE(d.szDnsServer, QByteArray("192.0.2.53"));
    QCOMPARE(d.szDnsServer2, QByteArray("192.0.2.54"));
    QCOMPARE(d.Port, 8080);
    QCOMPARE(d.nDDNSPort, 0x2345);
    QCOMPARE(d.DataPort, 9000);
    QCOMPARE(d.MultiPort, 9001);
    QCOMPARE(d.szMac, QByteArray("001A2B3C4D5E"));
    QCOMPARE(d.szSN, QByteArray("0123456789ABCD"));
    QCOMPARE(d.IpAss, 1);
    QCOMPARE(d.szPPPoeUser, QByteArray("\x01"));
    QCOMPARE(d.szName, QByteArray("Front door"));
    QCOMPARE(d.nDevType, FamilyType::K8);
    QCOMPARE(d.nCnt, Family(FamilyType::K8).parsedLifetime);
    QVERIFY(d.szVersion.isEmpty() && d.szDDnsUser.isEmpty() && d.szPwd.isEmpty());
  }

  void otherParamsReplyRecord()
  {
    const K8Codec::Message m = K8Codec::Parse(otherReply());
    QCOMPARE(m.kind, Kind::OtherParams);
    const TDevInfo &d = m.dev;
    QCOMPARE(d.szMac, QByteArray("001A2B3C4D5E"));
    QCOMPARE(d.szSN, QByteArray("0123456789ABCD"));
    QCOMPARE(d.szAcc, QByteArray("ACC123"));
    QCOMPARE(d.szDDnsServer, QByteArray("ddns.example.net"));
    QCOMPARE(d.szMultiIP, QByteArray("multi"));
    QCOMPARE(d.nResolution, 3);
    QCOMPARE(d.nLoginDDNSInterval, 60);
    QCOMPARE(d.szDDnsHost, QByteArray("host.example.net"));
    QCOMPARE(d.szDDnsUser, QByteArray("M123456"));
    QCOMPARE(d.szDDnsPwd, QByteArray("secret"));
    QCOMPARE(d.szPPPoePwd, QByteArray("pppoe"));
    QCOMPARE(d.szFmtMac, QByteArray("fmt"));
    QCOMPARE(d.nDevType, FamilyType::K8);
    QVERIFY(d.szIP.isEmpty()); // the block in a detail reply only names the camera
  }

  void otherBlockFullWidthTexts()
  {
    QByteArray d = otherReply();
    // The order of the two puts matters: G and H land on 142 and 143 and are then overwritten by
    // the server text. Both fields end up full, with no NUL between them, so a reader that looks
    // for one would run on into the next field.
    put(d, 136, "ABCDEFGH"); // 6-byte field: the DDNS server starts right after
    put(d, 142, QByteArray(30, 'S'));
    const K8Codec::Message m = K8Codec::Parse(d);
    QCOMPARE(m.dev.szAcc, QByteArray("ABCDEF"));
    QCOMPARE(m.dev.szDDnsServer, QByteArray(30, 'S'));
    QCOMPARE(m.dev.szMultiIP, QByteArray("multi"));
  }

  // Command 36626 fills szVersion and 36627 fills szPwd, which holds the web-interface version
  // despite its name. Each row also expects the other field to stay empty.
  void versionReplies_data()
  {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("webVersion");
    QTest::newRow("software version")
        << versionReply(36626, "V5.2.1") << int(Kind::SoftVersion) << QByteArray("V5.2.1") << QByteArray();
    QTest::newRow("web-interface version")
        << versionReply(36627, "W1.0") << int(Kind::WebUIVersion) << QByteArray() << QByteArray("W1.0");
    QTest::newRow("16-character text, no NUL")
        << versionReply(36626, QByteArray(16, 'v')) << int(Kind::SoftVersion) << QByteArray(16, 'v')
        << QByteArray();
  }
  void versionReplies()
  {
    QFETCH(QByteArray, reply);
    QFETCH(int, kind);
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, webVersion);
    const K8Codec::Message m = K8Codec::Parse(reply);
    QCOMPARE(int(m.kind), kind);
    QCOMPARE(m.dev.szMac, QByteArray("001A2B3C4D5E"));
    QCOMPARE(m.dev.szVersion, version);
    QCOMPARE(m.dev.szPwd, webVersion);
    QCOMPARE(m.dev.nDevType, FamilyType::K8);
  }

  // What a datagram is read as, at the edges of what counts as a reply.
  void classification_data()
  {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("kind");
    const int ignored = int(Kind::Ignored);

    QTest::newRow("empty") << QByteArray() << ignored;
    QTest::newRow("7 bytes") << searchReply().left(7) << ignored;
    QTest::newRow("header only") << header(36609, 0) << ignored;
    // These replies are whole apart from the length field, and 480 bytes are enough for each
    // detail command, so the zero length is the only reason left to ignore them.
    for (quint16 command : {36609, 36623, 36626, 36627}) {
      QByteArray zero = command == 36609 ? searchReply() : detailReply(command, 480);
      qToLittleEndian<quint16>(0, zero.data() + 6);
      QTest::addRow("body length 0, command %d", command) << zero << ignored;
    }
    QTest::newRow("unknown command") << datagram(0x8F00, 480) << ignored;
    QTest::newRow("reply bit without a known command") << datagram(0x8000, 140) << ignored;
    QTest::newRow("our own search request") << K8Codec::SearchRequest() << ignored;
    // A reply's command is the request's with 0x8000 added: 3855 + 32768 is 36623. The queries
    // lack that bit, so a request that comes back to its sender is not taken for a camera.
    for (quint16 command : {3855, 3858, 3859})
      QTest::addRow("our own query %d", command) << K8Codec::QueryRequest(command, settings()) << ignored;
    QTest::newRow("our own modify request")
        << K8Codec::ModifyRequest(3842, settings(), settings()) << ignored;

    // A row keeps its own copy of the bytes, so the array can be changed for the next one. The
    // second case sets only byte 9, which catches a check of the lowest byte alone.
    QByteArray refused = searchReply();
    refused[8] = 1;
    QTest::newRow("search reply, result 1") << refused << ignored;
    refused[8] = 0;
    refused[9] = 1;
    QTest::newRow("search reply, result 256") << refused << ignored;

    // The announced total is 8 + 65535 = 65543. Summed in 16 bits it would wrap to 7 and seem to
    // fit into 140 bytes.
    QByteArray huge = searchReply();
    qToLittleEndian<quint16>(0xFFFF, huge.data() + 6);
    QTest::newRow("body length 65535 on 140 bytes") << huge << ignored;
    // The header still announces the full body, so for a search reply 8 + 132 is more than the 60
    // bytes that arrived.
    QTest::newRow("search reply cut to 60 bytes") << searchReply().left(60) << ignored;
    QTest::newRow("search reply cut to 139 bytes") << searchReply().left(139) << ignored;
    QTest::newRow("other reply cut to 300 bytes") << otherReply().left(300) << ignored;
    QTest::newRow("software version cut to 151 bytes") << versionReply(36626, "V").left(151) << ignored;
    QTest::newRow("web version cut to 100 bytes") << versionReply(36627, "W").left(100) << ignored;
    // Cut short with a header that agrees: still too short for the fields.
    QTest::newRow("search reply of 60 bytes, body length 52") << datagram(36609, 60) << ignored;
    QTest::newRow("other reply of 200 bytes, body length 192") << datagram(36623, 200) << ignored;
    QTest::newRow("version reply of 140 bytes, body length 132") << datagram(36626, 140) << ignored;

    // 240 bytes arrive and 140 are announced: the size has to be at least the announced one, not
    // equal to it.
    QByteArray trailing = searchReply() + QByteArray(100, 'x');
    QTest::newRow("search reply with bytes past its body") << trailing << int(Kind::SearchReply);
    QTest::newRow("other reply without its unread last 16 bytes")
        << datagram(36623, 464) << int(Kind::OtherParams);
  }
  void classification()
  {
    QFETCH(QByteArray, datagram);
    QFETCH(int, kind);
    const K8Codec::Message m = K8Codec::Parse(datagram);
    QCOMPARE(int(m.kind), kind);
    // An ignored datagram must leave the record at its defaults, so that nothing half-read reaches
    // a caller.
    if (m.kind == Kind::Ignored)
      QVERIFY(m.dev.szMac.isEmpty() && m.dev.nDevType == 0);
  }
};

QTEST_GUILESS_MAIN(TestK8Codec)
#include "tst_k8codec.moc"
