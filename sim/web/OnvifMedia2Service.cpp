/*
 * Answers the Media2 requests from the same profile table as the older media service. Handlers
 * look a profile up through OnvifOperations::ProfileOf() or MediaProfiles(), refuse with
 * noProfile() when the token matches nothing, and wrap their content with media2(). No state is
 * kept here; the answers depend on the camera's setup and the request. Media2Capabilities() is
 * shared with the device service's GetServices.
 */
#include "sim/OnvifCamera.h"
#include "sim/SimXml.h"
#include "sim/web/OnvifOperations.h"

// The second media service (Media2, ver20), where the camera offers it: the same profiles with
// configurations of the newer schema (which names H.265), stream addresses by protocol name and
// the snapshot address.

using namespace Qt::StringLiterals;
using namespace SimSoap;
using OnvifNs::kTr2;

namespace {

// Writes the encoding as the table has it, so H265 is possible here. mid(4) drops the "vec_" of
// the token: vec_2 gives the name VideoEncoder_2. A new token must keep a four-character prefix.
QString encoder(const SimMediaProfile &p)
{
  return u"<tr2:VideoEncoder token=\""_s + p.encoderToken + u"\" GovLength=\"50\" Profile=\"Main\">"_s +
         Text(u"tt:Name"_s, u"VideoEncoder_"_s + p.encoderToken.mid(4)) + Text(u"tt:UseCount"_s, u"1"_s) +
         Text(u"tt:Encoding"_s, p.encoding) +
         El(u"tt:Resolution"_s,
            Text(u"tt:Width"_s, QString::number(p.width)) + Text(u"tt:Height"_s, QString::number(p.height))) +
         u"<tt:RateControl ConstantBitRate=\"false\">"_s +
         Text(u"tt:FrameRateLimit"_s, QString::number(p.frameRate)) + Text(u"tt:BitrateLimit"_s, u"4096"_s) +
         u"</tt:RateControl>"_s + Text(u"tt:Quality"_s, u"5"_s) + u"</tr2:VideoEncoder>"_s;
}

QString profile(const SimMediaProfile &p, bool withConfigurations)
{
  QString out = u"<tr2:Profiles token=\""_s + p.token + u"\" fixed=\"true\">"_s + Text(u"tr2:Name"_s, p.name);
  // Both configurations are sent, whichever of the two types was asked for. The source counts two
  // uses because both profiles share vsc_1, while each has its own encoder.
  if (withConfigurations)
    out += El(u"tr2:Configurations"_s,
              u"<tr2:VideoSource token=\"vsc_1\">"_s + Text(u"tt:Name"_s, u"VideoSource_1"_s) +
                  Text(u"tt:UseCount"_s, u"2"_s) + Text(u"tt:SourceToken"_s, u"vs_1"_s) +
                  u"<tt:Bounds x=\"0\" y=\"0\" width=\"1920\" height=\"1080\"/></tr2:VideoSource>"_s +
                  encoder(p));
  return out + u"</tr2:Profiles>"_s;
}

// Takes the response name from the call, so GetStreamUri is answered with tr2:GetStreamUriResponse
// and one helper serves all handlers.
Outcome media2(const SimXmlNode &call, const QString &content)
{
  return Answered(El(u"tr2:"_s + call.name + u"Response"_s, content));
}

Outcome noProfile()
{
  return Refused(InvalidArg(u"ter:NoProfile"_s, u"No such profile"_s));
}

// Without a Type the profiles come with their names only; "All" or a configuration's type
// brings the configurations, as the service defines it.
Outcome profiles(OnvifCamera &camera, const SimXmlNode &call)
{
  bool withConfigurations = false;
  // One matching Type is enough; types this camera has no configuration for are passed over
  // without a fault.
  for (const SimXmlNode *type : call.all(kTr2, u"Type"))
    if (const QString t = type->text.trimmed();
        t == u"All"_s || t == u"VideoEncoder"_s || t == u"VideoSource"_s)
      withConfigurations = true;
  const QString token = call.childText(kTr2, u"Token");
  QString out;
  for (const SimMediaProfile &p : OnvifOperations::MediaProfiles(camera))
    if (token.isEmpty() || p.token == token)
      out += profile(p, withConfigurations);
  // Only a token that was asked for can be missing; without one, every profile is listed.
  if (!token.isEmpty() && out.isEmpty())
    return noProfile();
  return media2(call, out);
}

Outcome streamUri(OnvifCamera &camera, const SimXmlNode &call)
{
  const SimMediaProfile *p = OnvifOperations::ProfileOf(camera, call, kTr2);
  if (!p)
    return noProfile();
  const QString protocol = call.childText(kTr2, u"Protocol");
  // The match is exact, and a request without a Protocol is refused as well.
  if (protocol != u"RtspUnicast"_s && protocol != u"RTSP"_s)
    return Refused(InvalidArg(u"ter:InvalidStreamSetup"_s, u"Only RtspUnicast and RTSP"_s));
  return media2(call, Text(u"tr2:Uri"_s, camera.streamUri(p->streamPath)));
}

Outcome snapshotUri(OnvifCamera &camera, const SimXmlNode &call)
{
  // The profile is only checked to exist; the snapshot address is the same for both.
  if (!OnvifOperations::ProfileOf(camera, call, kTr2))
    return noProfile();
  return media2(call, Text(u"tr2:Uri"_s, camera.snapshotUri()));
}

bool offersSnapshot(const OnvifCamera &camera)
{
  return camera.setup().onvif.snapshot;
}

Outcome serviceCapabilities(OnvifCamera &camera, const SimXmlNode &call)
{
  return media2(call, OnvifOperations::Media2Capabilities(camera));
}

constexpr OnvifOperation kMedia2[] = {
    {"GetProfiles"_L1, profiles},
    {"GetStreamUri"_L1, streamUri},
    {"GetSnapshotUri"_L1, snapshotUri, false, offersSnapshot},
    {"GetServiceCapabilities"_L1, serviceCapabilities},
};

} // namespace

// Brings its outer Capabilities element along, so callers must not add another. SnapshotUri
// follows the same flag as offersSnapshot(), which keeps the promise and the offered operation in
// step.
QString OnvifOperations::Media2Capabilities(const OnvifCamera &camera)
{
  return u"<tr2:Capabilities SnapshotUri=\"%1\" Rotation=\"false\" VideoSourceMode=\"false\" OSD=\"false\">"
         u"<tr2:ProfileCapabilities MaximumNumberOfProfiles=\"2\" ConfigurationsSupported=\"VideoSource "
         u"VideoEncoder\"/><tr2:StreamingCapabilities RTSPStreaming=\"true\" RTPMulticast=\"false\" "
         u"RTP_RTSP_TCP=\"true\"/></tr2:Capabilities>"_s.arg(BoolText(camera.setup().onvif.snapshot));
}

std::span<const OnvifOperation> OnvifOperations::Media2()
{
  return kMedia2;
}
