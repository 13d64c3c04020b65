#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "core/SettingsStore.h"
#include "core/WebSetter.h"
#include "finder/DetailsPane.h"
#include "finder/DeviceListView.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class TfrmDevFinder;
}
class ApplyInput;
class AutoConfigStatus;
class CloudIdFetcher;
class DetailsReader;
class DeviceListModel;
class PcAdapterBoxes;
class SearchSession;
class SetFlow;
class WaitLine;
class WifiLauncher;

// Where the advanced window keeps its layout as the user left it: the main window's place
// ("x y width height maximised"), the splitter (FinderLayout.h), and the list's columns
// (DeviceListView.h).
namespace FinderSetting {
inline const QString Window = QStringLiteral("FinderWindow");
} // namespace FinderSetting

// The advanced finder: the PC's adapter settings beside the live camera list, the selected
// camera's details in two tabs, and the buttons that act on it. It searches every second
// from creation to closing. Nothing here waits on a camera while blocking: sets run on the
// event loop and the window shows that it waits.
class TfrmDevFinder : public QWidget
{
  Q_OBJECT

public:
  // Settings the window changes itself (the search addresses) are written to `store`.
  explicit TfrmDevFinder(const AppConfig &config, SettingsStore store = {}, QWidget *parent = nullptr);
  ~TfrmDevFinder() override;

  // The sets of the families that set over their web server (a test wraps them to see what
  // Apply hands them). Ignored while a set runs.
  void setWebSetters(WebSetterMaker webSetters);

  // Why a family cannot search (a port another program holds...), empty when all can.
  QString socketTrouble() const { return m_socketTrouble; }
  SearchSession &session() { return *m_session; }
  // As the form would have it, with room for ten rows of the list: what a first start opens
  // with (the main window hosting it sizes itself from this too).
  QSize sizeHint() const override;

public Q_SLOTS:
  void SearchAll();
  void btnsearchClick();
  void Timer1Timer();
  // Sorts by the list's column (not the header's section: columns may be left out).
  void ListViewColumnClick(int column);
  void ListViewSelectItem();
  void ShowSelectedDevice();
  // As if the user changed the type box or the DNS choice (the pane follows them by itself).
  void cbbnettypeChange();
  void rbfixClick();
  void cmbCardsChange();
  void btnapplyClick();
  void btnFillClick();
  void spbExportClick();
  // "Set addresses…": the chosen rows, one address each, through the batch dialog.
  void spbSetAddressesClick();
  void btnopeninClick();
  void btnopenoutClick();
  void GetZorviIDBtnClick();
  void btnsetwifiClick();
  // "Search addresses…": edits the list searched by address and its rate, stores them and
  // hands them to the running search.
  void btntargetsClick();
  // A row's record received late details (any family's that sends them after its search reply).
  void showLateDetails(const TDevInfo *dev);

Q_SIGNALS:
  // The search addresses or their rate were stored (a window that made this one keeps them).
  void searchTargetsSaved(const QString &targets, int ratePerSecond);

protected:
  void showEvent(QShowEvent *event) override;

private:
  void FormCreate();
  void FormShow();
  // The form's texts and those of its messages, in the language the window is created in
  // (FinderTexts.cpp); it does not retranslate later.
  void ApplyLanguage();
  void updateCount();
  // Enables the buttons that act on the selected camera: off without a selection, and off
  // while their own wait runs (a click then would be ignored, so it cannot be made).
  void updateActions();
  // The selected camera's details that need its account: read after the prompt, shown once
  // read (quiet: after a set, without a message when the camera is not there yet).
  void readSelected(bool quiet);
  void detailsRead(const TDevInfo &listed, bool ok, const QString &problem);
  // The selected camera's record changed (a reply with new values, a read, a set, a batch):
  // the pane takes the new values where the user has not typed.
  void showReadInList();
  void refreshSelected();
  // The pane's streams tab: the camera shown and the account that read it.
  void showStreams();
  void makeSetFlow(WebSetterMaker webSetters);
  // Apply: true when the set went out.
  bool applyPane();
  // The record the pane edits: the camera's read details where its family needs them.
  const TDevInfo *paneRecord() const;
  const TDevInfo *selectedRecord() const;

  std::unique_ptr<Ui::TfrmDevFinder> ui;
  AppConfig m_config;
  SettingsStore m_store;
  std::unique_ptr<SearchSession> m_session;
  std::unique_ptr<PcAdapterBoxes> m_adapters;     // this PC's adapters in the current-computer boxes
  DeviceListView *m_list = nullptr;               // the form's list, its columns, menus and keys
  DeviceListModel *m_model = nullptr;             // the list view's, for the selected row
  DetailsPane *m_pane = nullptr;                  // the form's, in the details box
  std::unique_ptr<ApplyInput> m_input;            // Apply, from the pane's boxes to the set's values
  std::unique_ptr<WaitLine> m_waitLine;           // the status line while a read or a set waits
  std::unique_ptr<AutoConfigStatus> m_autoConfig; // Auto Config's word in the status line (outlives the flow)
  std::unique_ptr<SetFlow> m_setFlow;             // Apply, from the account prompt to the result
  std::unique_ptr<WifiLauncher> m_wifi;           // the wireless button, from its click to its dialog's end
  std::unique_ptr<DetailsReader> m_reader;        // details read with the camera's account
  std::unique_ptr<CloudIdFetcher> m_cloudId;      // the cloud-ID button, from its prompt to the answer
  QString m_socketTrouble;
  bool m_shown = false;
  QTimer m_timer;

  // Language texts, set once at creation.
  QString MsgEnterHttpPort, MsgWarningCaption, MsgConfirmAutoConfig, MsgReminderCaption, MsgNotFixedIP,
      Fconurl, Ferrorinfo, MsgNoWifi, MsgNotSet, MsgNothingToSend, MsgFieldNotSent, MsgCloudIdFailed;
};
