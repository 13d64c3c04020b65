#include "finder/DevFinder.h"

#include "camweb/FamilyWeb.h"
#include "camweb/WebCall.h"
#include "core/AddressText.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/FieldMeaning.h"
#include "discovery/ApplyDetails.h"
#include "discovery/CameraName.h"
#include "discovery/DeviceListModel.h"
#include "discovery/ExportFile.h"
#include "discovery/SearchSession.h"
#include "discovery/SetOperation.h"
#include "finder/AuthInput.h"
#include "finder/Authority.h"
#include "finder/AutoConfig.h"
#include "finder/InputChecks.h"
#include "gui/AppTitle.h"
#include "gui/ModalSeam.h"
#include "gui/UserPrompts.h"

#include "wireless/K5SetWifi.h"
#include "wireless/K9SetWifi.h"
#include "wireless/SetWifi.h"
#include "wireless/W4SetWifi.h"

#include "ui_DevFinder.h"

#include <QApplication>
#include <QHeaderView>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>

namespace {

// A DDNS host as cameras report it: labels of letters, digits and hyphens. Anything else
// (a slash, an "@", a blank) would change what the address opens, so it is not offered.
bool isHostName(const QString &host)
{
  static const QRegularExpression kHost(QStringLiteral("^[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*$"));
  return kHost.match(host).hasMatch();
}

// "http://" + address, with ":port" unless it is 80; empty for an address that is not IPv4.
QString innerAddress(const TDevInfo &rec)
{
  if (!IsValidIPv4(rec.szIP))
    return {};
  QString url = QStringLiteral("http://") + QString::fromLatin1(rec.szIP);
  if (rec.Port != 80)
    url += u':' + QString::number(rec.Port);
  return url;
}

// Whether a TCP connection to host:port opens within `ms`, told on the event loop: the
// portable form of asking the system whether a URL can be reached.
void CheckReachable(QObject *context, const QByteArray &host, quint16 port, int ms,
                    std::function<void(bool)> done)
{
  auto *socket = new QTcpSocket(context);
  auto *timer = new QTimer(socket);
  auto ended = std::make_shared<bool>(false);
  auto finish = [socket, ended, done = std::move(done)](bool ok) {
    if (*ended)
      return;
    *ended = true;
    socket->abort();
    socket->deleteLater();
    done(ok);
  };
  QObject::connect(socket, &QTcpSocket::connected, socket, [finish] { finish(true); });
  QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [finish] { finish(false); });
  QObject::connect(timer, &QTimer::timeout, socket, [finish] { finish(false); });
  timer->setSingleShot(true);
  timer->start(ms);
  socket->connectToHost(QHostAddress(QString::fromLatin1(host)), port);
}

} // namespace

TfrmDevFinder::TfrmDevFinder(const AppConfig &config, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfrmDevFinder>()), m_config(config)
{
  ui->setupUi(this);
  FormCreate();
}

TfrmDevFinder::~TfrmDevFinder()
{
  m_timer.stop();
  FreeAdapterList(m_Cards);
}

void TfrmDevFinder::FormCreate()
{
  ApplyLanguage();

  GetAdapterList(m_Cards);
  for (const auto &card : m_Cards)
    ui->cmbCards->addItem(FromAnsi(card->name()));
  ui->cmbCards->setCurrentIndex(m_Cards.empty() ? -1 : 0);
  cmbCardsChange();

  m_session = std::make_unique<SearchSession>(ListLayout::Finder, m_config);
  m_socketTrouble = SearchSession::describe(m_session->open());
  m_setOp = std::make_unique<SetOperation>(*m_session, m_config.setAnswerTimeoutMs);

  m_model = new DeviceListModel(m_session->list(), this);
  m_model->setHeaders({tr("系列", "list column"), tr("名称", "list column"), tr("IP 地址", "list column")});
  ui->ListView->setModel(m_model);
  QHeaderView *header = ui->ListView->header();
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(true);
  header->setSortIndicator(-1, Qt::AscendingOrder);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setStretchLastSection(true);

  connect(header, &QHeaderView::sectionClicked, this, &TfrmDevFinder::ListViewColumnClick);
  m_model->followSelection(ui->ListView->selectionModel());
  connect(m_model, &DeviceListModel::selectedRowChanged, this, &TfrmDevFinder::ListViewSelectItem);
  connect(m_model, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex &, int first, int last) { reselectIfBack(first, last); });
  connect(ui->ListView, &QAbstractItemView::doubleClicked, this, &TfrmDevFinder::btnopeninClick);
  connect(ui->cbbnettype, &QComboBox::activated, this, &TfrmDevFinder::cbbnettypeChange);
  connect(ui->rbfix, &QRadioButton::clicked, this, &TfrmDevFinder::rbfixClick);
  connect(ui->rbauto, &QRadioButton::clicked, this, &TfrmDevFinder::rbfixClick);
  connect(ui->cmbCards, &QComboBox::activated, this, &TfrmDevFinder::cmbCardsChange);
  connect(ui->btnsearch, &QPushButton::clicked, this, &TfrmDevFinder::btnsearchClick);
  connect(ui->btnapply, &QPushButton::clicked, this, &TfrmDevFinder::btnapplyClick);
  connect(ui->btnFill, &QPushButton::clicked, this, &TfrmDevFinder::btnFillClick);
  connect(ui->spbExport, &QToolButton::clicked, this, &TfrmDevFinder::spbExportClick);
  connect(ui->btnopenin, &QPushButton::clicked, this, &TfrmDevFinder::btnopeninClick);
  connect(ui->btnopenout, &QPushButton::clicked, this, &TfrmDevFinder::btnopenoutClick);
  connect(ui->GetZorviIDBtn, &QPushButton::clicked, this, &TfrmDevFinder::GetZorviIDBtnClick);
  connect(ui->btnsetwifi, &QPushButton::clicked, this, &TfrmDevFinder::btnsetwifiClick);
  connect(m_session.get(), &SearchSession::detailsArrived, this, &TfrmDevFinder::WMDevInfoK8);
  connect(m_setOp.get(), &SetOperation::finished, this,
          [this](const SetResult &r) { setFinished(r, m_applied); });
  connect(&m_timer, &QTimer::timeout, this, &TfrmDevFinder::Timer1Timer);

  ShowSelectedDevice();
  resize(sizeHint().expandedTo(QSize(860, 540)));
  m_timer.start(1000);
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

void TfrmDevFinder::ApplyLanguage()
{
  const int netType = ui->cbbnettype->currentIndex();
  ui->retranslateUi(this);
  ui->cbbnettype->clear();
  ui->cbbnettype->addItems(
      {tr("ADSL虚拟拨号（PPPoE）"), tr("自动获取IP地址（动态IP）"), tr("固定的IP地址（静态IP）")});
  ui->cbbnettype->setCurrentIndex(netType);
  MsgEnterHttpPort = tr("请输入HTTP端口 ");
  MsgWarningCaption = tr("警告 ");
  MsgConfirmAutoConfig =
      tr("确定要根据当前电脑信息来自动配置选中的网络摄像机?点\"确定\"之后,请等待一到两分钟。");
  MsgReminderCaption = tr("提醒");
  MsgNotFixedIP = tr("当前的连网方式不是\"固定的IP地址（静态IP）\"，不能使用自动设置功能.  ");
  CountPrefix = tr("共有设备: ");
  Fconurl = tr("不能连接到");
  Ferrorinfo = tr("用户名或密码错误，请确认!");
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

void TfrmDevFinder::Timer1Timer()
{
  m_session->tick();
  updateCount();
}

void TfrmDevFinder::updateCount()
{
  ui->lblDevNum->setText(CountPrefix + QString::number(m_session->list().count()));
}

void TfrmDevFinder::ListViewColumnClick(int column)
{
  const Qt::SortOrder order = m_model->columnClicked(column);
  ui->ListView->header()->setSortIndicator(column, order);
}

void TfrmDevFinder::ListViewSelectItem()
{
  // A row chosen while a camera is searched afresh: that camera is no longer brought back.
  if (selectedRecord())
    m_reselectType = 0;
  ShowSelectedDevice();
}

const TDevInfo *TfrmDevFinder::selectedRecord() const
{
  return m_model ? m_model->selectedRecord() : nullptr;
}

void TfrmDevFinder::SetControlsEnabled(QWidget *container, bool enabled)
{
  for (QWidget *w : container->findChildren<QWidget *>())
    w->setEnabled(enabled);
}

void TfrmDevFinder::ShowSelectedDevice()
{
  const TDevInfo *rec = selectedRecord();
  const bool has = rec != nullptr;
  for (int i = 0; i < ui->PageControl1->count(); ++i)
    SetControlsEnabled(ui->PageControl1->widget(i), has);
  updateActions();
  ui->edtname->setReadOnly(false);
  // The cloud ID this camera told earlier, never another camera's.
  ui->EdtZorviID->setText(has ? FromAnsi(rec->Uid) : QString());

  if (!has) {
    ui->edtname->clear();
    for (QLineEdit *box :
         {ui->edtip, ui->edtnetmask, ui->edtgateway, ui->edtmaindnsserver, ui->edtseconddnsserver})
      box->setText(QStringLiteral("0.0.0.0"));
    for (QLineEdit *box : {ui->edtnetin, ui->edtnetout, ui->lblMac, ui->edDDnsPwd, ui->edVersion})
      box->clear();
    return;
  }

  const int type = rec->nDevType;
  m_session->queryDetails({*rec});
  ui->lbl1->setVisible(type == FamilyType::K8);
  ui->edtwebversion->setVisible(type == FamilyType::K8);
  ui->edtname->setEnabled(type != FamilyType::K8);
  ui->edtname->setReadOnly(type == FamilyType::W);
  ui->edtname->setText(FromAnsi(rec->szName));
  ui->httpport->setValue(rec->Port);
  if (rec->IpAss == 0)
    ui->cbbnettype->setCurrentIndex(2);
  else if (rec->IpAss == 1)
    ui->cbbnettype->setCurrentIndex(1);
  if (type != FamilyType::W4 && ui->cbbnettype->isVisibleTo(this))
    cbbnettypeChange();
  const bool w4 = type == FamilyType::W4;
  ui->rbauto->setVisible(!w4);
  ui->rbfix->setVisible(!w4);
  ui->Label4->setVisible(!w4);
  ui->cbbnettype->setVisible(!w4);
  ui->edtip->setText(FromAnsi(rec->szIP));
  ui->edtnetmask->setText(FromAnsi(rec->szSubMask));
  ui->edtgateway->setText(FromAnsi(rec->szGateway));
  ui->lblMac->setText(FromAnsi(rec->szMac).replace(u' ', u'0'));
  ui->edDDnsPwd->setText(FromAnsi(rec->szDDnsPwd));
  ui->edVersion->setText(FromAnsi(rec->szVersion));
  if (ui->rbfix->isVisibleTo(this))
    rbfixClick();
  ui->edtmaindnsserver->setText(FromAnsi(rec->szDnsServer));
  ui->edtseconddnsserver->setText(FromAnsi(rec->szDnsServer2));
  ui->edtnetin->setText(innerAddress(*rec));
  ui->edtnetout->clear();
  showOuterAddress(*rec);
  const bool w = type == FamilyType::W;
  if (w) {
    ui->rbfix->setVisible(false);
    ui->rbauto->setVisible(false);
  }
  ui->cbbnettype->setVisible(!w && !w4);
  ui->Label4->setVisible(!w && !w4);
  ui->Label13->setEnabled(!w);
  ui->edtseconddnsserver->setEnabled(!w);
  ui->btnopenout->setEnabled(!ui->edtnetout->text().isEmpty());
  ui->btnopenin->setEnabled(!ui->edtnetin->text().isEmpty());
  ui->Label6->setEnabled(ui->edtnetmask->isEnabled());
  if (type == FamilyType::K8 && K8Dhcp(*rec)) {
    if (*K8Dhcp(*rec)) {
      ui->rbauto->setChecked(true);
      ui->rbfix->setEnabled(false);
    } else {
      ui->rbfix->setEnabled(true);
      ui->rbfix->setChecked(true);
      ui->rbauto->setEnabled(false);
    }
  }
  if (type == FamilyType::K5) {
    const bool dhcp = K5Dhcp(*rec);
    ui->rbfix->setEnabled(!dhcp);
    ui->rbauto->setEnabled(dhcp);
    (dhcp ? ui->rbauto : ui->rbfix)->setChecked(true);
  }
}

void TfrmDevFinder::updateActions()
{
  const TDevInfo *rec = selectedRecord();
  const bool has = rec != nullptr;
  ui->btnapply->setEnabled(has && !m_applyWait.active());
  ui->btnFill->setEnabled(has && !m_applyWait.active() && !ui->edCurIP->text().isEmpty());
  ui->GetZorviIDBtn->setEnabled(has && !m_cloudCall);
  // A camera-supplied address becomes a host only when it is IPv4: otherwise the button is off
  // rather than silently doing nothing.
  ui->btnsetwifi->setEnabled(has && !m_wifiBusy && IsValidIPv4(rec->szIP));
}

void TfrmDevFinder::showOuterAddress(const TDevInfo &rec)
{
  if (rec.szDDnsServer.isEmpty() || rec.szDDnsUser.isEmpty())
    return;
  const QString server = FromAnsi(rec.szDDnsServer);
  const qsizetype dot = server.indexOf(u'.');
  const QString host = FromAnsi(rec.szDDnsUser) + (dot >= 0 ? server.mid(dot) : m_config.ddnsDomainSuffix);
  if (isHostName(host)) {
    ui->edtnetout->setText(QStringLiteral("http://") + host);
    ui->btnopenout->setEnabled(true);
  }
}

void TfrmDevFinder::cbbnettypeChange()
{
  const int idx = ui->cbbnettype->currentIndex();
  if (idx < 0)
    return;
  const bool fixed = idx == 2;
  for (QWidget *w : {static_cast<QWidget *>(ui->Label5), static_cast<QWidget *>(ui->edtip),
                     static_cast<QWidget *>(ui->Label6), static_cast<QWidget *>(ui->edtnetmask),
                     static_cast<QWidget *>(ui->Label8), static_cast<QWidget *>(ui->edtgateway)})
    w->setVisible(true);
  for (QWidget *w : {static_cast<QWidget *>(ui->Label5), static_cast<QWidget *>(ui->edtip),
                     static_cast<QWidget *>(ui->Label6), static_cast<QWidget *>(ui->edtnetmask),
                     static_cast<QWidget *>(ui->edtgateway)})
    w->setEnabled(fixed);
  if (idx == 1) {
    ui->rbauto->setEnabled(true);
    ui->rbauto->setChecked(true);
    ui->rbfix->setEnabled(false);
  } else if (idx == 2) {
    ui->rbauto->setEnabled(false);
    ui->rbfix->setChecked(true);
    ui->rbfix->setEnabled(true);
  }
  if (ui->rbfix->isVisibleTo(this))
    rbfixClick();
}

void TfrmDevFinder::rbfixClick()
{
  const bool byHand = ui->rbfix->isChecked();
  for (QWidget *w :
       {static_cast<QWidget *>(ui->Label11), static_cast<QWidget *>(ui->Label13),
        static_cast<QWidget *>(ui->edtmaindnsserver), static_cast<QWidget *>(ui->edtseconddnsserver)})
    w->setEnabled(byHand);
}

void TfrmDevFinder::cmbCardsChange()
{
  const int i = ui->cmbCards->currentIndex();
  QLineEdit *boxes[] = {ui->edCurIP, ui->edCurSubmask, ui->edCurGate, ui->edCurDNS, ui->edCurDNS2};
  if (i < 0 || static_cast<std::size_t>(i) >= m_Cards.size()) {
    for (QLineEdit *b : boxes)
      b->clear();
  } else {
    const AdapterRecord &card = *m_Cards[static_cast<std::size_t>(i)];
    const QByteArray values[] = {card.ip(), card.mask(), card.gateway(), card.dns1(), card.dns2()};
    for (std::size_t k = 0; k < std::size(boxes); ++k)
      boxes[k]->setText(QString::fromLatin1(values[k]));
  }
  updateActions();
}

void TfrmDevFinder::refuseInput(QWidget *box, const QString &text)
{
  ShowMsgBox(this, text, MsgWarningCaption, MsgBox::Ok | MsgBox::IconWarning);
  box->setFocus();
}

bool TfrmDevFinder::addressesAreValid(const TDevInfo &old)
{
  struct Box
  {
    QLineEdit *edit;
    QLabel *label;
    bool mayBeEmpty;
    const QByteArray &reported;
  };
  const Box boxes[] = {{ui->edtip, ui->Label5, false, old.szIP},
                       {ui->edtnetmask, ui->Label6, false, old.szSubMask},
                       {ui->edtgateway, ui->Label8, false, old.szGateway},
                       {ui->edtmaindnsserver, ui->Label11, true, old.szDnsServer},
                       {ui->edtseconddnsserver, ui->Label13, true, old.szDnsServer2}};
  for (const Box &b : boxes) {
    // A box the user cannot edit (an address under DHCP or PPPoE, DNS obtained automatically)
    // goes back exactly as the camera reported it: it changes nothing, so it is not judged.
    if (!b.edit->isEnabled() && b.edit->text() == FromAnsi(b.reported))
      continue;
    const QString text = b.edit->text().trimmed();
    if ((b.mayBeEmpty && text.isEmpty()) || IsValidIPv4(QStringView(text)))
      continue;
    // A typo would move the camera to an address nobody can reach.
    refuseInput(b.edit, tr("请输入有效的IP地址: %1").arg(FieldName(b.label)));
    return false;
  }
  return true;
}

bool TfrmDevFinder::CollectDetails(TDevInfo &n)
{
  const TDevInfo old = n;
  // Names travel as code-page bytes: a character the code page lacks would reach the camera
  // as another one. A name left as the camera sent it goes back byte for byte.
  const QString name = ui->edtname->text();
  if (name != FromAnsi(old.szName) && !TextsFitCodePage(this, MsgWarningCaption, {{ui->edtname, ui->Label2}}))
    return false;
  DetailsInput in = DetailsOf(old);
  in.name = name;
  in.httpPort = ui->httpport->text();
  in.netTypeIndex = ui->cbbnettype->currentIndex();
  in.ip = ui->edtip->text();
  in.mask = ui->edtnetmask->text();
  in.gateway = ui->edtgateway->text();
  in.dnsAuto = ui->rbauto->isChecked();
  in.dns1 = ui->edtmaindnsserver->text();
  in.dns2 = ui->edtseconddnsserver->text();
  const CollectResult r = ::CollectDetails(n, in);
  if (r != CollectResult::Ok) {
    refuseInput(ui->httpport, MsgEnterHttpPort);
    return false;
  }
  // Port 0 would take the camera's web server off the network.
  if (n.Port == 0) {
    refuseInput(ui->httpport, tr("请输入有效的端口 (1-65535): %1").arg(FieldName(ui->Label3)));
    return false;
  }
  ui->edtseconddnsserver->setText(in.dns2);
  return addressesAreValid(old);
}

void TfrmDevFinder::btnapplyClick()
{
  const TDevInfo *selected = selectedRecord();
  if (!selected || m_setOp->isRunning())
    return;
  // Copies: the timer may age the row while the prompt is open.
  const TDevInfo old = *selected;
  TDevInfo n = old;
  if (!CollectDetails(n))
    return;
  QString user, password;
  if (SetOperation::NeedsAccount(old.nDevType)) {
    TfrmAuthInput prompt(this);
    prompt.preset(QStringLiteral("admin"),
                  old.nDevType == FamilyType::K5 ? m_config.defaultDevicePassword : QString());
    if (RunModal(prompt) != QDialog::Accepted)
      return;
    user = prompt.user();
    password = prompt.password();
  }
  m_applied = old;
  m_applyWait.begin();
  updateActions();
  m_setOp->start(old, n, user, password, SetCaller::Finder);
}

void TfrmDevFinder::setFinished(const SetResult &r, const TDevInfo &applied)
{
  m_applyWait.end();
  updateActions();
  const int nDevType = applied.nDevType;
  if (nDevType == FamilyType::K9 && r.outcome == SetOutcome::Acknowledged) {
    ShowMsgBox(nullptr, QStringLiteral("设置成功!"), QStringLiteral("提示"), MsgBox::Ok);
  } else if (nDevType == FamilyType::K9 && r.outcome == SetOutcome::Refused) {
    ShowMsgBox(nullptr, QStringLiteral("设置失败，用户名或密码错误!"), QStringLiteral("提示"), MsgBox::Ok);
  } else if (r.outcome == SetOutcome::NotSent || r.outcome == SetOutcome::NoAnswer) {
    // A set that did not happen is never left looking as if it had.
    ShowMsgBox(this, tr("设置没有完成: %1").arg(r.reason), MsgWarningCaption,
               MsgBox::Ok | MsgBox::IconWarning);
  } else if (r.outcome == SetOutcome::NothingToSend) {
    // Nothing went out: said, or the click would look lost.
    ShowMsgBox(this, tr("没有需要修改的参数: 所有的值都和摄像机当前的一样。"), MsgReminderCaption,
               MsgBox::Ok | MsgBox::IconInformation);
  }
  if ((nDevType == FamilyType::W4 || nDevType == FamilyType::K5) &&
      (r.outcome == SetOutcome::Acknowledged || r.outcome == SetOutcome::Sent))
    searchAgainFor(applied);
}

void TfrmDevFinder::searchAgainFor(const TDevInfo &camera)
{
  // The camera reappears with its new values after a fresh search: its row goes and its next
  // answer lists it anew. Another camera's row, and a row chosen meanwhile with whatever the
  // user typed for it, stay as they are.
  const FamilyInfo *family = FindFamily(camera.nDevType);
  if (!family)
    return;
  const QByteArray key = RowKeyOf(camera, *family);
  DeviceList &list = m_session->list();
  const int row = list.find(camera.nDevType, key);
  const bool selected = row >= 0 && row == m_model->selectedRow();
  list.removeAt(row);
  if (selected) {
    m_reselectType = camera.nDevType;
    m_reselectKey = key;
  }
  SearchAll();
  updateCount();
}

void TfrmDevFinder::reselectIfBack(int first, int last)
{
  if (m_reselectType == 0 || selectedRecord())
    return;
  const FamilyInfo *family = FindFamily(m_reselectType);
  for (int row = first; family && row <= last; ++row) {
    const TDevInfo *rec = m_model->recordAt(row);
    if (rec && rec->nDevType == m_reselectType && RowKeyOf(*rec, *family) == m_reselectKey) {
      m_reselectType = 0;
      m_model->setSelectedRow(row);
      ui->ListView->scrollTo(m_model->index(row, 0));
      return;
    }
  }
}

void TfrmDevFinder::btnFillClick()
{
  const TDevInfo *rec = selectedRecord();
  if (!rec)
    return;
  if (rec->nDevType != FamilyType::W4 && ui->cbbnettype->currentIndex() != 2) {
    ShowMsgBox(this, MsgNotFixedIP, MsgReminderCaption, MsgBox::Ok | MsgBox::IconWarning);
    return;
  }
  if (ShowMsgBox(this, MsgConfirmAutoConfig, MsgReminderCaption, MsgBox::YesNo) != MsgBox::IdYes)
    return;
  const PcNetwork pc{ui->edCurIP->text(), ui->edCurSubmask->text(), ui->edCurGate->text(),
                     ui->edCurDNS->text(), ui->edCurDNS2->text()};
  const AutoConfigValues v = AutoConfigFrom(pc, ui->edtip->text(), ui->rbfix->isChecked());
  ui->edtip->setText(v.ip);
  ui->edtnetmask->setText(v.mask);
  ui->edtgateway->setText(v.gateway);
  if (v.dns1)
    ui->edtmaindnsserver->setText(*v.dns1);
  if (v.dns2)
    ui->edtseconddnsserver->setText(*v.dns2);
  btnapplyClick();
}

void TfrmDevFinder::spbExportClick()
{
  const QString path = Prompts().saveFileName(this, {}, QStringLiteral("ipcam.txt"), {});
  if (path.isEmpty())
    return;
  QString error;
  if (!WriteExportFile(path, ExportText(m_session->list()), &error))
    ShowMsgBox(this, error, MsgWarningCaption, MsgBox::Ok | MsgBox::IconWarning);
}

void TfrmDevFinder::btnopeninClick()
{
  if (!ui->edtnetin->text().isEmpty())
    Prompts().openUrl(QUrl(ui->edtnetin->text()));
}

void TfrmDevFinder::btnopenoutClick()
{
  if (!ui->edtnetout->text().isEmpty())
    Prompts().openUrl(QUrl(ui->edtnetout->text()));
}

void TfrmDevFinder::GetZorviIDBtnClick()
{
  const TDevInfo *selected = selectedRecord();
  if (!selected || m_cloudCall)
    return;
  const TDevInfo rec = *selected; // the row may age out while the camera answers
  const FamilyWeb *web = FamilyWebOf(rec.nDevType);
  if (!web || !web->hasCloudId()) {
    ui->edVersion->setText(FromAnsi(rec.szVersion));
    return;
  }
  TfrmAuthInput prompt(this);
  prompt.preset(QStringLiteral("admin"), m_config.defaultDevicePassword);
  if (RunModal(prompt) != QDialog::Accepted)
    return;
  WebTarget target{rec.szIP, rec.Port, ToAnsi(prompt.user().trimmed()), ToAnsi(prompt.password().trimmed())};
  m_cloudCall = std::make_unique<WebCall>(target, WebLimits::FromConfig(m_config));
  m_cloudWait.begin();
  updateActions();
  web->fetchCloudId(*m_cloudCall, rec.Uid, [this, rec](const WebResult<QByteArray> &r) {
    // Destroyed from the event loop: this runs inside the call's own handler.
    m_cloudCall.release()->deleteLater();
    m_cloudWait.end();
    updateActions();
    if (!r.ok()) {
      ShowMsgBox(this, tr("获取云号失败: %1").arg(OutcomeText(r.outcome)), MsgWarningCaption,
                 MsgBox::Ok | MsgBox::IconWarning);
      return;
    }
    // The answer belongs to the camera asked: kept in its row, shown only while its row is
    // the one in the pane.
    const FamilyInfo *family = FindFamily(rec.nDevType);
    const int row = family ? m_session->list().find(rec.nDevType, RowKeyOf(rec, *family)) : -1;
    if (row < 0)
      return;
    TDevInfo &asked = *m_session->list().record(row);
    asked.Uid = r.value;
    if (row != m_model->selectedRow())
      return;
    ui->EdtZorviID->setText(FromAnsi(r.value));
    if (rec.nDevType != FamilyType::K5) // the K5 exchange leaves the version box alone
      ui->edVersion->setText(FromAnsi(asked.szVersion));
  });
}

void TfrmDevFinder::btnsetwifiClick()
{
  const TDevInfo *selected = selectedRecord();
  if (!selected || m_wifiBusy)
    return;
  const TDevInfo rec = *selected; // the row may age out while the camera answers
  // A family without web exchanges has no wireless settings; a camera-supplied address
  // becomes a host only when it is IPv4.
  if (!FamilyWebOf(rec.nDevType) || !IsValidIPv4(rec.szIP))
    return;
  m_wifiBusy = true;
  updateActions();
  setWifiWaiting(true);
  CheckReachable(this, rec.szIP, rec.Port, WebLimits::FromConfig(m_config).connectMs,
                 [this, rec](bool ok) { wifiReachable(rec, ok); });
}

void TfrmDevFinder::wifiReachable(const TDevInfo &rec, bool reachable)
{
  setWifiWaiting(false);
  if (!reachable) {
    ShowMsgBox(this,
               Fconurl + QStringLiteral(" http://%1:%2").arg(QString::fromLatin1(rec.szIP)).arg(rec.Port),
               ApplicationTitle(), MsgBox::Ok);
    return endWifi();
  }
  const bool k9OrK5 = rec.nDevType == FamilyType::K9 || rec.nDevType == FamilyType::K5;
  Tfrmauthority prompt(this);
  prompt.preset(QStringLiteral("admin"), k9OrK5 ? m_config.defaultDevicePassword : QString());
  if (RunModal(prompt) != QDialog::Accepted)
    return endWifi();
  const WebTarget target{rec.szIP, rec.Port, ToAnsi(prompt.user().trimmed()), ToAnsi(prompt.password())};
  // K8 and W prove the account by setting the name to itself, only with the whole name.
  const std::optional<QByteArray> name = FullCameraName(rec);
  m_wifiCall = std::make_unique<WebCall>(target, WebLimits::FromConfig(m_config));
  setWifiWaiting(true);
  // The click let only a family with web exchanges through.
  FamilyWebOf(rec.nDevType)->probeLogin(*m_wifiCall, name, [this, rec, target](const WebResult<Nothing> &r) {
    // Destroyed from the event loop: this runs inside the call's own handler.
    m_wifiCall.release()->deleteLater();
    wifiProbed(rec, target, r.outcome);
  });
}

void TfrmDevFinder::wifiProbed(const TDevInfo &rec, const WebTarget &target, WebOutcome outcome)
{
  setWifiWaiting(false);
  if (outcome == WebOutcome::Answered)
    openWifiDialog(rec.nDevType, target);
  else if (outcome == WebOutcome::LoginRefused)
    ShowMsgBox(nullptr, Ferrorinfo, MsgReminderCaption, MsgBox::Ok | MsgBox::IconError);
  else
    // A camera that does not answer the probe is said so, not left looking as if nothing was clicked.
    ShowMsgBox(this, tr("无法打开无线设置: %1").arg(OutcomeText(outcome)), MsgWarningCaption,
               MsgBox::Ok | MsgBox::IconWarning);
  endWifi();
}

void TfrmDevFinder::openWifiDialog(int nDevType, const WebTarget &target)
{
  std::unique_ptr<TWifiDialog> dialog;
  if (nDevType == FamilyType::W || nDevType == FamilyType::K8) {
    auto cgi = std::make_unique<TfrmSetWifi>(this);
    cgi->setDevtype(nDevType);
    dialog = std::move(cgi);
  } else if (nDevType == FamilyType::K9) {
    dialog = std::make_unique<Tfrmk9SetWifi>(this);
  } else if (nDevType == FamilyType::K5) {
    dialog = std::make_unique<Tfrmk5setwifi>(this);
  } else if (nDevType == FamilyType::W4) {
    dialog = std::make_unique<TfrmW4SetWIFI>(this);
  } else {
    return;
  }
  dialog->setRemoteurl(target.host);
  dialog->setPort(target.port);
  dialog->setUser(target.user);
  dialog->setPwd(target.password);
  dialog->setLimits(WebLimits::FromConfig(m_config));
  RunModal(*dialog);
}

void TfrmDevFinder::setWifiWaiting(bool waiting)
{
  // The button stays off from the click to the dialog's end (m_wifiBusy); the cursor shows
  // only the waits on the camera, not the prompt.
  if (waiting)
    m_wifiWait.begin();
  else
    m_wifiWait.end();
}

void TfrmDevFinder::endWifi()
{
  setWifiWaiting(false);
  m_wifiBusy = false;
  updateActions();
}

void TfrmDevFinder::WMDevInfoK8(const TDevInfo *dev)
{
  // Details that arrive late for a row no longer selected belong to another camera.
  if (dev != selectedRecord())
    return;
  ui->edVersion->setText(FromAnsi(dev->szVersion));
  ui->edDDnsPwd->setText(FromAnsi(dev->szDDnsPwd));
  ui->edtwebversion->setText(FromAnsi(K8WebVersion(*dev)));
  showOuterAddress(*dev);
}
