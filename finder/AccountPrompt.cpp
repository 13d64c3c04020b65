#include "finder/AccountPrompt.h"

#include "finder/AuthInput.h"
#include "finder/Authority.h"
#include "gui/ModalSeam.h"

namespace {

bool IsSet(AccountUse use)
{
  return use == AccountUse::FinderApply || use == AccountUse::WizardOneKey || use == AccountUse::WizardManual;
}

template <typename Prompt> std::optional<Account> Ask(QWidget *parent, const QString &password)
{
  Prompt prompt(parent);
  prompt.preset(QStringLiteral("admin"), password);
  if (RunModal(prompt) != QDialog::Accepted)
    return std::nullopt;
  return Account{prompt.user(), prompt.password()};
}

} // namespace

std::optional<Account> AskAccount(QWidget *parent, int nDevType, AccountUse use,
                                  const QString &defaultPassword)
{
  const FamilyInfo *family = FindFamily(nDevType);
  if (IsSet(use) && !(family && family->setNeedsAccount))
    return Account{};
  const QString password = family && PresetsDefaultPassword(*family, use) ? defaultPassword : QString();
  if (use == AccountUse::Wireless)
    return Ask<Tfrmauthority>(parent, password);
  return Ask<TfrmAuthInput>(parent, password);
}
