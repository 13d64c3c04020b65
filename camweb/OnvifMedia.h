#pragma once

#include "camweb/OnvifMediaSoap.h"
#include "camweb/WebCall.h"

#include <QList>
#include <QString>
#include <QUrl>

// What a standard camera streams and shows, read over its media service: Media2 where the
// camera offers it, else Media. Reads only; the account is the WebCall target's. Every address
// the camera hands back (its media service, stream and snapshot addresses) goes through the
// rule of CameraUri: kept on the found host, moved there from one of the camera's own
// addresses, otherwise refused with the reason.

// One profile and its RTSP address.
struct OnvifStream
{
  OnvifMediaSoap::Profile profile;
  QUrl rtsp;     // without an account; empty when refused or not given
  QString error; // why there is no address
};

struct OnvifMedia
{
  bool media2 = false; // read through Media2
  QList<OnvifStream> streams;
};

// The first profile's snapshot address; `offered` false when the camera has none.
struct OnvifSnapshotAddress
{
  bool offered = true;
  QUrl url; // without an account
  QString profileToken;
};

// The clock, GetServices (GetCapabilities where the camera lacks it), the interfaces (the
// camera's own addresses), the profiles, then each profile's stream address. A profile whose
// address is refused or missing stays in the list with the reason.
void ReadOnvifMedia(WebCall &call, const QString &servicePath, WebDone<OnvifMedia> done);
// The same opening, then GetSnapshotUri of the first profile. A camera without a media service,
// without profiles, or that lacks the call (ActionNotSupported) or hands back no address has
// no snapshot; one on another host is WrongAnswer with the reason.
void ReadOnvifSnapshotUri(WebCall &call, const QString &servicePath, WebDone<OnvifSnapshotAddress> done);

// The RTSP address with the account in it, for players that take it so:
// rtsp://user:password@host..., user and password percent-encoded (every byte but letters,
// digits and "-._~"), so no character of theirs ends the account early.
QString RtspWithAccount(const QUrl &rtsp, const QString &user, const QString &password);

// The picture at `url` (http only), asked once with the account the camera asks for: a 401
// with an HTTP Digest challenge this tool can answer, or one with Basic, is answered once
// (Digest before Basic). The bytes as they came; at most `limits.replyCap` of them.
void FetchOnvifSnapshot(const QUrl &url, const QByteArray &user, const QByteArray &password,
                        const WebLimits &limits, QObject *parent, WebDone<QByteArray> done);
