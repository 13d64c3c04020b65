#include "app/ScreenshotTour.h"

#include "finder/BatchSetDialog.h"
#include "finder/DevFinder.h"
#include "gui/MessageDialog.h"
#include "gui/ModalSeam.h"
#include "wizard/DevWizard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// Selects the third camera of a list, so that details and page 3 have something to show.
void selectCamera(QWidget &window, const char *listName)
{
  if (auto *list = window.findChild<QAbstractItemView *>(QLatin1StringView(listName)))
    if (list->model() && list->model()->rowCount() > 2)
      list->setCurrentIndex(list->model()->index(2, 0));
}

// Selects the first camera whose family column reads `caption`, answering the account prompt
// its selection may bring with `password`.
void selectFamily(QWidget &window, const QString &caption, const QString &password)
{
  auto *list = window.findChild<QAbstractItemView *>(QStringLiteral("ListView"));
  if (!list || !list->model())
    return;
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    if (list->model()->index(row, 0).data().toString() != caption)
      continue;
    SetNextModalAnswer([password](QDialog &dialog) {
      for (QLineEdit *box : dialog.findChildren<QLineEdit *>())
        if (box->echoMode() == QLineEdit::Password)
          box->setText(password);
      dialog.accept();
      return dialog.result();
    });
    list->setCurrentIndex(list->model()->index(row, 0));
    // Choosing a row never prompts: the pane's "Log in…" asks for the account.
    QTimer::singleShot(500, &window, [&window] {
      if (auto *login = window.findChild<QPushButton *>(QStringLiteral("btnLogin"));
          login && login->isEnabled())
        login->click();
    });
    return;
  }
}

void saveAndQuit(QWidget &window, const QString &path)
{
  window.grab().save(path);
  QCoreApplication::quit();
}

// Once the access check has ended (bounded: it gives up after its attempts), then `then`.
void afterCheck(TfrmDev &wizard, const std::function<void()> &then, int pollsLeft = 600)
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
  if (page == u"advanced-onvif") {
    // A standard camera chosen: its details as read with the account.
    QTimer::singleShot(0, w, [w] { w->btnadvanceClick(); });
    QTimer::singleShot(3000, w, [w] { selectFamily(*w, QStringLiteral("ONVIF"), QStringLiteral("admin")); });
    QTimer::singleShot(5000, w, [w, path] { saveAndQuit(*w, path); });
    return;
  }
  if (page == u"advanced-streams") {
    // The same camera's "Streams" tab: its profiles and its snapshot, read with the account.
    QTimer::singleShot(0, w, [w] { w->btnadvanceClick(); });
    QTimer::singleShot(3000, w, [w] { selectFamily(*w, QStringLiteral("ONVIF"), QStringLiteral("admin")); });
    QTimer::singleShot(5000, w, [w] {
      // A tab's page sits in the tab widget's stack.
      auto *streams = w->findChild<QWidget *>(QStringLiteral("tabStreams"));
      QWidget *stack = streams ? streams->parentWidget() : nullptr;
      if (auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr)
        tabs->setCurrentWidget(streams);
    });
    QTimer::singleShot(8000, w, [w, path] { saveAndQuit(*w, path); });
    return;
  }
  if (page == u"advanced-targets") {
    // The search-address dialog with a list typed in, then cancelled: nothing is stored and
    // nothing is swept.
    QTimer::singleShot(0, w, [w] { w->btnadvanceClick(); });
    QTimer::singleShot(1000, w, [w, path] {
      SetNextModalAnswer([path](QDialog &dialog) {
        if (auto *list = dialog.findChild<QPlainTextEdit *>(QStringLiteral("edtTargets")))
          list->setPlainText(QStringLiteral("198.51.100.0/24\n10.1.3.7\n10.20.0.1-10.20.0.40"));
        dialog.grab().save(path);
        return int(QDialog::Rejected);
      });
      if (TfrmDevFinder *finder = w->ActiveFinder())
        if (auto *button = finder->findChild<QPushButton *>(QStringLiteral("btntargets")))
          button->click();
      QCoreApplication::quit();
    });
    return;
  }
  if (page == u"advanced-batch") {
    // "Set addresses…" on every demo camera, run for real (the demo's cameras move): the plan
    // and each camera's result, grabbed once the batch has ended.
    QTimer::singleShot(0, w, [w] { w->btnadvanceClick(); });
    QTimer::singleShot(3000, w, [w, path] {
      TfrmDevFinder *finder = w->ActiveFinder();
      auto *list = finder ? finder->findChild<QAbstractItemView *>(QStringLiteral("ListView")) : nullptr;
      if (!list) {
        QCoreApplication::quit();
        return;
      }
      finder->ListViewColumnClick(2);
      list->selectAll();
      SetNextModalAnswer([path](QDialog &dialog) {
        auto set = [&dialog](const char *name, const QString &text) {
          if (auto *box = dialog.findChild<QLineEdit *>(QLatin1StringView(name)))
            box->setText(text);
        };
        set("edStart", QStringLiteral("127.0.0.21"));
        set("edMask", QStringLiteral("255.255.255.0"));
        set("edGateway", QStringLiteral("127.0.0.254"));
        set("edDns1", QStringLiteral("127.0.0.53"));
        set("edName", QStringLiteral("Cam-{n}"));
        dialog.findChild<QPushButton *>(QStringLiteral("btnPreview"))->click();
        // One account prompt per family that needs one: the demo's cameras take admin/admin.
        for (int i = 0; i < 5; ++i)
          SetNextModalAnswer([](QDialog &prompt) {
            for (QLineEdit *box : prompt.findChildren<QLineEdit *>())
              if (box->echoMode() == QLineEdit::Password)
                box->setText(QStringLiteral("admin"));
            prompt.accept();
            return prompt.result();
          });
        // Within the demo's subnet no check should warn; should one, the tour goes past it as a
        // user would rather than hang.
        auto *pastWarnings = new QTimer(&dialog);
        QObject::connect(pastWarnings, &QTimer::timeout, &dialog, [] {
          for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<MessageDialog *>(top); box && box->isVisible())
              if (auto *buttons = box->findChild<QDialogButtonBox *>())
                for (QAbstractButton *b : buttons->buttons())
                  if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole ||
                      buttons->buttonRole(b) == QDialogButtonBox::YesRole)
                    return b->click();
        });
        pastWarnings->start(100);
        dialog.findChild<QPushButton *>(QStringLiteral("btnSet"))->click();
        auto *batch = static_cast<BatchSetDialog *>(&dialog);
        QElapsedTimer waited;
        waited.start();
        while ((!batch->run() || batch->isRunning()) && waited.elapsed() < 60000)
          QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ClearModalAnswers();
        dialog.grab().save(path);
        return int(QDialog::Rejected);
      });
      if (auto *button = finder->findChild<QToolButton *>(QStringLiteral("spbSetAddresses")))
        button->click();
      QCoreApplication::quit();
    });
    return;
  }
  if (page == u"advanced-wide") {
    // The finder maximised, with further columns shown and a filter typed: the list as an
    // installer with many cameras uses it.
    QTimer::singleShot(0, w, [w] {
      w->btnadvanceClick();
      w->showMaximized();
    });
    QTimer::singleShot(3000, w, [w] {
      TfrmDevFinder *finder = w->ActiveFinder();
      if (!finder)
        return;
      for (int column : {3, 4, 5, 6, 7, 8})
        if (auto *action = finder->findChild<QAction *>(QStringLiteral("actColumn%1").arg(column)))
          action->setChecked(true);
      finder->ListViewColumnClick(2);
      if (auto *filter = finder->findChild<QLineEdit *>(QStringLiteral("edtFilter")))
        filter->setText(QStringLiteral("k")); // families K9 and K5, and Dock
      selectCamera(*w, "ListView");
    });
    QTimer::singleShot(3500, w, [w, path] { saveAndQuit(*w, path); });
    return;
  }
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
