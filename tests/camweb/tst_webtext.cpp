/*
 * Checks the text layer of the camera web code on literal bytes, without opening a socket: first
 * what is sent (credentials, query values, raw and client requests), then what is read back
 * (lines, status, script variables, whole HTTP replies). Tables hold one edge case per row, and
 * the slot of the same name runs one helper over each. The script-variable reader is checked a
 * second time with random replies, against a simpler reader kept here for comparison. Slots share
 * no state and can run in any order.
 */
#include "camweb/WebText.h"

#include <QRandomGenerator>
#include <QTest>
#include <QUrlQuery>

namespace {

// The script-variable reader as it stripped marks from the whole reply first: what every
// reply without a mark inside a quoted value must still read as.
ReplyPairList wholeReplyStripped(const QByteArray &text)
{
  ReplyPairList pairs;
  // Marks go first, then CR LF is folded before a lone CR so that it counts as one break. A line
  // without "=" is dropped, and the first "=" splits the rest: "k=a=b" gives "k" and "a=b".
  for (const QByteArray &l : StripScriptMarks(text).replace("\r\n", "\n").replace('\r', '\n').split('\n'))
    if (const qsizetype eq = l.indexOf('='); eq >= 0)
      pairs.append({l.left(eq), l.mid(eq + 1)});
  return pairs;
}

} // namespace

// Each table slot and its test slot must agree on column names and types, since QFETCH looks the
// columns up by name while the test runs.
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
    // "admin:" is 6 bytes and gives 8 characters. Without the colon a server could not tell where
    // the user name ends.
    QTest::newRow("empty password keeps the colon")
        << QByteArray("admin") << QByteArray() << QByteArray("YWRtaW46");
    // 40 + 1 + 30 bytes make 71, which encode to 96 characters. Encoders that follow MIME break
    // the line after 76 characters, which is 57 bytes of input.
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
    // A line break inside the credential would end the Authorization header early and turn the
    // rest into a header line of its own.
    QVERIFY(!c.contains('\n') && !c.contains('\r'));
  }

  void encodeQueryValue_data()
  {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("unreserved stay") << QByteArray("Az09-._~") << QByteArray("Az09-._~");
    // A blank becomes %20, not "+", and a real "+" is encoded as well, because many servers decode
    // a bare "+" in a query as a blank.
    QTest::newRow("query syntax") << QByteArray("a b&c=d;e+f") << QByteArray("a%20b%26c%3Dd%3Be%2Bf");
    QTest::newRow("high bytes upper-case hex") << QByteArray("\xC3\xA9\xFF") << QByteArray("%C3%A9%FF");
    // The length is given because the bytes end in a NUL, which the constructor for plain C
    // strings would take as the terminator.
    QTest::newRow("controls") << QByteArray("\r\n\0", 3) << QByteArray("%0D%0A%00");
  }
  void encodeQueryValue()
  {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, encoded);
    QCOMPARE(EncodeQueryValue(bytes), encoded);
    // Whatever the value, the query keeps exactly its own keys.
    const QUrlQuery q(QString::fromLatin1("ssid=" + EncodeQueryValue(bytes) + "&x=1"));
    // Left unencoded, the value "a b&c=d;e+f" would add a key c and make three items.
    QCOMPARE(q.queryItems().size(), 2);
  }

  void rawRequestWire_data()
  {
    // The flag says whether the request text brings its own empty line. If it does, sending still
    // adds one CR LF: after the empty line when there is no body, otherwise after the body.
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
    // A refused request has no wire text. The substitute makes that show up as a readable mismatch
    // instead of reading an empty optional.
    QCOMPARE(r.wire().value_or(QByteArray("(refused)")), wire);
  }
  // A break in the request line or in a header would let a value add header lines of its own. CR
  // LF and a lone LF are both refused, and the result is then empty rather than repaired.
  void rawRequestRefusesLineBreaks()
  {
    QVERIFY(!RawRequest({"GET /?a=b\r\nX: y HTTP/1.1", {}}).wire());
    QVERIFY(!RawRequest({"GET / HTTP/1.1", {"Host: 10.0.0.1\nEvil: 1"}}).wire());
  }

  void replyLines()
  {
    // The reader keeps its position, so the checks below depend on their order: each call goes on
    // where the one before it stopped.
    ReplyLines l(QByteArray("HTTP/1.0 200 OK\r\nA: b\nc\r\n\r\nbody1\r\nbody2"));
    QCOMPARE(l.readLine(), QByteArray("HTTP/1.0 200 OK"));
    QCOMPARE(l.readLine(), QByteArray("A: b\nc")); // a lone LF does not end a line
    QCOMPARE(l.collect(), QList<QByteArray>{});    // stops at the empty line
    // The first collect has consumed the empty line, so this one starts at the body. The last line
    // has no CR LF and is still returned, as the end of the data closes it.
    QCOMPARE(l.collect(), (QList<QByteArray>{"body1", "body2"}));
    QVERIFY(l.atEnd());
    // An empty line and the end of the stream both read as empty; atEnd tells them apart.
    QCOMPARE(l.readLine(), QByteArray()); // end of stream: empty
  }

  void readUntil_data()
  {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("skip");
    // Two separate questions are put to the same bytes: whether collecting lines after skip of
    // them has met an empty line, and whether the reply is complete by its Content-Length.
    QTest::addColumn<bool>("collectEnded");
    QTest::addColumn<bool>("complete");
    // The headers have ended, but without a Content-Length nothing says that no body follows, so
    // the reply does not count as complete.
    QTest::newRow("header block only") << QByteArray("HTTP/1.1 200 OK\r\nA: 1\r\n\r\n") << 0 << true << false;
    // Once the empty line after the headers is skipped, another one is needed to end the
    // collection, and "x" is not followed by any.
    QTest::newRow("skip passes the empty line, body not ended")
        << QByteArray("HTTP/1.1 200 OK\r\nA: 1\r\n\r\nx\r\n") << 2 << false << false;
    QTest::newRow("content length reached")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc") << 5 << false << true;
    // The header name matches in lower case, but 3 of 4 bytes have arrived, so the reply is still
    // short although its header block has ended.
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
    // A negative result means that the end has not been found yet.
    QCOMPARE(CollectEnd(data, skip) >= 0, collectEnded);
    QCOMPARE(HttpReplyComplete(data), complete);
  }

  // Each dialect accepts its own HTTP version and exact letter case: an HTTP/1.0 line fails Ok11,
  // the reverse fails too, and an empty line does not pass.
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
    // ReplyPairs removes the marks "var " and ";" around a pair but leaves a quoted value alone.
    // Values keep their quotes here; taking those off is a separate step.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("plain") << QByteArray("var a=1;\r\nvar b='x';\r\n") << QByteArray("b")
                           << QByteArray("'x'");
    QTest::newRow("name case ignored")
        << QByteArray("var wifi_ssid='h';") << QByteArray("WIFI_SSID") << QByteArray("'h'");
    QTest::newRow("first wins") << QByteArray("var a=1;\nvar a=2;") << QByteArray("a") << QByteArray("1");
    QTest::newRow("semicolon kept inside a quoted value")
        << QByteArray("var s='Lab; 5G';") << QByteArray("s") << QByteArray("'Lab; 5G'");
    QTest::newRow("var kept inside a quoted value")
        << QByteArray("var s=\"my var x\";") << QByteArray("s") << QByteArray("\"my var x\"");
    // Blanks before the opening quote do not cancel the protection, and they stay part of the
    // value.
    QTest::newRow("value quoted after blanks")
        << QByteArray("var P2PUID= \"a;b\";") << QByteArray("P2PUID") << QByteArray(" \"a;b\"");
    // The value runs to the last quote on its line, so the apostrophe in the text does not end it.
    // The semicolon after that last quote is still removed.
    QTest::newRow("a quote inside runs to the last quote")
        << QByteArray("var s='it's; ok';\r\n") << QByteArray("s") << QByteArray("'it's; ok'");
    // Without a closing quote nothing is protected: both semicolons go, and 'a;b; becomes 'ab.
    QTest::newRow("unclosed quote strips as before")
        << QByteArray("var s='a;b;") << QByteArray("s") << QByteArray("'ab");
    QTest::newRow("unquoted value strips as before")
        << QByteArray("var n=1;2;") << QByteArray("n") << QByteArray("12");
    QTest::newRow("marks in the name go")
        << QByteArray("var ap;_ssid[0]='x;y';") << QByteArray("ap_ssid[0]") << QByteArray("'x;y'");
    QTest::newRow("value keeps later =") << QByteArray("var k=a=b;") << QByteArray("k") << QByteArray("a=b");
    // Blanks in front of "=" are not trimmed from the name. This row and the next use the same
    // reply to show that a lookup must include the blank to find the value.
    QTest::newRow("trailing blank is part of the name")
        << QByteArray("var ssid =\"x\";") << QByteArray("ssid ") << QByteArray("\"x\"");
    QTest::newRow("without the blank it is another name")
        << QByteArray("var ssid =\"x\";") << QByteArray("ssid") << QByteArray();
    QTest::newRow("lone CR splits") << QByteArray("a=1\rb=2") << QByteArray("b") << QByteArray("2");
    // The length 11 takes in the final NUL byte: 7 letters, CR LF and two raw bytes. A reply
    // without any "=" gives no pairs, and the lookup then returns an empty value.
    QTest::newRow("missing") << QByteArray("garbage\r\n\xFF\x00", 11) << QByteArray("a") << QByteArray();
  }
  void replyPairs()
  {
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QCOMPARE(PairValue(ReplyPairs(reply), name), value);
  }

  // Replies whose quoted values hold no ";" and no "var " read exactly as when the marks were
  // stripped from the whole reply, however the marks, quotes and line breaks fall elsewhere.
  void replyPairsUnchangedWithoutMarksInValues()
  {
    // The three line breaks must stay last: the loop that adds text after a value leaves out the
    // final three entries. "va" and "r " are separate so that a mark can also arise where two
    // pieces meet.
    const QByteArray outside[] = {"var ", ";", "va", "r ", "x", "=", " ", "a[1] ", "\r\n", "\n", "\r"};
    const QByteArray inside[] = {"x", " ", "'", "\"", "va", "r", "=", "[6]", "\xE9"};
    // The fixed seed gives the same replies in every run, so a failure can be repeated.
    QRandomGenerator rng(16);
    for (int round = 0; round < 3000; ++round) {
      QByteArray reply;
      for (int line = 0, lines = rng.bounded(1, 4); line < lines; ++line) {
        for (int i = rng.bounded(4); i > 0; --i)
          reply += outside[rng.bounded(int(std::size(outside)))];
        reply += rng.bounded(2) ? "=" : "= ";
        const char quote = rng.bounded(2) ? '\'' : '"';
        QByteArray value(1, quote);
        for (int i = rng.bounded(5); i > 0; --i)
          value += inside[rng.bounded(int(std::size(inside)))];
        value += quote;
        // "va", "r" and a blank can join into a mark inside the value, where the two readers are
        // meant to differ, so such a value is dropped. The text before it stays without a line
        // break and runs into the next line, which is one more shape to compare.
        if (value.contains("var ") || value.contains(';'))
          continue;
        reply += value;
        for (int i = rng.bounded(3); i > 0; --i)
          reply += outside[rng.bounded(int(std::size(outside)) - 3)]; // no line break after the value
        reply += "\r\n";
      }
      const ReplyPairList now = ReplyPairs(reply), before = wholeReplyStripped(reply);
      // The sizes are compared first because the loop runs over one list and indexes both; a
      // mismatch ends the test before that.
      QCOMPARE(now.size(), before.size());
      for (qsizetype i = 0; i < now.size(); ++i) {
        QCOMPARE(now[i].name, before[i].name);
        QCOMPARE(now[i].value, before[i].value);
      }
    }
  }

  void valueForms()
  {
    // One character is taken from each end, so input with fewer than two characters gives an empty
    // result.
    QCOMPARE(StripEnds("'home'"), QByteArray("home"));
    QCOMPARE(StripEnds("x"), QByteArray());
    QCOMPARE(StripEnds(""), QByteArray());
    // Unlike StripEnds, this looks for the quotes: blanks in front are skipped, and an unclosed or
    // missing quote gives an empty result.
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
    // The semicolon is required: without it the value counts as not fully received and reads as
    // empty.
    QTest::newRow("no semicolon") << QByteArray("p2p_uid=\"abc\"") << QByteArray("p2p_uid") << QByteArray();
    // The name, the "=" and the opening quote take 3 characters, the value 250 and the closing
    // quote 1, which puts the semicolon at 255. One more character in the value, as in the next
    // row, moves it out of reach.
    QTest::newRow("semicolon at character 255")
        << QByteArray("u=\"" + QByteArray(250, 'v') + "\";") << QByteArray("u") << QByteArray(250, 'v');
    QTest::newRow("semicolon past character 255")
        << QByteArray("u=\"" + QByteArray(251, 'v') + "\";") << QByteArray("u") << QByteArray();
    // When the assignment is alone on its line, the semicolon that ends the line closes the value,
    // so those inside the quotes are kept.
    QTest::newRow("semicolon inside the value on its own line")
        << QByteArray("var p2p_uid=\"AB;C var D\";\r\nvar x=\"1\";") << QByteArray("p2p_uid")
        << QByteArray("AB;C var D");
    QTest::newRow("blanks after the assignment")
        << QByteArray("p2p_uid=\"A;B\";  \r\n") << QByteArray("p2p_uid") << QByteArray("A;B");
    QTest::newRow("two assignments on a line: the first ends the value")
        << QByteArray("p2p_uid=\"X\";var a=\"1\";") << QByteArray("p2p_uid") << QByteArray("X");
    // With text after the assignment the first semicolon ends the value. That leaves a quote, A
    // and B, and dropping one character at each end leaves just "A".
    QTest::newRow("not alone on its line: up to the first semicolon")
        << QByteArray("p2p_uid=\"AB;CD\"; more") << QByteArray("p2p_uid") << QByteArray("A");
  }
  void readVarValue()
  {
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QCOMPARE(ReadVarValue(data, name), value);
  }

  // The K5 cloud buffer joins the lines read without their breaks; a value is still read from
  // its own line.
  void readVarValueOverLines()
  {
    // In the joined text p2p_uid would be followed directly by the next assignment and be cut at
    // its first semicolon. Reading it from its own line keeps "AB;CD".
    const QList<QByteArray> lines{"HTTP/1.1 200 OK", "", "var p2p_enable=\"1\";", "var p2p_uid=\"AB;CD\";",
                                  "var p2p_port=\"1\";"};
    QCOMPARE(ReadVarValue(lines, "p2p_uid"), QByteArray("AB;CD"));
    QCOMPARE(ReadVarValue(lines, "p2p_enable"), QByteArray("1"));
    QCOMPARE(ReadVarValue(lines, "obj_uid"), QByteArray());
    // A name split over two lines is found in the joined text and read as before.
    QCOMPARE(ReadVarValue(QList<QByteArray>{"var p2p_", "uid=\"Z\";"}, "p2p_uid"), QByteArray("Z"));
  }

  void httpReply_data()
  {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // The states go through the table as int, and the test converts the result in the same way
    // before comparing.
    const int incomplete = int(HttpReply::State::Incomplete), complete = int(HttpReply::State::Complete),
              bad = int(HttpReply::State::Bad);
    // The length ends the body after 3 bytes, so the reply is complete although the connection is
    // still open; the bytes after it are left out.
    QTest::newRow("by length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nok.extra") << false
                               << complete << 200 << QByteArray("ok.");
    // The status is known as soon as its line has arrived, but the body stays empty until the
    // reply is complete, so a partial body is not handed out.
    QTest::newRow("length not reached") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nok.")
                                        << false << incomplete << 200 << QByteArray();
    QTest::newRow("cut short stays incomplete when the stream ends")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nok.") << true << incomplete << 200
        << QByteArray();
    // Lines that end in a lone LF are accepted here, for the headers as well as for the empty line
    // before the body.
    QTest::newRow("headers in another order, names in lower case")
        << QByteArray("HTTP/1.1 401 Unauthorized\nconnection: close\ncontent-length: 2\nserver: x\n\nno")
        << false << complete << 401 << QByteArray("no");
    // Chunk sizes are hexadecimal: 3 bytes, then A for 10, which makes 13 in the body. The text
    // after ";" is ignored, and the trailer line after the last chunk does not become part of the
    // body.
    QTest::newRow("chunked") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                           "3;x=1\r\nok.\r\nA\r\n0123456789\r\n0\r\nT: 1\r\n\r\n")
                             << false << complete << 200 << QByteArray("ok.0123456789");
    QTest::newRow("chunked without the last chunk")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nok.\r\n") << true
        << incomplete << 200 << QByteArray();
    // "zz" is not a hexadecimal number. More data cannot mend that, so the reply is bad at once
    // instead of incomplete.
    QTest::newRow("bad chunk size") << QByteArray(
                                           "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n")
                                    << false << bad << 200 << QByteArray();
    // With neither a length nor chunks, the close of the connection marks the end. The same bytes
    // are incomplete here and complete in the next row, where only ended differs.
    QTest::newRow("until the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\nok.\r\n") << false << incomplete
                                     << 200 << QByteArray();
    QTest::newRow("until the close, closed")
        << QByteArray("HTTP/1.0 200 OK\r\n\r\nok.\r\n") << true << complete << 200 << QByteArray("ok.\r\n");
    QTest::newRow("interim reply passed over")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n")
        << false << complete << 404 << QByteArray();
    // The two lengths contradict each other, so the end of the body cannot be known and the reply
    // is refused.
    QTest::newRow("two lengths") << QByteArray(
                                        "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nok")
                                 << false << bad << 200 << QByteArray();
    // Status -1 stands for a finished first line that is not a status line. In the rows below that
    // line has not ended yet, and the status stays 0.
    QTest::newRow("not HTTP") << QByteArray("ok\r\n") << false << bad << -1 << QByteArray();
    QTest::newRow("not HTTP before its line ends")
        << QByteArray("<html>") << false << bad << 0 << QByteArray();
    // These bytes can still grow into a status line, so the reader waits, whereas "<html>" above
    // is already ruled out.
    QTest::newRow("status line still arriving")
        << QByteArray("HTTP/1.") << false << incomplete << 0 << QByteArray();
    QTest::newRow("nothing") << QByteArray() << true << incomplete << 0 << QByteArray();
  }
  void httpReply()
  {
    QFETCH(QByteArray, data);
    QFETCH(bool, ended);
    QFETCH(int, state);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    // The ended flag tells the reader that the stream has closed. It completes a body without a
    // length but does not rescue one that was cut short.
    const HttpReply r = ReadHttpReply(data, ended);
    QCOMPARE(int(r.state), state);
    QCOMPARE(r.status, status);
    QCOMPARE(r.body, body);
  }

  void clientRequest()
  {
    // The whole text is compared, so the order of the headers and their exact spelling are part of
    // what is fixed here. The Host header names the port because it is not 80.
    QCOMPARE(ClientRequest("10.0.0.2", 8080, "/set_wifi.cgi?ssid=a%20b").wire(),
             QByteArray("GET /set_wifi.cgi?ssid=a%20b HTTP/1.1\r\nHost: 10.0.0.2:8080\r\n"
                        "Accept: text/html, */*\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
                        "Connection: close\r\n\r\n"));
    // Port 80 is the default for HTTP and is left out of the Host header.
    QVERIFY(ClientRequest("10.0.0.2", 80, "/r.cgi").wire()->contains("\r\nHost: 10.0.0.2\r\n"));
    QVERIFY(IsRequestTarget("/a.cgi?x=%20&y=1"));
    // A blank would end the target within the request line, and a line break would start a new
    // header. A missing leading slash and raw non-ASCII bytes are refused too, so such values have
    // to be percent-encoded first.
    QVERIFY(!IsRequestTarget("/a b"));
    QVERIFY(!IsRequestTarget("/a\r\nX: 1"));
    QVERIFY(!IsRequestTarget("a.cgi"));
    QVERIFY(!IsRequestTarget("/caf\xE9"));
  }
};

QTEST_GUILESS_MAIN(TestWebText)
#include "tst_webtext.moc"
