#pragma once

#include "core/DevInfo.h"
#include "discovery/list/DeviceList.h"

// The one row-update routine all five search objects use, driven by the family table.

// Adds a row for a parsed reply, or refreshes the row of the same family and row key: its
// lifetime is renewed and, when the layout's compare set differs, the record is replaced and
// the layout's cells are rewritten. A record that is not of a known family, or has an empty
// row key, is ignored. interfaceIndex is where the reply arrived (0: unknown); the row takes
// it in every case but only a known one replaces a known one, and it never counts as a change.
// routedFrom (see TDevInfo::nRoutedFrom) is taken as it comes: the camera was last heard there.
// For a family whose key may repeat (FamilyInfo::keyMayRepeat) the row refreshed is the one
// of that key at the reply's address; a reply from another address adds a row of its own.
void SinkReply(DeviceList &list, ListLayout layout, const TDevInfo &parsed, int interfaceIndex = 0,
               std::uint32_t routedFrom = 0);

// Refreshes row `index` from a reply of the same family and key that comes from another
// address: its family found that the camera of that row moved there. Nothing for a row of
// another camera.
void SinkMovedReply(DeviceList &list, ListLayout layout, int index, const TDevInfo &parsed,
                    int interfaceIndex = 0, std::uint32_t routedFrom = 0);

// A reply that carries only some of a camera's fields (the K8 detail replies).
struct PartialReply
{
  FieldSet fields;           // copied into the row's record when any of them differs
  int lifetime;              // written on the matching row in every case
  std::uint32_t wizardCells; // wizard-layout cells rewritten on a change (bit n = cell n)
};

// Updates the row of the reply's family and row key; never adds a row. Returns the row's
// record when the reply changed it, nullptr when nothing matched or nothing differed.
TDevInfo *SinkPartialReply(DeviceList &list, ListLayout layout, const TDevInfo &reply,
                           const PartialReply &kind);
