#include "wireless/SetWifi.h"

#include "camweb/CgiWeb.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "gui/UserPrompts.h"
#include "wireless/AccessPointList.h"

#include "ui_SetWifi.h"

TfrmSetWifi::TfrmSetWifi(QWidget *parent) : TWifiDialog(parent), ui(std::make_unique<Ui::TfrmSetWifi>())
{
  ui->setupUi(this);
  FormCreate();
}

TfrmSetWifi::~TfrmSetWifi() = default;

void TfrmSetWifi::FormCreate()
{
  ApplyLanguage();
  cbbsmodeChange();
  setSendControls(ui->btnset, ui->lblstate);
  // Nothing is known of the camera until it is read.
  for (QWidget *w : sentControls()) {
    markUnknown(w);
    watchChoice(w);
  }
  connect(ui->btnsearch, &QPushButton::clicked, this, &TfrmSetWifi::btnsearchClick);
  connect(ui->lstWifi, &QListWidget::currentRowChanged, this, &TfrmSetWifi::lstWifiClick);
  connect(ui->cbbsmode, &QComboBox::activated, this, &TfrmSetWifi::cbbsmodeChange);
  connect(ui->btnset, &QPushButton::clicked, this, &TfrmSetWifi::btnsetClick);
  connect(ui->btncancel, &QPushButton::clicked, this, &TWifiDialog::btncancelClick);
}

QList<QWidget *> TfrmSetWifi::sentControls() const
{
  return {ui->chkusewifi, ui->edtSSID, ui->cbbnettype, ui->cbbsmode, ui->edtSPWD, ui->cbbmode,
          ui->cbb4,       ui->cbb5,    ui->edtpwd1,    ui->edtpwd2,  ui->edtpwd3, ui->edtpwd4,
          ui->cbb6,       ui->cbb7,    ui->cbb8,       ui->cbb9};
}

QList<TWifiDialog::SentValue> TfrmSetWifi::sentValues() const
{
  QList<SentValue> v{{ui->chkusewifi}, {ui->edtSSID}, {ui->cbbnettype}, {ui->cbbsmode}};
  const int security = ui->cbbsmode->currentIndex();
  if (security == 1) {
    for (QWidget *w : {static_cast<QWidget *>(ui->cbbmode), static_cast<QWidget *>(ui->cbb4),
                       static_cast<QWidget *>(ui->cbb5), static_cast<QWidget *>(ui->edtpwd1),
                       static_cast<QWidget *>(ui->cbb6), static_cast<QWidget *>(ui->edtpwd2),
                       static_cast<QWidget *>(ui->cbb7), static_cast<QWidget *>(ui->edtpwd3),
                       static_cast<QWidget *>(ui->cbb8), static_cast<QWidget *>(ui->edtpwd4),
                       static_cast<QWidget *>(ui->cbb9)})
      v.append(SentValue(w));
  } else if (security >= 2) {
    v.append(SentValue(ui->edtSPWD));
  }
  // Without security the request carries the hidden shared password as the box holds it; the
  // camera does not use it then.
  return v;
}

void TfrmSetWifi::ApplyLanguage()
{
  ui->retranslateUi(this);
  // A list takes no name from its label: it is given the label's.
  nameFor(ui->lstWifi, ui->lbl1->text());
  fstrtishi = tr("Information");
  fwifis = tr("Set WIFI succeeed!");
  fwifif = tr("Set WIFI failed!username or password is wrong!");
  fusertishi = tr("Username or password is wrong!");
}

bool TfrmSetWifi::k8() const
{
  return m_devtype == FamilyType::K8;
}

void TfrmSetWifi::FormShow()
{
  WebCall *call = beginWait({ui->btnsearch});
  if (!call)
    return;
  ReadCgiWifi(*call, k8(), [this](const WebResult<CgiWifiSettings> &r) {
    endWait();
    if (r.ok())
      return showSettings(r.value);
    if (r.outcome == WebOutcome::LoginRefused) {
      ShowMsgBox(this, fusertishi, fstrtishi, MsgBox::Ok | MsgBox::IconError);
      // With a refused account only Cancel is left.
      ui->btnsearch->setEnabled(false);
      accountRefused(fusertishi);
      return;
    }
    reportFailure(r, Step::Read, fusertishi, fstrtishi);
  });
}

// Each value the camera reports fills its control; one it leaves out (or that is not a
// number) leaves the control without a choice, for the user to make before Set.
void TfrmSetWifi::showSettings(const CgiWifiSettings &s)
{
  showIndex(ui->cbbsmode, s.encrypt);
  ui->edtSPWD->setText(FromAnsi(s.wpaPsk));
  markKnown(ui->edtSPWD);
  if (!s.mode.isEmpty()) {
    ui->cbbnettype->setCurrentIndex(s.mode == "0" ? 0 : 1);
    markKnown(ui->cbbnettype);
  }
  if (!s.enable.isEmpty()) {
    ui->chkusewifi->setChecked(s.enable == "1");
    markKnown(ui->chkusewifi);
  }
  ui->edtSSID->setText(FromAnsi(s.ssid));
  markKnown(ui->edtSSID);
  cbbsmodeChange();
  showWepSettings(s);
}

// Read whatever the security in use: they are what a switch to WEP sends.
void TfrmSetWifi::showWepSettings(const CgiWifiSettings &s)
{
  showIndex(ui->cbbmode, s.authType);
  showIndex(ui->cbb4, s.keyFormat);
  showIndex(ui->cbb5, s.defKey);
  QLineEdit *keys[] = {ui->edtpwd1, ui->edtpwd2, ui->edtpwd3, ui->edtpwd4};
  QComboBox *bits[] = {ui->cbb6, ui->cbb7, ui->cbb8, ui->cbb9};
  for (int k = 0; k < 4; ++k) {
    keys[k]->setText(FromAnsi(s.keys[k]));
    markKnown(keys[k]);
    showIndex(bits[k], s.keyBits[k]);
  }
}

void TfrmSetWifi::btnsearchClick()
{
  WebCall *call = beginWait({ui->btnsearch, ui->lstWifi});
  if (!call)
    return;
  ui->lstWifi->clear();
  ScanCgiWifi(*call, k8(), [this](const WebResult<QList<CgiAccessPoint>> &r) {
    endWait();
    // A scan that did not answer leaves the previous list in place.
    if (r.ok())
      m_aps = r.value;
    FillApList();
    if (!r.ok())
      reportFailure(r, Step::Scan, fusertishi, fstrtishi);
    else if (m_aps.isEmpty())
      ShowMsgBox(this, noAccessPointsText(), fstrtishi, MsgBox::Ok | MsgBox::IconInformation);
  });
}

void TfrmSetWifi::FillApList()
{
  m_filling = true;
  // The scan reply tells no signal strength.
  QList<AccessPointRow> rows;
  for (const CgiAccessPoint &ap : std::as_const(m_aps))
    rows.append({FromAnsi(ap.rowText), std::nullopt});
  FillAccessPoints(ui->lstWifi, rows);
  m_filling = false;
}

void TfrmSetWifi::lstWifiClick()
{
  const int i = ui->lstWifi->currentRow();
  if (m_filling || i < 0 || i >= m_aps.size())
    return;
  const CgiAccessPoint &ap = m_aps[i];
  // The chosen row is the user's choice: what it fills is chosen; what it leaves without a
  // selection is left for the user.
  if (!ap.rowText.isEmpty() || !ap.ssid.isEmpty()) {
    forgetKeysFor(ui->edtSSID, FromAnsi(ap.ssid), {ui->edtSPWD});
    ui->edtSSID->setText(FromAnsi(ap.ssid));
    markKnown(ui->edtSSID);
    ui->chkusewifi->setChecked(true);
    markKnown(ui->chkusewifi);
  }
  showIndex(ui->cbbnettype, ap.mode);
  showIndex(ui->cbbsmode, ap.security);
  cbbsmodeChange();
}

void TfrmSetWifi::cbbsmodeChange()
{
  const int i = ui->cbbsmode->currentIndex();
  const bool wep = i == 1;
  ui->pnl1->setVisible(wep);
  ui->lbl5->setVisible(!wep && i != 0);
  ui->edtSPWD->setVisible(!wep && i != 0);
}

CgiWifiChoice TfrmSetWifi::choice() const
{
  CgiWifiChoice c;
  c.ssid = ui->edtSSID->text();
  c.security = ui->cbbsmode->currentIndex();
  c.enable = ui->chkusewifi->isChecked();
  c.mode = ui->cbbnettype->currentIndex() == 1 ? 1 : 0;
  c.wpaPsk = ui->edtSPWD->text();
  c.defKey = ui->cbb5->currentIndex();
  c.authType = ui->cbbmode->currentIndex();
  c.keyFormat = ui->cbb4->currentIndex();
  const QLineEdit *keys[] = {ui->edtpwd1, ui->edtpwd2, ui->edtpwd3, ui->edtpwd4};
  const QComboBox *bits[] = {ui->cbb6, ui->cbb7, ui->cbb8, ui->cbb9};
  for (int k = 0; k < 4; ++k) {
    c.keys[k] = keys[k]->text();
    c.keyBits[k] = bits[k]->currentIndex();
  }
  return c;
}

void TfrmSetWifi::btnsetClick()
{
  // The values go out as UTF-8: any character reaches the camera as typed.
  if (!readyToSend())
    return;
  WebCall *call = beginWait({ui->btnsearch, ui->lstWifi});
  if (!call)
    return;
  SetCgiWifi(*call, k8(), choice(), [this, call](const WebResult<Nothing> &r) {
    if (!r.ok()) {
      endWait();
      // Refused or never confirmed: the dialog stays, with what the user typed.
      if (r.outcome == WebOutcome::WrongAnswer || r.outcome == WebOutcome::LoginRefused)
        ShowMsgBox(this, fwifif, fstrtishi, MsgBox::Ok | MsgBox::IconWarning);
      else
        reportFailure(r, Step::Set, fwifif, fstrtishi);
      return;
    }
    ShowMsgBox(this, fwifis, fstrtishi, MsgBox::Ok);
    // The camera takes the new settings when it starts again; its answer does not matter.
    RebootCgi(*call, k8(), [this](const WebResult<Nothing> &) {
      endWait();
      accept();
    });
  });
}
