#include "app/WirelessTour.h"

#include "core/Families.h"
#include "discovery/list/DeviceListModel.h"
#include "finder/DevFinder.h"
#include "gui/ModalSeam.h"
#include "wireless/WifiDialog.h"
#include "wizard/DevWizard.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

// Runs the event loop until the dialog's exchange with the camera ended (bounded).
bool waitIdle(const TWifiDialog &dialog)
{
  const QDeadlineTimer deadline(15000);
  while (dialog.isWaiting() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  return !dialog.isWaiting();
}

// With --screenshot: the account prompt answered with the demo cameras' account, and the
// family's dialog, once it has read the camera, scanned and a network is chosen, saved as the
// picture. The program ends after it.
void answerForPicture(const QString &path)
{
  SetNextModalAnswer([](QDialog &prompt) {
    prompt.findChild<QLineEdit *>(QStringLiteral("edtpwd"))->setText(QStringLiteral("admin"));
    prompt.findChild<QPushButton *>(QStringLiteral("btnok"))->click();
    return int(QDialog::Accepted);
  });
  SetNextModalAnswer([path](QDialog &d) {
    auto &dialog = static_cast<TWifiDialog &>(d);
    if (waitIdle(dialog)) {
      d.findChild<QPushButton *>(QStringLiteral("btnsearch"))->click();
      if (waitIdle(dialog))
        if (auto *list = d.findChild<QListWidget *>())
          list->setCurrentRow(1);
    }
    d.grab().save(path);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return int(QDialog::Rejected);
  });
}

// --wifi FAMILY: the wireless button on the family's first camera, as a user clicks it.
void clickWireless(TfrmDevFinder &window, const QString &code)
{
  auto *list = window.findChild<QAbstractItemView *>(QStringLiteral("ListView"));
  QAbstractItemModel *model = list->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    const QModelIndex index = model->index(row, 0);
    const auto *rec =
        reinterpret_cast<const TDevInfo *>(index.data(DeviceListModel::RecordRole).value<quintptr>());
    const FamilyInfo *family = rec ? FindFamily(rec->nDevType) : nullptr;
    if (family && QLatin1StringView(family->code) == code) {
      list->setCurrentIndex(index);
      window.findChild<QPushButton *>(QStringLiteral("btnsetwifi"))->click();
      return;
    }
  }
}

} // namespace

void ScheduleWirelessClick(TfrmDev &wizard, const QString &family, const QString &screenshotPath)
{
  TfrmDev *w = &wizard;
  if (!screenshotPath.isEmpty()) {
    answerForPicture(screenshotPath);
    // No camera of that family, or no dialog: the picture is never taken.
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(1); });
  }
  QTimer::singleShot(0, w, [w] { w->btnadvanceClick(); });
  QTimer::singleShot(3000, w, [w, family] {
    if (TfrmDevFinder *finder = w->ActiveFinder())
      clickWireless(*finder, family);
  });
}
