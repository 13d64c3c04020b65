/*
 * Wraps Qt's event delivery so that an exception from a handler counts as an unhandled event.
 */
#include "app/FinderApplication.h"

#include <exception>

FinderApplication::FinderApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool FinderApplication::notify(QObject *receiver, QEvent *event)
{
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    return false;
  }
}
