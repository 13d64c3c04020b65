#include "discovery/set/BatchRun.h"

#include "core/AnsiCodec.h"
#include "core/ChangedFields.h"
#include "core/Families.h"
#include "discovery/list/DeviceList.h"
#include "discovery/search/SearchSession.h"
#include "discovery/set/SearchConfirm.h"
#include "discovery/set/SetOperation.h"

#include <utility>

namespace {

constexpr int kWatchIntervalMs = 200;

// Why a row that only the search can confirm stays unconfirmed.
QString noReply()
{
  return QStringLiteral("no search reply since the set showed its new values");
}
QString waitStopped()
{
  return QStringLiteral("the wait for its confirmation was stopped");
}

// Rows the search can still confirm: sent, no restart pending, every change told by the reply.
bool awaitsSearch(const BatchRowResult &r)
{
  return r.state == BatchState::Sent && !r.set.restartPending && r.why.isEmpty();
}

int listedRow(const DeviceList &list, const TDevInfo &camera)
{
  const FamilyInfo *family = FindFamily(camera.nDevType);
  return family ? list.find(camera.nDevType, RowKeyOf(camera, *family)) : -1;
}

} // namespace

BatchRun::BatchRun(SearchSession &session, int answerTimeoutMs, WebSetterMaker setters,
                   AccountReaderMaker readers, QObject *parent)
    : QObject(parent), m_session(session), m_answerTimeoutMs(answerTimeoutMs), m_setters(std::move(setters)),
      m_readers(std::move(readers))
{
  connect(&m_runner, &BatchRunner::rowEnded, this, &BatchRun::rowEnded);
  connect(&m_runner, &BatchRunner::finished, this, &BatchRun::endSending);
  m_watchTimer.setInterval(kWatchIntervalMs);
  connect(&m_watchTimer, &QTimer::timeout, this, &BatchRun::watch);
  m_windowTimer.setSingleShot(true);
  connect(&m_windowTimer, &QTimer::timeout, this, [this] { finish(noReply()); });
}

BatchRun::~BatchRun()
{
  for (Turn &t : m_turns)
    if (t.reader)
      t.reader->cancel();
}

bool BatchRun::needsAccount(int nDevType)
{
  const FamilyInfo *family = FindFamily(nDevType);
  return family && family->setNeedsAccount;
}

void BatchRun::start(std::vector<BatchEntry> entries, QHash<int, BatchAccount> accounts)
{
  if (m_running)
    return;
  m_entries = std::move(entries);
  m_results.assign(m_entries.size(), BatchRowResult{});
  m_awaited.assign(m_entries.size(), Awaited{});
  m_turns.clear();
  m_turns.resize(m_entries.size());
  m_accounts = std::move(accounts);
  m_running = true;
  m_cancelled = false;
  m_sending = true;
  m_watchTimer.start();
  std::vector<BatchRunner::Job> jobs;
  jobs.reserve(m_entries.size());
  int index = 0;
  for (const BatchEntry &e : m_entries) {
    const FamilyInfo *family = FindFamily(e.camera.nDevType);
    // Such a family's answer could belong to any of its cameras being set: one at a time.
    const int lane = family && family->setAnswerUnnamed ? family->nDevType : BatchRunner::kNoLane;
    jobs.push_back({lane, [this, index](BatchRunner::Done done) { begin(index, std::move(done)); }});
    ++index;
  }
  m_runner.start(std::move(jobs));
}

void BatchRun::cancel()
{
  if (!m_running)
    return;
  if (!m_sending)
    return finish(waitStopped());
  m_cancelled = true;
  m_runner.stop();
  for (std::size_t i = 0; i < m_turns.size(); ++i) {
    Turn &t = m_turns[i];
    if (!t.reader)
      continue;
    // A read changes nothing: the camera under way is not sent either.
    t.reader->cancel();
    t.reader.reset();
    endRow(static_cast<int>(i), BatchState::NotSent, QStringLiteral("cancelled"));
    endTurn(static_cast<int>(i));
  }
}

void BatchRun::rowEnded(int index)
{
  if (m_runner.state(index) == BatchRunner::RowState::NotStarted)
    endRow(index, BatchState::NotStarted);
}

void BatchRun::begin(int index, BatchRunner::Done done)
{
  m_turns[static_cast<std::size_t>(index)].done = std::move(done);
  const BatchEntry &e = m_entries[static_cast<std::size_t>(index)];
  if (!e.notSent.isEmpty()) {
    endRow(index, BatchState::NotSent, e.notSent);
    return endTurn(index);
  }
  const int type = e.camera.nDevType;
  if (needsAccount(type) && !m_accounts.contains(type)) {
    endRow(index, BatchState::NotSent, QStringLiteral("no account was given for its family"));
    return endTurn(index);
  }
  const BatchAccount account = m_accounts.value(type);
  if (m_readers) {
    Turn &t = m_turns[static_cast<std::size_t>(index)];
    if ((t.reader = m_readers(type)))
      return read(index, account);
  }
  send(index, e.camera, account);
}

void BatchRun::read(int index, const BatchAccount &account)
{
  m_results[static_cast<std::size_t>(index)].state = BatchState::Reading;
  Q_EMIT rowChanged(index);
  m_turns[static_cast<std::size_t>(index)].reader->start(
      m_entries[static_cast<std::size_t>(index)].camera, account.user, account.password,
      [this, index, account](const AccountReader::Result &r) {
        switch (r.outcome) {
        case SetOutcome::Acknowledged:
          if (m_cancelled) {
            endRow(index, BatchState::NotSent, QStringLiteral("cancelled"));
            break;
          }
          return send(index, r.record, account);
        case SetOutcome::Refused:
          endRow(index, BatchState::Refused, r.why);
          break;
        case SetOutcome::NoAnswer:
          endRow(index, BatchState::NoAnswer, r.why);
          break;
        default:
          endRow(index, BatchState::NotSent, r.why);
          break;
        }
        endTurn(index);
      });
}

void BatchRun::send(int index, const TDevInfo &base, const BatchAccount &account)
{
  BatchEntry &e = m_entries[static_cast<std::size_t>(index)];
  QString why;
  const std::optional<TDevInfo> changed = ApplyChange(base, e.change, &why);
  if (!changed) {
    endRow(index, BatchState::NotSent, why);
    return endTurn(index);
  }
  BatchRowResult &row = m_results[static_cast<std::size_t>(index)];
  row.state = BatchState::Sending;
  row.sentTo = *changed;
  const FieldSet changedFields = ChangedFields(base, *changed);
  m_awaited[static_cast<std::size_t>(index)].changed = changedFields;
  Q_EMIT rowChanged(index);
  auto op = std::make_unique<SetOperation>(m_session, m_answerTimeoutMs, m_setters);
  connect(op.get(), &SetOperation::finished, this,
          [this, index](const SetResult &r) { setFinished(index, r); });
  op->setRestartQuestion([this] { return askRestart(); });
  SetOperation &started = *op;
  m_turns[static_cast<std::size_t>(index)].op = std::move(op);
  // Only what the row changes: a web set leaves every other setting as the camera has it then.
  started.start(base, *changed, account.user, account.password, SetCaller::Finder, SettingsOf(changedFields));
}

bool BatchRun::askRestart()
{
  // The question may run its own event loop, where another camera may come to ask: it is not
  // restarted unasked.
  if (m_asking || !m_restartQuestion)
    return false;
  m_asking = true;
  const bool yes = m_restartQuestion();
  m_asking = false;
  return yes;
}

void BatchRun::endTurn(int index)
{
  Turn &t = m_turns[static_cast<std::size_t>(index)];
  // This may run inside the set's or the read's own handler: they go from the event loop.
  if (t.op)
    m_spentOps.push_back(std::move(t.op));
  if (t.reader)
    m_spentReaders.push_back(std::move(t.reader));
  if (!m_spentOps.empty() || !m_spentReaders.empty())
    QTimer::singleShot(0, this, [this] {
      m_spentOps.clear();
      m_spentReaders.clear();
    });
  if (BatchRunner::Done done = std::exchange(t.done, {}))
    done();
}

void BatchRun::setFinished(int index, const SetResult &r)
{
  BatchRowResult &row = m_results[static_cast<std::size_t>(index)];
  row.set = r;
  // Only a search reply that arrives from now on can show what the camera took.
  Awaited &awaited = m_awaited[static_cast<std::size_t>(index)];
  awaited.after = m_session.list().replyCount();
  auto sent = [&] {
    const FieldSet untold =
        UntoldBySearch(m_entries[static_cast<std::size_t>(index)].camera.nDevType, awaited.changed);
    if (!untold.isEmpty())
      endRow(index, BatchState::Sent,
             QStringLiteral("its search reply does not tell %1").arg(SettingWords(untold)));
    else
      endRow(index, BatchState::Sent);
  };
  switch (r.outcome) {
  case SetOutcome::Acknowledged:
    if (r.restartPending)
      endRow(index, BatchState::Sent, QStringLiteral("it takes its new settings at its next restart"));
    // A family whose answer only accepts the account waits for the search like the silent ones.
    else if (OnlySearchConfirms(r))
      sent();
    else
      endRow(index, BatchState::Confirmed);
    break;
  case SetOutcome::Sent:
    sent();
    break;
  case SetOutcome::NothingToSend:
    endRow(index, BatchState::Unchanged);
    break;
  case SetOutcome::Refused:
    endRow(index, BatchState::Refused, r.reason);
    break;
  case SetOutcome::NoAnswer:
    endRow(index, BatchState::NoAnswer, r.reason);
    break;
  case SetOutcome::Failed:
    endRow(index, BatchState::Failed, r.reason);
    break;
  case SetOutcome::NotSent:
  case SetOutcome::UnsupportedLogin:
    endRow(index, BatchState::NotSent, r.reason);
    break;
  }
  watch();
  endTurn(index);
}

void BatchRun::endRow(int index, BatchState state, const QString &why)
{
  BatchRowResult &row = m_results[static_cast<std::size_t>(index)];
  row.state = state;
  row.why = why;
  Q_EMIT rowChanged(index);
}

void BatchRun::endSending()
{
  m_sending = false;
  relist();
  Q_EMIT sendingEnded();
  const bool awaiting = std::any_of(m_results.begin(), m_results.end(), awaitsSearch);
  if (awaiting)
    m_windowTimer.start(m_confirmWindowMs);
  else
    finish(noReply());
}

void BatchRun::relist()
{
  // These families' rows show a camera's new values only once it is listed afresh.
  DeviceList &list = m_session.list();
  bool removed = false;
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    const FamilyInfo *family = FindFamily(m_entries[i].camera.nDevType);
    if (!family || !family->relistAfterSet || m_results[i].state != BatchState::Sent)
      continue;
    const int row = listedRow(list, m_entries[i].camera);
    if (row >= 0) {
      list.removeAt(row);
      removed = true;
    }
  }
  if (removed)
    m_session.searchCycle();
}

void BatchRun::watch()
{
  bool awaiting = false;
  for (std::size_t i = 0; i < m_results.size(); ++i) {
    BatchRowResult &r = m_results[i];
    if (!awaitsSearch(r))
      continue;
    if (showsSet(i)) {
      r.state = BatchState::Confirmed;
      Q_EMIT rowChanged(static_cast<int>(i));
    } else {
      awaiting = true;
    }
  }
  if (!awaiting && !m_sending && m_running && m_windowTimer.isActive()) {
    m_windowTimer.stop();
    finish(noReply());
  }
}

bool BatchRun::showsSet(std::size_t index) const
{
  const Awaited &awaited = m_awaited[index];
  return SearchShowsSet(m_session.list(),
                        {m_entries[index].camera, m_results[index].sentTo, awaited.changed, awaited.after});
}

void BatchRun::finish(const QString &unconfirmedWhy)
{
  if (!m_running)
    return;
  m_watchTimer.stop();
  m_windowTimer.stop();
  for (std::size_t i = 0; i < m_results.size(); ++i)
    if (awaitsSearch(m_results[i])) {
      m_results[i].why = unconfirmedWhy;
      Q_EMIT rowChanged(static_cast<int>(i));
    }
  m_running = false;
  Q_EMIT finished();
}
