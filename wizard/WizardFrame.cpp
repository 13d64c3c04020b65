#include "wizard/WizardFrame.h"

#include "wizard/DevWizard.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface *wizardFrame(const QString &className, QObject *object)
{
  if (!object || !object->isWidgetType() ||
      className != QLatin1StringView(TfrmDev::staticMetaObject.className()))
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
}

} // namespace

void InstallWizardFrameRole()
{
  static const bool frameRole = (QAccessible::installFactory(&wizardFrame), true);
  Q_UNUSED(frameRole);
}
