#pragma once

#include "core/DevInfo.h"

#include <QByteArray>

#include <array>
#include <span>

// Family numbers kept in TDevInfo::nDevType; only these are produced.
namespace FamilyType {
constexpr int W = 2;
constexpr int K9 = 3;
constexpr int K5 = 6;
constexpr int K8 = 7;
constexpr int W4 = 8;
} // namespace FamilyType

// Everything the shared code needs to know about one camera family, so that no other
// place repeats these numbers.
struct FamilyInfo
{
  int nDevType;
  const char *code;       // "K8"
  const char *caption;    // first list column, "N2" for K8
  const char *exportCode; // family text of the export file
  DevField rowKey;        // the field that identifies a camera within its family

  FieldSet compareFinder; // a reply differing in any of these rewrites the row (finder layout)
  FieldSet compareWizard; // the same for the wizard layout

  int parsedLifetime;  // nCnt the family's parser puts into a record
  int refreshLifetime; // nCnt written on a matching row before the compare
  int newRowLifetime;  // nCnt of a freshly added row

  // Wizard-layout cells rewritten when a reply changes a row (bit n = cell n).
  std::uint32_t wizardUpdateCells;
};

constexpr std::uint32_t kAllWizardCells = 0x1FF; // cells 0..8

// The five families in nDevType order.
std::span<const FamilyInfo> AllFamilies();

// nullptr for a number that is not a family.
const FamilyInfo *FindFamily(int nDevType);
const FamilyInfo &Family(int nDevType); // precondition: a family number

// The row key of a record of the given family.
const QByteArray &RowKeyOf(const TDevInfo &rec, const FamilyInfo &family);

// Export file family text: fixed for K5, K8 and W4, the series code for every other number.
QByteArray ExportCode(int nDevType);

// Search-cycle order of each window.
constexpr std::array<int, 5> kFinderSearchOrder{FamilyType::K5, FamilyType::W4, FamilyType::K8, FamilyType::W,
                                                FamilyType::K9};
constexpr std::array<int, 5> kWizardSearchOrder{FamilyType::W4, FamilyType::K5, FamilyType::K8, FamilyType::W,
                                                FamilyType::K9};
