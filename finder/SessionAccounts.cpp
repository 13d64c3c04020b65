#include "finder/SessionAccounts.h"

#include <algorithm>

void SessionAccounts::worked(const QByteArray &camera, const Account &account)
{
  m_own.insert(camera, account);
  m_recent.removeIf([&](const Account &a) { return same(a, account); });
  m_recent.prepend(account);
}

void SessionAccounts::refused(const QByteArray &camera, const Account &account)
{
  if (const auto own = m_own.constFind(camera); own != m_own.cend() && same(*own, account))
    m_own.erase(own);
  if (!wasRefused(camera, account))
    m_refused[camera].append(account);
}

std::optional<Account> SessionAccounts::ownOf(const QByteArray &camera) const
{
  const auto it = m_own.constFind(camera);
  return it != m_own.cend() ? std::optional<Account>(*it) : std::nullopt;
}

bool SessionAccounts::wasRefused(const QByteArray &camera, const Account &account) const
{
  const auto it = m_refused.constFind(camera);
  return it != m_refused.cend() &&
         std::any_of(it->cbegin(), it->cend(), [&](const Account &a) { return same(a, account); });
}

std::optional<Account> SessionAccounts::nextToTry(const QByteArray &camera) const
{
  if (std::optional<Account> own = ownOf(camera))
    return own;
  for (const Account &a : m_recent)
    if (!wasRefused(camera, a))
      return a;
  return std::nullopt;
}
