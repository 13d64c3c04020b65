#include "finder/CloudIdFetcher.h"

#include "camweb/FamilyWeb.h"
#include "camweb/WebCall.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/list/DeviceList.h"
#include "finder/AccountPrompt.h"
#include "gui/UserPrompts.h"

#include <QWidget>

CloudIdFetcher::CloudIdFetcher(QWidget &window, const AppConfig &config, DeviceList &list, Texts texts)
    : m_window(window), m_config(config), m_list(list), m_texts(std::move(texts))
{}

CloudIdFetcher::~CloudIdFetcher() = default;

bool CloudIdFetcher::supported(int nDevType)
{
  const FamilyWeb *web = FamilyWebOf(nDevType);
  return web && web->hasCloudId();
}

void CloudIdFetcher::start(const TDevInfo &rec)
{
  const FamilyWeb *web = FamilyWebOf(rec.nDevType);
  if (m_call || !web || !web->hasCloudId())
    return;
  const std::optional<Account> account =
      AskAccount(&m_window, rec, AccountUse::CloudId, m_config.defaultDevicePassword);
  if (!account)
    return;
  WebTarget target{rec.szIP, rec.Port, ToAnsi(account->user.trimmed()), ToAnsi(account->password.trimmed())};
  WebCall &call = m_call.start(target, WebLimits::FromConfig(m_config));
  m_wait.begin();
  Q_EMIT busyChanged();
  web->fetchCloudId(call, rec.Uid, [this, rec, asked = &call](const WebResult<QByteArray> &r) {
    // A cancelled fetch is over: nothing of it comes back.
    if (m_call.get() != asked)
      return;
    m_call.drop();
    m_wait.end();
    Q_EMIT busyChanged();
    if (!r.ok()) {
      ShowMsgBox(&m_window, m_texts.failed.arg(OutcomeText(r.outcome)), m_texts.warningCaption,
                 MsgBox::Ok | MsgBox::IconWarning);
      return;
    }
    // The answer belongs to the camera asked, wherever its row stands now.
    const FamilyInfo *family = FindFamily(rec.nDevType);
    const int row = family ? m_list.find(rec.nDevType, RowKeyOf(rec, *family)) : -1;
    if (row < 0)
      return;
    m_list.record(row)->Uid = r.value;
    Q_EMIT answered(row);
  });
}

void CloudIdFetcher::cancel()
{
  if (!m_call)
    return;
  m_call.cancel();
  m_wait.end();
  Q_EMIT busyChanged();
}
