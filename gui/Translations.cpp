/*
 * Keeps at most one translator installed: the old one is removed before its replacement loads, and
 * a failed load leaves none, so designed texts show.
 */
#include "gui/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

void InstallLanguage(const QString &code)
{
  static std::unique_ptr<QTranslator> installed;
  if (installed)
    QCoreApplication::removeTranslator(installed.get());
  installed = std::make_unique<QTranslator>();
  // Built into the program from translations/ipcam_<code>.ts.
  if (installed->load(QStringLiteral(":/i18n/ipcam_%1.qm").arg(code)))
    QCoreApplication::installTranslator(installed.get());
  else
    installed.reset();
}
