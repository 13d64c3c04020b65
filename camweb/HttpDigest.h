#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// HTTP Digest login with MD5 and qop=auth, as standard cameras ask for it with a 401: reading the
// WWW-Authenticate challenge and computing the Authorization answer. Pure functions.
namespace HttpDigest {

struct Challenge
{
  QByteArray realm;
  QByteArray nonce;
  std::optional<QByteArray> opaque;
  QByteArray algorithm; // as the server wrote it; empty when it named none (MD5)
  bool stale = false;
};

struct ChallengeResult
{
  std::optional<Challenge> challenge;
  QString error;
  bool ok() const { return challenge.has_value(); }
};

// Reads the value of WWW-Authenticate (several header lines joined with ", "): the first Digest
// challenge with MD5 (named or implied) and "auth" among its qop values. Other schemes, other
// algorithms, MD5-sess and a challenge without qop are passed over; nothing acceptable, or a
// value that breaks the header syntax, is an error.
ChallengeResult ParseChallenge(const QByteArray &value);

struct AuthorizationResult
{
  QByteArray value; // "Digest username=..., response=..." (without "Authorization: ")
  QString error;
  bool ok() const { return error.isEmpty(); }
};

// The Authorization value answering challenge for one request (method and request target as in
// the request line). nc counts the requests made with this nonce, starting at 1. Refused when a
// text holds a control character a header cannot carry.
AuthorizationResult Authorization(const Challenge &challenge, const QByteArray &method, const QByteArray &uri,
                                  const QString &user, const QString &password, const QByteArray &cnonce,
                                  quint32 nc);

// 16 random bytes as 32 hex digits.
QByteArray NewCnonce();

} // namespace HttpDigest
