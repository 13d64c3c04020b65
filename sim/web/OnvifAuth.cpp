/*
 * Decides whether a request proves knowledge of the camera's configured user name and password, by
 * HTTP Digest, HTTP Basic or a WS-Security token. The two check helpers return an empty string for
 * success and otherwise the reason for refusal, and they hand back the claimed user name as soon
 * as they have read it, so refusals can be logged with it. Check and CheckHttp turn that into a
 * Verdict, which starts as Passed and is changed on refusal. Nonces link one request to the next:
 * challenge() takes new ones from the camera, and a later Digest answer passes only if the camera
 * confirms that it issued the nonce used.
 */
#include "sim/web/OnvifAuth.h"

#include "sim/OnvifCamera.h"
#include "sim/SimXml.h"
#include "sim/web/SimHttpRequest.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// ---- HTTP Digest ----------------------------------------------------------------------------

QHash<QByteArray, QByteArray> digestParams(const QByteArray &value)
{
  // Splits the text after "Digest " into its parameters, with names lower-cased and quotes
  // removed. For example, qop=auth, nonce="a,b" gives qop -> auth and nonce -> a,b. When a name
  // occurs twice, the last value wins.
  QHash<QByteArray, QByteArray> out;
  qsizetype i = 0;
  const qsizetype n = value.size();
  // Bounded: every round consumes at least one character.
  while (i < n) {
    while (i < n && (value[i] == ' ' || value[i] == ','))
      ++i;
    const qsizetype eq = value.indexOf('=', i);
    // Trailing text without an equals sign is dropped; what was read before it stays valid.
    if (eq < 0)
      break;
    const QByteArray key = value.mid(i, eq - i).trimmed().toLower();
    i = eq + 1;
    QByteArray v;
    if (i < n && value[i] == '"') {
      for (++i; i < n && value[i] != '"'; ++i) {
        // A backslash makes the next character literal, so an escaped quote does not end the
        // value.
        if (value[i] == '\\' && i + 1 < n)
          ++i;
        v += value[i];
      }
      // If the closing quote is missing, this moves i to n + 1, which the i < n tests still treat
      // as the end.
      ++i; // the closing quote
    } else {
      // An unquoted value runs to the next comma, so equals signs inside it are kept.
      const qsizetype comma = value.indexOf(',', i);
      const qsizetype end = comma < 0 ? n : comma;
      v = value.mid(i, end - i).trimmed();
      i = end;
    }
    out.insert(key, v);
  }
  return out;
}

const char *algorithmName(DigestOffer::Algorithm a)
{
  // These names are both sent in challenges and compared with the answer's algorithm, so a changed
  // spelling affects both sides.
  switch (a) {
  case DigestOffer::Algorithm::Md5:
    return "MD5";
  case DigestOffer::Algorithm::Md5Sess:
    return "MD5-sess";
  case DigestOffer::Algorithm::Sha256:
    return "SHA-256";
  case DigestOffer::Algorithm::Sha256Sess:
    return "SHA-256-sess";
  case DigestOffer::Algorithm::Sha512_256:
    return "SHA-512-256";
  }
  return "";
}

const char *qopOptions(DigestOffer::Qop q)
{
  switch (q) {
  case DigestOffer::Qop::Auth:
    return "auth";
  case DigestOffer::Qop::AuthInt:
    return "auth-int";
  case DigestOffer::Qop::Both:
    return "auth,auth-int";
  case DigestOffer::Qop::None:
    return "";
  }
  return "";
}

// The hash an offer's answers are made with; none for SHA-512-256, which Qt does not compute
// (an answer with it is refused as unchecked).
std::optional<QCryptographicHash::Algorithm> hashOf(DigestOffer::Algorithm a)
{
  // The session variants use the same hash as their plain forms; they differ only in how
  // checkHttpDigest builds ha1.
  switch (a) {
  case DigestOffer::Algorithm::Md5:
  case DigestOffer::Algorithm::Md5Sess:
    return QCryptographicHash::Md5;
  case DigestOffer::Algorithm::Sha256:
  case DigestOffer::Algorithm::Sha256Sess:
    return QCryptographicHash::Sha256;
  case DigestOffer::Algorithm::Sha512_256:
    break;
  }
  return std::nullopt;
}

// The WWW-Authenticate lines of a 401: every configured challenge, each with its own nonce.
QByteArray challenge(OnvifCamera &camera, bool stale)
{
  QList<QByteArray> challenges;
  for (const DigestOffer &offer : camera.setup().onvif.digest.offers) {
    QByteArray c = "Digest realm=\"" + QByteArray(OnvifAuth::kRealm) + '"';
    if (offer.qop != DigestOffer::Qop::None)
      c += ", qop=\"" + QByteArray(qopOptions(offer.qop)) + '"';
    c += ", nonce=\"" + camera.newDigestNonce() + "\", algorithm=" + algorithmName(offer.algorithm);
    if (offer.userhash)
      c += ", userhash=true";
    // Tells the client that its password was right and that it need only repeat the request with a
    // new nonce.
    if (stale)
      c += ", stale=true";
    challenges.append(c);
  }
  // Two challenges become either two header lines or one line with both separated by a comma, so
  // clients can be tried against each form.
  if (camera.setup().onvif.digest.linePerChallenge)
    return "WWW-Authenticate: " + challenges.join("\r\nWWW-Authenticate: ") + "\r\n";
  return "WWW-Authenticate: " + challenges.join(", ") + "\r\n";
}

// The offer an answer claims to follow: its algorithm (none named: MD5) and its qop (none: the
// form without qop) among those offered.
const DigestOffer *answeredOffer(const OnvifCamera &camera, const QByteArray &algorithm,
                                 const QByteArray &qop)
{
  for (const DigestOffer &offer : camera.setup().onvif.digest.offers) {
    if (algorithm.compare(algorithmName(offer.algorithm), Qt::CaseInsensitive) != 0)
      continue;
    // An answer without qop fits only an offer made without one, while "auth" fits an offer of
    // Auth or Both. The comparison is case-sensitive, and any other qop value fits nothing.
    const bool fits =
        qop.isEmpty()   ? offer.qop == DigestOffer::Qop::None
        : qop == "auth" ? offer.qop == DigestOffer::Qop::Auth || offer.qop == DigestOffer::Qop::Both
                        : qop == "auth-int" &&
                              (offer.qop == DigestOffer::Qop::AuthInt || offer.qop == DigestOffer::Qop::Both);
    if (fits)
      return &offer;
  }
  return nullptr;
}

// Checks the request's HTTP Digest; empty when it is right, else why not. *stale: the answer is
// right for a nonce this camera no longer (or never) issued.
QString checkHttpDigest(const OnvifCamera &camera, const SimHttpRequest &request, QString *user, bool *stale)
{
  const QByteArray auth = request.header("authorization");
  if (!auth.toLower().startsWith("digest "))
    return auth.isEmpty() ? u"no HTTP Digest"_s : u"not an HTTP Digest authorization"_s;
  // The scheme name and its blank are 7 characters.
  const QHash<QByteArray, QByteArray> p = digestParams(auth.mid(7));
  *user = QString::fromUtf8(p.value("username"));
  if (p.value("realm") != OnvifAuth::kRealm)
    return u"realm '%1'"_s.arg(QString::fromUtf8(p.value("realm")));
  const QByteArray qop = p.value("qop");
  const DigestOffer *offer = answeredOffer(camera, p.value("algorithm", "MD5"), qop);
  if (!offer)
    return u"algorithm '%1' with qop '%2' was not offered"_s.arg(QString::fromUtf8(p.value("algorithm")),
                                                                 QString::fromUtf8(qop));
  const std::optional<QCryptographicHash::Algorithm> hash = hashOf(offer->algorithm);
  if (!hash)
    return u"%1 answers are not checked here"_s.arg(QLatin1StringView(algorithmName(offer->algorithm)));
  const auto h = [&](const QByteArray &data) { return QCryptographicHash::hash(data, *hash).toHex(); };
  // The uri is part of the hashed text, so requiring it to equal the request's target ties the
  // answer to this request.
  if (p.value("uri") != request.target)
    return u"uri '%1' is not the request's"_s.arg(QString::fromUtf8(p.value("uri")));
  // With a qop, both values go into the expected response below.
  if (!qop.isEmpty() && (p.value("nc").isEmpty() || p.value("cnonce").isEmpty()))
    return u"no nc or cnonce"_s;
  const CameraSetup &s = camera.setup();
  const bool hashedUser = p.value("userhash").compare("true", Qt::CaseInsensitive) == 0;
  if (hashedUser && !offer->userhash)
    return u"a hashed user name, not offered"_s;
  // A hashed user name is the hash of "user:realm". It replaces only the name compared below; ha1
  // is still built from the plain name.
  const QByteArray expectedUser = hashedUser ? h(s.user.toUtf8() + ':' + OnvifAuth::kRealm) : s.user.toUtf8();
  QByteArray ha1 = h(s.user.toUtf8() + ':' + OnvifAuth::kRealm + ':' + s.password.toUtf8());
  // Session variants hash the first ha1 again with the nonce and cnonce.
  if (offer->algorithm == DigestOffer::Algorithm::Md5Sess ||
      offer->algorithm == DigestOffer::Algorithm::Sha256Sess)
    ha1 = h(ha1 + ':' + p.value("nonce") + ':' + p.value("cnonce"));
  QByteArray a2 = request.method + ':' + p.value("uri");
  // With auth-int the body's hash is included too, so a changed body no longer matches.
  if (qop == "auth-int")
    a2 += ':' + h(request.body);
  const QByteArray ha2 = h(a2);
  // Without qop the response is the hash of ha1:nonce:ha2; with it, nc, cnonce and qop stand
  // between nonce and ha2.
  const QByteArray expected = qop.isEmpty() ? h(ha1 + ':' + p.value("nonce") + ':' + ha2)
                                            : h(ha1 + ':' + p.value("nonce") + ':' + p.value("nc") + ':' +
                                                p.value("cnonce") + ':' + qop + ':' + ha2);
  if (p.value("username") != expectedUser || p.value("response").toLower() != expected)
    return u"wrong user or password"_s;
  // Tested last, so that stale is set only for an answer whose user and password are right; a
  // wrong password gets a challenge without it.
  if (!camera.issuedDigestNonce(p.value("nonce"))) {
    *stale = true;
    return u"a nonce it did not issue"_s;
  }
  return {};
}

// ---- WS-Security -----------------------------------------------------------------------------

// Checks the envelope's UsernameToken; empty when it is right, else why not.
QString checkUsernameToken(const OnvifCamera &camera, const SimXmlNode *header, QString *user)
{
  const SimXmlNode *security = header ? header->child(OnvifNs::kWsse, u"Security") : nullptr;
  const SimXmlNode *token = security ? security->child(OnvifNs::kWsse, u"UsernameToken") : nullptr;
  if (!token)
    return u"no UsernameToken"_s;
  *user = token->childText(OnvifNs::kWsse, u"Username");
  const SimXmlNode *password = token->child(OnvifNs::kWsse, u"Password");
  if (!password)
    return u"no Password"_s;
  if (password->attributes.value(u"Type"_s) != OnvifNs::kPasswordDigest)
    return u"a password that is not a PasswordDigest"_s;
  const SimXmlNode *nonce = token->child(OnvifNs::kWsse, u"Nonce");
  if (!nonce)
    return u"no Nonce"_s;
  // A missing Created gives an empty string, which fails the date check below.
  const QString created = token->childText(OnvifNs::kWsu, u"Created");
  const QDateTime when = QDateTime::fromString(created, Qt::ISODateWithMs);
  if (!when.isValid())
    return u"Created '%1' is not a time"_s.arg(created);
  const CameraSetup &s = camera.setup();
  // The digest covers the decoded nonce bytes, but Created exactly as the text was sent, not the
  // parsed time; reformatting it would change the hash.
  const QByteArray raw = QByteArray::fromBase64(nonce->text.trimmed().toLatin1());
  const QByteArray digest = QCryptographicHash::hash(QByteArray(raw + created.toUtf8() + s.password.toUtf8()),
                                                     QCryptographicHash::Sha1)
                                .toBase64();
  if (*user != s.user || password->text.trimmed().toLatin1() != digest)
    return u"wrong user or password"_s;
  // Positive when Created is ahead of the camera's clock. Either direction counts: 300 seconds off
  // passes, 301 is refused.
  const qint64 off = camera.clock().secsTo(when);
  if (qAbs(off) > OnvifAuth::kCreatedWindowSeconds)
    return u"Created %1 is %2 s off the camera's clock"_s.arg(created).arg(off);
  return {};
}

} // namespace

namespace OnvifAuth {

Verdict Check(OnvifCamera &camera, const SimHttpRequest &request, const SimXmlNode *header)
{
  Verdict verdict;
  const OnvifSetup::Auth auth = camera.setup().onvif.auth;
  QStringList ways;
  QString user;
  // Where both ways are required, Digest comes first, so a request lacking both is answered with a
  // challenge and its token is not looked at.
  if (auth != OnvifSetup::Auth::WsSecurity) {
    bool stale = false;
    if (const QString refused = checkHttpDigest(camera, request, &user, &stale); !refused.isEmpty()) {
      if (!user.isEmpty())
        verdict.account = u"HTTP Digest "_s + user;
      verdict.kind = Verdict::Kind::Challenge;
      verdict.why = refused;
      verdict.challenge = challenge(camera, stale);
      return verdict;
    }
    ways.append(u"HTTP Digest"_s);
    // Stays in the verdict if the token is then refused without naming a user.
    verdict.account = u"HTTP Digest "_s + user;
  }
  if (auth != OnvifSetup::Auth::HttpDigest) {
    QString tokenUser;
    if (const QString refused = checkUsernameToken(camera, header, &tokenUser); !refused.isEmpty()) {
      // Names both ways when Digest has already passed, as in "HTTP Digest and WS-Security bob".
      if (!tokenUser.isEmpty())
        verdict.account = (ways + QStringList{u"WS-Security"_s}).join(u" and "_s) + u' ' + tokenUser;
      verdict.kind = Verdict::Kind::NotAuthorized;
      verdict.why = refused;
      return verdict;
    }
    ways.append(u"WS-Security"_s);
    // From here the token's name is logged; the Digest one may be a hash.
    user = tokenUser;
  }
  verdict.account = ways.join(u" and "_s) + u' ' + user;
  return verdict;
}

Verdict CheckHttp(OnvifCamera &camera, const SimHttpRequest &request, bool basic)
{
  Verdict verdict;
  QString user;
  if (basic) {
    QByteArray u, p;
    // False means that no Basic credentials could be read, which is reported differently from
    // wrong ones.
    const bool given = request.basicAuth(&u, &p);
    user = QString::fromUtf8(u);
    if (given && user == camera.setup().user && QString::fromUtf8(p) == camera.setup().password) {
      verdict.account = u"HTTP Basic "_s + user;
      return verdict;
    }
    verdict.kind = Verdict::Kind::Challenge;
    verdict.why = given ? u"wrong user or password"_s : u"no HTTP Basic"_s;
    if (given)
      verdict.account = u"HTTP Basic "_s + user;
    verdict.challenge = "WWW-Authenticate: Basic realm=\"" + QByteArray(kRealm) + "\"\r\n";
    return verdict;
  }
  bool stale = false;
  // Unlike Check, this does not consult the camera's auth setting, so a camera set to WS-Security
  // alone still demands Digest here.
  if (const QString refused = checkHttpDigest(camera, request, &user, &stale); !refused.isEmpty()) {
    if (!user.isEmpty())
      verdict.account = u"HTTP Digest "_s + user;
    verdict.kind = Verdict::Kind::Challenge;
    verdict.why = refused;
    verdict.challenge = challenge(camera, stale);
    return verdict;
  }
  verdict.account = u"HTTP Digest "_s + user;
  return verdict;
}

} // namespace OnvifAuth
