#include "finder/AuthInput.h"

#include "finder/InputChecks.h"
#include "finder/PromptKeys.h"
#include "gui/TitleWidth.h"

#include "ui_AuthInput.h"

#include <QKeyEvent>

TfrmAuthInput::TfrmAuthInput(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmAuthInput>())
{
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  KeepTitleWhole(*this);
  connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmAuthInput::~TfrmAuthInput() = default;

void TfrmAuthInput::preset(const QString &user, const QString &password)
{
  ui->edUser->setText(user);
  ui->edPwd->setText(password);
}

void TfrmAuthInput::setRequest(const QString &text)
{
  ui->lblFor->setText(text);
}

void TfrmAuthInput::acceptAnyText()
{
  m_anyText = true;
  ui->edUser->setMaxLength(32767);
  ui->edPwd->setMaxLength(32767);
}

QString TfrmAuthInput::user() const
{
  return ui->edUser->text();
}

QString TfrmAuthInput::password() const
{
  return ui->edPwd->text();
}

void TfrmAuthInput::showEvent(QShowEvent *event)
{
  FormShow();
  QDialog::showEvent(event);
}

void TfrmAuthInput::FormShow()
{
  // The texts of the language in use each time it shows (the translator decides which).
  ui->retranslateUi(this);
}

void TfrmAuthInput::keyPressEvent(QKeyEvent *event)
{
  if (!AccountPromptKey(*this, *event, *ui->edUser, *ui->edPwd, *ui->btnOK))
    QDialog::keyPressEvent(event);
}

void TfrmAuthInput::accept()
{
  if (m_anyText || TextsFitCodePage(this, windowTitle(), {{ui->edUser, ui->Label1}, {ui->edPwd, ui->Label2}}))
    QDialog::accept();
}
