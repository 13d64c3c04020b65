#include "finder/SetReport.h"

#include "gui/UserPrompts.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Uses the context "SetFlow", so these free functions share their translations with that class's
// own tr().
QString tr(const char *text)
{
  return QCoreApplication::translate("SetFlow", text);
}

QString verdict(const SetStep &step)
{
  switch (step.outcome) {
  case SetOutcome::Acknowledged:
    return tr("完成");
  case SetOutcome::Refused:
    return tr("被拒绝: 用户名或密码错误");
  case SetOutcome::NoAnswer:
    // Written and left without an answer: it may have been taken.
    return tr("已发送, 摄像机可能已经接受: %1").arg(step.text.isEmpty() ? tr("摄像机没有回答") : step.text);
  case SetOutcome::NotSent:
    return tr("没有发送: %1").arg(step.text);
  default:
    // The camera's own words, shown as plain text.
    return step.text.isEmpty() ? tr("失败") : tr("失败: %1").arg(step.text);
  }
}

} // namespace

QString WebSetStepsText(const SetResult &result)
{
  QStringList lines;
  for (const SetStep &step : result.steps)
    lines << QStringLiteral("%1: %2").arg(step.operation, verdict(step));
  QString text = lines.join(u'\n');
  if (result.restartPending)
    text += QStringLiteral("\n\n") + tr("新的网络参数在摄像机下次重启之后生效。");
  return text;
}

QString RestartQuestionText()
{
  return tr("摄像机需要重启才能使用新的网络参数。现在重启摄像机吗?");
}

bool AskRestart(QWidget &owner, const QString &caption)
{
  return ShowMsgBox(&owner, RestartQuestionText(), caption, MsgBox::YesNo | MsgBox::IconQuestion) ==
         MsgBox::IdYes;
}
