#pragma once

#include <QString>

class QLabel;
class QToolButton;

// The pictures on the wizard's pages (drawn by WizardPictures.h).

// Page 1's wiring, with captions in the language of `languageCode`; a language without
// pictures of its own leaves the labels as they are.
struct ConnectPictures
{
  QLabel &router, &computer, &portLights;
};
void ShowConnectPictures(const ConnectPictures &pictures, const QString &languageCode);

// The last page's phone apps: their logos, and the QR codes of their addresses (made from the
// settings each time, so a changed address never leaves a stale code) with the address as tip.
struct AppPictures
{
  QLabel &appleLogo, &androidLogo;
  QToolButton &appleCode, &androidCode;
};
void ShowAppPictures(const AppPictures &pictures, const QString &appStoreUrl, const QString &androidAppUrl);
