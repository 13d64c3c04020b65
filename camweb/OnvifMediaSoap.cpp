#include "camweb/OnvifMediaSoap.h"

#include <QCoreApplication>

using OnvifSoap::Body;
using OnvifSoap::Reply;

namespace OnvifMediaSoap {

namespace {

const QLatin1StringView kDevice(OnvifSoap::kDeviceNs);
const QLatin1StringView kSchema(OnvifSoap::kSchemaNs);

QLatin1StringView nsOf(Version v)
{
  return QLatin1StringView(v == Version::Media2 ? kMedia2Ns : kMediaNs);
}

// "trt" or "tr2": the prefix the request declares on its own element.
QByteArray prefixOf(Version v)
{
  return v == Version::Media2 ? "tr2" : "trt";
}

Body mediaBody(Version v, const char *operation, const QByteArray &inner)
{
  const QByteArray p = prefixOf(v);
  const QByteArray op(operation);
  QByteArray xml = '<' + p + ':' + op + " xmlns:" + p + "=\"" + nsOf(v).latin1() + '"';
  xml += inner.isEmpty() ? QByteArray("/>") : '>' + inner + "</" + p + ':' + op + '>';
  return Body{QString::fromLatin1(operation), xml, QString(), QByteArray(nsOf(v).latin1())};
}

// A profile token as the text of an element; a token XML cannot carry spoils the request.
Body withToken(Version v, const char *operation, const QByteArray &before, const QString &token)
{
  const std::optional<QByteArray> escaped = SoapXml::Escaped(token);
  if (!escaped)
    return Body{
        QString::fromLatin1(operation), QByteArray(),
        QCoreApplication::translate(
            "OnvifSoap", "a value for the camera holds characters XML cannot carry; nothing was sent"),
        QByteArray(nsOf(v).latin1())};
  const QByteArray p = prefixOf(v);
  return mediaBody(v, operation,
                   before + '<' + p + ":ProfileToken>" + *escaped + "</" + p + ":ProfileToken>");
}

std::optional<int> positive(const QString &text)
{
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  return ok && n > 0 ? std::optional<int>(n) : std::nullopt;
}

// Copies the reply's value or its failure into another reply type.
template <typename T, typename U> Reply<T> failedLike(const Reply<U> &r)
{
  Reply<T> out;
  out.fault = r.fault;
  out.error = r.error;
  return out;
}

Reply<QString> readUri(Version v, const QByteArray &xml, QStringView operation)
{
  const Reply<SoapXml::Element> r = OnvifSoap::ReadResponse(xml, nsOf(v), operation);
  if (!r.ok())
    return failedLike<QString>(r);
  Reply<QString> out;
  if (v == Version::Media2) {
    out.value = r.value->childText(nsOf(v), u"Uri");
  } else {
    const SoapXml::Element *m = r.value->child(nsOf(v), u"MediaUri");
    out.value = m ? m->childText(kSchema, u"Uri") : QString();
  }
  return out;
}

} // namespace

QString Profile::resolution() const
{
  return width > 0 && height > 0 ? QStringLiteral("%1x%2").arg(width).arg(height) : QString();
}

Body GetServices()
{
  return Body{QStringLiteral("GetServices"),
              "<tds:GetServices><tds:IncludeCapability>false</tds:IncludeCapability></tds:GetServices>",
              QString()};
}

Body GetMediaCapabilities()
{
  return Body{QStringLiteral("GetCapabilities"),
              "<tds:GetCapabilities><tds:Category>Media</tds:Category></tds:GetCapabilities>", QString()};
}

Reply<Services> ReadServices(const QByteArray &xml)
{
  const Reply<SoapXml::Element> r = OnvifSoap::ReadResponse(xml, kDevice, u"GetServices");
  if (!r.ok())
    return failedLike<Services>(r);
  Services s;
  for (const SoapXml::Element *e : r.value->all(kDevice, u"Service")) {
    const QString ns = e->childText(kDevice, u"Namespace");
    const QString xaddr = e->childText(kDevice, u"XAddr");
    if (ns == QLatin1StringView(kMediaNs) && s.media.isEmpty())
      s.media = xaddr;
    if (ns == QLatin1StringView(kMedia2Ns) && s.media2.isEmpty())
      s.media2 = xaddr;
  }
  Reply<Services> out;
  out.value = s;
  return out;
}

Reply<Services> ReadMediaCapabilities(const QByteArray &xml)
{
  const Reply<SoapXml::Element> r = OnvifSoap::ReadResponse(xml, kDevice, u"GetCapabilities");
  if (!r.ok())
    return failedLike<Services>(r);
  const SoapXml::Element *caps = r.value->child(kDevice, u"Capabilities");
  const SoapXml::Element *media = caps ? caps->child(kSchema, u"Media") : nullptr;
  Reply<Services> out;
  out.value = Services{media ? media->childText(kSchema, u"XAddr") : QString(), QString()};
  return out;
}

Body GetProfiles(Version version)
{
  if (version == Version::Media2)
    return mediaBody(version, "GetProfiles", "<tr2:Type>All</tr2:Type>");
  return mediaBody(version, "GetProfiles", {});
}

Reply<QList<Profile>> ReadProfiles(Version version, const QByteArray &xml)
{
  const QLatin1StringView ns = nsOf(version);
  const Reply<SoapXml::Element> r = OnvifSoap::ReadResponse(xml, ns, u"GetProfiles");
  if (!r.ok())
    return failedLike<QList<Profile>>(r);
  QList<Profile> list;
  for (const SoapXml::Element *e : r.value->all(ns, u"Profiles")) {
    Profile p;
    p.token = e->attributes.value(QStringLiteral("token")).toString().trimmed();
    if (p.token.isEmpty())
      continue;
    const SoapXml::Element *encoder = nullptr;
    if (version == Version::Media2) {
      p.name = e->childText(ns, u"Name");
      const SoapXml::Element *configs = e->child(ns, u"Configurations");
      encoder = configs ? configs->child(ns, u"VideoEncoder") : nullptr;
    } else {
      p.name = e->childText(kSchema, u"Name");
      encoder = e->child(kSchema, u"VideoEncoderConfiguration");
    }
    if (encoder) {
      p.encoding = encoder->childText(kSchema, u"Encoding");
      if (const SoapXml::Element *res = encoder->child(kSchema, u"Resolution")) {
        const std::optional<int> w = positive(res->childText(kSchema, u"Width"));
        const std::optional<int> h = positive(res->childText(kSchema, u"Height"));
        if (w && h) {
          p.width = *w;
          p.height = *h;
        }
      }
      if (const SoapXml::Element *rate = encoder->child(kSchema, u"RateControl")) {
        bool ok = false;
        const QString fps = rate->childText(kSchema, u"FrameRateLimit");
        if (fps.toDouble(&ok) > 0 && ok)
          p.frameRate = fps;
      }
    }
    list.append(p);
  }
  Reply<QList<Profile>> out;
  out.value = list;
  return out;
}

Body GetStreamUri(Version version, const QString &profileToken)
{
  if (version == Version::Media2)
    return withToken(version, "GetStreamUri", "<tr2:Protocol>RtspUnicast</tr2:Protocol>", profileToken);
  return withToken(
      version, "GetStreamUri",
      "<trt:StreamSetup><tt:Stream>RTP-Unicast</tt:Stream><tt:Transport><tt:Protocol>RTSP</tt:Protocol>"
      "</tt:Transport></trt:StreamSetup>",
      profileToken);
}

Body GetSnapshotUri(Version version, const QString &profileToken)
{
  return withToken(version, "GetSnapshotUri", {}, profileToken);
}

Reply<QString> ReadStreamUri(Version version, const QByteArray &xml)
{
  return readUri(version, xml, u"GetStreamUri");
}

Reply<QString> ReadSnapshotUri(Version version, const QByteArray &xml)
{
  return readUri(version, xml, u"GetSnapshotUri");
}

bool IsNotSupported(const OnvifSoap::Fault &fault)
{
  for (const OnvifSoap::QName &c : fault.subcodes)
    if (c.local == u"ActionNotSupported" || c.local == u"NotSupported" || c.local == u"NoSuchService")
      return true;
  return false;
}

} // namespace OnvifMediaSoap
