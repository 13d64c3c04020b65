#include "gui/UserPrompts.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon iconFor(unsigned type)
{
  switch (type & 0xF0) {
  case MsgBox::IconError:
    return QMessageBox::Critical;
  case MsgBox::IconQuestion:
    return QMessageBox::Question;
  case MsgBox::IconWarning:
    return QMessageBox::Warning;
  case MsgBox::IconInformation:
    return QMessageBox::Information;
  default:
    return QMessageBox::NoIcon;
  }
}

class QtPrompts final : public UserPrompts
{
public:
  int messageBox(QWidget *owner, const QString &text, const QString &caption, unsigned type) override
  {
    QMessageBox box(iconFor(type), caption, text, QMessageBox::NoButton, owner);
    // Messages may quote camera texts: never read them as markup. Selectable, so an address or
    // a reason can be copied from them.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    switch (type & 0x0F) {
    case MsgBox::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MsgBox::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel:
      return MsgBox::IdCancel;
    case QMessageBox::Yes:
      return MsgBox::IdYes;
    case QMessageBox::No:
      return MsgBox::IdNo;
    default:
      return MsgBox::IdOk;
    }
  }

  int warningBox(QWidget *owner, const QString &text, const QString &caption, const QString &proceed) override
  {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    QPushButton *go = box.addButton(proceed, QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == go ? MsgBox::IdOk : MsgBox::IdCancel;
  }

  QString saveFileName(QWidget *owner, const QString &caption, const QString &suggestedName,
                       const QString &filter, QString *selectedFilter) override
  {
    return QFileDialog::getSaveFileName(owner, caption, suggestedName, filter, selectedFilter);
  }

  bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

UserPrompts *g_installed = nullptr;

} // namespace

UserPrompts &Prompts()
{
  static QtPrompts qtPrompts;
  return g_installed ? *g_installed : qtPrompts;
}

void SetPrompts(UserPrompts *prompts)
{
  g_installed = prompts;
}

int ShowMsgBox(QWidget *owner, const QString &text, const QString &caption, unsigned type)
{
  return Prompts().messageBox(owner, text, caption, type);
}
