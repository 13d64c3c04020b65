#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmAuthInput;
}

// Asks for a camera's account before a command goes to it. It only collects the two texts:
// the caller presets the boxes and says whom and what the account is for, runs it modally and
// reads them back on OK. Enter in the password box presses OK, Escape cancels.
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
  // OK: only an account that reaches the camera as typed ends the prompt.
  void accept() override;

protected:
  void showEvent(QShowEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void FormShow();

  bool m_anyText = false;
  std::unique_ptr<Ui::TfrmAuthInput> ui;
};
