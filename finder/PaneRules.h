#pragma once

#include "core/DevInfo.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

// How the details pane shows the cameras of one family (one row per family in PaneRules.cpp).
// The default row is a family that shows and lets the user edit everything.
struct PaneRules
{
  // Beyond these, a box whose setting the family's set does not carry (FamilyInfo::setCarries)
  // is off with the reason.
  enum class NameBox : std::uint8_t {
    Editable,
    Fixed, // the camera takes no new name: the box is off
  };
  // How the address type (fixed or DHCP) and the DNS choice show.
  enum class AddressType : std::uint8_t {
    Chosen,  // in the type box and the DNS choice, both applied to the boxes they govern
    Implied, // neither shown, yet the camera's type still decides which address boxes are open
    Absent,  // neither shown nor applied: every address box stays open
  };

  NameBox name = NameBox::Editable;
  AddressType addressType = AddressType::Chosen;
  // A read-only box of the family's own on the second tab: its label (source text of the
  // pane's context) and what it shows; none when label is null.
  struct ExtraBox
  {
    const char *label = nullptr;
    QByteArray (*value)(const TDevInfo &rec) = nullptr;
  };
  ExtraBox extraBox{};
  bool autoConfigNeedsFixed = true; // Auto Config only with the fixed type chosen
  bool cloudIdShowsVersion = true;  // a cloud-ID answer shows the record's version again
  // The DHCP flag the camera reports beside its type, which then decides the DNS choice and
  // keeps the other one off; unknown (or no reader) leaves the choice to the type.
  std::optional<bool> (*dhcpLock)(const TDevInfo &rec) = nullptr;
  // Whether this camera takes no new name, though its family's cameras may (known once its
  // details were read): the name box is off, its tool tip says why.
  bool (*nameLocked)(const TDevInfo &rec) = nullptr;
  // What the family's cameras do not have: the controls for it are off for them (the cloud ID:
  // where the family's web exchanges have none, CloudIdFetcher::supported).
  bool hasPppoe = true;    // the type box's PPPoE choice
  bool hasDdns = true;     // the DDNS password and the outer (DDNS) address
  bool hasWireless = true; // the wireless button
};

// The pane rules of a family number; the default row for a number that is no family.
const PaneRules &PaneRulesOf(int nDevType);
