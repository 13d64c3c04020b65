#include "discovery/list/DeviceListModel.h"

#include "discovery/list/ListColumns.h"

#include <QAbstractProxyModel>

DeviceListModel::DeviceListModel(DeviceList &list, QObject *parent)
    : QAbstractTableModel(parent), m_list(&list), m_layout(list.layout())
{
  m_list->setObserver(this);
  retranslateHeaders();
}

DeviceListModel::~DeviceListModel()
{
  if (m_list)
    m_list->setObserver(nullptr);
}

void DeviceListModel::listDestroyed()
{
  if (m_list)
    dropSelectionIn(0, m_list->count() - 1);
  beginResetModel();
  m_list = nullptr;
  endResetModel();
}

void DeviceListModel::retranslateHeaders()
{
  m_headers.clear();
  for (const ListColumn &column : ListColumns(m_layout))
    m_headers.append(column.header());
  Q_EMIT headerDataChanged(Qt::Horizontal, 0, int(m_headers.size()) - 1);
}

int DeviceListModel::rowCount(const QModelIndex &parent) const
{
  return parent.isValid() || !m_list ? 0 : m_list->count();
}

int DeviceListModel::columnCount(const QModelIndex &parent) const
{
  return parent.isValid() || !m_list ? 0 : int(ListColumns(m_layout).size());
}

QVariant DeviceListModel::data(const QModelIndex &index, int role) const
{
  if (!m_list || !index.isValid() || index.row() >= m_list->count())
    return {};
  const DeviceRow &row = m_list->row(index.row());
  if (role == RecordRole)
    return QVariant::fromValue(reinterpret_cast<quintptr>(row.record.get()));
  switch (role) {
  case Qt::DisplayRole:
    return ListCellText(m_layout, row, index.column());
  case MissingRole:
    return m_list->missedCycles(index.row()) >= DeviceList::kMissedToDim;
  default:
    return {};
  }
}

QVariant DeviceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
    return m_headers[section];
  return QAbstractTableModel::headerData(section, orientation, role);
}

const TDevInfo *DeviceListModel::recordAt(int row) const
{
  return m_list && row >= 0 && row < m_list->count() ? m_list->record(row) : nullptr;
}

void DeviceListModel::rowsAboutToBeInserted(int first, int last)
{
  beginInsertRows({}, first, last);
}

void DeviceListModel::rowsInserted()
{
  endInsertRows();
}

void DeviceListModel::rowsAboutToBeRemoved(int first, int last)
{
  dropSelectionIn(first, last);
  beginRemoveRows({}, first, last);
}

void DeviceListModel::rowsRemoved()
{
  endRemoveRows();
}

void DeviceListModel::dropSelectionIn(int first, int last)
{
  if (!m_selected.isValid() || m_selected.row() < first || m_selected.row() > last)
    return;
  if (m_selection)
    m_selection->clear(); // tells selectRow, which tells the window
  else
    selectRow({});
}

void DeviceListModel::sort(int column, Qt::SortOrder order)
{
  if (m_list && column >= 0 && column < columnCount())
    m_list->sort(column, order == Qt::AscendingOrder);
}

Qt::SortOrder DeviceListModel::columnClicked(int column)
{
  if (column == m_sortColumn) {
    m_sortAscending = !m_sortAscending;
  } else {
    m_sortColumn = column;
    m_sortAscending = true;
  }
  const Qt::SortOrder order = m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
  sort(column, order);
  return order;
}

void DeviceListModel::followSelection(QItemSelectionModel *selection)
{
  if (m_selection)
    m_selection->disconnect(this);
  m_selection = selection;
  if (!selection)
    return;
  connect(selection, &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &current) { selectRow(current); });
  selectRow(selection->currentIndex());
}

QModelIndex DeviceListModel::toView(const QModelIndex &source) const
{
  if (m_selection)
    if (auto *proxy = qobject_cast<const QAbstractProxyModel *>(m_selection->model())) {
      // The proxy may leave columns out: the row as it shows it, in any column.
      for (int c = 0; source.isValid() && c < columnCount(); ++c)
        if (const QModelIndex shown = proxy->mapFromSource(source.siblingAtColumn(c)); shown.isValid())
          return shown.siblingAtColumn(0);
      return {};
    }
  return source;
}

void DeviceListModel::setSelectedRow(int row)
{
  const QModelIndex at = row >= 0 && row < rowCount() ? index(row, 0) : QModelIndex();
  if (!m_selection)
    return selectRow(at);
  // A row the view does not show (filtered out) cannot be the view's current one.
  const QModelIndex shown = toView(at);
  if (shown.isValid())
    m_selection->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  else
    m_selection->clear();
}

void DeviceListModel::selectRow(const QModelIndex &current)
{
  QModelIndex source = current;
  if (auto *proxy = qobject_cast<const QAbstractProxyModel *>(current.model()))
    source = proxy->sourceModel() == this ? proxy->mapToSource(current) : QModelIndex();
  const QModelIndex row =
      source.isValid() && source.model() == this ? source.siblingAtColumn(0) : QModelIndex();
  if (row == QModelIndex(m_selected))
    return;
  m_selected = QPersistentModelIndex(row);
  Q_EMIT selectedRowChanged();
}

int DeviceListModel::selectedRow() const
{
  return m_selected.isValid() ? m_selected.row() : -1;
}

const TDevInfo *DeviceListModel::selectedRecord() const
{
  return recordAt(selectedRow());
}

void DeviceListModel::rowChanged(int row)
{
  Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void DeviceListModel::aboutToReorder()
{
  Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  m_persistentBefore = persistentIndexList();
  m_persistentRows.clear();
  for (const QModelIndex &i : std::as_const(m_persistentBefore))
    m_persistentRows.push_back(&m_list->row(i.row()));
}

void DeviceListModel::reordered()
{
  QModelIndexList after;
  for (qsizetype i = 0; i < m_persistentBefore.size(); ++i)
    after.append(
        index(m_persistentRows[static_cast<std::size_t>(i)]->position, m_persistentBefore[i].column()));
  changePersistentIndexList(m_persistentBefore, after);
  m_persistentBefore.clear();
  m_persistentRows.clear();
  Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
