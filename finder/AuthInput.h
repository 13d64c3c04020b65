#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmAuthInput;
}

// Asks for a camera's account before a command goes to it. It only collects the two texts:
// the caller presets the boxes and says whom and what the account is for, runs it modally and
// reads them back on OK. Enter in the password box presses OK, Escape cancels.
// Accounts remembered in the system's keyring are offered by their labels ("Remembered"):
// choosing one fills the boxes from the keyring. "Remember as" keeps the account typed in the
// keyring under the label given, on OK; where the keyring cannot keep it, the prompt says so
// (within the keyring's bounded wait) and the account is used all the same, in memory only.
class TfrmAuthInput : public QDialog
{
  Q_OBJECT

public:
  explicit TfrmAuthInput(QWidget *parent = nullptr);
  ~TfrmAuthInput() override;

  void preset(const QString &user, const QString &password);
  // The camera (or a batch's cameras) and the purpose, above the boxes.
  void setRequest(const QString &text);
  // For an account that travels as UTF-8 (any text, any length): no 13-character limit and no
  // code-page check.
  void acceptAnyText();
  QString user() const;
  QString password() const;

public Q_SLOTS:
  // OK: only an account that reaches the camera as typed ends the prompt, after the keyring
  // kept it where "Remember as" asks it to.
  void accept() override;
  void reject() override;

protected:
  void showEvent(QShowEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void FormShow();
  void rememberedChosen(int index);
  // The keyring's answer came, or the wait for it ended: the buttons work again.
  void setWaiting(bool waiting);
  void say(const QString &text);

  bool m_anyText = false;
  bool m_waiting = false; // for the keyring: OK and Cancel wait too
  std::unique_ptr<Ui::TfrmAuthInput> ui;
};
