#include "wizard/ManualSetIP.h"

#include "core/AddressText.h"
#include "core/RecordText.h"
#include "discovery/set/SubnetAddress.h"
#include "gui/UserPrompts.h"
#include "hostnet/AdapterInventory.h"

#include "ui_ManualSetIP.h"

TfrmManualSetIP::TfrmManualSetIP(const TDevInfo &camera, const AdapterRecord *suggestion,
                                 std::vector<QString> taken, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmManualSetIP>()), pdata(camera), newdata(camera),
      m_taken(std::move(taken))
{
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  FormCreate();
  FormShow(suggestion);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmManualSetIP::~TfrmManualSetIP() = default;

void TfrmManualSetIP::FormCreate()
{
  // The language in use when the dialog is made (the translator decides which texts).
  ui->retranslateUi(this);
  connect(ui->btn1, &QPushButton::clicked, this, &TfrmManualSetIP::btn1Click);
  connect(ui->btn2, &QPushButton::clicked, this, &TfrmManualSetIP::btn2Click);
  connect(ui->btn3, &QPushButton::clicked, this, &TfrmManualSetIP::btn3Click);
  connect(ui->btn4, &QPushButton::clicked, this, &TfrmManualSetIP::btn4Click);
  connect(ui->btn5, &QPushButton::clicked, this, &TfrmManualSetIP::btn5Click);
  connect(ui->btnok, &QPushButton::clicked, this, &TfrmManualSetIP::btnokClick);
  connect(ui->btncancel, &QPushButton::clicked, this, &TfrmManualSetIP::btncancelClick);
}

void TfrmManualSetIP::FormShow(const AdapterRecord *suggestion)
{
  if (suggestion) {
    ui->edt2->setText(QString::fromLatin1(suggestion->ip()));
    ui->edt4->setText(QString::fromLatin1(suggestion->mask()));
    ui->edt6->setText(QString::fromLatin1(suggestion->gateway()));
    ui->edt8->setText(QString::fromLatin1(suggestion->dns1()));
  }
  ui->edtip->setText(RecordText(pdata, pdata.szIP));
  ui->edtsubmask->setText(RecordText(pdata, pdata.szSubMask));
  ui->edtgateway->setText(RecordText(pdata, pdata.szGateway));
  ui->edtdnsserver->setText(RecordText(pdata, pdata.szDnsServer));
  ui->seport->setValue(pdata.Port);
}

void TfrmManualSetIP::btn1Click()
{
  // Into the suggested subnet, keeping as much of the camera's own address as fits there (see
  // ProposeSubnetAddress); without a usable suggestion, only its third part, as it always was.
  if (const std::optional<QString> proposed = ProposeSubnetAddress(
          ui->edtip->text(), {ui->edt2->text(), ui->edt4->text(), ui->edt6->text()}, m_taken)) {
    ui->edtip->setText(*proposed);
    return;
  }
  const QString third = GetIPThirdPart(ui->edt2->text());
  if (!third.isEmpty())
    ui->edtip->setText(ReplaceIPThirdPart(ui->edtip->text(), third));
}

void TfrmManualSetIP::btn2Click()
{
  // Copied as it stands, even when empty; OK then refuses the empty mask.
  ui->edtsubmask->setText(ui->edt4->text());
}

void TfrmManualSetIP::btn3Click()
{
  ui->edtgateway->setText(ui->edt6->text());
}

void TfrmManualSetIP::btn4Click()
{
  ui->edtdnsserver->setText(ui->edt8->text());
}

void TfrmManualSetIP::btn5Click()
{
  btn1Click();
  btn2Click();
  btn3Click();
  btn4Click();
}

void TfrmManualSetIP::refuse(QLabel *label, QWidget *box, const QString &text)
{
  // The label's caption doubles as the field's name, so the shortcut mark and trailing colons or
  // spaces go: "&Port: " becomes "Port".
  QString name = label->text();
  name.remove(u'&');
  while (name.endsWith(u':') || name.endsWith(u'：') || name.endsWith(u' '))
    name.chop(1);
  ShowMsgBox(this, text.arg(name), windowTitle(), MsgBox::Ok | MsgBox::IconWarning);
  box->setFocus();
}

bool TfrmManualSetIP::valuesAreValid()
{
  struct Box
  {
    QLineEdit *edit;
    QLabel *label;
    bool mayBeEmpty;
  };
  const Box boxes[] = {{ui->edtip, ui->lbl2, false},
                       {ui->edtsubmask, ui->lbl5, false},
                       {ui->edtgateway, ui->lbl6, false},
                       {ui->edtdnsserver, ui->lbl7, true}};
  // The first bad box ends the check, so the user gets one message at a time, in the order of the
  // table. Only the DNS server may be left empty.
  for (const Box &b : boxes) {
    const QString text = b.edit->text().trimmed();
    if ((b.mayBeEmpty && text.isEmpty()) || IsValidIPv4(QStringView(text)))
      continue;
    refuse(b.label, b.edit, tr("请输入有效的IP地址: %1"));
    return false;
  }
  // Port 0 would take the camera's web server off the network.
  bool number = false;
  // The text as typed is judged, not the spin box's value, so an emptied box fails the conversion
  // and is refused.
  const int port = ui->seport->cleanText().trimmed().toInt(&number);
  if (!number || port < 1 || port > 65535) {
    refuse(ui->lbl4, ui->seport, tr("请输入有效的端口 (1-65535): %1"));
    return false;
  }
  return true;
}

void TfrmManualSetIP::btnokClick()
{
  if (!valuesAreValid())
    return;
  newdata = pdata;
  newdata.szIP = RecordBytes(newdata, ui->edtip->text().trimmed());
  newdata.Port = static_cast<std::uint16_t>(ui->seport->cleanText().trimmed().toInt());
  newdata.szSubMask = RecordBytes(newdata, ui->edtsubmask->text().trimmed());
  newdata.szGateway = RecordBytes(newdata, ui->edtgateway->text().trimmed());
  newdata.szDnsServer = RecordBytes(newdata, ui->edtdnsserver->text().trimmed());
  accept();
}

void TfrmManualSetIP::btncancelClick()
{
  reject();
}
