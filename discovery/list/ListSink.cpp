#include "discovery/list/ListSink.h"

#include "core/Families.h"

namespace {

std::vector<QByteArray> cellsOf(ListLayout layout, const TDevInfo &rec)
{
  std::vector<QByteArray> cells(static_cast<std::size_t>(CellCount(layout)));
  for (int i = 0; i < CellCount(layout); ++i)
    cells[static_cast<std::size_t>(i)] = CellText(layout, rec, i);
  return cells;
}

void rewriteCells(DeviceList &list, int index, ListLayout layout, std::uint32_t wizardCells)
{
  const TDevInfo &rec = *list.record(index);
  const std::uint32_t cells = layout == ListLayout::Wizard ? wizardCells : (1u << CellCount(layout)) - 1;
  std::vector<std::pair<int, QByteArray>> texts;
  for (int cell = 0; cell < CellCount(layout); ++cell)
    if (cells & (1u << cell))
      texts.emplace_back(cell, CellText(layout, rec, cell));
  list.setCells(index, std::move(texts));
}

} // namespace

namespace {

// The row of the reply's key that it refreshes: for a family whose key may repeat, only the
// row at the reply's own address (-1 when none is, though the key is listed elsewhere).
int rowFor(const DeviceList &list, const FamilyInfo &family, const TDevInfo &parsed)
{
  const QByteArray &key = RowKeyOf(parsed, family);
  if (!family.keyMayRepeat)
    return list.find(parsed.nDevType, key);
  for (int index : list.findAll(parsed.nDevType, key))
    if (list.record(index)->szIP == parsed.szIP)
      return index;
  return -1;
}

void refresh(DeviceList &list, ListLayout layout, const FamilyInfo &family, int index, const TDevInfo &parsed,
             int interfaceIndex, std::uint32_t routedFrom)
{
  TDevInfo &rec = *list.record(index);
  rec.nCnt = family.refreshLifetime;
  list.heard(index);
  // The camera may since be heard on another network (a cable moved); no cell shows it.
  const int heardOn = interfaceIndex != 0 ? interfaceIndex : rec.nIfIndex;
  rec.nIfIndex = heardOn;
  rec.nRoutedFrom = routedFrom;
  const FieldSet compare = layout == ListLayout::Wizard ? family.compareWizard : family.compareFinder;
  if (FieldsEqual(rec, parsed, compare) && SameFamilyData(rec, parsed)) {
    list.replied(index, false);
    return;
  }
  list.replied(index, true);
  const bool moved = rec.szIP != parsed.szIP;
  const QByteArray mark = rec.sharesIdentityWith;
  rec = parsed; // the copy brings the parsed record's own lifetime
  rec.nIfIndex = heardOn;
  rec.nRoutedFrom = routedFrom;
  rec.sharesIdentityWith = mark;
  rewriteCells(list, index, layout, family.wizardUpdateCells);
  if (moved)
    list.recordChanged(index);
}

} // namespace

void SinkReply(DeviceList &list, ListLayout layout, const TDevInfo &parsed, int interfaceIndex,
               std::uint32_t routedFrom)
{
  const FamilyInfo *family = FindFamily(parsed.nDevType);
  // A reply without an identity cannot be told apart from the next one: it gets no row.
  if (!family || RowKeyOf(parsed, *family).isEmpty())
    return;
  const int index = rowFor(list, *family, parsed);
  if (index >= 0)
    return refresh(list, layout, *family, index, parsed, interfaceIndex, routedFrom);
  auto rec = std::make_unique<TDevInfo>(parsed);
  rec->nCnt = family->newRowLifetime;
  rec->nIfIndex = interfaceIndex;
  rec->nRoutedFrom = routedFrom;
  std::vector<QByteArray> cells = cellsOf(layout, *rec);
  list.replied(list.append(QByteArray(family->caption), std::move(cells), std::move(rec)), true);
}

void SinkMovedReply(DeviceList &list, ListLayout layout, int index, const TDevInfo &parsed,
                    int interfaceIndex, std::uint32_t routedFrom)
{
  const FamilyInfo *family = FindFamily(parsed.nDevType);
  const TDevInfo *rec = index >= 0 && index < list.count() ? list.record(index) : nullptr;
  if (!family || !rec || rec->nDevType != parsed.nDevType ||
      RowKeyOf(*rec, *family) != RowKeyOf(parsed, *family))
    return;
  refresh(list, layout, *family, index, parsed, interfaceIndex, routedFrom);
}

TDevInfo *SinkPartialReply(DeviceList &list, ListLayout layout, const TDevInfo &reply,
                           const PartialReply &kind)
{
  const FamilyInfo *family = FindFamily(reply.nDevType);
  if (!family)
    return nullptr;
  const int index = list.find(reply.nDevType, RowKeyOf(reply, *family));
  if (index < 0)
    return nullptr;
  TDevInfo &rec = *list.record(index);
  rec.nCnt = kind.lifetime;
  list.heard(index);
  if (FieldsEqual(rec, reply, kind.fields))
    return nullptr;
  CopyFields(rec, reply, kind.fields);
  if (layout == ListLayout::Wizard && kind.wizardCells != 0)
    rewriteCells(list, index, layout, kind.wizardCells);
  else
    list.touch(index);
  return &rec;
}
