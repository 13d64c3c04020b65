// Feeds arbitrary WWW-Authenticate values to the Digest challenge reader; an accepted challenge
// must always give an Authorization value that stays on its one header line.
#include "camweb/HttpDigest.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QByteArray value(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const HttpDigest::ChallengeResult c = HttpDigest::ParseChallenge(value);
  if (c.ok() == !c.error.isEmpty() || (c.ok() && c.unsupported))
    std::abort();
  if (!c.ok())
    return 0;
  const HttpDigest::AuthorizationResult a =
      HttpDigest::Authorization(*c.challenge, "POST", "/onvif/device_service", QStringLiteral("admin"),
                                QStringLiteral("pwd"), "0a4f113b", 1);
  if (!a.ok() || a.value.contains('\r') || a.value.contains('\n') || a.value.contains('\0'))
    std::abort();
  return 0;
}
