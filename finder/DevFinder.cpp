#include "finder/DevFinder.h"

#include "camweb/FamilyWeb.h"
#include "camweb/WebCall.h"
#include "core/AddressText.h"
#include "core/Families.h"
#include "core/RecordText.h"
#include "core/SetResult.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/search/SearchSession.h"
#include "finder/AccountPrompt.h"
#include "finder/ApplyInput.h"
#include "finder/AutoConfigFill.h"
#include "finder/AutoConfigStatus.h"
#include "finder/BatchSetDialog.h"
#include "finder/CloudIdFetcher.h"
#include "finder/DetailsPane.h"
#include "finder/DetailsReader.h"
#include "finder/EditTargets.h"
#include "finder/FinderLayout.h"
#include "finder/ListExport.h"
#include "finder/PcAdapterBoxes.h"
#include "finder/RememberedAccounts.h"
#include "finder/SetFlow.h"
#include "finder/StreamsTab.h"
#include "finder/SweepStatus.h"
#include "finder/W4KeyPrompt.h"
#include "finder/WaitLine.h"
#include "finder/WifiLauncher.h"
#include "gui/ModalSeam.h"
#include "gui/OpenAddress.h"
#include "gui/UserPrompts.h"

#include "ui_DevFinder.h"

#include <QItemSelectionModel>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// A camera as the status line names it: its name and address, or its address alone.
QString CameraWords(const TDevInfo &rec)
{
  const QString name = RecordText(rec, rec.szName).trimmed();
  const QString address = RecordText(rec, rec.szIP);
  return name.isEmpty() ? address : QStringLiteral("%1 (%2)").arg(name, address);
}

} // namespace

TfrmDevFinder::TfrmDevFinder(const AppConfig &config, SettingsStore store, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfrmDevFinder>()), m_config(config), m_store(std::move(store))
{
  ui->setupUi(this);
  KeepRememberedLabelsIn(m_store);
  FormCreate();
}

TfrmDevFinder::~TfrmDevFinder()
{
  m_timer.stop();
  SaveFinderLayout(*ui->splitter, *m_list, m_store);
  // The session's list goes last and clears the selection as it goes, and Qt takes the
  // widgets, the pane among them, down after this body: by then the flows are gone, so
  // nothing the window owns (model, selection, header, boxes) may call back into it.
  for (QObject *child : findChildren<QObject *>())
    disconnect(child, nullptr, this, nullptr);
  if (m_session)
    disconnect(m_session.get(), nullptr, this, nullptr);
}

void TfrmDevFinder::FormCreate()
{
  m_pane = ui->GroupBox1;
  m_pane->setDdnsDomainSuffix(m_config.ddnsDomainSuffix);
  ApplyLanguage();
  m_input =
      std::make_unique<ApplyInput>(*this, *m_pane, ApplyInput::Texts{MsgEnterHttpPort, MsgWarningCaption});

  m_adapters = std::make_unique<PcAdapterBoxes>(PcAdapterBoxes::Boxes{
      *ui->cmbCards, *ui->edCurIP, *ui->edCurSubmask, *ui->edCurGate, *ui->edCurDNS, *ui->edCurDNS2});
  updateActions();

  m_session = std::make_unique<SearchSession>(ListLayout::Finder, m_config);
  m_socketTrouble = SearchSession::describe(m_session->open());

  m_list = new DeviceListView(
      *this, {*ui->ListView, *ui->edtFilter, *ui->lblDevNum}, m_session->list(),
      {[this] { return !m_pane->innerUrl().isEmpty(); }, [this] { return m_pane->wirelessEnabled(); }}, this);
  m_model = &m_list->model();
  connect(m_list, &DeviceListView::openPageRequested, this, &TfrmDevFinder::btnopeninClick);
  connect(m_list, &DeviceListView::wirelessRequested, this, &TfrmDevFinder::btnsetwifiClick);
  connect(m_list, &DeviceListView::searchRequested, this, &TfrmDevFinder::btnsearchClick);
  connect(m_list, &DeviceListView::w4KeyRequested, this,
          [this] { AskW4Key(*this, *m_session, m_store, false); });
  connect(m_list, &DeviceListView::selectedRecordChanged, this, &TfrmDevFinder::refreshSelected);
  connect(m_list, &DeviceListView::chosenRowsChanged, this, &TfrmDevFinder::updateActions);
  connect(m_model, &DeviceListModel::selectedRowChanged, this, &TfrmDevFinder::ListViewSelectItem);
  m_waitLine = std::make_unique<WaitLine>(*ui->lblStatus, *ui->btnCancelWait);
  m_autoConfig = std::make_unique<AutoConfigStatus>(*ui->lblStatus);
  makeSetFlow(WebSetters(WebLimits::FromConfig(m_config)));
  m_wifi = std::make_unique<WifiLauncher>(
      *this, m_config,
      WifiLauncher::Texts{Fconurl, Ferrorinfo, MsgNoWifi, MsgReminderCaption, MsgWarningCaption});
  connect(m_wifi.get(), &WifiLauncher::busyChanged, this, &TfrmDevFinder::updateActions);
  m_cloudId = std::make_unique<CloudIdFetcher>(*this, m_config, m_session->list(),
                                               CloudIdFetcher::Texts{MsgCloudIdFailed, MsgWarningCaption});
  connect(m_cloudId.get(), &CloudIdFetcher::busyChanged, this, [this] {
    if (!m_cloudId->busy())
      m_waitLine->end(WaitLine::Wait::CloudId);
    updateActions();
  });
  // Shown only while the asked camera's row is the one in the pane.
  connect(m_cloudId.get(), &CloudIdFetcher::answered, this, [this](int row) {
    if (row == m_model->selectedRow())
      m_pane->showCloudId(*m_session->list().record(row));
  });
  m_reader = std::make_unique<DetailsReader>(*this, m_config);
  m_pane->streams().setConfig(m_config);
  connect(m_reader.get(), &DetailsReader::finished, this, &TfrmDevFinder::detailsRead);
  connect(ui->cmbCards, &QComboBox::activated, this, &TfrmDevFinder::cmbCardsChange);
  connect(ui->btnsearch, &QPushButton::clicked, this, &TfrmDevFinder::btnsearchClick);
  connect(ui->btntargets, &QPushButton::clicked, this, &TfrmDevFinder::btntargetsClick);
  connect(ui->btnapply, &QPushButton::clicked, this, &TfrmDevFinder::btnapplyClick);
  connect(ui->btnFill, &QPushButton::clicked, this, &TfrmDevFinder::btnFillClick);
  connect(ui->spbExport, &QToolButton::clicked, this, &TfrmDevFinder::spbExportClick);
  connect(ui->spbSetAddresses, &QToolButton::clicked, this, &TfrmDevFinder::spbSetAddressesClick);
  connect(m_pane, &DetailsPane::openInnerClicked, this, &TfrmDevFinder::btnopeninClick);
  connect(m_pane, &DetailsPane::openOuterClicked, this, &TfrmDevFinder::btnopenoutClick);
  connect(m_pane, &DetailsPane::cloudIdClicked, this, &TfrmDevFinder::GetZorviIDBtnClick);
  connect(m_pane, &DetailsPane::wirelessClicked, this, &TfrmDevFinder::btnsetwifiClick);
  connect(m_pane, &DetailsPane::loginClicked, this, [this] { readSelected(false); });
  connect(m_session.get(), &SearchSession::detailsArrived, this, &TfrmDevFinder::showLateDetails);
  connect(&m_timer, &QTimer::timeout, this, &TfrmDevFinder::Timer1Timer);

  RestoreFinderLayout(*ui->splitter, *m_list, m_store);

  ShowSelectedDevice();
  resize(sizeHint().expandedTo(QSize(860, 540)));
  m_timer.start(1000);
}

void TfrmDevFinder::makeSetFlow(WebSetterMaker webSetters)
{
  m_setFlow = std::make_unique<SetFlow>(
      *this, *m_session, m_config, SetCaller::Finder,
      FinderSetTexts(MsgNotSet, MsgNothingToSend, MsgWarningCaption, MsgReminderCaption),
      std::move(webSetters));
  m_setFlow->relistAfterSet(*m_model, *ui->ListView);
  m_setFlow->keepKeysIn(m_store);
  connect(m_setFlow.get(), &SetFlow::waitingChanged, this, [this] {
    m_autoConfig->confirmationMoved(m_setFlow->confirmation());
    updateActions();
  });
  connect(m_setFlow.get(), &SetFlow::ended, this, [this](const SetResult &result) {
    m_waitLine->end(WaitLine::Wait::Set);
    m_autoConfig->ended(result, m_setFlow->confirmation());
  });
  connect(m_setFlow.get(), &SetFlow::relisted, this, &TfrmDevFinder::updateCount);
  connect(m_setFlow.get(), &SetFlow::webSetEnded, this, [this](const TDevInfo &camera, bool newAddress) {
    m_reader->webSetEnded(camera, newAddress);
    refreshSelected();
  });
  connect(m_setFlow.get(), &SetFlow::reselected, this,
          [this](const TDevInfo &camera) { m_input->putBack(camera); });
  connect(m_setFlow.get(), &SetFlow::notTaken, this, [this](const TDevInfo &camera) {
    const TDevInfo *rec = selectedRecord();
    if (!rec || !DetailsReader::sameCamera(*rec, camera))
      return;
    // What the camera reports where the user typed nothing, the typed values kept and marked.
    refreshSelected();
    m_pane->markNotSent(MsgFieldNotSent);
  });
}

void TfrmDevFinder::setWebSetters(WebSetterMaker webSetters)
{
  if (!m_setFlow->isRunning())
    makeSetFlow(std::move(webSetters));
}

void TfrmDevFinder::showEvent(QShowEvent *event)
{
  QWidget::showEvent(event);
  if (!m_shown) {
    m_shown = true;
    FormShow();
  }
}

void TfrmDevFinder::FormShow()
{
  m_session->startAfresh();
  SearchAll();
  // A port another program holds: the user learns which cameras will not show up.
  if (!m_socketTrouble.isEmpty())
    ShowMsgBox(this, tr("有些摄像机无法搜索:\n%1").arg(m_socketTrouble), MsgWarningCaption,
               MsgBox::Ok | MsgBox::IconWarning);
}

void TfrmDevFinder::SearchAll()
{
  m_session->searchCycle();
}

void TfrmDevFinder::btnsearchClick()
{
  m_session->list().clear();
  SearchAll();
  updateCount();
}

void TfrmDevFinder::btntargetsClick()
{
  if (EditSearchTargets(*this, *m_session, m_config, m_store, MsgWarningCaption))
    Q_EMIT searchTargetsSaved(m_config.searchTargets, m_config.targetRatePerSecond);
}

void TfrmDevFinder::Timer1Timer()
{
  m_session->tick();
  updateCount();
  ui->lblSweep->setText(SweepStatusText(m_session->targetSweep()));
  // A search cycle after a set over the web: the row shows where the camera now is.
  if (m_reader->rereadDueNow(selectedRecord()))
    readSelected(true);
}

void TfrmDevFinder::updateCount()
{
  m_list->updateCount();
}

void TfrmDevFinder::ListViewColumnClick(int column)
{
  m_list->sortByColumn(column);
}

void TfrmDevFinder::ListViewSelectItem()
{
  // A row chosen while a camera is searched afresh: that camera is no longer brought back.
  if (selectedRecord())
    m_setFlow->forgetReselect();
  ShowSelectedDevice();
}

const TDevInfo *TfrmDevFinder::selectedRecord() const
{
  return m_model ? m_model->selectedRecord() : nullptr;
}

const TDevInfo *TfrmDevFinder::paneRecord() const
{
  const TDevInfo *rec = selectedRecord();
  if (rec && DetailsReader::needed(*rec))
    if (const TDevInfo *read = m_reader->readOf(*rec))
      return read;
  return rec;
}

void TfrmDevFinder::ShowSelectedDevice()
{
  const TDevInfo *rec = selectedRecord();
  // A read for the camera chosen before is dropped when this one's starts, or already ended.
  if (m_reader && !m_reader->busy())
    m_waitLine->end(WaitLine::Wait::Read);
  m_pane->showCamera(paneRecord());
  showStreams();
  updateActions();
  if (!rec)
    return;
  // A row listed afresh (aged out, or searched again) shows what was read of it again.
  showReadInList();
  // Some cameras tell their version and web version only when asked.
  m_session->queryDetails({*rec});
  // Others tell their details only with the account: read quietly with one that worked, right
  // away (no prompt can interrupt the list's signal: choosing a row never prompts, "Log in…"
  // asks). The camera just set is read at the next tick, where the list shows it now.
  if (DetailsReader::needed(*rec) && !m_reader->readOf(*rec) && !m_reader->rereadWaiting(*rec))
    readSelected(true);
}

void TfrmDevFinder::readSelected(bool quiet)
{
  const TDevInfo *rec = selectedRecord();
  if (!rec || !m_reader->readSelected(*rec, quiet))
    return;
  if (m_reader->busy())
    m_waitLine->begin(WaitLine::Wait::Read, tr("正在用账号读取 %1…").arg(CameraWords(*rec)), [this] {
      m_reader->cancel();
      m_waitLine->end(WaitLine::Wait::Read, tr("读取已取消"));
      updateActions();
    });
  updateActions();
}

void TfrmDevFinder::detailsRead(const TDevInfo &listed, bool ok, const QString &problem)
{
  m_waitLine->end(WaitLine::Wait::Read);
  if (!ok && !m_reader->endedQuietly())
    ShowMsgBox(this, problem, MsgWarningCaption, MsgBox::Ok | MsgBox::IconWarning);
  if (const TDevInfo *rec = selectedRecord(); ok && rec && DetailsReader::sameCamera(*rec, listed)) {
    showReadInList();
    refreshSelected();
  }
  updateActions();
}

void TfrmDevFinder::showReadInList()
{
  const TDevInfo *rec = selectedRecord();
  if (!rec || !DetailsReader::needed(*rec))
    return;
  // The list's model, serial and version columns show what the account read told.
  if (const TDevInfo *read = m_reader->readOf(*rec))
    m_session->list().setAccountRead(m_model->selectedRow(), *read);
}

void TfrmDevFinder::refreshSelected()
{
  if (const TDevInfo *rec = paneRecord())
    m_pane->refresh(*rec);
  showStreams();
  updateActions();
}

void TfrmDevFinder::showStreams()
{
  // Only with the account that read the camera: moving through the list never prompts.
  const TDevInfo *rec = paneRecord();
  const TDevInfo *listed = selectedRecord();
  m_pane->streams().showCamera(rec, listed ? m_reader->accountOf(*listed) : std::nullopt);
}

void TfrmDevFinder::updateActions()
{
  const TDevInfo *rec = selectedRecord();
  const bool has = rec != nullptr;
  const bool applying = m_setFlow && m_setFlow->waiting();
  // A camera whose details need its account is set only from what was read of it.
  const bool readable = has && (!DetailsReader::needed(*rec) || (m_reader && m_reader->readOf(*rec)));
  ui->btnapply->setEnabled(readable && !applying);
  ui->spbSetAddresses->setEnabled(!applying && ui->ListView->selectionModel() &&
                                  ui->ListView->selectionModel()->hasSelection());
  ui->btnFill->setEnabled(readable && !applying && !ui->edCurIP->text().isEmpty());
  const PaneRules *rules = has ? &PaneRulesOf(rec->nDevType) : nullptr;
  m_pane->setCloudIdEnabled(has && CloudIdFetcher::supported(rec->nDevType) &&
                            !(m_cloudId && m_cloudId->busy()));
  // The way to a read that needs the account, where none is under way.
  const bool login =
      has && DetailsReader::needed(*rec) && m_reader && !m_reader->readOf(*rec) && !m_reader->reading(*rec);
  m_pane->offerLogin(login, login ? m_reader->problemOf(*rec) : QString());
  // The word on the last set only the search confirms, beside its camera (or an empty pane,
  // while the camera is searched afresh).
  const std::optional<SetFlow::Confirmation> *said = m_setFlow ? &m_setFlow->confirmation() : nullptr;
  const bool sayIt = said && *said && (!has || DetailsReader::sameCamera(*rec, (*said)->camera));
  m_pane->showSetResult(sayIt ? (*said)->text : QString(), sayIt && (*said)->notBack);
  // A camera-supplied address becomes a host only when it is IPv4: otherwise the button is off
  // rather than silently doing nothing.
  m_pane->setWirelessEnabled(has && rules->hasWireless && !(m_wifi && m_wifi->busy()) &&
                             IsValidIPv4(rec->szIP));
}

void TfrmDevFinder::cbbnettypeChange()
{
  m_pane->netTypeChanged();
}

void TfrmDevFinder::rbfixClick()
{
  m_pane->dnsChoiceChanged();
}

void TfrmDevFinder::cmbCardsChange()
{
  m_adapters->showChosen();
  updateActions();
}

void TfrmDevFinder::btnapplyClick()
{
  if (m_setFlow->isRunning())
    return;
  m_autoConfig->forget();
  const TDevInfo *rec = selectedRecord();
  const QString words = rec ? CameraWords(*rec) : QString();
  // The set may end within: the line is said only while it waits.
  if (applyPane() && m_setFlow->waiting())
    m_waitLine->begin(WaitLine::Wait::Set, tr("正在设置 %1…").arg(words));
}

bool TfrmDevFinder::applyPane()
{
  const TDevInfo *selected = selectedRecord();
  if (!selected || m_setFlow->isRunning())
    return false;
  // Copies: the timer may age the row while the prompt is open.
  const bool readFirst = DetailsReader::needed(*selected);
  if (readFirst && !m_reader->readOf(*selected))
    return false;
  const TDevInfo old = *paneRecord();
  // Taken now: the row may age out while a warning is open.
  const std::optional<Account> known = readFirst ? m_reader->accountOf(*selected) : std::nullopt;
  const std::optional<ApplyInput::Planned> planned = m_input->read(old, m_session->list());
  if (!planned)
    return false;
  if (planned->edited)
    m_input->keepTyped(old);
  return m_setFlow->start(old, planned->record, AccountUse::FinderApply, planned->edited, known);
}

void TfrmDevFinder::btnFillClick()
{
  const TDevInfo *rec = selectedRecord();
  if (!rec)
    return;
  if (!FillAutoConfig(*this, *m_pane, rec->nDevType, m_adapters->network(),
                      {MsgNotFixedIP, MsgConfirmAutoConfig, MsgReminderCaption}) ||
      m_setFlow->isRunning())
    return;
  // Said before the set starts: its result may come at once.
  m_autoConfig->begin();
  if (!applyPane())
    m_autoConfig->notSent();
}

void TfrmDevFinder::spbExportClick()
{
  if (const std::optional<ListExportResult> written = ExportList(*this, m_session->list(), MsgWarningCaption))
    ui->lblStatus->setText(ListExportWords(*written));
}

void TfrmDevFinder::spbSetAddressesClick()
{
  std::vector<TDevInfo> cameras = m_list->chosenRecords();
  if (cameras.empty() || m_setFlow->isRunning())
    return;
  BatchSetDialog dialog(
      *m_session, std::move(cameras), m_config,
      {ui->edCurSubmask->text(), ui->edCurGate->text(), ui->edCurDNS->text(), ui->edCurDNS2->text()}, this);
  dialog.keepKeysIn(m_store);
  RunModal(dialog);
  updateCount();
  // What the window read of the cameras set is stale: the selected one is read afresh.
  if (const BatchRun *run = dialog.run())
    m_reader->batchEnded(run->entries(), run->results(), selectedRecord());
  refreshSelected();
}

void TfrmDevFinder::btnopeninClick()
{
  if (!m_pane->innerUrl().isEmpty())
    OpenAddress(this, QUrl(m_pane->innerUrl()), MsgWarningCaption);
}

void TfrmDevFinder::btnopenoutClick()
{
  if (!m_pane->outerUrl().isEmpty())
    OpenAddress(this, QUrl(m_pane->outerUrl()), MsgWarningCaption);
}

void TfrmDevFinder::GetZorviIDBtnClick()
{
  const TDevInfo *selected = selectedRecord();
  // The button is off for a family without a cloud ID.
  if (!selected || m_cloudId->busy() || !CloudIdFetcher::supported(selected->nDevType))
    return;
  const QString words = CameraWords(*selected);
  m_cloudId->start(*selected);
  if (m_cloudId->busy())
    m_waitLine->begin(WaitLine::Wait::CloudId, tr("正在读取 %1 的云ID…").arg(words), [this] {
      // Said first: the fetcher's end would otherwise take the line away.
      m_waitLine->end(WaitLine::Wait::CloudId, tr("云ID: 已取消"));
      m_cloudId->cancel();
    });
}

void TfrmDevFinder::btnsetwifiClick()
{
  if (const TDevInfo *selected = selectedRecord())
    m_wifi->start(*selected);
}

void TfrmDevFinder::showLateDetails(const TDevInfo *dev)
{
  // Details that arrive late for a row no longer selected belong to another camera.
  if (dev != selectedRecord())
    return;
  m_pane->showLateDetails(*dev);
}
