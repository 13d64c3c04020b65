#include "wireless/K9SetWifi.h"

#include "camweb/CameraOps.h"
#include "camweb/WifiReaders.h"
#include "core/AnsiCodec.h"
#include "gui/AppTitle.h"
#include "gui/UserPrompts.h"

#include "ui_K9SetWifi.h"

Tfrmk9SetWifi::Tfrmk9SetWifi(QWidget *parent) : TWifiDialog(parent), ui(std::make_unique<Ui::Tfrmk9SetWifi>())
{
  ui->setupUi(this);
  FormCreate();
}

Tfrmk9SetWifi::~Tfrmk9SetWifi() = default;

void Tfrmk9SetWifi::FormCreate()
{
  ApplyLanguage();
  connect(ui->btnsearch, &QPushButton::clicked, this, &Tfrmk9SetWifi::btnsearchClick);
  connect(ui->lstwifi, &QListWidget::currentRowChanged, this, &Tfrmk9SetWifi::lstwifiClick);
  connect(ui->rbauto, &QRadioButton::toggled, this, &Tfrmk9SetWifi::rbautoClick);
  connect(ui->btnsave, &QPushButton::clicked, this, &Tfrmk9SetWifi::btnsaveClick);
  connect(ui->btncancel, &QPushButton::clicked, this, &TWifiDialog::btncancelClick);
}

void Tfrmk9SetWifi::ApplyLanguage()
{
  ui->retranslateUi(this);
  // A list takes no name from its label: it is given the label's.
  nameFor(ui->lstwifi, ui->lbl1->text());
  strmsg = tr("请点击搜索按钮查找AP节点!");
  strresult = tr("设置WIFI 成功!");
}

QString Tfrmk9SetWifi::caption() const
{
  return ApplicationTitle();
}

void Tfrmk9SetWifi::FormShow()
{
  WebCall *call = beginWait({ui->btnsearch, ui->btnsave});
  if (!call)
    return;
  ReadK9Wifi(*call, [this](const WebResult<K9WifiSettings> &r) {
    endWait();
    if (r.ok())
      return showSettings(r.value);
    reportFailure(r, Step::Read, {}, caption());
  });
}

void Tfrmk9SetWifi::showSettings(const K9WifiSettings &s)
{
  m_settings = s;
  ui->edtssid->setText(FromAnsi(s.ssid));
  ui->edtpwd->setText(FromAnsi(s.key));
  ui->chkusewifi->setChecked(s.enable.trimmed() == "1");
  (s.dhcpen.trimmed() == "1" ? ui->rbauto : ui->rbfix)->setChecked(true);
  rbautoClick();
  ui->edtIp->setText(FromAnsi(s.svrip));
  ui->edtnetmask->setText(FromAnsi(s.netmask));
  ui->edtgateway->setText(FromAnsi(s.gateway));
}

void Tfrmk9SetWifi::rbautoClick()
{
  const bool byHand = !ui->rbauto->isChecked();
  for (QWidget *w : {ui->edtIp, ui->edtnetmask, ui->edtgateway})
    w->setEnabled(byHand);
}

void Tfrmk9SetWifi::btnsearchClick()
{
  WebCall *call = beginWait({ui->btnsearch, ui->btnsave, ui->lstwifi});
  if (!call)
    return;
  ScanK9Wifi(*call, [this](const WebResult<QList<K9AccessPoint>> &r) {
    endWait();
    if (!r.ok())
      return reportFailure(r, Step::Scan, {}, caption()); // the list stays as it was
    m_aps = r.value;
    FillApList();
    if (m_aps.isEmpty())
      ShowMsgBox(this, noAccessPointsText(), caption(), MsgBox::Ok | MsgBox::IconInformation);
  });
}

void Tfrmk9SetWifi::FillApList()
{
  m_filling = true;
  ui->lstwifi->clear();
  for (const K9AccessPoint &ap : std::as_const(m_aps))
    ui->lstwifi->addItem(FromAnsi(ap.ssid));
  m_filling = false;
}

void Tfrmk9SetWifi::lstwifiClick()
{
  const int i = ui->lstwifi->currentRow();
  if (m_filling || i < 0 || i >= m_aps.size())
    return;
  m_chosen = m_aps[i];
  ui->edtssid->setText(FromAnsi(m_chosen->ssid));
}

std::optional<K9WifiChoice> Tfrmk9SetWifi::choice()
{
  K9WifiChoice c;
  if (m_chosen) {
    std::tie(c.authmode, c.encryptype) = K9SecurityOf(*m_chosen);
  } else if (ui->edtssid->text() == FromAnsi(m_settings.ssid)) {
    // The network the camera knows already keeps its security.
    c.authmode = m_settings.authmode.trimmed();
    c.encryptype = m_settings.encryptype.trimmed();
  } else {
    // Without a chosen row a new network would be joined as an open one.
    ShowMsgBox(this, tr("请在列表中选择无线网络!"), caption(), MsgBox::Ok | MsgBox::IconWarning);
    return std::nullopt;
  }
  c.enable = ui->chkusewifi->isChecked();
  c.ssid = ui->edtssid->text();
  c.key = ui->edtpwd->text();
  c.dhcp = ui->rbauto->isChecked();
  c.ip = ui->edtIp->text();
  c.netmask = ui->edtnetmask->text();
  c.gateway = ui->edtgateway->text();
  c.mac = m_settings.mac.trimmed();
  return c;
}

void Tfrmk9SetWifi::btnsaveClick()
{
  if (isWaiting())
    return;
  if (ui->lstwifi->count() == 0) {
    ShowMsgBox(this, strmsg, caption(), MsgBox::Ok);
    return;
  }
  const std::optional<K9WifiChoice> c = choice();
  if (!c)
    return;
  WebCall *call = beginWait({ui->btnsearch, ui->btnsave, ui->lstwifi});
  SaveK9Wifi(*call, *c, [this, call](const WebResult<Nothing> &r) {
    if (!r.ok()) {
      endWait();
      reportFailure(r, Step::Set, {}, caption());
      return;
    }
    ShowMsgBox(this, strresult, caption(), MsgBox::Ok);
    RestartK9(*call, [this](const WebResult<Nothing> &) {
      endWait();
      accept();
    });
  });
}
