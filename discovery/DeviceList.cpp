#include "discovery/DeviceList.h"

#include "core/AddressText.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"

#include <algorithm>

// Cells are counted without the caption, which is column 0: cell 1, the address, stands in column
// 2. A number outside the layout gives an empty text.
QByteArray CellText(ListLayout layout, const TDevInfo &rec, int cell)
{
  if (layout == ListLayout::Finder) {
    switch (cell) {
    case 0:
      return rec.szName;
    case 1:
      return rec.szIP;
    default:
      return {};
    }
  }
  switch (cell) {
  case 0:
    return rec.szName;
  case 1:
    return rec.szIP;
  case 2:
    return QByteArray::number(rec.Port);
  case 3:
    return rec.szDDnsUser;
  case 4:
    return rec.szVersion;
  case 5:
    return rec.szSubMask;
  case 6:
    return rec.szGateway;
  case 7:
    return rec.szDnsServer;
  case 8:
    return rec.szMac;
  default:
    return {};
  }
}

DeviceList::DeviceList(ListLayout layout) : m_layout(layout) {}

DeviceList::~DeviceList()
{
  // The rows still exist at this point, as members are destroyed after the destructor's body.
  if (m_observer)
    m_observer->listDestroyed();
}

// An unknown family falls back to the MAC. removeRange() computes the key again to find the index
// entry, so the fields it is made from must stay unchanged while the row is listed.
DeviceList::Key DeviceList::keyOf(const TDevInfo &rec) const
{
  const FamilyInfo *family = FindFamily(rec.nDevType);
  return Key{rec.nDevType, family ? RowKeyOf(rec, *family) : rec.szMac};
}

int DeviceList::find(int nDevType, const QByteArray &rowKey) const
{
  const auto it = m_index.constFind(Key{nDevType, rowKey});
  return it == m_index.cend() ? -1 : (*it)->position;
}

int DeviceList::append(QByteArray caption, std::vector<QByteArray> cells, std::unique_ptr<TDevInfo> record)
{
  const int index = count();
  auto row = std::make_unique<DeviceRow>();
  row->caption = std::move(caption);
  row->cells = std::move(cells);
  row->record = std::move(record);
  row->position = index;
  if (m_observer)
    m_observer->rowsAboutToBeInserted(index, index);
  if (row->record)
    m_index.insert(keyOf(*row->record), row.get());
  m_rows.push_back(std::move(row));
  if (m_observer)
    m_observer->rowsInserted();
  return index;
}

// The index must be valid; it is not checked. However many cells are given, the observer hears of
// one change.
void DeviceList::setCells(int index, std::vector<std::pair<int, QByteArray>> cells)
{
  DeviceRow &r = *m_rows[static_cast<std::size_t>(index)];
  for (auto &[cell, text] : cells) {
    if (cell < 0)
      continue;
    // Writing cell 4 of a row with two cells grows it to five and leaves cells 2 and 3 empty.
    if (static_cast<std::size_t>(cell) >= r.cells.size())
      r.cells.resize(static_cast<std::size_t>(cell) + 1);
    r.cells[static_cast<std::size_t>(cell)] = std::move(text);
  }
  if (m_observer)
    m_observer->rowChanged(index);
}

void DeviceList::touch(int index)
{
  if (m_observer)
    m_observer->rowChanged(index);
}

void DeviceList::renumberFrom(int index)
{
  for (std::size_t i = static_cast<std::size_t>(index); i < m_rows.size(); ++i)
    m_rows[i]->position = static_cast<int>(i);
}

// Both ends are included and must be valid. Index entries go first, while the records their keys
// are made from still exist.
void DeviceList::removeRange(int first, int last)
{
  if (m_observer)
    m_observer->rowsAboutToBeRemoved(first, last);
  for (int i = first; i <= last; ++i) {
    const DeviceRow &r = *m_rows[static_cast<std::size_t>(i)];
    if (r.record) {
      const auto it = m_index.find(keyOf(*r.record));
      // With two rows of the same key the index holds the one appended last; removing the other
      // must not take that entry away.
      if (it != m_index.end() && *it == &r)
        m_index.erase(it);
    }
  }
  m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
  // After removing rows 2 to 3 of six, the old rows 4 and 5 take positions 2 and 3.
  renumberFrom(first);
  if (m_observer)
    m_observer->rowsRemoved();
}

int DeviceList::age()
{
  std::vector<bool> expired(m_rows.size());
  for (int i = count() - 1; i >= 0; --i) {
    TDevInfo *rec = record(i);
    expired[static_cast<std::size_t>(i)] = !rec || rec->nCnt-- <= 1;
  }
  // Remove each run of expired rows in one step, from the end so indexes stay valid.
  int removed = 0;
  for (int last = count() - 1; last >= 0;) {
    if (!expired[static_cast<std::size_t>(last)]) {
      --last;
      continue;
    }
    int first = last;
    while (first > 0 && expired[static_cast<std::size_t>(first - 1)])
      --first;
    removeRange(first, last);
    removed += last - first + 1;
    last = first - 1;
  }
  return removed;
}

// An index out of range is ignored, so the -1 of a failed find() may be passed in.
void DeviceList::removeAt(int index)
{
  if (index >= 0 && index < count())
    removeRange(index, index);
}

void DeviceList::clear()
{
  // An empty list would otherwise announce a removal from 0 to -1.
  if (!m_rows.empty())
    removeRange(0, count() - 1);
}

void DeviceList::sort(int column, bool ascending)
{
  const AnsiCodec &codec = AnsiCodec::instance();
  auto text = [&](const DeviceRow &r) -> QString {
    if (column == 0)
      return codec.toUnicode(r.caption);
    const std::size_t cell = static_cast<std::size_t>(column - 1);
    return cell < r.cells.size() ? codec.toUnicode(r.cells[cell]) : QString();
  };
  auto compare = [&](const DeviceRow &a, const DeviceRow &b) {
    const int c = column == 2 ? CompareDotted(text(a), text(b))
                              : QString::compare(text(a), text(b), Qt::CaseInsensitive);
    return ascending ? c : -c;
  };
  if (m_observer)
    m_observer->aboutToReorder();
  std::stable_sort(m_rows.begin(), m_rows.end(),
                   [&](const auto &a, const auto &b) { return compare(*a, *b) < 0; });
  renumberFrom(0);
  if (m_observer)
    m_observer->reordered();
}
