#include "wizard/DevWizard.h"

#include "core/AddressText.h"
#include "core/Families.h"
#include "core/LanguageCode.h"
#include "core/RecordText.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/search/SearchSession.h"
#include "discovery/set/SetConflicts.h"
#include "discovery/set/SetOperation.h"
#include "finder/AccountPrompt.h"
#include "finder/DetailsReader.h"
#include "finder/DevFinder.h"
#include "finder/SetFlow.h"
#include "finder/SetReport.h"
#include "gui/AppTitle.h"
#include "gui/ModalSeam.h"
#include "gui/SetWarning.h"
#include "gui/Translations.h"
#include "gui/UserPrompts.h"
#include "wizard/AccessCheck.h"
#include "wizard/LocalAdapter.h"
#include "wizard/ManualSetIP.h"
#include "wizard/WindowPlace.h"
#include "wizard/WizardPictures.h"
#include "wizard/WizardSearch.h"

#include "ui_DevWizard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QScreen>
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
      m_check(std::make_unique<AccessCheck>()), m_adapters(&GetAdapterList)
{
  // Before the form is built: an interface, once made, is kept.
  static const bool frameRole = (QAccessible::installFactory(&wizardFrame), true);
  Q_UNUSED(frameRole);
  ui->setupUi(this);
  m_search = std::make_unique<WizardSearch>(m_config, ui->lvdata, this);
  m_search->setRestartQuestion([this] {
    return ShowMsgBox(this, RestartQuestionText(), strtshi, MsgBox::YesNo | MsgBox::IconQuestion) ==
           MsgBox::IdYes;
  });
  m_reader = std::make_unique<DetailsReader>(*this, m_config);
  connect(m_reader.get(), &DetailsReader::finished, this, &TfrmDev::detailsRead);
  FormCreate();
}

TfrmDev::~TfrmDev()
{
  FormClose();
}

void TfrmDev::setAdapterSource(AdapterSource source)
{
  m_adapters = std::move(source);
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
  mydata.Clear();
  showPage(ui->Panel5);
  ui->Label1->setText(strselectmode);
  LoadAppPictures();

  // Camera data is shown as it is, never as markup.
  for (QLabel *l : {ui->lblhint, ui->lbl22})
    l->setTextFormat(Qt::PlainText);

  connect(&m_search->timer(), &QTimer::timeout, this, &TfrmDev::tmr1Timer);
  connect(m_search.get(), &WizardSearch::selectionChanged, this, &TfrmDev::lvdataSelectItem);
  connect(m_search.get(), &WizardSearch::searchTrouble, this, &TfrmDev::showSearchTrouble);
  connect(m_search.get(), &WizardSearch::setSent, this, [this] { m_setSent = true; });
  connect(m_search.get(), &WizardSearch::setFinished, this,
          [this](const SetResult &r) { setFinished(r, m_pendingType); });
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
  // The QR pictures are named by their captions.
  ui->AppleImg->setAccessibleName(ui->lbApple->text().trimmed());
  ui->AndroidImg->setAccessibleName(ui->LbAndroid->text().trimmed());
  ui->Label1->setText(this->*StepRow(m_step).title);
  LoadConnectPictures();
}

void TfrmDev::fitWindow()
{
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // The finder is the user's to size and maximise; the wizard's pages are drawn for one size.
  if (m_finder)
    setMinimumSize(minimumSizeHint());
  else
    setFixedSize(minimumSizeHint().expandedTo(kDesignedSize));
}

void TfrmDev::restorePlace()
{
  const WindowPlace place =
      WindowPlace::fromText(m_store.readText(FinderSetting::Window).value_or(QString()));
  if (place.rect.isEmpty()) {
    resize(minimumSizeHint().expandedTo(kDesignedSize));
    return;
  }
  QList<QRect> screens;
  for (const QScreen *screen : QGuiApplication::screens())
    screens.append(screen->availableGeometry());
  // The stored rect is the client area: its frame must fit on the screen too, at no less than
  // the size the window can take.
  const QRect frame = frameGeometry(), client = geometry();
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
  const QRect wanted(place.rect.topLeft(), place.rect.size().expandedTo(minimumSize()));
  setGeometry(PlaceOnScreens(wanted.marginsAdded(margins), screens).marginsRemoved(margins));
  if (place.maximised)
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmDev::savePlace()
{
  const bool maximised = isMaximized();
  const QRect rect = maximised ? normalGeometry() : geometry();
  if (!rect.isEmpty())
    m_store.writeText(FinderSetting::Window, WindowPlace{rect, maximised}.toText());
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
  m_setBusy.end();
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
      // The list keeps its rows; the first search goes out at the first tick.
      {.panel = &U::pnlsearch,
       .title = &TfrmDev::strsec,
       .searches = true,
       .buttonsShown = true,
       .next = NextButton::Enabled},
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
    if (!m_finder)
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
  if (m_finder)
    return;
  m_finder = new TfrmDevFinder(m_config, m_store, ui->Panel5);
  m_finder->setObjectName(QStringLiteral("frmDevFinder"));
  // The finder opened next time sweeps the list stored there.
  connect(m_finder, &TfrmDevFinder::searchTargetsSaved, this, [this](const QString &targets, int rate) {
    m_config.searchTargets = targets;
    m_config.targetRatePerSecond = rate;
  });
  ui->pnlmodes->hide();
  ui->Panel5->layout()->addWidget(m_finder);
  m_finder->show();
  ui->btnprev->show();
  ui->btnNext->show();
  ui->btnNext->setEnabled(false);
  fitWindow();
  restorePlace();
}

void TfrmDev::CloseFinder()
{
  if (!m_finder)
    return;
  savePlace();
  setWindowState(windowState() & ~Qt::WindowMaximized);
  // Destroyed now, not later: its sockets must be closed before the wizard opens its own.
  delete m_finder.data();
  ui->pnlmodes->show();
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

void TfrmDev::lvdataSelectItem()
{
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

QString TfrmDev::localAddressFor(const TDevInfo &camera) const
{
  AdapterList cards;
  m_adapters(cards);
  const AdapterRecord *card = AdapterForCamera(cards, camera);
  QString ip = card ? QString::fromLatin1(card->ip()) : QString();
  FreeAdapterList(cards);
  return ip;
}

void TfrmDev::btnQsetClick()
{
  if (m_step != 3 || !m_search->setOperation() || m_search->setOperation()->isRunning())
    return;
  const QString camera = ui->edtip->text();
  const QString pc = localAddressFor(olddata);
  const QString newIp = ReplaceIPThirdPart(camera, GetIPThirdPart(pc));
  if (pc.isEmpty() || !IsValidIPv4(QStringView(newIp))) {
    ShowMsgBox(this, tr("这台电脑没有可用的网络地址，请手动设置。"), strtshi,
               MsgBox::Ok | MsgBox::IconWarning);
    return;
  }
  if (newIp == camera) {
    ShowMsgBox(this, strqhint, strtshi, MsgBox::Ok | MsgBox::IconWarning);
    return;
  }
  withDetails(AccountUse::WizardOneKey, [this, newIp](const TDevInfo &camera,
                                                      const std::optional<Account> &known) {
    // Only the address moves; mask, gateway and DNS stay the camera's.
    TDevInfo next = camera;
    next.szIP = RecordBytes(next, newIp);
    if (!confirmSet(camera, next))
      return;
    const std::optional<Account> account =
        known ? known
              : AskAccount(this, camera.nDevType, AccountUse::WizardOneKey, m_config.defaultDevicePassword);
    if (!account)
      return;
    mydata = next;
    SendSetCommand(camera, mydata, account->user, account->password);
  });
}

void TfrmDev::withDetails(AccountUse use, DetailsThen then)
{
  if (!DetailsReader::needed(olddata))
    return then(olddata, std::nullopt);
  // Its settings come with its account: read first (the prompt asks), then the set goes from
  // what was read, with the same account.
  m_afterRead = std::move(then);
  m_reader->forgetValues(olddata);
  m_reader->start(olddata, use);
  if (!m_reader->reading(olddata))
    m_afterRead = nullptr; // the prompt was cancelled
}

void TfrmDev::detailsRead(const TDevInfo &listed, bool ok, const QString &problem)
{
  DetailsThen then = std::move(m_afterRead);
  m_afterRead = nullptr;
  if (!ok) {
    ShowMsgBox(this, problem, strtshi, MsgBox::Ok | MsgBox::IconWarning);
    return;
  }
  const TDevInfo *read = m_reader->readOf(listed);
  if (then && read && m_step == 3)
    then(*read, m_reader->accountOf(listed));
}

void TfrmDev::btnManualSetClick()
{
  if (m_step != 3 || !m_search->setOperation() || m_search->setOperation()->isRunning())
    return;
  withDetails(AccountUse::WizardManual, [this](const TDevInfo &camera, const std::optional<Account> &known) {
    AdapterList cards;
    m_adapters(cards);
    TfrmManualSetIP dialog(camera, AdapterForCamera(cards, camera), this);
    FreeAdapterList(cards);
    if (RunModal(dialog) != QDialog::Accepted)
      return;
    const TDevInfo next = dialog.NData();
    if (!confirmSet(camera, next))
      return;
    mydata = next;
    const std::optional<Account> account =
        known ? known
              : AskAccount(this, camera.nDevType, AccountUse::WizardManual, m_config.defaultDevicePassword);
    if (!account)
      return;
    SendSetCommand(camera, mydata, account->user, account->password);
  });
}

bool TfrmDev::confirmSet(const TDevInfo &oldInfo, const TDevInfo &newInfo)
{
  SearchSession *s = session();
  return ConfirmSetDespite(
      this, CheckPlannedSet(oldInfo, newInfo, s ? &s->list() : nullptr, PcAddressesNow(m_adapters)), strtshi);
}

void TfrmDev::SendSetCommand(const TDevInfo &oldInfo, const TDevInfo &newInfo, const QString &user,
                             const QString &pwd)
{
  endCheck();
  m_pendingType = oldInfo.nDevType;
  m_setSent = false;
  // Until the result: the set buttons are off (a second set would be ignored) and the cursor
  // shows the wait, on whichever page the user goes to meanwhile.
  m_setBusy.begin({ui->btnQset, ui->btnManualSet});
  m_search->setOperation()->start(oldInfo, newInfo, user, pwd, SetCaller::Wizard);
  // Back to the list with a fresh search, where the camera shows up with its new values; only
  // now, after the operation switched off the sockets it used for the command.
  if (m_setSent) {
    btnprevClick();
    btnsearchClick();
  }
}

void TfrmDev::setFinished(const SetResult &r, int nDevType)
{
  m_setBusy.end();
  // A socket kept open for the answer closes once the user is no longer on the list page.
  if (m_step != 2)
    m_search->SetSearchActive(false);
  // The camera's own verdict, where the family's is shown to the user.
  const FamilyInfo *family = FindFamily(nDevType);
  const bool answerShown = family && family->setAnswerShown;
  if (!r.steps.isEmpty()) {
    // A set over the camera's web server: each request's outcome.
    const bool ok = r.outcome == SetOutcome::Acknowledged;
    ShowMsgBox(this, (ok ? strdone : strnotset.arg(r.reason)) + QStringLiteral("\n\n") + WebSetStepsText(r),
               strtshi, MsgBox::Ok | (ok ? MsgBox::IconInformation : MsgBox::IconWarning));
  } else if (answerShown && r.outcome == SetOutcome::Acknowledged)
    ShowMsgBox(nullptr, strsetaccepted, strtshi, MsgBox::Ok);
  else if (answerShown && r.outcome == SetOutcome::Refused)
    ShowMsgBox(nullptr, strsetrefused, strtshi, MsgBox::Ok | MsgBox::IconError);
  else if (r.outcome == SetOutcome::NotSent || r.outcome == SetOutcome::NoAnswer ||
           r.outcome == SetOutcome::UnsupportedLogin)
    // A set that did not happen is never left looking as if it had.
    ShowMsgBox(this, strnotset.arg(r.reason), strtshi, MsgBox::Ok | MsgBox::IconWarning);
  else if (r.outcome == SetOutcome::NothingToSend)
    // Nothing went out and the page stays: said, or the click would look lost.
    ShowMsgBox(this, strnothing, strtshi, MsgBox::Ok | MsgBox::IconInformation);
}

void TfrmDev::lbl21Click()
{
  if (!ui->edturlin->text().isEmpty())
    Prompts().openUrl(QUrl(ui->edturlin->text()));
}

void TfrmDev::AppleImgClick()
{
  Prompts().openUrl(QUrl(m_config.appStoreUrl));
}

void TfrmDev::AndroidImgClick()
{
  Prompts().openUrl(QUrl(m_config.androidAppUrl));
}
