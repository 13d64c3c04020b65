#include "sim/OnvifCamera.h"
#include "sim/SimXml.h"
#include "sim/web/OnvifOperations.h"

// The media service: enough of one for clients that read a profile and its stream first.

using namespace Qt::StringLiterals;
using namespace SimSoap;
using OnvifNs::kTrt;

namespace {

QString mediaCapabilities()
{
  return u"<trt:Capabilities SnapshotUri=\"false\" Rotation=\"false\"><trt:ProfileCapabilities "
         u"MaximumNumberOfProfiles=\"1\"/><trt:StreamingCapabilities RTPMulticast=\"false\" RTP_TCP=\"true\" "
         u"RTP_RTSP_TCP=\"true\"/></trt:Capabilities>"_s;
}

// The one video stream: enough of a media service for clients that read a profile first.
QString videoEncoder(const QString &element)
{
  return u"<"_s + element + u" token=\"vec_1\">"_s + Text(u"tt:Name"_s, u"VideoEncoder_1"_s) +
         Text(u"tt:UseCount"_s, u"1"_s) + Text(u"tt:Encoding"_s, u"H264"_s) +
         El(u"tt:Resolution"_s, Text(u"tt:Width"_s, u"1920"_s) + Text(u"tt:Height"_s, u"1080"_s)) +
         Text(u"tt:Quality"_s, u"5"_s) +
         El(u"tt:RateControl"_s, Text(u"tt:FrameRateLimit"_s, u"25"_s) +
                                     Text(u"tt:EncodingInterval"_s, u"1"_s) +
                                     Text(u"tt:BitrateLimit"_s, u"4096"_s)) +
         El(u"tt:H264"_s, Text(u"tt:GovLength"_s, u"50"_s) + Text(u"tt:H264Profile"_s, u"Main"_s)) +
         El(u"tt:Multicast"_s,
            El(u"tt:Address"_s, Text(u"tt:Type"_s, u"IPv4"_s) + Text(u"tt:IPv4Address"_s, u"0.0.0.0"_s)) +
                Text(u"tt:Port"_s, u"0"_s) + Text(u"tt:TTL"_s, u"1"_s) +
                Text(u"tt:AutoStart"_s, u"false"_s)) +
         Text(u"tt:SessionTimeout"_s, u"PT60S"_s) + u"</"_s + element + u">"_s;
}

QString profile(const QString &element)
{
  return u"<"_s + element + u" token=\"profile_1\" fixed=\"true\">"_s + Text(u"tt:Name"_s, u"MainStream"_s) +
         u"<tt:VideoSourceConfiguration token=\"vsc_1\">"_s + Text(u"tt:Name"_s, u"VideoSource_1"_s) +
         Text(u"tt:UseCount"_s, u"1"_s) + Text(u"tt:SourceToken"_s, u"vs_1"_s) +
         u"<tt:Bounds x=\"0\" y=\"0\" width=\"1920\" height=\"1080\"/></tt:VideoSourceConfiguration>"_s +
         videoEncoder(u"tt:VideoEncoderConfiguration"_s) + u"</"_s + element + u">"_s;
}

// The media service's response element of the call: <trt:{call}Response>.
Outcome media(const SimXmlNode &call, const QString &content)
{
  return Answered(El(u"trt:"_s + call.name + u"Response"_s, content));
}

bool isOurProfile(const SimXmlNode &call)
{
  return call.childText(kTrt, u"ProfileToken") == u"profile_1"_s;
}

Outcome noProfile()
{
  return Refused(InvalidArg(u"ter:NoProfile"_s, u"No such profile"_s));
}

Outcome profiles(OnvifCamera &, const SimXmlNode &call)
{
  return media(call, profile(u"trt:Profiles"_s));
}

Outcome oneProfile(OnvifCamera &, const SimXmlNode &call)
{
  return isOurProfile(call) ? media(call, profile(u"trt:Profile"_s)) : noProfile();
}

Outcome videoSources(OnvifCamera &, const SimXmlNode &call)
{
  return media(call,
               u"<trt:VideoSources token=\"vs_1\">"_s + Text(u"tt:Framerate"_s, u"25"_s) +
                   El(u"tt:Resolution"_s, Text(u"tt:Width"_s, u"1920"_s) + Text(u"tt:Height"_s, u"1080"_s)) +
                   u"</trt:VideoSources>"_s);
}

Outcome videoEncoders(OnvifCamera &, const SimXmlNode &call)
{
  return media(call, videoEncoder(u"trt:Configurations"_s));
}

Outcome oneVideoEncoder(OnvifCamera &, const SimXmlNode &call)
{
  if (call.childText(kTrt, u"ConfigurationToken") != u"vec_1"_s)
    return Refused(InvalidArg(u"ter:NoConfig"_s, u"No such configuration"_s));
  return media(call, videoEncoder(u"trt:Configuration"_s));
}

Outcome streamUri(OnvifCamera &camera, const SimXmlNode &call)
{
  if (!isOurProfile(call))
    return noProfile();
  return media(call,
               El(u"trt:MediaUri"_s,
                  Text(u"tt:Uri"_s,
                       u"rtsp://%1:%2/stream1"_s.arg(camera.setup().ip).arg(camera.setup().onvif.rtspPort)) +
                      Text(u"tt:InvalidAfterConnect"_s, u"false"_s) +
                      Text(u"tt:InvalidAfterReboot"_s, u"false"_s) + Text(u"tt:Timeout"_s, u"PT0S"_s)));
}

Outcome serviceCapabilities(OnvifCamera &, const SimXmlNode &call)
{
  return media(call, mediaCapabilities());
}

constexpr OnvifOperation kMedia[] = {
    {"GetProfiles"_L1, profiles},
    {"GetProfile"_L1, oneProfile},
    {"GetVideoSources"_L1, videoSources},
    {"GetVideoEncoderConfigurations"_L1, videoEncoders},
    {"GetVideoEncoderConfiguration"_L1, oneVideoEncoder},
    {"GetStreamUri"_L1, streamUri},
    {"GetServiceCapabilities"_L1, serviceCapabilities},
};

} // namespace

std::span<const OnvifOperation> OnvifOperations::Media()
{
  return kMedia;
}
