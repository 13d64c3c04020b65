#include "core/Families.h"

namespace {

using F = DevField;

const FieldSet kK8Compare{F::szIP,         F::szSubMask, F::szGateway, F::szDnsServer,
                          F::szDnsServer2, F::Port,      F::DataPort,  F::MultiPort,
                          F::nDDNSPort,    F::szSN,      F::IpAss,     F::szName};

const FieldSet kK5Compare{F::szIP,        F::szName,
                          F::Port,        F::nDevType,
                          F::szSubMask,   F::szGateway,
                          F::szDnsServer, F::szDnsServer2,
                          F::szAcc,       F::szVersion,
                          F::szDDnsUser,  F::szDDnsPwd,
                          F::nCHCount,    F::nLoginDDNSInterval,
                          F::szPPPoeUser, F::szDDnsServer,
                          F::nDDNSPort};

const FieldSet kK9CompareFinder{F::szName,     F::szVersion, F::Port,         F::szIP,
                                F::szSubMask,  F::szGateway, F::szDnsServer,  F::szDnsServer2,
                                F::szDDnsUser, F::szDDnsPwd, F::szDDnsServer, F::IpAss};

const FieldSet kShortCompare{F::nVer, F::nDevType, F::szIP, F::Port, F::szSubMask, F::szGateway, F::szName};

const FieldSet kWCompare{F::szIP,       F::szName,      F::Port,         F::nDevType, F::szSubMask,
                         F::szGateway,  F::szDnsServer, F::szDnsServer2, F::DataPort, F::IpAss,
                         F::szDDnsUser, F::szDDnsPwd,   F::szDDnsServer};

// K8's wizard handler leaves the version, DDNS user and DNS cells to the partial replies.
constexpr std::uint32_t kK8WizardCells =
    (1u << 0) | (1u << 1) | (1u << 2) | (1u << 5) | (1u << 6) | (1u << 8);

const std::array<FamilyInfo, 5> kFamilies{{
    {FamilyType::W, "W", "W", "W", F::szMac, kWCompare, kWCompare, 5, 5, 5, kAllWizardCells},
    {FamilyType::K9, "K9", "K9", "W3", F::szMac, kK9CompareFinder, kShortCompare, 10, 10, 10,
     kAllWizardCells},
    {FamilyType::K5, "K5", "K5", "K5", F::szMultiIP, kK5Compare, kK5Compare, 5, 8, 8, kAllWizardCells},
    {FamilyType::K8, "K8", "N2", "K8", F::szMac, kK8Compare, kK8Compare.without(F::IpAss), 10, 5, 10,
     kK8WizardCells},
    {FamilyType::W4, "W4", "W4", "W4", F::szMac, kShortCompare, kShortCompare, 10, 10, 10, kAllWizardCells},
}};

} // namespace

std::span<const FamilyInfo> AllFamilies()
{
  return kFamilies;
}

const FamilyInfo *FindFamily(int nDevType)
{
  for (const FamilyInfo &f : kFamilies)
    if (f.nDevType == nDevType)
      return &f;
  return nullptr;
}

const FamilyInfo &Family(int nDevType)
{
  const FamilyInfo *f = FindFamily(nDevType);
  Q_ASSERT(f);
  return f ? *f : kFamilies[0];
}

const QByteArray &RowKeyOf(const TDevInfo &rec, const FamilyInfo &family)
{
  return family.rowKey == DevField::szMultiIP ? rec.szMultiIP : rec.szMac;
}

QByteArray ExportCode(int nDevType)
{
  switch (nDevType) {
  case FamilyType::K5:
    return QByteArrayLiteral("K5");
  case FamilyType::K8:
    return QByteArrayLiteral("K8");
  case FamilyType::W4:
    return QByteArrayLiteral("W4");
  default:
    return GetSeriesCode(nDevType);
  }
}
