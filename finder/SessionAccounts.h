#pragma once

#include "finder/AccountPrompt.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <optional>

// The accounts that worked this session, in memory only: each camera's own (the one that read
// it), and every account that read some camera, the most recent first (a site often shares one).
// A camera whose own account is unknown is tried with those, the most recent first, each once:
// a refusal is kept per camera and account, and that account is not sent to that camera again
// this session (cameras lock accounts after a few wrong tries).
class SessionAccounts
{
public:
  // The account read the camera: it is the camera's own, and the most recent that worked.
  void worked(const QByteArray &camera, const Account &account);
  // The camera refused the account: it is no longer the camera's own, and never tried there again.
  void refused(const QByteArray &camera, const Account &account);

  // The account that read the camera; nothing before one did.
  std::optional<Account> ownOf(const QByteArray &camera) const;
  // Whether the camera refused this account this session.
  bool wasRefused(const QByteArray &camera, const Account &account) const;
  // The account to try next without asking: the camera's own, else the most recent one that
  // worked elsewhere and that this camera has not refused; nothing when none is left.
  std::optional<Account> nextToTry(const QByteArray &camera) const;
  // The accounts that worked, the most recent first.
  const QList<Account> &recent() const { return m_recent; }

private:
  static bool same(const Account &a, const Account &b)
  {
    return a.user == b.user && a.password == b.password;
  }

  QHash<QByteArray, Account> m_own;
  QHash<QByteArray, QList<Account>> m_refused;
  QList<Account> m_recent;
};
