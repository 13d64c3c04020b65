/*
 * Keeps the camera rows in display order, finds them by family and key, ages out the silent ones
 * and sorts them. m_rows owns the rows, while m_index maps a key to plain pointers to them,
 * several when cameras share a key. Each row stores its own position, so a lookup needs no scan,
 * but removing and sorting must renumber. Inserting, removing and reordering are announced to the
 * observer before and after the change, and single-row changes once they are done.
 */
#include "discovery/list/DeviceList.h"

#include "core/AddressText.h"
#include "core/Families.h"
#include "discovery/list/ListColumns.h"

#include <algorithm>
#include <optional>

// The Finder layout has texts for two cells, the other layout for 0 to 8; a number outside these
// gives an empty text.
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
  if (m_observer)
    m_observer->listDestroyed();
}

// The key is worked out from the record on each call, not stored. The fields it comes from must
// therefore not change while the row is indexed: removeRange would look under the new key and
// leave the old entry pointing at a deleted row.
DeviceList::Key DeviceList::keyOf(const TDevInfo &rec) const
{
  const FamilyInfo *family = FindFamily(rec.nDevType);
  return Key{rec.nDevType, family ? RowKeyOf(rec, *family) : rec.szMac};
}

// Oldest row first, by order of appending. The index gives no such order, and positions would not
// do because sorting changes them.
std::vector<DeviceRow *> DeviceList::rowsOf(const Key &key) const
{
  const QList<DeviceRow *> found = m_index.values(key);
  std::vector<DeviceRow *> rows(found.begin(), found.end());
  std::sort(rows.begin(), rows.end(),
            [](const DeviceRow *a, const DeviceRow *b) { return a->serial < b->serial; });
  return rows;
}

int DeviceList::find(int nDevType, const QByteArray &rowKey) const
{
  const Key key{nDevType, rowKey};
  const auto it = m_index.constFind(key);
  if (it == m_index.cend())
    return -1;
  // Almost always the only one; the sort is for keys that several cameras share.
  if (m_index.count(key) == 1)
    return (*it)->position;
  return rowsOf(key).front()->position;
}

std::vector<int> DeviceList::findAll(int nDevType, const QByteArray &rowKey) const
{
  std::vector<int> positions;
  for (const DeviceRow *r : rowsOf(Key{nDevType, rowKey}))
    positions.push_back(r->position);
  return positions;
}

void DeviceList::markShared(const Key &key)
{
  const std::vector<DeviceRow *> rows = rowsOf(key);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const QByteArray mark = i == 0 ? QByteArray() : rows.front()->record->szIP;
    if (rows[i]->record->sharesIdentityWith == mark)
      continue;
    rows[i]->record->sharesIdentityWith = mark;
    if (m_observer)
      m_observer->rowChanged(rows[i]->position);
  }
}

// A changed IP in the oldest row makes the marks of the others stale, so the whole key is gone
// through again.
void DeviceList::recordChanged(int index)
{
  if (const TDevInfo *rec = record(index))
    markShared(keyOf(*rec));
}

int DeviceList::append(QByteArray caption, std::vector<QByteArray> cells, std::unique_ptr<TDevInfo> record)
{
  const int index = count();
  auto row = std::make_unique<DeviceRow>();
  row->caption = std::move(caption);
  row->cells = std::move(cells);
  row->record = std::move(record);
  row->position = index;
  row->heardAt = m_aged;
  row->serial = m_appended++;
  if (m_observer)
    m_observer->rowsAboutToBeInserted(index, index);
  std::optional<Key> key;
  if (row->record) {
    key = keyOf(*row->record);
    // A mark copied in along with the record says nothing about this list's rows.
    row->record->sharesIdentityWith.clear();
    // The pointer stays valid when m_rows grows or is sorted, since only the owning pointers move,
    // not the row.
    m_index.insert(*key, row.get());
  }
  m_rows.push_back(std::move(row));
  if (m_observer)
    m_observer->rowsInserted();
  // Waits until the observer knows the new row, because markShared may report that row as changed.
  if (key && m_index.count(*key) > 1)
    markShared(*key);
  return index;
}

// The texts are moved out through the structured binding, which clang-tidy 14 does not follow.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void DeviceList::setCells(int index, std::vector<std::pair<int, QByteArray>> cells)
{
  DeviceRow &r = *m_rows[static_cast<std::size_t>(index)];
  for (auto &[cell, text] : cells) {
    if (cell < 0)
      continue;
    // Writing cell 5 of a row with two cells makes it six long, with cells 2 to 4 empty.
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

void DeviceList::setAccountRead(int index, const TDevInfo &read)
{
  DeviceRow &r = *m_rows[static_cast<std::size_t>(index)];
  // Compared before the old reading is replaced. The new one is stored either way, but the
  // observer hears of it only when the serial, version or model differs.
  const bool same = r.accountRead && r.accountRead->szSN == read.szSN &&
                    r.accountRead->szVersion == read.szVersion &&
                    CameraModel(*r.accountRead) == CameraModel(read);
  r.accountRead = std::make_shared<const TDevInfo>(read);
  if (!same && m_observer)
    m_observer->rowChanged(index);
}

void DeviceList::renumberFrom(int index)
{
  for (std::size_t i = static_cast<std::size_t>(index); i < m_rows.size(); ++i)
    m_rows[i]->position = static_cast<int>(i);
}

// Both ends are included and must be valid. Index entries go first, while the rows they point to
// still exist.
void DeviceList::removeRange(int first, int last)
{
  if (m_observer)
    m_observer->rowsAboutToBeRemoved(first, last);
  std::vector<Key> shared; // keys left with rows whose marks may change
  for (int i = first; i <= last; ++i) {
    DeviceRow &r = *m_rows[static_cast<std::size_t>(i)];
    if (r.record) {
      const Key key = keyOf(*r.record);
      m_index.remove(key, &r);
      // A key noted here may lose its last row later in the loop, or be noted twice; markShared
      // then finds nothing to change.
      if (m_index.contains(key))
        shared.push_back(key);
    }
  }
  m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
  renumberFrom(first);
  if (m_observer)
    m_observer->rowsRemoved();
  for (const Key &key : shared)
    markShared(key);
}

void DeviceList::heard(int index)
{
  // Has to be read before heardAt is updated, which resets the count to 0.
  const bool wasMissing = missedCycles(index) >= kMissedToDim;
  m_rows[static_cast<std::size_t>(index)]->heardAt = m_aged;
  if (wasMissing && m_observer)
    m_observer->rowChanged(index);
}

void DeviceList::replied(int index, bool wrote)
{
  DeviceRow &r = *m_rows[static_cast<std::size_t>(index)];
  r.repliedAt = ++m_replies;
  if (wrote)
    r.writtenAt = r.repliedAt;
}

// The cycle in which the row was heard is not a miss: heard at count 4, it has missed 0 at count 5
// and 1 at count 6. The lower bound covers a row heard since the last age().
int DeviceList::missedCycles(int index) const
{
  return std::max(0, m_aged - m_rows[static_cast<std::size_t>(index)]->heardAt - 1);
}

int DeviceList::age()
{
  ++m_aged;
  std::vector<bool> expired(m_rows.size());
  for (int i = count() - 1; i >= 0; --i) {
    TDevInfo *rec = record(i);
    // A row with nCnt 3 survives two calls and expires on the third; a row without a record
    // expires at once.
    expired[static_cast<std::size_t>(i)] = !rec || rec->nCnt-- <= 1;
  }
  // Remove each run of expired rows in one step, from the end so indexes stay valid.
  int removed = 0;
  // With rows 1, 2 and 4 of five expired, this removes 4 to 4, then 1 to 2, and returns 3. The
  // flags still match the rows, as only higher ones have gone.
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
  // Rows that have just fallen behind far enough to be shown as missing.
  if (m_observer)
    for (int i = 0; i < count(); ++i)
      if (missedCycles(i) == kMissedToDim)
        m_observer->rowChanged(i);
  return removed;
}

void DeviceList::removeAt(int index)
{
  if (index >= 0 && index < count())
    removeRange(index, index);
}

void DeviceList::clear()
{
  // An empty list would otherwise announce the removal of rows 0 to -1.
  if (!m_rows.empty())
    removeRange(0, count() - 1);
}

void DeviceList::sort(int column, bool ascending)
{
  const std::span<const ListColumn> columns = ListColumns(m_layout);
  if (column < 0 || std::size_t(column) >= columns.size())
    return;
  const ListColumn &by = columns[std::size_t(column)];
  const bool dotted = by.sort == ColumnSort::Dotted;
  const bool numeric = by.sort == ColumnSort::Number;
  static const InterfaceNamer names = SystemInterfaceName;
  struct Keyed
  {
    QString text;
    int number;
    std::vector<qint64> parts; // a dotted text's numbers (a part that is none counts as 0)
    std::unique_ptr<DeviceRow> row;
  };
  auto partsOf = [](const QString &t) {
    std::vector<qint64> parts;
    for (QStringView part : QStringView(t).split(u'.')) {
      bool ok = false;
      const int v = part.toInt(&ok, 10);
      // toInt puts up with surrounding spaces, so these are ruled out separately: " 5" counts as
      // 0.
      ok = ok && !part.isEmpty() && !part.front().isSpace() && !part.back().isSpace();
      parts.push_back(ok ? v : 0);
    }
    return parts;
  };
  // Sent while m_rows is whole; from here until the rows are put back, its pointers are moved out
  // and null.
  if (m_observer)
    m_observer->aboutToReorder();
  std::vector<Keyed> keyed;
  keyed.reserve(m_rows.size());
  for (auto &r : m_rows) {
    // Each row's key is made once, not once per comparison.
    QString t = by.text(*r, names);
    std::vector<qint64> parts = dotted ? partsOf(t) : std::vector<qint64>();
    const int number = numeric ? t.toInt() : 0;
    keyed.push_back({std::move(t), number, std::move(parts), std::move(r)});
  }
  // Dotted texts with as many parts compare part by part as numbers, others as text (as
  // CompareDotted does, without splitting both texts on every comparison).
  auto compareDotted = [](const Keyed &a, const Keyed &b) {
    if (a.parts.size() != b.parts.size())
      return QString::compare(a.text, b.text, Qt::CaseInsensitive);
    const auto [x, y] = std::mismatch(a.parts.begin(), a.parts.end(), b.parts.begin());
    return x == a.parts.end() ? 0 : (*x < *y ? -1 : 1);
  };
  auto compare = [&](const Keyed &a, const Keyed &b) {
    const int c = numeric  ? (a.number > b.number) - (a.number < b.number)
                  : dotted ? compareDotted(a, b)
                           : QString::compare(a.text, b.text, Qt::CaseInsensitive);
    // Turning the result round, not the finished list, keeps equal rows in their previous order in
    // both directions.
    return ascending ? c : -c;
  };
  std::stable_sort(keyed.begin(), keyed.end(),
                   [&](const Keyed &a, const Keyed &b) { return compare(a, b) < 0; });
  for (std::size_t i = 0; i < keyed.size(); ++i)
    m_rows[i] = std::move(keyed[i].row);
  renumberFrom(0);
  if (m_observer)
    m_observer->reordered();
}
