#pragma once

#include "camweb/OnvifSoap.h"

#include <QList>
#include <QString>

// The media services of standard cameras: Media (ver10) and Media2 (ver20), their requests and
// the readers of their replies, beside the device service's calls that name them. Pure
// functions, like OnvifSoap.
namespace OnvifMediaSoap {

inline constexpr char kMediaNs[] = "http://www.onvif.org/ver10/media/wsdl";
inline constexpr char kMedia2Ns[] = "http://www.onvif.org/ver20/media/wsdl";

enum class Version { Media, Media2 };

// Where the camera says its media services are (as it wrote them; empty: not offered).
struct Services
{
  QString media;
  QString media2;
};

// GetServices without capabilities; GetCapabilities of the Media category, for cameras that
// lack GetServices.
OnvifSoap::Body GetServices();
OnvifSoap::Body GetMediaCapabilities();
OnvifSoap::Reply<Services> ReadServices(const QByteArray &xml);
// Only Media: the category has no place for Media2.
OnvifSoap::Reply<Services> ReadMediaCapabilities(const QByteArray &xml);

// One media profile as the camera describes it; its video encoder's values are empty (0) where
// the profile has none the service can describe.
struct Profile
{
  QString token;
  QString name;
  QString encoding; // as the camera writes it: "H264", "H265", "JPEG"...
  int width = 0;    // 0: not reported
  int height = 0;
  QString frameRate; // as written ("25", "12.5"); empty: not reported
  // "1920x1080"; empty when not reported.
  QString resolution() const;
};

// Media2's profiles are asked with their configurations (Type All).
OnvifSoap::Body GetProfiles(Version version);
// Profiles without a token are left out: nothing could be asked about them.
OnvifSoap::Reply<QList<Profile>> ReadProfiles(Version version, const QByteArray &xml);

// The RTSP address of a profile: Media's StreamSetup RTP-Unicast over RTSP, Media2's protocol
// RtspUnicast.
OnvifSoap::Body GetStreamUri(Version version, const QString &profileToken);
OnvifSoap::Body GetSnapshotUri(Version version, const QString &profileToken);
// The Uri of either reply (Media: MediaUri/Uri; Media2: Uri); empty when the camera gave none.
OnvifSoap::Reply<QString> ReadStreamUri(Version version, const QByteArray &xml);
OnvifSoap::Reply<QString> ReadSnapshotUri(Version version, const QByteArray &xml);

// A fault that says the camera lacks the call (ActionNotSupported and kin): no snapshot.
bool IsNotSupported(const OnvifSoap::Fault &fault);

} // namespace OnvifMediaSoap
