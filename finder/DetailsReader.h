#pragma once

#include "camweb/WebCallOwner.h"
#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "finder/AccountPrompt.h"
#include "finder/SessionAccounts.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QWidget;
struct BatchEntry;
struct BatchRowResult;

// The details a family tells only with the camera's account (FamilyWeb::readsDetails): read
// once the user has given the account, kept per camera for this session with the account
// that read them. The account lives in memory only and is forgotten when it is refused.
// Choosing a camera reads it quietly, never prompting: with the account that read it before,
// else with the ones that read other cameras this session (sites often share one), the most
// recent first, each tried once per camera (SessionAccounts); without any the user asks for
// the read ("Log in…").
class DetailsReader : public QObject
{
  Q_OBJECT

public:
  DetailsReader(QWidget &window, const AppConfig &config);
  ~DetailsReader() override;

  // Whether the camera's details need this read before Apply.
  static bool needed(const TDevInfo &rec);
  // The camera's record as its last read gave it; nullptr before a read succeeded.
  const TDevInfo *readOf(const TDevInfo &rec) const;
  // The account that read it.
  std::optional<Account> accountOf(const TDevInfo &rec) const;
  // Whether the two records are the same camera (family and key).
  static bool sameCamera(const TDevInfo &a, const TDevInfo &b) { return keyOf(a) == keyOf(b); }
  // The camera's read is under way.
  bool reading(const TDevInfo &rec) const;
  bool busy() const { return static_cast<bool>(m_call); }

  // Reads the camera: with the account that read it before, else after asking for one
  // for `use` (nothing when the user cancels). A read under way for another camera is dropped.
  void start(const TDevInfo &rec, AccountUse use = AccountUse::FinderApply);
  // Reads the camera without asking: with the account that read it before, else with those
  // that read other cameras, the most recent first, each one it has not refused; a refusal
  // goes on to the next. False when there is none to try (nothing starts).
  bool startQuietly(const TDevInfo &rec);
  // Why the camera's last read failed (the window's language); empty when none did.
  QString problemOf(const TDevInfo &rec) const { return m_problems.value(keyOf(rec)); }
  // Stops the read under way (a read changes nothing); it ends without a result, and the
  // camera waits for the next read ("Log in…").
  void cancel();
  // The camera changed (a set): its next read asks it afresh, with the same account.
  void forgetValues(const TDevInfo &rec);

  // A set over the web ended: what was read of the camera is stale, and it is read afresh at
  // a tick. `newAddress`: it was sent to another address, where its row moves only once the
  // old address has stayed silent (OnvifFamily), so the read waits that long for the move.
  void webSetEnded(const TDevInfo &camera, bool newAddress);
  // A batch ended: what was read of each camera is stale; the selected one (where its family
  // reads) is read afresh, at its new address where it was sent one.
  void batchEnded(const std::vector<BatchEntry> &entries, const std::vector<BatchRowResult> &results,
                  const TDevInfo *selected);
  // The camera waits for its read after a set: choosing its row does not prompt for it.
  bool rereadWaiting(const TDevInfo &rec) const;
  // Once a tick: whether the read after a set starts now (for the camera then selected).
  // While the set camera is still selected at its old address, it waits for its row to move.
  bool rereadDueNow(const TDevInfo *selected);

  // The selected camera's read, as the finder's pane asks it: quietly with an account that
  // worked (never a prompt: without one it waits for "Log in…"), or with the prompt. Nothing
  // for a camera that needs no account, is read or is being read. True when a read started.
  bool readSelected(const TDevInfo &rec, bool quiet);
  // The read that ended last was a quiet one: its failure is the pane's to say, not a box's.
  bool endedQuietly() const { return m_quiet; }

Q_SIGNALS:
  // A read ended; `listed` is the camera as it was when the read began. On a failure
  // `problem` says why (the window's language).
  void finished(const TDevInfo &listed, bool ok, const QString &problem);

private:
  static QByteArray keyOf(const TDevInfo &rec);
  void cancelRunning();
  void read(const TDevInfo &rec, const Account &account, bool quiet);

  QWidget &m_window;
  const AppConfig &m_config;
  QHash<QByteArray, TDevInfo> m_values;  // what each camera's last read gave
  QHash<QByteArray, QString> m_problems; // why a camera's last read failed
  SessionAccounts m_accounts;
  WebCallOwner m_call;
  QByteArray m_readingKey;
  // The read after a set: the camera as listed when set, and the ticks it may still wait.
  std::optional<TDevInfo> m_reread;
  int m_rereadWaits = 0;
  bool m_quiet = false; // the read under way, or the last, started quietly
};
