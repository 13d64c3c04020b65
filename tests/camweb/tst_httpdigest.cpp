/*
 * Checks both halves of HTTP Digest login without a network: ParseChallenge reads the value a
 * server sends into a challenge, and Authorization turns that challenge, the request and the
 * account into the header value to send back. Qt Test calls each slot once per row of its _data
 * partner, and the columns are fetched by name. The nonces and cnonces are fixed, so whole headers
 * can be compared byte for byte; only the last test draws real cnonces.
 */
#include "camweb/HttpDigest.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestHttpDigest : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // The MD5 examples of RFC 2617 (section 3.5) and RFC 7616 (section 3.9.1): the challenge as
  // the server sends it, the request, and the response digest the RFC gives.
  void rfcExamples_data()
  {
    QTest::addColumn<QByteArray>("challenge");
    // The password is a column because the two examples spell it differently, "Of" in one and "of"
    // in the other, and the digest depends on case.
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("cnonce");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("RFC 2617")
        << QByteArray(
               "Digest realm=\"testrealm@host.com\", qop=\"auth,auth-int\", "
               "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"")
        << u"Circle Of Life"_s << QByteArray("0a4f113b")
        << QByteArray(
               "Digest username=\"Mufasa\", realm=\"testrealm@host.com\", uri=\"/dir/index.html\", "
               "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", nc=00000001, cnonce=\"0a4f113b\", qop=auth, "
               "response=\"6629fae49393a05397450978507c4ef1\", opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"");
    // Two Digest challenges share one value and differ only in their algorithm. The expected
    // header says algorithm=MD5, so the second must be picked; the first row's challenge names no
    // algorithm and its header carries none either.
    QTest::newRow("RFC 7616, SHA-256 offered first")
        << QByteArray("Digest realm=\"http-auth@example.org\", qop=\"auth, auth-int\", algorithm=SHA-256, "
                      "nonce=\"7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v\", "
                      "opaque=\"FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS\", "
                      "Digest realm=\"http-auth@example.org\", qop=\"auth, auth-int\", algorithm=MD5, "
                      "nonce=\"7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v\", "
                      "opaque=\"FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS\"")
        << u"Circle of Life"_s << QByteArray("f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ")
        << QByteArray("Digest username=\"Mufasa\", realm=\"http-auth@example.org\", uri=\"/dir/index.html\", "
                      "algorithm=MD5, nonce=\"7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v\", nc=00000001, "
                      "cnonce=\"f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ\", qop=auth, "
                      "response=\"8ca523f5e9506fed4657c9700eebdbec\", "
                      "opaque=\"FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS\"");
  }
  void rfcExamples()
  {
    QFETCH(QByteArray, challenge);
    QFETCH(QString, password);
    QFETCH(QByteArray, cnonce);
    const HttpDigest::ChallengeResult c = HttpDigest::ParseChallenge(challenge);
    // A failed check returns from the slot, so the optional challenge is not dereferenced below
    // when parsing failed.
    QVERIFY2(c.ok(), qPrintable(c.error));
    const HttpDigest::AuthorizationResult a =
        HttpDigest::Authorization(*c.challenge, "GET", "/dir/index.html", u"Mufasa"_s, password, cnonce, 1);
    QVERIFY2(a.ok(), qPrintable(a.error));
    // QTEST fetches the expected "header" column itself, which is why it has no QFETCH above.
    QTEST(a.value, "header");
  }

  // Covers a realm with a blank and brackets, a password with a colon, which goes into the hash as
  // it is, and stale in capitals.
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
    // The request count 10 is written as eight hex digits, 0000000a. With no opaque in the
    // challenge the header ends at the response.
    QCOMPARE(
        a.value,
        QByteArray("Digest username=\"admin\", realm=\"IP Camera(21388)\", uri=\"/onvif/device_service\", "
                   "nonce=\"5e3f1c\", nc=0000000a, cnonce=\"abcdef0123456789\", qop=auth, "
                   "response=\"a96578e76c4a8cdcc651359dcb16e88b\""));
  }

  void challenges_data()
  {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("realm");
    QTest::addColumn<QByteArray>("nonce");
    QTest::addColumn<QByteArray>("opaque"); // null: none
    QTest::addColumn<bool>("stale");
    // Commas part both challenges and their parameters, so the parser has to see that "Digest
    // realm=" begins a new challenge. The realms are equal; the nonce n1 shows which one was read.
    QTest::newRow("after Basic in the same value")
        << QByteArray("Basic realm=\"cam\", Digest realm=\"cam\", nonce=\"n1\", qop=\"auth\"")
        << QByteArray("cam") << QByteArray("n1") << QByteArray() << false;
    // The text after Negotiate is a bare token ending in "==", which must not be taken for a
    // name=value pair.
    QTest::newRow("after a token68 challenge")
        << QByteArray("Negotiate YWJj==, Digest realm=\"r\", nonce=\"n\", qop=auth") << QByteArray("r")
        << QByteArray("n") << QByteArray() << false;
    // Without the C++ escapes the realm arrives as "a \"b\", c\\d" and reads as a "b", c\d. The
    // opaque is present but empty, which differs from having none.
    QTest::newRow("quoted pairs and commas inside quotes")
        << QByteArray(
               "Digest realm=\"a \\\"b\\\", c\\\\d\", nonce=\"x,y\", qop=\"auth-int, auth\", opaque=\"\"")
        << QByteArray("a \"b\", c\\d") << QByteArray("x,y") << QByteArray("") << false;
    // Scheme, parameter names and the values of qop, algorithm and stale match in either case;
    // blanks around "=" and an unquoted nonce are accepted.
    QTest::newRow("case and blanks")
        << QByteArray("dIgEsT  REALM = \"r\" ,NONCE=n ,  QOP = \"AUTH\", Algorithm=md5, STALE=true")
        << QByteArray("r") << QByteArray("n") << QByteArray() << true;
    // The nonces tell the two apart: "m" means the second challenge was used, which names no
    // algorithm and so counts as MD5.
    QTest::newRow("MD5-sess offered first")
        << QByteArray("Digest realm=\"r\", nonce=\"s\", qop=\"auth\", algorithm=MD5-sess, "
                      "Digest realm=\"r\", nonce=\"m\", qop=\"auth\"")
        << QByteArray("r") << QByteArray("m") << QByteArray() << false;
  }
  void challenges()
  {
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, opaque);
    const HttpDigest::ChallengeResult c = HttpDigest::ParseChallenge(value);
    QVERIFY2(c.ok(), qPrintable(c.error));
    QTEST(c.challenge->realm, "realm");
    QTEST(c.challenge->nonce, "nonce");
    // isNull() separates QByteArray() from QByteArray(""); isEmpty() would be true for both and
    // lose the row with an empty opaque.
    QCOMPARE(c.challenge->opaque.has_value(), !opaque.isNull());
    if (c.challenge->opaque)
      QCOMPARE(*c.challenge->opaque, opaque);
    QTEST(c.challenge->stale, "stale");
  }

  void refusedChallenges_data()
  {
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("Basic only") << QByteArray("Basic realm=\"cam\"");
    QTest::newRow("SHA-256 only") << QByteArray(
        "Digest realm=\"r\", nonce=\"n\", qop=auth, algorithm=SHA-256");
    QTest::newRow("MD5-sess only") << QByteArray(
        "Digest realm=\"r\", nonce=\"n\", qop=auth, algorithm=MD5-sess");
    QTest::newRow("no qop") << QByteArray("Digest realm=\"r\", nonce=\"n\"");
    QTest::newRow("auth-int only") << QByteArray("Digest realm=\"r\", nonce=\"n\", qop=\"auth-int\"");
    // qop is a list of whole words, so a substring search for "auth" would wrongly accept this
    // one.
    QTest::newRow("qop value merely containing auth")
        << QByteArray("Digest realm=\"r\", nonce=\"n\", qop=\"authx\"");
    QTest::newRow("no nonce") << QByteArray("Digest realm=\"r\", qop=auth");
    QTest::newRow("realm twice") << QByteArray("Digest realm=\"r\", realm=\"s\", nonce=\"n\", qop=auth");
    // The quote opened before r closes after "nonce=", and the one after n opens a text that never
    // ends.
    QTest::newRow("unterminated quote") << QByteArray("Digest realm=\"r, nonce=\"n\", qop=auth");
    // The realm is echoed in the Authorization header, where a line break would start another
    // header line.
    QTest::newRow("line break in a quoted value")
        << QByteArray("Digest realm=\"r\nX: y\", nonce=\"n\", qop=auth");
    // This realm belongs to no challenge, and the Digest after it has none of its own.
    QTest::newRow("parameter before any scheme") << QByteArray("realm=\"r\", Digest nonce=\"n\", qop=auth");
    QTest::newRow("junk after a value") << QByteArray("Digest realm=\"r\" x, nonce=\"n\", qop=auth");
  }
  void refusedChallenges()
  {
    QFETCH(QByteArray, value);
    const HttpDigest::ChallengeResult c = HttpDigest::ParseChallenge(value);
    QVERIFY(!c.ok());
    QVERIFY(!c.error.isEmpty());
  }

  void authorizationRefusals_data()
  {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("uri");
    QTest::addColumn<QString>("user");
    QTest::newRow("line break in the user name")
        << QByteArray("POST") << QByteArray("/d") << u"admin\r\nX: 1"_s;
    QTest::newRow("line break in the target") << QByteArray("POST") << QByteArray("/d\n") << u"admin"_s;
    QTest::newRow("method not a token") << QByteArray("PO ST") << QByteArray("/d") << u"admin"_s;
  }
  void authorizationRefusals()
  {
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, uri);
    QFETCH(QString, user);
    // The challenge is a usable one, so each refusal comes from the method, target or user name of
    // its row.
    const HttpDigest::Challenge c{"r", "n", std::nullopt, QByteArray(), false};
    const HttpDigest::AuthorizationResult a = HttpDigest::Authorization(c, method, uri, user, u"p"_s, "c", 1);
    QVERIFY(!a.ok());
    // A refusal leaves no partly built header that a caller could send.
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
