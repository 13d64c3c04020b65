#pragma once

#include <QSortFilterProxyModel>
#include <QString>

class DeviceListModel;

// The finder's list as the user narrows it: rows whose family, name, address or MAC contain
// the typed text (ignoring case) stay. Rows keep the list's own order (its sort is one-shot),
// and rows whose camera stopped answering are shown dimmed and read out as such.
class DeviceFilter : public QSortFilterProxyModel
{
  Q_OBJECT

public:
  explicit DeviceFilter(DeviceListModel &source, QObject *parent = nullptr);

  void setText(const QString &text);
  QString text() const { return m_text; }
  // Whether the list's row contains the text (after trimming; every row contains none).
  bool matches(int sourceRow, const QString &text) const;
  // What a screen reader adds to a row whose camera no longer answers.
  void setMissingText(const QString &text) { m_missingText = text; }

  QVariant data(const QModelIndex &index, int role) const override;

protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
  DeviceListModel &m_source;
  QString m_text;
  QString m_missingText;
};
