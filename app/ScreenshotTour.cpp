#include "app/ScreenshotTour.h"

#include "gui/ModalSeam.h"
#include "wizard/DevWizard.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

namespace {

// Selects the third camera of a list, so that details and page 3 have something to show.
void selectCamera(QWidget &window, const char *listName)
{
  if (auto *list = window.findChild<QAbstractItemView *>(QLatin1StringView(listName)))
    if (list->model() && list->model()->rowCount() > 2)
      list->setCurrentIndex(list->model()->index(2, 0));
}

void saveAndQuit(QWidget &window, const QString &path)
{
  window.grab().save(path);
  QCoreApplication::quit();
}

// Once the access check has ended (bounded: it gives up after its attempts), then `then`.
void afterCheck(TfrmDev &wizard, std::function<void()> then, int pollsLeft = 600)
{
  if (!wizard.isChecking() || pollsLeft == 0) {
    then();
    return;
  }
  QTimer::singleShot(100, &wizard, [&wizard, then, pollsLeft] { afterCheck(wizard, then, pollsLeft - 1); });
}

} // namespace

void ScheduleScreenshot(TfrmDev &wizard, const QString &page, const QString &path)
{
  TfrmDev *w = &wizard;
  if (page == u"advanced") {
    QTimer::singleShot(0, w, [w] { w->btnadvanceClick(); });
    QTimer::singleShot(3000, w, [w] { selectCamera(*w, "ListView"); });
    QTimer::singleShot(3500, w, [w, path] { saveAndQuit(*w, path); });
    return;
  }
  const int step = page == u"manual" ? 3 : page.toInt();
  if (step <= 0) {
    QTimer::singleShot(500, w, [w, path] { saveAndQuit(*w, path); });
    return;
  }
  QTimer::singleShot(0, w, [w, step] {
    w->btngeniusmodeClick();
    if (step >= 2)
      w->btnNextClick();
  });
  if (step == 1) {
    QTimer::singleShot(500, w, [w, path] { saveAndQuit(*w, path); });
    return;
  }
  QTimer::singleShot(3000, w, [w, step, page, path] {
    selectCamera(*w, "lvdata");
    if (step == 2) {
      saveAndQuit(*w, path);
      return;
    }
    w->btnNextClick();
    afterCheck(*w, [w, step, page, path] {
      if (page == u"manual") {
        SetNextModalAnswer([path](QDialog &dialog) {
          dialog.grab().save(path);
          return int(QDialog::Rejected);
        });
        w->btnManualSetClick();
        QCoreApplication::quit();
        return;
      }
      if (step == 4)
        w->btnNextClick();
      saveAndQuit(*w, path);
    });
  });
}
