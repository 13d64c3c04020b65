#include "discovery/set/ApplyDetails.h"

#include "core/Families.h"
#include "core/RecordText.h"

DetailsInput DetailsOf(const TDevInfo &rec)
{
  DetailsInput in;
  in.name = RecordText(rec, rec.szName);
  in.httpPort = QString::number(rec.Port);
  if (rec.IpAss == 0)
    in.netTypeIndex = NetType::Fixed;
  else if (rec.IpAss == 1)
    in.netTypeIndex = NetType::Dynamic;
  in.ip = RecordText(rec, rec.szIP);
  in.mask = RecordText(rec, rec.szSubMask);
  in.gateway = RecordText(rec, rec.szGateway);
  const FamilyInfo *family = FindFamily(rec.nDevType);
  in.dnsAuto = family && family->dnsChoiceOwn ? rec.bDnsServerAuto : in.netTypeIndex == NetType::Dynamic;
  in.dns1 = RecordText(rec, rec.szDnsServer);
  in.dns2 = RecordText(rec, rec.szDnsServer2);
  return in;
}

namespace {

// A box left as it was shown keeps the camera's own bytes, including bytes that the code page
// cannot show (they would come back as replacement characters and rename the camera).
QByteArray textOf(int nDevType, const QString &typed, const QByteArray &cameras)
{
  return typed == RecordText(nDevType, cameras) ? cameras : RecordBytes(nDevType, typed);
}

} // namespace

CollectResult CollectDetails(TDevInfo &n, DetailsInput &in)
{
  const QString port = in.httpPort.trimmed();
  if (port.isEmpty())
    return CollectResult::MissingHttpPort;
  bool ok = false;
  const int portValue = port.toInt(&ok, 10);
  if (!ok || portValue < 0 || portValue > 65535)
    return CollectResult::BadHttpPort;

  n.szName = in.name == RecordText(n, n.szName) ? n.szName.trimmed() : RecordBytes(n, in.name.trimmed());
  n.Port = static_cast<std::uint16_t>(portValue);
  const FamilyInfo *family = FindFamily(n.nDevType);
  if (!family || family->netTypeChoice) {
    n.IpAss = in.netTypeIndex == NetType::Dynamic ? 1 : 0;
  } else if (in.netTypeIndex == 0) {
    n.IpAss = 2;
  } else if (in.netTypeIndex == NetType::Dynamic) {
    n.IpAss = 1;
  }
  if (family && family->dhcpInChannelCount)
    n.nCHCount = in.netTypeIndex == NetType::Dynamic ? 1 : 0;
  if (family && family->emptyDnsAsBlank && in.dns2.isEmpty())
    in.dns2 = QStringLiteral(" "); // these cameras take an empty field as a missing one
  n.szIP = textOf(n.nDevType, in.ip, n.szIP);
  n.szSubMask = textOf(n.nDevType, in.mask, n.szSubMask);
  n.szGateway = textOf(n.nDevType, in.gateway, n.szGateway);
  n.bDnsServerAuto = in.dnsAuto;
  n.szDnsServer = textOf(n.nDevType, in.dns1, n.szDnsServer);
  n.szDnsServer2 = textOf(n.nDevType, in.dns2, n.szDnsServer2);
  return CollectResult::Ok;
}
