#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "gui/BusyState.h"
#include "hostnet/AdapterInventory.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class TfrmDevFinder;
}
class DeviceListModel;
class SearchSession;
class SetOperation;
class WebCall;
struct SetResult;
struct WebTarget;
enum class WebOutcome;

// The advanced finder: the PC's adapter settings beside the live camera list, the selected
// camera's details in two tabs, and the buttons that act on it. It searches every second
// from creation to closing. Nothing here waits on a camera while blocking: sets run on the
// event loop and the window shows that it waits.
class TfrmDevFinder : public QWidget
{
  Q_OBJECT

public:
  explicit TfrmDevFinder(const AppConfig &config, QWidget *parent = nullptr);
  ~TfrmDevFinder() override;

  // Why a family cannot search (a port another program holds...), empty when all can.
  QString socketTrouble() const { return m_socketTrouble; }
  SearchSession &session() { return *m_session; }

public Q_SLOTS:
  void SearchAll();
  void btnsearchClick();
  void Timer1Timer();
  void ListViewColumnClick(int column);
  void ListViewSelectItem();
  void ShowSelectedDevice();
  void cbbnettypeChange();
  void rbfixClick();
  void cmbCardsChange();
  void btnapplyClick();
  void btnFillClick();
  void spbExportClick();
  void btnopeninClick();
  void btnopenoutClick();
  void GetZorviIDBtnClick();
  void btnsetwifiClick();
  // A K8 row's record received late details (its version, DDNS values, web version).
  void WMDevInfoK8(const TDevInfo *dev);

protected:
  void showEvent(QShowEvent *event) override;

private:
  void FormCreate();
  void FormShow();
  void ApplyLanguage();
  void SetControlsEnabled(QWidget *container, bool enabled);
  bool CollectDetails(TDevInfo &n);
  bool addressesAreValid(const TDevInfo &old);
  void refuseInput(QWidget *box, const QString &text);
  void showOuterAddress(const TDevInfo &rec);
  void updateCount();
  // Enables the buttons that act on the selected camera: off without a selection, and off
  // while their own wait runs (a click then would be ignored, so it cannot be made).
  void updateActions();
  void setFinished(const SetResult &result, const TDevInfo &applied);
  void searchAgainFor(const TDevInfo &camera);
  void reselectIfBack(int first, int last);
  const TDevInfo *selectedRecord() const;
  void wifiReachable(const TDevInfo &rec, bool reachable);
  void wifiProbed(const TDevInfo &rec, const WebTarget &target, WebOutcome outcome);
  void openWifiDialog(int nDevType, const WebTarget &target);
  void setWifiWaiting(bool waiting);
  void endWifi();

  std::unique_ptr<Ui::TfrmDevFinder> ui;
  AppConfig m_config;
  std::unique_ptr<SearchSession> m_session;
  DeviceListModel *m_model = nullptr;
  std::unique_ptr<SetOperation> m_setOp;
  std::unique_ptr<WebCall> m_cloudCall; // while a cloud ID is being fetched
  std::unique_ptr<WebCall> m_wifiCall;  // while the wireless button's login probe runs
  bool m_wifiBusy = false;              // from the wireless button's click to its dialog's end
  // The waits on a camera; each ends with its answer or with the window.
  BusyState m_applyWait, m_cloudWait, m_wifiWait;
  AdapterList m_Cards;
  QString m_socketTrouble;
  bool m_shown = false;
  QTimer m_timer;
  TDevInfo m_applied; // the camera of the set under way, as listed
  // A camera searched afresh while selected: selected again when it is listed again.
  int m_reselectType = 0;
  QByteArray m_reselectKey;

  // Language texts, set once at creation.
  QString MsgEnterHttpPort, MsgWarningCaption, MsgConfirmAutoConfig, MsgReminderCaption, MsgNotFixedIP,
      CountPrefix, Fconurl, Ferrorinfo;
};
