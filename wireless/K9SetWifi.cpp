#include "wireless/K9SetWifi.h"

#include "camweb/K9Web.h"
#include "camweb/WifiReaders.h"
#include "core/AnsiCodec.h"
#include "gui/AppTitle.h"
#include "gui/UserPrompts.h"
#include "wireless/AccessPointList.h"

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
  setSendControls(ui->btnsave, ui->lblstate);
  // Nothing is known of the camera until it is read; Auto IP and Fix IP are one choice.
  for (QWidget *w : {static_cast<QWidget *>(ui->chkusewifi), static_cast<QWidget *>(ui->edtssid),
                     static_cast<QWidget *>(ui->edtpwd), static_cast<QWidget *>(ui->rbauto),
                     static_cast<QWidget *>(ui->edtIp), static_cast<QWidget *>(ui->edtnetmask),
                     static_cast<QWidget *>(ui->edtgateway)}) {
    markUnknown(w);
    watchChoice(w);
  }
  watchChoice(ui->rbfix, ui->rbauto);
  ShowSignals(ui->lstwifi);
  connect(ui->btnsearch, &QPushButton::clicked, this, &Tfrmk9SetWifi::btnsearchClick);
  connect(ui->lstwifi, &QListWidget::currentRowChanged, this, &Tfrmk9SetWifi::lstwifiClick);
  connect(ui->rbauto, &QRadioButton::toggled, this, &Tfrmk9SetWifi::rbautoClick);
  // The address boxes are sent only with a fixed address.
  connect(ui->rbfix, &QRadioButton::toggled, this, [this] { updateSendState(); });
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
  WebCall *call = beginWait({ui->btnsearch});
  if (!call)
    return;
  ReadK9Wifi(*call, [this](const WebResult<K9WifiSettings> &r) {
    endWait();
    if (r.ok())
      return showSettings(r.value);
    if (r.outcome == WebOutcome::LoginRefused)
      accountRefused(wrongAccountText());
    reportFailure(r, Step::Read, {}, caption());
  });
}

std::optional<std::pair<QByteArray, QByteArray>> Tfrmk9SetWifi::security() const
{
  if (m_chosen)
    return K9SecurityOf(*m_chosen);
  // The network the camera knows already keeps its security, when the camera said which.
  if (!m_settings.authmode.trimmed().isEmpty() && ui->edtssid->text() == FromAnsi(m_settings.ssid))
    return std::pair{m_settings.authmode.trimmed(), m_settings.encryptype.trimmed()};
  return std::nullopt;
}

QList<TWifiDialog::SentValue> Tfrmk9SetWifi::sentValues() const
{
  QList<SentValue> v{{ui->chkusewifi}, {ui->edtssid}};
  // The key of an open network is not used; an unknown security may need it.
  const auto sec = security();
  if (!sec || !sec->first.isEmpty())
    v.append(SentValue(ui->edtpwd));
  v.append(
      {ui->rbauto, ui->rbauto->text().remove(u'&') + QStringLiteral(" / ") + ui->rbfix->text().remove(u'&')});
  // With DHCP the camera does not use the address boxes, although the save carries them.
  if (ui->rbfix->isChecked())
    v << SentValue{ui->edtIp} << SentValue{ui->edtnetmask} << SentValue{ui->edtgateway};
  return v;
}

QString Tfrmk9SetWifi::ownBlockedReason() const
{
  // A save carries the camera's own MAC back; no user can choose it in its place.
  if (m_settings.mac.trimmed().isEmpty())
    return tr("The camera did not report its MAC address, which a save sends back: the settings cannot be "
              "saved. Close the dialog and open it again to read the camera once more.");
  return {};
}

// What the camera leaves out stays without a choice, for the user to make before Save. An
// empty address is no address: it counts as not reported.
void Tfrmk9SetWifi::showSettings(const K9WifiSettings &s)
{
  m_settings = s;
  ui->edtssid->setText(FromAnsi(s.ssid));
  markKnown(ui->edtssid);
  ui->edtpwd->setText(FromAnsi(s.key));
  markKnown(ui->edtpwd);
  if (!s.enable.trimmed().isEmpty()) {
    ui->chkusewifi->setChecked(s.enable.trimmed() == "1");
    markKnown(ui->chkusewifi);
  }
  if (!s.dhcpen.trimmed().isEmpty()) {
    (s.dhcpen.trimmed() == "1" ? ui->rbauto : ui->rbfix)->setChecked(true);
    markKnown(ui->rbauto);
  }
  rbautoClick();
  const std::pair<QLineEdit *, const QByteArray *> addresses[] = {
      {ui->edtIp, &s.svrip}, {ui->edtnetmask, &s.netmask}, {ui->edtgateway, &s.gateway}};
  for (const auto &[edit, value] : addresses) {
    edit->setText(FromAnsi(*value));
    if (!value->trimmed().isEmpty())
      markKnown(edit);
  }
  updateSendState();
}

void Tfrmk9SetWifi::rbautoClick()
{
  const bool byHand = !ui->rbauto->isChecked();
  for (QWidget *w : {ui->edtIp, ui->edtnetmask, ui->edtgateway})
    w->setEnabled(byHand);
}

void Tfrmk9SetWifi::btnsearchClick()
{
  WebCall *call = beginWait({ui->btnsearch, ui->lstwifi});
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
  QList<AccessPointRow> rows;
  for (const K9AccessPoint &ap : std::as_const(m_aps))
    rows.append({FromAnsi(ap.ssid), SignalOf(ap)});
  FillAccessPoints(ui->lstwifi, rows);
  m_filling = false;
}

void Tfrmk9SetWifi::lstwifiClick()
{
  const int i = ui->lstwifi->currentRow();
  if (m_filling || i < 0 || i >= m_aps.size())
    return;
  m_chosen = m_aps[i];
  forgetKeysFor(ui->edtssid, FromAnsi(m_chosen->ssid), {ui->edtpwd});
  ui->edtssid->setText(FromAnsi(m_chosen->ssid));
  markKnown(ui->edtssid); // the chosen row is the user's choice
}

std::optional<K9WifiChoice> Tfrmk9SetWifi::choice()
{
  K9WifiChoice c;
  const auto sec = security();
  if (!sec) {
    // Without a chosen row a new network would be joined as an open one.
    ShowMsgBox(this, tr("请在列表中选择无线网络!"), caption(), MsgBox::Ok | MsgBox::IconWarning);
    return std::nullopt;
  }
  std::tie(c.authmode, c.encryptype) = *sec;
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
  if (!readyToSend())
    return;
  if (ui->lstwifi->count() == 0) {
    ShowMsgBox(this, strmsg, caption(), MsgBox::Ok);
    return;
  }
  // The form body carries the code page's bytes.
  if (!fitsCodePage({{ui->edtssid}, {ui->edtpwd}, {ui->edtIp}, {ui->edtnetmask}, {ui->edtgateway}},
                    caption()))
    return;
  const std::optional<K9WifiChoice> c = choice();
  if (!c)
    return;
  WebCall *call = beginWait({ui->btnsearch, ui->lstwifi});
  if (!call)
    return;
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
