#include "discovery/ListSink.h"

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
  // With 5 cells, (1u << 5) - 1 is 31, bits 0 to 4 set; the shift needs fewer than 32 cells.
  const std::uint32_t cells = layout == ListLayout::Wizard ? wizardCells : (1u << CellCount(layout)) - 1;
  std::vector<std::pair<int, QByteArray>> texts;
  for (int cell = 0; cell < CellCount(layout); ++cell)
    if (cells & (1u << cell))
      texts.emplace_back(cell, CellText(layout, rec, cell));
  list.setCells(index, std::move(texts));
}

} // namespace

void SinkReply(DeviceList &list, ListLayout layout, const TDevInfo &parsed, int interfaceIndex,
               std::uint32_t routedFrom)
{
  const FamilyInfo *family = FindFamily(parsed.nDevType);
  // A reply without an identity cannot be told apart from the next one: it gets no row.
  if (!family || RowKeyOf(parsed, *family).isEmpty())
    return;
  const int index = list.find(parsed.nDevType, RowKeyOf(parsed, *family));
  if (index < 0) {
    auto rec = std::make_unique<TDevInfo>(parsed);
    rec->nCnt = family->newRowLifetime;
    rec->nIfIndex = interfaceIndex;
    rec->nRoutedFrom = routedFrom;
    std::vector<QByteArray> cells = cellsOf(layout, *rec);
    list.replied(list.append(QByteArray(family->caption), std::move(cells), std::move(rec)), true);
    return;
  }
  TDevInfo &rec = *list.record(index);
  rec.nCnt = family->refreshLifetime;
  list.heard(index);
  // The camera may since be heard on another network (a cable moved); no cell shows it.
  const int heardOn = interfaceIndex != 0 ? interfaceIndex : rec.nIfIndex;
  rec.nIfIndex = heardOn;
  rec.nRoutedFrom = routedFrom;
  const FieldSet compare = layout == ListLayout::Wizard ? family->compareWizard : family->compareFinder;
  if (FieldsEqual(rec, parsed, compare) && SameFamilyData(rec, parsed)) {
    list.replied(index, false);
    return;
  }
  list.replied(index, true);
  rec = parsed; // the copy brings the parsed record's own lifetime
  rec.nIfIndex = heardOn;
  rec.nRoutedFrom = routedFrom;
  rewriteCells(list, index, layout, family->wizardUpdateCells);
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
  // Compares only the fields this kind carries. The result is nullptr although the lifetime was
  // renewed.
  if (FieldsEqual(rec, reply, kind.fields))
    return nullptr;
  CopyFields(rec, reply, kind.fields);
  // Without wizard cells to rewrite, the row is still touched, since its record has changed.
  if (layout == ListLayout::Wizard && kind.wizardCells != 0)
    rewriteCells(list, index, layout, kind.wizardCells);
  else
    list.touch(index);
  return &rec;
}
