#include "wizard/DevWizard.h"

#include "core/AddressText.h"
#include "core/LanguageCode.h"
#include "core/RecordText.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/search/SearchSession.h"
#include "finder/DevFinder.h"
#include "finder/SetFlow.h"
#include "gui/AppTitle.h"
#include "gui/OpenAddress.h"
#include "gui/Translations.h"
#include "gui/UserPrompts.h"
#include "wizard/FinderHost.h"
#include "wizard/PageAccessCheck.h"
#include "wizard/PagePictures.h"
#include "wizard/WindowPlacement.h"
#include "wizard/WizardFrame.h"
#include "wizard/WizardSearch.h"
#include "wizard/WizardSet.h"

#include "ui_DevWizard.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QUrl>

namespace {

// The window's designed size; it grows where a language or the screen's scale needs more.
constexpr QSize kDesignedSize(653, 511);

} // namespace

TfrmDev::TfrmDev(const AppConfig &config, SettingsStore store, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfrmDev>()), m_config(config), m_store(std::move(store))
{
  InstallWizardFrameRole();
  ui->setupUi(this);
  m_check = std::make_unique<PageAccessCheck>(PageAccessCheck::Controls{*ui->lblhint, *ui->lbl22,
                                                                        *ui->lblCheck, *ui->lbl21,
                                                                        *ui->btnNext, *ui->btnCheckCancel},
                                              [this] { return m_step == 3; });
  m_host = std::make_unique<FinderHost>(*ui->Panel5, *ui->pnlmodes, m_config, m_store);
  m_place = std::make_unique<WindowPlacement>(*this, m_store, FinderSetting::Window, kDesignedSize);
  m_search = std::make_unique<WizardSearch>(m_config, ui->lvdata, this);
  m_set = std::make_unique<WizardSet>(*this, m_config, *m_search, [this] { return m_step == 3; });
  m_set->keepKeysIn(m_store);
  m_set->blockWhileWaiting({ui->btnQset, ui->btnManualSet});
  connect(m_set.get(), &WizardSet::started, this, &TfrmDev::endCheck);
  // Back to the list with a fresh search, where the camera shows up with its new values.
  connect(m_set.get(), &WizardSet::wentOut, this, [this] {
    btnprevClick();
    btnsearchClick();
  });
  // A socket kept open for the answer closes once the user is no longer on the list page.
  connect(m_set.get(), &WizardSet::ended, this, [this] {
    if (m_step != 2)
      m_search->SetSearchActive(false);
  });
  FormCreate();
}

TfrmDev::~TfrmDev()
{
  FormClose();
}

void TfrmDev::setAdapterSource(AdapterSource source)
{
  m_set->setAdapterSource(std::move(source));
}

void TfrmDev::FormCreate()
{
  ui->cbblan->addItems({QStringLiteral("English"), QStringLiteral("中文简体"), QStringLiteral("中文繁体"),
                        QStringLiteral("Korean")});
  const int n = m_store.ReadSetting(SettingName::Language);
  SetCurrentLanguageCode(LanguageCodeForIndex(n));
  InstallLanguage(CurrentLanguageCode());
  ui->cbblan->setCurrentIndex(n >= 0 && n <= 3 ? n : -1);
  ApplyLanguage();

  ui->btnprev->hide();
  ui->btnNext->hide();
  m_mode = false;
  m_step = 0;
  showPage(ui->Panel5);
  ui->Label1->setText(strselectmode);
  ShowAppPictures({*ui->Image2, *ui->Image1, *ui->AppleImg, *ui->AndroidImg}, m_config.appStoreUrl,
                  m_config.androidAppUrl);

  // Camera data is shown as it is, never as markup.
  for (QLabel *l : {ui->lblhint, ui->lbl22})
    l->setTextFormat(Qt::PlainText);

  connect(&m_search->timer(), &QTimer::timeout, this, &TfrmDev::tmr1Timer);
  connect(m_search.get(), &WizardSearch::selectionChanged, this, &TfrmDev::lvdataSelectItem);
  connect(m_search.get(), &WizardSearch::searchTrouble, this, &TfrmDev::showSearchTrouble);
  connect(ui->btngeniusmode, &QPushButton::clicked, this, &TfrmDev::btngeniusmodeClick);
  connect(ui->btnadvance, &QPushButton::clicked, this, &TfrmDev::btnadvanceClick);
  connect(ui->btnprev, &QPushButton::clicked, this, &TfrmDev::btnprevClick);
  connect(ui->btnNext, &QPushButton::clicked, this, &TfrmDev::btnNextClick);
  connect(ui->btnsearch, &QPushButton::clicked, this, &TfrmDev::btnsearchClick);
  connect(ui->btnclose, &QPushButton::clicked, this, &TfrmDev::btncloseClick);
  connect(ui->cbblan, &QComboBox::activated, this, &TfrmDev::cbblanChange);
  connect(ui->chkadvance, &QCheckBox::clicked, this, &TfrmDev::chkadvanceClick);
  connect(ui->btnQset, &QPushButton::clicked, this, &TfrmDev::btnQsetClick);
  connect(ui->btnManualSet, &QPushButton::clicked, this, &TfrmDev::btnManualSetClick);
  connect(ui->lbl21, &QPushButton::clicked, this, &TfrmDev::lbl21Click);
  connect(ui->btnCheckCancel, &QPushButton::clicked, this, &TfrmDev::btnCheckCancelClick);
  connect(ui->AppleImg, &QToolButton::clicked, this, &TfrmDev::AppleImgClick);
  connect(ui->AndroidImg, &QToolButton::clicked, this, &TfrmDev::AndroidImgClick);
  connect(ui->lvdata->header(), &QHeaderView::sectionClicked, this, &TfrmDev::lvdataColumnClick);
  ui->lvdata->header()->setSectionsClickable(true);
  ui->lvdata->header()->setSortIndicatorShown(true);
  // The descriptions take the width; the mode buttons keep theirs.
  ui->modeGrid->setColumnStretch(1, 1);
  fitWindow();
}

void TfrmDev::showEvent(QShowEvent *event)
{
  QWidget::showEvent(event);
  if (!m_shown) {
    m_shown = true;
    FormShow();
  }
}

void TfrmDev::FormShow()
{
  if (m_store.ReadSetting(SettingName::Mode) == 1) {
    btnadvanceClick();
    ui->chkadvance->setChecked(true);
    chkadvanceClick();
  }
}

void TfrmDev::closeEvent(QCloseEvent *event)
{
  FormClose();
  event->accept();
}

void TfrmDev::FormClose()
{
  if (m_closing)
    return;
  m_closing = true;
  endCheck();
  m_search->SetSearchActive(false);
  FreeSearchers();
  CloseFinder();
}

void TfrmDev::ApplyLanguage()
{
  ui->retranslateUi(this);
  loadTexts();
  SetApplicationTitle(tr("网络摄像机*查找器"));
  if (DeviceListModel *model = m_search->model())
    model->retranslateHeaders();
  m_set->setTexts({strtshi, strqhint, tr("这台电脑没有可用的网络地址，请手动设置。"), setTexts()});
  // The QR pictures are named by their captions.
  ui->AppleImg->setAccessibleName(ui->lbApple->text().trimmed());
  ui->AndroidImg->setAccessibleName(ui->LbAndroid->text().trimmed());
  ui->Label1->setText(this->*StepRow(m_step).title);
  LoadConnectPictures();
}

TfrmDevFinder *TfrmDev::ActiveFinder() const
{
  return m_host->finder();
}

void TfrmDev::fitWindow()
{
  // The finder is the user's to size and maximise; the wizard's pages are drawn for one size.
  m_place->fit(m_host->finder() != nullptr);
}

void TfrmDev::showPage(QWidget *page)
{
  ui->pages->setCurrentWidget(page);
}

void TfrmDev::LoadConnectPictures()
{
  ShowConnectPictures({*ui->img1, *ui->img2, *ui->img3}, CurrentLanguageCode());
}

SearchSession *TfrmDev::session() const
{
  return m_search->session();
}

void TfrmDev::showSearchTrouble(const QStringList &reasons)
{
  ShowMsgBox(this, tr("有些摄像机无法搜索:\n%1").arg(reasons.join(u'\n')), strtshi,
             MsgBox::Ok | MsgBox::IconWarning);
}

void TfrmDev::CreateSearchers()
{
  if (m_search->session())
    return;
  m_search->CreateSearchers();
  ApplyLanguage(); // the list's column captions
  // Only page 2 searches.
  m_search->SetSearchActive(m_step == 2);
}

void TfrmDev::FreeSearchers()
{
  m_search->FreeSearchers();
}

void TfrmDev::btngeniusmodeClick()
{
  m_mode = false;
  btnNextClick();
  CreateSearchers();
}

bool TfrmDev::enterStep(int step, Arrival how)
{
  const Step &row = StepRow(step);
  if (how == Arrival::Next && row.admit && !(this->*row.admit)())
    return false;
  m_step = step;
  showPage(ui.get()->*row.panel);
  ui->Label1->setText(this->*row.title);
  ui->btnprev->setVisible(row.buttonsShown);
  ui->btnNext->setVisible(row.buttonsShown);
  ui->btnNext->setEnabled(row.next == NextButton::Enabled ||
                          (row.next == NextButton::AsCheckLeftIt && !ui->lbl21->isHidden()));
  updateNextForChoice();
  // Before the arrival's work: the start page frees a search that has already stopped, and
  // page 3's check starts with the list no longer ageing.
  m_search->SetSearchActive(row.searches);
  if (const Action arrive = how == Arrival::Next ? row.onNext : row.onPrev)
    (this->*arrive)();
  return true;
}

bool TfrmDev::takeChosenCamera()
{
  const TDevInfo *chosen = m_search->selectedRecord();
  if (!chosen)
    return false;
  // A copy: the row may age out while the page is open.
  olddata = *chosen;
  return true;
}

void TfrmDev::checkChosenCamera()
{
  ShowSetIPPage(olddata);
}

void TfrmDev::btnNextClick()
{
  if (m_mode || m_step >= kLastStep)
    return;
  enterStep(m_step + 1, Arrival::Next);
}

void TfrmDev::btnprevClick()
{
  if (m_mode) {
    if (!ActiveFinder())
      return;
    BusyState busy;
    busy.begin();
    // The start page as the wizard shows it; no search exists in advanced mode.
    enterStep(0, Arrival::Prev);
    m_mode = false;
    CloseFinder();
    return;
  }
  if (m_step <= 0)
    return;
  if (m_step == 3)
    endCheck(); // leaving the page ends its check
  enterStep(m_step - 1, Arrival::Prev);
}

void TfrmDev::btnadvanceClick()
{
  m_mode = true;
  if (!m_host->open())
    return;
  ui->btnprev->show();
  ui->btnNext->show();
  ui->btnNext->setEnabled(false);
  fitWindow();
  m_place->restore();
}

void TfrmDev::CloseFinder()
{
  if (!ActiveFinder())
    return;
  m_place->save();
  setWindowState(windowState() & ~Qt::WindowMaximized);
  m_host->close();
  fitWindow();
}

void TfrmDev::btnsearchClick()
{
  m_search->ClearDeviceList();
  m_search->FindAll();
}

void TfrmDev::btncloseClick()
{
  close();
}

void TfrmDev::cbblanChange(int index)
{
  if (index < 0 || index > 3)
    return;
  SetCurrentLanguageCode(LanguageCodeForIndex(index));
  m_store.WriteSetting(SettingName::Language, index);
  InstallLanguage(CurrentLanguageCode());
  ApplyLanguage();
  fitWindow();
}

void TfrmDev::chkadvanceClick()
{
  m_store.WriteSetting(SettingName::Mode, ui->chkadvance->isChecked() ? 1 : 0);
}

void TfrmDev::lvdataColumnClick(int column)
{
  DeviceListModel *model = m_search->model();
  if (!model)
    return;
  const Qt::SortOrder order = model->columnClicked(column);
  ui->lvdata->header()->setSortIndicator(column, order);
}

void TfrmDev::updateNextForChoice()
{
  if (StepRow(m_step).next != NextButton::WithChosenRow) {
    ui->btnNext->setToolTip(QString());
    ui->btnNext->setAccessibleDescription(QString());
    return;
  }
  const bool chosen = m_search->selectedRecord() != nullptr;
  ui->btnNext->setEnabled(chosen);
  // Why it is off, where the user looks for it and a screen reader reads it.
  const QString why = chosen ? QString() : tr("请先在列表中选择一台摄像机");
  ui->btnNext->setToolTip(why);
  ui->btnNext->setAccessibleDescription(why);
}

void TfrmDev::lvdataSelectItem()
{
  updateNextForChoice();
  const TDevInfo *rec = m_search->selectedRecord();
  // Some cameras tell their version and web version only when asked.
  if (rec)
    m_search->session()->queryDetails({*rec});
}

void TfrmDev::tmr1Timer()
{
  m_search->tick();
}

bool TfrmDev::isChecking() const
{
  return m_check->running();
}

void TfrmDev::endCheck()
{
  m_check->end();
}

void TfrmDev::btnCheckCancelClick()
{
  m_check->cancel();
}

void TfrmDev::ShowSetIPPage(const TDevInfo &info)
{
  ui->edtip->setText(RecordText(info, info.szIP));
  ui->edtport->setText(QString::number(info.Port));
  ui->edtsubmask->setText(RecordText(info, info.szSubMask));
  ui->edtgateway->setText(RecordText(info, info.szGateway));
  ui->edtdnsserver->setText(RecordText(info, info.szDnsServer));
  // Only a real address becomes a URL.
  const bool valid = IsValidIPv4(info.szIP);
  ui->edturlin->setText(
      valid ? QStringLiteral("http://%1:%2").arg(QString::fromLatin1(info.szIP)).arg(info.Port) : QString());
  m_check->start(valid ? info.szIP : QByteArray(), info.Port, m_config.webTimeoutSeconds * 1000);
}

const TDevInfo &TfrmDev::sentData() const
{
  return m_set->sentData();
}

void TfrmDev::btnQsetClick()
{
  if (m_step == 3)
    m_set->oneKey(olddata, ui->edtip->text());
}

void TfrmDev::btnManualSetClick()
{
  if (m_step == 3)
    m_set->manual(olddata);
}

void TfrmDev::lbl21Click()
{
  if (!ui->edturlin->text().isEmpty())
    OpenAddress(this, QUrl(ui->edturlin->text()), strtshi);
}

void TfrmDev::AppleImgClick()
{
  OpenAddress(this, QUrl(m_config.appStoreUrl), strtshi);
}

void TfrmDev::AndroidImgClick()
{
  OpenAddress(this, QUrl(m_config.androidAppUrl), strtshi);
}
