/*
 * Decides whether a camera's account has to be asked for, which prompt asks and what its boxes
 * hold at the start, then runs that prompt modally.
 */
#include "finder/AccountPrompt.h"

#include "finder/AuthInput.h"
#include "finder/Authority.h"
#include "gui/ModalSeam.h"

namespace {

bool IsSet(AccountUse use)
{
  return use == AccountUse::FinderApply || use == AccountUse::WizardOneKey || use == AccountUse::WizardManual;
}

// One body serves both prompt classes: the acceptAnyText call is compiled only for a class that
// has it.
template <typename Prompt>
std::optional<Account> Ask(QWidget *parent, const Account &preset, const FamilyInfo *family)
{
  Prompt prompt(parent);
  prompt.preset(preset.user, preset.password);
  if constexpr (requires { prompt.acceptAnyText(); })
    if (family && family->accountUnicode)
      prompt.acceptAnyText();
  if (RunModal(prompt) != QDialog::Accepted)
    return std::nullopt;
  return Account{prompt.user(), prompt.password()};
}

} // namespace

std::optional<Account> AskAccount(QWidget *parent, int nDevType, AccountUse use,
                                  const QString &defaultPassword, const std::optional<Account> &known)
{
  const FamilyInfo *family = FindFamily(nDevType);
  // An unknown family is treated like one whose sets need no account. The empty Account means "go
  // on without one", while nullopt means the user cancelled.
  if (IsSet(use) && !(family && family->setNeedsAccount))
    return Account{};
  const QString password = family && PresetsDefaultPassword(*family, use) ? defaultPassword : QString();
  // A known account replaces both defaults together, even when its password is empty.
  const Account preset = known.value_or(Account{QStringLiteral("admin"), password});
  if (use == AccountUse::Wireless)
    return Ask<Tfrmauthority>(parent, preset, family);
  return Ask<TfrmAuthInput>(parent, preset, family);
}
