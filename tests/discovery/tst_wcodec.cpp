/*
 * Pins the datagrams of WCodec byte by byte, in both directions. reply() lays out a search answer
 * at fixed offsets; the parse tests hand it, whole or damaged, to ParseReply and compare the
 * resulting record. newSettings() supplies the record that BuildSetRequest turns into bytes, which
 * are then checked offset by offset. initTestCase sets the shared code page before the tests run,
 * because the expected camera name is text in that code page.
 */
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/codecs/WCodec.h"

#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

// A search reply as a camera sends it.
QByteArray reply(int bodyLength, quint16 op = 1)
{
  // A 23-byte header comes before the body, so a body of 195 makes 218 bytes. Bytes not written
  // below stay NUL, which ends the shorter texts.
  QByteArray d(23 + bodyLength, '\0');
  d.replace(0, 4, "MO_I");
  qToLittleEndian<quint16>(op, d.data() + 4);
  qToLittleEndian<quint32>(quint32(bodyLength), d.data() + 15);
  auto put = [&](int at, const QByteArray &bytes) {
    // A field that does not fit whole is left out, since QByteArray::replace could otherwise
    // lengthen the datagram. With a 65-byte body the array has 88 bytes: the byte at 87 still
    // fits, the text at 88 does not.
    if (at + bytes.size() <= d.size())
      d.replace(at, bytes.size(), bytes);
  };
  put(23, "WCAM000000001");
  put(36, QString(u"Hof 前门"_s).toUtf8());
  put(57, QByteArray("\xC0\x00\x02\x0A", 4));
  put(61, QByteArray("\xFF\xFF\xFF\x00", 4));
  put(65, QByteArray("\xC0\x00\x02\x01", 4));
  put(69, QByteArray("\x08\x08\x08\x08", 4));
  put(77, QByteArray("\x01\x02\x03\x04", 4));
  put(81, QByteArray("\x05\x06\x07\x08", 4));
  put(85, QByteArray("\x1F\x90", 2));
  put(87, QByteArray("\x01", 1));
  put(88, "ddns.example.net");
  put(153, "M777");
  return d;
}

TDevInfo newSettings()
{
  TDevInfo n;
  n.szMac = "WCAM000000001";
  n.szIP = "192.0.2.77";
  n.szSubMask = "255.255.0.0";
  n.szGateway = "192.0.2.254";
  n.szDnsServer = "9.9.9.9";
  n.Port = 8080;
  return n;
}

} // namespace

class TestWCodec : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void initTestCase() { QVERIFY(AnsiCodec::instance().setCodePage(u"GBK"_s)); }

  void searchRequestBytes()
  {
    // The explicit length keeps the embedded NULs; without it the literal would end after MO_I.
    // The 4 at offset 15 is the body length: 23 + 4 = 27.
    QCOMPARE(WCodec::SearchRequest(),
             QByteArray("MO_I\0\0\0\0\0\0\0\0\0\0\0\x04\0\0\0\0\0\0\0\0\0\0\x01", 27));
  }

  void longReply()
  {
    const auto d = WCodec::ParseReply(reply(195));
    QVERIFY(d);
    QCOMPARE(d->szMac, QByteArray("WCAM000000001"));
    QCOMPARE(d->szFmtMac, QByteArray("WCAM000000001"));
    QCOMPARE(d->szName, ToAnsi(u"Hof 前门"_s)); // UTF-8 on the wire, the code page in the record
    QCOMPARE(d->szIP, QByteArray("192.0.2.10"));
    QCOMPARE(d->szSubMask, QByteArray("255.255.255.0"));
    QCOMPARE(d->szGateway, QByteArray("192.0.2.1"));
    QCOMPARE(d->szDnsServer, QByteArray("8.8.8.8"));
    QCOMPARE(d->szVersion, QByteArray("1.2.3.4:5.6.7.8"));
    QCOMPARE(d->Port, 8080);
    QCOMPARE(d->IpAss, 1);
    QCOMPARE(d->szDDnsServer, QByteArray("ddns.example.net"));
    QCOMPARE(d->szDDnsUser, QByteArray("M777"));
    QCOMPARE(d->nDevType, FamilyType::W);
    QCOMPARE(d->nCnt, 5);
  }

  void shortReplyLeavesDhcpUnknown()
  {
    QByteArray r = reply(65);
    r.append(QByteArray(300, '\x01')); // trailing bytes past the short body are not read
    qToLittleEndian<quint32>(65, r.data() + 15);
    const auto d = WCodec::ParseReply(r);
    QVERIFY(d);
    // reply() did put a 1 at offset 87, inside the 65-byte body, yet 2 is expected: in the short
    // form that byte is not taken as the setting.
    QCOMPARE(d->IpAss, 2);
    QVERIFY(d->szDDnsServer.isEmpty() && d->szDDnsUser.isEmpty());
  }

  void fullWidthTextsHaveNoTerminator()
  {
    QByteArray r = reply(195);
    // The fields touch: 23 + 13 = 36 and 36 + 21 = 57. A reader that relied on a closing NUL would
    // run on into the next field.
    r.replace(36, 21, QByteArray(21, 'N'));
    r.replace(23, 13, QByteArray(13, 'D'));
    const auto d = WCodec::ParseReply(r);
    QCOMPARE(d->szName, QByteArray(21, 'N'));
    QCOMPARE(d->szMac, QByteArray(13, 'D'));
  }

  void notAReply_data()
  {
    QTest::addColumn<QByteArray>("datagram");
    QTest::newRow("our own search") << WCodec::SearchRequest();
    QTest::newRow("body length 64") << reply(64);
    QTest::newRow("body length 196") << reply(196);
    QTest::newRow("operation 3 (set answer)") << reply(195, 3);
    QTest::newRow("W4 text query") << QByteArray("IMAGIAQUERY,0");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << reply(195).left(23);
    QTest::newRow("no magic") << reply(195).mid(4);
    QByteArray huge = reply(195);
    // Added to the 23-byte header in 32 bits, this length wraps to 22, so a size check done that
    // way would let it pass.
    qToLittleEndian<quint32>(0xFFFFFFFF, huge.data() + 15);
    QTest::newRow("body length 4 GB") << huge;
    QTest::newRow("shorter than its body length") << reply(195).left(200);
  }
  void notAReply()
  {
    QFETCH(QByteArray, datagram);
    QVERIFY(!WCodec::ParseReply(datagram));
  }

  void setRequestBytes()
  {
    const WCodec::SetRequest r = WCodec::BuildSetRequest("admin-with-a-long-name", "pw", newSettings());
    QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
    const QByteArray &d = r.datagram;
    // 23 header bytes plus a 61-byte body, whose first four bytes stay zero before the szMac text
    // at 27.
    QCOMPARE(d.size(), 84);
    QCOMPARE(d.left(4), QByteArray("MO_I"));
    QCOMPARE(qFromLittleEndian<quint16>(d.constData() + 4), 2);
    QCOMPARE(qFromLittleEndian<quint32>(d.constData() + 15), 61u);
    QCOMPARE(d.mid(6, 9), QByteArray(9, '\0'));
    QCOMPARE(d.mid(19, 8), QByteArray(8, '\0'));
    QCOMPARE(d.mid(27, 13), QByteArray("WCAM000000001"));
    QCOMPARE(d.mid(40, 13), QByteArray("admin-with-a-")); // cut to 13, no NUL
    QCOMPARE(d.mid(53, 13), QByteArray("pw\0\0\0\0\0\0\0\0\0\0\0", 13));
    QCOMPARE(d.mid(66, 4), QByteArray("\xC0\x00\x02\x4D", 4));
    QCOMPARE(d.mid(70, 4), QByteArray("\xFF\xFF\x00\x00", 4));
    QCOMPARE(d.mid(74, 4), QByteArray("\xC0\x00\x02\xFE", 4));
    QCOMPARE(d.mid(78, 4), QByteArray("\x09\x09\x09\x09", 4));
    // The port goes out high byte first, unlike the header's numbers: 0x1F * 256 + 0x90 = 8080.
    QCOMPARE(d.mid(82, 2), QByteArray("\x1F\x90", 2));
  }

  void setRequestRefusesBadAddresses_data()
  {
    QTest::addColumn<QByteArray>("ip");
    QTest::addColumn<QByteArray>("dns");
    QTest::newRow("part above 255") << QByteArray("192.0.2.300") << QByteArray("9.9.9.9");
    QTest::newRow("three parts") << QByteArray("192.0.2") << QByteArray("9.9.9.9");
    QTest::newRow("trailing junk") << QByteArray("192.0.2.1.7") << QByteArray("9.9.9.9");
    QTest::newRow("empty DNS") << QByteArray("192.0.2.1") << QByteArray();
    QTest::newRow("negative") << QByteArray("192.0.2.-1") << QByteArray("9.9.9.9");
  }
  void setRequestRefusesBadAddresses()
  {
    QFETCH(QByteArray, ip);
    QFETCH(QByteArray, dns);
    TDevInfo n = newSettings();
    n.szIP = ip;
    n.szDnsServer = dns;
    const WCodec::SetRequest r = WCodec::BuildSetRequest("u", "p", n);
    // A refusal gives a reason and no bytes at all, so a caller has no half-filled request to
    // send.
    QVERIFY(r.datagram.isEmpty());
    QVERIFY(!r.error.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestWCodec)
#include "tst_wcodec.moc"
