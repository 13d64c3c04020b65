#pragma once

#include "core/SetResult.h"
#include "core/WebSetter.h"
#include "discovery/set/BatchPlan.h"
#include "discovery/set/BatchRunner.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SearchSession;
class SetOperation;

// Where one camera of a batch stands, as its result cell shows it.
enum class BatchState {
  Waiting,    // not its turn yet
  Reading,    // its details are read with the account first
  Sending,    // its set runs
  Sent,       // sent, not confirmed (yet): the family does not answer, and no search reply since
              // the set showed every changed value (or its reply does not tell them all)
  Confirmed,  // the camera acknowledged the set, or a search reply after it shows its new values
  Unchanged,  // nothing differed from the camera's values: nothing sent
  Refused,    // the camera refused the account
  NoAnswer,   // the camera did not answer in time
  NotSent,    // not sent: why
  NotStarted, // its turn never came: the batch was stopped before it
  Failed,     // the camera answered a request with a failure (a web set): why
};

struct BatchRowResult
{
  BatchState state = BatchState::Waiting;
  QString why{};     // English, for NotSent, Failed, Refused, NoAnswer and an unconfirmed Sent
  SetResult set{};   // the set's own result, once it ran
  TDevInfo sentTo{}; // what was sent (the read values with the change), once sent
};

// A camera's account, given once per family for the whole batch.
struct BatchAccount
{
  QString user, password;
};

// Sets the cameras of a plan through the one set operation, each from its own copy of the
// record, up to BatchRunner's bound at once (cameras of a family whose answer does not name the
// camera, FamilyInfo::setAnswerUnnamed, one after another), and follows each to its end: the
// camera's own acknowledgement where its family gives one, else a search reply that arrived
// after the set and shows every changed value. A changed setting the family's search reply does
// not tell (FamilyInfo::searchShows) leaves the row sent, not confirmed. Rows that a family
// lists afresh only after a set (FamilyInfo::relistAfterSet) are relisted once the last camera
// had its turn, not in between. Everything runs on the event loop.
class BatchRun : public QObject
{
  Q_OBJECT

public:
  // readers: the account reads of families whose search tells only part of what a set needs
  // (their cameras are read first and set from what they tell).
  BatchRun(SearchSession &session, int answerTimeoutMs, WebSetterMaker setters, AccountReaderMaker readers,
           QObject *parent = nullptr);
  ~BatchRun() override;

  // How long after the last camera's turn a search reply may still confirm a set (5 s).
  void setConfirmWindowMs(int ms) { m_confirmWindowMs = ms; }
  // How many cameras are read or set at once (BatchConcurrency; clamped to 1..32).
  void setConcurrency(int n) { m_runner.setConcurrency(n); }
  // Asked when a camera needs a restart for its new settings (see SetOperation). While it is
  // asked, another camera that needs one is not restarted (it takes its settings at its next
  // restart): a question cannot wait for another's answer.
  void setRestartQuestion(std::function<bool()> question) { m_restartQuestion = std::move(question); }

  // Starts the batch: `accounts` by family number (a family whose set carries no account needs
  // none). Ignored while running.
  void start(std::vector<BatchEntry> entries, QHash<int, BatchAccount> accounts);
  // Starts no further camera: the sets under way end and report (a request sent is never
  // abandoned), the reads under way are dropped (they change nothing), the rest are not started.
  // Once every camera had its turn, stops the wait for search replies: the cameras they have
  // not confirmed stay sent, not confirmed.
  void cancel();
  bool isRunning() const { return m_running; }
  // Cameras still have their turn to come (or are under way); false once only confirmations
  // are awaited.
  bool isSending() const { return m_running && m_sending; }

  const std::vector<BatchEntry> &entries() const { return m_entries; }
  const std::vector<BatchRowResult> &results() const { return m_results; }
  // Rows being read or set now, and rows done with (or never started).
  int underWayCount() const { return m_runner.runningCount(); }
  int doneCount() const { return m_runner.endedCount(); }

  // Whether the family's set carries an account (the others need none in `accounts`).
  static bool needsAccount(int nDevType);

Q_SIGNALS:
  void rowChanged(int index);
  // Every camera had its turn (or the batch was cancelled).
  void sendingEnded();
  // The confirmation window closed too: every result is final.
  void finished();

private:
  // One camera's turn, as the runner gives it.
  struct Turn
  {
    std::unique_ptr<SetOperation> op;
    std::unique_ptr<AccountReader> reader;
    BatchRunner::Done done;
  };
  void begin(int index, BatchRunner::Done done);
  void read(int index, const BatchAccount &account);
  void send(int index, const TDevInfo &base, const BatchAccount &account);
  void setFinished(int index, const SetResult &result);
  // The row's turn is over: its set or read is let go from the event loop.
  void endTurn(int index);
  void rowEnded(int index);
  bool askRestart();
  void endRow(int index, BatchState state, const QString &why = {});
  void endSending();
  void relist();
  void watch();
  bool showsSet(std::size_t index) const;
  void finish(const QString &unconfirmedWhy);

  SearchSession &m_session;
  int m_answerTimeoutMs;
  WebSetterMaker m_setters;
  AccountReaderMaker m_readers;
  BatchRunner m_runner;
  std::vector<Turn> m_turns;
  std::vector<std::unique_ptr<SetOperation>> m_spentOps; // ended within their own handlers
  std::vector<std::unique_ptr<AccountReader>> m_spentReaders;
  std::function<bool()> m_restartQuestion;
  bool m_asking = false; // a restart question is open
  std::vector<BatchEntry> m_entries;
  std::vector<BatchRowResult> m_results;
  // Per row, what a search reply must show: the record fields the set changed, and the list's
  // reply count when it ended (only later replies count).
  struct Awaited
  {
    FieldSet changed{};
    std::uint64_t after = 0;
  };
  std::vector<Awaited> m_awaited;
  QHash<int, BatchAccount> m_accounts;
  bool m_running = false;
  bool m_cancelled = false;
  bool m_sending = false;
  int m_confirmWindowMs = 5000;
  QTimer m_watchTimer;
  QTimer m_windowTimer;
};
