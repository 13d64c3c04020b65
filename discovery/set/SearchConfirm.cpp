/*
 * Decides whether a set has to be confirmed by the search, which changed fields the search can
 * never confirm, and whether a listed row now does so, by comparing the row's reply counts and
 * values with what was sent.
 */
#include "discovery/set/SearchConfirm.h"

#include "core/ChangedFields.h"
#include "core/Families.h"
#include "discovery/list/DeviceList.h"

bool OnlySearchConfirms(const SetResult &r)
{
  if (r.restartPending)
    return false;
  return r.outcome == SetOutcome::Sent ||
         (r.outcome == SetOutcome::Acknowledged && r.steps.isEmpty() && r.replyText.isEmpty());
}

FieldSet UntoldBySearch(int nDevType, FieldSet changed)
{
  // For an unknown family nothing is taken off, so every changed field counts as untold.
  const FamilyInfo *family = FindFamily(nDevType);
  return changed.minus(family ? family->searchShows : FieldSet{});
}

bool SearchShowsSet(const DeviceList &list, const SearchAwaited &awaited)
{
  const FamilyInfo *family = FindFamily(awaited.camera.nDevType);
  if (!family)
    return false;
  const int at = list.find(awaited.camera.nDevType, RowKeyOf(awaited.camera, *family));
  if (at < 0)
    return false;
  const FieldSet compare =
      list.layout() == ListLayout::Wizard ? family->compareWizard : family->compareFinder;
  const bool comparedOnly = awaited.changed.minus(compare).isEmpty();
  const DeviceRow &row = list.row(at);
  // With after = 7, a row replied to at 9 but written at 5 passes for a change within the compare
  // set, not for one outside it.
  const std::uint64_t shownAt = comparedOnly ? row.repliedAt : row.writtenAt;
  return shownAt > awaited.after && SameValues(*row.record, awaited.sentTo, awaited.changed);
}
