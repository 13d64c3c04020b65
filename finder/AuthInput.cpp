#include "finder/AuthInput.h"

#include "finder/InputChecks.h"
#include "finder/PromptKeys.h"
#include "finder/RememberedAccounts.h"
#include "gui/TitleWidth.h"
#include "gui/UserPrompts.h"
#include "keyring/Keyring.h"

#include "ui_AuthInput.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// The keyring's words (the form's own tr() would look them up under the form).
QString KeyringText(const char *text)
{
  return QCoreApplication::translate("AccountKeyring", text);
}

// Why the keyring gave no answer, or a wrong one, as a sentence.
QString KeyringWhy(const KeyringResult &r)
{
  if (!KeyringBuiltIn())
    return KeyringText("这个系统没有钥匙环。");
  switch (r.status) {
  case KeyringStatus::NoKeyring:
    return KeyringText("没有钥匙环服务在 2 秒内应答。");
  case KeyringStatus::Denied:
    return KeyringText("钥匙环拒绝了访问: %1").arg(r.detail);
  case KeyringStatus::Done:
  case KeyringStatus::NotFound:
  case KeyringStatus::Failed:
    break;
  }
  return KeyringText("钥匙环无法使用: %1").arg(r.detail);
}

} // namespace

TfrmAuthInput::TfrmAuthInput(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmAuthInput>())
{
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  KeepTitleWhole(*this);
  connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui->chkRemember, &QCheckBox::toggled, ui->edLabel, &QWidget::setEnabled);
  const QStringList labels = RememberedLabels();
  ui->cbbRemembered->addItems(labels);
  ui->cbbRemembered->setCurrentIndex(-1);
  ui->lblRemembered->setVisible(!labels.isEmpty());
  ui->cbbRemembered->setVisible(!labels.isEmpty());
  connect(ui->cbbRemembered, &QComboBox::activated, this, &TfrmAuthInput::rememberedChosen);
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
  if (m_waiting)
    return;
  if (!m_anyText &&
      !TextsFitCodePage(this, windowTitle(), {{ui->edUser, ui->Label1}, {ui->edPwd, ui->Label2}}))
    return;
  if (!ui->chkRemember->isChecked())
    return QDialog::accept();
  const QString label = ui->edLabel->text().trimmed();
  if (!KeyringLabelProblem(label).isEmpty()) {
    say(KeyringText("请输入记住这个账号所用的名称 (例如现场的名称)。"));
    ui->edLabel->setFocus();
    return;
  }
  setWaiting(true);
  StoreInKeyring(label, {user(), password()}, *this, [this, label](const KeyringResult &r) {
    setWaiting(false);
    if (r.ok())
      AddRememberedLabel(label);
    else
      say(KeyringWhy(r) + u' ' + KeyringText("这个账号只保存在内存中, 直到程序关闭。"));
    QDialog::accept();
  });
}

void TfrmAuthInput::reject()
{
  if (!m_waiting)
    QDialog::reject();
}

void TfrmAuthInput::rememberedChosen(int index)
{
  const QString label = ui->cbbRemembered->itemText(index);
  if (m_waiting || label.isEmpty())
    return;
  setWaiting(true);
  ReadFromKeyring(label, *this, [this, label](const KeyringResult &r) {
    setWaiting(false);
    if (r.ok()) {
      ui->edUser->setText(r.account.user);
      ui->edPwd->setText(r.account.password);
      ui->edPwd->setFocus();
      return;
    }
    if (r.status == KeyringStatus::NotFound) {
      DropRememberedLabel(label);
      say(KeyringText("钥匙环里没有名为 \"%1\" 的账号。").arg(label));
    } else {
      say(KeyringText("无法从钥匙环读取 \"%1\": %2").arg(label, KeyringWhy(r)));
    }
    ui->cbbRemembered->setCurrentIndex(-1);
  });
}

void TfrmAuthInput::setWaiting(bool waiting)
{
  m_waiting = waiting;
  for (QWidget *w : {static_cast<QWidget *>(ui->btnOK), static_cast<QWidget *>(ui->btnCancel),
                     static_cast<QWidget *>(ui->cbbRemembered)})
    w->setEnabled(!waiting);
  if (waiting)
    setCursor(Qt::BusyCursor);
  else
    unsetCursor();
}

void TfrmAuthInput::say(const QString &text)
{
  ShowMsgBox(this, text, windowTitle(), MsgBox::Ok | MsgBox::IconWarning);
}
