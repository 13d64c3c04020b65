#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "core/SettingsStore.h"
#include "discovery/set/BatchPlan.h"
#include "discovery/set/BatchRun.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

// What a row of the plan sends: the values its camera's family cannot set
// (FamilyInfo::setCarries) are left out of it, and a row left with no change is not sent; a row
// of a family that splits its fields at a blank or a comma (commaTextFields) whose name would
// hold one is not sent either. The fields left out.
FieldSet LeaveOutUncarried(BatchEntry &entry, const std::vector<PcAddress> &adapters);

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class SearchSession;

// "Set addresses…": one start address, mask, gateway and DNS (and optionally an HTTP port and
// a numbered name) for several cameras. The plan is shown first, camera by camera, with the
// addresses it skips already skipped; nothing is sent before the user confirms it. The cameras
// are then set several at a time (BatchConcurrency), each row's result filled in as it comes.
class BatchSetDialog : public QDialog
{
  Q_OBJECT

public:
  // The values the boxes start with (the PC adapter chosen in the finder).
  struct Defaults
  {
    QString mask, gateway, dns1, dns2;
  };

  // `cameras`: copies of the chosen rows in list order. `session`: the window's, which keeps
  // searching meanwhile (its list tells which addresses are in use, and shows the new values).
  BatchSetDialog(SearchSession &session, std::vector<TDevInfo> cameras, const AppConfig &config,
                 const Defaults &defaults, QWidget *parent = nullptr);
  ~BatchSetDialog() override;

  // Where a key a family's sets need and the user gives (W4's) is kept; without, that family's
  // cameras are refused for the want of it, with the reason, and nothing is sent to them.
  void keepKeysIn(SettingsStore store) { m_keys = std::move(store); }

  // Whether cameras are being set (or their results awaited).
  bool isRunning() const;
  const BatchRun *run() const { return m_run.get(); }

public Q_SLOTS:
  // Plans the batch from the boxes and shows the plan; a box that cannot plan is named.
  void preview();
  // Confirms the plan shown: warnings, the accounts, then the set.
  void setAll();
  // While cameras are set: starts no further camera; while their confirmations are awaited:
  // stops waiting. Otherwise closes.
  void reject() override;

private:
  void buildForm(const Defaults &defaults);
  void showPlan();
  void planInvalidated();
  void showResult(int row);
  // Where the batch stands: how many rows are done and under way, and the camera started last.
  void showProgress(int row);
  void sendingEnded();
  void finished();
  // The account of every family involved that needs one, and the key a family's sets need
  // first; nothing when the user cancelled an account prompt or gave an account its family
  // cannot carry (said why).
  std::optional<QHash<int, BatchAccount>> askAccounts();
  bool askRestart();
  QString resultText(int row) const;

  SearchSession &m_session;
  std::vector<TDevInfo> m_cameras;
  const AppConfig &m_config;
  std::optional<SettingsStore> m_keys;
  std::vector<BatchEntry> m_plan;
  std::vector<FieldSet> m_uncarried; // each row's values its family cannot set, left out of m_plan
  std::unique_ptr<BatchRun> m_run;
  std::optional<bool> m_restart; // asked once per batch

  QLineEdit *m_start = nullptr, *m_mask = nullptr, *m_gateway = nullptr, *m_dns1 = nullptr, *m_dns2 = nullptr,
            *m_port = nullptr, *m_name = nullptr;
  QLabel *m_nameLabel = nullptr;
  QTableWidget *m_table = nullptr;
  QLabel *m_status = nullptr;
  QProgressBar *m_progress = nullptr; // the rows that had their turn, while the batch runs
  QPushButton *m_previewButton = nullptr, *m_setButton = nullptr, *m_closeButton = nullptr;
};
