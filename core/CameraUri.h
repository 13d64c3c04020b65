#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// An address a camera hands back for later use (a snapshot, stream or upload address): it is
// reached where the camera was found, never where the camera says it is. The host is replaced
// by the found host unless it names it already; a URI on a host that is neither the found one
// nor one the camera reports for itself is refused, as it would send the next request (and
// its login) to another device.
struct CameraUriResult
{
  QUrl url;      // valid when usable
  QString error; // why not, in plain words
  bool ok() const { return error.isEmpty(); }
};

// `ownAddresses`: the addresses the camera reports for its interfaces.
CameraUriResult CameraUri(const QString &uri, const QString &foundHost, const QStringList &ownAddresses = {});
