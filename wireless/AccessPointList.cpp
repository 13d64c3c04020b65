/*
 * Fills an access-point list and paints each row's signal at its right edge. FillAccessPoints
 * stores the formatted signal under a role of its own, and the delegate that ShowSignals installs
 * reads it back when it measures and paints. The item text therefore stays the row's own, and a
 * row without a signal is painted the standard way.
 */
#include "wireless/AccessPointList.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The signal's text, drawn by the delegate (the display text stays the row's own).
constexpr int kSignalRole = Qt::UserRole + 1;
constexpr int kSignalMargin = 6;

class SignalDelegate final : public QStyledItemDelegate
{
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
  {
    const QString signal = index.data(kSignalRole).toString();
    if (signal.isEmpty())
      return QStyledItemDelegate::paint(painter, option, index);
    // This copy, filled from the index, serves the background and the signal; the base paint gets
    // a fresh one because it does its own filling.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // The row's background and selection span it whole; its text leaves room for the signal.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    QStyleOptionViewItem left = option;
    // With a signal 30 pixels wide, room is 42: the text stops 42 short of the edge, the signal
    // ends 6 short of it, and 6 stay between them.
    left.rect.setRight(option.rect.right() - room(opt, signal));
    QStyledItemDelegate::paint(painter, left, index);
    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(
        opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                          selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(opt.rect.adjusted(0, 0, -kSignalMargin, 0), Qt::AlignRight | Qt::AlignVCenter, signal);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
  {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString signal = index.data(kSignalRole).toString();
    // Without this the row would be measured for its text alone and the two would compete for
    // width.
    if (!signal.isEmpty())
      size.rwidth() += room(option, signal);
    return size;
  }

private:
  static int room(const QStyleOptionViewItem &option, const QString &signal)
  {
    return option.fontMetrics.horizontalAdvance(signal) + 2 * kSignalMargin;
  }
};

} // namespace

void ShowSignals(QListWidget *list)
{
  // setItemDelegate() takes no ownership, so the list is made the parent and deletes it.
  list->setItemDelegate(new SignalDelegate(list));
}

QString SignalText(int signal)
{
  // 70 gives 70%, -55 gives -55 dBm and 130 stays 130.
  if (signal >= 0 && signal <= 100)
    return QStringLiteral("%1%").arg(signal);
  if (signal < 0)
    return QStringLiteral("%1 dBm").arg(signal);
  return QString::number(signal);
}

void FillAccessPoints(QListWidget *list, const QList<AccessPointRow> &rows)
{
  list->clear();
  for (const AccessPointRow &row : rows) {
    auto *item = new QListWidgetItem(row.text, list);
    if (!row.signal)
      continue;
    const QString signal = SignalText(*row.signal);
    item->setData(kSignalRole, signal);
    // In the texts the dialogs share.
    item->setToolTip(QCoreApplication::translate("TWifiDialog", "Signal strength: %1").arg(signal));
    item->setData(Qt::AccessibleTextRole,
                  QCoreApplication::translate("TWifiDialog", "%1, signal strength %2").arg(row.text, signal));
  }
}
