#include "core/Families.h"
#include "core/OnvifData.h"
#include "core/SetFields.h"
#include "discovery/list/DeviceList.h"
#include "discovery/set/ApplyDetails.h"
#include "finder/CloudIdFetcher.h"
#include "finder/DetailsPane.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TDevInfo)

namespace {

// A camera of the family on a fixed address (ipAss 0) or on DHCP (1).
TDevInfo camera(int nDevType, std::uint8_t ipAss)
{
  TDevInfo d;
  d.nDevType = nDevType;
  d.szName = "Cam";
  d.Port = 8080;
  d.IpAss = ipAss;
  d.szIP = "192.0.2.10";
  d.szSubMask = "255.255.255.0";
  d.szGateway = "192.0.2.1";
  d.szDnsServer = "192.0.2.53";
  d.szDnsServer2 = "192.0.2.54";
  d.szVersion = "V1";
  return d;
}

// K8 reports its DHCP flag beside its type.
TDevInfo k8(std::uint8_t ipAss, char flag)
{
  TDevInfo d = camera(FamilyType::K8, ipAss);
  d.szPPPoeUser = QByteArray(1, flag);
  return d;
}

// K5 reports its DHCP choice in the channel count.
TDevInfo k5(std::uint8_t ipAss, int channels)
{
  TDevInfo d = camera(FamilyType::K5, ipAss);
  d.nCHCount = channels;
  return d;
}

// The pane's controls, found by the names the window tests and the screen readers know them by.
struct PaneControls
{
  QLineEdit *edtname, *edtip, *edtnetmask, *edtgateway, *edtmaindnsserver, *edtseconddnsserver, *edtnetin,
      *edtnetout, *EdtZorviID, *edVersion, *edDDnsPwd, *edtwebversion;
  QSpinBox *httpport;
  QComboBox *cbbnettype;
  QRadioButton *rbfix, *rbauto;
  QLabel *lbl1, *lblSharedIdentity, *lblReportedAddress;
  QPushButton *btnsetwifi;

  // The names of the controls the pane lacks.
  QStringList find(const QWidget &pane)
  {
    QStringList missing;
    auto at = [&]<typename T>(T *&control, const char *name) {
      control = pane.findChild<T *>(QLatin1StringView(name));
      if (!control)
        missing << QLatin1StringView(name);
    };
    at(edtname, "edtname");
    at(edtip, "edtip");
    at(edtnetmask, "edtnetmask");
    at(edtgateway, "edtgateway");
    at(edtmaindnsserver, "edtmaindnsserver");
    at(edtseconddnsserver, "edtseconddnsserver");
    at(edtnetin, "edtnetin");
    at(edtnetout, "edtnetout");
    at(EdtZorviID, "EdtZorviID");
    at(edVersion, "edVersion");
    at(edDDnsPwd, "edDDnsPwd");
    at(edtwebversion, "edtwebversion");
    at(httpport, "httpport");
    at(cbbnettype, "cbbnettype");
    at(rbfix, "rbfix");
    at(rbauto, "rbauto");
    at(lbl1, "lbl1");
    at(lblSharedIdentity, "lblSharedIdentity");
    at(lblReportedAddress, "lblReportedAddress");
    at(btnsetwifi, "btnsetwifi");
    return missing;
  }
};

} // namespace

// The details pane, its own form without a window around it: what each family's record shows
// and lets the user edit, and what Apply reads back from it.
class TestDetailsPane : public QObject
{
  Q_OBJECT

  std::unique_ptr<QWidget> m_window;
  std::unique_ptr<PaneControls> ui;
  DetailsPane *m_pane = nullptr; // the window's child

  // What the user can see and do in the pane, as words.
  QString state() const
  {
    QStringList s{!ui->edtname->isEnabled()   ? u"name:off"_s
                  : ui->edtname->isReadOnly() ? u"name:read-only"_s
                                              : u"name:editable"_s};
    const std::pair<bool, QString> facts[] = {
        {!ui->cbbnettype->isHidden(), u"type-box"_s},
        {!ui->rbfix->isHidden() && !ui->rbauto->isHidden(), u"dns-choice"_s},
        // isHidden: the web version sits on the tab that is not in front.
        {!ui->edtwebversion->isHidden(), u"web-version"_s},
        {ui->edtip->isEnabled() && ui->edtgateway->isEnabled(), u"address"_s},
        {ui->edtmaindnsserver->isEnabled(), u"dns1"_s},
        {ui->edtseconddnsserver->isEnabled(), u"dns2"_s},
        {ui->rbfix->isEnabled(), u"fix-open"_s},
        {ui->rbauto->isEnabled(), u"auto-open"_s},
        {ui->rbfix->isChecked(), u"by-hand"_s},
        {ui->rbauto->isChecked(), u"auto"_s},
    };
    for (const auto &[shown, word] : facts)
      if (shown)
        s << word;
    return s.join(u' ');
  }

private Q_SLOTS:
  void init()
  {
    m_window = std::make_unique<QWidget>();
    m_pane = new DetailsPane(m_window.get());
    m_pane->setDdnsDomainSuffix(u".ddns.example.net"_s);
    ui = std::make_unique<PaneControls>();
    const QStringList missing = ui->find(*m_pane);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
  }

  // Edits as the user makes them, "box=value": a text typed, a port, a type chosen with the
  // keys, the DNS choice clicked ("rbauto=" or "rbfix="). The pane follows its own boxes.
  void edit(const QStringList &edits)
  {
    for (const QString &e : edits) {
      const QString box = e.section(u'=', 0, 0), value = e.section(u'=', 1);
      if (box == u"httpport") {
        ui->httpport->setValue(value.toInt());
      } else if (box == u"cbbnettype") {
        QComboBox *type = ui->cbbnettype;
        for (int i = 0; i < type->count() && type->currentIndex() != value.toInt(); ++i)
          QTest::keyClick(type, type->currentIndex() < value.toInt() ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(type->currentIndex(), value.toInt());
      } else if (box == u"rbauto" || box == u"rbfix") {
        m_window->findChild<QRadioButton *>(box)->click();
      } else {
        m_window->findChild<QLineEdit *>(box)->setText(value);
      }
    }
  }

  void cleanup()
  {
    ui.reset();
    m_window.reset();
    m_pane = nullptr;
  }

  void showsWhatTheFamilyOffers_data()
  {
    QTest::addColumn<TDevInfo>("rec");
    QTest::addColumn<QString>("shown");
    QTest::newRow("K9, fixed address")
        << camera(FamilyType::K9, 0)
        << u"name:editable type-box dns-choice address dns1 dns2 fix-open by-hand"_s;
    // The secondary DNS box stays open under automatic DNS, as it always has.
    QTest::newRow("K9, DHCP") << camera(FamilyType::K9, 1)
                              << u"name:editable type-box dns-choice dns2 auto-open auto"_s;
    QTest::newRow("W: no type box, yet its type decides")
        << camera(FamilyType::W, 0) << u"name:off address dns1 by-hand"_s;
    QTest::newRow("W on DHCP") << camera(FamilyType::W, 1) << u"name:off auto"_s;
    QTest::newRow("W4: no address type at all, every box open")
        << camera(FamilyType::W4, 1) << u"name:editable address dns1 dns2 by-hand"_s;
    QTest::newRow("K8, its flag on DHCP")
        << k8(1, '\1') << u"name:off type-box dns-choice web-version dns2 auto-open auto"_s;
    QTest::newRow("K8, its flag on fixed")
        << k8(0, '\0') << u"name:off type-box dns-choice web-version address dns1 dns2 fix-open by-hand"_s;
    QTest::newRow("K5, DHCP in its channel count")
        << k5(1, 1) << u"name:editable type-box dns-choice dns2 auto-open auto"_s;
    QTest::newRow("K5, fixed") << k5(0, 0)
                               << u"name:editable type-box dns-choice address dns1 dns2 fix-open by-hand"_s;
    // The channel count, not the type, decides the DNS choice.
    QTest::newRow("K5, a channel count that is no DHCP")
        << k5(1, 2) << u"name:editable type-box dns-choice dns2 fix-open by-hand"_s;
    QTest::newRow("ONVIF, fixed address")
        << camera(FamilyType::ONVIF, 0)
        << u"name:editable type-box dns-choice web-version address dns1 dns2 fix-open auto-open by-hand"_s;
  }

  // What a family's cameras lack is off for them, and back for the next camera that has it.
  void whatAFamilyLacksIsOff()
  {
    const auto *choices = qobject_cast<const QStandardItemModel *>(ui->cbbnettype->model());
    QVERIFY(choices);
    auto offered = [&] {
      return QList<bool>{choices->item(0)->isEnabled(), ui->edDDnsPwd->isEnabled(),
                         ui->edtnetout->isEnabled()};
    };
    const TDevInfo onvif = camera(FamilyType::ONVIF, 0), k9 = camera(FamilyType::K9, 0);
    m_pane->showCamera(&onvif);
    QCOMPARE(offered(), (QList<bool>{false, false, false})); // no PPPoE, no DDNS
    QVERIFY(!CloudIdFetcher::supported(FamilyType::ONVIF) && !PaneRulesOf(FamilyType::ONVIF).hasWireless);
    m_pane->showCamera(&k9);
    QCOMPARE(offered(), (QList<bool>{true, true, true}));
    QVERIFY(PaneRulesOf(FamilyType::K9).hasWireless);
  }

  // A standard camera read with its account: its model in the family's own box, and a name
  // the camera holds fixed is off with the reason, while the next camera's is open again.
  void aReadStandardCameraShowsModelAndFixedName()
  {
    auto onvif = [](bool nameFixed, const QString &model) {
      TDevInfo rec = camera(FamilyType::ONVIF, 0);
      OnvifData::Values v;
      v.endpoint = u"urn:uuid:1"_s;
      v.hardware = u"HW-1"_s;
      OnvifData::ReadValues read;
      read.model = model;
      read.nameFixed = nameFixed;
      rec.familyData = std::make_shared<const OnvifData>(v, read);
      return rec;
    };
    const TDevInfo fixed = onvif(true, u"M-7"_s), listed = onvif(false, {});
    m_pane->showCamera(&fixed);
    QVERIFY(!ui->edtname->isEnabled());
    QVERIFY(!ui->edtname->toolTip().isEmpty());
    QCOMPARE(ui->edtwebversion->text(), u"M-7"_s);
    QCOMPARE(ui->lbl1->text(), u"型号"_s);
    m_pane->showCamera(&listed);
    QVERIFY(ui->edtname->isEnabled());
    QVERIFY(ui->edtname->toolTip().isEmpty());
    QCOMPARE(ui->edtwebversion->text(), u"HW-1"_s); // before the read: discovery's hardware scope
  }

  // Two standard cameras listed with one endpoint reference: the pane of the second names the
  // first one's address, the first's says nothing; once the first row is gone, neither does the
  // other's.
  void aCameraSharingItsIdentitySaysWithWhom()
  {
    DeviceList list;
    for (const char *ip : {"192.0.2.10", "192.0.2.11"}) {
      auto rec = std::make_unique<TDevInfo>(camera(FamilyType::ONVIF, 0));
      rec->szIP = ip;
      OnvifData::Values v;
      v.endpoint = u"urn:uuid:clone"_s;
      rec->familyData = std::make_shared<const OnvifData>(v);
      list.append("ONVIF", {}, std::move(rec));
    }
    m_window->show();
    m_pane->showCamera(list.record(1));
    QVERIFY(ui->lblSharedIdentity->isVisible());
    QCOMPARE(ui->lblSharedIdentity->text(), u"shares its identity with 192.0.2.10"_s);
    m_pane->showCamera(list.record(0));
    QVERIFY(!ui->lblSharedIdentity->isVisible());
    list.removeAt(0);
    m_pane->showCamera(list.record(0));
    QVERIFY(!ui->lblSharedIdentity->isVisible());
    m_pane->showCamera(nullptr);
    QVERIFY(!ui->lblSharedIdentity->isVisible());
  }

  // Behind NAT the camera reports another address than the one it was found at: the pane shows
  // both, and says which settings cannot be changed from here; another camera's pane says nothing.
  void aCameraBehindNatShowsBothAddresses()
  {
    TDevInfo rec = camera(FamilyType::ONVIF, 0);
    rec.szIP = "198.51.100.7";
    OnvifData::Values v;
    v.endpoint = u"urn:uuid:nat"_s;
    OnvifData::ReadValues read;
    read.reportedAddress = u"192.168.1.64"_s;
    rec.familyData = std::make_shared<const OnvifData>(v, read);
    m_window->show();
    m_pane->showCamera(&rec);
    QVERIFY(ui->lblReportedAddress->isVisible());
    const QString note = ui->lblReportedAddress->text();
    QVERIFY2(note.contains(u"198.51.100.7"_s) && note.contains(u"192.168.1.64"_s), qPrintable(note));
    QCOMPARE(ui->edtip->text(), u"198.51.100.7"_s);
    QCOMPARE(ui->edtip->accessibleDescription(), note);
    TDevInfo other = camera(FamilyType::ONVIF, 1);
    m_pane->showCamera(&other);
    QVERIFY(!ui->lblReportedAddress->isVisible());
    m_pane->showCamera(nullptr);
    QVERIFY(!ui->lblReportedAddress->isVisible());
  }

  // A standard camera keeps its DNS source apart from its address type: every pairing shows
  // as the camera has it and reads back unchanged, so an untouched Apply sends no DNS change.
  void standardCameraDnsChoiceIsItsOwn_data()
  {
    QTest::addColumn<int>("ipAss");
    QTest::addColumn<bool>("dnsAuto");
    QTest::newRow("DHCP address, DNS by hand") << 1 << false;
    QTest::newRow("DHCP address, DNS from DHCP") << 1 << true;
    QTest::newRow("fixed address, DNS by hand") << 0 << false;
    QTest::newRow("fixed address, DNS from DHCP") << 0 << true;
  }

  void standardCameraDnsChoiceIsItsOwn()
  {
    QFETCH(int, ipAss);
    QFETCH(bool, dnsAuto);
    TDevInfo rec = camera(FamilyType::ONVIF, static_cast<std::uint8_t>(ipAss));
    rec.bDnsServerAuto = dnsAuto;
    const TDevInfo k9 = camera(FamilyType::K9, 1);
    m_pane->showCamera(&k9); // a family whose DNS choice follows the type first
    m_pane->showCamera(&rec);
    QCOMPARE(ui->rbauto->isChecked(), dnsAuto);
    QVERIFY(ui->rbauto->isEnabled() && ui->rbfix->isEnabled());
    QCOMPARE(m_pane->typed(rec).dnsAuto, dnsAuto);
    TDevInfo n = rec;
    DetailsInput in = m_pane->typed(rec);
    QCOMPARE(CollectDetails(n, in), CollectResult::Ok);
    QCOMPARE(n.bDnsServerAuto, dnsAuto);
    QCOMPARE(n.IpAss, rec.IpAss);
  }

  void showsWhatTheFamilyOffers()
  {
    QFETCH(TDevInfo, rec);
    QFETCH(QString, shown);
    // Another family first: what one camera hides comes back for the next.
    const TDevInfo w4 = camera(FamilyType::W4, 0), k9 = camera(FamilyType::K9, 0);
    m_pane->showCamera(&w4);
    m_pane->showCamera(&k9);
    m_pane->showCamera(&rec);
    QCOMPARE(state(), shown);
    QCOMPARE(ui->edtname->text(), u"Cam"_s);
    QCOMPARE(ui->httpport->value(), 8080);
    QCOMPARE(ui->edtnetin->text(), u"http://192.0.2.10:8080"_s);
    // Untouched, the pane reads back as the record shows: Apply sends what is shown.
    const DetailsInput typed = m_pane->typed(rec), expected = DetailsOf(rec);
    QCOMPARE(typed.name, expected.name);
    QCOMPARE(typed.httpPort, expected.httpPort);
    QCOMPARE(typed.netTypeIndex, expected.netTypeIndex);
    for (const auto &[got, want] : {std::pair{typed.ip, expected.ip},
                                    {typed.mask, expected.mask},
                                    {typed.gateway, expected.gateway},
                                    {typed.dns1, expected.dns1},
                                    {typed.dns2, expected.dns2}})
      QCOMPARE(got, want);
    QVERIFY(!m_pane->firstBadAddress(rec));
  }

  // A box is edited while it differs from what it was filled with, whatever kind of box it
  // is; a value typed back is no edit.
  void editedIsWhatDiffersFromTheFilling_data()
  {
    QTest::addColumn<int>("nDevType");
    QTest::addColumn<int>("ipAss");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<int>("fields");
    QTest::newRow("untouched") << FamilyType::K9 << 0 << QStringList() << 0;
    QTest::newRow("name") << FamilyType::K9 << 0 << QStringList{u"edtname=Gate"_s} << int(SetField::Name);
    QTest::newRow("name typed back") << FamilyType::K9 << 0
                                     << QStringList{u"edtname=Gate"_s, u"edtname=Cam"_s} << 0;
    QTest::newRow("address and mask")
        << FamilyType::K9 << 0 << QStringList{u"edtip=192.0.2.20"_s, u"edtnetmask=255.255.0.0"_s}
        << int(SetField::Address | SetField::Mask);
    QTest::newRow("gateway") << FamilyType::W << 0 << QStringList{u"edtgateway=192.0.2.254"_s}
                             << int(SetField::Gateway);
    QTest::newRow("secondary DNS") << FamilyType::W4 << 0 << QStringList{u"edtseconddnsserver=192.0.2.9"_s}
                                   << int(SetField::Dns);
    QTest::newRow("port") << FamilyType::K5 << 0 << QStringList{u"httpport=81"_s} << int(SetField::Port);
    QTest::newRow("port typed back") << FamilyType::K5 << 0
                                     << QStringList{u"httpport=81"_s, u"httpport=8080"_s} << 0;
    // The DNS of a family whose DNS follows the type follows it too.
    QTest::newRow("K9 to DHCP") << FamilyType::K9 << 0 << QStringList{u"cbbnettype=1"_s}
                                << int(SetField::Dhcp | SetField::Dns);
    QTest::newRow("standard camera to DHCP, its DNS stays")
        << FamilyType::ONVIF << 0 << QStringList{u"cbbnettype=1"_s} << int(SetField::Dhcp);
    QTest::newRow("standard camera's DNS from DHCP")
        << FamilyType::ONVIF << 0 << QStringList{u"rbauto="_s} << int(SetField::Dns);
    QTest::newRow("DNS choice clicked back")
        << FamilyType::ONVIF << 0 << QStringList{u"rbauto="_s, u"rbfix="_s} << 0;
  }

  void editedIsWhatDiffersFromTheFilling()
  {
    QFETCH(int, nDevType);
    QFETCH(int, ipAss);
    QFETCH(QStringList, edits);
    QFETCH(int, fields);
    const TDevInfo rec = camera(nDevType, static_cast<std::uint8_t>(ipAss));
    const TDevInfo other = camera(FamilyType::K8, 1);
    m_pane->showCamera(&other);
    edit({u"edtname=typed for another camera"_s});
    m_pane->showCamera(&rec); // filled afresh: nothing typed for the other camera counts
    edit(edits);
    QCOMPARE(int(m_pane->edited()), fields);
  }

  // The user's own choices govern the boxes: the type picked opens or closes the address boxes,
  // the DNS choice clicked the DNS boxes (a standard camera, whose two choices are apart).
  void theUsersChoicesGovernTheBoxes()
  {
    const TDevInfo onvif = camera(FamilyType::ONVIF, 0);
    m_pane->showCamera(&onvif);
    QVERIFY(ui->edtip->isEnabled() && ui->edtmaindnsserver->isEnabled());
    edit({u"rbauto="_s});
    QVERIFY(!ui->edtmaindnsserver->isEnabled() && !ui->edtseconddnsserver->isEnabled());
    QVERIFY(ui->edtip->isEnabled());
    edit({u"cbbnettype=1"_s});
    QVERIFY(!ui->edtip->isEnabled() && !ui->edtgateway->isEnabled());
    edit({u"rbfix="_s, u"cbbnettype=2"_s});
    QVERIFY(ui->edtip->isEnabled() && ui->edtmaindnsserver->isEnabled() &&
            ui->edtseconddnsserver->isEnabled());
  }

  // The record changing under the pane (a reply, a batch, a set): the boxes the user did not
  // touch take the new values, the typed ones stay; a typed value the camera now has is no
  // longer an edit.
  void refreshKeepsTheTypedBoxesOnly()
  {
    const TDevInfo rec = camera(FamilyType::K9, 0);
    m_pane->showCamera(&rec);
    edit({u"edtip=192.0.2.99"_s, u"httpport=81"_s});
    TDevInfo moved = rec;
    moved.szIP = "192.0.2.20";
    moved.szName = "Gate";
    moved.szGateway = "192.0.2.254";
    moved.Port = 8081;
    m_pane->refresh(moved);
    QCOMPARE(ui->edtip->text(), u"192.0.2.99"_s);
    QCOMPARE(ui->httpport->value(), 81);
    QCOMPARE(ui->edtname->text(), u"Gate"_s);
    QCOMPARE(ui->edtgateway->text(), u"192.0.2.254"_s);
    QCOMPARE(m_pane->edited(), SetField::Address | SetField::Port);
    const DetailsInput typed = m_pane->typed(moved);
    QCOMPARE(typed.ip, u"192.0.2.99"_s);
    QCOMPARE(typed.gateway, u"192.0.2.254"_s);

    moved.szIP = "192.0.2.99";
    m_pane->refresh(moved);
    QCOMPARE(m_pane->edited(), SetFields(SetField::Port));

    // A type the user chose stays chosen, and the boxes it governs follow it, not the record.
    edit({u"cbbnettype=1"_s});
    moved.szGateway = "192.0.2.253";
    m_pane->refresh(moved);
    QCOMPARE(ui->cbbnettype->currentIndex(), NetType::Dynamic);
    QVERIFY(!ui->edtip->isEnabled());
    QVERIFY(ui->rbauto->isChecked());
    QCOMPARE(ui->edtgateway->text(), u"192.0.2.253"_s);
    QCOMPARE(m_pane->edited(), SetField::Port | SetField::Dhcp | SetField::Dns);
  }

  // After a set that did not happen the typed boxes say so, to the eye and to assistive
  // technology, for as long as they still hold what was typed for this camera.
  void notSentMarksTheTypedBoxes()
  {
    auto marked = [](QWidget *w) {
      const QLineEdit *field =
          qobject_cast<QLineEdit *>(w) ? static_cast<QLineEdit *>(w) : w->findChild<QLineEdit *>();
      return w->accessibleDescription() == u"not sent" && w->toolTip() == u"not sent" &&
             (!field || !field->actions().isEmpty());
    };
    const TDevInfo rec = camera(FamilyType::K9, 0);
    m_pane->showCamera(&rec);
    edit({u"edtip=192.0.2.99"_s, u"httpport=81"_s, u"edtgateway=192.0.2.2"_s});
    m_pane->markNotSent(u"not sent"_s);
    QVERIFY(marked(ui->edtip) && marked(ui->httpport) && marked(ui->edtgateway));
    QVERIFY(!marked(ui->edtname) && ui->edtname->accessibleDescription().isEmpty());
    QVERIFY(ui->edtname->actions().isEmpty());

    edit({u"edtgateway=192.0.2.1"_s}); // typed back: no longer an edit, no longer marked
    QVERIFY(!marked(ui->edtgateway) && ui->edtgateway->actions().isEmpty());
    QVERIFY(ui->edtgateway->accessibleDescription().isEmpty());

    TDevInfo renamed = rec;
    renamed.szName = "Gate";
    m_pane->refresh(renamed);
    QVERIFY(marked(ui->edtip) && marked(ui->httpport));
    QCOMPARE(ui->edtip->actions().size(), 1); // one marker, not one per refresh

    const TDevInfo other = camera(FamilyType::K5, 0);
    m_pane->showCamera(&other);
    QVERIFY(!marked(ui->edtip) && ui->edtip->actions().isEmpty() && ui->httpport->toolTip().isEmpty());
  }

  void noCameraLeavesEveryBoxOff()
  {
    const TDevInfo k9 = camera(FamilyType::K9, 0);
    m_pane->showCamera(&k9);
    m_pane->showCamera(nullptr);
    QVERIFY(!ui->edtname->isEnabled() && !ui->btnsetwifi->isEnabled() && !ui->edVersion->isEnabled());
    QCOMPARE(ui->edtip->text(), u"0.0.0.0"_s);
    QVERIFY(ui->edtnetin->text().isEmpty());
  }

  // The rules beside the boxes: which families rewrite the version with a cloud-ID answer,
  // and which let Auto Config fill a pane whose type is not the fixed one.
  void rulesOutsideTheBoxes_data()
  {
    QTest::addColumn<int>("nDevType");
    QTest::addColumn<bool>("cloudIdShowsVersion");
    QTest::addColumn<bool>("autoConfigOnDhcp");
    QTest::newRow("W") << FamilyType::W << true << false;
    QTest::newRow("K9") << FamilyType::K9 << true << false;
    QTest::newRow("K5: its cloud-ID exchange leaves the version") << FamilyType::K5 << false << false;
    QTest::newRow("K8") << FamilyType::K8 << true << false;
    QTest::newRow("W4: no type to be fixed") << FamilyType::W4 << true << true;
  }

  void rulesOutsideTheBoxes()
  {
    QFETCH(int, nDevType);
    QFETCH(bool, cloudIdShowsVersion);
    QFETCH(bool, autoConfigOnDhcp);
    TDevInfo rec = camera(nDevType, 1);
    m_pane->showCamera(&rec);
    ui->edVersion->setText(u"typed"_s);
    rec.Uid = "CLOUD1";
    m_pane->showCloudId(rec);
    QCOMPARE(ui->EdtZorviID->text(), u"CLOUD1"_s);
    QCOMPARE(ui->edVersion->text(), cloudIdShowsVersion ? u"V1"_s : u"typed"_s);
    ui->cbbnettype->setCurrentIndex(NetType::Dynamic);
    QCOMPARE(m_pane->autoConfigAllowed(nDevType), autoConfigOnDhcp);
    ui->cbbnettype->setCurrentIndex(NetType::Fixed);
    QVERIFY(m_pane->autoConfigAllowed(nDevType));
  }
};

QTEST_MAIN(TestDetailsPane)
#include "tst_detailspane.moc"
