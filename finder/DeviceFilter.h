#pragma once

#include "discovery/list/ListColumns.h"

#include <QList>
#include <QSortFilterProxyModel>
#include <QString>

class DeviceListModel;

// The finder's list as the user narrows it: rows whose family, name, address or MAC contain
// the typed text (ignoring case; a MAC or device ID also with other separators or none) stay,
// and only the chosen columns are there at all (so assistive technology reads what is shown,
// not the columns left out). Rows keep the list's own order (the list view holds a sort by
// sorting the list itself), and rows whose camera stopped answering are shown dimmed and read
// out as such.
class DeviceFilter : public QSortFilterProxyModel
{
  Q_OBJECT

public:
  explicit DeviceFilter(DeviceListModel &source, QObject *parent = nullptr);

  void setText(const QString &text);
  QString text() const { return m_text; }
  // Whether the list's row contains the text (after trimming; every row contains none).
  bool matches(int sourceRow, const QString &text) const;
  // The list's columns shown, in the list's order (those shown always, whatever is asked).
  void setColumns(QList<int> columns);
  const QList<int> &columns() const { return m_columns; }
  // The list's column shown in a column here, -1 for none.
  int sourceColumn(int column) const
  {
    return column >= 0 && column < m_columns.size() ? m_columns[column] : -1;
  }

  // What a screen reader adds to a row whose camera no longer answers.
  void setMissingText(const QString &text) { m_missingText = text; }

  QVariant data(const QModelIndex &index, int role) const override;

protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
  bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;

private:
  DeviceListModel &m_source;
  QString m_text;
  QString m_missingText;
  QList<int> m_columns = ColumnsShownAtFirst(ListLayout::Finder);
};
