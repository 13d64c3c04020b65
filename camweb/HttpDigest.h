#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// HTTP Digest login as standard cameras ask for it with a 401: MD5, MD5-sess, SHA-256 and
// SHA-256-sess with qop=auth, and the older form without qop (MD5 only, as cameras of that age
// send it). Reading the WWW-Authenticate challenge and computing the Authorization answer. Pure
// functions.
namespace HttpDigest {

struct Challenge
{
  QByteArray realm;
  QByteArray nonce;
  std::optional<QByteArray> opaque;
  QByteArray algorithm; // as the server wrote it; empty when it named none (MD5)
  bool stale = false;
  bool qopAuth = true; // false: the older form without qop, nc and cnonce
};

struct ChallengeResult
{
  std::optional<Challenge> challenge;
  QString error;
  // The camera asks only for login methods this tool does not speak; error says so and names
  // them (the camera's words reduced to printable ASCII and shortened).
  bool unsupported = false;
  bool ok() const { return challenge.has_value(); }
};

// Reads the value of WWW-Authenticate (several header lines joined with ", "): the first Digest
// challenge this tool can answer. Other schemes, other algorithms (SHA-512-256...), a qop
// without "auth", userhash=true and a -sess or SHA-256 challenge without qop are passed over.
// Nothing acceptable is an error: `unsupported` when the camera named a method, else (no
// challenge, a value that breaks the header syntax, a Digest challenge without its nonce) not.
ChallengeResult ParseChallenge(const QByteArray &value);

struct AuthorizationResult
{
  QByteArray value; // "Digest username=..., response=..." (without "Authorization: ")
  QString error;
  bool ok() const { return error.isEmpty(); }
};

// The Authorization value answering challenge for one request (method and request target as in
// the request line). nc counts the requests made with this nonce, starting at 1; a -sess
// algorithm takes its session key from cnonce, so the caller keeps one cnonce per nonce (nc and
// cnonce are not sent in the form without qop). Refused when a text holds a control character a
// header cannot carry, or the algorithm is not one ParseChallenge accepts.
AuthorizationResult Authorization(const Challenge &challenge, const QByteArray &method, const QByteArray &uri,
                                  const QString &user, const QString &password, const QByteArray &cnonce,
                                  quint32 nc);

// 16 random bytes as 32 hex digits.
QByteArray NewCnonce();

} // namespace HttpDigest
