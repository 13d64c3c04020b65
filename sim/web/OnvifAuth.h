#pragma once

#include <QByteArray>
#include <QString>

class OnvifCamera;
struct SimHttpRequest;
struct SimXmlNode;

// The standard camera's account check: HTTP Digest (the offers the camera is set up with) and
// the WS-Security UsernameToken (a PasswordDigest whose Created lies within
// kCreatedWindowSeconds of the camera's clock), one or both as the camera's `auth` says.
namespace OnvifAuth {

inline constexpr int kCreatedWindowSeconds = 5 * 60;
inline constexpr char kRealm[] = "ONVIF camera";

struct Verdict
{
  enum class Kind {
    Passed,
    Challenge,     // HTTP Digest missing or wrong: a 401 with `challenge`
    NotAuthorized, // the UsernameToken refused: a Sender fault ter:NotAuthorized
  };
  Kind kind = Kind::Passed;
  // How the request came, for the log: "HTTP Digest and WS-Security admin"; empty when no
  // user name was given.
  QString account;
  QString why;          // why it was refused
  QByteArray challenge; // the WWW-Authenticate header lines of a 401
};

// `header`: the SOAP envelope's Header (nullptr when none).
Verdict Check(OnvifCamera &camera, const SimHttpRequest &request, const SimXmlNode *header);

// A plain HTTP request (the snapshot): HTTP Digest by the camera's offers whatever its `auth`,
// or HTTP Basic with `basic`. A refusal is always a Challenge.
Verdict CheckHttp(OnvifCamera &camera, const SimHttpRequest &request, bool basic);

} // namespace OnvifAuth
