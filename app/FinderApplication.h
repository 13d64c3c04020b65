#pragma once

#include <QApplication>

// The application object: an error that escapes an event handler is discarded and the
// program carries on, so one strange reply or click never ends the session.
class FinderApplication : public QApplication
{
public:
  FinderApplication(int &argc, char **argv);
  bool notify(QObject *receiver, QEvent *event) override;
};
