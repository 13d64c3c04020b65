#include "core/Families.h"
#include "core/OnvifData.h"
#include "discovery/ApplyDetails.h"
#include "discovery/DeviceList.h"
#include "finder/DetailsPane.h"

#include "ui_DevFinder.h"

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

} // namespace

// The details pane on the finder's own form, without a window around it: what each family's
// record shows and lets the user edit, and what Apply reads back from it.
class TestDetailsPane : public QObject
{
  Q_OBJECT

  std::unique_ptr<QWidget> m_window;
  std::unique_ptr<Ui::TfrmDevFinder> ui;
  std::unique_ptr<DetailsPane> m_pane;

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
    ui = std::make_unique<Ui::TfrmDevFinder>();
    ui->setupUi(m_window.get());
    ui->cbbnettype->addItems({u"PPPoE"_s, u"DHCP"_s, u"Fixed"_s}); // as the window fills it
    m_pane = std::make_unique<DetailsPane>(*ui, *m_window, u".ddns.example.net"_s);
  }

  void cleanup()
  {
    m_pane.reset();
    ui.reset();
    m_window.reset();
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
        << camera(FamilyType::W, 0) << u"name:read-only address dns1 fix-open by-hand"_s;
    QTest::newRow("W on DHCP") << camera(FamilyType::W, 1) << u"name:read-only auto-open auto"_s;
    QTest::newRow("W4: no address type at all, every box open")
        << camera(FamilyType::W4, 1) << u"name:editable address dns1 dns2 fix-open auto-open by-hand"_s;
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
    m_pane->show(&onvif);
    QCOMPARE(offered(), (QList<bool>{false, false, false})); // no PPPoE, no DDNS
    QVERIFY(!PaneRulesOf(FamilyType::ONVIF).hasCloudId && !PaneRulesOf(FamilyType::ONVIF).hasWireless);
    m_pane->show(&k9);
    QCOMPARE(offered(), (QList<bool>{true, true, true}));
    QVERIFY(PaneRulesOf(FamilyType::K9).hasCloudId && PaneRulesOf(FamilyType::K9).hasWireless);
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
    m_pane->show(&fixed);
    QVERIFY(!ui->edtname->isEnabled());
    QVERIFY(!ui->edtname->toolTip().isEmpty());
    QCOMPARE(ui->edtwebversion->text(), u"M-7"_s);
    QCOMPARE(ui->lbl1->text(), u"型号"_s);
    m_pane->show(&listed);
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
    m_pane->show(list.record(1));
    QVERIFY(ui->lblSharedIdentity->isVisible());
    QCOMPARE(ui->lblSharedIdentity->text(), u"shares its identity with 192.0.2.10"_s);
    m_pane->show(list.record(0));
    QVERIFY(!ui->lblSharedIdentity->isVisible());
    list.removeAt(0);
    m_pane->show(list.record(0));
    QVERIFY(!ui->lblSharedIdentity->isVisible());
    m_pane->show(nullptr);
    QVERIFY(!ui->lblSharedIdentity->isVisible());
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
    m_pane->show(&k9); // a family whose DNS choice follows the type first
    m_pane->show(&rec);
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
    m_pane->show(&w4);
    m_pane->show(&k9);
    m_pane->show(&rec);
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

  void noCameraLeavesEveryBoxOff()
  {
    const TDevInfo k9 = camera(FamilyType::K9, 0);
    m_pane->show(&k9);
    m_pane->show(nullptr);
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
    m_pane->show(&rec);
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
