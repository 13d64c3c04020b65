#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// Message-box types and results, in the numbering the windows' handlers are written in.
namespace MsgBox {
enum Type : unsigned {
  Ok = 0x00,
  OkCancel = 0x01,
  YesNo = 0x04,
  IconError = 0x10,
  IconQuestion = 0x20,
  IconWarning = 0x30,
  IconInformation = 0x40,
};
enum Result : int { IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7 };
} // namespace MsgBox

// What a window cannot do without a person: message boxes, the file-save dialog and opening an
// address in the browser. Production uses Qt; GUI tests install a scripted stand-in.
class UserPrompts
{
public:
  virtual ~UserPrompts() = default;
  // A text taller than the screen scrolls; the buttons stay in sight.
  virtual int messageBox(QWidget *owner, const QString &text, const QString &caption, unsigned type) = 0;
  // A warning the user may go past: a button named `proceed` and Cancel, Cancel the default
  // (Enter and Escape cancel). MsgBox::IdOk when `proceed` was chosen, MsgBox::IdCancel otherwise.
  // `details`, when given, go below the text in a scrolled area (a long list of cameras).
  virtual int warningBox(QWidget *owner, const QString &text, const QString &caption, const QString &proceed,
                         const QString &details = {}) = 0;
  // The chosen path, or empty when cancelled. filter lists the file types (";;"-separated);
  // selectedFilter, when given, names the type to start with and receives the one chosen.
  virtual QString saveFileName(QWidget *owner, const QString &caption, const QString &suggestedName,
                               const QString &filter, QString *selectedFilter = nullptr) = 0;
  virtual bool openUrl(const QUrl &url) = 0;
};

// The prompts in use; Qt's own unless a test installed others.
UserPrompts &Prompts();
// Installs prompts (not owned); nullptr restores Qt's.
void SetPrompts(UserPrompts *prompts);

// The message box with the given owner, text, caption and type; returns the pressed button.
int ShowMsgBox(QWidget *owner, const QString &text, const QString &caption, unsigned type);
