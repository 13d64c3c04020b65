#include "app/DemoNetwork.h"
#include "app/FinderApplication.h"
#include "app/SingleInstance.h"
#include "core/AnsiCodec.h"
#include "core/AppConfig.h"
#include "core/LanguageCode.h"
#include "finder/DevFinder.h"
#include "gui/Translations.h"
#include "gui/UserPrompts.h"

#include <QAbstractItemView>
#include <QTimer>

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
  if (shot > 0 && shot + 1 < app.arguments().size()) {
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
