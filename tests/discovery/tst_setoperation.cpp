#include "core/AppConfig.h"
#include "core/Families.h"
#include "discovery/codecs/W4Codec.h"
#include "discovery/codecs/WsdCodec.h"
#include "discovery/search/SearchSession.h"
#include "discovery/search/UdpChannel.h"
#include "discovery/search/W4Family.h"
#include "discovery/set/SetOperation.h"
#include "sim/FixedPorts.h"
#include "tests/support/FamilySockets.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SetOutcome)
Q_DECLARE_METATYPE(SetCaller)

// A stand-in web setter: records what it was given, ends as the test says.
struct FakeWebSetter final : WebSetter
{
  struct Seen
  {
    TDevInfo old, changed;
    SetFields edited;
    QString user, password;
    bool cancelled = false;
    std::optional<bool> restartAnswer;
  };
  std::shared_ptr<Seen> seen;
  SetResult result;
  Hooks hooks;
  QObject life; // its timers end with it

  FakeWebSetter(std::shared_ptr<Seen> s, SetResult r) : seen(std::move(s)), result(std::move(r)) {}
  void start(const TDevInfo &old, const TDevInfo &changed, SetFields edited, const QString &user,
             const QString &password, Hooks h) override
  {
    *seen = {old, changed, edited, user, password, false, std::nullopt};
    hooks = std::move(h);
    // As a real one: its requests leave and end on the event loop.
    QTimer::singleShot(10, &life, [this] {
      if (seen->cancelled)
        return;
      hooks.sent();
      seen->restartAnswer = hooks.confirmRestart();
      hooks.done(result);
    });
  }
  void cancel() override { seen->cancelled = true; }
};

// A stand-in web setter that first asks which endpoints answer a directed probe at its host,
// then ends with what it heard as its reason.
struct ProbingWebSetter final : WebSetter
{
  Hooks hooks;
  void start(const TDevInfo &old, const TDevInfo &, SetFields, const QString &, const QString &,
             Hooks h) override
  {
    hooks = std::move(h);
    hooks.probeEndpoints(old.szIP, [this](const QStringList &heard) {
      SetResult r;
      r.outcome = SetOutcome::NothingToSend;
      r.reason = heard.join(u' ');
      hooks.done(r);
    });
  }
  void cancel() override {}
};

// The one set operation on loopback: a whole search session whose every query goes to one
// stand-in camera socket, which records what arrives and answers where a family answers.
class TestSetOperation : public QObject
{
  Q_OBJECT

  static constexpr int kAnswerMs = 300;
  static inline const W4Codec::ScrambleKey kKey{1, 2, 3, 4, 5, 6, 7, 8};

  struct Rig
  {
    UdpChannel camera{UdpChannel::kLargeBufferSize};
    QList<QByteArray> got;
    QList<quint16> fromPort;
    AppConfig config;
    std::unique_ptr<SearchSession> session;

    // tweak: changes to the loopback configuration before the session is made.
    explicit Rig(const std::function<void(AppConfig &)> &tweak = {})
    {
      if (!camera.bind(0))
        return;
      DiscoveryEndpoints &e = config.endpoints;
      e.broadcastAddress = u"127.0.0.1"_s;
      e.k5Group = e.onvifGroup = u"127.0.0.1"_s; // unicast stand-in: loopback carries no multicast
      e.k8RemotePort = e.k9RemotePort = e.wRemotePort = e.w4RemotePort = e.k5GroupPort = e.onvifPort =
          camera.localPort();
      e.k8LocalPort = e.k9LocalPort = e.wLocalPort = e.w4ReceivePort = e.k5SendPort = e.onvifListenPort = 0;
      e.w4SendPort = FixedPorts().udp();
      config.w4ScrambleKey = kKey;
      config.setAnswerTimeoutMs = kAnswerMs;
      if (tweak)
        tweak(config);
      session = std::make_unique<SearchSession>(ListLayout::Finder, config);
      session->open(); // the K5 group cannot be joined on 127.0.0.1; its sender still works
      QObject::connect(&camera, &UdpChannel::datagramReceived, &camera,
                       [this](const QByteArray &d, const QHostAddress &, quint16 port) {
                         got.append(d);
                         fromPort.append(port);
                       });
    }
    void answer(NamedSocket to, const QByteArray &d)
    {
      camera.sendTo(d, QHostAddress::LocalHost, SocketOf(*session, to).localPort());
    }
    static SetResult failure(const QString &why)
    {
      SetResult r;
      r.reason = why;
      return r;
    }
    // Runs one set to its end; the result, and whether finished() came from inside start().
    SetResult run(const TDevInfo &old, const TDevInfo &n, const QString &user, const QString &pwd,
                  SetCaller caller = SetCaller::Finder, const std::function<void()> &camSide = {})
    {
      SetOperation op(*session, config.setAnswerTimeoutMs);
      QSignalSpy finished(&op, &SetOperation::finished);
      op.start(old, n, user, pwd, caller);
      if (!finished.isEmpty())
        return failure(u"finished inside start()"_s);
      if (camSide)
        camSide();
      if (!finished.wait(5000))
        return failure(u"no result"_s);
      return finished.takeFirst().at(0).value<SetResult>();
    }
  };

  static TDevInfo camera(int type)
  {
    TDevInfo d;
    d.nDevType = type;
    d.szMac = "00:11:22:33:44:55";
    d.szMultiIP = "K5DEV1"; // K5's device ID
    d.szIP = "127.0.0.1";
    d.szSubMask = "255.255.255.0";
    d.szGateway = "127.0.0.254";
    d.szDnsServer = "127.0.0.53";
    d.szDnsServer2 = "127.0.0.54";
    d.szName = "cam";
    d.Port = 80;
    return d;
  }

private Q_SLOTS:
  void initTestCase() { qRegisterMetaType<SetResult>(); }

  void outcomes_data()
  {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("change");
    QTest::addColumn<QByteArray>("answer"); // empty: the camera stays silent
    QTest::addColumn<SetOutcome>("outcome");
    QTest::addColumn<int>("datagrams");
    QTest::newRow("K8 sent, never answered")
        << int(FamilyType::K8) << true << QByteArray() << SetOutcome::Sent << 1;
    QTest::newRow("W sent, never answered")
        << int(FamilyType::W) << true << QByteArray() << SetOutcome::Sent << 1;
    QTest::newRow("K5 sent, never answered")
        << int(FamilyType::K5) << true << QByteArray() << SetOutcome::Sent << 1;
    QTest::newRow("K5 with nothing changed")
        << int(FamilyType::K5) << false << QByteArray() << SetOutcome::NothingToSend << 0;
    QTest::newRow("K9 accepted") << int(FamilyType::K9) << true << QByteArray("CTP/1.0 200 OK\r\n\r\n")
                                 << SetOutcome::Acknowledged << 1;
    QTest::newRow("K9 wrong password")
        << int(FamilyType::K9) << true << QByteArray("CTP/1.0 401 Unauthorized\r\n\r\n")
        << SetOutcome::Refused << 1;
    QTest::newRow("K9 silent") << int(FamilyType::K9) << true << QByteArray() << SetOutcome::NoAnswer << 1;
    QTest::newRow("W4 account accepted: settings follow")
        << int(FamilyType::W4) << true << QByteArray("IMAGIAREPLY,3,success") << SetOutcome::Acknowledged
        << 2;
    QTest::newRow("W4 silent: settings never leave")
        << int(FamilyType::W4) << true << QByteArray() << SetOutcome::NoAnswer << 1;
    QTest::newRow("unknown family") << 99 << true << QByteArray() << SetOutcome::NotSent << 0;
  }

  void outcomes()
  {
    QFETCH(int, type);
    QFETCH(bool, change);
    QFETCH(QByteArray, answer);
    QFETCH(SetOutcome, outcome);
    QFETCH(int, datagrams);
    Rig rig;
    QVERIFY(rig.session);
    const TDevInfo old = camera(type);
    TDevInfo n = old;
    if (change)
      n.szName = "renamed";
    const NamedSocket answerTo = type == FamilyType::W4 ? Sock::W4Receiver : Sock::K9;
    const SetResult r = rig.run(old, n, u"admin"_s, u"pw"_s, SetCaller::Finder, [&] {
      if (!answer.isEmpty()) {
        QTRY_COMPARE(rig.got.size(), 1);
        rig.answer(answerTo, answer);
      }
    });
    QVERIFY2(r.outcome == outcome, qPrintable(r.reason));
    QVERIFY2(!r.reason.isEmpty(), "every result says what happened");
    QTest::qWait(50); // nothing further arrives after the result
    QCOMPARE(rig.got.size(), datagrams);
    if (type == FamilyType::W4)
      QVERIFY2(!static_cast<W4Family *>(rig.session->family(FamilyType::W4))->isSettingsPending(),
               "the password-bearing command is wiped either way");
    if (outcome == SetOutcome::Acknowledged && type == FamilyType::K9)
      QVERIFY(r.replyText.startsWith(u"CTP/1.0 200 OK"_s));
  }

  void accountRulesPerCaller_data()
  {
    QTest::addColumn<int>("type");
    QTest::addColumn<SetCaller>("caller");
    QTest::addColumn<QByteArray>("onWire");
    QTest::addColumn<QByteArray>("notOnWire");
    // The finder trims the W account and takes K5's as typed; the wizard trims every account.
    QTest::newRow("finder W trims") << int(FamilyType::W) << SetCaller::Finder << QByteArray("admin")
                                    << QByteArray(" admin");
    QTest::newRow("finder K5 as typed")
        << int(FamilyType::K5) << SetCaller::Finder << QByteArray(" admin ") << QByteArray();
    QTest::newRow("wizard K5 trimmed") << int(FamilyType::K5) << SetCaller::Wizard
                                       << QByteArray("Basic admin:pw\r\n") << QByteArray(" admin ");
    QTest::newRow("finder K9 trims the password")
        << int(FamilyType::K9) << SetCaller::Finder << QByteArray("-pswd pw\r\n") << QByteArray(" pw ");
  }

  void accountRulesPerCaller()
  {
    QFETCH(int, type);
    QFETCH(SetCaller, caller);
    QFETCH(QByteArray, onWire);
    QFETCH(QByteArray, notOnWire);
    Rig rig;
    const TDevInfo old = camera(type);
    TDevInfo n = old;
    n.szName = "renamed";
    rig.run(old, n, u" admin "_s, u" pw "_s, caller);
    QTRY_VERIFY(!rig.got.isEmpty());
    QByteArray all;
    for (const QByteArray &d : std::as_const(rig.got))
      all += d;
    QVERIFY2(all.contains(onWire), all.constData());
    if (!notOnWire.isEmpty())
      QVERIFY2(!all.contains(notOnWire), all.constData());
  }

  void failedSendIsNotReportedAsSent()
  {
    // Port 0 cannot be sent to: the system refuses the datagram, as it does on a dead route.
    Rig rig([](AppConfig &c) { c.endpoints.k8RemotePort = c.endpoints.wRemotePort = 0; });
    for (int type : {int(FamilyType::K8), int(FamilyType::W)}) {
      const TDevInfo old = camera(type);
      TDevInfo n = old;
      n.szIP = "127.0.0.9";
      const SetResult r = rig.run(old, n, u"admin"_s, u"pw"_s);
      QCOMPARE(r.outcome, SetOutcome::NotSent);
      QVERIFY(!r.reason.isEmpty());
    }
    QTest::qWait(50);
    QCOMPARE(rig.got.size(), 0);
  }

  void w4WithoutKeyIsRefusedAtOnce()
  {
    Rig rig([](AppConfig &c) { c.w4ScrambleKey.reset(); });
    const TDevInfo old = camera(FamilyType::W4);
    TDevInfo n = old;
    n.szIP = "127.0.0.9";
    const SetResult r = rig.run(old, n, u"admin"_s, u"pw"_s);
    QCOMPARE(r.outcome, SetOutcome::NotSent);
    QVERIFY2(r.reason.contains(u"W4ScrambleKey"_s), qPrintable(r.reason));
    QVERIFY2(!r.reason.contains(u"pw"_s), "no password in a message");
    QTest::qWait(50);
    QCOMPARE(rig.got.size(), 0);
  }

  void wizardSwitchesTheFamilysSocketsForTheCall()
  {
    Rig rig;
    for (NamedSocket c : {Sock::K8, Sock::K9, Sock::W4Sender, Sock::W4Receiver, Sock::K5Sender})
      SocketOf(*rig.session, c).close();

    TDevInfo old = camera(FamilyType::K8);
    TDevInfo n = old;
    n.szIP = "127.0.0.9";
    QCOMPARE(rig.run(old, n, {}, {}, SetCaller::Wizard).outcome, SetOutcome::Sent);
    QVERIFY(!IsActive(*rig.session, Sock::K8));

    old = camera(FamilyType::K9);
    n = old;
    n.szIP = "127.0.0.9";
    QCOMPARE(rig.run(old, n, u"admin"_s, u"pw"_s, SetCaller::Wizard).outcome, SetOutcome::NoAnswer);
    QVERIFY2(IsActive(*rig.session, Sock::K9), "K9 stays on for its late status reply");

    // W4: the send socket goes off after the first command, yet the settings command still
    // leaves from the W4 send port when the camera's success answer comes.
    old = camera(FamilyType::W4);
    n = old;
    n.szIP = "127.0.0.9";
    rig.got.clear();
    rig.fromPort.clear();
    const SetResult r = rig.run(old, n, u"admin"_s, u"pw"_s, SetCaller::Wizard, [&] {
      QTRY_COMPARE(rig.got.size(), 1);
      QVERIFY(!IsActive(*rig.session, Sock::W4Sender));
      QVERIFY(IsActive(*rig.session, Sock::W4Receiver));
      rig.answer(Sock::W4Receiver, "IMAGIAREPLY,3,success");
    });
    QCOMPARE(r.outcome, SetOutcome::Acknowledged);
    QTRY_COMPARE(rig.got.size(), 2);
    QCOMPARE(rig.fromPort[1], rig.config.endpoints.w4SendPort);
    QCOMPARE(rig.fromPort[0], rig.config.endpoints.w4SendPort);
  }

  void finderBindsASocketThatIsOffInsteadOfSendingFromAnyPort()
  {
    Rig rig;
    SocketOf(*rig.session, Sock::K9).close();
    const TDevInfo old = camera(FamilyType::K9);
    TDevInfo n = old;
    n.szIP = "127.0.0.9";
    const SetResult r = rig.run(old, n, u"admin"_s, u"pw"_s, SetCaller::Finder, [&] {
      QTRY_COMPARE(rig.got.size(), 1);
      rig.answer(Sock::K9, "CTP/1.0 200 OK\r\n\r\n");
    });
    QCOMPARE(r.outcome, SetOutcome::Acknowledged);
    QCOMPARE(rig.fromPort[0], SocketOf(*rig.session, Sock::K9).localPort());
  }

  // A set awaiting its answer names the socket the answer comes through (the wizard keeps it
  // open when it leaves its list page), only while it waits; a family that never answers
  // names none.
  void answerSocketIsNamedWhileTheSetWaits_data()
  {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("answerChannel"); // index into Sock::kAll; -1: none
    QTest::newRow("K9: its status reply") << int(FamilyType::K9) << 3;
    QTest::newRow("W4: the account answer") << int(FamilyType::W4) << 6;
    QTest::newRow("K8: no answer") << int(FamilyType::K8) << -1;
    QTest::newRow("K5: no answer") << int(FamilyType::K5) << -1;
  }

  void answerSocketIsNamedWhileTheSetWaits()
  {
    QFETCH(int, type);
    QFETCH(int, answerChannel);
    Rig rig;
    SetOperation op(*rig.session, kAnswerMs);
    QSignalSpy finished(&op, &SetOperation::finished);
    const TDevInfo old = camera(type);
    TDevInfo n = old;
    n.szIP = "127.0.0.9";
    op.start(old, n, u"admin"_s, u"pw"_s, SetCaller::Wizard);
    for (int i = 0; i < int(std::size(Sock::kAll)); ++i)
      QCOMPARE(op.listensOn(SocketOf(*rig.session, Sock::kAll[i])), i == answerChannel);
    QVERIFY(finished.wait(5000)); // the stand-in camera stays silent
    for (NamedSocket c : Sock::kAll)
      QVERIFY(!op.listensOn(SocketOf(*rig.session, c)));
  }

  // Each family of the table searches, sets and is counted exactly once in a session.
  void everyFamilyIsRegisteredOnce()
  {
    Rig rig;
    for (const FamilyInfo &f : AllFamilies()) {
      FamilySearch *search = rig.session->family(f.nDevType);
      QVERIFY2(search, f.code);
      QCOMPARE(&search->info(), &f);
    }
    QVERIFY(!rig.session->family(0));
  }

  // Only a family with late details is asked for them; a list without one says so at once
  // (the command-line tool would otherwise wait for an answer that never comes).
  void lateDetailsAreAskedOnlyWhereAFamilyHasThem()
  {
    Rig rig;
    QSignalSpy queried(rig.session.get(), &SearchSession::detailsQueried);
    QVERIFY(!rig.session->queryDetails({camera(FamilyType::K9), camera(FamilyType::W4)}));
    QTest::qWait(50);
    QCOMPARE(rig.got.size(), 0);
    QVERIFY(rig.session->queryDetails({camera(FamilyType::K9), camera(FamilyType::K8)}));
    QVERIFY(queried.wait(5000));
    QCOMPARE(rig.got.size(), 3); // the K8 camera's three detail queries
  }

  void cancelledRunReportsNothing()
  {
    Rig rig;
    SetOperation op(*rig.session, kAnswerMs);
    QSignalSpy finished(&op, &SetOperation::finished);
    const TDevInfo old = camera(FamilyType::K9);
    TDevInfo n = old;
    n.szIP = "127.0.0.9";
    op.start(old, n, u"admin"_s, u"pw"_s, SetCaller::Finder);
    QVERIFY(op.isRunning());
    op.cancel();
    QVERIFY(!op.isRunning());
    QTest::qWait(kAnswerMs + 100);
    QCOMPARE(finished.size(), 0);
  }

  // A family that sets over its web server goes through the setter it is given: no datagram
  // leaves, the account arrives as the caller's rules make it, the restart question is the
  // caller's, and the setter's steps come back whole.
  void aWebSetRunsThroughItsSetter()
  {
    Rig rig;
    auto seen = std::make_shared<FakeWebSetter::Seen>();
    SetResult steps;
    steps.outcome = SetOutcome::Failed;
    steps.reason = u"the camera refused a setting"_s;
    steps.steps = {{u"SetDNS"_s, SetOutcome::Acknowledged, {}},
                   {u"SetNetworkDefaultGateway"_s, SetOutcome::Failed, u"bad"_s}};
    int madeFor = 0;
    SetOperation op(*rig.session, kAnswerMs, [&](int type) -> std::unique_ptr<WebSetter> {
      madeFor = type;
      return std::make_unique<FakeWebSetter>(seen, steps);
    });
    int asked = 0;
    op.setRestartQuestion([&] { return ++asked > 0; });
    QSignalSpy sent(&op, &SetOperation::sent), finished(&op, &SetOperation::finished);
    const TDevInfo old = camera(FamilyType::ONVIF);
    TDevInfo n = old;
    n.szIP = "127.0.0.9";
    op.start(old, n, u" admin "_s, u" pw "_s, SetCaller::Wizard);
    QVERIFY(finished.isEmpty());
    QVERIFY(finished.wait(5000));
    QCOMPARE(madeFor, int(FamilyType::ONVIF));
    QCOMPARE(seen->changed.szIP, QByteArray("127.0.0.9"));
    QCOMPARE(seen->user, u"admin"_s); // the wizard trims
    QCOMPARE(seen->password, u"pw"_s);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(asked, 1);
    QCOMPARE(seen->restartAnswer, std::optional<bool>(true));
    const SetResult r = finished.takeFirst().at(0).value<SetResult>();
    QCOMPARE(r.outcome, SetOutcome::Failed);
    QCOMPARE(r.steps.size(), 2);
    QCOMPARE(r.steps[1].text, u"bad"_s);
    QCOMPARE(rig.got.size(), 0); // nothing over the family's datagram sockets
  }

  // A web set's directed probe goes out through the family's query socket, switched on for it
  // where the wizard had its sockets off, and kept on (listensOn) while its answer may come;
  // the answer names the endpoint the camera's match gives.
  void aWebSetsProbeIsHeardWithTheSocketsOff()
  {
    Rig rig;
    const NamedSocket query{FamilyType::ONVIF, FamilySocket::Query};
    rig.session->setAllActive(false);
    SetOperation op(*rig.session, kAnswerMs, [](int) { return std::make_unique<ProbingWebSetter>(); });
    QSignalSpy finished(&op, &SetOperation::finished);
    op.start(camera(FamilyType::ONVIF), camera(FamilyType::ONVIF), u"admin"_s, u"pw"_s, SetCaller::Wizard);
    QTRY_COMPARE(rig.got.size(), 2);
    QVERIFY(op.listensOn(SocketOf(*rig.session, query)));
    // The wizard leaving its list page keeps what the set listens on.
    rig.session->setAllActive(false, [&](const UdpChannel &s) { return op.listensOn(s); });
    QVERIFY(SocketOf(*rig.session, query).isActive());
    const WsdCodec::ParseResult probe = WsdCodec::Parse(rig.got.last());
    QVERIFY(probe.ok());
    const QString match =
        u"<?xml version='1.0' encoding='UTF-8'?><s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'"
        " xmlns:a='http://schemas.xmlsoap.org/ws/2004/08/addressing'"
        " xmlns:d='http://schemas.xmlsoap.org/ws/2005/04/discovery'><s:Header>"
        "<a:Action>http://schemas.xmlsoap.org/ws/2005/04/discovery/ProbeMatches</a:Action>"
        "<a:MessageID>urn:uuid:0c5e1a42-1111-2222-3333-444455556666</a:MessageID><a:RelatesTo>"_s +
        probe.message->messageId +
        u"</a:RelatesTo></s:Header><s:Body><d:ProbeMatches><d:ProbeMatch><a:EndpointReference>"
        "<a:Address>urn:uuid:cam-1</a:Address></a:EndpointReference>"
        "<d:XAddrs>http://127.0.0.1/onvif/device_service</d:XAddrs><d:MetadataVersion>1</d:MetadataVersion>"
        "</d:ProbeMatch></d:ProbeMatches></s:Body></s:Envelope>"_s;
    rig.answer(query, match.toUtf8());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.takeFirst().at(0).value<SetResult>().reason, u"urn:uuid:cam-1"_s);
    QVERIFY(!op.listensOn(SocketOf(*rig.session, query)));
  }

  // Without a setter for the family nothing is sent, and that is said; a cancelled web set
  // stops its setter and reports nothing.
  void aWebSetWithoutSetterOrCancelled()
  {
    Rig rig;
    const TDevInfo old = camera(FamilyType::ONVIF);
    TDevInfo n = old;
    n.szName = "new";
    QCOMPARE(rig.run(old, n, u"admin"_s, u"pw"_s).outcome, SetOutcome::NotSent);

    auto seen = std::make_shared<FakeWebSetter::Seen>();
    SetOperation op(*rig.session, kAnswerMs, [&](int) {
      return std::make_unique<FakeWebSetter>(seen, SetResult{.outcome = SetOutcome::Acknowledged});
    });
    QSignalSpy finished(&op, &SetOperation::finished);
    op.start(old, n, u"admin"_s, u"pw"_s, SetCaller::Finder);
    op.cancel();
    QVERIFY(seen->cancelled);
    QTest::qWait(200);
    QCOMPARE(finished.size(), 0);
  }
};

QTEST_GUILESS_MAIN(TestSetOperation)
#include "tst_setoperation.moc"
