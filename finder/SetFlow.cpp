#include "finder/SetFlow.h"

#include "camweb/FamilyWeb.h"
#include "core/Families.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/search/SearchSession.h"
#include "discovery/set/SetOperation.h"
#include "finder/AccountPrompt.h"
#include "finder/SetReport.h"
#include "gui/UserPrompts.h"

#include <QTreeView>

SetFlow::SetFlow(QWidget &window, SearchSession &session, DeviceListModel &model, QTreeView &view,
                 const AppConfig &config, Texts texts, WebSetterMaker webSetters)
    : m_window(window), m_session(session), m_model(model), m_view(view), m_config(config),
      m_texts(std::move(texts)),
      m_setOp(std::make_unique<SetOperation>(session, config.setAnswerTimeoutMs, std::move(webSetters)))
{
  connect(m_setOp.get(), &SetOperation::finished, this, &SetFlow::finished);
  m_setOp->setRestartQuestion([this] { return askRestart(); });
  connect(&m_model, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex &, int first, int last) { reselectIfBack(first, last); });
}

SetFlow::~SetFlow() = default;

bool SetFlow::isRunning() const
{
  return m_setOp->isRunning();
}

void SetFlow::start(const TDevInfo &oldInfo, const TDevInfo &newInfo, SetFields edited,
                    const std::optional<Account> &known)
{
  if (isRunning())
    return;
  // Nothing typed: what the pane shows is the camera's own, so no account is asked for.
  if (!edited) {
    ShowMsgBox(&m_window, m_texts.nothingToSend, m_texts.reminderCaption,
               MsgBox::Ok | MsgBox::IconInformation);
    return;
  }
  // The set operation trims the account as the finder always has.
  const std::optional<Account> account =
      known
          ? known
          : AskAccount(&m_window, oldInfo.nDevType, AccountUse::FinderApply, m_config.defaultDevicePassword);
  if (!account)
    return;
  m_applied = oldInfo;
  m_appliedMoves = newInfo.szIP != oldInfo.szIP;
  m_wait.begin();
  Q_EMIT waitingChanged();
  m_setOp->start(oldInfo, newInfo, account->user, account->password, SetCaller::Finder, edited);
}

void SetFlow::finished(const SetResult &r)
{
  m_wait.end();
  Q_EMIT waitingChanged();
  const FamilyInfo *family = FindFamily(m_applied.nDevType);
  const bool answerShown = family && family->setAnswerShown;
  if (!r.steps.isEmpty()) {
    showSteps(r);
    Q_EMIT webSetEnded(m_applied, m_appliedMoves);
  } else if (answerShown && r.outcome == SetOutcome::Acknowledged) {
    ShowMsgBox(nullptr, QStringLiteral("设置成功!"), QStringLiteral("提示"), MsgBox::Ok);
  } else if (answerShown && r.outcome == SetOutcome::Refused) {
    ShowMsgBox(nullptr, QStringLiteral("设置失败，用户名或密码错误!"), QStringLiteral("提示"), MsgBox::Ok);
  } else if (r.outcome == SetOutcome::NotSent || r.outcome == SetOutcome::NoAnswer ||
             r.outcome == SetOutcome::Refused || r.outcome == SetOutcome::UnsupportedLogin ||
             r.outcome == SetOutcome::Failed) {
    // A set that did not happen is never left looking as if it had.
    ShowMsgBox(&m_window, m_texts.notSet.arg(r.reason), m_texts.warningCaption,
               MsgBox::Ok | MsgBox::IconWarning);
  } else if (r.outcome == SetOutcome::NothingToSend) {
    // Nothing went out: said, or the click would look lost.
    ShowMsgBox(&m_window, m_texts.nothingToSend, m_texts.reminderCaption,
               MsgBox::Ok | MsgBox::IconInformation);
  }
  if (family && family->relistAfterSet &&
      (r.outcome == SetOutcome::Acknowledged || r.outcome == SetOutcome::Sent))
    searchAgainFor(m_applied);
  // Unanswered or only sent, the camera may have taken it: that is not said to be lost.
  if (r.outcome == SetOutcome::NotSent || r.outcome == SetOutcome::Refused ||
      r.outcome == SetOutcome::UnsupportedLogin || r.outcome == SetOutcome::Failed)
    Q_EMIT notTaken(m_applied);
}

bool SetFlow::askRestart()
{
  return ShowMsgBox(&m_window, RestartQuestionText(), m_texts.reminderCaption,
                    MsgBox::YesNo | MsgBox::IconQuestion) == MsgBox::IdYes;
}

void SetFlow::showSteps(const SetResult &r)
{
  const bool ok = r.outcome == SetOutcome::Acknowledged;
  const QString text =
      (ok ? tr("设置成功!") : m_texts.notSet.arg(r.reason)) + QStringLiteral("\n\n") + WebSetStepsText(r);
  ShowMsgBox(&m_window, text, ok ? m_texts.reminderCaption : m_texts.warningCaption,
             MsgBox::Ok | (ok ? MsgBox::IconInformation : MsgBox::IconWarning));
}

void SetFlow::searchAgainFor(const TDevInfo &camera)
{
  // The camera reappears with its new values after a fresh search: its row goes and its next
  // answer lists it anew. Another camera's row, and a row chosen meanwhile with whatever the
  // user typed for it, stay as they are.
  const FamilyInfo *family = FindFamily(camera.nDevType);
  if (!family)
    return;
  const QByteArray key = RowKeyOf(camera, *family);
  DeviceList &list = m_session.list();
  const int row = list.find(camera.nDevType, key);
  const bool selected = row >= 0 && row == m_model.selectedRow();
  list.removeAt(row);
  if (selected) {
    m_reselectType = camera.nDevType;
    m_reselectKey = key;
  }
  m_session.searchCycle();
  Q_EMIT relisted();
}

void SetFlow::reselectIfBack(int first, int last)
{
  if (m_reselectType == 0 || m_model.selectedRecord())
    return;
  const FamilyInfo *family = FindFamily(m_reselectType);
  for (int row = first; family && row <= last; ++row) {
    const TDevInfo *rec = m_model.recordAt(row);
    if (rec && rec->nDevType == m_reselectType && RowKeyOf(*rec, *family) == m_reselectKey) {
      m_reselectType = 0;
      m_model.setSelectedRow(row);
      if (m_view.currentIndex().isValid()) // the view may show the list through a filter
        m_view.scrollTo(m_view.currentIndex());
      Q_EMIT reselected(*rec);
      return;
    }
  }
}
