#include "finder/DeviceFilter.h"

#include "core/Families.h"
#include "core/RecordText.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/list/ListColumns.h"

#include <QGuiApplication>

#include <QPalette>

#include <algorithm>
#include <array>
#include <cctype>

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

namespace {

bool isSeparator(char c)
{
  return c == ':' || c == '-' || c == '.' || c == ' ';
}

// The typed text as a MAC or device ID without its separators, upper case; empty when it holds
// anything but letters, digits and separators (then it is no such key).
QByteArray keyDigits(const QString &text)
{
  QByteArray out;
  for (QChar ch : text) {
    const char c = ch.toLatin1();
    if (ch.unicode() > 127 || !(std::isalnum(static_cast<unsigned char>(c)) || isSeparator(c)))
      return {};
    if (!isSeparator(c))
      out.append(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return out;
}

// Whether a MAC or key contains the digits, its own separators left out and in any case;
// without a copy (10,000 rows are looked at on every keystroke).
bool containsDigits(QByteArrayView field, QByteArrayView digits)
{
  std::array<char, 96> plain{};
  std::size_t n = 0;
  for (char c : field)
    if (!isSeparator(c) && n < plain.size())
      plain[n++] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return QByteArrayView(plain.data(), static_cast<qsizetype>(n)).contains(digits);
}

} // namespace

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
  if ((family && QLatin1StringView(family->caption).contains(wanted, Qt::CaseInsensitive)) ||
      ascii(rec->szIP) || ascii(rec->szMac) ||
      RecordText(*rec, rec->szName).contains(wanted, Qt::CaseInsensitive))
    return true;
  // Model and serial number tell the physical camera (on its label or its box).
  for (const ListColumnId column : {ListColumnId::Model, ListColumnId::Serial})
    if (m_source.data(m_source.index(sourceRow, int(column)), Qt::DisplayRole)
            .toString()
            .contains(wanted, Qt::CaseInsensitive))
      return true;
  // A MAC or device ID typed with other separators than the list shows, or none.
  const QByteArray digits = keyDigits(wanted);
  if (digits.size() < 2)
    return false;
  return containsDigits(rec->szMac, digits) || (family && containsDigits(RowKeyOf(*rec, *family), digits));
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
