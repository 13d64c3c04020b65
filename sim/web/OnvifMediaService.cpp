/*
 * Answers the older media service and holds the profile tables that both media services read.
 * MediaProfiles() picks the table by the camera's media2 flag, and ProfileOf() finds one entry in
 * it by the token in the request. Handlers turn entries into XML through profile() and
 * videoEncoder(), then wrap the text with media(), which names the response after the call.
 * Encoder configurations pass describable() first, so an H265 profile is still listed and can be
 * streamed, but shows no encoder.
 */
#include "sim/OnvifCamera.h"
#include "sim/SimXml.h"
#include "sim/web/OnvifOperations.h"

// The media service (Media, ver10): the camera's profiles, their stream addresses and the
// snapshot address.

using namespace Qt::StringLiterals;
using namespace SimSoap;
using OnvifNs::kTrt;
using OnvifNs::kTt;

namespace {

// The two tables differ only in the encoding of profile_2: H265 where Media2 can describe it, H264
// where this service is the only one. Tokens, sizes and stream paths agree and must stay so. The
// fields are token, name, encoding, width, height, frame rate, stream path and encoder token.
constexpr SimMediaProfile kProfilesWithMedia2[] = {
    {"profile_1"_L1, "MainStream"_L1, "H264"_L1, 1920, 1080, 25, "stream1"_L1, "vec_1"_L1},
    {"profile_2"_L1, "SubStream"_L1, "H265"_L1, 640, 360, 15, "stream2"_L1, "vec_2"_L1},
};
constexpr SimMediaProfile kProfilesMediaOnly[] = {
    {"profile_1"_L1, "MainStream"_L1, "H264"_L1, 1920, 1080, 25, "stream1"_L1, "vec_1"_L1},
    {"profile_2"_L1, "SubStream"_L1, "H264"_L1, 640, 360, 15, "stream2"_L1, "vec_2"_L1},
};

// What the ver10 schema can name: H.264 (H.265 came with Media2).
bool describable(const SimMediaProfile &p)
{
  return p.encoding == "H264"_L1;
}

} // namespace

// Defined outside the unnamed namespace because GetServices in the device reads uses it too. The
// limit of two profiles has to match the tables above.
QString OnvifOperations::MediaCapabilities(const OnvifCamera &camera)
{
  return u"<trt:Capabilities SnapshotUri=\"%1\" Rotation=\"false\"><trt:ProfileCapabilities "
         u"MaximumNumberOfProfiles=\"2\"/><trt:StreamingCapabilities RTPMulticast=\"false\" RTP_TCP=\"true\" "
         u"RTP_RTSP_TCP=\"true\"/></trt:Capabilities>"_s.arg(BoolText(camera.setup().onvif.snapshot));
}

namespace {

// The caller names the element, since the same content appears as VideoEncoderConfiguration inside
// a profile, Configurations in a list and Configuration on its own. It writes an H264 block
// without looking at the encoding, so callers must test describable() first. The children follow
// the order of the ver10 schema, with Quality before RateControl. The zero multicast address and
// port go with RTPMulticast false in the capabilities.
QString videoEncoder(const QString &element, const SimMediaProfile &p)
{
  return u"<"_s + element + u" token=\""_s + p.encoderToken + u"\">"_s +
         Text(u"tt:Name"_s, u"VideoEncoder_"_s + p.encoderToken.mid(4)) + Text(u"tt:UseCount"_s, u"1"_s) +
         Text(u"tt:Encoding"_s, p.encoding) +
         El(u"tt:Resolution"_s,
            Text(u"tt:Width"_s, QString::number(p.width)) + Text(u"tt:Height"_s, QString::number(p.height))) +
         Text(u"tt:Quality"_s, u"5"_s) +
         El(u"tt:RateControl"_s, Text(u"tt:FrameRateLimit"_s, QString::number(p.frameRate)) +
                                     Text(u"tt:EncodingInterval"_s, u"1"_s) +
                                     Text(u"tt:BitrateLimit"_s, u"4096"_s)) +
         El(u"tt:H264"_s, Text(u"tt:GovLength"_s, u"50"_s) + Text(u"tt:H264Profile"_s, u"Main"_s)) +
         El(u"tt:Multicast"_s,
            El(u"tt:Address"_s, Text(u"tt:Type"_s, u"IPv4"_s) + Text(u"tt:IPv4Address"_s, u"0.0.0.0"_s)) +
                Text(u"tt:Port"_s, u"0"_s) + Text(u"tt:TTL"_s, u"1"_s) +
                Text(u"tt:AutoStart"_s, u"false"_s)) +
         Text(u"tt:SessionTimeout"_s, u"PT60S"_s) + u"</"_s + element + u">"_s;
}

// A profile whose encoding the ver10 schema cannot name carries no encoder configuration, as
// on cameras that offer H.265 only through Media2.
QString profile(const QString &element, const SimMediaProfile &p)
{
  // Bounds is the window on the video source, not the encoded size, so it stays 1920 by 1080 for
  // the 640 by 360 profile too.
  return u"<"_s + element + u" token=\""_s + p.token + u"\" fixed=\"true\">"_s + Text(u"tt:Name"_s, p.name) +
         u"<tt:VideoSourceConfiguration token=\"vsc_1\">"_s + Text(u"tt:Name"_s, u"VideoSource_1"_s) +
         Text(u"tt:UseCount"_s, u"2"_s) + Text(u"tt:SourceToken"_s, u"vs_1"_s) +
         u"<tt:Bounds x=\"0\" y=\"0\" width=\"1920\" height=\"1080\"/></tt:VideoSourceConfiguration>"_s +
         (describable(p) ? videoEncoder(u"tt:VideoEncoderConfiguration"_s, p) : QString()) + u"</"_s +
         element + u">"_s;
}

// The media service's response element of the call: <trt:{call}Response>.
Outcome media(const SimXmlNode &call, const QString &content)
{
  return Answered(El(u"trt:"_s + call.name + u"Response"_s, content));
}

Outcome noProfile()
{
  return Refused(InvalidArg(u"ter:NoProfile"_s, u"No such profile"_s));
}

Outcome profiles(OnvifCamera &camera, const SimXmlNode &call)
{
  QString out;
  for (const SimMediaProfile &p : OnvifOperations::MediaProfiles(camera))
    out += profile(u"trt:Profiles"_s, p);
  return media(call, out);
}

Outcome oneProfile(OnvifCamera &camera, const SimXmlNode &call)
{
  const SimMediaProfile *p = OnvifOperations::ProfileOf(camera, call, kTrt);
  return p ? media(call, profile(u"trt:Profile"_s, *p)) : noProfile();
}

// The token vs_1 is what SourceToken in each profile refers to, here and in Media2; rename them
// together.
Outcome videoSources(OnvifCamera &, const SimXmlNode &call)
{
  return media(call,
               u"<trt:VideoSources token=\"vs_1\">"_s + Text(u"tt:Framerate"_s, u"25"_s) +
                   El(u"tt:Resolution"_s, Text(u"tt:Width"_s, u"1920"_s) + Text(u"tt:Height"_s, u"1080"_s)) +
                   u"</trt:VideoSources>"_s);
}

// On a camera with Media2 only vec_1 is listed, because profile_2 is H265 there; without Media2
// both are.
Outcome videoEncoders(OnvifCamera &camera, const SimXmlNode &call)
{
  QString out;
  for (const SimMediaProfile &p : OnvifOperations::MediaProfiles(camera))
    if (describable(p))
      out += videoEncoder(u"trt:Configurations"_s, p);
  return media(call, out);
}

// Applies the same filter as the list, so asking for vec_2 on a camera with Media2 is refused as
// if it did not exist.
Outcome oneVideoEncoder(OnvifCamera &camera, const SimXmlNode &call)
{
  const QString token = call.childText(kTrt, u"ConfigurationToken");
  for (const SimMediaProfile &p : OnvifOperations::MediaProfiles(camera))
    if (describable(p) && p.encoderToken == token)
      return media(call, videoEncoder(u"trt:Configuration"_s, p));
  return Refused(InvalidArg(u"ter:NoConfig"_s, u"No such configuration"_s));
}

// Both flags are false and the timeout is a zero duration, telling the client that the address
// does not expire. Media2 sends the bare address instead.
QString mediaUri(const QString &uri)
{
  return El(u"trt:MediaUri"_s, Text(u"tt:Uri"_s, uri) + Text(u"tt:InvalidAfterConnect"_s, u"false"_s) +
                                   Text(u"tt:InvalidAfterReboot"_s, u"false"_s) +
                                   Text(u"tt:Timeout"_s, u"PT0S"_s));
}

// Unicast RTP over RTSP is what it streams; a setup asking for another transport is refused.
Outcome streamUri(OnvifCamera &camera, const SimXmlNode &call)
{
  const SimMediaProfile *p = OnvifOperations::ProfileOf(camera, call, kTrt);
  if (!p)
    return noProfile();
  const SimXmlNode *setup = call.child(kTrt, u"StreamSetup");
  const SimXmlNode *transport = setup ? setup->child(kTt, u"Transport") : nullptr;
  // A request with no StreamSetup at all is accepted; one that has it must name both the stream
  // type and the protocol. transport is tested for null before it is read, so the order of these
  // conditions matters.
  if (setup && (setup->childText(kTt, u"Stream") != u"RTP-Unicast"_s || !transport ||
                transport->childText(kTt, u"Protocol") != u"RTSP"_s))
    return Refused(InvalidArg(u"ter:InvalidStreamSetup"_s, u"Only RTP-Unicast over RTSP"_s));
  return media(call, mediaUri(camera.streamUri(p->streamPath)));
}

Outcome snapshotUri(OnvifCamera &camera, const SimXmlNode &call)
{
  // Checks only that the profile exists; the address does not depend on which one it is.
  if (!OnvifOperations::ProfileOf(camera, call, kTrt))
    return noProfile();
  return media(call, mediaUri(camera.snapshotUri()));
}

// Decides through the kMedia table whether GetSnapshotUri is offered, by the same flag that
// MediaCapabilities() reports.
bool offersSnapshot(const OnvifCamera &camera)
{
  return camera.setup().onvif.snapshot;
}

Outcome serviceCapabilities(OnvifCamera &camera, const SimXmlNode &call)
{
  return media(call, OnvifOperations::MediaCapabilities(camera));
}

constexpr OnvifOperation kMedia[] = {
    {"GetProfiles"_L1, profiles},
    {"GetProfile"_L1, oneProfile},
    {"GetVideoSources"_L1, videoSources},
    {"GetVideoEncoderConfigurations"_L1, videoEncoders},
    {"GetVideoEncoderConfiguration"_L1, oneVideoEncoder},
    {"GetStreamUri"_L1, streamUri},
    {"GetSnapshotUri"_L1, snapshotUri, false, offersSnapshot},
    {"GetServiceCapabilities"_L1, serviceCapabilities},
};

} // namespace

std::span<const OnvifOperation> OnvifOperations::Media()
{
  return kMedia;
}

// The one place that chooses a table, so both services describe the same profiles. The span refers
// to constant data and stays valid for the whole run.
std::span<const SimMediaProfile> OnvifOperations::MediaProfiles(const OnvifCamera &camera)
{
  if (camera.setup().onvif.media2)
    return kProfilesWithMedia2;
  return kProfilesMediaOnly;
}

// The namespace is a parameter because the ProfileToken element belongs to the service called:
// kTrt here, kTr2 for Media2. A missing or unknown token gives nullptr, which each caller has to
// turn into a fault before using the result. Otherwise the pointer leads into the constant tables;
// it stays valid and must not be deleted.
const SimMediaProfile *OnvifOperations::ProfileOf(const OnvifCamera &camera, const SimXmlNode &call,
                                                  QAnyStringView ns)
{
  const QString token = call.childText(ns, u"ProfileToken");
  for (const SimMediaProfile &p : MediaProfiles(camera))
    if (p.token == token)
      return &p;
  return nullptr;
}
