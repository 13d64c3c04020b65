// The finder's size on a first start: the form's, with room for ten rows of the list.
#include "finder/DevFinder.h"
#include "finder/DeviceListView.h"

#include "ui_DevFinder.h"

#include <algorithm>

QSize TfrmDevFinder::sizeHint() const
{
  QSize size = QWidget::sizeHint();
  if (m_list)
    size.rheight() += std::max(0, m_list->tenRowsHeight() - ui->ListView->sizeHint().height());
  return size;
}
