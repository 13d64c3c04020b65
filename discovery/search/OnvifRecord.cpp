#include "discovery/search/OnvifRecord.h"

#include "core/Families.h"
#include "core/OnvifData.h"
#include "core/RecordText.h"

std::optional<TDevInfo> OnvifRecord(const WsdCodec::Match &match, const QHostAddress &sender)
{
  if (match.address.isEmpty() || !WsdCodec::IsCamera(match.types))
    return std::nullopt;
  OnvifData::Values v;
  v.endpoint = match.address;
  v.scopes = match.scopes;
  v.metadataVersion = match.metadataVersion;
  v.hardware = WsdCodec::ScopeValue(match.scopes, u"hardware").value_or(QString());
  v.location = WsdCodec::ScopeValue(match.scopes, u"location").value_or(QString());

  TDevInfo rec;
  rec.nDevType = FamilyType::ONVIF;
  // A row updated from this record (a camera that moved) keeps a lifetime, as other families' do.
  rec.nCnt = Family(FamilyType::ONVIF).parsedLifetime;
  if (const auto http = WsdCodec::FirstIPv4HttpAddress(match.xaddrs)) {
    rec.szIP = http->host.toLatin1();
    rec.Port = http->port;
    v.servicePath = http->path;
  } else {
    // The sender's own address is the camera's, where its service is most likely found.
    bool ok = false;
    const quint32 ip = sender.toIPv4Address(&ok);
    if (!ok)
      return std::nullopt;
    rec.szIP = QHostAddress(ip).toString().toLatin1();
    rec.Port = 80;
    v.servicePath = QStringLiteral("/onvif/device_service");
  }
  // Where it was found is where every later request goes; what the camera reports of its own
  // address and port later is configuration, never a destination.
  v.serviceHost = QString::fromLatin1(rec.szIP);
  v.servicePort = rec.Port;
  // Names are Unicode in the scopes, and so is the family's record (whatever the code page).
  rec.szName = RecordBytes(rec, WsdCodec::ScopeValue(match.scopes, u"name").value_or(QString()));
  rec.familyData = std::make_shared<const OnvifData>(std::move(v));
  return rec;
}
