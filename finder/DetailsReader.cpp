#include "finder/DetailsReader.h"

#include "camweb/FamilyWeb.h"
#include "camweb/WebCall.h"
#include "core/Families.h"
#include "discovery/search/FamilySearch.h"
#include "discovery/set/BatchRun.h"

#include <QWidget>

DetailsReader::DetailsReader(QWidget &window, const AppConfig &config) : m_window(window), m_config(config) {}

DetailsReader::~DetailsReader()
{
  cancelRunning();
}

bool DetailsReader::needed(const TDevInfo &rec)
{
  return NeedsAccountRead(rec);
}

QByteArray DetailsReader::keyOf(const TDevInfo &rec)
{
  // A second row with a key already listed is another camera: it never shows the first one's read.
  return CameraIdentity(rec);
}

const TDevInfo *DetailsReader::readOf(const TDevInfo &rec) const
{
  const auto it = m_values.constFind(keyOf(rec));
  return it != m_values.cend() ? &*it : nullptr;
}

std::optional<Account> DetailsReader::accountOf(const TDevInfo &rec) const
{
  return m_accounts.ownOf(keyOf(rec));
}

bool DetailsReader::reading(const TDevInfo &rec) const
{
  return m_call && m_readingKey == keyOf(rec);
}

void DetailsReader::forgetValues(const TDevInfo &rec)
{
  m_values.remove(keyOf(rec));
}

void DetailsReader::webSetEnded(const TDevInfo &camera, bool newAddress)
{
  forgetValues(camera);
  m_reread = camera;
  m_rereadWaits = newAddress ? kMoveCheckCycles + 2 : 0;
}

void DetailsReader::batchEnded(const std::vector<BatchEntry> &entries,
                               const std::vector<BatchRowResult> &results, const TDevInfo *selected)
{
  for (std::size_t i = 0; i < entries.size() && i < results.size(); ++i) {
    const TDevInfo &camera = entries[i].camera;
    forgetValues(camera);
    if (!selected || !needed(*selected) || !sameCamera(*selected, camera))
      continue;
    const BatchRowResult &result = results[i];
    const bool moved = result.state != BatchState::NotSent && result.state != BatchState::NotStarted &&
                       result.state != BatchState::Waiting && !result.sentTo.szIP.isEmpty() &&
                       result.sentTo.szIP != camera.szIP;
    m_reread = camera;
    m_rereadWaits = moved ? kMoveCheckCycles + 2 : 0;
  }
}

bool DetailsReader::rereadWaiting(const TDevInfo &rec) const
{
  return m_reread && sameCamera(rec, *m_reread);
}

bool DetailsReader::rereadDueNow(const TDevInfo *selected)
{
  if (!m_reread)
    return false;
  if (selected && sameCamera(*selected, *m_reread) && selected->szIP == m_reread->szIP && m_rereadWaits-- > 0)
    return false;
  m_reread.reset();
  return true;
}

void DetailsReader::cancelRunning()
{
  m_call.cancel();
}

void DetailsReader::cancel()
{
  cancelRunning();
  m_readingKey.clear();
}

void DetailsReader::start(const TDevInfo &rec, AccountUse use)
{
  const FamilyWeb *web = FamilyWebOf(rec.nDevType);
  if (!web || !web->readsDetails() || keyOf(rec).isEmpty() || reading(rec))
    return;
  std::optional<Account> account = accountOf(rec);
  if (!account) {
    // Preset with the most recent account that worked here and this camera has not refused.
    account = AskAccount(&m_window, rec, use, m_config.defaultDevicePassword,
                         m_accounts.nextToTry(keyOf(rec)), AccountPurpose::ReadSettings);
    if (!account)
      return;
  }
  read(rec, *account, false);
}

bool DetailsReader::startQuietly(const TDevInfo &rec)
{
  const FamilyWeb *web = FamilyWebOf(rec.nDevType);
  const QByteArray key = keyOf(rec);
  if (!web || !web->readsDetails() || key.isEmpty() || reading(rec))
    return false;
  const std::optional<Account> account = m_accounts.nextToTry(key);
  if (!account)
    return false;
  read(rec, *account, true);
  return true;
}

void DetailsReader::read(const TDevInfo &rec, const Account &account, bool quiet)
{
  const FamilyWeb *web = FamilyWebOf(rec.nDevType);
  const QByteArray key = keyOf(rec);
  cancelRunning();
  const WebTarget target = AccountTarget(rec, account.user, account.password);
  WebCall &call = m_call.start(target, WebLimits::FromConfig(m_config));
  m_readingKey = key;
  web->readDetails(call, rec, [this, rec, key, account, quiet](const WebResult<TDevInfo> &r) {
    if (!m_call || m_readingKey != key)
      return;
    m_call.drop();
    m_readingKey.clear();
    if (r.outcome == WebOutcome::Cancelled)
      return;
    if (!r.ok()) {
      // A refused account is not kept, nor sent to this camera again; a quiet read goes on
      // with the next account that worked elsewhere.
      if (r.outcome == WebOutcome::LoginRefused) {
        m_values.remove(key);
        m_accounts.refused(key, account);
        if (quiet)
          if (const std::optional<Account> next = m_accounts.nextToTry(key)) {
            read(rec, *next, true);
            return;
          }
      }
      // The camera's own words where it refused the request, what it asks for where that is a
      // login method this tool does not speak; else the outcome in the window's language.
      const bool ownWords = r.outcome == WebOutcome::WrongAnswer || r.outcome == WebOutcome::UnsupportedLogin;
      const QString detail = ownWords && !r.detail.isEmpty() ? r.detail : OutcomeText(r.outcome);
      const QString why = r.outcome == WebOutcome::LoginRefused ? tr("用户名或密码错误，请确认!")
                                                                : tr("无法读取摄像机的参数: %1").arg(detail);
      m_problems.insert(key, why);
      Q_EMIT finished(rec, false, why);
      return;
    }
    m_values.insert(key, r.value);
    m_problems.remove(key);
    m_accounts.worked(key, account);
    Q_EMIT finished(rec, true, {});
  });
}

bool DetailsReader::readSelected(const TDevInfo &rec, bool quiet)
{
  if (!needed(rec) || readOf(rec) || reading(rec))
    return false;
  if (quiet && !startQuietly(rec))
    return false;
  if (!quiet)
    start(rec);
  m_quiet = quiet;
  return true;
}
