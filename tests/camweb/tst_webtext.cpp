#include "camweb/WebText.h"

#include <QTest>
#include <QUrlQuery>

class TestWebText : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void basicCredential_data()
  {
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("credential");
    QTest::newRow("plain") << QByteArray("admin") << QByteArray("admin") << QByteArray("YWRtaW46YWRtaW4=");
    QTest::newRow("empty password keeps the colon")
        << QByteArray("admin") << QByteArray() << QByteArray("YWRtaW46");
    const QByteArray longUser(40, 'u'), longPwd(30, 'p');
    QTest::newRow("over 57 bytes stays one line")
        << longUser << longPwd << QByteArray(longUser + ':' + longPwd).toBase64();
  }
  void basicCredential()
  {
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, credential);
    const QByteArray c = BasicCredential(user, password);
    QCOMPARE(c, credential);
    QVERIFY(!c.contains('\n') && !c.contains('\r'));
  }

  void encodeQueryValue_data()
  {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("unreserved stay") << QByteArray("Az09-._~") << QByteArray("Az09-._~");
    QTest::newRow("query syntax") << QByteArray("a b&c=d;e+f") << QByteArray("a%20b%26c%3Dd%3Be%2Bf");
    QTest::newRow("high bytes upper-case hex") << QByteArray("\xC3\xA9\xFF") << QByteArray("%C3%A9%FF");
    QTest::newRow("controls") << QByteArray("\r\n\0", 3) << QByteArray("%0D%0A%00");
  }
  void encodeQueryValue()
  {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, encoded);
    QCOMPARE(EncodeQueryValue(bytes), encoded);
    // Whatever the value, the query keeps exactly its own keys.
    const QUrlQuery q(QString::fromLatin1("ssid=" + EncodeQueryValue(bytes) + "&x=1"));
    QCOMPARE(q.queryItems().size(), 2);
  }

  void rawRequestWire_data()
  {
    QTest::addColumn<bool>("endsWithEmptyLine");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("send adds the empty line")
        << false << QByteArray() << QByteArray("GET / HTTP/1.1\r\nA: 1\r\n\r\n");
    QTest::newRow("text with its own empty line gets one more CR LF")
        << true << QByteArray() << QByteArray("GET / HTTP/1.1\r\nA: 1\r\n\r\n\r\n");
    QTest::newRow("POST body then one CR LF")
        << true << QByteArray("a=1") << QByteArray("GET / HTTP/1.1\r\nA: 1\r\n\r\na=1\r\n");
  }
  void rawRequestWire()
  {
    QFETCH(bool, endsWithEmptyLine);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, wire);
    const RawRequest r{"GET / HTTP/1.1", {"A: 1"}, endsWithEmptyLine, body};
    QCOMPARE(r.wire().value_or(QByteArray("(refused)")), wire);
  }
  void rawRequestRefusesLineBreaks()
  {
    QVERIFY(!RawRequest({"GET /?a=b\r\nX: y HTTP/1.1", {}}).wire());
    QVERIFY(!RawRequest({"GET / HTTP/1.1", {"Host: 10.0.0.1\nEvil: 1"}}).wire());
  }

  void replyLines()
  {
    ReplyLines l(QByteArray("HTTP/1.0 200 OK\r\nA: b\nc\r\n\r\nbody1\r\nbody2"));
    QCOMPARE(l.readLine(), QByteArray("HTTP/1.0 200 OK"));
    QCOMPARE(l.readLine(), QByteArray("A: b\nc")); // a lone LF does not end a line
    QCOMPARE(l.collect(), QList<QByteArray>{});    // stops at the empty line
    QCOMPARE(l.collect(), (QList<QByteArray>{"body1", "body2"}));
    QVERIFY(l.atEnd());
    QCOMPARE(l.readLine(), QByteArray()); // end of stream: empty
  }

  void readUntil_data()
  {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("skip");
    QTest::addColumn<bool>("collectEnded");
    QTest::addColumn<bool>("complete");
    QTest::newRow("header block only") << QByteArray("HTTP/1.1 200 OK\r\nA: 1\r\n\r\n") << 0 << true << false;
    QTest::newRow("skip passes the empty line, body not ended")
        << QByteArray("HTTP/1.1 200 OK\r\nA: 1\r\n\r\nx\r\n") << 2 << false << false;
    QTest::newRow("content length reached")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc") << 5 << false << true;
    QTest::newRow("content length short")
        << QByteArray("HTTP/1.1 200 OK\r\ncontent-length: 4\r\n\r\nabc") << 0 << true << false;
    QTest::newRow("cut short") << QByteArray("HTTP/1.1 20") << 0 << false << false;
  }
  void readUntil()
  {
    QFETCH(QByteArray, data);
    QFETCH(int, skip);
    QFETCH(bool, collectEnded);
    QFETCH(bool, complete);
    QCOMPARE(CollectEnd(data, skip) >= 0, collectEnded);
    QCOMPARE(HttpReplyComplete(data), complete);
  }

  void statusDialects()
  {
    QVERIFY(Passes("HTTP/1.0 200 OK", Status::Ok10));
    QVERIFY(!Passes("HTTP/1.0 200 OK", Status::Ok11));
    QVERIFY(!Passes("HTTP/1.1 200 OK", Status::Ok10));
    QVERIFY(!Passes("http/1.1 200 ok", Status::Ok11));
    QVERIFY(!Passes("", Status::Ok11));
  }

  void replyPairs_data()
  {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("plain") << QByteArray("var a=1;\r\nvar b='x';\r\n") << QByteArray("b")
                           << QByteArray("'x'");
    QTest::newRow("name case ignored")
        << QByteArray("var wifi_ssid='h';") << QByteArray("WIFI_SSID") << QByteArray("'h'");
    QTest::newRow("first wins") << QByteArray("var a=1;\nvar a=2;") << QByteArray("a") << QByteArray("1");
    QTest::newRow("semicolon removed inside a value")
        << QByteArray("var s='a;b';") << QByteArray("s") << QByteArray("'ab'");
    QTest::newRow("var removed inside a value")
        << QByteArray("var s=\"my var x\";") << QByteArray("s") << QByteArray("\"my x\"");
    QTest::newRow("value keeps later =") << QByteArray("var k=a=b;") << QByteArray("k") << QByteArray("a=b");
    QTest::newRow("trailing blank is part of the name")
        << QByteArray("var ssid =\"x\";") << QByteArray("ssid ") << QByteArray("\"x\"");
    QTest::newRow("without the blank it is another name")
        << QByteArray("var ssid =\"x\";") << QByteArray("ssid") << QByteArray();
    QTest::newRow("lone CR splits") << QByteArray("a=1\rb=2") << QByteArray("b") << QByteArray("2");
    QTest::newRow("missing") << QByteArray("garbage\r\n\xFF\x00", 11) << QByteArray("a") << QByteArray();
  }
  void replyPairs()
  {
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QCOMPARE(PairValue(ReplyPairs(reply), name), value);
  }

  void valueForms()
  {
    QCOMPARE(StripEnds("'home'"), QByteArray("home"));
    QCOMPARE(StripEnds("x"), QByteArray());
    QCOMPARE(StripEnds(""), QByteArray());
    QCOMPARE(QuotedText(" \"home\""), QByteArray("home"));
    QCOMPARE(QuotedText("\"open"), QByteArray());
    QCOMPARE(QuotedText("4"), QByteArray());
  }

  void readVarValue_data()
  {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("found") << QByteArray("x\r\nvar p2p_uid=\"ABC-123\";\r\n") << QByteArray("p2p_uid")
                           << QByteArray("ABC-123");
    QTest::newRow("absent name gives empty, not the reply's start")
        << QByteArray("var other=\"v\";") << QByteArray("p2p_uid") << QByteArray();
    QTest::newRow("empty value") << QByteArray("p2p_uid=\"\";") << QByteArray("p2p_uid") << QByteArray();
    QTest::newRow("no semicolon") << QByteArray("p2p_uid=\"abc\"") << QByteArray("p2p_uid") << QByteArray();
    QTest::newRow("semicolon at character 255")
        << QByteArray("u=\"" + QByteArray(250, 'v') + "\";") << QByteArray("u") << QByteArray(250, 'v');
    QTest::newRow("semicolon past character 255")
        << QByteArray("u=\"" + QByteArray(251, 'v') + "\";") << QByteArray("u") << QByteArray();
  }
  void readVarValue()
  {
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QCOMPARE(ReadVarValue(data, name), value);
  }
};

QTEST_GUILESS_MAIN(TestWebText)
#include "tst_webtext.moc"
