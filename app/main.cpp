#include "app/FinderApplication.h"
#include "app/PlaceholderWindow.h"
#include "app/SingleInstance.h"
#include "core/AnsiCodec.h"
#include "core/AppConfig.h"

int main(int argc, char **argv)
{
  FinderApplication app(argc, argv);

  SingleInstance instance;
  if (!ClaimSingleInstance(instance))
    return 0;

  const AppConfig config = AppConfig::Load(SettingsStore());
  AnsiCodec::instance().setCodePage(config.codePage);

  app.setApplicationDisplayName(QStringLiteral("网络摄像机*查找器"));
  PlaceholderWindow window;
  window.setWindowTitle(QStringLiteral("网络摄像机*查找器"));
  window.show();
  return app.exec();
}
