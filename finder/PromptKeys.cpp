#include "finder/PromptKeys.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

bool AccountPromptKey(QDialog &prompt, QKeyEvent &event, QLineEdit &user, QLineEdit &password,
                      QAbstractButton &ok)
{
  switch (event.key()) {
  case Qt::Key_Escape:
    event.accept();
    prompt.reject();
    return true;
  case Qt::Key_Return:
  case Qt::Key_Enter: {
    event.accept();
    QWidget *focus = prompt.focusWidget();
    if (focus == &user)
      password.setFocus(Qt::TabFocusReason);
    else if (auto *button = qobject_cast<QAbstractButton *>(focus); button && button->isEnabled())
      button->click();
    else
      // OK checks the account before it ends the prompt.
      ok.click();
    return true;
  }
  default:
    return false;
  }
}
