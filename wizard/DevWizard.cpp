#include "wizard/DevWizard.h"

#include "core/AddressText.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/LanguageCode.h"
#include "discovery/DeviceListModel.h"
#include "discovery/SearchK8.h"
#include "discovery/SearchSession.h"
#include "discovery/SetOperation.h"
#include "finder/AuthInput.h"
#include "finder/DevFinder.h"
#include "gui/AppTitle.h"
#include "gui/ModalSeam.h"
#include "gui/Translations.h"
#include "gui/UserPrompts.h"
#include "wizard/AccessCheck.h"
#include "wizard/LocalAdapter.h"
#include "wizard/ManualSetIP.h"
#include "wizard/WizardPictures.h"

#include "ui_DevWizard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QUrl>

namespace {

constexpr SearchSession::Channel kChannels[] = {
    SearchSession::Channel::W4Sender,   SearchSession::Channel::W4Receiver, SearchSession::Channel::K5Sender,
    SearchSession::Channel::K5Listener, SearchSession::Channel::K8,         SearchSession::Channel::W,
    SearchSession::Channel::K9};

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

  tmr1.setInterval(1000);
  connect(&tmr1, &QTimer::timeout, this, &TfrmDev::tmr1Timer);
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
  SetSearchActive(false);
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
  strk9shint = tr("参数设置成功!");
  strk9fhint = tr("参数设置失败，用户名或密码错误!");
  strchecking = tr("正在检查网络摄像机能否访问...");
  strnotset = tr("设置没有完成: %1");
  strnothing = tr("没有需要修改的参数: 所有的值都和摄像机当前的一样。");
  SetApplicationTitle(tr("网络摄像机*查找器"));
  if (m_model)
    m_model->setHeaders({tr("系列", "list column"), tr("名称", "list column"), tr("IP地址", "list column"),
                         tr("端口", "list column"), tr("机身编码", "list column"),
                         tr("版本号", "list column"), tr("子网掩码", "list column"),
                         tr("网关", "list column"), tr("DNS服务器", "list column"),
                         tr("MAC值", "list column")});
  // The QR pictures are named by their captions.
  ui->AppleImg->setAccessibleName(ui->lbApple->text().trimmed());
  ui->AndroidImg->setAccessibleName(ui->LbAndroid->text().trimmed());
  const QString titles[] = {strselectmode, strfirst, strsec, strthird, strforth};
  ui->Label1->setText(m_step >= 0 && m_step <= 4 ? titles[m_step] : strselectmode);
  LoadConnectPictures();
}

void TfrmDev::fitWindow()
{
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setFixedSize(minimumSizeHint().expandedTo(kDesignedSize));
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

void TfrmDev::SetSearchActive(bool value)
{
  value ? tmr1.start() : tmr1.stop();
  if (!m_session)
    return;
  QStringList trouble;
  for (SearchSession::Channel c : kChannels) {
    // A set still awaiting its answer keeps the socket it hears through, wherever the user has
    // gone meanwhile: the camera's answer is not lost to a page change.
    if (!value && m_setOp && m_setOp->listensOn(c))
      continue;
    QString error;
    if (!m_session->setActive(c, value, &error) && value)
      trouble << error;
  }
  // A port another program holds: told once, so the user knows why some cameras are missing.
  if (!trouble.isEmpty() && !m_troubleShown) {
    m_troubleShown = true;
    ShowMsgBox(this, tr("有些摄像机无法搜索:\n%1").arg(trouble.join(u'\n')), strtshi,
               MsgBox::Ok | MsgBox::IconWarning);
  }
}

void TfrmDev::CreateSearchers()
{
  if (m_session)
    return;
  m_session = std::make_unique<SearchSession>(ListLayout::Wizard, m_config);
  m_session->open();
  m_session->renewK5ClientId();
  m_setOp = std::make_unique<SetOperation>(*m_session, m_config.setAnswerTimeoutMs);
  connect(m_setOp.get(), &SetOperation::sent, this, [this] { m_setSent = true; });
  connect(m_setOp.get(), &SetOperation::finished, this,
          [this](const SetResult &r) { setFinished(r, m_pendingType); });
  m_model = new DeviceListModel(m_session->list(), this);
  ui->lvdata->setModel(m_model);
  ui->lvdata->header()->setSortIndicator(-1, Qt::AscendingOrder);
  m_model->followSelection(ui->lvdata->selectionModel());
  connect(m_model, &DeviceListModel::selectedRowChanged, this, &TfrmDev::lvdataSelectItem);
  ApplyLanguage();
  m_troubleShown = false;
  // Only page 2 searches.
  SetSearchActive(m_step == 2);
}

void TfrmDev::FreeSearchers()
{
  if (!m_session)
    return;
  ClearDeviceList();
  ui->lvdata->setModel(nullptr);
  delete m_model;
  m_model = nullptr;
  // A set that awaits its answer ends here, without a result.
  m_setOp.reset();
  m_setBusy.end();
  m_session.reset();
}

void TfrmDev::ClearDeviceList()
{
  if (m_session)
    m_session->list().clear();
}

void TfrmDev::FindAll()
{
  if (m_session)
    m_session->searchCycle();
}

void TfrmDev::btngeniusmodeClick()
{
  m_mode = false;
  btnNextClick();
  CreateSearchers();
}

void TfrmDev::btnNextClick()
{
  if (m_mode || m_step >= 4)
    return;
  ++m_step;
  switch (m_step) {
  case 1:
    showPage(ui->pnlconnect);
    ui->Label1->setText(strfirst);
    SetSearchActive(false);
    ui->btnprev->show();
    ui->btnNext->show();
    ui->btnNext->setEnabled(true);
    LoadConnectPictures();
    break;
  case 2:
    showPage(ui->pnlsearch);
    SetSearchActive(true);
    ui->Label1->setText(strsec);
    ui->btnNext->setEnabled(true);
    break;
  case 3: {
    const TDevInfo *chosen = m_model ? m_model->selectedRecord() : nullptr;
    if (!chosen) {
      m_step = 2;
      return;
    }
    // A copy: the row may age out while the page is open.
    olddata = *chosen;
    showPage(ui->pnlsetip);
    SetSearchActive(false);
    ui->btnNext->setEnabled(true);
    ui->Label1->setText(strthird);
    ShowSetIPPage(olddata);
    break;
  }
  case 4:
    showPage(ui->pnlcheckdns);
    ui->btnNext->setEnabled(false);
    ui->Label1->setText(strforth);
    SetSearchActive(false);
    break;
  }
}

void TfrmDev::btnprevClick()
{
  if (m_mode) {
    if (!m_finder)
      return;
    BusyState busy;
    busy.begin();
    ui->btnprev->hide();
    ui->btnNext->hide();
    ui->btnNext->setEnabled(true);
    m_mode = false;
    CloseFinder();
    return;
  }
  if (m_step <= 0)
    return;
  if (m_step == 3)
    endCheck(); // leaving the page ends its check
  --m_step;
  switch (m_step) {
  case 0:
    ui->Label1->setText(strselectmode);
    showPage(ui->Panel5);
    ui->btnNext->hide();
    ui->btnprev->hide();
    SetSearchActive(false);
    FreeSearchers();
    break;
  case 1:
    showPage(ui->pnlconnect);
    SetSearchActive(false);
    ui->Label1->setText(strfirst);
    ui->btnNext->setEnabled(true);
    break;
  case 2:
    showPage(ui->pnlsearch);
    SetSearchActive(true);
    ui->Label1->setText(strsec);
    ui->btnNext->setEnabled(true);
    break;
  case 3:
    // The page keeps the result of its last check; the check is not repeated.
    showPage(ui->pnlsetip);
    ui->btnNext->setEnabled(!ui->lbl21->isHidden());
    SetSearchActive(false);
    ui->Label1->setText(strthird);
    break;
  }
}

void TfrmDev::btnadvanceClick()
{
  m_mode = true;
  if (m_finder)
    return;
  m_finder = new TfrmDevFinder(m_config, ui->Panel5);
  m_finder->setObjectName(QStringLiteral("frmDevFinder"));
  ui->pnlmodes->hide();
  ui->Panel5->layout()->addWidget(m_finder);
  m_finder->show();
  ui->btnprev->show();
  ui->btnNext->show();
  ui->btnNext->setEnabled(false);
  fitWindow();
}

void TfrmDev::CloseFinder()
{
  if (!m_finder)
    return;
  // Destroyed now, not later: its sockets must be closed before the wizard opens its own.
  delete m_finder.data();
  ui->pnlmodes->show();
  fitWindow();
}

void TfrmDev::btnsearchClick()
{
  ClearDeviceList();
  FindAll();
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
  if (!m_model)
    return;
  const Qt::SortOrder order = m_model->columnClicked(column);
  ui->lvdata->header()->setSortIndicator(column, order);
}

void TfrmDev::lvdataSelectItem()
{
  if (!m_model)
    return;
  const TDevInfo *rec = m_model->selectedRecord();
  // A K8 camera tells its version and web version only when asked.
  if (rec && rec->nDevType == FamilyType::K8)
    m_session->k8().QueryDetails({*rec});
}

void TfrmDev::tmr1Timer()
{
  if (m_session)
    m_session->tick();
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
  ui->edtip->setText(FromAnsi(info.szIP));
  ui->edtport->setText(QString::number(info.Port));
  ui->edtsubmask->setText(FromAnsi(info.szSubMask));
  ui->edtgateway->setText(FromAnsi(info.szGateway));
  ui->edtdnsserver->setText(FromAnsi(info.szDnsServer));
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
  const QString ip = card ? QString::fromLatin1(card->ip()) : QString();
  FreeAdapterList(cards);
  return ip;
}

void TfrmDev::btnQsetClick()
{
  if (m_step != 3 || !m_setOp || m_setOp->isRunning())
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
  QString user, password;
  if (SetOperation::NeedsAccount(olddata.nDevType)) {
    TfrmAuthInput prompt(this);
    prompt.preset(QStringLiteral("admin"),
                  olddata.nDevType == FamilyType::K5 ? m_config.defaultDevicePassword : QString());
    if (RunModal(prompt) != QDialog::Accepted)
      return;
    user = prompt.user();
    password = prompt.password();
  }
  // Only the address moves; mask, gateway and DNS stay the camera's.
  mydata = olddata;
  mydata.szIP = ToAnsi(newIp);
  SendSetCommand(olddata, mydata, user, password);
}

void TfrmDev::btnManualSetClick()
{
  if (m_step != 3 || !m_setOp || m_setOp->isRunning())
    return;
  AdapterList cards;
  m_adapters(cards);
  TfrmManualSetIP dialog(olddata, AdapterForCamera(cards, olddata), this);
  FreeAdapterList(cards);
  if (RunModal(dialog) != QDialog::Accepted)
    return;
  mydata = dialog.NData();
  QString user, password;
  if (SetOperation::NeedsAccount(olddata.nDevType)) {
    TfrmAuthInput prompt(this);
    const bool preset = olddata.nDevType == FamilyType::K5 || olddata.nDevType == FamilyType::K9;
    prompt.preset(QStringLiteral("admin"), preset ? m_config.defaultDevicePassword : QString());
    if (RunModal(prompt) != QDialog::Accepted)
      return;
    user = prompt.user();
    password = prompt.password();
  }
  SendSetCommand(olddata, mydata, user, password);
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
  m_setOp->start(oldInfo, newInfo, user, pwd, SetCaller::Wizard);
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
    SetSearchActive(false);
  if (nDevType == FamilyType::K9 && r.outcome == SetOutcome::Acknowledged)
    ShowMsgBox(nullptr, strk9shint, strtshi, MsgBox::Ok);
  else if (nDevType == FamilyType::K9 && r.outcome == SetOutcome::Refused)
    ShowMsgBox(nullptr, strk9fhint, strtshi, MsgBox::Ok | MsgBox::IconError);
  else if (r.outcome == SetOutcome::NotSent || r.outcome == SetOutcome::NoAnswer)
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
