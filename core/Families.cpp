#include "core/Families.h"

#include "core/FamilyData.h"
#include "core/OnvifData.h"
#include "core/RecordText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using F = DevField;

// The table copies these sets while it is initialized, so they have to be defined above it. K8's
// wizard entry uses this set without IpAss, so there a change of IpAss alone does not rewrite the
// row.
const FieldSet kK8Compare{F::szIP,         F::szSubMask, F::szGateway, F::szDnsServer,
                          F::szDnsServer2, F::Port,      F::DataPort,  F::MultiPort,
                          F::nDDNSPort,    F::szSN,      F::IpAss,     F::szName};

// Includes nCHCount and szPPPoeUser because K5 carries its DHCP choice and DDNS on/off text in
// them. The row key, szMultiIP, is not compared.
const FieldSet kK5Compare{F::szIP,        F::szName,
                          F::Port,        F::nDevType,
                          F::szSubMask,   F::szGateway,
                          F::szDnsServer, F::szDnsServer2,
                          F::szAcc,       F::szVersion,
                          F::szDDnsUser,  F::szDDnsPwd,
                          F::nCHCount,    F::nLoginDDNSInterval,
                          F::szPPPoeUser, F::szDDnsServer,
                          F::nDDNSPort};

// Finder only: K9's wizard entry takes kShortCompare, so a changed DNS or DDNS value rewrites the
// finder row but not the wizard row.
const FieldSet kK9CompareFinder{F::szName,     F::szVersion, F::Port,         F::szIP,
                                F::szSubMask,  F::szGateway, F::szDnsServer,  F::szDnsServer2,
                                F::szDDnsUser, F::szDDnsPwd, F::szDDnsServer, F::IpAss};

// Shared by K9's wizard layout and both layouts of W4; a change here affects both families.
const FieldSet kShortCompare{F::nVer, F::nDevType, F::szIP, F::Port, F::szSubMask, F::szGateway, F::szName};

// What a search reply of a standard camera tells; the rest of its row is in its family data.
const FieldSet kOnvifCompare{F::szIP, F::Port, F::szName};

const FieldSet kWCompare{F::szIP,       F::szName,      F::Port,         F::nDevType, F::szSubMask,
                         F::szGateway,  F::szDnsServer, F::szDnsServer2, F::DataPort, F::IpAss,
                         F::szDDnsUser, F::szDDnsPwd,   F::szDDnsServer};

// K5's reply tells every setting, the DNS choice and the address type's own field included.
const FieldSet kK5Shows{F::szName,       F::szIP,           F::szSubMask, F::szGateway, F::szDnsServer,
                        F::szDnsServer2, F::bDnsServerAuto, F::Port,      F::IpAss,     F::nCHCount};

// K8's wizard handler leaves the version, DDNS user and DNS cells to the partial replies.
constexpr std::uint32_t kK8WizardCells =
    (1u << 0) | (1u << 1) | (1u << 2) | (1u << 5) | (1u << 6) | (1u << 8);

QString onvifModel(const TDevInfo &rec)
{
  const OnvifData *data = OnvifData::Of(rec.familyData);
  return data ? data->model() : QString();
}

// Its replies' Device-Model, kept in szAcc.
QString k5Model(const TDevInfo &rec)
{
  return RecordText(rec, rec.szAcc);
}

// CloudId is enumerator 4, so this is 0x10. K9 adds bits 2 and 3, giving 0x1C; K5 sets all five,
// 0x1F.
constexpr std::uint8_t kCloudOnly = UseBit(AccountUse::CloudId);

const std::array<FamilyInfo, 6> kFamilies{{
    {.nDevType = FamilyType::W,
     .code = "W",
     .caption = "W",
     .exportCode = "W",
     .rowKey = F::szMac,
     .compareFinder = kWCompare,
     .compareWizard = kWCompare,
     .parsedLifetime = 5,
     .refreshLifetime = 5,
     .newRowLifetime = 5,
     .wizardUpdateCells = kAllWizardCells,
     .setNeedsAccount = true,
     .defaultPasswordUses = kCloudOnly,
     .relistAfterSet = false,
     .setAnswerShown = false,
     .netTypeChoice = false,
     .emptyDnsAsBlank = false,
     .dhcpInChannelCount = false,
     // The short reply leaves out the address type, and every reply the second DNS server.
     .searchShows = {F::szName, F::szIP, F::szSubMask, F::szGateway, F::szDnsServer, F::Port},
     // Its set request has no name, no second DNS server and no address type.
     .setCarries = {F::szIP, F::szSubMask, F::szGateway, F::szDnsServer, F::Port}},
    {.nDevType = FamilyType::K9,
     .code = "K9",
     .caption = "K9",
     .exportCode = "W3",
     .rowKey = F::szMac,
     .compareFinder = kK9CompareFinder,
     .compareWizard = kShortCompare,
     .parsedLifetime = 10,
     .refreshLifetime = 10,
     .newRowLifetime = 10,
     .wizardUpdateCells = kAllWizardCells,
     .setNeedsAccount = true,
     .defaultPasswordUses = kCloudOnly | UseBit(AccountUse::WizardManual) | UseBit(AccountUse::Wireless),
     .relistAfterSet = false,
     .setAnswerShown = true,
     .netTypeChoice = true,
     .emptyDnsAsBlank = false,
     .dhcpInChannelCount = false,
     .searchShows = {F::szName, F::szIP, F::szSubMask, F::szGateway, F::szDnsServer, F::szDnsServer2, F::Port,
                     F::IpAss},
     .setAnswerUnnamed = true},
    {.nDevType = FamilyType::K5,
     .code = "K5",
     .caption = "K5",
     .exportCode = "K5",
     .rowKey = F::szMultiIP,
     .compareFinder = kK5Compare,
     .compareWizard = kK5Compare,
     .parsedLifetime = 5,
     .refreshLifetime = 8,
     .newRowLifetime = 8,
     .wizardUpdateCells = kAllWizardCells,
     .setNeedsAccount = true,
     .defaultPasswordUses = kCloudOnly | UseBit(AccountUse::FinderApply) | UseBit(AccountUse::WizardOneKey) |
                            UseBit(AccountUse::WizardManual) | UseBit(AccountUse::Wireless),
     .relistAfterSet = true,
     .setAnswerShown = false,
     .netTypeChoice = true,
     .emptyDnsAsBlank = false,
     .dhcpInChannelCount = true,
     .searchShows = kK5Shows,
     .model = k5Model},
    {.nDevType = FamilyType::K8,
     .code = "K8",
     .caption = "N2",
     .exportCode = "K8",
     .rowKey = F::szMac,
     .compareFinder = kK8Compare,
     .compareWizard = kK8Compare.without(F::IpAss),
     .parsedLifetime = 10,
     .refreshLifetime = 5,
     .newRowLifetime = 10,
     .wizardUpdateCells = kK8WizardCells,
     .setNeedsAccount = false,
     .defaultPasswordUses = kCloudOnly,
     .relistAfterSet = false,
     .setAnswerShown = false,
     .netTypeChoice = true,
     .emptyDnsAsBlank = false,
     .dhcpInChannelCount = false,
     .searchShows = {F::szName, F::szIP, F::szSubMask, F::szGateway, F::szDnsServer, F::szDnsServer2, F::Port,
                     F::IpAss}},
    {.nDevType = FamilyType::W4,
     .code = "W4",
     .caption = "W4",
     .exportCode = "W4",
     .rowKey = F::szMac,
     .compareFinder = kShortCompare,
     .compareWizard = kShortCompare,
     .parsedLifetime = 10,
     .refreshLifetime = 10,
     .newRowLifetime = 10,
     .wizardUpdateCells = kAllWizardCells,
     .setNeedsAccount = true,
     .defaultPasswordUses = kCloudOnly,
     .relistAfterSet = true,
     .setAnswerShown = false,
     .netTypeChoice = false,
     .emptyDnsAsBlank = true,
     .dhcpInChannelCount = false,
     .searchShows = {F::szName, F::szIP, F::szSubMask, F::szGateway, F::szDnsServer, F::szDnsServer2,
                     F::Port},
     // Its set commands have no address type (nor a DNS choice).
     .setCarries = kEverySetting.minus({F::IpAss, F::nCHCount, F::bDnsServerAuto}),
     .commaTextFields = true,
     .setAnswerUnnamed = true},
    {.nDevType = FamilyType::ONVIF,
     .code = "ONVIF",
     .caption = "ONVIF",
     .exportCode = "ONVIF",
     .rowKey = kFamilyDataKey, // the endpoint reference
     .compareFinder = kOnvifCompare,
     .compareWizard = kOnvifCompare,
     .parsedLifetime = 10,
     .refreshLifetime = 10,
     .newRowLifetime = 10,
     .wizardUpdateCells = kAllWizardCells,
     .setNeedsAccount = true,
     .defaultPasswordUses = 0, // any maker's camera: the maker's default means nothing here
     .relistAfterSet = false,
     .setAnswerShown = false,
     .netTypeChoice = true,
     .emptyDnsAsBlank = false,
     .dhcpInChannelCount = false,
     .accountUnicode = true,
     .dnsChoiceOwn = true,
     .unicodeTexts = true,
     // The rest comes with the account, not with the search.
     .searchShows = {F::szName, F::szIP, F::Port},
     .keyMayRepeat = true,
     .model = onvifModel},
}};

} // namespace

std::span<const FamilyInfo> AllFamilies()
{
  return kFamilies;
}

const FamilyInfo *FindFamily(int nDevType)
{
  // Searches by number because of the gaps: 7 finds K8 at position 3, while 4 and 5 find nothing.
  for (const FamilyInfo &f : kFamilies)
    if (f.nDevType == nDevType)
      return &f;
  return nullptr;
}

const FamilyInfo &Family(int nDevType)
{
  const FamilyInfo *f = FindFamily(nDevType);
  // Stops a debug build on an unknown number; where asserts are compiled out, the next line
  // returns the W entry instead of dereferencing null.
  Q_ASSERT(f);
  return f ? *f : kFamilies[0];
}

const QByteArray &RowKeyOf(const TDevInfo &rec, const FamilyInfo &family)
{
  // Static, so the reference returned for a record without family data stays valid. The other
  // references point into the record or its family data and must not outlive them.
  static const QByteArray kNone;
  if (family.rowKey == kFamilyDataKey)
    return rec.familyData ? rec.familyData->key() : kNone;
  // Any key field other than szMultiIP reads as szMac, so a family keyed by another field needs
  // its own branch here.
  return family.rowKey == DevField::szMultiIP ? rec.szMultiIP : rec.szMac;
}

QByteArray CameraIdentity(const TDevInfo &rec)
{
  const FamilyInfo *family = FindFamily(rec.nDevType);
  if (!family)
    return {};
  QByteArray id = QByteArray::number(rec.nDevType) + ':' + RowKeyOf(rec, *family);
  if (!rec.sharesIdentityWith.isEmpty())
    id += '@' + rec.szIP;
  return id;
}

QString CameraModel(const TDevInfo &rec)
{
  const FamilyInfo *family = FindFamily(rec.nDevType);
  return family && family->model ? family->model(rec) : QString();
}

QString SharedIdentityNote(const TDevInfo &rec)
{
  if (rec.sharesIdentityWith.isEmpty())
    return {};
  return QCoreApplication::translate("CameraIdentity", "shares its identity with %1")
      .arg(QString::fromLatin1(rec.sharesIdentityWith));
}

bool SameFamilyData(const TDevInfo &a, const TDevInfo &b)
{
  // With at least one side null, the pointers are equal only if both are: none against some counts
  // as different.
  if (!a.familyData || !b.familyData)
    return a.familyData == b.familyData;
  // Copies of a record share one object, so equal pointers settle it without the virtual
  // comparison.
  return a.familyData == b.familyData || a.familyData->sameAs(*b.familyData);
}

QByteArray ExportCode(int nDevType)
{
  const FamilyInfo *family = FindFamily(nDevType);
  // The family table wins over the series codes: 3 gives K9's "W3", 1 is no family and gives "B",
  // and 20 gives an empty text.
  return family ? QByteArray(family->exportCode) : GetSeriesCode(nDevType);
}

bool SplitsCommaFields(QByteArrayView text)
{
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return c == ',' || static_cast<unsigned char>(c) <= 32; });
}
