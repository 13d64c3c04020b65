#include "gui/UserPrompts.h"

#include "gui/MessageDialog.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>

namespace {

class QtPrompts final : public UserPrompts
{
public:
  int messageBox(QWidget *owner, const QString &text, const QString &caption, unsigned type) override
  {
    MessageDialog box(owner, text, caption, type & 0xF0);
    // The buttons of Qt's message box of the type: the first is the default, Escape the last.
    switch (type & 0x0F) {
    case MsgBox::OkCancel:
      box.addStandardButton(QDialogButtonBox::Ok, MsgBox::IdOk, true);
      box.addStandardButton(QDialogButtonBox::Cancel, MsgBox::IdCancel, false, true);
      break;
    case MsgBox::YesNo:
      box.addStandardButton(QDialogButtonBox::Yes, MsgBox::IdYes, true);
      box.addStandardButton(QDialogButtonBox::No, MsgBox::IdNo, false, true);
      break;
    default:
      box.addStandardButton(QDialogButtonBox::Ok, MsgBox::IdOk, true, true);
      break;
    }
    return box.run();
  }

  int warningBox(QWidget *owner, const QString &text, const QString &caption, const QString &proceed,
                 const QString &details) override
  {
    MessageDialog box(owner, text, caption, MsgBox::IconWarning, details);
    box.addButton(proceed, MsgBox::IdOk);
    box.addStandardButton(QDialogButtonBox::Cancel, MsgBox::IdCancel, true, true);
    return box.run();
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
  // Only the pointer is kept, so the object must outlive its use here.
  g_installed = prompts;
}

int ShowMsgBox(QWidget *owner, const QString &text, const QString &caption, unsigned type)
{
  return Prompts().messageBox(owner, text, caption, type);
}
