#pragma once

#include <QByteArray>
#include <QHostAddress>

class OnvifCamera;

// The device service of a simulated ONVIF camera: answers one HTTP request (its header block
// without the blank line, and its body) with the whole HTTP reply, as a camera's web server
// would. SOAP 1.2 over HTTP POST to the camera's service path:
// - GetSystemDateAndTime and GetEndpointReference need no account; every other call a WS-Security
//   UsernameToken, or HTTP Digest instead or besides, as the camera's `auth` says (OnvifAuth). A
//   refused token is a Sender fault ter:NotAuthorized (HTTP 400); a missing or wrong HTTP Digest
//   a 401 with a fresh challenge.
// - The device and media services' operations are tables (OnvifOperations); a call no table
//   has is a Receiver fault ter:ActionNotSupported.
// - Sets change the camera at once (a new address or service port moves it: the web server
//   listens there after this reply) and tell the network with a Hello when discovery data
//   changed.
// - Every call is logged on the camera after the web server's `received`: `answered` (a read),
//   `applied` (a set) or `refused` (a fault or an authentication challenge), the note naming
//   the operation and the account it came with: "SetDNS (WS-Security admin): ...".
namespace OnvifService {

QByteArray Answer(OnvifCamera &camera, const QByteArray &head, const QByteArray &body,
                  const QHostAddress &peer, quint16 peerPort);

} // namespace OnvifService
