#include "finder/DeviceListView.h"

#include "core/RecordText.h"
#include "core/SettingsStore.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/list/ListColumns.h"
#include "finder/DeviceFilter.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeView>

#include <algorithm>

using namespace Qt::StringLiterals;

DeviceListView::DeviceListView(QWidget &window, Controls controls, DeviceList &list, WindowState state,
                               QObject *parent)
    : QObject(parent), m_window(window), m_view(controls.view), m_filterBox(controls.filterBox),
      m_count(controls.count), m_list(list), m_state(std::move(state))
{
  // The list's texts are the finder window's, translated in its context.
  m_countAll = QCoreApplication::translate("TfrmDevFinder", "共有设备: ");
  m_countShown = QCoreApplication::translate("TfrmDevFinder", "显示 %1 / 共 %2");
  m_model = new DeviceListModel(list, this);
  m_filter = new DeviceFilter(*m_model, this);
  m_filter->setMissingText(QCoreApplication::translate("TfrmDevFinder", "没有应答"));
  m_view.setModel(m_filter);
  m_model->followSelection(m_view.selectionModel());
  connect(m_view.selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &DeviceListView::chosenRowsChanged);
  connect(m_model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            const int row = m_model->selectedRow();
            if (row >= 0 && topLeft.row() <= row && row <= bottomRight.row())
              Q_EMIT selectedRecordChanged();
            if (topLeft.column() <= m_sortColumn && m_sortColumn <= bottomRight.column())
              sortSoon();
          });
  // The count follows the rows as they come and go, not only the window's next tick.
  connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
    updateCount();
    sortSoon();
  });
  connect(m_model, &QAbstractItemModel::rowsRemoved, this, &DeviceListView::updateCount);
  connect(m_model, &QAbstractItemModel::modelReset, this, &DeviceListView::updateCount);
  m_sortTimer.setSingleShot(true);
  m_sortTimer.setInterval(250);
  connect(&m_sortTimer, &QTimer::timeout, this, &DeviceListView::holdSort);
  setUpHeader();
  setUpMenus();
  connect(&m_view, &QAbstractItemView::doubleClicked, this, &DeviceListView::openPageRequested);
  connect(&m_filterBox, &QLineEdit::textChanged, this, &DeviceListView::setFilterText);
  showColumns(m_filter->columns());
}

DeviceListView::~DeviceListView() = default;

int DeviceListView::tenRowsHeight() const
{
  const int row = std::max(m_view.fontMetrics().height(), m_view.iconSize().height()) + 4;
  return m_view.header()->sizeHint().height() + 10 * row + 2 * m_view.frameWidth();
}

void DeviceListView::setUpHeader()
{
  QHeaderView *header = m_view.header();
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(true);
  header->setSortIndicator(-1, Qt::AscendingOrder);
  // Widths the user sets are kept, so they are not measured from the rows (which would also
  // cost a pass over 10,000 of them).
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setStretchLastSection(true);
  // Columns are not moved by dragging: the list's order is the one kept and copied.
  header->setSectionsMovable(false);
  const QFontMetrics fm = m_view.fontMetrics();
  const int pad = 3 * fm.averageCharWidth();
  for (const ListColumn &column : ListColumns(ListLayout::Finder))
    m_columnWidths.append(std::max(fm.horizontalAdvance(QLatin1StringView(column.sample)),
                                   fm.horizontalAdvance(column.header())) +
                          pad);
  // A width the user gives a column is kept for it, shown or not; the last column stretches
  // to the edge, which is not a width of its own.
  connect(header, &QHeaderView::sectionResized, this, [this, header](int section, int, int size) {
    const int column = m_filter->sourceColumn(section);
    if (column >= 0 && section < header->count() - 1 && !m_applyingWidths)
      m_columnWidths[column] = size;
  });
  connect(header, &QHeaderView::sectionClicked, this,
          [this](int section) { sortByColumn(m_filter->sourceColumn(section)); });
}

void DeviceListView::showColumns(const QList<int> &columns)
{
  m_filter->setColumns(columns);
  QHeaderView *header = m_view.header();
  // The sort indicator stands on a section; sections move with the columns shown.
  header->setSortIndicator(-1, Qt::AscendingOrder);
  m_applyingWidths = true;
  for (int section = 0; section < header->count(); ++section)
    header->resizeSection(section, m_columnWidths.value(m_filter->sourceColumn(section), 100));
  m_applyingWidths = false;
}

const QList<int> &DeviceListView::columns() const
{
  return m_filter->columns();
}

void DeviceListView::sortByColumn(int column)
{
  if (column < 0 || column >= m_model->columnCount())
    return;
  m_sorting = true;
  const Qt::SortOrder order = m_model->columnClicked(column);
  m_sorting = false;
  m_sortColumn = column;
  m_sortOrder = order;
  m_sortTimer.stop();
  m_view.header()->setSortIndicator(static_cast<int>(m_filter->columns().indexOf(column)), order);
}

void DeviceListView::sortSoon()
{
  if (m_sortColumn >= 0 && !m_sorting && !m_sortTimer.isActive())
    m_sortTimer.start();
}

void DeviceListView::holdSort()
{
  if (m_sortColumn < 0)
    return;
  m_sorting = true;
  m_model->sort(m_sortColumn, m_sortOrder);
  m_sorting = false;
}

void DeviceListView::setUpMenus()
{
  QHeaderView *header = m_view.header();
  m_columnMenu = new QMenu(&m_window);
  m_columnMenu->setObjectName(u"mnuColumns"_s);
  for (const ListColumn &column : ListColumns(ListLayout::Finder)) {
    const int c = column.id;
    QAction *a = m_columnMenu->addAction(m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    a->setObjectName(u"actColumn%1"_s.arg(c));
    a->setCheckable(true);
    a->setEnabled(column.shown != ColumnShown::Always);
    connect(a, &QAction::toggled, this, [this, c](bool on) {
      QList<int> columns = m_filter->columns();
      if (on == columns.contains(c))
        return;
      if (on)
        columns.append(c);
      else
        columns.removeAll(c);
      showColumns(columns);
    });
  }
  connect(m_columnMenu, &QMenu::aboutToShow, this, [this] {
    const QList<QAction *> actions = m_columnMenu->actions();
    for (int c = 0; c < actions.size(); ++c)
      actions[c]->setChecked(m_filter->columns().contains(c));
  });
  header->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(header, &QWidget::customContextMenuRequested, this,
          [this, header](const QPoint &at) { m_columnMenu->popup(header->mapToGlobal(at)); });

  auto action = [this](QWidget *owner, const QString &name, const QString &text, const QKeySequence &keys,
                       Qt::ShortcutContext context, auto slot) {
    auto *a = new QAction(text, owner);
    a->setObjectName(name);
    a->setShortcut(keys);
    a->setShortcutContext(context);
    owner->addAction(a);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QTreeView *list = &m_view;
  // Keys on the list act on its rows; F5 and Ctrl+F anywhere in the window.
  QAction *copyAddress =
      action(list, u"actCopyAddress"_s, QCoreApplication::translate("TfrmDevFinder", "复制 IP 地址"), {},
             Qt::WidgetShortcut, &DeviceListView::copyAddress);
  QAction *copyMac =
      action(list, u"actCopyMac"_s, QCoreApplication::translate("TfrmDevFinder", "复制 MAC 地址"), {},
             Qt::WidgetShortcut, &DeviceListView::copyMac);
  QAction *copyRow = action(list, u"actCopyRow"_s, QCoreApplication::translate("TfrmDevFinder", "复制行"),
                            QKeySequence::Copy, Qt::WidgetShortcut, &DeviceListView::copyRows);
  QAction *openPage =
      action(list, u"actOpenPage"_s, QCoreApplication::translate("TfrmDevFinder", "打开摄像机网页"),
             QKeySequence(Qt::Key_Return), Qt::WidgetShortcut, &DeviceListView::openPageRequested);
  openPage->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  QAction *wireless =
      action(list, u"actWireless"_s, QCoreApplication::translate("TfrmDevFinder", "无线设置…"), {},
             Qt::WidgetShortcut, &DeviceListView::wirelessRequested);
  QAction *remove =
      action(list, u"actRemoveRow"_s, QCoreApplication::translate("TfrmDevFinder", "移除不再应答的行"),
             QKeySequence::Delete, Qt::WidgetShortcut, &DeviceListView::removeMissingRows);
  QAction *search =
      action(&m_window, u"actSearchAgain"_s, QCoreApplication::translate("TfrmDevFinder", "重新查找"),
             QKeySequence(Qt::Key_F5), Qt::WidgetWithChildrenShortcut, &DeviceListView::searchRequested);
  // The key W4 cameras share with this tool: given here, or when a W4 set needs it.
  QAction *w4Key = action(&m_window, u"actW4Key"_s, QCoreApplication::translate("TfrmDevFinder", "W4 密钥…"),
                          {}, Qt::WidgetWithChildrenShortcut, &DeviceListView::w4KeyRequested);
  action(&m_window, u"actFindInList"_s, QCoreApplication::translate("TfrmDevFinder", "筛选"),
         QKeySequence::Find, Qt::WidgetWithChildrenShortcut, [this] {
           m_filterBox.setFocus(Qt::ShortcutFocusReason);
           m_filterBox.selectAll();
         });

  m_rowMenu = new QMenu(&m_window);
  m_rowMenu->setObjectName(u"mnuRow"_s);
  m_rowMenu->addActions({copyAddress, copyMac, copyRow});
  m_rowMenu->addSeparator();
  m_rowMenu->addActions({openPage, wireless});
  m_rowMenu->addSeparator();
  m_rowMenu->addActions({remove, search});
  m_rowMenu->addSeparator();
  m_rowMenu->addAction(w4Key);
  connect(m_rowMenu, &QMenu::aboutToShow, this, [=, this] {
    const bool has = m_model->selectedRecord() != nullptr;
    for (QAction *a : {copyAddress, copyMac, copyRow})
      a->setEnabled(has);
    openPage->setEnabled(has && m_state.pageKnown && m_state.pageKnown());
    wireless->setEnabled(m_state.wirelessAvailable && m_state.wirelessAvailable());
    remove->setEnabled(has && selectedIsMissing());
  });
  // The menu's judgement is of the row it opened on: once closed, the keys act on the rows
  // chosen then (each action checks them itself), so none stays off from an earlier menu.
  connect(m_rowMenu, &QMenu::aboutToHide, this, [=] {
    for (QAction *a : {copyAddress, copyMac, copyRow, openPage, wireless, remove})
      a->setEnabled(true);
  });
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint &at) {
    // The row under the pointer is the one the menu acts on, as a click would choose it.
    const QModelIndex index = list->indexAt(at);
    if (index.isValid() && !list->selectionModel()->isRowSelected(index.row(), {}))
      list->setCurrentIndex(index);
    m_rowMenu->popup(list->viewport()->mapToGlobal(at));
  });
}

void DeviceListView::restoreState(const SettingsStore &store)
{
  const QStringList widths =
      store.readText(FinderSetting::ColumnWidths).value_or(QString()).split(u' ', Qt::SkipEmptyParts);
  for (qsizetype c = 0; c < widths.size() && c < m_columnWidths.size(); ++c) {
    bool ok = false;
    if (const int w = widths[c].toInt(&ok); ok && w > 0)
      m_columnWidths[c] = w;
  }
  QList<int> columns;
  for (const QString &text :
       store.readText(FinderSetting::Columns).value_or(QString()).split(u' ', Qt::SkipEmptyParts)) {
    bool ok = false;
    if (const int c = text.toInt(&ok); ok && c >= 0 && c < m_model->columnCount())
      columns.append(c);
  }
  if (columns.isEmpty())
    columns = ColumnsShownAtFirst(ListLayout::Finder);
  else if (!widths.isEmpty())
    // The widths were saved one per column the list had then: a column added since that is
    // shown from the start joins the user's choice, as it would a new user's list.
    for (const int c : ColumnsShownAtFirst(ListLayout::Finder))
      if (c >= widths.size() && !columns.contains(c))
        columns.append(c);
  showColumns(columns);
}

void DeviceListView::saveState(SettingsStore &store) const
{
  QStringList columns, widths;
  for (int c : m_filter->columns())
    columns << QString::number(c);
  for (int w : std::as_const(m_columnWidths))
    widths << QString::number(w);
  store.writeText(FinderSetting::Columns, columns.join(u' '));
  store.writeText(FinderSetting::ColumnWidths, widths.join(u' '));
}

int DeviceListView::sourceRow(const QModelIndex &viewIndex) const
{
  const QModelIndex source = m_filter->mapToSource(viewIndex);
  return source.isValid() ? source.row() : -1;
}

bool DeviceListView::selectedIsMissing() const
{
  return m_model->data(m_model->index(m_model->selectedRow(), 0), DeviceListModel::MissingRole).toBool();
}

void DeviceListView::setFilterText(const QString &text)
{
  // A chosen row the new text hides is let go first: otherwise the view would move the
  // highlight (and the details) to a neighbour the user did not choose.
  const int selected = m_model->selectedRow();
  if (selected >= 0 && !m_filter->matches(selected, text))
    m_model->setSelectedRow(-1);
  m_filter->setText(text);
  updateCount();
}

void DeviceListView::updateCount()
{
  const int total = m_list.count();
  if (!m_filter->text().isEmpty())
    m_count.setText(m_countShown.arg(m_filter->rowCount()).arg(total));
  else
    m_count.setText(m_countAll + QString::number(total));
}

std::vector<TDevInfo> DeviceListView::chosenRecords() const
{
  QList<int> rows;
  for (const QModelIndex &index : m_view.selectionModel()->selectedRows())
    rows.append(sourceRow(index));
  std::sort(rows.begin(), rows.end());
  std::vector<TDevInfo> out;
  for (int row : rows)
    if (const TDevInfo *rec = m_model->recordAt(row))
      out.push_back(*rec);
  return out;
}

void DeviceListView::copyRows() const
{
  QModelIndexList rows = m_view.selectionModel()->selectedRows();
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
  QStringList lines;
  for (const QModelIndex &row : std::as_const(rows)) {
    QStringList cells;
    for (int c = 0; c < m_filter->columnCount(); ++c)
      cells << row.siblingAtColumn(c).data().toString();
    lines << cells.join(u'\t');
  }
  if (!lines.isEmpty())
    QGuiApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}

void DeviceListView::copyAddress() const
{
  if (const TDevInfo *rec = m_model->selectedRecord())
    QGuiApplication::clipboard()->setText(RecordText(*rec, rec->szIP));
}

void DeviceListView::copyMac() const
{
  if (const TDevInfo *rec = m_model->selectedRecord())
    QGuiApplication::clipboard()->setText(RecordText(*rec, rec->szMac));
}

void DeviceListView::removeMissingRows()
{
  QList<int> rows;
  for (const QModelIndex &index : m_view.selectionModel()->selectedRows()) {
    const int row = sourceRow(index);
    if (row >= 0 && m_model->data(m_model->index(row, 0), DeviceListModel::MissingRole).toBool())
      rows.append(row);
  }
  // From the end, so the rows still to go keep their numbers.
  std::sort(rows.begin(), rows.end(), std::greater<>());
  for (int row : std::as_const(rows))
    m_list.removeAt(row);
  updateCount();
}
