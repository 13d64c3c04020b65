#include "finder/DetailsPane.h"

#include "core/AddressText.h"
#include "core/Families.h"
#include "core/FieldMeaning.h"
#include "core/OnvifData.h"
#include "core/RecordText.h"
#include "finder/AutoConfig.h"
#include "finder/CloudIdFetcher.h"
#include "finder/StreamsTab.h"

#include "ui_DetailsPane.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <array>

namespace {

using Name = PaneRules::NameBox;
using Address = PaneRules::AddressType;

// Marks a control whose tool tip and description say its setting cannot be set.
constexpr const char *kUncarriedReason = "uncarriedReason";

// The address a standard camera reports for itself when it is found at another (NAT).
QString OnvifReportedAddress(const TDevInfo &d)
{
  const OnvifData *data = OnvifData::Of(d.familyData);
  return data ? data->read().reportedAddress : QString();
}

// The least width of a box that shows a whole address: the pane's least width is then one in
// which no box is squeezed below its text, and the splitter never gives the pane less.
void keepAddressWhole(QLineEdit &box)
{
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
  const QMargins margins = box.textMargins();
  constexpr int kLineEditMargins = 2 * 2; // QLineEdit keeps 2 px either side of its text
  const int text = box.fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255")) + kLineEditMargins +
                   margins.left() + margins.right() + 1; // and the cursor
  const QSize size =
      box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, box.sizeHint().height()), &box);
  box.setMinimumWidth(std::max(box.minimumWidth(), size.width()));
}

// A DDNS host as cameras report it: labels of letters, digits and hyphens. Anything else
// (a slash, an "@", a blank) would change what the address opens, so it is not offered.
bool isHostName(const QString &host)
{
  // Each label needs at least one character: "cam-1.a.b" passes, while "a..b", ".a" and an empty
  // text do not.
  static const QRegularExpression kHost(QStringLiteral("^[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*$"));
  return kHost.match(host).hasMatch();
}

// A note below the tabs, taking no room while there is none.
void showNote(QLabel &label, const QString &text)
{
  label.setText(text);
  label.setVisible(!text.isEmpty());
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

// A family whose set carries the name as an unquoted comma text, and a camera whose own name
// already holds a blank: its name was read whole from its words, and no set can carry it.
bool nameSplitsFields(const TDevInfo &rec)
{
  const FamilyInfo *family = FindFamily(rec.nDevType);
  return family && family->commaTextFields && SplitsCommaFields(rec.szName);
}

} // namespace

DetailsPane::DetailsPane(QWidget *parent)
    : QGroupBox(parent), m_form(std::make_unique<Ui::DetailsPane>()), ui(*m_form)
{
  ui.setupUi(this);
  // In the window's tab order the pane stands as one stop: its boxes come in their own order.
  setFocusPolicy(Qt::TabFocus);
  setFocusProxy(ui.PageControl1);
  for (QLineEdit *box : findChildren<QLineEdit *>())
    if (!qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
      keepAddressWhole(*box);
  // A marked box that the user types back to its filling is no longer "not sent".
  const auto changed = [this] { updateMarks(); };
  for (QLineEdit *box :
       {ui.edtname, ui.edtip, ui.edtnetmask, ui.edtgateway, ui.edtmaindnsserver, ui.edtseconddnsserver})
    QObject::connect(box, &QLineEdit::textChanged, &m_context, changed);
  QObject::connect(ui.httpport, &QSpinBox::textChanged, &m_context, changed);
  QObject::connect(ui.cbbnettype, &QComboBox::currentIndexChanged, &m_context, changed);
  QObject::connect(ui.rbauto, &QRadioButton::toggled, &m_context, changed);
  // The user's own choices: the boxes they govern follow.
  QObject::connect(ui.cbbnettype, &QComboBox::activated, &m_context, [this] { netTypeChanged(); });
  for (QRadioButton *choice : {ui.rbfix, ui.rbauto})
    QObject::connect(choice, &QRadioButton::clicked, &m_context, [this] { dnsChoiceChanged(); });
  connect(ui.btnopenin, &QPushButton::clicked, this, &DetailsPane::openInnerClicked);
  connect(ui.btnopenout, &QPushButton::clicked, this, &DetailsPane::openOuterClicked);
  connect(ui.GetZorviIDBtn, &QPushButton::clicked, this, &DetailsPane::cloudIdClicked);
  connect(ui.btnsetwifi, &QPushButton::clicked, this, &DetailsPane::wirelessClicked);
  connect(ui.btnLogin, &QPushButton::clicked, this, &DetailsPane::loginClicked);
  // A tab of its own, so the form's two stay as they are.
  m_streams = new StreamsTab(ui.PageControl1);
  ui.PageControl1->addTab(m_streams, tr("码流"));
  ui.PageControl1->setTabVisible(ui.PageControl1->indexOf(m_streams), false);
}

DetailsPane::~DetailsPane() = default;

void DetailsPane::setPagesEnabled(bool enabled)
{
  for (int i = 0; i < ui.PageControl1->count(); ++i)
    if (ui.PageControl1->widget(i) != m_streams) // it keeps its own buttons' states
      for (QWidget *w : ui.PageControl1->widget(i)->findChildren<QWidget *>())
        w->setEnabled(enabled);
}

// Leaves the port, the address type and the DNS choice as they were; show() has emptied the cloud
// ID before coming here.
void DetailsPane::clear()
{
  ui.edtname->clear();
  for (QLineEdit *box : {ui.edtip, ui.edtnetmask, ui.edtgateway, ui.edtmaindnsserver, ui.edtseconddnsserver})
    box->setText(QStringLiteral("0.0.0.0"));
  for (QLineEdit *box : {ui.edtnetin, ui.edtnetout, ui.lblMac, ui.edDDnsPwd, ui.edVersion})
    box->clear();
}

void DetailsPane::showCamera(const TDevInfo *rec)
{
  unmarkAll();
  fill(rec);
}

void DetailsPane::fill(const TDevInfo *rec)
{
  m_filling = true;
  fillBoxes(rec);
  m_filling = false;
  m_filled = boxes();
}

void DetailsPane::fillBoxes(const TDevInfo *rec)
{
  setPagesEnabled(rec != nullptr);
  ui.PageControl1->setTabVisible(ui.PageControl1->indexOf(m_streams), StreamsTab::shows(rec));
  m_shownType = rec ? rec->nDevType : 0;
  // The last camera's reasons go with it; this one's boxes get their own below.
  for (QWidget *w : findChildren<QWidget *>())
    if (w->property(kUncarriedReason).toBool()) {
      w->setProperty(kUncarriedReason, false);
      w->setToolTip(QString());
      w->setAccessibleDescription(QString());
    }
  const QString noCloudId = rec && !CloudIdFetcher::supported(rec->nDevType)
                                ? tr("这个系列的摄像机没有云号", "tool tip of the cloud-ID button")
                                : QString();
  ui.GetZorviIDBtn->setToolTip(noCloudId);
  ui.GetZorviIDBtn->setAccessibleDescription(noCloudId);
  // The cloud ID this camera told earlier, never another camera's.
  ui.EdtZorviID->setText(rec ? RecordText(*rec, rec->Uid) : QString());
  showNote(*ui.lblSharedIdentity, rec ? SharedIdentityNote(*rec) : QString());
  if (!rec)
    showNote(*ui.lblReportedAddress, {});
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
    ui.lbl1->setText(tr(rules.extraBox.label));
    ui.edtwebversion->setText(RecordText(*rec, rules.extraBox.value(*rec)));
  }
  const bool nameLocked = rules.nameLocked && rules.nameLocked(*rec);
  ui.edtname->setEnabled(rules.name != Name::Fixed && !nameLocked);
  // The name as read may differ from the camera's own in its blanks (runs of them read as one).
  const QString blanks = nameSplitsFields(*rec)
                             ? tr("这台摄像机的名称含有空格: 显示的名称在空格上可能与摄像机的不同。"
                                  "这个系列的每次设置都会发送名称, 所以设置前请给它一个不含空格的名称。")
                             : QString();
  showNote(*ui.lblNameBlanks, blanks);
  ui.edtname->setToolTip(nameLocked ? tr("这台摄像机的名称是固定的, 不能修改") : blanks);
  ui.edtname->setAccessibleDescription(blanks);
  ui.edtname->setText(shown.name);
  ui.httpport->setValue(shown.httpPort.toInt());
  if (shown.netTypeIndex != NetType::None)
    ui.cbbnettype->setCurrentIndex(shown.netTypeIndex);
  // Applied as a change of the box would be: only while the box shows.
  if (rules.addressType != Address::Absent && ui.cbbnettype->isVisibleTo(this))
    netTypeChanged();
  const bool typeShown = rules.addressType != Address::Absent;
  for (QWidget *w : {static_cast<QWidget *>(ui.rbauto), static_cast<QWidget *>(ui.rbfix),
                     static_cast<QWidget *>(ui.Label4), static_cast<QWidget *>(ui.cbbnettype)})
    w->setVisible(typeShown);
  ui.edtip->setText(shown.ip);
  // The found address is the one shown and used; the camera's own one stands beside it.
  const QString reported = OnvifReportedAddress(*rec);
  const QString both = reported.isEmpty() ? QString()
                                          : tr("在 %1 找到; 摄像机报告的地址是 %2 (NAT 或端口转发): "
                                               "不能在这里修改它的地址, 掩码和 DHCP")
                                                .arg(shown.ip, reported);
  ui.edtip->setToolTip(both);
  ui.edtip->setAccessibleDescription(both);
  showNote(*ui.lblReportedAddress, both);
  ui.edtnetmask->setText(shown.mask);
  ui.edtgateway->setText(shown.gateway);
  ui.lblMac->setText(RecordText(*rec, rec->szMac).replace(u' ', u'0'));
  ui.edDDnsPwd->setText(RecordText(*rec, rec->szDDnsPwd));
  ui.edVersion->setText(RecordText(*rec, rec->szVersion));
  if (m_dnsChoiceOwn)
    (shown.dnsAuto ? ui.rbauto : ui.rbfix)->setChecked(true);
  if (ui.rbfix->isVisibleTo(this))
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
  // The secondary DNS box stays open whatever the DNS choice, as it always has (where the set
  // carries it: see lockUncarried).
  ui.Label13->setEnabled(true);
  ui.edtseconddnsserver->setEnabled(true);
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
  lockUncarried();
}

void DetailsPane::showOuterAddress(const TDevInfo &rec)
{
  if (rec.szDDnsServer.isEmpty() || rec.szDDnsUser.isEmpty())
    return;
  const QString server = RecordText(rec, rec.szDDnsServer);
  const qsizetype dot = server.indexOf(u'.');
  const QString host = RecordText(rec, rec.szDDnsUser) + (dot >= 0 ? server.mid(dot) : m_ddnsDomainSuffix);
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
  if (ui.rbfix->isVisibleTo(this))
    dnsChoiceChanged();
  lockUncarried();
}

void DetailsPane::dnsChoiceChanged()
{
  const bool byHand = ui.rbfix->isChecked();
  for (QWidget *w :
       {static_cast<QWidget *>(ui.Label11), static_cast<QWidget *>(ui.Label13),
        static_cast<QWidget *>(ui.edtmaindnsserver), static_cast<QWidget *>(ui.edtseconddnsserver)})
    w->setEnabled(byHand);
  lockUncarried();
}

void DetailsPane::showLateDetails(const TDevInfo &rec)
{
  ui.edVersion->setText(RecordText(rec, rec.szVersion));
  ui.edDDnsPwd->setText(RecordText(rec, rec.szDDnsPwd));
  if (const PaneRules::ExtraBox &box = PaneRulesOf(rec.nDevType).extraBox; box.label)
    ui.edtwebversion->setText(RecordText(rec, box.value(rec)));
  showOuterAddress(rec);
}

void DetailsPane::showCloudId(const TDevInfo &rec)
{
  ui.EdtZorviID->setText(RecordText(rec, rec.Uid));
  if (PaneRulesOf(rec.nDevType).cloudIdShowsVersion)
    showVersion(rec);
}

void DetailsPane::showVersion(const TDevInfo &rec)
{
  ui.edVersion->setText(RecordText(rec, rec.szVersion));
}

namespace {

constexpr DetailsPane::Box kBoxes[] = {
    DetailsPane::Box::Name,      DetailsPane::Box::Port, DetailsPane::Box::NetType,
    DetailsPane::Box::Address,   DetailsPane::Box::Mask, DetailsPane::Box::Gateway,
    DetailsPane::Box::DnsChoice, DetailsPane::Box::Dns1, DetailsPane::Box::Dns2,
};

SetField fieldOf(DetailsPane::Box box)
{
  switch (box) {
  case DetailsPane::Box::Name:
    return SetField::Name;
  case DetailsPane::Box::Port:
    return SetField::Port;
  case DetailsPane::Box::NetType:
    return SetField::Dhcp;
  case DetailsPane::Box::Address:
    return SetField::Address;
  case DetailsPane::Box::Mask:
    return SetField::Mask;
  case DetailsPane::Box::Gateway:
    return SetField::Gateway;
  case DetailsPane::Box::DnsChoice:
  case DetailsPane::Box::Dns1:
  case DetailsPane::Box::Dns2:
    return SetField::Dns;
  }
  return SetField::Name;
}

bool differs(DetailsPane::Box box, const DetailsInput &a, const DetailsInput &b)
{
  switch (box) {
  case DetailsPane::Box::Name:
    return a.name != b.name;
  case DetailsPane::Box::Port:
    return a.httpPort != b.httpPort;
  case DetailsPane::Box::NetType:
    return a.netTypeIndex != b.netTypeIndex;
  case DetailsPane::Box::Address:
    return a.ip != b.ip;
  case DetailsPane::Box::Mask:
    return a.mask != b.mask;
  case DetailsPane::Box::Gateway:
    return a.gateway != b.gateway;
  case DetailsPane::Box::DnsChoice:
    return a.dnsAuto != b.dnsAuto;
  case DetailsPane::Box::Dns1:
    return a.dns1 != b.dns1;
  case DetailsPane::Box::Dns2:
    return a.dns2 != b.dns2;
  }
  return false;
}

} // namespace

DetailsInput DetailsPane::boxes() const
{
  DetailsInput in;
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

DetailsInput DetailsPane::typed(const TDevInfo &) const
{
  // Every box: an unedited one shows the newest record (the pane is refreshed whenever the
  // record changes, and once more when Apply reads it), an edited one what the user typed.
  return boxes();
}

QList<DetailsPane::Box> DetailsPane::editedBoxes() const
{
  const DetailsInput now = boxes();
  QList<Box> out;
  for (Box b : kBoxes)
    if (differs(b, now, m_filled))
      out.append(b);
  return out;
}

SetFields DetailsPane::edited() const
{
  SetFields fields;
  for (Box b : editedBoxes())
    fields |= fieldOf(b);
  return fields;
}

DetailsPane::Typed DetailsPane::typedEdits() const
{
  return {boxes(), editedBoxes()};
}

void DetailsPane::put(Box box, const DetailsInput &v)
{
  switch (box) {
  case Box::Name:
    return ui.edtname->setText(v.name);
  case Box::Port:
    // A box the user emptied stays empty (Apply then asks for a port).
    if (v.httpPort.isEmpty())
      return ui.httpport->clear();
    return ui.httpport->setValue(v.httpPort.toInt());
  case Box::NetType:
    ui.cbbnettype->setCurrentIndex(v.netTypeIndex);
    // As the user's choice did: the boxes it governs follow.
    return netTypeChanged();
  case Box::Address:
    return ui.edtip->setText(v.ip);
  case Box::Mask:
    return ui.edtnetmask->setText(v.mask);
  case Box::Gateway:
    return ui.edtgateway->setText(v.gateway);
  case Box::DnsChoice:
    (v.dnsAuto ? ui.rbauto : ui.rbfix)->setChecked(true);
    return dnsChoiceChanged();
  case Box::Dns1:
    return ui.edtmaindnsserver->setText(v.dns1);
  case Box::Dns2:
    return ui.edtseconddnsserver->setText(v.dns2);
  }
}

void DetailsPane::restoreTyped(const Typed &typed)
{
  // In the order the user's own choices act: the type, then the DNS choice it may have
  // moved, then the texts.
  for (Box b : kBoxes)
    if (typed.boxes.contains(b) && differs(b, typed.values, boxes()))
      put(b, typed.values);
}

void DetailsPane::refresh(const TDevInfo &rec)
{
  const Typed typed = typedEdits();
  QList<Box> marked;
  for (const Mark &m : std::as_const(m_marks))
    marked.append(m.box);
  // Where the user's cursor stands in a box whose text stays.
  struct Cursor
  {
    QLineEdit *edit;
    QString text;
    int position;
  };
  QList<Cursor> cursors;
  for (QLineEdit *e : findChildren<QLineEdit *>())
    cursors.append({e, e->text(), e->cursorPosition()});
  unmarkAll();
  fill(&rec);
  restoreTyped(typed);
  for (const Cursor &c : std::as_const(cursors))
    if (c.edit->text() == c.text)
      c.edit->setCursorPosition(c.position);
  const QList<Box> stillEdited = editedBoxes();
  for (Box b : std::as_const(marked))
    if (stillEdited.contains(b))
      mark(b);
}

namespace {

// The controls of a box that carry its mark.
QList<QWidget *> widgetsOf(Ui::DetailsPane &ui, DetailsPane::Box box)
{
  switch (box) {
  case DetailsPane::Box::Name:
    return {ui.edtname};
  case DetailsPane::Box::Port:
    return {ui.httpport};
  case DetailsPane::Box::NetType:
    return {ui.cbbnettype};
  case DetailsPane::Box::Address:
    return {ui.edtip};
  case DetailsPane::Box::Mask:
    return {ui.edtnetmask};
  case DetailsPane::Box::Gateway:
    return {ui.edtgateway};
  case DetailsPane::Box::DnsChoice:
    return {ui.rbfix, ui.rbauto};
  case DetailsPane::Box::Dns1:
    return {ui.edtmaindnsserver};
  case DetailsPane::Box::Dns2:
    return {ui.edtseconddnsserver};
  }
  return {};
}

// The text field a marker can sit in: the box itself, or the spin box's own field.
QLineEdit *markerFieldOf(QWidget *w)
{
  if (auto *edit = qobject_cast<QLineEdit *>(w))
    return edit;
  if (qobject_cast<QSpinBox *>(w))
    return w->findChild<QLineEdit *>();
  return nullptr;
}

// The record fields of each box's setting.
FieldSet fieldsOf(DetailsPane::Box box)
{
  using F = DevField;
  switch (box) {
  case DetailsPane::Box::Name:
    return {F::szName};
  case DetailsPane::Box::Port:
    return {F::Port};
  case DetailsPane::Box::NetType:
    return {F::IpAss, F::nCHCount};
  case DetailsPane::Box::Address:
    return {F::szIP};
  case DetailsPane::Box::Mask:
    return {F::szSubMask};
  case DetailsPane::Box::Gateway:
    return {F::szGateway};
  case DetailsPane::Box::DnsChoice:
    return {F::bDnsServerAuto};
  case DetailsPane::Box::Dns1:
    return {F::szDnsServer};
  case DetailsPane::Box::Dns2:
    return {F::szDnsServer2};
  }
  return {};
}

// The label naming a box, where it has one of its own.
QLabel *labelOf(Ui::DetailsPane &ui, DetailsPane::Box box)
{
  switch (box) {
  case DetailsPane::Box::Name:
    return ui.Label2;
  case DetailsPane::Box::Port:
    return ui.Label3;
  case DetailsPane::Box::NetType:
    return ui.Label4;
  case DetailsPane::Box::Address:
    return ui.Label5;
  case DetailsPane::Box::Mask:
    return ui.Label6;
  case DetailsPane::Box::Gateway:
    return ui.Label8;
  case DetailsPane::Box::DnsChoice:
    return nullptr;
  case DetailsPane::Box::Dns1:
    return ui.Label11;
  case DetailsPane::Box::Dns2:
    return ui.Label13;
  }
  return nullptr;
}

} // namespace

void DetailsPane::lockUncarried()
{
  const FamilyInfo *family = FindFamily(m_shownType);
  if (!family)
    return;
  const QString why = tr("这个系列的摄像机不能设置这一项", "tool tip of a box the family's set cannot carry");
  for (Box b : kBoxes) {
    if (!(fieldsOf(b) & family->setCarries).isEmpty())
      continue;
    QList<QWidget *> widgets = widgetsOf(ui, b);
    if (QLabel *label = labelOf(ui, b))
      widgets.append(label);
    for (QWidget *w : std::as_const(widgets)) {
      w->setEnabled(false);
      w->setToolTip(why);
      w->setAccessibleDescription(why);
      w->setProperty(kUncarriedReason, true);
    }
  }
}

void DetailsPane::markNotSent(const QString &text)
{
  m_notSentText = text;
  for (Box b : editedBoxes())
    if (!markedNotSent(b))
      mark(b);
}

bool DetailsPane::markedNotSent(Box box) const
{
  return std::any_of(m_marks.begin(), m_marks.end(), [box](const Mark &m) { return m.box == box; });
}

void DetailsPane::mark(Box box)
{
  Mark m{box, nullptr, {}};
  const QList<QWidget *> widgets = widgetsOf(ui, box);
  m.toolTip = widgets.value(0)->toolTip();
  for (QWidget *w : widgets) {
    w->setToolTip(m_notSentText);
    w->setAccessibleDescription(m_notSentText);
    if (QLineEdit *field = markerFieldOf(w)) {
      m.marker =
          field->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
      m.marker->setText(m_notSentText);
      m.marker->setToolTip(m_notSentText);
    } else {
      // A choice has no room for a marker: its text takes the warning colour.
      QPalette palette = w->palette();
      palette.setColor(QPalette::ButtonText, Qt::darkRed);
      palette.setColor(QPalette::WindowText, Qt::darkRed);
      palette.setColor(QPalette::Text, Qt::darkRed);
      w->setPalette(palette);
    }
  }
  m_marks.append(m);
}

void DetailsPane::unmark(Box box)
{
  for (qsizetype i = 0; i < m_marks.size(); ++i) {
    if (m_marks[i].box != box)
      continue;
    const Mark m = m_marks.takeAt(i);
    for (QWidget *w : widgetsOf(ui, box)) {
      w->setToolTip(m.toolTip);
      w->setAccessibleDescription(QString());
      if (!markerFieldOf(w))
        w->setPalette(QPalette());
    }
    delete m.marker.data();
    return;
  }
}

void DetailsPane::unmarkAll()
{
  while (!m_marks.isEmpty())
    unmark(m_marks.first().box);
}

void DetailsPane::updateMarks()
{
  if (m_filling || m_marks.isEmpty())
    return;
  const QList<Box> stillEdited = editedBoxes();
  QList<Box> gone;
  for (const Mark &m : std::as_const(m_marks))
    if (!stillEdited.contains(m.box))
      gone.append(m.box);
  for (Box b : std::as_const(gone))
    unmark(b);
}

// A later Apply reads this text back through typed(), so the box has to show what was really sent.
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
    if (!b.box.edit->isEnabled() && b.box.edit->text() == RecordText(old, b.reported))
      continue;
    const QString text = b.box.edit->text().trimmed();
    if ((b.mayBeEmpty && text.isEmpty()) || IsValidIPv4(QStringView(text)))
      continue;
    return b.box;
  }
  return std::nullopt;
}

// W4 is exempt because its type box is hidden, and the choice in it says nothing about the camera.
bool DetailsPane::autoConfigAllowed(int nDevType) const
{
  return !PaneRulesOf(nDevType).autoConfigNeedsFixed || ui.cbbnettype->currentIndex() == NetType::Fixed;
}

void DetailsPane::fillAutoConfig(const PcNetwork &pc)
{
  // The address box is read before it is overwritten, so the host number is the one on show, typed
  // or reported. The last part is kept, so a second run with the same PC settings gives the same
  // address.
  const AutoConfigValues v = AutoConfigFrom(pc, ui.edtip->text(), ui.rbfix->isChecked());
  ui.edtip->setText(v.ip);
  ui.edtnetmask->setText(v.mask);
  ui.edtgateway->setText(v.gateway);
  // No value means that DNS is automatic, and the DNS boxes then keep their text.
  if (v.dns1)
    ui.edtmaindnsserver->setText(*v.dns1);
  if (v.dns2)
    ui.edtseconddnsserver->setText(*v.dns2);
}

NamedBox DetailsPane::nameBox() const
{
  return {ui.edtname, ui.Label2};
}

QSpinBox *DetailsPane::portBox() const
{
  return ui.httpport;
}

QLabel *DetailsPane::portLabel() const
{
  return ui.Label3;
}

QString DetailsPane::innerUrl() const
{
  return ui.edtnetin->text();
}

QString DetailsPane::outerUrl() const
{
  return ui.edtnetout->text();
}

void DetailsPane::setCloudIdEnabled(bool enabled)
{
  ui.GetZorviIDBtn->setEnabled(enabled);
}

void DetailsPane::setWirelessEnabled(bool enabled)
{
  ui.btnsetwifi->setEnabled(enabled);
}

bool DetailsPane::wirelessEnabled() const
{
  return ui.btnsetwifi->isEnabled();
}

void DetailsPane::offerLogin(bool shown, const QString &why)
{
  showNote(*ui.lblLogin, shown ? (why.isEmpty() ? tr("读取这台摄像机的参数需要它的账号") : why) : QString());
  ui.btnLogin->setVisible(shown);
  ui.btnLogin->setEnabled(shown);
}

void DetailsPane::showSetResult(const QString &text, bool warning)
{
  showNote(*ui.lblSetResult, text);
  QPalette palette;
  if (warning)
    palette.setColor(QPalette::WindowText, Qt::darkRed);
  ui.lblSetResult->setPalette(palette);
}
