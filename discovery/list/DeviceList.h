#pragma once

#include "core/DevInfo.h"

#include <QByteArray>
#include <QHash>

#include <cstdint>
#include <memory>
#include <vector>

// The two list layouts: the finder shows name and IP, the wizard nine cells.
enum class ListLayout { Finder, Wizard };

constexpr int CellCount(ListLayout layout)
{
  return layout == ListLayout::Finder ? 2 : 9;
}

// The text of one cell of a layout for a record (cells counted from 0, after the caption).
QByteArray CellText(ListLayout layout, const TDevInfo &rec, int cell);

// One list row: the family caption, the cells as last written, and the record it owns.
struct DeviceRow
{
  QByteArray caption;
  std::vector<QByteArray> cells;
  std::unique_ptr<TDevInfo> record;
  int position = 0;   // index in the list, kept current by DeviceList
  int heardAt = 0;    // the list's aging count when the camera last answered
  quint64 serial = 0; // the order rows were added in: of rows sharing a key, the first listed
  // The list's reply count (DeviceList::replyCount) when a search reply last matched the row,
  // and when one last wrote its record: a reply equal on the compare set leaves the rest of the
  // record as an earlier reply wrote it.
  std::uint64_t repliedAt = 0;
  std::uint64_t writtenAt = 0;
  // The camera as a read with its account gave it (model, serial, firmware the search does not
  // tell), where one was read; a search reply that rewrites the record leaves it.
  std::shared_ptr<const TDevInfo> accountRead;
};

// Told about every change so a view model can follow (plain C++; the Qt model implements it).
class DeviceListObserver
{
public:
  virtual ~DeviceListObserver() = default;
  virtual void rowsAboutToBeInserted(int first, int last) = 0;
  virtual void rowsInserted() = 0;
  virtual void rowsAboutToBeRemoved(int first, int last) = 0;
  virtual void rowsRemoved() = 0;
  virtual void rowChanged(int row) = 0;
  virtual void aboutToReorder() = 0;
  virtual void reordered() = 0;
  // The list is being destroyed: forget it.
  virtual void listDestroyed() = 0;
};

// The rows of one window's device list. Rows are found by family and row key through an index,
// so handling a reply costs the same with 10 rows as with 10,000. A key is normally one row;
// where two cameras share one (FamilyInfo::keyMayRepeat), every row after the first listed is
// marked with the first one's address (TDevInfo::sharesIdentityWith), and the marks follow
// as rows come and go.
class DeviceList
{
public:
  explicit DeviceList(ListLayout layout = ListLayout::Finder);
  ~DeviceList();
  DeviceList(const DeviceList &) = delete;
  DeviceList &operator=(const DeviceList &) = delete;

  ListLayout layout() const { return m_layout; }
  int count() const { return static_cast<int>(m_rows.size()); }
  const DeviceRow &row(int index) const { return *m_rows[static_cast<std::size_t>(index)]; }
  TDevInfo *record(int index) { return m_rows[static_cast<std::size_t>(index)]->record.get(); }
  const TDevInfo *record(int index) const { return m_rows[static_cast<std::size_t>(index)]->record.get(); }

  // The row holding the record of this family and row key (of several, the first listed), or -1.
  int find(int nDevType, const QByteArray &rowKey) const;
  // Every row of this family and row key, the first listed first.
  std::vector<int> findAll(int nDevType, const QByteArray &rowKey) const;
  // The row's record was replaced or its address changed: the marks of its key are renewed.
  void recordChanged(int index);

  // Adds a row at the end; the list owns the record from now on. Returns its index.
  int append(QByteArray caption, std::vector<QByteArray> cells, std::unique_ptr<TDevInfo> record);

  // Rewrites the given cells (cell number and text) and tells the observer once: one reply is
  // one change of its row, however many cells it rewrites.
  void setCells(int index, std::vector<std::pair<int, QByteArray>> cells);
  // Tells the observer that a row's record changed without a cell rewrite.
  void touch(int index);
  // What a read with the camera's account gave for the camera of row `index`
  // (DeviceRow::accountRead); the observer hears of it when it shows anything new.
  void setAccountRead(int index, const TDevInfo &read);

  // One timer tick: every row's lifetime goes down by one; a row whose lifetime was 1 is
  // removed with its record. Returns the number of rows removed.
  int age();

  // The camera of the row answered (a reply matched it): it is no longer missing.
  void heard(int index);
  // A search reply matched the row (or added it); `wrote`: the record was written from it.
  // Counts the reply: what a row shows can then be told to come from a reply after a moment.
  void replied(int index, bool wrote);
  // Search replies matched so far; a row's stamps are at most this.
  std::uint64_t replyCount() const { return m_replies; }

  // How many search cycles in a row the row's camera has not answered. A tick sends a cycle's
  // queries and then ages; the answers come in before the next tick. So a row heard since the
  // last aging has missed none, one heard only before it has missed one, and so on. One count
  // for the list and one per row: no per-row timers.
  int missedCycles(int index) const;
  static constexpr int kMissedToDim = 2; // a row this far behind is about to age out

  void removeAt(int index);
  void clear();

  // One-shot sort by a column of the layout (discovery/ListColumns), compared as the column
  // says; rows added later are appended and stay where they are put.
  void sort(int column, bool ascending);

  void setObserver(DeviceListObserver *observer) { m_observer = observer; }

private:
  struct Key
  {
    int type;
    QByteArray text;
    bool operator==(const Key &) const = default;
  };
  friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.type, key.text); }

  Key keyOf(const TDevInfo &rec) const;
  void renumberFrom(int index);
  void removeRange(int first, int last);
  std::vector<DeviceRow *> rowsOf(const Key &key) const;
  void markShared(const Key &key);

  ListLayout m_layout;
  int m_aged = 0; // how many times the list has aged
  std::uint64_t m_replies = 0;
  quint64 m_appended = 0;
  std::vector<std::unique_ptr<DeviceRow>> m_rows;
  QMultiHash<Key, DeviceRow *> m_index;
  DeviceListObserver *m_observer = nullptr;
};
