#pragma once

#include "core/DevInfo.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class DeviceFilter;
class DeviceList;
class DeviceListModel;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QTreeView;
class QWidget;
class SettingsStore;

// Where the finder keeps its list's columns (the rest of its layout is the window's).
namespace FinderSetting {
inline const QString Columns = QStringLiteral("FinderColumns");           // "0 1 2": the list's columns shown
inline const QString ColumnWidths = QStringLiteral("FinderColumnWidths"); // each column's width, shown or not
} // namespace FinderSetting

// The finder's camera list on the form's own tree view, filter box and count: the model of the
// session's list, the filter between them, the columns chosen from the header's menu with
// their widths, the sort by a header click, a row's menu, the copies and the list's keys.
// It binds the form's widgets rather than being one, so the form keeps a plain QTreeView
// (found by its object name, handed to whoever else acts on the view) and this binding can be
// driven on a bare view. Columns the user left out are not in the view at all (a screen reader
// would read hidden sections), so the saved state is the project's own value, not the header's.
class DeviceListView : public QObject
{
  Q_OBJECT

public:
  // What a row's menu asks of the window as it opens: whether the chosen row's page and its
  // wireless settings can be opened now.
  struct WindowState
  {
    std::function<bool()> pageKnown, wirelessAvailable;
  };

  // The form's controls of the list.
  struct Controls
  {
    QTreeView &view;
    QLineEdit &filterBox;
    QLabel &count; // how many rows, and how many of them the filter shows
  };

  // `window` takes the keys meant for all of it (search again, go to the filter) and parents
  // the menus; `list` is the session's.
  DeviceListView(QWidget &window, Controls controls, DeviceList &list, WindowState state,
                 QObject *parent = nullptr);
  ~DeviceListView() override;

  DeviceListModel &model() const { return *m_model; }

  // The list's columns to show (the name column always), each at its kept width.
  void showColumns(const QList<int> &columns);
  const QList<int> &columns() const;
  // Sorts by the list's column (not the header's section: columns may be left out). The sort
  // then holds: rows that arrive or change are put in their places (within a quarter second,
  // so a burst of replies costs one sort), and so after a fresh search.
  void sortByColumn(int column);

  // The columns and widths as the user left them; stored values that are no numbers (or no
  // columns) are ignored and the defaults stand.
  void restoreState(const SettingsStore &store);
  void saveState(SettingsStore &store) const;

  // The height that shows ten rows under the header: what a window opens with at the least.
  int tenRowsHeight() const;

  // The count under the list: every row, or under a filter the rows shown of all.
  void updateCount();

  // Copies of every chosen row's record, in list order.
  std::vector<TDevInfo> chosenRecords() const;
  // The chosen rows as text, one line each (the shown columns, tab-separated), to the clipboard.
  void copyRows() const;
  // The address or MAC of the selected row to the clipboard.
  void copyAddress() const;
  void copyMac() const;
  // Removes the chosen rows whose cameras no longer answer; rows that answer stay.
  void removeMissingRows();

Q_SIGNALS:
  // Enter, a double click or the row's menu: the row's page.
  void openPageRequested();
  void wirelessRequested();
  void searchRequested();
  // The row menu's "W4 key…": the key W4 cameras share with this tool.
  void w4KeyRequested();
  // The selected camera's record changed where it is listed.
  void selectedRecordChanged();
  // Rows were chosen or let go.
  void chosenRowsChanged();

private:
  void setFilterText(const QString &text);
  void setUpHeader();
  void setUpMenus();
  // The list's row (its own, not the view's) of a view index; -1 for none.
  int sourceRow(const QModelIndex &viewIndex) const;
  bool selectedIsMissing() const;
  // Rows arrived or changed: the held sort puts them in their places soon.
  void sortSoon();
  void holdSort();

  QWidget &m_window;
  QTreeView &m_view;
  QLineEdit &m_filterBox;
  QLabel &m_count;
  DeviceList &m_list;
  WindowState m_state;
  DeviceListModel *m_model = nullptr;
  DeviceFilter *m_filter = nullptr; // between the model and the view
  QMenu *m_columnMenu = nullptr;    // the header's: which columns are shown
  QMenu *m_rowMenu = nullptr;       // a row's
  QList<int> m_columnWidths;        // per list column
  bool m_applyingWidths = false;
  QString m_countAll, m_countShown; // the count's texts
  int m_sortColumn = -1;            // the list's column the user sorted by; -1: the arrival order
  Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
  QTimer m_sortTimer;
  bool m_sorting = false; // the held sort's own moves are no arrivals
};
