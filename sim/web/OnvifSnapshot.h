#pragma once

#include <QByteArray>
#include <QHostAddress>

class OnvifCamera;
struct SimHttpRequest;

// The picture a standard camera's GetSnapshotUri names: a GET of OnvifCamera::kSnapshotPath
// behind HTTP Digest (Basic with `snapshotBasic`), answered with a small JPEG as image/jpeg.
// Logged like the services' calls: "GetSnapshot (HTTP Digest admin)".
namespace OnvifSnapshot {

// The JPEG this camera serves: the same picture for every camera, with a comment segment that
// names the camera's endpoint reference, so a test can tell whose bytes it holds.
QByteArray Jpeg(const OnvifCamera &camera);

// The whole HTTP reply to a request for the snapshot path.
QByteArray Answer(OnvifCamera &camera, const SimHttpRequest &request, const QHostAddress &peer,
                  quint16 peerPort);

} // namespace OnvifSnapshot
