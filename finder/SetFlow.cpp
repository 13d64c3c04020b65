#include "finder/SetFlow.h"

#include "core/ChangedFields.h"
#include "core/Families.h"
#include "core/RecordText.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/search/SearchSession.h"
#include "discovery/set/SetOperation.h"
#include "finder/SetReport.h"
#include "finder/W4KeyPrompt.h"
#include "gui/UserPrompts.h"

#include <QTreeView>

#include <algorithm>

namespace {

constexpr int kConfirmPollMs = 200;

} // namespace

SetFlow::Ending SetFlow::endingOf(const SetResult &r, bool answerShown, const Texts &texts)
{
  auto say = [](const Words &words, const QString &text, bool owned = true) {
    return Ending{true, owned, text, words.caption, MsgBox::Ok | words.icon};
  };
  const QString notSet = texts.notSet.text.arg(r.reason);
  if (!r.steps.isEmpty()) {
    // A set over the camera's web server: each request's outcome.
    const QString steps = QStringLiteral("\n\n") + WebSetStepsText(r);
    return r.outcome == SetOutcome::Acknowledged ? say(texts.done, texts.done.text + steps)
                                                 : say(texts.notSet, notSet + steps);
  }
  switch (r.outcome) {
  case SetOutcome::Sent:
    // The family never answers: its next search reply shows the new values.
    return {};
  case SetOutcome::Acknowledged:
    return answerShown ? say(texts.accepted, texts.accepted.text, false) : Ending{};
  case SetOutcome::Refused:
    if (answerShown)
      return say(texts.refused, texts.refused.text, false);
    [[fallthrough]];
  case SetOutcome::NotSent:
  case SetOutcome::NoAnswer:
  case SetOutcome::UnsupportedLogin:
  case SetOutcome::Failed:
    // A set that did not happen is never left looking as if it had.
    return say(texts.notSet, notSet);
  case SetOutcome::NothingToSend:
    // Nothing went out: said, or the click would look lost.
    return say(texts.nothingToSend, texts.nothingToSend.text);
  }
  return {};
}

std::optional<Account> SetFlow::askAccount(QWidget &owner, const QList<TDevInfo> &cameras, AccountUse use,
                                           const AppConfig &config, const std::optional<Account> &known)
{
  // The set operation trims the account as the caller's rules say.
  return known ? known : AskAccount(&owner, cameras, use, config.defaultDevicePassword);
}

SetFlow::SetFlow(QWidget &window, SearchSession &session, const AppConfig &config, SetCaller caller,
                 Texts texts, WebSetterMaker webSetters)
    : m_window(window), m_session(session), m_config(config), m_caller(caller), m_texts(std::move(texts)),
      m_setOp(std::make_unique<SetOperation>(session, config.setAnswerTimeoutMs, std::move(webSetters)))
{
  connect(m_setOp.get(), &SetOperation::sent, this, &SetFlow::sent);
  connect(m_setOp.get(), &SetOperation::finished, this, &SetFlow::finished);
  m_setOp->setRestartQuestion([this] { return askRestart(); });
  m_confirmPoll.setInterval(kConfirmPollMs);
  connect(&m_confirmPoll, &QTimer::timeout, this, &SetFlow::watchSearch);
  m_confirmDeadline.setSingleShot(true);
  connect(&m_confirmDeadline, &QTimer::timeout, this, [this] { endConfirmation(false); });
}

SetFlow::~SetFlow() = default;

void SetFlow::relistAfterSet(DeviceListModel &model, QTreeView &view)
{
  m_model = &model;
  m_view = &view;
  connect(&model, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex &, int first, int last) { reselectIfBack(first, last); });
}

bool SetFlow::isRunning() const
{
  return m_setOp->isRunning();
}

bool SetFlow::listensOn(const UdpChannel &socket) const
{
  return m_setOp->listensOn(socket);
}

bool SetFlow::start(const TDevInfo &oldInfo, const TDevInfo &newInfo, AccountUse use, SetFields edited,
                    const std::optional<Account> &known)
{
  if (isRunning())
    return false;
  // Nothing typed: what the window shows is the camera's own, so no account is asked for.
  if (!edited) {
    const Words &w = m_texts.nothingToSend;
    ShowMsgBox(&m_window, w.text, w.caption, MsgBox::Ok | w.icon);
    return false;
  }
  if (refused(oldInfo, splitNameWhy(oldInfo, newInfo)))
    return false;
  // A family whose sets need a key shared with its cameras asks for it first, once. Without
  // it the set is refused for its want, with the reason, before anything is sent: no account
  // is asked for then.
  const bool keyMissing =
      m_session.setKeyMissing(oldInfo.nDevType) && !(m_keys && AskW4Key(m_window, m_session, *m_keys, true));
  const std::optional<Account> account =
      keyMissing ? std::optional<Account>(Account{}) : askAccount(m_window, {oldInfo}, use, m_config, known);
  if (!account || refused(oldInfo, splitAccountWhy(oldInfo.nDevType, *account, m_caller)))
    return false;
  Q_EMIT started();
  m_applied = oldInfo;
  m_sentTo = newInfo;
  m_appliedMoves = newInfo.szIP != oldInfo.szIP;
  // What the last set showed is over: this one has its own words.
  m_confirmPoll.stop();
  m_confirmDeadline.stop();
  m_confirmation.reset();
  m_wait.begin(m_blocked);
  Q_EMIT waitingChanged();
  m_setOp->start(oldInfo, newInfo, account->user, account->password, m_caller, edited);
  return true;
}

bool SetFlow::refused(const TDevInfo &camera, const QString &why)
{
  if (why.isEmpty())
    return false;
  const Words &w = m_texts.notSet;
  ShowMsgBox(&m_window, w.text.arg(why), w.caption, MsgBox::Ok | w.icon);
  Q_EMIT notTaken(camera);
  return true;
}

QString SetFlow::splitNameWhy(const TDevInfo &oldInfo, const TDevInfo &newInfo) const
{
  const FamilyInfo *family = FindFamily(oldInfo.nDevType);
  if (!family || !family->commaTextFields || !SplitsCommaFields(newInfo.szName))
    return {};
  // Every set of such a family sends the name, the camera's own one too.
  if (newInfo.szName == oldInfo.szName)
    return tr("这台摄像机的名称含有空格, 而这个系列的每次设置都会发送名称: 请先给它一个不含空格的名称");
  return tr("名称 \"%1\" 含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔")
      .arg(RecordText(newInfo, newInfo.szName));
}

QString SetFlow::splitAccountWhy(int nDevType, const Account &account, SetCaller caller)
{
  const FamilyInfo *family = FindFamily(nDevType);
  if (!family || !family->commaTextFields)
    return {};
  // As the set will send them: the wizard trims the account.
  const bool trims = caller == SetCaller::Wizard;
  auto splits = [&](const QString &text) {
    return SplitsCommaFields(RecordBytes(nDevType, trims ? text.trimmed() : text));
  };
  if (splits(account.user))
    return tr("用户名含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔");
  if (splits(account.password))
    return tr("密码含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔");
  return {};
}

void SetFlow::finished(const SetResult &r)
{
  m_wait.end();
  Q_EMIT waitingChanged();
  const FamilyInfo *family = FindFamily(m_applied.nDevType);
  say(r);
  // Before the row may leave for a fresh search: only replies from now on count.
  awaitSearch(r);
  if (!r.steps.isEmpty())
    Q_EMIT webSetEnded(m_applied, m_appliedMoves);
  if (m_model && family && family->relistAfterSet &&
      (r.outcome == SetOutcome::Acknowledged || r.outcome == SetOutcome::Sent))
    searchAgainFor(m_applied);
  // Unanswered or only sent, the camera may have taken it: that is not said to be lost.
  if (r.outcome == SetOutcome::NotSent || r.outcome == SetOutcome::Refused ||
      r.outcome == SetOutcome::UnsupportedLogin || r.outcome == SetOutcome::Failed)
    Q_EMIT notTaken(m_applied);
  Q_EMIT ended(r);
}

void SetFlow::say(const SetResult &r)
{
  const FamilyInfo *family = FindFamily(m_applied.nDevType);
  const Ending e = endingOf(r, family && family->setAnswerShown, m_texts);
  if (e.shown)
    ShowMsgBox(e.owned ? &m_window : nullptr, e.text, e.caption, e.type);
}

bool SetFlow::askRestart()
{
  return AskRestart(m_window, m_texts.questionCaption);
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
  const bool selected = row >= 0 && row == m_model->selectedRow();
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
  if (m_reselectType == 0 || m_model->selectedRecord())
    return;
  const FamilyInfo *family = FindFamily(m_reselectType);
  for (int row = first; family && row <= last; ++row) {
    const TDevInfo *rec = m_model->recordAt(row);
    if (rec && rec->nDevType == m_reselectType && RowKeyOf(*rec, *family) == m_reselectKey) {
      m_reselectType = 0;
      m_model->setSelectedRow(row);
      if (m_view->currentIndex().isValid()) // the view may show the list through a filter
        m_view->scrollTo(m_view->currentIndex());
      Q_EMIT reselected(*rec);
      return;
    }
  }
}

void SetFlow::awaitSearch(const SetResult &r)
{
  if (m_texts.sent.isEmpty() || !OnlySearchConfirms(r))
    return;
  m_awaited = {m_applied, m_sentTo, ChangedFields(m_applied, m_sentTo), m_session.list().replyCount()};
  m_confirmation = Confirmation{m_applied, m_texts.sent};
  // A value the family's reply does not tell: no reply can show the camera took it.
  if (UntoldBySearch(m_applied.nDevType, m_awaited.changed).isEmpty()) {
    m_confirmation->awaited = true;
    m_confirmPoll.start();
    m_confirmDeadline.start(std::max(1, m_config.setConfirmSeconds) * 1000);
  }
  Q_EMIT waitingChanged();
}

void SetFlow::watchSearch()
{
  if (SearchShowsSet(m_session.list(), m_awaited))
    endConfirmation(true);
}

void SetFlow::endConfirmation(bool confirmed)
{
  m_confirmPoll.stop();
  m_confirmDeadline.stop();
  if (!m_confirmation)
    return;
  m_confirmation->confirmed = confirmed;
  m_confirmation->notBack = !confirmed;
  m_confirmation->text =
      confirmed ? m_texts.confirmed : m_texts.notBack.arg(std::max(1, m_config.setConfirmSeconds));
  Q_EMIT waitingChanged();
}

SetFlow::Texts FinderSetTexts(const QString &notSet, const QString &nothingToSend,
                              const QString &warningCaption, const QString &reminderCaption)
{
  using namespace MsgBox;
  return {.done = {SetFlow::tr("设置成功!"), reminderCaption, IconInformation},
          .notSet = {notSet, warningCaption, IconWarning},
          .nothingToSend = {nothingToSend, reminderCaption, IconInformation},
          .accepted = {QStringLiteral("设置成功!"), QStringLiteral("提示"), 0},
          .refused = {QStringLiteral("设置失败，用户名或密码错误!"), QStringLiteral("提示"), 0},
          .questionCaption = reminderCaption,
          .sent = SetFlow::tr("已发送", "a set the camera does not answer: sent, not yet confirmed"),
          .confirmed = SetFlow::tr("已确认", "a search reply shows the camera's new values"),
          .notBack = SetFlow::tr("摄像机在 %1 秒内没有带着新的参数回来 (账号错误, 或者它没有接受修改)",
                                 "%1: the setting SetConfirmSeconds")};
}
