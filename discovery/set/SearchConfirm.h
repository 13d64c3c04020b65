#pragma once

#include "core/DevInfo.h"
#include "core/SetResult.h"

#include <cstdint>

class DeviceList;

// How a set the camera does not answer on its settings is confirmed: by a search reply that
// arrived after the set and shows every changed value. One rule for the batch and for a
// window's set of one camera.

// Whether only the search can show that the camera took the set: the family never answers
// (K8, K5, W), or its answer accepted the account only (W4). A web set's answered requests
// and a status reply on the settings confirm by themselves; a restart still pending does
// not let the search confirm anything yet.
bool OnlySearchConfirms(const SetResult &result);

// The changed fields the family's search reply does not tell (FamilyInfo::searchShows): a set
// changing any of them stays unconfirmed whatever the search shows.
FieldSet UntoldBySearch(int nDevType, FieldSet changed);

// What one camera's set waits for in the list.
struct SearchAwaited
{
  TDevInfo camera;         // as listed when it was set (its family and key find its row)
  TDevInfo sentTo;         // the values sent
  FieldSet changed;        // the fields the set changed
  std::uint64_t after = 0; // the list's reply count when the set ended: only later replies count
};

// Whether the camera's row in `list` now shows the set: a reply since the set that carries
// every changed value. A reply equal on the layout's compare set does not rewrite the record,
// so settings outside that set count only from a reply that wrote it.
bool SearchShowsSet(const DeviceList &list, const SearchAwaited &awaited);
