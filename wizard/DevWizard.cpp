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
#include "wizard/AccessCheck.h"
#include "wizard/FinderHost.h"
#include "wizard/WindowPlacement.h"
#include "wizard/WizardPictures.h"
#include "wizard/WizardSearch.h"
#include "wizard/WizardSet.h"

#include "ui_DevWizard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QHeaderView>
#include <QUrl>

#include <iterator>

namespace {

// The window's designed size; it grows where a language or the screen's scale needs more.
constexpr QSize kDesignedSize(653, 511);

// The main window is the program's frame to screen readers, not a pane inside some other
// window (a plain widget's role), so they announce it when it gets the focus.
QAccessibleInterface *wizardFrame(const QString &className, QObject *object)
{
  if (!object || !object->isWidgetType() ||
      className != QLatin1StringView(TfrmDev::staticMetaObject.className()))
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
}

} // namespace

TfrmDev::TfrmDev(const AppConfig &config, SettingsStore store, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfrmDev>()), m_config(config), m_store(std::move(store)),
      m_check(std::make_unique<AccessCheck>())
{
  // Before the form is built: an interface, once made, is kept.
  static const bool frameRole = (QAccessible::installFactory(&wizardFrame), true);
  Q_UNUSED(frameRole);
  ui->setupUi(this);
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
  LoadAppPictures();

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
  connect(ui->AppleImg, &QToolButton::clicked, this, &TfrmDev::AppleImgClick);
  connect(ui->AndroidImg, &QToolButton::clicked, this, &TfrmDev::AndroidImgClick);
  connect(ui->lvdata->header(), &QHeaderView::sectionClicked, this, &TfrmDev::lvdataColumnClick);
  connect(m_check.get(), &AccessCheck::finished, this,
          [this](bool reachable, int) { accessChecked(reachable); });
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
  strselectmode = tr("选择设置模式");
  strfirst = tr("第一步：连接线缆");
  strsec = tr("第二步：选择设备");
  strthird = tr("第三步：设置IP地址");
  strforth = tr("第四步：手机Pivora软件下载");
  strlblhints = tr("网络摄像机能正常访问到，可点\"打开\"按钮立即访问。");
  strlbl22s = tr("点击 \"下一步\" ,下载手机\"Pivora\"软件; 否则点击\"上一步\"按钮设置其它设备。");
  strlblhintf = tr("网络摄像机不能正常访问，请确定摄像机是否像\"第一步\"正常连接。");
  strlbl22f = tr("请检查网络是否正常!");
  strqhint = tr("当前网络摄像机的IP地址与一键设置的IP地址一样，不需要设置!");
  strtshi = tr("提示");
  strsetaccepted = tr("参数设置成功!");
  strsetrefused = tr("参数设置失败，用户名或密码错误!");
  strchecking = tr("正在检查网络摄像机能否访问...");
  strnotset = tr("设置没有完成: %1");
  strnothing = tr("没有需要修改的参数: 所有的值都和摄像机当前的一样。");
  strdone = tr("设置成功!");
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
  const QString code = CurrentLanguageCode();
  QString suffix;
  if (code == u"CHS")
    suffix = QStringLiteral("_cs");
  else if (code == u"CHT")
    suffix = QStringLiteral("_ct");
  else if (code == u"ENU" || code == u"KOREA")
    suffix = QStringLiteral("_en");
  else
    return;
  ui->img1->setPixmap(WizardPicture(QStringLiteral("connectrouter") + suffix));
  ui->img2->setPixmap(WizardPicture(QStringLiteral("connectcomputer") + suffix));
  ui->img3->setPixmap(WizardPicture(QStringLiteral("portlights")));
}

void TfrmDev::LoadAppPictures()
{
  ui->Image2->setPixmap(WizardPicture(QStringLiteral("logo_apple")));
  ui->Image1->setPixmap(WizardPicture(QStringLiteral("logo_android")));
  // Made from the settings each time, so a changed address never leaves a stale code.
  ui->AppleImg->setIcon(QrPicture(m_config.appStoreUrl, 230));
  ui->AndroidImg->setIcon(QrPicture(m_config.androidAppUrl, 230));
  ui->AppleImg->setToolTip(m_config.appStoreUrl);
  ui->AndroidImg->setToolTip(m_config.androidAppUrl);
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

// The pages, in step order.
const TfrmDev::Step &TfrmDev::StepRow(int step)
{
  using U = Ui::TfrmDev;
  static const Step steps[] = {
      // The start page; left only by a mode button, so reached by Prev alone: the search ends.
      {.panel = &U::Panel5,
       .title = &TfrmDev::strselectmode,
       .searches = false,
       .buttonsShown = false,
       .next = NextButton::Enabled,
       .onPrev = &TfrmDev::FreeSearchers},
      // Connecting the cable; the pictures follow the language chosen on the start page.
      {.panel = &U::pnlconnect,
       .title = &TfrmDev::strfirst,
       .searches = false,
       .buttonsShown = true,
       .next = NextButton::Enabled,
       .onNext = &TfrmDev::LoadConnectPictures},
      // The list keeps its rows; the first search goes out at the first tick. Next once a
      // camera is chosen.
      {.panel = &U::pnlsearch,
       .title = &TfrmDev::strsec,
       .searches = true,
       .buttonsShown = true,
       .next = NextButton::WithChosenRow},
      // Only with a chosen camera; coming back from page 4 keeps the last check's result.
      {.panel = &U::pnlsetip,
       .title = &TfrmDev::strthird,
       .searches = false,
       .buttonsShown = true,
       .next = NextButton::AsCheckLeftIt,
       .admit = &TfrmDev::takeChosenCamera,
       .onNext = &TfrmDev::checkChosenCamera},
      // The phone app: the last page.
      {.panel = &U::pnlcheckdns,
       .title = &TfrmDev::strforth,
       .searches = false,
       .buttonsShown = true,
       .next = NextButton::Disabled},
  };
  static_assert(std::size(steps) == kLastStep + 1);
  return steps[step >= 0 && step <= kLastStep ? step : 0];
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
  return m_checkBusy.active();
}

void TfrmDev::endCheck()
{
  m_check->cancel();
  m_checkBusy.end();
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
  ui->lbl21->hide();
  ui->btnNext->setEnabled(false);
  ui->lblhint->setText(strchecking);
  ui->lbl22->clear();
  m_checkBusy.begin();
  m_check->start(valid ? info.szIP : QByteArray(), info.Port, m_config.webTimeoutSeconds * 1000);
}

void TfrmDev::accessChecked(bool reachable)
{
  m_checkBusy.end();
  if (m_step != 3)
    return;
  ui->lblhint->setText(reachable ? strlblhints : strlblhintf);
  ui->lbl22->setText(reachable ? strlbl22s : strlbl22f);
  ui->lbl21->setVisible(reachable);
  ui->btnNext->setEnabled(reachable);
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

SetFlow::Texts TfrmDev::setTexts() const
{
  using namespace MsgBox;
  return {.done = {strdone, strtshi, IconInformation},
          .notSet = {strnotset, strtshi, IconWarning},
          .nothingToSend = {strnothing, strtshi, IconInformation},
          .accepted = {strsetaccepted, strtshi, 0},
          .refused = {strsetrefused, strtshi, IconError},
          .questionCaption = strtshi};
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
