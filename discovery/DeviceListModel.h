#pragma once

#include "discovery/DeviceList.h"

#include <QAbstractTableModel>
#include <QStringList>

// Shows a DeviceList in a Qt item view: column 0 is the family caption, then the layout's
// cells, decoded from the 8-bit code page. The row's record is reachable through RecordRole.
class DeviceListModel : public QAbstractTableModel, private DeviceListObserver
{
  Q_OBJECT

public:
  static constexpr int RecordRole = Qt::UserRole + 1; // const TDevInfo * as quintptr

  explicit DeviceListModel(DeviceList &list, QObject *parent = nullptr);
  ~DeviceListModel() override;

  void setHeaders(const QStringList &titles);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const TDevInfo *recordAt(int row) const;

private:
  void rowsAboutToBeInserted(int first, int last) override;
  void rowsInserted() override;
  void rowsAboutToBeRemoved(int first, int last) override;
  void rowsRemoved() override;
  void rowChanged(int row) override;
  void aboutToReorder() override;
  void reordered() override;

  DeviceList &m_list;
  QStringList m_headers;
  QModelIndexList m_persistentBefore;
  std::vector<const DeviceRow *> m_persistentRows;
};
