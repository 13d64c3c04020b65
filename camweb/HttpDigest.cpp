#include "camweb/HttpDigest.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>

#include <cctype>

namespace HttpDigest {

namespace {

bool isOws(char c)
{
  return c == ' ' || c == '\t';
}

bool isTchar(char c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         (c != '\0' && QByteArrayView("!#$%&'*+-.^_`|~").contains(c));
}

bool isControl(char c)
{
  // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
  // controls, and a UTF-8 user name would be refused.
  const auto u = static_cast<unsigned char>(c);
  return (u < 0x20 && c != '\t') || u == 0x7F;
}

qsizetype skipOws(const QByteArray &s, qsizetype pos)
{
  while (pos < s.size() && isOws(s[pos]))
    ++pos;
  return pos;
}

qsizetype tokenEnd(const QByteArray &s, qsizetype pos)
{
  while (pos < s.size() && isTchar(s[pos]))
    ++pos;
  return pos;
}

// A token or quoted-string (unquoted) from pos that runs to the end of s, trailing blanks aside.
std::optional<QByteArray> readValue(const QByteArray &s, qsizetype pos)
{
  QByteArray value;
  qsizetype end = pos;
  if (pos < s.size() && s[pos] == '"') {
    for (end = pos + 1;; ++end) {
      if (end >= s.size() || isControl(s[end]))
        return std::nullopt;
      if (s[end] == '"')
        break;
      // The backslash is dropped and the byte after it is taken as it stands, so "a\"b" yields
      // a"b. A text that ends right after the backslash is malformed.
      if (s[end] == '\\' && ++end >= s.size())
        return std::nullopt;
      // Checked again because an escape has moved `end` on to a byte the first test did not see.
      if (isControl(s[end]))
        return std::nullopt;
      value += s[end];
    }
    ++end;
  } else {
    end = tokenEnd(s, pos);
    // An unquoted value needs at least one character: realm= is malformed, while realm="" gives an
    // empty value.
    if (end == pos)
      return std::nullopt;
    value = s.mid(pos, end - pos);
  }
  if (skipOws(s, end) != s.size())
    return std::nullopt;
  return value;
}

// "name = value" from pos to the end of s; the name in lower case.
std::optional<std::pair<QByteArray, QByteArray>> readParam(const QByteArray &s, qsizetype pos)
{
  const qsizetype nameEnd = tokenEnd(s, pos);
  qsizetype p = skipOws(s, nameEnd);
  // The missing "=" tells a scheme from a parameter. In Digest realm="x" the token ends at 6, the
  // blank is skipped, and "r" stands where "=" is needed.
  if (nameEnd == pos || p >= s.size() || s[p] != '=')
    return std::nullopt;
  const std::optional<QByteArray> value = readValue(s, skipOws(s, p + 1));
  if (!value)
    return std::nullopt;
  return std::pair{s.mid(pos, nameEnd - pos).toLower(), *value};
}

// Tried only after readParam has failed: abc== is no parameter because "=" cannot start a value,
// but passes here as three characters and their padding.
bool isToken68(const QByteArray &s, qsizetype pos)
{
  qsizetype p = pos;
  while (p < s.size() &&
         (std::isalnum(static_cast<unsigned char>(s[p])) || QByteArrayView("-._~+/").contains(s[p])))
    ++p;
  if (p == pos)
    return false;
  while (p < s.size() && s[p] == '=')
    ++p;
  return skipOws(s, p) == s.size();
}

// The list elements of a header value: split at commas outside quoted strings. False when a
// quoted string does not end.
bool splitElements(const QByteArray &v, QList<QByteArray> &out)
{
  QByteArray current;
  bool quoted = false;
  for (qsizetype i = 0; i < v.size(); ++i) {
    const char c = v[i];
    // Both bytes of an escape are kept, so an escaped quote does not flip `quoted`; readValue
    // removes the backslash later.
    if (quoted && c == '\\' && i + 1 < v.size()) {
      current += c;
      current += v[++i];
      continue;
    }
    if (c == '"')
      quoted = !quoted;
    if (c == ',' && !quoted) {
      out.append(current);
      current.clear();
    } else {
      current += c;
    }
  }
  out.append(current);
  return !quoted;
}

struct Raw
{
  QByteArray scheme;
  QList<std::pair<QByteArray, QByteArray>> params;
  // Set once a name repeats, whatever its case, since readParam lowers names. ParseChallenge
  // passes such a challenge over.
  bool duplicate = false;

  std::optional<QByteArray> param(const char *name) const
  {
    for (const auto &[n, v] : params)
      if (n == name)
        return v;
    return std::nullopt;
  }
  void add(std::pair<QByteArray, QByteArray> p)
  {
    // The look-up must come before the append, or each name would find itself.
    duplicate = duplicate || param(p.first.constData()).has_value();
    params.append(std::move(p));
  }
};

std::optional<QList<Raw>> readChallenges(const QByteArray &value)
{
  QList<QByteArray> elements;
  if (!splitElements(value, elements))
    return std::nullopt;
  QList<Raw> challenges;
  for (const QByteArray &element : std::as_const(elements)) {
    const QByteArray e = element.trimmed();
    if (e.isEmpty())
      continue;
    // The parameter reading comes first. Digest realm="a", nonce="b", Basic realm="c" gives a
    // Digest with two parameters and a Basic with one; a parameter before the first scheme is
    // malformed.
    if (auto p = readParam(e, 0)) {
      if (challenges.isEmpty())
        return std::nullopt;
      challenges.back().add(std::move(*p));
      continue;
    }
    const qsizetype schemeEnd = tokenEnd(e, 0);
    const qsizetype rest = skipOws(e, schemeEnd);
    // A scheme must be followed by a blank or the end of the element, so Digest;x is malformed.
    if (schemeEnd == 0 || (rest == schemeEnd && rest < e.size()))
      return std::nullopt;
    challenges.append(Raw{e.left(schemeEnd), {}, false});
    if (rest == e.size())
      continue;
    if (auto p = readParam(e, rest))
      challenges.back().add(std::move(*p));
    else if (!isToken68(e, rest))
      return std::nullopt;
  }
  return challenges;
}

bool hasQopValue(const QByteArray &qop, const char *value)
{
  for (const QByteArray &v : qop.split(','))
    if (v.trimmed().compare(value, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

struct Algorithm
{
  QCryptographicHash::Algorithm hash = QCryptographicHash::Md5;
  bool session = false;
};

// The algorithms this tool answers, by the names RFC 7616 gives them (no name: MD5).
std::optional<Algorithm> algorithmNamed(const QByteArray &name)
{
  static constexpr struct
  {
    const char *name;
    QCryptographicHash::Algorithm hash;
    bool session;
  } kKnown[] = {{"MD5", QCryptographicHash::Md5, false},
                {"MD5-sess", QCryptographicHash::Md5, true},
                {"SHA-256", QCryptographicHash::Sha256, false},
                {"SHA-256-sess", QCryptographicHash::Sha256, true}};
  if (name.isEmpty())
    return Algorithm{};
  for (const auto &k : kKnown)
    if (name.compare(k.name, Qt::CaseInsensitive) == 0)
      return Algorithm{k.hash, k.session};
  return std::nullopt;
}

// A camera's word for a message: printable ASCII only, and short.
QByteArray safeWord(const QByteArray &word)
{
  constexpr qsizetype kMax = 40;
  QByteArray out;
  for (char c : word.left(kMax))
    out += (c > ' ' && c < 0x7F) ? c : '?';
  return word.size() > kMax ? out + "..." : out;
}

// Why a Digest challenge cannot be answered, in its own terms ("algorithm=SHA-512-256"); empty
// when it can.
QByteArray whyNotAnswerable(const Raw &raw)
{
  QList<QByteArray> why;
  const QByteArray algorithm = raw.param("algorithm").value_or(QByteArray());
  const std::optional<Algorithm> known = algorithmNamed(algorithm);
  if (!known)
    why.append("algorithm=" + safeWord(algorithm));
  const std::optional<QByteArray> qop = raw.param("qop");
  if (qop && !hasQopValue(*qop, "auth"))
    why.append("qop=" + safeWord(*qop));
  // The form without qop is the MD5 one; a session key needs the client nonce only qop sends.
  if (!qop && known && (known->session || known->hash != QCryptographicHash::Md5))
    why.append("algorithm=" + safeWord(algorithm) + " without qop");
  if (raw.param("userhash").value_or(QByteArray()).compare("true", Qt::CaseInsensitive) == 0)
    why.append("userhash=true");
  return why.join(' ');
}

std::optional<QByteArray> quoted(const QByteArray &text)
{
  QByteArray out = "\"";
  for (char c : text) {
    if (isControl(c))
      return std::nullopt;
    if (c == '"' || c == '\\')
      out += '\\';
    out += c;
  }
  return out + '"';
}

QByteArray hexHash(QCryptographicHash::Algorithm hash, const QByteArray &text)
{
  return QCryptographicHash::hash(text, hash).toHex();
}

} // namespace

ChallengeResult ParseChallenge(const QByteArray &value)
{
  ChallengeResult result;
  const std::optional<QList<Raw>> challenges = readChallenges(value);
  if (!challenges) {
    result.error = QCoreApplication::translate("HttpDigest", "the camera's login challenge is malformed");
    return result;
  }
  QList<QByteArray> asked; // the methods it names that this tool does not speak
  bool digest = false;
  for (const Raw &raw : *challenges) {
    if (raw.scheme.compare("Digest", Qt::CaseInsensitive) != 0) {
      asked.append(safeWord(raw.scheme));
      continue;
    }
    digest = true;
    const std::optional<QByteArray> realm = raw.param("realm"), nonce = raw.param("nonce");
    if (raw.duplicate || !realm || !nonce)
      continue;
    if (const QByteArray why = whyNotAnswerable(raw); !why.isEmpty()) {
      asked.append("Digest " + why);
      continue;
    }
    result.challenge =
        Challenge{*realm,
                  *nonce,
                  raw.param("opaque"),
                  raw.param("algorithm").value_or(QByteArray()),
                  raw.param("stale").value_or(QByteArray()).compare("true", Qt::CaseInsensitive) == 0,
                  raw.param("qop").has_value()};
    return result;
  }
  QList<QByteArray> distinct;
  for (const QByteArray &a : std::as_const(asked))
    if (!distinct.contains(a))
      distinct.append(a);
  asked = distinct;
  if (!asked.isEmpty()) {
    constexpr qsizetype kNamed = 4; // a long list helps no one
    QByteArray named = asked.mid(0, kNamed).join("; ");
    if (asked.size() > kNamed)
      named += "; ...";
    result.unsupported = true;
    result.error = QCoreApplication::translate(
                       "HttpDigest", "the camera asks for a login method this tool does not support: %1")
                       .arg(QString::fromLatin1(named));
    return result;
  }
  result.error = digest
                     ? QCoreApplication::translate("HttpDigest", "the camera's login challenge is malformed")
                     : QCoreApplication::translate("HttpDigest", "the camera asks for no Digest login");
  return result;
}

AuthorizationResult Authorization(const Challenge &c, const QByteArray &method, const QByteArray &uri,
                                  const QString &user, const QString &password, const QByteArray &cnonce,
                                  quint32 nc)
{
  const QByteArray userBytes = user.toUtf8();
  const std::optional<QByteArray> qUser = quoted(userBytes), qRealm = quoted(c.realm),
                                  qNonce = quoted(c.nonce), qUri = quoted(uri), qCnonce = quoted(cnonce),
                                  qOpaque =
                                      c.opaque ? quoted(*c.opaque) : std::optional<QByteArray>(QByteArray());
  const bool methodOk = !method.isEmpty() && tokenEnd(method, 0) == method.size();
  const std::optional<Algorithm> algorithm = algorithmNamed(c.algorithm);
  const bool algorithmOk =
      algorithm && (c.qopAuth || (!algorithm->session && algorithm->hash == QCryptographicHash::Md5));
  if (!qUser || !qRealm || !qNonce || !qUri || !qCnonce || !qOpaque || !methodOk || !algorithmOk ||
      (c.qopAuth && cnonce.isEmpty()))
    return {QByteArray(),
            QCoreApplication::translate(
                "HttpDigest", "the user name, password or request cannot be written in a Digest header")};
  const auto h = [&](const QByteArray &text) { return hexHash(algorithm->hash, text); };
  const QByteArray count = QByteArray::number(nc, 16).rightJustified(8, '0');
  QByteArray ha1 = h(userBytes + ':' + c.realm + ':' + password.toUtf8());
  if (algorithm->session)
    ha1 = h(ha1 + ':' + c.nonce + ':' + cnonce);
  const QByteArray ha2 = h(method + ':' + uri);
  const QByteArray response = c.qopAuth ? h(ha1 + ':' + c.nonce + ':' + count + ':' + cnonce + ":auth:" + ha2)
                                        : h(ha1 + ':' + c.nonce + ':' + ha2);
  QByteArray v = "Digest username=" + *qUser + ", realm=" + *qRealm + ", uri=" + *qUri;
  if (!c.algorithm.isEmpty())
    v += ", algorithm=" + c.algorithm;
  v += ", nonce=" + *qNonce;
  if (c.qopAuth)
    v += ", nc=" + count + ", cnonce=" + *qCnonce + ", qop=auth";
  v += ", response=\"" + response + '"';
  if (c.opaque)
    v += ", opaque=" + *qOpaque;
  return {v, QString()};
}

QByteArray NewCnonce()
{
  QByteArray bytes(16, Qt::Uninitialized);
  // bounded(256) yields 0 to 255, so a byte can take each of its values.
  for (char &b : bytes)
    b = static_cast<char>(QRandomGenerator::system()->bounded(256));
  return bytes.toHex();
}

} // namespace HttpDigest
