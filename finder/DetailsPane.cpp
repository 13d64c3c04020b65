#include "finder/DetailsPane.h"

#include "core/AddressText.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/FieldMeaning.h"
#include "core/OnvifData.h"
#include "finder/AutoConfig.h"

#include "ui_DevFinder.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStandardItemModel>

#include <array>

namespace {

using Name = PaneRules::NameBox;
using Address = PaneRules::AddressType;

struct Registration
{
  int nDevType;
  PaneRules rules;
};

QByteArray OnvifModel(const TDevInfo &d)
{
  const OnvifData *data = OnvifData::Of(d.familyData);
  if (!data)
    return {};
  // The device service's model once read; before, the hardware scope discovery gave.
  return ToAnsi(data->read().model.isEmpty() ? data->values().hardware : data->read().model);
}

// The address a standard camera reports for itself when it is found at another (NAT).
QString OnvifReportedAddress(const TDevInfo &d)
{
  const OnvifData *data = OnvifData::Of(d.familyData);
  return data ? data->read().reportedAddress : QString();
}

bool OnvifNameFixed(const TDevInfo &d)
{
  const OnvifData *data = OnvifData::Of(d.familyData);
  return data && data->read().nameFixed;
}

const std::array<Registration, 6> kPanes{{
    {FamilyType::W, {.name = Name::ReadOnly, .addressType = Address::Implied, .secondDnsEditable = false}},
    {FamilyType::K9, {}},
    {FamilyType::K5,
     {.cloudIdShowsVersion = false, // its cloud-ID exchange does not read the version
      .dhcpLock = [](const TDevInfo &d) -> std::optional<bool> { return K5Dhcp(d); }}},
    {FamilyType::K8,
     {.name = Name::Fixed,
      .extraBox = {QT_TRANSLATE_NOOP("TfrmDevFinder", "WEB 版本"),
                   [](const TDevInfo &d) { return K8WebVersion(d); }},
      .dhcpLock = &K8Dhcp}},
    {FamilyType::W4, {.addressType = Address::Absent, .autoConfigNeedsFixed = false}},
    {FamilyType::ONVIF,
     {.extraBox = {QT_TRANSLATE_NOOP("TfrmDevFinder", "型号"), &OnvifModel},
      .nameLocked = &OnvifNameFixed,
      .hasPppoe = false,
      .hasDdns = false,
      .hasCloudId = false,
      .hasWireless = false}},
}};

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

} // namespace

const PaneRules &PaneRulesOf(int nDevType)
{
  static const PaneRules kDefault;
  for (const Registration &r : kPanes)
    if (r.nDevType == nDevType)
      return r.rules;
  return kDefault;
}

DetailsPane::DetailsPane(Ui::TfrmDevFinder &form, QWidget &window, QString ddnsDomainSuffix)
    : ui(form), m_window(window), m_ddnsDomainSuffix(std::move(ddnsDomainSuffix))
{}

void DetailsPane::setPagesEnabled(bool enabled)
{
  for (int i = 0; i < ui.PageControl1->count(); ++i)
    for (QWidget *w : ui.PageControl1->widget(i)->findChildren<QWidget *>())
      w->setEnabled(enabled);
}

void DetailsPane::clear()
{
  ui.edtname->clear();
  for (QLineEdit *box : {ui.edtip, ui.edtnetmask, ui.edtgateway, ui.edtmaindnsserver, ui.edtseconddnsserver})
    box->setText(QStringLiteral("0.0.0.0"));
  for (QLineEdit *box : {ui.edtnetin, ui.edtnetout, ui.lblMac, ui.edDDnsPwd, ui.edVersion})
    box->clear();
}

void DetailsPane::show(const TDevInfo *rec)
{
  setPagesEnabled(rec != nullptr);
  ui.edtname->setReadOnly(false);
  // The cloud ID this camera told earlier, never another camera's.
  ui.EdtZorviID->setText(rec ? FromAnsi(rec->Uid) : QString());
  if (!rec)
    return clear();

  const PaneRules &rules = PaneRulesOf(rec->nDevType);
  const DetailsInput shown = DetailsOf(*rec);
  const FamilyInfo *family = FindFamily(rec->nDevType);
  m_dnsChoiceOwn = family && family->dnsChoiceOwn;
  const bool extraShown = rules.extraBox.label != nullptr;
  ui.lbl1->setVisible(extraShown);
  ui.edtwebversion->setVisible(extraShown);
  if (extraShown) {
    ui.lbl1->setText(QCoreApplication::translate("TfrmDevFinder", rules.extraBox.label));
    ui.edtwebversion->setText(FromAnsi(rules.extraBox.value(*rec)));
  }
  const bool nameLocked = rules.nameLocked && rules.nameLocked(*rec);
  ui.edtname->setEnabled(rules.name != Name::Fixed && !nameLocked);
  ui.edtname->setToolTip(
      nameLocked ? QCoreApplication::translate("TfrmDevFinder", "这台摄像机的名称是固定的, 不能修改")
                 : QString());
  ui.edtname->setReadOnly(rules.name == Name::ReadOnly);
  ui.edtname->setText(shown.name);
  ui.httpport->setValue(shown.httpPort.toInt());
  if (shown.netTypeIndex != NetType::None)
    ui.cbbnettype->setCurrentIndex(shown.netTypeIndex);
  // Applied as a change of the box would be: only while the box shows.
  if (rules.addressType != Address::Absent && ui.cbbnettype->isVisibleTo(&m_window))
    netTypeChanged();
  const bool typeShown = rules.addressType != Address::Absent;
  for (QWidget *w : {static_cast<QWidget *>(ui.rbauto), static_cast<QWidget *>(ui.rbfix),
                     static_cast<QWidget *>(ui.Label4), static_cast<QWidget *>(ui.cbbnettype)})
    w->setVisible(typeShown);
  ui.edtip->setText(shown.ip);
  // The found address is the one shown and used; the camera's own one stands beside it.
  const QString reported = OnvifReportedAddress(*rec);
  const QString both =
      reported.isEmpty() ? QString()
                         : QCoreApplication::translate("TfrmDevFinder",
                                                       "在 %1 找到; 摄像机报告的地址是 %2 (NAT 或端口转发): "
                                                       "不能在这里修改它的地址, 掩码和 DHCP")
                               .arg(shown.ip, reported);
  ui.edtip->setToolTip(both);
  ui.edtip->setAccessibleDescription(both);
  ui.edtnetmask->setText(shown.mask);
  ui.edtgateway->setText(shown.gateway);
  ui.lblMac->setText(FromAnsi(rec->szMac).replace(u' ', u'0'));
  ui.edDDnsPwd->setText(FromAnsi(rec->szDDnsPwd));
  ui.edVersion->setText(FromAnsi(rec->szVersion));
  if (m_dnsChoiceOwn)
    (shown.dnsAuto ? ui.rbauto : ui.rbfix)->setChecked(true);
  if (ui.rbfix->isVisibleTo(&m_window))
    dnsChoiceChanged();
  ui.edtmaindnsserver->setText(shown.dns1);
  ui.edtseconddnsserver->setText(shown.dns2);
  ui.edtnetin->setText(innerAddress(*rec));
  ui.edtnetout->clear();
  showOuterAddress(*rec);
  if (rules.addressType == Address::Implied) {
    ui.rbfix->setVisible(false);
    ui.rbauto->setVisible(false);
  }
  ui.cbbnettype->setVisible(rules.addressType == Address::Chosen);
  ui.Label4->setVisible(rules.addressType == Address::Chosen);
  ui.Label13->setEnabled(rules.secondDnsEditable);
  ui.edtseconddnsserver->setEnabled(rules.secondDnsEditable);
  ui.btnopenout->setEnabled(!ui.edtnetout->text().isEmpty());
  ui.btnopenin->setEnabled(!ui.edtnetin->text().isEmpty());
  ui.Label6->setEnabled(ui.edtnetmask->isEnabled());
  // PPPoE is the type box's first choice.
  if (auto *choices = qobject_cast<QStandardItemModel *>(ui.cbbnettype->model()); choices && choices->item(0))
    choices->item(0)->setEnabled(rules.hasPppoe);
  if (!rules.hasDdns)
    for (QWidget *w : {static_cast<QWidget *>(ui.edDDnsPwd), static_cast<QWidget *>(ui.edtnetout),
                       static_cast<QWidget *>(ui.btnopenout)})
      w->setEnabled(false);
  if (const std::optional<bool> dhcp = rules.dhcpLock ? rules.dhcpLock(*rec) : std::nullopt) {
    ui.rbfix->setEnabled(!*dhcp);
    ui.rbauto->setEnabled(*dhcp);
    (*dhcp ? ui.rbauto : ui.rbfix)->setChecked(true);
  }
}

void DetailsPane::showOuterAddress(const TDevInfo &rec)
{
  if (rec.szDDnsServer.isEmpty() || rec.szDDnsUser.isEmpty())
    return;
  const QString server = FromAnsi(rec.szDDnsServer);
  const qsizetype dot = server.indexOf(u'.');
  const QString host = FromAnsi(rec.szDDnsUser) + (dot >= 0 ? server.mid(dot) : m_ddnsDomainSuffix);
  if (isHostName(host)) {
    ui.edtnetout->setText(QStringLiteral("http://") + host);
    ui.btnopenout->setEnabled(true);
  }
}

void DetailsPane::netTypeChanged()
{
  const int idx = ui.cbbnettype->currentIndex();
  if (idx < 0)
    return;
  const bool fixed = idx == NetType::Fixed;
  for (QWidget *w : {static_cast<QWidget *>(ui.Label5), static_cast<QWidget *>(ui.edtip),
                     static_cast<QWidget *>(ui.Label6), static_cast<QWidget *>(ui.edtnetmask),
                     static_cast<QWidget *>(ui.Label8), static_cast<QWidget *>(ui.edtgateway)})
    w->setVisible(true);
  for (QWidget *w : {static_cast<QWidget *>(ui.Label5), static_cast<QWidget *>(ui.edtip),
                     static_cast<QWidget *>(ui.Label6), static_cast<QWidget *>(ui.edtnetmask),
                     static_cast<QWidget *>(ui.edtgateway)})
    w->setEnabled(fixed);
  if (m_dnsChoiceOwn) {
    // Either DNS source goes with either address type.
    ui.rbauto->setEnabled(true);
    ui.rbfix->setEnabled(true);
  } else if (idx == NetType::Dynamic) {
    ui.rbauto->setEnabled(true);
    ui.rbauto->setChecked(true);
    ui.rbfix->setEnabled(false);
  } else if (idx == NetType::Fixed) {
    ui.rbauto->setEnabled(false);
    ui.rbfix->setChecked(true);
    ui.rbfix->setEnabled(true);
  }
  if (ui.rbfix->isVisibleTo(&m_window))
    dnsChoiceChanged();
}

void DetailsPane::dnsChoiceChanged()
{
  const bool byHand = ui.rbfix->isChecked();
  for (QWidget *w :
       {static_cast<QWidget *>(ui.Label11), static_cast<QWidget *>(ui.Label13),
        static_cast<QWidget *>(ui.edtmaindnsserver), static_cast<QWidget *>(ui.edtseconddnsserver)})
    w->setEnabled(byHand);
}

void DetailsPane::showLateDetails(const TDevInfo &rec)
{
  ui.edVersion->setText(FromAnsi(rec.szVersion));
  ui.edDDnsPwd->setText(FromAnsi(rec.szDDnsPwd));
  if (const PaneRules::ExtraBox &box = PaneRulesOf(rec.nDevType).extraBox; box.label)
    ui.edtwebversion->setText(FromAnsi(box.value(rec)));
  showOuterAddress(rec);
}

void DetailsPane::showCloudId(const TDevInfo &rec)
{
  ui.EdtZorviID->setText(FromAnsi(rec.Uid));
  if (PaneRulesOf(rec.nDevType).cloudIdShowsVersion)
    showVersion(rec);
}

void DetailsPane::showVersion(const TDevInfo &rec)
{
  ui.edVersion->setText(FromAnsi(rec.szVersion));
}

DetailsInput DetailsPane::typed(const TDevInfo &old) const
{
  DetailsInput in = DetailsOf(old);
  in.name = ui.edtname->text();
  in.httpPort = ui.httpport->text();
  in.netTypeIndex = ui.cbbnettype->currentIndex();
  in.ip = ui.edtip->text();
  in.mask = ui.edtnetmask->text();
  in.gateway = ui.edtgateway->text();
  in.dnsAuto = ui.rbauto->isChecked();
  in.dns1 = ui.edtmaindnsserver->text();
  in.dns2 = ui.edtseconddnsserver->text();
  return in;
}

void DetailsPane::showSentSecondDns(const QString &text)
{
  ui.edtseconddnsserver->setText(text);
}

std::optional<NamedBox> DetailsPane::firstBadAddress(const TDevInfo &old) const
{
  struct Box
  {
    NamedBox box;
    bool mayBeEmpty;
    const QByteArray &reported;
  };
  const Box boxes[] = {{{ui.edtip, ui.Label5}, false, old.szIP},
                       {{ui.edtnetmask, ui.Label6}, false, old.szSubMask},
                       {{ui.edtgateway, ui.Label8}, false, old.szGateway},
                       {{ui.edtmaindnsserver, ui.Label11}, true, old.szDnsServer},
                       {{ui.edtseconddnsserver, ui.Label13}, true, old.szDnsServer2}};
  for (const Box &b : boxes) {
    // A box the user cannot edit (an address under DHCP or PPPoE, DNS obtained automatically)
    // goes back exactly as the camera reported it: it changes nothing, so it is not judged.
    if (!b.box.edit->isEnabled() && b.box.edit->text() == FromAnsi(b.reported))
      continue;
    const QString text = b.box.edit->text().trimmed();
    if ((b.mayBeEmpty && text.isEmpty()) || IsValidIPv4(QStringView(text)))
      continue;
    return b.box;
  }
  return std::nullopt;
}

bool DetailsPane::autoConfigAllowed(int nDevType) const
{
  return !PaneRulesOf(nDevType).autoConfigNeedsFixed || ui.cbbnettype->currentIndex() == NetType::Fixed;
}

void DetailsPane::fillAutoConfig(const PcNetwork &pc)
{
  const AutoConfigValues v = AutoConfigFrom(pc, ui.edtip->text(), ui.rbfix->isChecked());
  ui.edtip->setText(v.ip);
  ui.edtnetmask->setText(v.mask);
  ui.edtgateway->setText(v.gateway);
  if (v.dns1)
    ui.edtmaindnsserver->setText(*v.dns1);
  if (v.dns2)
    ui.edtseconddnsserver->setText(*v.dns2);
}
