#include "discovery/ApplyDetails.h"

#include "core/AnsiCodec.h"
#include "core/Families.h"

DetailsInput DetailsOf(const TDevInfo &rec)
{
  DetailsInput in;
  in.name = FromAnsi(rec.szName);
  in.httpPort = QString::number(rec.Port);
  if (rec.IpAss == 0)
    in.netTypeIndex = NetType::Fixed;
  else if (rec.IpAss == 1)
    in.netTypeIndex = NetType::Dynamic;
  in.ip = FromAnsi(rec.szIP);
  in.mask = FromAnsi(rec.szSubMask);
  in.gateway = FromAnsi(rec.szGateway);
  in.dnsAuto = in.netTypeIndex == NetType::Dynamic;
  in.dns1 = FromAnsi(rec.szDnsServer);
  in.dns2 = FromAnsi(rec.szDnsServer2);
  return in;
}

CollectResult CollectDetails(TDevInfo &n, DetailsInput &in)
{
  const QString port = in.httpPort.trimmed();
  if (port.isEmpty())
    return CollectResult::MissingHttpPort;
  bool ok = false;
  const int portValue = port.toInt(&ok, 10);
  if (!ok || portValue < 0 || portValue > 65535)
    return CollectResult::BadHttpPort;

  n.szName = ToAnsi(in.name.trimmed());
  n.Port = static_cast<std::uint16_t>(portValue);
  const bool typeBoxShown = n.nDevType != FamilyType::W && n.nDevType != FamilyType::W4;
  if (typeBoxShown) {
    n.IpAss = in.netTypeIndex == NetType::Dynamic ? 1 : 0;
  } else if (in.netTypeIndex == 0) {
    n.IpAss = 2;
  } else if (in.netTypeIndex == NetType::Dynamic) {
    n.IpAss = 1;
  }
  if (n.nDevType == FamilyType::K5)
    n.nCHCount = in.netTypeIndex == NetType::Dynamic ? 1 : 0;
  if (n.nDevType == FamilyType::W4 && in.dns2.isEmpty())
    in.dns2 = QStringLiteral(" "); // W4 cameras take an empty field as a missing one
  n.szIP = ToAnsi(in.ip);
  n.szSubMask = ToAnsi(in.mask);
  n.szGateway = ToAnsi(in.gateway);
  n.bDnsServerAuto = in.dnsAuto;
  n.szDnsServer = ToAnsi(in.dns1);
  n.szDnsServer2 = ToAnsi(in.dns2);
  return CollectResult::Ok;
}
