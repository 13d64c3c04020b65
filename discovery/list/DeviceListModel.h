#pragma once

#include "discovery/list/DeviceList.h"

#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>

// Shows a DeviceList in a Qt item view, with the layout's columns (discovery/ListColumns): their
// headers, and each cell as the column makes it when a view asks. The row's record is
// reachable through RecordRole.
// Either of model and list may go first: a list destroyed under the model leaves it empty.
// The view may show it through a proxy (a filter): the selection followed is then the
// proxy's, and rows here are always the list's own.
class DeviceListModel : public QAbstractTableModel, private DeviceListObserver
{
  Q_OBJECT

public:
  static constexpr int RecordRole = Qt::UserRole + 1; // const TDevInfo * as quintptr
  // true when the row's camera has missed its last search cycles (it is about to age out); a
  // window that shows it dims the row.
  static constexpr int MissingRole = Qt::UserRole + 2;

  explicit DeviceListModel(DeviceList &list, QObject *parent = nullptr);
  ~DeviceListModel() override;

  // The header texts in the current language (they are taken when the model is made).
  void retranslateHeaders();

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const TDevInfo *recordAt(int row) const;

  // One-shot sort of the list; rows that come later are appended where they arrive.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
  // A click on a column header: the column already sorting flips its direction, another
  // column sorts ascending. Returns the order used (for the header's indicator).
  Qt::SortOrder columnClicked(int column);

  // The view's selection the window follows: its current row is the selected one (a proxy
  // between this model and the view is seen through). Before the
  // selected row leaves the list (or the list goes) the selection is cleared, so Qt does not
  // move the highlight to a neighbour that the window neither shows nor acts on.
  void followSelection(QItemSelectionModel *selection);

  // The row the window shows details of, followed through sorts and removals of other rows;
  // -1 for none. With a followed selection, setting it moves the view's selection as a click
  // does.
  void setSelectedRow(int row);
  int selectedRow() const;
  const TDevInfo *selectedRecord() const;

Q_SIGNALS:
  // Another row (or none) is selected: a click, or the selected row left the list (its camera
  // stopped answering, or the list was emptied).
  void selectedRowChanged();

private:
  void rowsAboutToBeInserted(int first, int last) override;
  void rowsInserted() override;
  void rowsAboutToBeRemoved(int first, int last) override;
  void rowsRemoved() override;
  void rowChanged(int row) override;
  void aboutToReorder() override;
  void reordered() override;
  void listDestroyed() override;
  void selectRow(const QModelIndex &index);
  QModelIndex toView(const QModelIndex &source) const;
  // The selected row is about to leave: the window is told while the rows are still there.
  void dropSelectionIn(int first, int last);

  DeviceList *m_list;
  ListLayout m_layout; // kept: the headers outlive a destroyed list
  int m_sortColumn = 0;
  bool m_sortAscending = false; // so that the first click on the first column sorts ascending
  QPersistentModelIndex m_selected;
  QPointer<QItemSelectionModel> m_selection;
  QStringList m_headers;
  QModelIndexList m_persistentBefore;
  std::vector<const DeviceRow *> m_persistentRows;
};
