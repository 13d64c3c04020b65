#include "gui/OpenAddress.h"

#include "gui/UserPrompts.h"

#include <QCoreApplication>
#include <QUrl>

void OpenAddress(QWidget *owner, const QUrl &url, const QString &caption)
{
  if (Prompts().openUrl(url))
    return;
  ShowMsgBox(
      owner,
      QCoreApplication::translate("OpenAddress", "没有可以打开的浏览器。请把这个地址复制到浏览器中:\n\n%1")
          .arg(url.toDisplayString()),
      caption, MsgBox::Ok | MsgBox::IconWarning);
}
