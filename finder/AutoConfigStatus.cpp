#include "finder/AutoConfigStatus.h"

#include "core/SetResult.h"
#include "discovery/set/SearchConfirm.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

QString tr(const char *text)
{
  return QCoreApplication::translate("AutoConfigStatus", text);
}

} // namespace

void AutoConfigStatus::begin()
{
  m_following = true;
  m_awaiting = false;
  m_line.setText(tr("自动设置: 正在设置…"));
}

void AutoConfigStatus::notSent()
{
  m_following = m_awaiting = false;
  m_line.setText(tr("自动设置: 什么也没有发送"));
}

void AutoConfigStatus::ended(const SetResult &r, const std::optional<SetFlow::Confirmation> &confirmation)
{
  if (!m_following)
    return;
  m_following = false;
  const QString why = r.reason.isEmpty() ? tr("摄像机拒绝了") : r.reason;
  switch (r.outcome) {
  case SetOutcome::Acknowledged:
    if (r.restartPending)
      return m_line.setText(tr("自动设置: 已发送, 摄像机下次重启后生效"));
    if (OnlySearchConfirms(r))
      return sentAndConfirmed(confirmation);
    return m_line.setText(tr("自动设置: 完成"));
  case SetOutcome::Sent:
    return sentAndConfirmed(confirmation);
  case SetOutcome::NothingToSend:
    return m_line.setText(tr("自动设置: 没有需要修改的参数"));
  case SetOutcome::NoAnswer:
    // It left: the camera may have taken it.
    return m_line.setText(tr("自动设置: 已发送, 没有应答 (摄像机可能已经接受)"));
  case SetOutcome::Refused:
  case SetOutcome::NotSent:
  case SetOutcome::Failed:
  case SetOutcome::UnsupportedLogin:
    return m_line.setText(tr("自动设置: 没有完成: %1").arg(why));
  }
}

void AutoConfigStatus::sentAndConfirmed(const std::optional<SetFlow::Confirmation> &c)
{
  m_awaiting = c && c->awaited && !c->confirmed && !c->notBack;
  if (m_awaiting)
    m_line.setText(tr("自动设置: 已发送, 等待摄像机带着新的参数回来…"));
  else if (c && c->confirmed)
    m_line.setText(tr("自动设置: 完成"));
  else if (c && c->notBack)
    m_line.setText(tr("自动设置: 已发送, 未确认: %1").arg(c->text));
  else
    m_line.setText(tr("自动设置: 已发送, 未确认"));
}

void AutoConfigStatus::confirmationMoved(const std::optional<SetFlow::Confirmation> &c)
{
  if (m_awaiting)
    sentAndConfirmed(c);
}
