#include "app/DemoNetwork.h"
#include "app/FinderApplication.h"
#include "app/ScreenshotTour.h"
#include "app/SingleInstance.h"
#include "app/WirelessTour.h"
#include "core/AnsiCodec.h"
#include "core/AppConfig.h"
#include "finder/RememberedAccounts.h"
#include "gui/AppTitle.h"
#include "gui/UserPrompts.h"
#include "wizard/DevWizard.h"

#include <QScreen>

int main(int argc, char **argv)
{
  FinderApplication app(argc, argv);
  // The wizard replaces it by language.
  SetApplicationTitle(QStringLiteral("网络摄像机*查找器"));

  SingleInstance instance;
  if (!ClaimSingleInstance(instance))
    return 0;

  const SettingsStore store;
  AppConfig config = AppConfig::Load(store);
  // The account prompts list the labels of the accounts remembered in the keyring here.
  KeepRememberedLabelsIn(store);
  AnsiCodec::instance().setCodePage(config.codePage);

  // --demo: simulated cameras on loopback instead of the network.
  DemoNetwork demo;
  if (app.arguments().contains(QStringLiteral("--demo"))) {
    QString error;
    if (!demo.start(&error)) {
      ShowMsgBox(nullptr, error, QStringLiteral("ipcam-finder --demo"), MsgBox::Ok | MsgBox::IconError);
      return 1;
    }
    // The demo is the site: its adapter is the PC's, and sets keep its cameras on loopback.
    config = demo.openSite(demo.redirect(config));
  }

  // The wizard reads the stored language and start mode itself; closing it ends the program.
  TfrmDev window(config, store);
  if (const QScreen *screen = window.screen())
    window.move(screen->availableGeometry().center() - window.rect().center());
  window.show();

  const QStringList args = app.arguments();
  const qsizetype shot = args.indexOf(QStringLiteral("--screenshot"));
  const QString shotPath = shot > 0 && shot + 1 < args.size() ? args.at(shot + 1) : QString();
  const qsizetype wifi = args.indexOf(QStringLiteral("--wifi"));
  if (wifi > 0 && wifi + 1 < args.size()) {
    ScheduleWirelessClick(window, args.at(wifi + 1), shotPath);
  } else if (!shotPath.isEmpty()) {
    const qsizetype page = args.indexOf(QStringLiteral("--page"));
    ScheduleScreenshot(window, page > 0 && page + 1 < args.size() ? args.at(page + 1) : QString(), shotPath);
  }
  return app.exec();
}
