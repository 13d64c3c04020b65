// The standard camera's details read and its set over the device service, against a simulated
// camera on loopback: what reaches the camera (each request once, only what changed, in order),
// what the camera holds afterwards (read back afresh), and how a set ends when it cannot go on.
#include "FakeWebServer.h"
#include "camweb/FamilyWeb.h"
#include "camweb/OnvifSet.h"
#include "camweb/OnvifWeb.h"
#include "core/AnsiCodec.h"
#include "core/AppConfig.h"
#include "core/Families.h"
#include "core/OnvifData.h"
#include "discovery/search/SearchSession.h"
#include "discovery/search/UdpChannel.h"
#include "discovery/set/ApplyDetails.h"
#include "discovery/set/SetOperation.h"
#include "sim/FixedPorts.h"
#include "sim/OnvifCamera.h"
#include "sim/Simulator.h"
#include "sim/web/SimWebServer.h"
#include "tests/support/OnvifTestCamera.h"
#include "tests/support/UnderWine.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SetOutcome)

namespace {

const QByteArray kPassword = "pass w\xc3\xb6rd \xe4\xb8\xad-and-longer-than-thirteen";

using Tweak = std::function<void(CameraSetup &)>;
// A change of the record as the pane would make it; `port` is a free TCP port for a new one.
using Change = std::function<void(TDevInfo &, quint16 port)>;

const QStringList kSetOps{u"SetScopes"_s,
                          u"SetDNS"_s,
                          u"SetNetworkDefaultGateway"_s,
                          u"SetNetworkProtocols"_s,
                          u"SetNetworkInterfaces"_s,
                          u"SystemReboot"_s};

quint16 freePort()
{
  return FixedPorts().tcp(QHostAddress::LocalHost);
}

WebLimits roomyLimits()
{
  WebLimits l;
  l.connectMs = 5000;
  l.replyMs = 5000;
  return l;
}

// One simulated standard camera whose device service follows it to a new address or port.
struct Rig
{
  std::unique_ptr<SimCamera> camera;
  SimWebServer web;

  explicit Rig(const Tweak &tweak = {})
  {
    CameraSetup c = OnvifTestCamera(u"127.0.0.1"_s, kPassword);
    c.name = u"Gate \u00e4"_s;
    c.onvif.hello = false;
    c.onvif.searchDomains = QStringList{u"site.test"_s};
    c.httpPort = freePort();
    if (tweak)
      tweak(c);
    camera = CreateCamera(c, SimConfig{});
    QVERIFY2(web.add(camera.get()), qPrintable(web.errorString()));
  }
  OnvifCamera &onvif() const { return *static_cast<OnvifCamera *>(camera.get()); }

  // The record as discovery lists it: where the camera is, its endpoint and service path.
  TDevInfo listed() const
  {
    TDevInfo rec;
    rec.nDevType = FamilyType::ONVIF;
    rec.szIP = camera->setup().ip.toLatin1();
    rec.Port = web.port(camera.get());
    rec.szName = "listed";
    OnvifData::Values v;
    v.endpoint = onvif().endpointAddress();
    v.servicePath = u"/onvif/device_service"_s;
    v.hardware = u"HD-200"_s;
    v.scopes = QStringList{u"onvif://www.onvif.org/name/listed"_s};
    v.metadataVersion = 4;
    v.serviceHost = QString::fromLatin1(rec.szIP);
    v.servicePort = rec.Port;
    rec.familyData = std::make_shared<const OnvifData>(v);
    return rec;
  }

  // Every request of a set that reached the device service (answered, applied or refused).
  QStringList sets() const
  {
    QStringList ops;
    for (const SimEvent &e : camera->events())
      if (e.kind != SimEvent::Kind::Received && kSetOps.contains(e.note.section(u' ', 0, 0)))
        ops.append(e.note.section(u' ', 0, 0));
    return ops;
  }
};

// The family's details read of `listed` at `host`:`port`, to its end.
WebResult<TDevInfo> readDetails(const TDevInfo &listed, const QByteArray &password = kPassword)
{
  WebCall call({listed.szIP, listed.Port, "admin", password}, roomyLimits());
  Waiter<TDevInfo> w;
  FamilyWebOf(FamilyType::ONVIF)->readDetails(call, listed, w.callback());
  [&] { QTRY_VERIFY_WITH_TIMEOUT(w.done, 30000); }();
  return w.result;
}

// The record the pane gives back when nothing is typed: shown, then collected.
TDevInfo throughPane(const TDevInfo &rec)
{
  TDevInfo out = rec;
  DetailsInput in = DetailsOf(rec);
  if (CollectDetails(out, in) != CollectResult::Ok)
    qWarning("the pane refused the record");
  return out;
}

struct Run
{
  SetResult result;
  int sent = 0;      // hooks.sent calls
  int questions = 0; // hooks.confirmRestart calls
  bool doneInStart = false;
};

Run runSet(const TDevInfo &old, const TDevInfo &changed, const QByteArray &password = kPassword,
           bool restart = false, WebLimits limits = roomyLimits(), SetFields edited = AllSetFields())
{
  Run run;
  bool done = false;
  OnvifSetter setter(limits);
  WebSetter::Hooks hooks;
  hooks.sent = [&] { ++run.sent; };
  hooks.confirmRestart = [&] {
    ++run.questions;
    return restart;
  };
  hooks.done = [&](const SetResult &r) {
    QVERIFY(!done);
    run.result = r;
    done = true;
  };
  setter.start(old, changed, edited, u"admin"_s, QString::fromUtf8(password), hooks);
  run.doneInStart = done;
  [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 60000); }();
  return run;
}

QStringList operations(const QList<SetStep> &steps)
{
  QStringList ops;
  for (const SetStep &s : steps)
    ops.append(s.operation);
  return ops;
}

} // namespace

class TestOnvifSet : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // The read fills the record where the details pane reads it, and keeps what discovery had.
  void readDetails_data()
  {
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<bool>("fixedName");
    QTest::newRow("fixed address") << false << false;
    QTest::newRow("DHCP, name scope Fixed") << true << true;
  }
  void readDetails()
  {
    QFETCH(bool, dhcp);
    QFETCH(bool, fixedName);
    Rig rig([&](CameraSetup &c) {
      c.dhcp = c.onvif.dnsFromDhcp = dhcp;
      c.onvif.fixedName = fixedName;
    });
    const FamilyWeb *web = FamilyWebOf(FamilyType::ONVIF);
    QVERIFY(web->readsDetails());
    const TDevInfo listed = rig.listed();
    const WebResult<TDevInfo> r = ::readDetails(listed);
    QVERIFY2(r.ok(), qPrintable(OutcomeText(r.outcome) + u": "_s + r.detail));
    const TDevInfo &rec = r.value;

    const DetailsInput shown = DetailsOf(rec);
    QCOMPARE(shown.name, u"Gate \u00e4"_s);
    QCOMPARE(rec.szName, u"Gate \u00e4"_s.toUtf8()); // UTF-8 whatever the code page
    QCOMPARE(shown.httpPort, QString::number(rig.web.port(rig.camera.get())));
    QCOMPARE(shown.netTypeIndex, dhcp ? NetType::Dynamic : NetType::Fixed);
    QCOMPARE(shown.ip, u"127.0.0.1"_s);
    QCOMPARE(shown.mask, u"255.255.0.0"_s);
    QCOMPARE(shown.gateway, u"127.0.0.254"_s);
    QCOMPARE(shown.dns1, u"127.0.0.53"_s);
    QCOMPARE(shown.dns2, u"127.0.0.54"_s);
    QCOMPARE(rec.bDnsServerAuto, dhcp);
    QCOMPARE(rec.szMac.toUpper(), QByteArray("02:53:49:4F:00:07"));
    QCOMPARE(rec.szFmtMac, QByteArray("0253494F0007"));
    QCOMPARE(rec.szVersion, QByteArray("2.5.1"));
    QCOMPARE(rec.szSN, QByteArray("SN-1"));
    QCOMPARE(rec.nDevType, FamilyType::ONVIF);

    const OnvifData *data = OnvifData::Of(rec.familyData);
    QVERIFY(data);
    QCOMPARE(data->values().endpoint, OnvifData::Of(listed.familyData)->values().endpoint);
    QCOMPARE(data->values().scopes, OnvifData::Of(listed.familyData)->values().scopes);
    QCOMPARE(data->values().metadataVersion, std::optional<quint32>(4));
    QCOMPARE(data->read().nameFixed, fixedName);
    QCOMPARE(data->read().manufacturer, u"Acme Sim"_s);
    QCOMPARE(data->read().model, u"HD-200"_s);
    QCOMPARE(data->read().hardwareId, u"HW-77"_s);
    QCOMPARE(data->read().interfaceToken, u"eth0"_s);
    // The row changes when the read adds to it, not when the same read comes again.
    QVERIFY(!SameFamilyData(rec, listed));
    QVERIFY(SameFamilyData(rec, ::readDetails(listed).value));
    QVERIFY(rig.sets().isEmpty());

    QCOMPARE(::readDetails(listed, "wrong").outcome, WebOutcome::LoginRefused);
  }

  // Each part alone and all together: only what differs goes out, each request once and in
  // order, and a fresh read afterwards shows what was asked for.
  void setParts_data()
  {
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("sent");

    const Change name = [](TDevInfo &d, quint16) { d.szName = ToAnsi(u"Hof 2"_s); };
    const Change dns = [](TDevInfo &d, quint16) {
      d.szDnsServer = "127.0.0.63";
      d.szDnsServer2 = "0.0.0.0";
    };
    const Change gateway = [](TDevInfo &d, quint16) { d.szGateway = "127.0.0.250"; };
    const Change port = [](TDevInfo &d, quint16 p) { d.Port = p; };
    const Change address = [](TDevInfo &d, quint16) {
      d.szIP = "127.0.0.2";
      d.szSubMask = "255.255.255.0";
    };
    const Change all = [=](TDevInfo &d, quint16 p) {
      for (const Change &c : {name, dns, gateway, port, address})
        c(d, p);
    };
    const QStringList allSent{u"SetScopes"_s, u"SetDNS"_s, u"SetNetworkDefaultGateway"_s,
                              u"SetNetworkProtocols"_s, u"SetNetworkInterfaces"_s};

    QTest::newRow("name") << Tweak() << name << QStringList{u"SetScopes"_s};
    QTest::newRow("DNS servers") << Tweak() << dns << QStringList{u"SetDNS"_s};
    QTest::newRow("DNS from DHCP") << Tweak() << Change([](TDevInfo &d, quint16) { d.bDnsServerAuto = true; })
                                   << QStringList{u"SetDNS"_s};
    QTest::newRow("DNS servers by hand, was from DHCP")
        << Tweak([](CameraSetup &c) { c.onvif.dnsFromDhcp = true; }) << Change([](TDevInfo &d, quint16) {
             d.bDnsServerAuto = false;
             d.szDnsServer2 = "127.0.0.64";
           })
        << QStringList{u"SetDNS"_s};
    QTest::newRow("gateway") << Tweak() << gateway << QStringList{u"SetNetworkDefaultGateway"_s};
    QTest::newRow("HTTP port") << Tweak() << port << QStringList{u"SetNetworkProtocols"_s};
    QTest::newRow("address and mask") << Tweak() << address << QStringList{u"SetNetworkInterfaces"_s};
    QTest::newRow("DHCP") << Tweak() << Change([](TDevInfo &d, quint16) { d.IpAss = 1; })
                          << QStringList{u"SetNetworkInterfaces"_s};
    // As the pane turns a fixed address's DNS to by hand.
    QTest::newRow("fixed address, was DHCP") << Tweak([](CameraSetup &c) {
      c.dhcp = c.onvif.dnsFromDhcp = true;
    }) << Change([](TDevInfo &d, quint16) {
      d.IpAss = 0;
      d.bDnsServerAuto = false;
    }) << QStringList{u"SetDNS"_s, u"SetNetworkInterfaces"_s};
    QTest::newRow("gateway, name scope Fixed") << Tweak([](CameraSetup &c) { c.onvif.fixedName = true; })
                                               << gateway << QStringList{u"SetNetworkDefaultGateway"_s};
    // The address goes to the new port, where the camera now is.
    QTest::newRow("all together") << Tweak() << all << allSent;
    QTest::newRow("all together, clock 6 h behind")
        << Tweak([](CameraSetup &c) { c.onvif.clockOffsetSeconds = -6 * 3600; }) << all << allSent;
    QTest::newRow("all together, HTTP Digest camera")
        << Tweak([](CameraSetup &c) { c.onvif.auth = OnvifSetup::Auth::HttpDigest; }) << all << allSent;
  }
  void setParts()
  {
    QFETCH(Tweak, tweak);
    QFETCH(Change, change);
    QFETCH(QStringList, sent);
    Rig rig(tweak);
    const TDevInfo listed = rig.listed();
    const WebResult<TDevInfo> read = ::readDetails(listed);
    QVERIFY(read.ok());
    TDevInfo changed = throughPane(read.value);
    change(changed, freePort());

    const Run run = runSet(listed, changed);
    QCOMPARE(run.result.outcome, SetOutcome::Acknowledged);
    QVERIFY(!run.doneInStart);
    QCOMPARE(run.sent, 1);
    QCOMPARE(run.questions, 0);
    QVERIFY(!run.result.restartPending);
    QCOMPARE(operations(run.result.steps), sent);
    for (const SetStep &s : run.result.steps)
      QCOMPARE(s.outcome, SetOutcome::Acknowledged);
    QCOMPARE(rig.sets(), sent);

    // Where the camera is now, it reports what was asked for.
    TDevInfo now = listed;
    now.szIP = changed.szIP;
    now.Port = changed.Port;
    const WebResult<TDevInfo> back = ::readDetails(now);
    QVERIFY2(back.ok(), qPrintable(OutcomeText(back.outcome) + u": "_s + back.detail));
    QCOMPARE(back.value.szName, changed.szName);
    QCOMPARE(back.value.IpAss, changed.IpAss);
    QCOMPARE(back.value.szIP, changed.szIP);
    QCOMPARE(back.value.szSubMask, changed.szSubMask);
    QCOMPARE(back.value.szGateway, changed.szGateway);
    QCOMPARE(back.value.bDnsServerAuto, changed.bDnsServerAuto);
    QCOMPARE(back.value.szDnsServer, changed.szDnsServer);
    QCOMPARE(back.value.szDnsServer2, changed.szDnsServer2);
    QCOMPARE(back.value.Port, changed.Port);
    // A new DNS choice keeps the camera's search domains.
    QCOMPARE(rig.onvif().setup().onvif.searchDomains, QStringList{u"site.test"_s});
  }

  // Under a code page that lacks the characters, a name typed in the pane reaches the camera
  // exactly as typed, as UTF-8 (it went out as "??-1"), and is shown so when read back; so is
  // the camera's own name before.
  void nameAsTypedUnderGbk_data()
  {
    QTest::addColumn<QString>("name");
    QTest::newRow("Korean") << u"카메라-1"_s;
    QTest::newRow("accented") << u"Ærø Ålesund"_s;
    QTest::newRow("Chinese") << u"大厅-1"_s;
  }
  void nameAsTypedUnderGbk()
  {
    QFETCH(QString, name);
    const auto restore = qScopeGuard([] { AnsiCodec::instance().setCodePage(u"System"_s); });
    QVERIFY(AnsiCodec::instance().setCodePage(u"GBK"_s));
    Rig rig;
    const TDevInfo listed = rig.listed();
    const WebResult<TDevInfo> read = ::readDetails(listed);
    QVERIFY(read.ok());
    QCOMPARE(DetailsOf(read.value).name, u"Gate \u00e4"_s); // "ä" has no place in GBK
    TDevInfo changed = read.value;
    DetailsInput typed = DetailsOf(read.value);
    typed.name = name;
    QCOMPARE(CollectDetails(changed, typed), CollectResult::Ok);

    const Run run = runSet(listed, changed);
    QCOMPARE(run.result.outcome, SetOutcome::Acknowledged);
    QCOMPARE(operations(run.result.steps), QStringList{u"SetScopes"_s});
    QCOMPARE(rig.onvif().setup().name, name);
    QByteArray request;
    for (const SimEvent &e : rig.camera->events())
      if (e.kind == SimEvent::Kind::Received && e.data.contains("SetScopes"))
        request = e.data;
    const QByteArray scope = "onvif://www.onvif.org/name/" + name.toUtf8().toPercentEncoding();
    QVERIFY2(request.contains(scope), request.constData());
    QCOMPARE(DetailsOf(::readDetails(listed).value).name, name);
  }

  // Sets that end before any request changes the camera: nothing differs, a value no request
  // can carry, a refused account, a camera that cannot be read.
  void nothingSent_data()
  {
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<Tweak>("fault"); // after the details were read
    QTest::addColumn<Change>("change");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<SetOutcome>("outcome");
    QTest::addColumn<QString>("reason"); // a part of it

    const Change none = [](TDevInfo &, quint16) {};
    const Change nameAndGateway = [](TDevInfo &d, quint16) {
      d.szName = "Hof";
      d.szGateway = "127.0.0.250";
    };
    QTest::newRow("nothing differs, fixed address")
        << Tweak() << Tweak() << none << kPassword << SetOutcome::NothingToSend << u"nothing to change"_s;
    QTest::newRow("nothing differs, DHCP")
        << Tweak([](CameraSetup &c) { c.dhcp = c.onvif.dnsFromDhcp = true; }) << Tweak() << none << kPassword
        << SetOutcome::NothingToSend << u"nothing to change"_s;
    QTest::newRow("name scope Fixed")
        << Tweak([](CameraSetup &c) { c.onvif.fixedName = true; }) << Tweak() << nameAndGateway << kPassword
        << SetOutcome::NotSent << u"the camera's name cannot be changed"_s;
    QTest::newRow("mask with a gap") << Tweak() << Tweak() << Change([](TDevInfo &d, quint16) {
      d.szGateway = "127.0.0.250";
      d.szSubMask = "255.0.255.0";
    }) << kPassword << SetOutcome::NotSent
                                     << u"255.0.255.0"_s;
    QTest::newRow("gateway no address") << Tweak() << Tweak() << Change([](TDevInfo &d, quint16) {
      d.szName = "Hof";
      d.szGateway = "127.0.1";
    }) << kPassword << SetOutcome::NotSent
                                        << u"127.0.1"_s;
    QTest::newRow("wrong password, WS-Security")
        << Tweak() << Tweak() << nameAndGateway << QByteArray("admin") << SetOutcome::Refused << u"refused"_s;
    QTest::newRow("wrong password, HTTP Digest")
        << Tweak([](CameraSetup &c) { c.onvif.auth = OnvifSetup::Auth::HttpDigest; }) << Tweak()
        << nameAndGateway << QByteArray("admin") << SetOutcome::Refused << u"refused"_s;
    QTest::newRow("a login method this tool does not speak")
        << Tweak([](CameraSetup &c) { c.onvif.auth = OnvifSetup::Auth::HttpDigest; })
        << Tweak([](CameraSetup &c) { c.onvif.digest.offers = {{DigestOffer::Algorithm::Sha512_256}}; })
        << nameAndGateway << kPassword << SetOutcome::UnsupportedLogin
        << u"the camera asks for a login method this tool does not support: Digest algorithm=SHA-512-256; "
           "nothing was changed"_s;
    QTest::newRow("every call a fault")
        << Tweak() << Tweak([](CameraSetup &c) { c.onvif.soapFault = u"Busy <now>"_s; }) << nameAndGateway
        << kPassword << SetOutcome::NotSent << u"Busy <now>"_s;
    QTest::newRow("silent camera") << Tweak() << Tweak([](CameraSetup &c) { c.onvif.silent = true; })
                                   << nameAndGateway << kPassword << SetOutcome::NoAnswer
                                   << u"did not answer"_s;
  }
  void nothingSent()
  {
    QFETCH(Tweak, tweak);
    QFETCH(Tweak, fault);
    QFETCH(Change, change);
    QFETCH(QByteArray, password);
    QFETCH(SetOutcome, outcome);
    QFETCH(QString, reason);
    Rig rig(tweak);
    const TDevInfo listed = rig.listed();
    const WebResult<TDevInfo> read = ::readDetails(listed);
    QVERIFY(read.ok());
    TDevInfo changed = throughPane(read.value);
    change(changed, 0);
    if (fault)
      fault(rig.onvif().mutableSetup());

    WebLimits limits = fastLimits();
    limits.replyMs = 2000;
    const Run run = runSet(listed, changed, password, false, limits);
    QCOMPARE(run.result.outcome, outcome);
    QVERIFY2(run.result.reason.contains(reason), qPrintable(run.result.reason));
    QVERIFY(!run.doneInStart);
    QCOMPARE(run.sent, 0);
    QVERIFY(run.result.steps.isEmpty());
    QCOMPARE(rig.sets(), QStringList());
  }

  // A fault at the gateway: the steps before it took effect and are reported, none after it
  // is sent.
  void faultStopsTheSet()
  {
    Rig rig;
    const TDevInfo listed = rig.listed();
    TDevInfo changed = throughPane(::readDetails(listed).value);
    changed.szName = "Hof";
    changed.szDnsServer = "127.0.0.63";
    changed.szGateway = "224.0.0.1"; // an address, but the camera takes no multicast gateway
    changed.Port = freePort();
    changed.szIP = "127.0.0.2";

    const Run run = runSet(listed, changed);
    QCOMPARE(run.result.outcome, SetOutcome::Failed);
    QCOMPARE(operations(run.result.steps),
             (QStringList{u"SetScopes"_s, u"SetDNS"_s, u"SetNetworkDefaultGateway"_s}));
    QCOMPARE(run.result.steps[0].outcome, SetOutcome::Acknowledged);
    QCOMPARE(run.result.steps[1].outcome, SetOutcome::Acknowledged);
    QCOMPARE(run.result.steps[2].outcome, SetOutcome::Failed);
    QCOMPARE(run.result.steps[2].text, u"Not an IPv4 address: 224.0.0.1"_s);
    QVERIFY(run.result.reason.contains(u"Not an IPv4 address: 224.0.0.1"_s));
    QCOMPARE(rig.sets(), (QStringList{u"SetScopes"_s, u"SetDNS"_s, u"SetNetworkDefaultGateway"_s}));
    QCOMPARE(rig.onvif().setup().name, u"Hof"_s);
    QCOMPARE(rig.onvif().setup().dns1, u"127.0.0.63"_s);
    QCOMPARE(rig.onvif().setup().ip, u"127.0.0.1"_s);
  }

  // A camera that needs a restart for its new address: restarted once when the user agrees,
  // else reported as pending.
  void restartQuestion_data()
  {
    QTest::addColumn<bool>("agree");
    QTest::newRow("restart now") << true;
    QTest::newRow("restart later") << false;
  }
  void restartQuestion()
  {
    QFETCH(bool, agree);
    Rig rig([](CameraSetup &c) { c.onvif.rebootNeeded = true; });
    const TDevInfo listed = rig.listed();
    TDevInfo changed = throughPane(::readDetails(listed).value);
    changed.IpAss = 1;

    const Run run = runSet(listed, changed, kPassword, agree);
    QCOMPARE(run.result.outcome, SetOutcome::Acknowledged);
    QCOMPARE(run.questions, 1);
    QCOMPARE(run.result.restartPending, !agree);
    QStringList expected{u"SetNetworkInterfaces"_s};
    if (agree)
      expected.append(u"SystemReboot"_s);
    QCOMPARE(operations(run.result.steps), expected);
    QCOMPARE(rig.sets(), expected);
    QCOMPARE(rig.onvif().reboots(), agree ? 1 : 0);
  }

  // Cancelled, nothing more is sent and done never comes; deleted midway, nothing breaks.
  void cancelAndDelete_data()
  {
    QTest::addColumn<bool>("deleteIt");
    QTest::newRow("cancel") << false;
    QTest::newRow("delete") << true;
  }
  void cancelAndDelete()
  {
    QFETCH(bool, deleteIt);
    Rig rig([](CameraSetup &c) { c.onvif.lateReplyMs = 200; });
    const TDevInfo listed = rig.listed();
    TDevInfo changed = throughPane(::readDetails(listed).value);
    changed.szName = "Hof";
    changed.szGateway = "127.0.0.250";

    bool done = false;
    auto setter = std::make_unique<OnvifSetter>(roomyLimits());
    WebSetter::Hooks hooks;
    hooks.done = [&](const SetResult &) { done = true; };
    setter->start(listed, changed, AllSetFields(), u"admin"_s, QString::fromUtf8(kPassword), hooks);
    // Stopped while the camera works on the name.
    QTRY_VERIFY_WITH_TIMEOUT(rig.sets().contains(u"SetScopes"_s), 30000);
    if (deleteIt)
      setter.reset();
    else
      setter->cancel();
    // A full read after it, to its end: the camera had every chance to see a later request.
    QVERIFY(::readDetails(listed).ok());
    QTest::qWait(300);
    QVERIFY(!done);
    QCOMPARE(rig.sets(), QStringList{u"SetScopes"_s});
  }

  // The batch's read before a set: a login method this tool does not speak is its own outcome
  // with the camera's request named, not a refused account.
  void accountReaderOnAnUnsupportedLogin()
  {
    Rig rig([](CameraSetup &c) {
      c.onvif.auth = OnvifSetup::Auth::HttpDigest;
      c.onvif.digest.offers = {{DigestOffer::Algorithm::Md5, DigestOffer::Qop::AuthInt}};
    });
    std::unique_ptr<AccountReader> reader = AccountReaders(roomyLimits())(FamilyType::ONVIF);
    QVERIFY(reader);
    std::optional<AccountReader::Result> result;
    reader->start(rig.listed(), u"admin"_s, QString::fromUtf8(kPassword),
                  [&](const AccountReader::Result &r) { result = r; });
    QTRY_VERIFY_WITH_TIMEOUT(result, 30000);
    QCOMPARE(result->outcome, SetOutcome::UnsupportedLogin);
    QCOMPARE(result->why,
             u"the camera asks for a login method this tool does not support: Digest qop=auth-int"_s);
    QCOMPARE(rig.sets(), QStringList());
  }

  // Every request goes where the camera was found, whatever address and HTTP port it reports:
  // a second camera sitting at the reported address sees nothing, and a device service apart
  // from the web port can be set.
  void setGoesWhereFound_data()
  {
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<bool>("otherAtReported"); // a second camera at the reported address
    QTest::addColumn<QString>("reportedAddress");
    QTest::addColumn<int>("shownPort"); // 0: the service's

    QTest::newRow("reports another address, a camera there")
        << Tweak([](CameraSetup &c) { c.onvif.reportedIp = u"127.0.0.3"_s; }) << true << u"127.0.0.3"_s << 0;
    QTest::newRow("device service apart from its web port") << Tweak([](CameraSetup &c) {
      c.onvif.servicePort = c.httpPort;
      c.httpPort = 80;
    }) << false << QString() << 80;
  }
  void setGoesWhereFound()
  {
    QFETCH(Tweak, tweak);
    QFETCH(bool, otherAtReported);
    QFETCH(QString, reportedAddress);
    QFETCH(int, shownPort);
    Rig rig(tweak);
    std::unique_ptr<Rig> other;
    if (otherAtReported) {
      const quint16 port = rig.web.port(rig.camera.get());
      other = std::make_unique<Rig>([&](CameraSetup &c) {
        c.ip = reportedAddress;
        c.httpPort = port;
        c.id = u"0a0b0c0d-1111-4222-8333-999999999999"_s;
        c.name = u"Other"_s;
      });
    }
    const TDevInfo listed = rig.listed();
    const WebResult<TDevInfo> read = ::readDetails(listed);
    QVERIFY2(read.ok(), qPrintable(read.detail));
    // The list, the conflict checks and Open keep the found host; the port shown is the HTTP
    // port the camera reports.
    QCOMPARE(read.value.szIP, listed.szIP);
    QCOMPARE(int(read.value.Port), shownPort ? shownPort : int(listed.Port));
    QCOMPARE(OnvifData::Of(read.value.familyData)->read().reportedAddress, reportedAddress);
    QCOMPARE(AccountTarget(read.value, {}, {}).port, listed.Port);

    TDevInfo changed = throughPane(read.value);
    changed.szName = "Hof";
    changed.szGateway = "127.0.0.250";
    const Run run = runSet(read.value, changed);
    QCOMPARE(run.result.outcome, SetOutcome::Acknowledged);
    QCOMPARE(rig.sets(), (QStringList{u"SetScopes"_s, u"SetNetworkDefaultGateway"_s}));
    QCOMPARE(rig.onvif().setup().name, u"Hof"_s);
    if (other) {
      QVERIFY(other->camera->events().isEmpty());
      QCOMPARE(other->onvif().setup().name, u"Other"_s);
    }
  }

  // Behind NAT no interface holds the found address: a change of address, mask or DHCP is not
  // sent, with the reason; the device-wide settings still go.
  void behindNat_data()
  {
    QTest::addColumn<Change>("change");
    QTest::addColumn<SetOutcome>("outcome");
    QTest::addColumn<QStringList>("sent");

    const Change address = [](TDevInfo &d, quint16) { d.szIP = "127.0.0.9"; };
    QTest::newRow("address alone") << address << SetOutcome::NotSent << QStringList();
    QTest::newRow("DHCP alone") << Change([](TDevInfo &d, quint16) { d.IpAss = 1; }) << SetOutcome::NotSent
                                << QStringList();
    QTest::newRow("name and address") << Change([=](TDevInfo &d, quint16 p) {
      address(d, p);
      d.szName = "Hof";
    }) << SetOutcome::Failed << QStringList{u"SetScopes"_s};
    QTest::newRow("name, mask unchanged") << Change([](TDevInfo &d, quint16) { d.szName = "Hof"; })
                                          << SetOutcome::Acknowledged << QStringList{u"SetScopes"_s};
  }
  void behindNat()
  {
    QFETCH(Change, change);
    QFETCH(SetOutcome, outcome);
    QFETCH(QStringList, sent);
    Rig rig([](CameraSetup &c) { c.onvif.reportedIp = u"192.168.7.20"_s; });
    const WebResult<TDevInfo> read = ::readDetails(rig.listed());
    QVERIFY(read.ok());
    TDevInfo changed = throughPane(read.value);
    change(changed, 0);
    const Run run = runSet(read.value, changed);
    QCOMPARE(run.result.outcome, outcome);
    QCOMPARE(rig.sets(), sent);
    QCOMPARE(rig.onvif().setup().onvif.reportedIp, u"192.168.7.20"_s);
    if (outcome != SetOutcome::Acknowledged) {
      QVERIFY2(run.result.reason.contains(u"192.168.7.20"_s) && run.result.reason.contains(u"NAT"_s),
               qPrintable(run.result.reason));
      QCOMPARE(run.sent, sent.isEmpty() ? 0 : 1);
    }
  }

  // Before the first Set the same device must answer at the found address: its endpoint
  // reference, else the MAC and serial number of the first read; otherwise nothing is sent.
  void identity_data()
  {
    QTest::addColumn<bool>("endpointReference"); // the camera answers GetEndpointReference
    QTest::addColumn<bool>("sameEndpoint");      // the listed endpoint is the camera's
    QTest::addColumn<bool>("firstRead");         // old is the read record (MAC and serial known)
    QTest::addColumn<QByteArray>("listedMac");   // not empty: the first read saw this MAC
    QTest::addColumn<bool>("sent");

    QTest::newRow("same endpoint") << true << true << false << QByteArray() << true;
    QTest::newRow("another endpoint") << true << false << true << QByteArray() << false;
    QTest::newRow("no endpoint reference, same MAC and serial")
        << false << false << true << QByteArray() << true;
    QTest::newRow("no endpoint reference, another MAC")
        << false << true << true << QByteArray("0253494F0099") << false;
    QTest::newRow("no endpoint reference, never read") << false << true << false << QByteArray() << false;
  }
  void identity()
  {
    QFETCH(bool, endpointReference);
    QFETCH(bool, sameEndpoint);
    QFETCH(bool, firstRead);
    QFETCH(QByteArray, listedMac);
    QFETCH(bool, sent);
    Rig rig([&](CameraSetup &c) { c.onvif.endpointReference = endpointReference; });
    TDevInfo listed = rig.listed();
    if (!sameEndpoint) {
      OnvifData::Values v = OnvifData::Of(listed.familyData)->values();
      v.endpoint = u"urn:uuid:0a0b0c0d-1111-4222-8333-000000000000"_s;
      listed.familyData = std::make_shared<const OnvifData>(v);
    }
    const WebResult<TDevInfo> read = ::readDetails(listed);
    QVERIFY(read.ok());
    TDevInfo old = firstRead ? read.value : listed;
    if (!listedMac.isEmpty())
      old.szFmtMac = listedMac;
    TDevInfo changed = throughPane(read.value);
    changed.szName = "Hof";
    rig.camera->clearEvents();
    const Run run = runSet(old, changed);
    QCOMPARE(rig.sets(), sent ? QStringList{u"SetScopes"_s} : QStringList());
    // Told apart by its endpoint reference, another device never gets the login.
    if (endpointReference && !sameEndpoint)
      for (const SimEvent &e : rig.camera->events())
        if (e.kind != SimEvent::Kind::Received)
          QVERIFY2(e.note.contains(u"(no account)"_s), qPrintable(e.note));
    QCOMPARE(run.result.outcome, sent ? SetOutcome::Acknowledged : SetOutcome::NotSent);
    if (!sent) {
      QVERIFY2(run.result.reason.contains(u"another device answers at this address"_s),
               qPrintable(run.result.reason));
      QCOMPARE(run.sent, 0);
    }
  }

  // A camera without GetEndpointReference is told by its discovery: the set operation's search
  // session probes the found address alone. Its own endpoint: the set goes, even with no first
  // read; another endpoint: nothing is sent and the account never leaves, whatever the MAC and
  // serial say; no answer: the MAC and serial number of the first read decide, as before.
  void identityByDirectedProbe_data()
  {
    QTest::addColumn<bool>("answers");      // its discovery answers the probe
    QTest::addColumn<bool>("sameEndpoint"); // the listed endpoint is the camera's
    QTest::addColumn<bool>("firstRead");    // old is the read record (MAC and serial known)
    QTest::addColumn<bool>("sent");

    QTest::newRow("never read, the probe names its endpoint") << true << true << false << true;
    QTest::newRow("the probe names another endpoint, same MAC and serial") << true << false << true << false;
    QTest::newRow("no answer, same MAC and serial") << false << true << true << true;
    QTest::newRow("no answer, never read") << false << true << false << false;
  }
  void identityByDirectedProbe()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders, "never read, the probe names its endpoint",
                    "the probe names another endpoint, same MAC and serial");
    QFETCH(bool, answers);
    QFETCH(bool, sameEndpoint);
    QFETCH(bool, firstRead);
    QFETCH(bool, sent);
    Rig rig([](CameraSetup &c) {
      c.ip = u"127.0.0.5"_s; // apart from 127.0.0.1, which stands for the group
      c.onvif.endpointReference = false;
    });
    const quint16 discoveryPort = FixedPorts().udp();
    QVERIFY(discoveryPort != 0);
    // The camera's discovery on its own address; without it the probe meets a closed port.
    UdpChannel discovery;
    if (answers) {
      QVERIFY2(discovery.bindTo(QHostAddress(rig.camera->setup().ip), discoveryPort),
               qPrintable(discovery.errorString()));
      QObject::connect(&discovery, &UdpChannel::datagramReceived, &discovery,
                       [&](const QByteArray &d, const QHostAddress &from, quint16 port) {
                         for (const SimReply &r : rig.camera->receive(d, from, port))
                           discovery.sendTo(r.data, r.to, r.toPort);
                       });
    }
    TDevInfo listed = rig.listed();
    if (!sameEndpoint) {
      OnvifData::Values v = OnvifData::Of(listed.familyData)->values();
      v.endpoint = u"urn:uuid:0a0b0c0d-1111-4222-8333-000000000000"_s;
      listed.familyData = std::make_shared<const OnvifData>(v);
    }
    const WebResult<TDevInfo> read = ::readDetails(listed);
    QVERIFY(read.ok());
    const TDevInfo old = firstRead ? read.value : listed;
    TDevInfo changed = throughPane(read.value);
    changed.szName = "Hof";
    rig.camera->clearEvents();

    AppConfig config;
    DiscoveryEndpoints &e = config.endpoints;
    e.broadcastAddress = e.k5Group = e.onvifGroup = u"127.0.0.1"_s;
    e.onvifPort = discoveryPort;
    e.onvifLocalPort = e.onvifListenPort = 0;
    // Never opened: the set switches on the one socket its probe needs.
    SearchSession session(ListLayout::Finder, config);
    SetOperation op(session, 1000, WebSetters(roomyLimits()));
    QSignalSpy sentSignal(&op, &SetOperation::sent);
    QSignalSpy finished(&op, &SetOperation::finished);
    op.start(old, changed, u"admin"_s, QString::fromUtf8(kPassword), SetCaller::Finder);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    const auto result = finished.at(0).at(0).value<SetResult>();

    QCOMPARE(rig.sets(), sent ? QStringList{u"SetScopes"_s} : QStringList());
    QCOMPARE(result.outcome, sent ? SetOutcome::Acknowledged : SetOutcome::NotSent);
    if (!sent) {
      QVERIFY2(result.reason.contains(u"another device answers at this address"_s),
               qPrintable(result.reason));
      QCOMPARE(sentSignal.size(), 0);
    }
    if (answers) {
      // The probe reached the camera on its own address, and went out once.
      int probes = 0;
      for (const SimEvent &ev : rig.camera->events())
        probes += ev.kind == SimEvent::Kind::Received && ev.note.isEmpty() && ev.data.contains(":Probe>");
      QCOMPARE(probes, 2);
    }
    if (answers && !sameEndpoint)
      for (const SimEvent &ev : rig.camera->events())
        if (ev.kind != SimEvent::Kind::Received)
          QVERIFY2(ev.note.contains(u"(no account)"_s), qPrintable(ev.note));
  }

  // Only what the user edited and what differs goes out; what the record cannot hold (IPv6
  // gateways and DNS servers, further fixed addresses) goes back as it was.
  void onlyWhatWasAsked_data()
  {
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("edited"); // SetFields
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<Tweak>("expect"); // what the camera holds afterwards, applied to its setup before

    const Change name = [](TDevInfo &d, quint16) { d.szName = "Hof"; };
    const int all = int(AllSetFields());
    QTest::newRow("0.0.0.0 as DNS 2, name only") << Tweak([](CameraSetup &c) {
      c.dns2 = u"0.0.0.0"_s;
      c.onvif.listZeroDns = true;
    }) << name << all << QStringList{u"SetScopes"_s}
                                                 << Tweak([](CameraSetup &c) { c.name = u"Hof"_s; });
    QTest::newRow("IPv6 gateway and DNS kept") << Tweak([](CameraSetup &c) {
      c.onvif.ipv6Gateways = QStringList{u"fe80::1"_s};
      c.onvif.ipv6Dns = QStringList{u"2001:db8::53"_s};
    }) << Change([](TDevInfo &d, quint16) {
      d.szGateway = "127.0.0.250";
      d.szDnsServer = "127.0.0.63";
    }) << all << QStringList{u"SetDNS"_s, u"SetNetworkDefaultGateway"_s}
                                               << Tweak([](CameraSetup &c) {
                                                    c.gateway = u"127.0.0.250"_s;
                                                    c.dns1 = u"127.0.0.63"_s;
                                                  });
    QTest::newRow("further fixed address kept")
        << Tweak([](CameraSetup &c) { c.onvif.extraAddresses = QStringList{u"127.0.0.7/8"_s}; })
        << Change([](TDevInfo &d, quint16) { d.szSubMask = "255.255.255.0"; }) << all
        << QStringList{u"SetNetworkInterfaces"_s}
        << Tweak([](CameraSetup &c) { c.mask = u"255.255.255.0"_s; });
    QTest::newRow("dual interface: only the one holding the found address changes")
        << Tweak([](CameraSetup &c) { c.onvif.secondIp = u"127.0.0.4"_s; })
        << Change([](TDevInfo &d, quint16) { d.szSubMask = "255.255.255.0"; }) << all
        << QStringList{u"SetNetworkInterfaces"_s}
        << Tweak([](CameraSetup &c) { c.mask = u"255.255.255.0"_s; });
    // The device service stays on its port when the web port changes: the address still goes there.
    QTest::newRow("web port apart from the service, then the address") << Tweak([](CameraSetup &c) {
      c.onvif.servicePort = c.httpPort;
      c.httpPort = 80;
    }) << Change([](TDevInfo &d, quint16) {
      d.Port = 8081;
      d.szSubMask = "255.255.255.0";
    }) << all << QStringList{u"SetNetworkProtocols"_s, u"SetNetworkInterfaces"_s}
                                                                       << Tweak([](CameraSetup &c) {
                                                                            c.httpPort = 8081;
                                                                            c.mask = u"255.255.255.0"_s;
                                                                          });
    QTest::newRow("unedited fields stay") << Tweak() << Change([](TDevInfo &d, quint16 p) {
      d.szName = "Hof";
      d.szGateway = "127.0.0.250";
      d.szIP = "127.0.0.2";
      d.Port = p;
    }) << int(SetFields(SetField::Name)) << QStringList{u"SetScopes"_s}
                                          << Tweak([](CameraSetup &c) { c.name = u"Hof"_s; });
    QTest::newRow("mask edited, address as the camera has it")
        << Tweak() << Change([](TDevInfo &d, quint16) {
             d.szIP = "127.0.0.2";
             d.szSubMask = "255.255.255.0";
           })
        << int(SetFields(SetField::Mask)) << QStringList{u"SetNetworkInterfaces"_s}
        << Tweak([](CameraSetup &c) { c.mask = u"255.255.255.0"_s; });
  }
  void onlyWhatWasAsked()
  {
    QFETCH(Tweak, tweak);
    QFETCH(Change, change);
    QFETCH(int, edited);
    QFETCH(QStringList, sent);
    QFETCH(Tweak, expect);
    Rig rig(tweak);
    CameraSetup wanted = rig.onvif().setup();
    expect(wanted);
    const WebResult<TDevInfo> read = ::readDetails(rig.listed());
    QVERIFY(read.ok());
    TDevInfo changed = throughPane(read.value);
    change(changed, freePort());
    const Run run = runSet(read.value, changed, kPassword, false, roomyLimits(),
                           SetFields::fromInt(static_cast<unsigned>(edited)));
    QCOMPARE(run.result.outcome, SetOutcome::Acknowledged);
    QCOMPARE(rig.sets(), sent);
    const CameraSetup &now = rig.onvif().setup();
    QCOMPARE(now.name, wanted.name);
    QCOMPARE(now.ip, wanted.ip);
    QCOMPARE(now.mask, wanted.mask);
    QCOMPARE(now.gateway, wanted.gateway);
    QCOMPARE(now.dns1, wanted.dns1);
    QCOMPARE(now.dns2, wanted.dns2);
    QCOMPARE(now.httpPort, wanted.httpPort);
    QCOMPARE(now.onvif.ipv6Gateways, wanted.onvif.ipv6Gateways);
    QCOMPARE(now.onvif.ipv6Dns, wanted.onvif.ipv6Dns);
    QCOMPARE(now.onvif.extraAddresses, wanted.onvif.extraAddresses);
    QCOMPARE(now.onvif.secondIp, wanted.onvif.secondIp);
    QCOMPARE(now.onvif.servicePort, wanted.onvif.servicePort);
  }

  // A written Set whose connection closes without an answer may have been taken: it ends as no
  // answer (the camera is looked for), never as refused, and nothing after it is sent.
  void closedWithoutAnswer()
  {
    Rig rig;
    const WebResult<TDevInfo> read = ::readDetails(rig.listed());
    QVERIFY(read.ok());
    TDevInfo changed = throughPane(read.value);
    changed.szName = "Hof";
    changed.szGateway = "127.0.0.250";
    rig.onvif().mutableSetup().onvif.closeAfterSet = true;
    const Run run = runSet(read.value, changed);
    QCOMPARE(run.result.outcome, SetOutcome::NoAnswer);
    QVERIFY2(run.result.reason.contains(u"sent, the camera may have taken it"_s),
             qPrintable(run.result.reason));
    QCOMPARE(operations(run.result.steps), QStringList{u"SetScopes"_s});
    QCOMPARE(run.result.steps[0].outcome, SetOutcome::NoAnswer);
    QCOMPARE(rig.sets(), QStringList{u"SetScopes"_s});
    QCOMPARE(rig.onvif().setup().name, u"Hof"_s);
  }

  // The one set operation runs the family's setter from the web sets it is given.
  void throughSetOperation()
  {
    Rig rig([](CameraSetup &c) { c.onvif.rebootNeeded = true; });
    const TDevInfo listed = rig.listed();
    TDevInfo changed = throughPane(::readDetails(listed).value);
    changed.szName = "Hof";
    changed.IpAss = 1;

    AppConfig config;
    DiscoveryEndpoints &e = config.endpoints;
    // Loopback only; the session is never opened, nothing is searched.
    e.broadcastAddress = e.k5Group = e.onvifGroup = u"127.0.0.1"_s;
    SearchSession session(ListLayout::Finder, config);
    SetOperation op(session, 1000, WebSetters(roomyLimits()));
    int questions = 0;
    op.setRestartQuestion([&] {
      ++questions;
      return true;
    });
    QSignalSpy sent(&op, &SetOperation::sent);
    QSignalSpy finished(&op, &SetOperation::finished);
    op.start(listed, changed, u"admin"_s, QString::fromUtf8(kPassword), SetCaller::Finder);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    const auto result = finished.at(0).at(0).value<SetResult>();
    QCOMPARE(result.outcome, SetOutcome::Acknowledged);
    QCOMPARE(operations(result.steps),
             (QStringList{u"SetScopes"_s, u"SetNetworkInterfaces"_s, u"SystemReboot"_s}));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(questions, 1);
    QCOMPARE(rig.onvif().setup().name, u"Hof"_s);
    QVERIFY(rig.onvif().setup().dhcp);
    QCOMPARE(rig.onvif().reboots(), 1);
  }
};

QTEST_GUILESS_MAIN(TestOnvifSet)
#include "tst_onvifset.moc"
