#pragma once

#include <QAbstractItemView>
#include <QString>

// Makes the row whose name column shows `name` the current one, as a user's click does; false
// when no row shows it (or the view has no model yet).
inline bool SelectRowNamed(QAbstractItemView *view, const QString &name, int nameColumn = 1)
{
  QAbstractItemModel *model = view->model();
  for (int r = 0; model && r < model->rowCount(); ++r) {
    if (model->index(r, nameColumn).data().toString() == name) {
      view->setCurrentIndex(model->index(r, 0));
      return true;
    }
  }
  return false;
}
