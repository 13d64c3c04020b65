#include "wizard/PagePictures.h"

#include "wizard/WizardPictures.h"

#include <QLabel>
#include <QToolButton>

void ShowConnectPictures(const ConnectPictures &pictures, const QString &code)
{
  QString suffix;
  if (code == u"CHS")
    suffix = QStringLiteral("_cs");
  else if (code == u"CHT")
    suffix = QStringLiteral("_ct");
  else if (code == u"ENU" || code == u"KOREA")
    suffix = QStringLiteral("_en");
  else
    return;
  pictures.router.setPixmap(WizardPicture(QStringLiteral("connectrouter") + suffix));
  pictures.computer.setPixmap(WizardPicture(QStringLiteral("connectcomputer") + suffix));
  pictures.portLights.setPixmap(WizardPicture(QStringLiteral("portlights")));
}

void ShowAppPictures(const AppPictures &pictures, const QString &appStoreUrl, const QString &androidAppUrl)
{
  pictures.appleLogo.setPixmap(WizardPicture(QStringLiteral("logo_apple")));
  pictures.androidLogo.setPixmap(WizardPicture(QStringLiteral("logo_android")));
  pictures.appleCode.setIcon(QrPicture(appStoreUrl, 230));
  pictures.androidCode.setIcon(QrPicture(androidAppUrl, 230));
  pictures.appleCode.setToolTip(appStoreUrl);
  pictures.androidCode.setToolTip(androidAppUrl);
}
