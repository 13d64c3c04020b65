#include "finder/Authority.h"

#include "finder/InputChecks.h"
#include "finder/PromptKeys.h"

#include "ui_Authority.h"

#include <QKeyEvent>

Tfrmauthority::Tfrmauthority(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::Tfrmauthority>())
{
  ui->setupUi(this);
  FormCreate();
}

Tfrmauthority::~Tfrmauthority() = default;

void Tfrmauthority::FormCreate()
{
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  ApplyLanguage();
  // The call is virtual and lands in the accept below, so OK cannot skip the text check.
  connect(ui->btnok, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->btncancel, &QPushButton::clicked, this, &QDialog::reject);
  ui->edtpwd->setFocus();
}

void Tfrmauthority::ApplyLanguage()
{
  // Set once: the prompt keeps the language it was created in.
  ui->retranslateUi(this);
}

void Tfrmauthority::preset(const QString &user, const QString &password)
{
  ui->edtuser->setText(user);
  ui->edtpwd->setText(password);
}

void Tfrmauthority::setRequest(const QString &text)
{
  ui->lblFor->setText(text);
}

QString Tfrmauthority::user() const
{
  return ui->edtuser->text();
}

QString Tfrmauthority::password() const
{
  return ui->edtpwd->text();
}

void Tfrmauthority::keyPressEvent(QKeyEvent *event)
{
  FormKeyPress(event);
}

void Tfrmauthority::FormKeyPress(QKeyEvent *event)
{
  if (!AccountPromptKey(*this, *event, *ui->edtuser, *ui->edtpwd, *ui->btnok))
    QDialog::keyPressEvent(event);
}

void Tfrmauthority::accept()
{
  // Both texts are checked on each OK, and a failed check leaves the prompt open.
  if (TextsFitCodePage(this, windowTitle(), {{ui->edtuser, ui->lbl1}, {ui->edtpwd, ui->lbl2}}))
    QDialog::accept();
}
