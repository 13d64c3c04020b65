#include "gui/AppTitle.h"

#include <QAccessible>
#include <QAccessibleApplication>
#include <QCoreApplication>

namespace {

QString &storedTitle()
{
  static QString title;
  return title;
}

// The program as screen readers see it, named by its title rather than by its file name.
class TitledApplication final : public QAccessibleApplication
{
public:
  QString text(QAccessible::Text t) const override
  {
    return t == QAccessible::Name ? ApplicationTitle() : QAccessibleApplication::text(t);
  }
};

QAccessibleInterface *titledApplication(const QString &, QObject *object)
{
  return object && object == QCoreApplication::instance() ? new TitledApplication : nullptr;
}

} // namespace

QString ApplicationTitle()
{
  const QString &title = storedTitle();
  return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

void SetApplicationTitle(const QString &title)
{
  // Before the first query of the program's interface, which is kept once made.
  static const bool installed = (QAccessible::installFactory(&titledApplication), true);
  Q_UNUSED(installed);
  storedTitle() = title;
}
