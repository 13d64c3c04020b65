#include "app/DemoNetwork.h"
#include "app/FinderApplication.h"
#include "app/SingleInstance.h"
#include "core/AnsiCodec.h"
#include "core/AppConfig.h"
#include "core/Families.h"
#include "core/LanguageCode.h"
#include "discovery/DeviceListModel.h"
#include "finder/DevFinder.h"
#include "gui/ModalSeam.h"
#include "gui/Translations.h"
#include "gui/UserPrompts.h"
#include "wireless/WifiDialog.h"

#include <QAbstractItemView>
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

int main(int argc, char **argv)
{
  FinderApplication app(argc, argv);

  SingleInstance instance;
  if (!ClaimSingleInstance(instance))
    return 0;

  // The finder reads the language the wizard stores (until the wizard is the main window).
  const SettingsStore store;
  SetCurrentLanguageCode(LanguageCodeForIndex(store.readInt(SettingName::Language).value_or(0)));
  InstallLanguage(CurrentLanguageCode());

  AppConfig config = AppConfig::Load(store);
  AnsiCodec::instance().setCodePage(config.codePage);

  // --demo: simulated cameras on loopback instead of the network.
  DemoNetwork demo;
  if (app.arguments().contains(QStringLiteral("--demo"))) {
    QString error;
    if (!demo.start(&error)) {
      ShowMsgBox(nullptr, error, QStringLiteral("ipcam-finder --demo"), MsgBox::Ok | MsgBox::IconError);
      return 1;
    }
    config = demo.redirect(config);
  }

  app.setApplicationDisplayName(QStringLiteral("网络摄像机*查找器"));
  // Until the wizard embeds it, the finder is the main window.
  TfrmDevFinder window(config);
  window.show();

  // --screenshot FILE: after three search cycles, the window as a PNG, then quit (docs/).
  const qsizetype shot = app.arguments().indexOf(QStringLiteral("--screenshot"));
  const qsizetype wifi = app.arguments().indexOf(QStringLiteral("--wifi"));
  if (wifi > 0 && wifi + 1 < app.arguments().size()) {
    const QString code = app.arguments().at(wifi + 1);
    if (shot > 0 && shot + 1 < app.arguments().size()) {
      answerForPicture(app.arguments().at(shot + 1));
      // No camera of that family, or no dialog: the picture is never taken.
      QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(1); });
    }
    QTimer::singleShot(3000, &window, [&window, code] { clickWireless(window, code); });
  } else if (shot > 0 && shot + 1 < app.arguments().size()) {
    const QString path = app.arguments().at(shot + 1);
    QTimer::singleShot(3000, &window, [&window] {
      // With a camera selected, the details pane shows too.
      if (auto *list = window.findChild<QAbstractItemView *>(QStringLiteral("ListView")))
        list->setCurrentIndex(list->model()->index(2, 0));
    });
    QTimer::singleShot(3500, &window, [&window, path] {
      window.grab().save(path);
      QCoreApplication::quit();
    });
  }
  return app.exec();
}
