/*
 * Reads a camera's wireless settings when shown, lets the user edit them or take a network from a
 * scan, then sends them and reboots the camera. A read, scan or send starts with beginWait(), is
 * dropped if that returns null, and ends with endWait() in a callback. The camera's keys are kept
 * per slot in m_keys, and m_aps holds the scan in the same order as the list's rows. Values count
 * as unknown until the camera reports them or the user chooses them.
 */
#include "wireless/K5SetWifi.h"

#include "camweb/K5Web.h"
#include "core/AnsiCodec.h"
#include "gui/UserPrompts.h"
#include "wireless/AccessPointList.h"

#include "ui_K5SetWifi.h"

Tfrmk5setwifi::Tfrmk5setwifi(QWidget *parent) : TWifiDialog(parent), ui(std::make_unique<Ui::Tfrmk5setwifi>())
{
  ui->setupUi(this);
  FormCreate();
}

Tfrmk5setwifi::~Tfrmk5setwifi() = default;

void Tfrmk5setwifi::FormCreate()
{
  ApplyLanguage();
  cbbsafemodeChange();
  setSendControls(ui->btn1, ui->lblstate);
  // Nothing is known of the camera until it is read; Open and Close are one choice.
  for (QWidget *w : {static_cast<QWidget *>(ui->rbopen), static_cast<QWidget *>(ui->edtssid),
                     static_cast<QWidget *>(ui->cbbsafemode), static_cast<QWidget *>(ui->cbbpwdformat),
                     static_cast<QWidget *>(ui->edtpwd1)}) {
    markUnknown(w);
    watchChoice(w);
  }
  watchChoice(ui->rbclose, ui->rbopen);
  // A key slot shows the camera's key of that slot, when the camera reported its keys.
  connect(ui->cbbselect, &QComboBox::activated, this, [this] {
    // Before a read the slots hold nothing from the camera, so choosing one must not mark the key
    // as known.
    if (m_keysRead)
      markKnown(ui->edtpwd1);
  });
  connect(ui->btnsearch, &QPushButton::clicked, this, &Tfrmk5setwifi::btnsearchClick);
  connect(ui->lstwifi, &QListWidget::currentRowChanged, this, &Tfrmk5setwifi::lstwifiClick);
  // activated comes from the user alone, so code that sets a combo has to call the handler itself,
  // as showSettings() does.
  connect(ui->cbbsafemode, &QComboBox::activated, this, &Tfrmk5setwifi::cbbsafemodeChange);
  connect(ui->cbbselect, &QComboBox::activated, this, &Tfrmk5setwifi::cbbselectChange);
  connect(ui->btn1, &QPushButton::clicked, this, &Tfrmk5setwifi::btn1Click);
  connect(ui->btncancel, &QPushButton::clicked, this, &TWifiDialog::btncancelClick);
  connect(ui->rbopen, &QRadioButton::toggled, this, &Tfrmk5setwifi::rbopenClick);
  connect(ui->rbclose, &QRadioButton::toggled, this, &Tfrmk5setwifi::rbcloseClick);
}

void Tfrmk5setwifi::ApplyLanguage()
{
  // The translated combos keep their selection: only their item texts change.
  ui->retranslateUi(this);
  // A list takes no name from its label: it is given the label's.
  nameFor(ui->lstwifi, ui->lbl1->text());
  // The camera's pages take neither of these: shown for information only.
  for (QWidget *w : {static_cast<QWidget *>(ui->cbblinkmode), static_cast<QWidget *>(ui->cbbkeytype)}) {
    w->setEnabled(false);
    w->setToolTip(notAppliedText());
  }
  fts = tr("提示");
  fsuccesssinfo = tr("WIFI设置成功!");
  ferrorinfo = tr("WIFI设置失败!用户名或密码错误!");
}

void Tfrmk5setwifi::FormShow()
{
  ReadWirelessSettings();
}

QList<TWifiDialog::SentValue> Tfrmk5setwifi::sentValues() const
{
  // The list follows the security index: 0 or no selection adds nothing, 1 and 2 add the key, 3
  // and 4 add the password format and the key. btn1Click() uses the same range for the key.
  QList<SentValue> v{{ui->rbopen, ui->lbl2->text()}, {ui->edtssid}, {ui->cbbsafemode}};
  const int security = ui->cbbsafemode->currentIndex();
  if (security == 3 || security == 4)
    v.append(SentValue(ui->cbbpwdformat));
  if (security >= 1 && security <= 4)
    v.append(SentValue(ui->edtpwd1));
  return v;
}

void Tfrmk5setwifi::ReadWirelessSettings()
{
  WebCall *call = beginWait({ui->btnsearch});
  if (!call)
    return;
  ReadK5Wifi(*call, [this](const WebResult<K5WifiSettings> &r) {
    endWait();
    if (r.ok())
      return showSettings(r.value);
    if (r.outcome == WebOutcome::LoginRefused)
      accountRefused(wrongAccountText());
    reportFailure(r, Step::Read, {}, fts);
  });
}

// What the camera leaves out stays without a choice, for the user to make before Apply.
void Tfrmk5setwifi::showSettings(const K5WifiSettings &s)
{
  // enabled is optional: an absent value leaves both buttons as they are and unknown, which
  // differs from a reported false.
  if (s.enabled) {
    (*s.enabled ? ui->rbopen : ui->rbclose)->setChecked(true);
    markKnown(ui->rbopen);
  }
  for (int k = 0; k < 4; ++k)
    m_keys[k] = FromAnsi(s.keys[k]);
  m_keysRead = true;
  ui->edtssid->setText(FromAnsi(s.ssid));
  markKnown(ui->edtssid);
  ui->cbblinkmode->setCurrentIndex(s.linkMode);
  // A missing slot becomes -1, which cbbselectChange() ignores, so the key boxes keep their text.
  setIndex(ui->cbbselect, s.keySlot.value_or(-1));
  cbbselectChange();
  // The key boxes show the key of the camera's key slot; without a slot the key is not known.
  if (s.keySlot)
    markKnown(ui->edtpwd1);
  showIndex(ui->cbbpwdformat, s.encryption);
  showIndex(ui->cbbsafemode, s.security);
  cbbsafemodeChange();
  ui->cbbkeytype->setCurrentIndex(s.keyType);
}

void Tfrmk5setwifi::btnsearchClick()
{
  WebCall *call = beginWait({ui->btnsearch, ui->lstwifi});
  if (!call)
    return;
  ui->lstwifi->clear();
  ScanK5Wifi(*call, [this](const WebResult<QList<K5AccessPoint>> &r) {
    endWait();
    if (r.ok())
      m_aps = r.value;
    // After a failed scan m_aps still holds the previous result, so the cleared list gets its
    // earlier rows back.
    FillApList();
    if (!r.ok())
      reportFailure(r, Step::Scan, {}, fts);
    else if (m_aps.isEmpty())
      ShowMsgBox(this, noAccessPointsText(), fts, MsgBox::Ok | MsgBox::IconInformation);
  });
}

void Tfrmk5setwifi::FillApList()
{
  // Clearing and filling can change the current row, and lstwifiClick() would take that for a
  // choice and overwrite the user's fields.
  m_filling = true;
  // The scan reply tells no signal strength.
  QList<AccessPointRow> rows;
  for (const K5AccessPoint &ap : std::as_const(m_aps))
    rows.append({FromAnsi(ap.ssid), std::nullopt});
  FillAccessPoints(ui->lstwifi, rows);
  m_filling = false;
}

void Tfrmk5setwifi::lstwifiClick()
{
  const int i = ui->lstwifi->currentRow();
  if (m_filling || i < 0 || i >= m_aps.size())
    return;
  const K5AccessPoint &ap = m_aps[i];
  // The chosen row is the user's choice: what it fills is chosen.
  forgetKeysFor(ui->edtssid, FromAnsi(ap.ssid), {ui->edtpwd1, ui->edtpwd2});
  // The box still held the former name during the call above; in the other order both names would
  // be equal.
  ui->edtssid->setText(FromAnsi(ap.ssid));
  markKnown(ui->edtssid);
  if (ap.encryption)
    showIndex(ui->cbbpwdformat, *ap.encryption);
  if (ap.security)
    showIndex(ui->cbbsafemode, *ap.security);
  cbbsafemodeChange();
}

void Tfrmk5setwifi::cbbselectChange()
{
  const int k = ui->cbbselect->currentIndex();
  if (k < 0 || k > 3)
    return;
  // Both boxes get the key, so one left unedited passes the comparison in confirmKey().
  ui->edtpwd1->setText(m_keys[k]);
  ui->edtpwd2->setText(m_keys[k]);
}

void Tfrmk5setwifi::cbbsafemodeChange()
{
  const int i = ui->cbbsafemode->currentIndex();
  if (i < 0)
    return;
  // 1 and 2 show the slot and key rows, 3 and 4 the format and key rows, 0 hides them all; with no
  // selection the last layout stays.
  const bool wep = i == 1 || i == 2;
  const bool wpa = i == 3 || i == 4;
  for (QWidget *w : {static_cast<QWidget *>(ui->lbl5), static_cast<QWidget *>(ui->cbbpwdformat)})
    w->setVisible(wpa);
  for (QWidget *w : {static_cast<QWidget *>(ui->lbl10), static_cast<QWidget *>(ui->cbbkeytype),
                     static_cast<QWidget *>(ui->lbl8), static_cast<QWidget *>(ui->cbbselect)})
    w->setVisible(wep);
  for (QWidget *w : {static_cast<QWidget *>(ui->lbl6), static_cast<QWidget *>(ui->edtpwd1),
                     static_cast<QWidget *>(ui->lbl7), static_cast<QWidget *>(ui->edtpwd2)})
    w->setVisible(wep || wpa);
}

void Tfrmk5setwifi::rbopenClick()
{
  // Toggling one radio button toggles the other; both handlers derive the state from rbopen, so
  // their order makes no difference.
  ui->pnl3->setEnabled(ui->rbopen->isChecked());
}

void Tfrmk5setwifi::rbcloseClick()
{
  ui->pnl3->setEnabled(ui->rbopen->isChecked());
}

bool Tfrmk5setwifi::confirmKey()
{
  const int security = ui->cbbsafemode->currentIndex();
  if (security < 0) {
    ShowMsgBox(this, chooseSecurityText(), fts, MsgBox::Ok | MsgBox::IconWarning);
    return false;
  }
  // A mistyped key would cut the camera off its network.
  if (security != 0 && ui->edtpwd1->text() != ui->edtpwd2->text()) {
    ShowMsgBox(this, tr("The key and its confirmation differ."), fts, MsgBox::Ok | MsgBox::IconWarning);
    ui->edtpwd2->setFocus();
    return false;
  }
  return true;
}

void Tfrmk5setwifi::btn1Click()
{
  if (!readyToSend() || !confirmKey())
    return;
  const int security = ui->cbbsafemode->currentIndex();
  // The request carries the code page's bytes; the key only with a security type.
  QList<SentValue> texts{{ui->edtssid}};
  if (security >= 1 && security <= 4)
    texts.append(SentValue(ui->edtpwd1));
  if (!fitsCodePage(texts, fts))
    return;
  WebCall *call = beginWait({ui->btnsearch, ui->lstwifi});
  if (!call)
    return;
  // For types 1 and 2 the typed key replaces the slot's stored one, so leaving the slot and
  // returning shows the new key.
  const int slot = ui->cbbselect->currentIndex();
  if ((security == 1 || security == 2) && slot >= 0 && slot <= 3)
    m_keys[slot] = ui->edtpwd1->text();
  // Format index 1 is sent as 1; every other index, including -1 for no choice, becomes 0.
  const K5WifiChoice c{ui->edtssid->text(), ui->rbopen->isChecked(), security,
                       ui->cbbpwdformat->currentIndex() == 1 ? 1 : 0, ui->edtpwd1->text()};
  // call is captured because the reboot reuses it: one wait spans both requests, and on success it
  // ends in the reboot's callback.
  SetK5Wifi(*call, c, [this, call](const WebResult<Nothing> &r) {
    if (!r.ok()) {
      endWait();
      if (r.outcome == WebOutcome::LoginRefused)
        ShowMsgBox(this, ferrorinfo, fts, MsgBox::Ok | MsgBox::IconError);
      else
        reportFailure(r, Step::Set, ferrorinfo, fts);
      return;
    }
    ShowMsgBox(this, fsuccesssinfo, fts, MsgBox::Ok);
    // The reboot's result is ignored: the settings are already accepted, so the dialog closes with
    // accept() either way.
    RebootK5(*call, [this](const WebResult<Nothing> &) {
      endWait();
      accept();
    });
  });
}
