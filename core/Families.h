#pragma once

#include "core/DevInfo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

// Family numbers kept in TDevInfo::nDevType; only these are produced.
namespace FamilyType {
constexpr int W = 2;
constexpr int K9 = 3;
constexpr int K5 = 6;
constexpr int K8 = 7;
constexpr int W4 = 8;
constexpr int ONVIF = 9; // standard cameras of any maker (WS-Discovery and the ONVIF device service)
} // namespace FamilyType

// The row key of a family whose key is kept in the record's family data, not in a field.
constexpr DevField kFamilyDataKey = DevField::Count;

// Who asks the user for a camera's account. The prompt's password box starts with the
// configured default device password only where the family's cameras are known to ship with it.
enum class AccountUse : std::uint8_t {
  FinderApply,  // the finder's Apply (and the command-line set)
  WizardOneKey, // the wizard's one-key set
  WizardManual, // the wizard's manual set
  Wireless,     // the wireless settings (finder button and command line)
  CloudId,      // reading the cloud ID
};

constexpr std::uint8_t UseBit(AccountUse use)
{
  return static_cast<std::uint8_t>(1u << static_cast<unsigned>(use));
}

// The record fields of every setting a set may change (the address type twice: K5 keeps its
// own beside IpAss).
inline constexpr FieldSet kEverySetting{
    DevField::szName,         DevField::szIP,      DevField::szSubMask,   DevField::IpAss,
    DevField::nCHCount,       DevField::szGateway, DevField::szDnsServer, DevField::szDnsServer2,
    DevField::bDnsServerAuto, DevField::Port};

// Everything the shared code needs to know about one camera family, so that no other
// place repeats these numbers.
struct FamilyInfo
{
  int nDevType;
  const char *code;       // "K8"
  const char *caption;    // first list column, "N2" for K8
  const char *exportCode; // family text of the export file
  DevField rowKey;        // the field that identifies a camera within its family (or kFamilyDataKey)

  FieldSet compareFinder; // a reply differing in any of these rewrites the row (finder layout)
  FieldSet compareWizard; // the same for the wizard layout

  int parsedLifetime;  // nCnt the family's parser puts into a record
  int refreshLifetime; // nCnt written on a matching row before the compare
  int newRowLifetime;  // nCnt of a freshly added row

  // Wizard-layout cells rewritten when a reply changes a row (bit n = cell n).
  std::uint32_t wizardUpdateCells;

  bool setNeedsAccount;             // a set carries the camera's account (K8's does not)
  std::uint8_t defaultPasswordUses; // UseBit() of each AccountUse that presets the default password
  bool relistAfterSet;              // a set camera shows its new values only after a fresh search
  bool setAnswerShown;              // the camera's own verdict on a set is shown to the user
  bool netTypeChoice;               // the address type (fixed or DHCP) is chosen in the type box
  bool emptyDnsAsBlank;             // an empty secondary DNS is sent as one blank
  bool dhcpInChannelCount;          // the DHCP choice also travels in nCHCount (see K5Dhcp)
  // The account travels as UTF-8 and may be of any length (the standard cameras' login):
  // the prompt takes any text instead of the code page's 13 characters.
  bool accountUnicode = false;
  // The camera keeps where its DNS servers come from (DHCP or by hand) apart from its address
  // type (bDnsServerAuto), instead of following it.
  bool dnsChoiceOwn = false;
  // The cameras' texts (name, firmware, serial...) are Unicode on the wire both ways: the
  // record keeps them as UTF-8 whatever the code page (see core/RecordText.h). A family whose
  // wire carries code-page bytes, even in part, stays without it.
  bool unicodeTexts = false;
  // The record fields of a camera's settings that a search reply of the family tells. Only a
  // reply that tells a value can show that a set took it: a set the family does not answer is
  // confirmed from these alone, and a change to any other field stays unconfirmed (BatchRun).
  FieldSet searchShows = {};
  // Two cameras may answer with one key (cloned firmware keeps the maker's endpoint
  // reference): a reply from another address adds a row of its own instead of moving the
  // listed one, which only the family's own checks may move (see OnvifFamily).
  bool keyMayRepeat = false;
  // The settings' record fields the family's set request carries. A new value for any other
  // would never reach the camera, so it is refused before anything is sent (the pane keeps
  // its box off, the batch marks its cell, the command line exits 2 naming it).
  FieldSet setCarries = kEverySetting;
  // Its commands are comma texts the camera reads unquoted: a name or an account that
  // SplitsCommaFields would reach it as several fields, so it is refused before sending.
  bool commaTextFields = false;
  // Its answer to a set does not name the camera (K9's status reply, W4's success answer):
  // only one of its cameras may await one at a time, so a batch sets them one after another.
  bool setAnswerUnnamed = false;
  // The camera's model as its replies tell it; nullptr where they carry none. (The serial
  // number, where a family's replies carry one, is the record's szSN.)
  QString (*model)(const TDevInfo &rec) = nullptr;
};

// The camera's model as its family tells it; empty where it carries none.
QString CameraModel(const TDevInfo &rec);

// A blank, a comma or a control character: where a comma text read unquoted splits its fields.
bool SplitsCommaFields(QByteArrayView text);

// Whether the account prompt for `use` starts with the default device password.
inline bool PresetsDefaultPassword(const FamilyInfo &family, AccountUse use)
{
  return (family.defaultPasswordUses & UseBit(use)) != 0;
}

constexpr std::uint32_t kAllWizardCells = 0x1FF; // cells 0..8

// The families in nDevType order.
std::span<const FamilyInfo> AllFamilies();

// nullptr for a number that is not a family.
const FamilyInfo *FindFamily(int nDevType);
const FamilyInfo &Family(int nDevType); // precondition: a family number

// The row key of a record of the given family.
const QByteArray &RowKeyOf(const TDevInfo &rec, const FamilyInfo &family);
// What tells one listed camera from every other, for what is kept per camera (a read, an
// account): its family and key, and for a row that shares its key with another row, its
// address as well. Empty for a number that is no family.
QByteArray CameraIdentity(const TDevInfo &rec);
// "shares its identity with ADDRESS" for a row whose key a row listed before it has (the
// address of that row), in the application's language; empty for every other row.
QString SharedIdentityNote(const TDevInfo &rec);
// Whether two records of one family carry the same family data (both none counts as same).
bool SameFamilyData(const TDevInfo &a, const TDevInfo &b);

// Export file family text: the family's own, the series code for a number that is no family.
QByteArray ExportCode(int nDevType);

// Search-cycle order of each window.
constexpr std::array<int, 5> kFinderSearchOrder{FamilyType::K5, FamilyType::W4, FamilyType::K8, FamilyType::W,
                                                FamilyType::K9};
constexpr std::array<int, 5> kWizardSearchOrder{FamilyType::W4, FamilyType::K5, FamilyType::K8, FamilyType::W,
                                                FamilyType::K9};
