#include "finder/SweepStatus.h"

#include "discovery/search/TargetSweep.h"

#include <QCoreApplication>

QString SweepStatusText(const TargetSweep &sweep)
{
  const quint64 total = sweep.addressCount();
  if (total == 0)
    return {};
  // The window's texts, translated in its context.
  if (sweep.roundsDone() == 0)
    return QCoreApplication::translate("TfrmDevFinder", "按地址查找: 已询问 %1 / %2 个地址")
        .arg(sweep.addressesAsked())
        .arg(total);
  return QCoreApplication::translate("TfrmDevFinder", "按地址查找: %1 个地址都已询问, 仍在继续").arg(total);
}
