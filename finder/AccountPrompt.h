#pragma once

#include "core/Families.h"

#include <QString>

#include <optional>

class QWidget;

// A camera's account as typed; each caller trims what its exchange expects.
struct Account
{
  QString user;
  QString password;
};

// Asks the user for the account of a camera of the family `nDevType`, for `use`: "admin" in
// the user box and, where the family's cameras ship with it for that use, `defaultPassword`
// in the password box. The wireless settings ask through their own prompt (Tfrmauthority),
// every other use through TfrmAuthInput. A set of a family whose sets carry no account asks
// nothing and gives an empty account. Nothing when the user cancelled. `known`: an account
// given earlier in this session, preset instead.
std::optional<Account> AskAccount(QWidget *parent, int nDevType, AccountUse use,
                                  const QString &defaultPassword, const std::optional<Account> &known = {});
