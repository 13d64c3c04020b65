// The simulator's one HTTP request reader, which the family pages and the standard camera's
// services share: what each side relies on must hold for both.
#include "sim/web/SimHttpRequest.h"

#include <QTest>

class TestSimHttp : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void requestLineAndQuery()
  {
    const SimHttpRequest r =
        SimHttpRequest::Parse("GET /set_wifi.cgi?ssid=A%26B%3DC&ssid=second&enable&pwd=x HTTP/1.0\r\n"
                              "Host: cam\r\n",
                              "body");
    QCOMPARE(r.method, QByteArray("GET"));
    QCOMPARE(r.target, QByteArray("/set_wifi.cgi?ssid=A%26B%3DC&ssid=second&enable&pwd=x"));
    QCOMPARE(r.path, QByteArray("/set_wifi.cgi"));
    QCOMPARE(r.version, QByteArray("HTTP/1.0"));
    // Decoded once, the first of a repeated name kept, a name without '=' present and empty.
    QCOMPARE(r.query.value("ssid"), QByteArray("A&B=C"));
    QVERIFY(r.query.contains("enable") && r.query.value("enable").isEmpty());
    QCOMPARE(r.body, QByteArray("body"));
  }

  // The services look headers up without case (the first one counts); the family pages take a
  // Basic credential only under the name as their clients write it (the last one counts).
  void headers_data()
  {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QByteArray>("digest"); // header("AUTHORIZATION")
    QTest::addColumn<bool>("basic");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");

    const QByteArray basic = "Basic " + QByteArray("admin:pa:ss").toBase64();
    QTest::newRow("Basic") << QByteArray("Authorization: " + basic) << basic << true << QByteArray("admin")
                           << QByteArray("pa:ss");
    QTest::newRow("Basic under another case")
        << QByteArray("authorization: " + basic) << basic << false << QByteArray() << QByteArray();
    QTest::newRow("Basic without a colon")
        << QByteArray("Authorization: Basic " + QByteArray("admin").toBase64())
        << QByteArray("Basic " + QByteArray("admin").toBase64()) << false << QByteArray() << QByteArray();
    QTest::newRow("two Basic, the last counts")
        << QByteArray("Authorization: Basic " + QByteArray("a:1").toBase64() + "\r\nAuthorization: " + basic)
        << QByteArray("Basic " + QByteArray("a:1").toBase64()) << true << QByteArray("admin")
        << QByteArray("pa:ss");
    QTest::newRow("Digest, value trimmed")
        << QByteArray("AuThOrIzAtIoN:   Digest username=\"admin\"  ")
        << QByteArray("Digest username=\"admin\"") << false << QByteArray() << QByteArray();
  }
  void headers()
  {
    QFETCH(QByteArray, lines);
    QFETCH(QByteArray, digest);
    QFETCH(bool, basic);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    const SimHttpRequest r = SimHttpRequest::Parse("POST / HTTP/1.1\r\n" + lines);
    QCOMPARE(r.header("AUTHORIZATION"), digest);
    QByteArray u, p;
    QCOMPARE(r.basicAuth(&u, &p), basic);
    if (basic) {
      QCOMPARE(u, user);
      QCOMPARE(p, password);
    }
  }

  void contentLength_data()
  {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qsizetype>("length");
    QTest::newRow("none") << QByteArray("POST / HTTP/1.1\r\nHost: a") << qsizetype(0);
    QTest::newRow("any case, padded")
        << QByteArray("POST / HTTP/1.1\r\ncontent-LENGTH:  12 \r\nHost: a") << qsizetype(12);
    QTest::newRow("two, the last counts")
        << QByteArray("POST / HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 70000") << qsizetype(70000);
  }
  void contentLength()
  {
    QFETCH(QByteArray, head);
    QFETCH(qsizetype, length);
    QCOMPARE(SimHttpContentLength(head), length);
  }
};

QTEST_GUILESS_MAIN(TestSimHttp)
#include "tst_sim_http.moc"
