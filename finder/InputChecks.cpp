/*
 * Checks typed texts before they are sent: boxes are tried in list order, and the first one that
 * does not fit ends the check, so the user sees one warning at a time.
 */
#include "finder/InputChecks.h"

#include "core/AnsiCodec.h"
#include "gui/UserPrompts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

QString FieldName(const QLabel *label)
{
  QString name = label->text();
  name.remove(u'&');
  // Closing marks go one by one in whatever order they stand: "&Name : " loses its ampersand, then
  // space, colon and space, and ends as "Name".
  while (name.endsWith(u':') || name.endsWith(u'：') || name.endsWith(u' '))
    name.chop(1);
  return name;
}

bool TextsFitCodePage(QWidget *owner, const QString &caption, const QList<NamedBox> &boxes)
{
  for (const NamedBox &box : boxes) {
    if (FitsAnsi(box.edit->text()))
      continue;
    ShowMsgBox(owner,
               QCoreApplication::translate("InputChecks", "%1 含有代码页 %2 无法表示的字符")
                   .arg(FieldName(box.label), AnsiCodec::instance().codePageName()),
               caption, MsgBox::Ok | MsgBox::IconWarning);
    box.edit->setFocus();
    return false;
  }
  return true;
}
