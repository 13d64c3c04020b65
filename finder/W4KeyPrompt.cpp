#include "finder/W4KeyPrompt.h"

#include "core/AppConfig.h"
#include "core/SettingsStore.h"
#include "discovery/search/SearchSession.h"
#include "gui/ModalSeam.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString tr(const char *text)
{
  return QCoreApplication::translate("W4KeyPrompt", text);
}

} // namespace

bool AskW4Key(QWidget &owner, SearchSession &session, SettingsStore &store, bool needed)
{
  QDialog dialog(&owner);
  dialog.setObjectName(QStringLiteral("dlgW4Key"));
  dialog.setWindowTitle(tr("W4 密钥"));
  auto *layout = new QVBoxLayout(&dialog);
  auto *text = new QLabel(needed ? tr("设置 W4 摄像机需要与摄像机共用的密钥 (16 位十六进制数字)。")
                                 : tr("与 W4 摄像机共用的密钥 (16 位十六进制数字):"),
                          &dialog);
  text->setWordWrap(true);
  layout->addWidget(text);
  auto *box = new QLineEdit(&dialog);
  box->setObjectName(QStringLiteral("edtW4Key"));
  box->setEchoMode(QLineEdit::Password);
  box->setMaxLength(32);
  box->setAccessibleName(tr("W4 密钥"));
  text->setBuddy(box);
  layout->addWidget(box);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setEnabled(false);
  ok->setToolTip(tr("请输入 16 位十六进制数字 (0-9, A-F)"));
  layout->addWidget(buttons);
  QObject::connect(box, &QLineEdit::textChanged, ok, [ok](const QString &typed) {
    const bool fits = W4KeyFromText(typed).has_value();
    ok->setEnabled(fits);
    ok->setToolTip(fits ? QString() : tr("请输入 16 位十六进制数字 (0-9, A-F)"));
  });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (RunModal(dialog) != QDialog::Accepted)
    return false;
  const std::optional<std::array<std::uint8_t, 8>> key = W4KeyFromText(box->text());
  if (!key)
    return false;
  store.writeText(SettingName::W4ScrambleKey, W4KeyText(*key));
  session.setW4ScrambleKey(*key);
  return true;
}
