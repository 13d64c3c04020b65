#include "finder/InputChecks.h"

#include "core/AnsiCodec.h"
#include "core/RecordText.h"
#include "gui/UserPrompts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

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

namespace {

template <typename Fits>
bool textsFit(QWidget *owner, const QString &caption, const QList<NamedBox> &boxes, Fits fits)
{
  for (const NamedBox &box : boxes) {
    if (fits(box.edit->text()))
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

} // namespace

bool TextsFitCodePage(QWidget *owner, const QString &caption, const QList<NamedBox> &boxes)
{
  return textsFit(owner, caption, boxes, [](const QString &text) { return FitsAnsi(text); });
}

bool TextsFitRecords(QWidget *owner, const QString &caption, const QList<NamedBox> &boxes,
                     const QList<int> &families)
{
  return textsFit(owner, caption, boxes, [&families](const QString &text) {
    return std::all_of(families.begin(), families.end(), [&text](int f) { return RecordHolds(f, text); });
  });
}
