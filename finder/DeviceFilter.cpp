#include "finder/DeviceFilter.h"

#include "core/Families.h"
#include "core/RecordText.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/list/ListColumns.h"

#include <QGuiApplication>

#include <QPalette>
#include <algorithm>

DeviceFilter::DeviceFilter(DeviceListModel &source, QObject *parent)
    : QSortFilterProxyModel(parent), m_source(source)
{
  // A row is judged when it arrives and when the text changes, not on every reply: a camera
  // renamed while a filter is on stays until the next keystroke, and the selected row never
  // disappears under the user without a keystroke of theirs.
  setDynamicSortFilter(false);
  setSourceModel(&source);
}

void DeviceFilter::setText(const QString &text)
{
  const QString trimmed = text.trimmed();
  if (trimmed == m_text)
    return;
  m_text = trimmed;
  invalidateFilter();
}

bool DeviceFilter::matches(int sourceRow, const QString &text) const
{
  const QString wanted = text.trimmed();
  if (wanted.isEmpty())
    return true;
  const TDevInfo *rec = m_source.recordAt(sourceRow);
  if (!rec)
    return false;
  // Family, address and MAC are ASCII: read as they are, only the name is converted (10,000
  // rows are looked at on every keystroke).
  auto ascii = [&wanted](const QByteArray &field) {
    return QLatin1StringView(field).contains(wanted, Qt::CaseInsensitive);
  };
  const FamilyInfo *family = FindFamily(rec->nDevType);
  return (family && QLatin1StringView(family->caption).contains(wanted, Qt::CaseInsensitive)) ||
         ascii(rec->szIP) || ascii(rec->szMac) ||
         RecordText(*rec, rec->szName).contains(wanted, Qt::CaseInsensitive);
}

void DeviceFilter::setColumns(QList<int> columns)
{
  for (const ListColumn &column : ListColumns(ListLayout::Finder))
    if (column.shown == ColumnShown::Always && !columns.contains(column.id))
      columns.append(column.id);
  std::sort(columns.begin(), columns.end());
  columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
  if (columns == m_columns)
    return;
  m_columns = columns;
  invalidateFilter();
}

bool DeviceFilter::filterAcceptsColumn(int sourceColumn, const QModelIndex &) const
{
  return m_columns.contains(sourceColumn);
}

bool DeviceFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
  return matches(sourceRow, m_text);
}

QVariant DeviceFilter::data(const QModelIndex &index, int role) const
{
  switch (role) {
  case Qt::ForegroundRole:
  case Qt::AccessibleTextRole:
  case Qt::AccessibleDescriptionRole:
    break;
  default:
    return QSortFilterProxyModel::data(index, role);
  }
  if (!QSortFilterProxyModel::data(index, DeviceListModel::MissingRole).toBool())
    return QSortFilterProxyModel::data(index, role);
  if (role == Qt::ForegroundRole)
    return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
  if (role == Qt::AccessibleDescriptionRole)
    return m_missingText;
  return QString(index.data(Qt::DisplayRole).toString() + QStringLiteral(" (") + m_missingText + u')');
}
