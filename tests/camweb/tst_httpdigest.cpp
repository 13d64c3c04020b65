#include "camweb/HttpDigest.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestHttpDigest : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // The worked examples of RFC 2617 (section 3.5) and RFC 7616 (section 3.9.1): the challenge as
  // the server sends it, the request, and the response digest the RFC gives. The -sess and
  // no-qop rows are computed by hand from the RFCs' formulas over the same values (Python's
  // hashlib): -sess HA1 = H(H("Mufasa:http-auth@example.org:Circle of Life"):nonce:cnonce);
  // RFC 2069 response = MD5(HA1:nonce:HA2), HA1 = 939e7578ed9e3c518a452acee763bce9, HA2 =
  // 39aff3a2bab6126f332b942af96d3366.
  void rfcExamples_data()
  {
    QTest::addColumn<QByteArray>("challenge");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("cnonce");
    QTest::addColumn<QByteArray>("header");
    const QByteArray nonce2617 = "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\"";
    const QByteArray opaque2617 = "opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"";
    QTest::newRow("RFC 2617")
        << QByteArray("Digest realm=\"testrealm@host.com\", qop=\"auth,auth-int\", " + nonce2617 + ", " +
                      opaque2617)
        << u"Circle Of Life"_s << QByteArray("0a4f113b")
        << QByteArray("Digest username=\"Mufasa\", realm=\"testrealm@host.com\", uri=\"/dir/index.html\", " +
                      nonce2617 +
                      ", nc=00000001, cnonce=\"0a4f113b\", qop=auth, "
                      "response=\"6629fae49393a05397450978507c4ef1\", " +
                      opaque2617);
    QTest::newRow("RFC 2069 form: no qop, no nc, no cnonce")
        << QByteArray("Digest realm=\"testrealm@host.com\", " + nonce2617 + ", " + opaque2617)
        << u"Circle Of Life"_s << QByteArray("0a4f113b")
        << QByteArray("Digest username=\"Mufasa\", realm=\"testrealm@host.com\", uri=\"/dir/index.html\", " +
                      nonce2617 + ", response=\"670fd8c2df070c60b045671b8b24ff02\", " + opaque2617);

    const QByteArray common7616 = "realm=\"http-auth@example.org\", qop=\"auth, auth-int\", "
                                  "nonce=\"7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v\", "
                                  "opaque=\"FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS\"";
    const auto header7616 = [](const QByteArray &algorithm, const QByteArray &response) {
      return QByteArray(
          "Digest username=\"Mufasa\", realm=\"http-auth@example.org\", uri=\"/dir/index.html\", "
          "algorithm=" +
          algorithm +
          ", nonce=\"7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v\", nc=00000001, "
          "cnonce=\"f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ\", qop=auth, "
          "response=\"" +
          response + "\", opaque=\"FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS\"");
    };
    const QByteArray cnonce7616 = "f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ";
    // The RFC's server offers SHA-256 first and MD5 second: the first is taken.
    QTest::newRow("RFC 7616 SHA-256, offered first")
        << QByteArray("Digest algorithm=SHA-256, " + common7616 + ", Digest algorithm=MD5, " + common7616)
        << u"Circle of Life"_s << cnonce7616
        << header7616("SHA-256", "753927fa0e85d155564e2e272a28d1802ca10daf4496794697cf8db5856cb6c1");
    QTest::newRow("RFC 7616 MD5") << QByteArray("Digest algorithm=MD5, " + common7616) << u"Circle of Life"_s
                                  << cnonce7616 << header7616("MD5", "8ca523f5e9506fed4657c9700eebdbec");
    QTest::newRow("MD5-sess") << QByteArray("Digest algorithm=MD5-sess, " + common7616) << u"Circle of Life"_s
                              << cnonce7616 << header7616("MD5-sess", "e783283f46242139c486a698fec7211d");
    QTest::newRow("SHA-256-sess")
        << QByteArray("Digest algorithm=SHA-256-sess, " + common7616) << u"Circle of Life"_s << cnonce7616
        << header7616("SHA-256-sess", "2fd51b3a77ad75bad6afad6003e818d767133c46d9e2749e7f5232ae1ea3efd7");
  }
  void cameraRequest()
  {
    // Expected response from Python: ha1 = md5(b"admin:IP Camera(21388):pass:word"), ha2 =
    // md5(b"POST:/onvif/device_service"), md5(f"{ha1}:5e3f1c:0000000a:abcdef0123456789:auth:{ha2}")
    const HttpDigest::ChallengeResult c = HttpDigest::ParseChallenge(
        "Digest qop=auth, realm=\"IP Camera(21388)\", nonce=\"5e3f1c\", stale=FALSE");
    QVERIFY2(c.ok(), qPrintable(c.error));
    QVERIFY(!c.challenge->opaque);
    const HttpDigest::AuthorizationResult a = HttpDigest::Authorization(
        *c.challenge, "POST", "/onvif/device_service", u"admin"_s, u"pass:word"_s, "abcdef0123456789", 10);
    QCOMPARE(
        a.value,
        QByteArray("Digest username=\"admin\", realm=\"IP Camera(21388)\", uri=\"/onvif/device_service\", "
                   "nonce=\"5e3f1c\", nc=0000000a, cnonce=\"abcdef0123456789\", qop=auth, "
                   "response=\"a96578e76c4a8cdcc651359dcb16e88b\""));
  }

  // Of several challenges (in one value, or several header lines joined with ", "), the first
  // this tool can answer.
  void challenges_data()
  {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("realm");
    QTest::addColumn<QByteArray>("nonce");
    QTest::addColumn<QByteArray>("opaque"); // null: none
    QTest::addColumn<bool>("stale");
    QTest::addColumn<QByteArray>("algorithm");
    QTest::addColumn<bool>("qopAuth");
    QTest::newRow("after Basic in the same value")
        << QByteArray("Basic realm=\"cam\", Digest realm=\"cam\", nonce=\"n1\", qop=\"auth\"")
        << QByteArray("cam") << QByteArray("n1") << QByteArray() << false << QByteArray() << true;
    QTest::newRow("after a token68 challenge")
        << QByteArray("Negotiate YWJj==, Digest realm=\"r\", nonce=\"n\", qop=auth") << QByteArray("r")
        << QByteArray("n") << QByteArray() << false << QByteArray() << true;
    QTest::newRow("quoted pairs and commas inside quotes")
        << QByteArray(
               "Digest realm=\"a \\\"b\\\", c\\\\d\", nonce=\"x,y\", qop=\"auth-int, auth\", opaque=\"\"")
        << QByteArray("a \"b\", c\\d") << QByteArray("x,y") << QByteArray("") << false << QByteArray()
        << true;
    QTest::newRow("case and blanks")
        << QByteArray("dIgEsT  REALM = \"r\" ,NONCE=n ,  QOP = \"AUTH\", Algorithm=md5, STALE=true")
        << QByteArray("r") << QByteArray("n") << QByteArray() << true << QByteArray("md5") << true;
    QTest::newRow("MD5-sess offered first")
        << QByteArray("Digest realm=\"r\", nonce=\"s\", qop=\"auth\", algorithm=MD5-sess, "
                      "Digest realm=\"r\", nonce=\"m\", qop=\"auth\"")
        << QByteArray("r") << QByteArray("s") << QByteArray() << false << QByteArray("MD5-sess") << true;
    QTest::newRow("SHA-512-256 first, then SHA-256 (two lines joined)")
        << QByteArray("Digest realm=\"r\", nonce=\"a\", qop=auth, algorithm=SHA-512-256, "
                      "Digest realm=\"r\", nonce=\"b\", qop=auth, algorithm=SHA-256")
        << QByteArray("r") << QByteArray("b") << QByteArray() << false << QByteArray("SHA-256") << true;
    QTest::newRow("auth-int only first, then auth")
        << QByteArray("Digest realm=\"r\", nonce=\"a\", qop=\"auth-int\", "
                      "Digest realm=\"r\", nonce=\"b\", qop=\"auth\"")
        << QByteArray("r") << QByteArray("b") << QByteArray() << false << QByteArray() << true;
    QTest::newRow("userhash first, then without")
        << QByteArray("Digest realm=\"r\", nonce=\"a\", qop=auth, userhash=true, "
                      "Digest realm=\"r\", nonce=\"b\", qop=auth, userhash=false")
        << QByteArray("r") << QByteArray("b") << QByteArray() << false << QByteArray() << true;
    QTest::newRow("a supported one before an unsupported one")
        << QByteArray("Digest realm=\"r\", nonce=\"a\", qop=auth, algorithm=SHA-256-sess, "
                      "Digest realm=\"r\", nonce=\"b\", qop=auth, algorithm=SHA-512-256")
        << QByteArray("r") << QByteArray("a") << QByteArray() << false << QByteArray("SHA-256-sess") << true;
    QTest::newRow("no qop: the older form")
        << QByteArray("Digest realm=\"r\", nonce=\"n\", opaque=\"o\"") << QByteArray("r") << QByteArray("n")
        << QByteArray("o") << false << QByteArray() << false;
    QTest::newRow("no qop, MD5 named")
        << QByteArray("Digest realm=\"r\", nonce=\"n\", algorithm=MD5") << QByteArray("r") << QByteArray("n")
        << QByteArray() << false << QByteArray("MD5") << false;
  }
  void challenges()
  {
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, opaque);
    const HttpDigest::ChallengeResult c = HttpDigest::ParseChallenge(value);
    QVERIFY2(c.ok(), qPrintable(c.error));
    QVERIFY(!c.unsupported);
    QTEST(c.challenge->realm, "realm");
    QTEST(c.challenge->nonce, "nonce");
    QCOMPARE(c.challenge->opaque.has_value(), !opaque.isNull());
    if (c.challenge->opaque)
      QCOMPARE(*c.challenge->opaque, opaque);
    QTEST(c.challenge->stale, "stale");
    QTEST(c.challenge->algorithm, "algorithm");
    QTEST(c.challenge->qopAuth, "qopAuth");
  }

  // Only login methods this tool does not speak: an outcome of its own, naming what the camera
  // asked for (its words made printable and short), never a wrong password.
  void unsupportedChallenges_data()
  {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("named");
    QTest::newRow("Basic only") << QByteArray("Basic realm=\"cam\"") << u"Basic"_s;
    QTest::newRow("SHA-512-256") << QByteArray(
                                        "Digest realm=\"r\", nonce=\"n\", qop=auth, algorithm=SHA-512-256")
                                 << u"Digest algorithm=SHA-512-256"_s;
    QTest::newRow("unknown algorithm")
        << QByteArray("Digest realm=\"r\", nonce=\"n\", qop=auth, algorithm=SHA3")
        << u"Digest algorithm=SHA3"_s;
    QTest::newRow("auth-int only") << QByteArray("Digest realm=\"r\", nonce=\"n\", qop=\"auth-int\"")
                                   << u"Digest qop=auth-int"_s;
    QTest::newRow("qop value merely containing auth")
        << QByteArray("Digest realm=\"r\", nonce=\"n\", qop=\"authx\"") << u"Digest qop=authx"_s;
    QTest::newRow("userhash") << QByteArray("Digest realm=\"r\", nonce=\"n\", qop=auth, userhash=TRUE")
                              << u"Digest userhash=true"_s;
    QTest::newRow("MD5-sess without qop") << QByteArray("Digest realm=\"r\", nonce=\"n\", algorithm=MD5-sess")
                                          << u"Digest algorithm=MD5-sess without qop"_s;
    QTest::newRow("SHA-256 without qop") << QByteArray("Digest realm=\"r\", nonce=\"n\", algorithm=SHA-256")
                                         << u"Digest algorithm=SHA-256 without qop"_s;
    QTest::newRow("several reasons in one challenge")
        << QByteArray("Digest realm=\"r\", nonce=\"n\", qop=auth-int, algorithm=SHA-512-256, userhash=true")
        << u"Digest algorithm=SHA-512-256 qop=auth-int userhash=true"_s;
    QTest::newRow("several challenges, in order, each once")
        << QByteArray("Basic realm=\"a\", Digest realm=\"r\", nonce=\"n\", qop=auth, algorithm=SHA-512-256, "
                      "Basic realm=\"b\", Digest realm=\"r\", nonce=\"m\", qop=auth-int")
        << u"Basic; Digest algorithm=SHA-512-256; Digest qop=auth-int"_s;
    QTest::newRow("camera text made printable and short")
        << QByteArray("Digest realm=\"r\", nonce=\"n\", qop=auth, algorithm=\"SHA\xe2\x80\xae" +
                      QByteArray(60, 'x') + "\"")
        << u"Digest algorithm=SHA???"_s + QString(34, u'x') + u"..."_s;
  }
  void unsupportedChallenges()
  {
    QFETCH(QByteArray, value);
    QFETCH(QString, named);
    const HttpDigest::ChallengeResult c = HttpDigest::ParseChallenge(value);
    QVERIFY(!c.ok());
    QVERIFY(c.unsupported);
    QCOMPARE(c.error, u"the camera asks for a login method this tool does not support: "_s + named);
  }

  // Nothing to answer, and no method named: not the unsupported outcome.
  void refusedChallenges_data()
  {
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no nonce") << QByteArray("Digest realm=\"r\", qop=auth");
    QTest::newRow("realm twice") << QByteArray("Digest realm=\"r\", realm=\"s\", nonce=\"n\", qop=auth");
    QTest::newRow("unterminated quote") << QByteArray("Digest realm=\"r, nonce=\"n\", qop=auth");
    QTest::newRow("line break in a quoted value")
        << QByteArray("Digest realm=\"r\nX: y\", nonce=\"n\", qop=auth");
    QTest::newRow("parameter before any scheme") << QByteArray("realm=\"r\", Digest nonce=\"n\", qop=auth");
    QTest::newRow("junk after a value") << QByteArray("Digest realm=\"r\" x, nonce=\"n\", qop=auth");
  }
  void refusedChallenges()
  {
    QFETCH(QByteArray, value);
    const HttpDigest::ChallengeResult c = HttpDigest::ParseChallenge(value);
    QVERIFY(!c.ok());
    QVERIFY(!c.unsupported);
    QVERIFY(!c.error.isEmpty());
  }

  void authorizationRefusals_data()
  {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("uri");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QByteArray>("algorithm");
    QTest::addColumn<bool>("qopAuth");
    QTest::newRow("line break in the user name")
        << QByteArray("POST") << QByteArray("/d") << u"admin\r\nX: 1"_s << QByteArray() << true;
    QTest::newRow("line break in the target")
        << QByteArray("POST") << QByteArray("/d\n") << u"admin"_s << QByteArray() << true;
    QTest::newRow("method not a token")
        << QByteArray("PO ST") << QByteArray("/d") << u"admin"_s << QByteArray() << true;
    QTest::newRow("an algorithm it does not speak")
        << QByteArray("POST") << QByteArray("/d") << u"admin"_s << QByteArray("SHA-512-256") << true;
    QTest::newRow("a session key without qop")
        << QByteArray("POST") << QByteArray("/d") << u"admin"_s << QByteArray("MD5-sess") << false;
  }
  void authorizationRefusals()
  {
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, uri);
    QFETCH(QString, user);
    QFETCH(QByteArray, algorithm);
    QFETCH(bool, qopAuth);
    const HttpDigest::Challenge c{"r", "n", std::nullopt, algorithm, false, qopAuth};
    const HttpDigest::AuthorizationResult a = HttpDigest::Authorization(c, method, uri, user, u"p"_s, "c", 1);
    QVERIFY(!a.ok());
    QVERIFY(a.value.isEmpty());
  }

  void quotedTextsStayInside()
  {
    // A quote or backslash in the user name or the server's values is escaped, and a UTF-8 name
    // goes as its bytes; the response is over the unescaped texts.
    const HttpDigest::Challenge c{"r\"1", "n\\1", QByteArray("o\""), QByteArray(), false};
    const HttpDigest::AuthorizationResult a =
        HttpDigest::Authorization(c, "GET", "/", u"\"用户\""_s, u"p"_s, "c", 1);
    QVERIFY2(a.ok(), qPrintable(a.error));
    QVERIFY(a.value.startsWith(
        QByteArray("Digest username=\"\\\"" + u"用户"_s.toUtf8() + "\\\"\", realm=\"r\\\"1\", ")));
    QVERIFY(a.value.contains(", nonce=\"n\\\\1\", "));
    QVERIFY(a.value.endsWith(", opaque=\"o\\\"\""));
    // The escaped forms expected above go back through the parser and must give the original realm
    // and nonce, so writing and reading agree on the escapes.
    const HttpDigest::ChallengeResult back =
        HttpDigest::ParseChallenge("Digest realm=\"r\\\"1\", nonce=\"n\\\\1\", qop=auth, opaque=\"o\\\"\"");
    QVERIFY(back.ok());
    QCOMPARE(back.challenge->realm, c.realm);
    QCOMPARE(back.challenge->nonce, c.nonce);
  }

  void freshCnonces()
  {
    // Two calls in direct succession must differ, which a constant or a coarse clock value would
    // not.
    const QByteArray a = HttpDigest::NewCnonce(), b = HttpDigest::NewCnonce();
    QCOMPARE(a.size(), 32);
    QVERIFY(a != b);
  }
};

QTEST_GUILESS_MAIN(TestHttpDigest)
#include "tst_httpdigest.moc"
