#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Tfrmauthority;
}

// Asks for a camera's account before its wireless settings open. It only collects the two
// texts: the caller presets the boxes and says whom and what the account is for, runs it
// modally and reads them back on OK. Enter in the user box moves to the password box, Enter in
// the password box presses OK, Escape cancels.
class Tfrmauthority : public QDialog
{
  Q_OBJECT

public:
  explicit Tfrmauthority(QWidget *parent = nullptr);
  ~Tfrmauthority() override;

  void preset(const QString &user, const QString &password);
  // The camera and the purpose, above the boxes.
  void setRequest(const QString &text);
  QString user() const;
  QString password() const;

public Q_SLOTS:
  // OK: only an account that reaches the camera as typed ends the prompt.
  void accept() override;

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  void FormCreate();
  void ApplyLanguage();
  void FormKeyPress(QKeyEvent *event);

  std::unique_ptr<Ui::Tfrmauthority> ui;
};
