/*
 * Runs the cameras' web exchanges against a scripted local server and checks both the result
 * handed to the caller and the bytes sent. A typical slot fills cam.replies, builds a WebCall from
 * cam.target(), starts one exchange with a Waiter's callback, lets the event loop run until
 * w.done, then reads w.result and cam.connections. The replies must be in place before the
 * exchange starts, and the result means nothing until done is set. The slots share one piece of
 * state, the code page set at the start, on which the expected bytes of non-ASCII texts depend.
 */
#include "camweb/CgiWeb.h"
#include "camweb/FamilyWeb.h"
#include "camweb/K5Web.h"
#include "camweb/K9Web.h"
#include "camweb/W4Web.h"
#include "camweb/WifiReaders.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "tests/camweb/FakeWebServer.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCameraOps : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // Qt Test calls this slot first and runs no test if it fails. The codec is one instance for the
  // whole process, so the page set here holds for the slots below: é must become the single byte
  // E9, and Chinese characters must have no byte at all.
  void initTestCase() { QVERIFY(AnsiCodec::instance().setCodePage(u"windows-1252"_s)); }

  // Callers ask the family's web exchanges instead of switching on the family: every family
  // has them (the standard cameras through their device service), a number that is no family
  // has none (no wireless button, no probe).
  void everyFamilyAndNothingElseHasWebExchanges()
  {
    // QVERIFY2 leaves the slot at the first failure, so the number in the message is what tells
    // which pass of the loop failed.
    for (const int family :
         {FamilyType::W, FamilyType::K9, FamilyType::K5, FamilyType::K8, FamilyType::W4, FamilyType::ONVIF})
      QVERIFY2(FamilyWebOf(family), qPrintable(QString::number(family)));
    // The lookup has to give a null pointer for these values, including the negative one. A new
    // family that took one of these numbers would have to be moved to the list above.
    for (const int other : {0, 1, 4, 5, 255, -1})
      QVERIFY2(!FamilyWebOf(other), qPrintable(QString::number(other)));
  }

  // Only K5 and W cameras carry a cloud ID; asking another family sends nothing.
  void cloudIdOnlyWhereTheFamilyHasOne_data()
  {
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("has");
    QTest::newRow("K8") << FamilyType::K8 << false;
    QTest::newRow("K9") << FamilyType::K9 << false;
    QTest::newRow("W4") << FamilyType::W4 << false;
    QTest::newRow("K5") << FamilyType::K5 << true;
    QTest::newRow("W") << FamilyType::W << true;
  }
  // Families with a cloud ID leave after the hasCloudId() check. The others are asked for one all
  // the same, to show that the refusal arrives through the callback like other results and not as
  // a call that stays unanswered.
  void cloudIdOnlyWhereTheFamilyHasOne()
  {
    QFETCH(int, family);
    QFETCH(bool, has);
    const FamilyWeb *web = FamilyWebOf(family);
    QVERIFY(web);
    QCOMPARE(web->hasCloudId(), has);
    if (has)
      return; // the exchanges themselves are the cloud-ID tests below
    FakeWebServer cam;
    // The scripted reply holds a well-formed ID, so a request sent by mistake would have an ID to
    // find and could not pass as a refusal merely because the answer was bad.
    cam.replies = {{http11("var P2PUID= \"WXYZ-0123456789-ABCDEFG\";\r\n")}};
    WebCall call(cam.target(), fastLimits());
    Waiter<QByteArray> w;
    web->fetchCloudId(call, "kept", w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.outcome, WebOutcome::InvalidRequest);
    // The refusal can arrive before a connection would show up at the server. Running the event
    // loop for 50 ms more gives a stray one time to be recorded, without which the check for no
    // connections would prove little.
    QTest::qWait(50);
    QVERIFY(cam.connections.isEmpty());
  }

  // The rows fix how strictly a reply is judged. K9 takes HTTP/1.1 and K5 takes HTTP/1.0, and the
  // opposite version is a WrongAnswer even with status 200. For W the status is not enough: a body
  // of "error" where "ok" is expected counts as a refused login.
  void probe_data()
  {
    QTest::addColumn<int>("family");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<WebOutcome>("outcome");
    QTest::newRow("K9 1.1 ok") << FamilyType::K9 << QByteArray("HTTP/1.1 200 OK") << WebOutcome::Answered;
    QTest::newRow("K9 other dialect")
        << FamilyType::K9 << QByteArray("HTTP/1.0 200 OK") << WebOutcome::WrongAnswer;
    QTest::newRow("K5 1.0 ok") << FamilyType::K5 << QByteArray("HTTP/1.0 200 OK") << WebOutcome::Answered;
    QTest::newRow("K5 other dialect")
        << FamilyType::K5 << QByteArray("HTTP/1.1 200 OK") << WebOutcome::WrongAnswer;
    QTest::newRow("W4 401") << FamilyType::W4 << QByteArray("HTTP/1.1 401 Unauthorized")
                            << WebOutcome::LoginRefused;
    QTest::newRow("W4 1.0 ok") << FamilyType::W4 << QByteArray("HTTP/1.0 200 OK") << WebOutcome::Answered;
    QTest::newRow("K8 ok body") << FamilyType::K8 << http11("ok") << WebOutcome::Answered;
    QTest::newRow("W without ok") << FamilyType::W << http11("error") << WebOutcome::LoginRefused;
    QTest::newRow("W 401") << FamilyType::W << http11("", "401 Unauthorized") << WebOutcome::LoginRefused;
  }
  void probe()
  {
    QFETCH(int, family);
    QFETCH(QByteArray, status);
    QFETCH(WebOutcome, outcome);
    FakeWebServer cam;
    // A row gives either a bare status line or a whole reply. "HTTP/1.0 200 OK" holds no line
    // break, so the blank line that ends the headers is added here; what http11() built already
    // has its line breaks and goes out unchanged.
    cam.replies = {{status.startsWith("HTTP/") && !status.contains("\r\n") ? status + "\r\n\r\n" : status}};
    WebCall call(cam.target(), fastLimits());
    Waiter<Nothing> w;
    FamilyWebOf(family)->probeLogin(call, "Gate 1", w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.outcome, outcome);
    // A refused login or a wrong dialect must not lead to a second try on another connection. The
    // check also keeps the index 0 below in range.
    QCOMPARE(cam.connections.size(), 1);
    // W tests the login by setting the name, so the name has to arrive exactly as given. "Gate 1"
    // goes out as Gate%201, which is %20 for the blank followed by the 1; a raw blank would end
    // the URL early in the request line.
    if (family == FamilyType::W)
      QVERIFY(
          cam.connections[0].startsWith("GET /set_alias.cgi?alias=Gate%201&user=admin&pwd=pw HTTP/1.1\r\n"));
  }

  // Without the camera's whole name K8 and W read their settings page instead of renaming.
  void probeWithoutName_data()
  {
    QTest::addColumn<int>("family");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<WebOutcome>("outcome");
    QTest::addColumn<QByteArray>("request");
    // The two families place the account differently: W puts user and pwd into the query, while
    // K8's query stays empty and the question mark is still sent.
    const QByteArray k8 = "GET /get_params.cgi? HTTP/1.1\r\n";
    const QByteArray w = "GET /get_params.cgi?user=admin&pwd=pw HTTP/1.1\r\n";
    QTest::newRow("K8 read") << FamilyType::K8 << QByteArray("HTTP/1.1 200 OK\r\n\r\nvar a=1;\r\n")
                             << WebOutcome::Answered << k8;
    QTest::newRow("K8 refused") << FamilyType::K8 << QByteArray("HTTP/1.1 401 Unauthorized\r\n\r\n")
                                << WebOutcome::LoginRefused << k8;
    QTest::newRow("W read") << FamilyType::W << http11("var a=1;\r\n") << WebOutcome::Answered << w;
    QTest::newRow("W refused") << FamilyType::W << http11("", "401 Unauthorized") << WebOutcome::LoginRefused
                               << w;
  }
  void probeWithoutName()
  {
    QFETCH(int, family);
    QFETCH(QByteArray, reply);
    QFETCH(WebOutcome, outcome);
    QFETCH(QByteArray, request);
    FakeWebServer cam;
    cam.replies = {{reply}};
    WebCall call(cam.target(), fastLimits());
    Waiter<Nothing> w;
    FamilyWebOf(family)->probeLogin(call, std::nullopt, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.outcome, outcome);
    QCOMPARE(cam.connections.size(), 1);
    QVERIFY2(cam.connections[0].startsWith(request), cam.connections[0].constData());
    // This looks through everything received and not just the request line, so a rename sent after
    // the read on the same connection would be caught too.
    QVERIFY(!cam.connections[0].contains("alias"));
  }

  // Requests that change a camera are written by us, once, with the client's header lines;
  // reads through the client ask for the body as it is.
  void changesCarryClientHeaders_data()
  {
    // The number selects the exchange in the if chain of the test body, so rows and branches have
    // to be changed together. The K8 line stops after encrypt=0& because it is compared as a
    // prefix.
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("K8 set") << 0 << QByteArray("GET /cgi-bin/set_wifi.cgi?enable=1&ssid=Lab&encrypt=0&");
    QTest::newRow("W reboot") << 1 << QByteArray("GET /reboot.cgi?user=admin&pwd=pw HTTP/1.1\r\n");
    QTest::newRow("W name probe") << 2
                                  << QByteArray(
                                         "GET /set_alias.cgi?alias=Gate&user=admin&pwd=pw HTTP/1.1\r\n");
  }
  // Compares the two ends of what was sent: the row's text at the front and the fixed header block
  // at the back. What lies between them, such as the rest of K8's query, is left unchecked here.
  void changesCarryClientHeaders()
  {
    QFETCH(int, which);
    QFETCH(QByteArray, line);
    FakeWebServer cam;
    // Headers in another order, the body in chunks: read as HTTP all the same.
    cam.replies = {
        {"HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\nserver: x\r\n\r\n2\r\nok\r\n0\r\n\r\n"}};
    WebCall call(cam.target(), fastLimits());
    Waiter<Nothing> w;
    CgiWifiChoice c;
    c.ssid = u"Lab"_s;
    // The bool after the call picks the dialect. True goes with the K8 row and its /cgi-bin path,
    // false with the W row and an account in user and pwd.
    if (which == 0)
      SetCgiWifi(call, true, c, w.callback());
    else if (which == 1)
      RebootCgi(call, false, w.callback());
    else
      FamilyWebOf(FamilyType::W)->probeLogin(call, QByteArray("Gate"), w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    // The raw body begins with the chunk size 2, and "ok" is what remains once the chunk framing
    // is taken off. The exchange has to accept that as the camera's consent.
    QCOMPARE(w.result.outcome, WebOutcome::Answered);
    QCOMPARE(cam.connections.size(), 1);
    const QByteArray sent = cam.connections[0];
    QVERIFY2(sent.startsWith(line), sent.constData());
    // The expected text is put together at run time because it holds the server's port. It starts
    // with the end of the request line and closes with the blank line, so an extra header or stray
    // bytes after the request would fail the comparison.
    const QByteArray headers =
        " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(cam.port()) +
        "\r\nAccept: text/html, */*\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)"
        "\r\nConnection: close\r\n\r\n";
    QVERIFY2(sent.endsWith(headers), sent.constData());
  }
  void readsAskForTheBodyAsItIs()
  {
    FakeWebServer cam;
    cam.replies = {{http11("var wifi_ssid='a';\r\n")}};
    WebCall call(cam.target(), fastLimits());
    Waiter<CgiWifiSettings> w;
    ReadCgiWifi(call, false, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.value.ssid, QByteArray("a"));
    QVERIFY(cam.connections[0].contains("\r\nAccept-Encoding: identity\r\n"));
    // Offering gzip anywhere in the request would allow a compressed body, which the search for
    // wifi_ssid could not read as text.
    QVERIFY(!cam.connections[0].contains("gzip"));
  }

  // A text the code page lacks would reach the camera replaced: nothing goes out, and the
  // refusal names the field and the code page.
  void unfitTextsRefused_data()
  {
    // The field column does two jobs: it selects which value gets the unfit text, and it is the
    // wording the refusal must use for that value.
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("field");
    QTest::newRow("K5 SSID") << FamilyType::K5 << u"SSID"_s;
    QTest::newRow("K5 key") << FamilyType::K5 << u"key"_s;
    QTest::newRow("W4 SSID") << FamilyType::W4 << u"SSID"_s;
    QTest::newRow("W4 WPA key") << FamilyType::W4 << u"WPA key"_s;
    QTest::newRow("W4 WEP key 3") << FamilyType::W4 << u"WEP key 3"_s;
    QTest::newRow("K9 SSID") << FamilyType::K9 << u"SSID"_s;
    QTest::newRow("K9 key") << FamilyType::K9 << u"key"_s;
    QTest::newRow("K9 gateway") << FamilyType::K9 << u"gateway"_s;
  }
  void unfitTextsRefused()
  {
    QFETCH(int, family);
    QFETCH(QString, field);
    const QString lab = u"实验室"_s; // no place in windows-1252
    // Exactly one field gets the unfit text. The others get "Café", which is not ASCII but fits
    // windows-1252, so the refusal has to come from a real check against the code page, and
    // blaming the wrong field would show.
    auto pick = [&](const QString &name) { return name == field ? lab : u"Caf\u00e9"_s; };
    FakeWebServer cam;
    // For K5 this reply means success, so a set that was sent in spite of the bad text would end
    // as Answered and fail the row.
    cam.replies = {{"HTTP/1.0 200 OK\r\n\r\n[Success]\r\n"}};
    WebCall call(cam.target(), fastLimits());
    Waiter<Nothing> w;
    if (family == FamilyType::K5) {
      SetK5Wifi(call, {pick(u"SSID"_s), true, 4, 1, pick(u"key"_s)}, w.callback());
    } else if (family == FamilyType::W4) {
      W4WifiChoice c;
      c.ssid = pick(u"SSID"_s);
      c.wpakey = pick(u"WPA key"_s);
      // The array counts from 0 and the message from 1, so index 2 has to be reported as "WEP key
      // 3".
      c.webkeys[2] = pick(u"WEP key 3"_s);
      SetW4Wifi(call, c, w.callback());
    } else {
      K9WifiChoice c;
      c.ssid = pick(u"SSID"_s);
      c.key = pick(u"key"_s);
      c.gateway = pick(u"gateway"_s);
      SaveK9Wifi(call, c, w.callback());
    }
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.outcome, WebOutcome::InvalidRequest);
    // The words on both sides of the field matter. "the key holds" is not found in "the WPA key
    // holds", so a short field name cannot match a longer one by accident.
    QVERIFY2(w.result.detail.contains(u"the " + field + u" holds") &&
                 w.result.detail.contains(u"windows-1252"),
             qPrintable(w.result.detail));
    QTest::qWait(50);
    QVERIFY(cam.connections.isEmpty());
  }

  // Compares the whole request in one piece, because header order, spacing and the additional
  // blank line at the end are all part of what is expected. Host carries no port here, unlike in
  // the requests of changesCarryClientHeaders. The Authorization value follows from the account in
  // cam.target() and changes with it.
  void probeBytes()
  {
    FakeWebServer cam;
    cam.replies = {{"HTTP/1.0 200 OK\r\n\r\n"}};
    WebCall call(cam.target(), fastLimits());
    Waiter<Nothing> w;
    FamilyWebOf(FamilyType::K5)->probeLogin(call, {}, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(
        cam.connections[0],
        QByteArray(
            "GET /cgi-bin/hi3510/getvencattr.cgi?-chn=11 HTTP/1.1\r\nAccept: */*\r\nAccept-Language: "
            "zh-cn\r\n"
            "Accept-Encoding: gzip, deflate\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT "
            "5.1; SV1; .NET CLR 2.0.50727)\r\nHost: 127.0.0.1\r\nConnection: Keep-Alive\r\n"
            "Authorization: Basic YWRtaW46cHc=\r\n\r\n\r\n"));
  }

  // The numbers are read by the if chain in failures(), where each one prepares the server, the
  // target or the call differently. The row fixes which outcome the caller must be told, so that
  // different causes stay distinguishable.
  void failures_data()
  {
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<WebOutcome>("outcome");
    QTest::newRow("silent camera") << 0 << WebOutcome::TimedOut;
    QTest::newRow("closes at once") << 1 << WebOutcome::Unreachable;
    QTest::newRow("10 MB reply") << 2 << WebOutcome::TooLarge;
    QTest::newRow("closed port") << 3 << WebOutcome::ConnectionRefused;
    QTest::newRow("not an IPv4 host") << 4 << WebOutcome::InvalidHost;
    QTest::newRow("cancelled") << 5 << WebOutcome::Cancelled;
  }
  void failures()
  {
    QFETCH(int, behaviour);
    QFETCH(WebOutcome, outcome);
    // Held by pointer so that one row can destroy the server before the call starts. The target is
    // taken beforehand and is a copy of its own, so it still names the port after the server is
    // gone.
    auto cam = std::make_unique<FakeWebServer>();
    WebTarget target = cam->target();
    // The camera takes the connection and stays silent. The cancelled row needs this as well,
    // since a reply could otherwise end the exchange before cancel() is called.
    if (behaviour == 0 || behaviour == 5)
      cam->replies = {{{}, false, true}};
    if (behaviour == 1)
      cam->replies = {{QByteArray(), true}};
    // The status line is a good one and the body is 10 * 1024 * 1024 = 10485760 bytes, so what
    // stops the exchange is the size and not the form of the reply.
    if (behaviour == 2)
      cam->replies = {{"HTTP/1.0 200 OK\r\nX: y\r\n\r\n" + QByteArray(10 * 1024 * 1024, 'a'), true}};
    if (behaviour == 3)
      cam.reset(); // nothing listens on that port now
    // The text begins like an IPv4 address but does not end as one. The host has to be judged as a
    // whole, or the rest of it would end up in the request as a header line.
    if (behaviour == 4)
      target.host = "127.0.0.1\r\nX: 1";
    WebCall call(target, fastLimits());
    Waiter<W4WifiSettings> w;
    // Started before the exchange, so the time spent on connecting counts towards the 3000 ms as
    // well.
    QElapsedTimer clock;
    clock.start();
    ReadW4Wifi(call, w.callback());
    // The 50 ms must stay below the limits from fastLimits(), or the row would end as TimedOut.
    // With the call as context object, the timer does nothing once the call is gone.
    if (behaviour == 5)
      QTimer::singleShot(50, &call, &WebCall::cancel);
    // The wait is longer than the 3000 ms allowed below, so an exchange that ends late is reported
    // as late and not as one that did not end.
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 10000);
    QCOMPARE(w.result.outcome, outcome);
    QVERIFY2(clock.elapsed() < 3000, "ends within the bound");
    // The server is null in the closed-port row, so the pointer may be used only where it is known
    // to exist.
    if (behaviour == 4)
      QVERIFY(cam->connections.isEmpty());
  }

  // A 401 to the first request does not end the search for the ID. Both replies leave the
  // connection open, and the single recorded connection shows that the second request went out on
  // it instead of opening another.
  void k5CloudIdSecondRequestOnSameConnection()
  {
    FakeWebServer cam;
    cam.replies = {{http11("", "401 Unauthorized"), false},
                   {http11("var p2p_uid=\"ABCD-123456-XYZ\";\r\n"), false}};
    WebCall call(cam.target(), fastLimits());
    Waiter<QByteArray> w;
    FamilyWebOf(FamilyType::K5)->fetchCloudId(call, {}, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.outcome, WebOutcome::Answered);
    QCOMPARE(w.result.value, QByteArray("ABCD-123456-XYZ"));
    QCOMPARE(cam.connections.size(), 1);
    QVERIFY(cam.connections[0].contains("cmd=gettp2pattr"));
  }

  // An empty value in quotes counts as no ID, although the reply itself was in order. The search
  // then goes on with obj_uid, and connections[1] is the second connection in order of arrival.
  void k5CloudIdEmptyValueAsksObjOnNewConnection()
  {
    FakeWebServer cam;
    cam.replies = {{http11("var p2p_uid=\"\";\r\n")}, {http11("var obj_uid=\"OBJ-1\";\r\n")}};
    WebCall call(cam.target(), fastLimits());
    Waiter<QByteArray> w;
    FamilyWebOf(FamilyType::K5)->fetchCloudId(call, {}, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.value, QByteArray("OBJ-1"));
    QCOMPARE(cam.connections.size(), 2);
    QVERIFY(cam.connections[1].startsWith("GET /cgi-bin/hi3510/param.cgi?cmd=getobjattr HTTP/1.1\r\n"));
  }

  // The value has to be cut at its closing quote. Cutting at the first semicolon would give "AB",
  // and searching for the last quote in the body would run on into p2p_port.
  void k5CloudIdKeepsItsSemicolons()
  {
    FakeWebServer cam;
    cam.replies = {{http11("var p2p_enable=\"1\";\r\nvar p2p_uid=\"AB;CD-1\";\r\nvar p2p_port=\"2\";\r\n")}};
    WebCall call(cam.target(), fastLimits());
    Waiter<QByteArray> w;
    FamilyWebOf(FamilyType::K5)->fetchCloudId(call, {}, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.value, QByteArray("AB;CD-1"));
  }

  void wCloudId()
  {
    FakeWebServer cam;
    cam.replies = {{http11("var P2PUID= \"WXYZ-0123456789-ABCDEFG\";\r\n")}};
    // The account holds characters with a meaning in a URL. Sent raw, the & in "ad&min" would end
    // the user parameter after "ad", so it must go out as %26 and the blank as %20.
    WebCall call({"127.0.0.1", cam.port(), "ad&min", "p w"}, fastLimits());
    Waiter<QByteArray> w;
    FamilyWebOf(FamilyType::W)->fetchCloudId(call, {}, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    // The reply holds 23 characters, 4 + 1 + 10 + 1 + 7, and the last three are cut off. The blank
    // between the equals sign and the quote does not count.
    QCOMPARE(w.result.value, QByteArray("WXYZ-0123456789-ABCD")); // 20 characters at most
    QVERIFY(cam.connections[0].startsWith("GET /get_p2p.cgi?user=ad%26min&pwd=p%20w HTTP/1.1\r\n"));
    QVERIFY(cam.connections[0].contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"));
  }

  // Content-Length must count the body as it is sent, after encoding. "Café" has 4 characters but
  // takes 6 bytes as Caf%E9. The line break sent after the body is not included in the count.
  void k9SaveCountsBytes()
  {
    FakeWebServer cam;
    cam.replies = {{"HTTP/1.1 200 OK\r\n\r\nOK\r\n"}};
    WebCall call(cam.target(), fastLimits());
    K9WifiChoice c;
    c.ssid = u"Caf\u00e9"_s; // one byte in the code page, three percent-encoded
    c.mac = "00:11:22:33:44:55";
    Waiter<Nothing> w;
    SaveK9Wifi(call, c, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.outcome, WebOutcome::Answered);
    const QByteArray sent = cam.connections[0];
    const QByteArray body = K9SaveBody(c);
    QVERIFY(sent.contains(QByteArray("\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n")));
    QVERIFY(sent.endsWith(QByteArray("\r\n\r\n" + body + "\r\n")));
    QVERIFY(body.contains("&ssid=Caf%E9&") && body.endsWith("&mac=00%3A11%3A22%3A33%3A44%3A55"));
  }

  // Status 200 alone does not make a save successful, since the body has to say OK. The empty
  // choice also shows that unset fields are not refused beforehand: the answer is judged, so the
  // request was sent.
  void k9SaveWithoutOkSaysSo()
  {
    FakeWebServer cam;
    cam.replies = {{"HTTP/1.1 200 OK\r\n\r\nERROR\r\n"}};
    WebCall call(cam.target(), fastLimits());
    Waiter<Nothing> w;
    SaveK9Wifi(call, {}, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.outcome, WebOutcome::WrongAnswer);
  }

  void w4ReadAndBadXml_data()
  {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<WebOutcome>("outcome");
    QTest::addColumn<QByteArray>("ssid");
    QTest::newRow("settings") << QByteArray("<wireless>\r\n<ssid>Home</ssid>\r\n</wireless>\r\n")
                              << WebOutcome::Answered << QByteArray("Home");
    // The SSID element is closed by the wrong tag, after "Home" has already been read. The
    // expected SSID is empty, because values gathered before an XML error must not reach the
    // caller.
    QTest::newRow("not well-formed") << QByteArray("<wireless><ssid>Home</wireless>\r\n")
                                     << WebOutcome::WrongAnswer << QByteArray();
  }
  void w4ReadAndBadXml()
  {
    QFETCH(QByteArray, body);
    QFETCH(WebOutcome, outcome);
    QFETCH(QByteArray, ssid);
    FakeWebServer cam;
    cam.replies = {{"HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n" + body}};
    WebCall call(cam.target(), fastLimits());
    Waiter<W4WifiSettings> w;
    ReadW4Wifi(call, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.outcome, outcome);
    QCOMPARE(w.result.value.ssid, ssid);
  }

  // Text after the [Success] mark is allowed, as the first row shows. The last row has the mark
  // but the wrong HTTP version and still fails, so the mark does not outweigh the status line.
  void k5SetNeedsSuccess_data()
  {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<WebOutcome>("outcome");
    QTest::newRow("Success") << QByteArray("HTTP/1.0 200 OK\r\n\r\n[Success] set ok\r\n")
                             << WebOutcome::Answered;
    QTest::newRow("refused by the command")
        << QByteArray("HTTP/1.0 200 OK\r\n\r\n[Error]\r\n") << WebOutcome::LoginRefused;
    QTest::newRow("other dialect") << QByteArray("HTTP/1.1 200 OK\r\n\r\n[Success]\r\n")
                                   << WebOutcome::WrongAnswer;
  }
  void k5SetNeedsSuccess()
  {
    QFETCH(QByteArray, reply);
    QFETCH(WebOutcome, outcome);
    FakeWebServer cam;
    cam.replies = {{reply, false}}; // kept open: the first body line must end the wait
    WebCall call(cam.target(), fastLimits());
    Waiter<Nothing> w;
    SetK5Wifi(call, {u"n"_s, true, 4, 1, u"k"_s}, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.outcome, outcome);
  }
};

// Provides main() with a QCoreApplication, which gives the sockets and timers their event loop
// without needing a display. The .moc include has to follow the class because its Q_OBJECT stands
// in a .cpp file.
QTEST_GUILESS_MAIN(TestCameraOps)
#include "tst_cameraops.moc"
