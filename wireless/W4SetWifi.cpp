#include "wireless/W4SetWifi.h"

#include "camweb/W4Web.h"
#include "camweb/WebText.h"
#include "camweb/WifiReaders.h"
#include "core/AnsiCodec.h"
#include "gui/UserPrompts.h"
#include "wireless/AccessPointList.h"

#include "ui_W4SetWifi.h"

namespace {

// A number the camera reported, with an offset to the combo's index; nothing when it did not.
std::optional<int> reported(const QByteArray &text, int offset = 0)
{
  const std::optional<int> n = ReadNumber(text);
  return n ? std::optional<int>(*n + offset) : std::nullopt;
}

// The item that reads as the text, ignoring case; -1 when none does.
int itemOf(const QComboBox *combo, const QByteArray &text)
{
  return combo->findText(FromAnsi(text), Qt::MatchFixedString);
}

void refill(QComboBox *combo, const QStringList &items, int selected)
{
  combo->clear();
  combo->addItems(items);
  combo->setCurrentIndex(selected);
}

} // namespace

TfrmW4SetWIFI::TfrmW4SetWIFI(QWidget *parent) : TWifiDialog(parent), ui(std::make_unique<Ui::TfrmW4SetWIFI>())
{
  ui->setupUi(this);
  FormCreate();
}

TfrmW4SetWIFI::~TfrmW4SetWIFI() = default;

void TfrmW4SetWIFI::FormCreate()
{
  ApplyLanguage();
  cbbauthtypeChange();
  setSendControls(ui->btnset, ui->lblstate);
  // Nothing is known of the camera until it is read.
  for (QWidget *w : {static_cast<QWidget *>(ui->cbbmode), static_cast<QWidget *>(ui->cbbWifitype),
                     static_cast<QWidget *>(ui->cbboutput), static_cast<QWidget *>(ui->cbbchannel),
                     static_cast<QWidget *>(ui->edtssid), static_cast<QWidget *>(ui->cbbauthtype),
                     static_cast<QWidget *>(ui->cbbenctype), static_cast<QWidget *>(ui->edtkey),
                     static_cast<QWidget *>(ui->edtpwd1), static_cast<QWidget *>(ui->edtpwd2),
                     static_cast<QWidget *>(ui->edtpwd3), static_cast<QWidget *>(ui->edtpwd4)}) {
    markUnknown(w);
    watchChoice(w);
  }
  ShowSignals(ui->lstWifi);
  connect(ui->btnsearch, &QPushButton::clicked, this, &TfrmW4SetWIFI::btnsearchClick);
  connect(ui->lstWifi, &QListWidget::currentRowChanged, this, &TfrmW4SetWIFI::lstWifiClick);
  connect(ui->cbbauthtype, &QComboBox::activated, this, &TfrmW4SetWIFI::cbbauthtypeChange);
  connect(ui->cbbWifitype, &QComboBox::activated, this, &TfrmW4SetWIFI::cbbWifitypeChange);
  connect(ui->btnset, &QPushButton::clicked, this, &TfrmW4SetWIFI::btnsetClick);
  connect(ui->btncancel, &QPushButton::clicked, this, &TWifiDialog::btncancelClick);
}

void TfrmW4SetWIFI::ApplyLanguage()
{
  ui->retranslateUi(this);
  // A list takes no name from its label: it is given the label's.
  nameFor(ui->lstWifi, ui->lbl1->text());
  // The camera's settings page takes no default key: shown for information only.
  ui->cbbkeynumber->setEnabled(false);
  ui->cbbkeynumber->setToolTip(notAppliedText());
  fts = tr("提示");
  fsuccesssinfo = tr("WIFI设置成功!");
  ferrorinfo = tr("WIFI设置失败!用户名或密码错误!");
}

void TfrmW4SetWIFI::FormShow()
{
  WebCall *call = beginWait({ui->btnsearch});
  if (!call)
    return;
  ReadW4Wifi(*call, [this](const WebResult<W4WifiSettings> &r) {
    endWait();
    if (r.ok())
      return ReadSettingsXml(r.value);
    if (r.outcome == WebOutcome::LoginRefused)
      accountRefused(wrongAccountText());
    reportFailure(r, Step::Read, {}, fts);
  });
}

QList<TWifiDialog::SentValue> TfrmW4SetWIFI::sentValues() const
{
  QList<SentValue> v{{ui->cbbmode},    {ui->cbbWifitype}, {ui->cbboutput},
                     {ui->cbbchannel}, {ui->edtssid},     {ui->cbbauthtype}};
  const int auth = ui->cbbauthtype->currentIndex();
  if (auth >= 1)
    v.append(SentValue(ui->cbbenctype));
  if (auth == 1)
    v << SentValue{ui->edtpwd1} << SentValue{ui->edtpwd2} << SentValue{ui->edtpwd3} << SentValue{ui->edtpwd4};
  if (auth >= 2)
    v.append(SentValue(ui->edtkey));
  // With an open network the request still carries the keys as the boxes hold them; the
  // camera does not use them then.
  return v;
}

// An element the camera leaves out (or one that is not a number) leaves its control without
// a choice, for the user to make before Set.
void TfrmW4SetWIFI::ReadSettingsXml(const W4WifiSettings &s)
{
  m_settings = s;
  showIndex(ui->cbbmode, reported(s.network));
  showIndex(ui->cbbWifitype, reported(s.mode));
  showIndex(ui->cbboutput, reported(s.rate));
  showIndex(ui->cbbchannel, reported(s.channel, -1));
  ui->edtssid->setText(FromAnsi(s.ssid));
  markKnown(ui->edtssid);
  showIndex(ui->cbbauthtype, s.auth == "5" ? std::optional<int>(3) : reported(s.auth));
  cbbauthtypeChange();
  if (s.auth == "5" || s.auth == "1")
    showIndex(ui->cbbenctype, reported(s.encry));
  else if (s.auth == "2")
    showIndex(ui->cbbenctype, reported(s.encry, -2));
  else if (ui->cbbauthtype->currentIndex() >= 1)
    markUnknown(ui->cbbenctype); // the list's first choice, not the camera's
  setIndex(ui->cbbkeynumber, ReadNumber(s.webid).value_or(1) - 1);
  QLineEdit *keys[] = {ui->edtpwd1, ui->edtpwd2, ui->edtpwd3, ui->edtpwd4};
  for (int k = 0; k < 4; ++k) {
    keys[k]->setText(FromAnsi(s.webkeys[k]));
    markKnown(keys[k]);
  }
  ui->edtkey->setText(FromAnsi(s.wpakey));
  markKnown(ui->edtkey);
}

void TfrmW4SetWIFI::cbbauthtypeChange()
{
  const int i = ui->cbbauthtype->currentIndex();
  if (i < 0)
    return;
  const bool wep = i == 1;
  const bool wpa = i >= 2;
  ui->lbl7->setVisible(i != 0);
  ui->cbbenctype->setVisible(i != 0);
  ui->lbl9->setVisible(wep);
  ui->cbbkeynumber->setVisible(wep);
  ui->lbl8->setVisible(wpa);
  ui->edtkey->setVisible(wpa);
  ui->pnl3->setVisible(wep);
  // Each authentication has its own encryption list; the index is what is sent. The list comes
  // with a choice shown, a consequence of the authentication chosen.
  if (wep)
    refill(ui->cbbenctype, {QStringLiteral("None"), QStringLiteral("Wep")}, 0);
  else if (i == 2)
    refill(ui->cbbenctype, {QStringLiteral("TKIP"), QStringLiteral("AES")}, 0);
  else if (i == 3)
    refill(ui->cbbenctype,
           {QStringLiteral("NONE"), QStringLiteral("WEP"), QStringLiteral("TKIP"), QStringLiteral("AES")}, 2);
  if (i >= 1)
    markKnown(ui->cbbenctype);
}

void TfrmW4SetWIFI::cbbWifitypeChange()
{
  QStringList rates{QStringLiteral("Auto"), QStringLiteral("1 Mbps"), QStringLiteral("2 Mbps"),
                    QStringLiteral("5.5 Mbps"), QStringLiteral("11 Mbps")};
  if (ui->cbbWifitype->currentIndex() == 0)
    rates << QStringLiteral("6 Mbps") << QStringLiteral("9 Mbps") << QStringLiteral("12 Mbps")
          << QStringLiteral("18 Mbps") << QStringLiteral("24 Mbps") << QStringLiteral("36 Mbps")
          << QStringLiteral("48 Mbps") << QStringLiteral("54 Mbps");
  // A new wireless type starts at the automatic rate, shown with it.
  refill(ui->cbboutput, rates, 0);
  markKnown(ui->cbboutput);
}

void TfrmW4SetWIFI::btnsearchClick()
{
  WebCall *call = beginWait({ui->btnsearch, ui->lstWifi});
  if (!call)
    return;
  ScanW4Wifi(*call, [this](const WebResult<QList<W4AccessPoint>> &r) {
    endWait();
    if (!r.ok())
      return reportFailure(r, Step::Scan, {}, fts); // the list stays as it was
    m_aps = r.value;
    FillApList();
    if (m_aps.isEmpty())
      ShowMsgBox(this, noAccessPointsText(), fts, MsgBox::Ok | MsgBox::IconInformation);
  });
}

void TfrmW4SetWIFI::FillApList()
{
  m_filling = true;
  QList<AccessPointRow> rows;
  for (const W4AccessPoint &ap : std::as_const(m_aps))
    rows.append({FromAnsi(ap.ssid), SignalOf(ap)});
  FillAccessPoints(ui->lstWifi, rows);
  m_filling = false;
}

void TfrmW4SetWIFI::lstWifiClick()
{
  const int i = ui->lstWifi->currentRow();
  if (m_filling || i < 0 || i >= m_aps.size())
    return;
  const W4AccessPoint &ap = m_aps[i];
  // The chosen row is the user's choice: what it fills is chosen; what it leaves without a
  // selection is left for the user.
  forgetKeysFor(ui->edtssid, FromAnsi(ap.ssid), {ui->edtkey});
  ui->edtssid->setText(FromAnsi(ap.ssid));
  markKnown(ui->edtssid);
  showIndex(ui->cbbchannel, itemOf(ui->cbbchannel, ap.fields.value(0)));
  showIndex(ui->cbbauthtype, itemOf(ui->cbbauthtype, ap.fields.value(1)));
  cbbauthtypeChange();
  const QByteArray enc = ap.fields.value(2);
  showIndex(ui->cbbenctype, enc.isEmpty() ? -1 : itemOf(ui->cbbenctype, enc));
}

W4WifiChoice TfrmW4SetWIFI::choice() const
{
  W4WifiChoice c;
  c.network = ui->cbbmode->currentIndex();
  c.mode = ui->cbbWifitype->currentIndex();
  c.rate = ui->cbboutput->currentIndex();
  c.channel = ui->cbbchannel->currentText().toInt();
  c.ssid = ui->edtssid->text();
  const int auth = ui->cbbauthtype->currentIndex();
  c.auth = auth == 3 ? 5 : auth;
  c.encry = ui->cbbenctype->currentIndex() + (auth == 2 ? 2 : 0);
  c.wpakey = ui->edtkey->text();
  const QLineEdit *keys[] = {ui->edtpwd1, ui->edtpwd2, ui->edtpwd3, ui->edtpwd4};
  for (int k = 0; k < 4; ++k)
    c.webkeys[k] = keys[k]->text();
  return c;
}

void TfrmW4SetWIFI::btnsetClick()
{
  if (!readyToSend())
    return;
  if (ui->cbbauthtype->currentIndex() < 0 || ui->cbbchannel->currentIndex() < 0) {
    ShowMsgBox(this, tr("Please choose the channel and the authorization type."), fts,
               MsgBox::Ok | MsgBox::IconWarning);
    return;
  }
  // The request carries the code page's bytes, every key included.
  if (!fitsCodePage({{ui->edtssid}, {ui->edtkey}, {ui->edtpwd1}, {ui->edtpwd2}, {ui->edtpwd3}, {ui->edtpwd4}},
                    fts))
    return;
  WebCall *call = beginWait({ui->btnsearch, ui->lstWifi});
  if (!call)
    return;
  SetW4Wifi(*call, choice(), [this](const WebResult<Nothing> &r) {
    endWait();
    if (r.ok()) {
      ShowMsgBox(this, fsuccesssinfo, fts, MsgBox::Ok);
      return accept();
    }
    if (r.outcome == WebOutcome::LoginRefused || r.outcome == WebOutcome::WrongAnswer)
      ShowMsgBox(this, ferrorinfo, fts, MsgBox::Ok | MsgBox::IconError);
    else
      reportFailure(r, Step::Set, ferrorinfo, fts);
  });
}
