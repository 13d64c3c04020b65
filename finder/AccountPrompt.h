#pragma once

#include "core/DevInfo.h"
#include "core/Families.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class QWidget;

// A camera's account as typed; each caller trims what its exchange expects.
struct Account
{
  QString user;
  QString password;
};

// What a prompt asks the account for, said in it.
enum class AccountPurpose : std::uint8_t {
  Set,          // a set (Apply, the wizard's sets, a batch)
  ReadSettings, // the details a family tells only with the account
  ReadWifi,     // the wireless settings
  ReadCloudId,  // the cloud ID
};

// The purpose of the prompt each use asks through.
AccountPurpose PurposeOf(AccountUse use);

// The prompt's words: which cameras the account is for and what for. One camera is named by
// family, name and address; a batch's cameras of one family by a few of their names, then
// "and N more".
QString AccountRequestText(const QList<TDevInfo> &cameras, AccountPurpose purpose);

// Asks the user for the account of `cameras` (one, or a batch's cameras of one family), for
// `use`: "admin" in the user box and, where the family's cameras ship with it for that use,
// `defaultPassword` in the password box. The wireless settings ask through their own prompt
// (Tfrmauthority), every other use through TfrmAuthInput; both say whom and what the account is
// for (`purpose`, else the use's own). A set of a family whose sets carry no account asks
// nothing and gives an empty account. Nothing when the user cancelled. `known`: an account
// given earlier in this session, preset instead.
std::optional<Account> AskAccount(QWidget *parent, const QList<TDevInfo> &cameras, AccountUse use,
                                  const QString &defaultPassword, const std::optional<Account> &known = {},
                                  std::optional<AccountPurpose> purpose = {});
// The same for one camera.
std::optional<Account> AskAccount(QWidget *parent, const TDevInfo &camera, AccountUse use,
                                  const QString &defaultPassword, const std::optional<Account> &known = {},
                                  std::optional<AccountPurpose> purpose = {});
