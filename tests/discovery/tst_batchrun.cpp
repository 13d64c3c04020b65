#include "core/Families.h"
#include "core/OnvifData.h"
#include "discovery/search/FamilySearch.h"
#include "discovery/search/SearchSession.h"
#include "discovery/set/BatchPlan.h"
#include "discovery/set/BatchRun.h"
#include "sim/FixedPorts.h"
#include "sim/Simulator.h"
#include "tests/support/UnderWine.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(BatchState)
Q_DECLARE_METATYPE(SimFamily)

namespace {

// The password is the one the simulated camera expects. The default matches admin(); a test passes
// another to get a refusal.
CameraSetup cam(SimFamily family, const QString &id, const QString &ip, const QString &password = u"admin"_s)
{
  CameraSetup s = DefaultSetup(family);
  s.id = id;
  s.name = u"cam "_s + ip;
  s.ip = ip;
  s.mask = u"255.255.255.0"_s;
  s.gateway = u"127.0.0.1"_s;
  s.password = password;
  return s;
}

// A reader that stands in for a family's account read: tells what the test says.
struct FakeReader final : AccountReader
{
  AccountReader::Result result;
  // Context of the timer in start(): if the reader is destroyed before the 10 ms are over, the
  // pending call is dropped instead of reaching a dead object.
  QObject life;
  int *started;
  FakeReader(AccountReader::Result r, int *count) : result(std::move(r)), started(count) {}
  void start(const TDevInfo &listed, const QString &, const QString &,
             std::function<void(const Result &)> done) override
  {
    ++*started;
    if (result.outcome == SetOutcome::Acknowledged) {
      // Only the name comes from the test. The rest stays as listed, so the set that follows still
      // describes the listed camera.
      TDevInfo read = listed;
      read.szName = result.record.szName;
      result.record = read;
    }
    QTimer::singleShot(10, &life, [this, done] { done(result); });
  }
  void cancel() override {}
};

// A web set that only notes what it was asked to send and takes it.
struct NotingSetter final : WebSetter
{
  std::vector<SetFields> *edited;
  QObject life;
  explicit NotingSetter(std::vector<SetFields> *e) : edited(e) {}
  void start(const TDevInfo &, const TDevInfo &, SetFields fields, const QString &, const QString &,
             Hooks hooks) override
  {
    edited->push_back(fields);
    QTimer::singleShot(10, &life, [hooks] {
      hooks.sent();
      hooks.done(SetResult{.outcome = SetOutcome::Acknowledged,
                           .steps = {{u"SetScopes"_s, SetOutcome::Acknowledged, {}}}});
    });
  }
  void cancel() override {}
};

// Simulated cameras of four families on loopback addresses, and a session searching them.
struct Rig
{
  // Declared before the session and so destroyed after it: the cameras are still there while the
  // session goes away.
  std::unique_ptr<Simulator> sim;
  std::unique_ptr<SearchSession> session;
  AppConfig config;

  // Leaves session null when the simulator does not start, so a test checks it first and prints
  // the simulator's error.
  explicit Rig(const QList<CameraSetup> &cameras)
  {
    FixedPorts ports;
    SimConfig s;
    s.cameras = cameras;
    // Port 0 leaves the choice to the simulator. The ports it took are read back with port(),
    // which has to wait until start() has succeeded.
    s.ports = {{SimFamily::K9, 0}, {SimFamily::K8, 0}, {SimFamily::W, 0}, {SimFamily::W4, 0}};
    // Chosen beforehand, unlike the others, because both sides need it: the simulator replies to
    // this port and the session receives on it.
    s.w4ReplyPort = ports.udp();
    sim = std::make_unique<Simulator>(s);
    if (!sim->start())
      return;
    DiscoveryEndpoints &e = config.endpoints;
    e.broadcastAddress = u"127.0.0.1"_s;
    e.k5Group = e.onvifGroup = u"127.0.0.1"_s;
    e.k9RemotePort = sim->port(SimFamily::K9);
    e.k8RemotePort = sim->port(SimFamily::K8);
    e.wRemotePort = sim->port(SimFamily::W);
    e.w4RemotePort = sim->port(SimFamily::W4);
    e.k5GroupPort = e.onvifPort = ports.udp(); // nobody there
    e.k8LocalPort = e.k9LocalPort = e.wLocalPort = e.k5SendPort = e.k5ListenPort = e.onvifListenPort = 0;
    e.w4SendPort = ports.udp();
    e.w4ReceivePort = s.w4ReplyPort;
    config.w4ScrambleKey = kDefaultW4Key;
    config.setAnswerTimeoutMs = 1000;
    session = std::make_unique<SearchSession>(ListLayout::Finder, config);
    session->open();
    session->startTimer(250);
  }

  // Returns nothing on a timeout, so callers check the size before they index. The sort compares
  // text, not numbers; it gives numeric order as long as the last parts of a test's addresses have
  // equally many digits (.21 comes before .30, but .100 would come before .21).
  std::vector<TDevInfo> listed(int expected)
  {
    std::vector<TDevInfo> out;
    if (!QTest::qWaitFor([&] { return session->list().count() >= expected; }, 10000))
      return out;
    for (int i = 0; i < session->list().count(); ++i)
      out.push_back(*session->list().record(i));
    // List order by address, as a user would see them sorted.
    std::sort(out.begin(), out.end(), [](const TDevInfo &a, const TDevInfo &b) { return a.szIP < b.szIP; });
    return out;
  }

  std::unique_ptr<BatchRun> run(AccountReaderMaker readers = {}, WebSetterMaker setters = {})
  {
    auto r = std::make_unique<BatchRun>(*session, config.setAnswerTimeoutMs, std::move(setters),
                                        std::move(readers));
    r->setConfirmWindowMs(5000);
    return r;
  }

  QString ipOf(int index) const { return sim->camera(index)->setup().ip; }
};

// K8 has no entry, yet the first test expects its K8 camera to be confirmed: a row of that family
// runs without an account.
QHash<int, BatchAccount> admin()
{
  QHash<int, BatchAccount> a;
  for (int family : {FamilyType::K9, FamilyType::W, FamilyType::W4, FamilyType::K5})
    a.insert(family, {u"admin"_s, u"admin"_s});
  return a;
}

QList<BatchState> states(const BatchRun &run)
{
  QList<BatchState> out;
  for (const BatchRowResult &r : run.results()) {
    out.append(r.state);
  }
  return out;
}

} // namespace

Q_DECLARE_METATYPE(BatchChange)

class TestBatchRun : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void setsEachCameraInTurnAndConfirmsIt()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    // K9 acknowledges; K8 and W say nothing and are confirmed by the search; W4 accepts the
    // account and is listed afresh only at the end. One K9 camera has another password.
    Rig rig({cam(SimFamily::K9, u"02:53:49:4D:00:01"_s, u"127.0.0.21"_s),
             cam(SimFamily::K8, u"02:53:49:38:00:02"_s, u"127.0.0.22"_s),
             cam(SimFamily::W, u"SIMW000000003"_s, u"127.0.0.23"_s),
             cam(SimFamily::W4, u"02:53:49:34:00:04"_s, u"127.0.0.24"_s),
             cam(SimFamily::K9, u"02:53:49:4D:00:05"_s, u"127.0.0.30"_s, u"other"_s)});
    QVERIFY2(rig.session, qPrintable(rig.sim->errorString()));
    const std::vector<TDevInfo> cams = rig.listed(5);
    QCOMPARE(cams.size(), 5u);
    std::vector<QString> used;
    used.reserve(cams.size());
    for (const TDevInfo &c : cams)
      used.push_back(QString::fromLatin1(c.szIP));
    const std::vector<BatchEntry> plan = PlanBatch(
        cams, {u"127.0.0.22"_s, u"255.255.255.0"_s, u"127.0.0.1"_s, u"127.0.0.53"_s, {}, {}, u"Door-{n}"_s},
        used, {});
    std::unique_ptr<BatchRun> run = rig.run();
    QSignalSpy finished(run.get(), &BatchRun::finished);
    QSignalSpy sendingEnded(run.get(), &BatchRun::sendingEnded);
    // Rows 0 and 4 are K9 cameras, whose status reply does not name the camera.
    int maxAtOnce = 0;
    bool k9Together = false;
    connect(run.get(), &BatchRun::rowChanged, this, [&](int) {
      const auto underWay = [&](std::size_t i) {
        const BatchState s = run->results()[i].state;
        return s == BatchState::Sending || s == BatchState::Reading;
      };
      int atOnce = 0;
      for (std::size_t i = 0; i < run->results().size(); ++i)
        atOnce += underWay(i);
      maxAtOnce = std::max(maxAtOnce, atOnce);
      k9Together = k9Together || (underWay(0) && underWay(4));
    });
    run->start(plan, admin());
    QVERIFY(finished.wait(30000));
    QCOMPARE(sendingEnded.size(), 1);
    QVERIFY(!k9Together);   // one K9 camera after the other
    QCOMPARE(maxAtOnce, 4); // one of each family at once

    // .22 to .24 and .30 are listed: skipped.
    const QStringList planned{u"127.0.0.25"_s, u"127.0.0.26"_s, u"127.0.0.27"_s, u"127.0.0.28"_s,
                              u"127.0.0.29"_s};
    // W's set carries no name, so no reply shows the one asked for: sent, not confirmed.
    QCOMPARE(states(*run), (QList{BatchState::Confirmed, BatchState::Confirmed, BatchState::Sent,
                                  BatchState::Confirmed, BatchState::Refused}));
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(QString::fromLatin1(run->results()[std::size_t(i)].sentTo.szIP), planned[i]);
      QCOMPARE(rig.ipOf(i), planned[i]);
      // The W family's set carries no name.
      if (i != 2)
        QCOMPARE(rig.sim->camera(i)->setup().name, u"Door-%1"_s.arg(i + 1));
    }
    QCOMPARE(rig.ipOf(4), u"127.0.0.30"_s);
  }

  // The family table says which families answer a set without naming the camera; the batch
  // sets their cameras one at a time by it. It must agree with the search objects that wait
  // for such an answer.
  void unnamedAnswersAreTheFamiliesThatAnswerSets()
  {
    Rig rig({});
    QVERIFY2(rig.session, qPrintable(rig.sim->errorString()));
    for (const FamilyInfo &f : AllFamilies()) {
      const FamilySearch *search = rig.session->family(f.nDevType);
      QVERIFY2(search, f.code);
      QVERIFY2(f.setAnswerUnnamed == search->answersSet(), f.code);
    }
  }

  void confirmsOnlyWhatALaterReplyShows_data()
  {
    QTest::addColumn<SimFamily>("family");
    QTest::addColumn<QString>("password"); // the camera's; the batch sends "admin"
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<BatchState>("expected");
    QTest::addColumn<QString>("why");
    // A silent family that refused the account still answers searches with its old values.
    QTest::newRow("port only, account refused") << SimFamily::W << u"other"_s << u"port"_s << u"8080"_s
                                                << BatchState::Sent << u"no search reply since"_s;
    QTest::newRow("name only, account refused") << SimFamily::W << u"other"_s << u"name"_s << u"Gate"_s
                                                << BatchState::Sent << u"no search reply since"_s;
    QTest::newRow("port only, taken")
        << SimFamily::W << u"admin"_s << u"port"_s << u"8080"_s << BatchState::Confirmed << QString();
    QTest::newRow("name only, taken")
        << SimFamily::K8 << QString() << u"name"_s << u"Gate"_s << BatchState::Confirmed << QString();
    QTest::newRow("DNS only, taken") << SimFamily::K8 << QString() << u"dns1"_s << u"127.0.0.53"_s
                                     << BatchState::Confirmed << QString();
    // W's reply tells one DNS server only: a change to the second one cannot be confirmed.
    QTest::newRow("a field the reply does not tell")
        << SimFamily::W << u"admin"_s << u"dns2"_s << u"127.0.0.54"_s << BatchState::Sent
        << u"does not tell the DNS servers"_s;
  }

  void confirmsOnlyWhatALaterReplyShows()
  {
    QFETCH(SimFamily, family);
    QFETCH(QString, password);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(BatchState, expected);
    QFETCH(QString, why);
    const QString id = family == SimFamily::W ? u"SIMW000000007"_s : u"02:53:49:38:00:07"_s;
    Rig rig({cam(family, id, u"127.0.0.37"_s, password)});
    QVERIFY2(rig.session, qPrintable(rig.sim->errorString()));
    const std::vector<TDevInfo> cams = rig.listed(1);
    QCOMPARE(cams.size(), 1u);
    BatchEntry e;
    e.camera = cams[0];
    const std::pair<const char *, std::optional<QString> BatchChange::*> fields[] = {
        {"port", &BatchChange::httpPort},
        {"name", &BatchChange::name},
        {"dns1", &BatchChange::dns1},
        {"dns2", &BatchChange::dns2}};
    for (const auto &[name, member] : fields)
      if (field == QLatin1StringView(name))
        e.change.*member = value;
    std::unique_ptr<BatchRun> run = rig.run();
    run->setConfirmWindowMs(3000);
    QSignalSpy finished(run.get(), &BatchRun::finished);
    run->start({e}, admin());
    QVERIFY(finished.wait(30000));
    QCOMPARE(states(*run), QList{expected});
    QVERIFY2(run->results()[0].why.contains(why), qPrintable(run->results()[0].why));
  }

  void aReplyFromBeforeTheSetDoesNotConfirm()
  {
    // The list already shows the port the batch sets (the batch's copy is older), and the
    // camera refuses the account: only replies from before the set show that port.
    CameraSetup setup = cam(SimFamily::W, u"SIMW000000008"_s, u"127.0.0.38"_s, u"other"_s);
    setup.httpPort = 8080;
    Rig rig({setup});
    QVERIFY2(rig.session, qPrintable(rig.sim->errorString()));
    const std::vector<TDevInfo> cams = rig.listed(1);
    QCOMPARE(cams.size(), 1u);
    rig.session->stopTimer();
    BatchEntry e;
    e.camera = cams[0];
    e.camera.Port = 80;
    e.change.httpPort = u"8080"_s;
    std::unique_ptr<BatchRun> run = rig.run();
    run->setConfirmWindowMs(1000);
    QSignalSpy finished(run.get(), &BatchRun::finished);
    run->start({e}, admin());
    QVERIFY(finished.wait(30000));
    QCOMPARE(states(*run), QList{BatchState::Sent});
    QCOMPARE(rig.sim->camera(0)->setup().httpPort, quint16(8080));
  }

  void cancelStopsBeforeTheNextCamera()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    Rig rig({cam(SimFamily::K9, u"02:53:49:4D:00:01"_s, u"127.0.0.41"_s),
             cam(SimFamily::K9, u"02:53:49:4D:00:02"_s, u"127.0.0.42"_s),
             cam(SimFamily::K9, u"02:53:49:4D:00:03"_s, u"127.0.0.43"_s)});
    QVERIFY2(rig.session, qPrintable(rig.sim->errorString()));
    const std::vector<TDevInfo> cams = rig.listed(3);
    QCOMPARE(cams.size(), 3u);
    std::vector<BatchEntry> plan =
        PlanBatch(cams, {u"127.0.0.60"_s, u"255.255.255.0"_s, {}, {}, {}, {}, {}}, {u"127.0.0.41"_s}, {});
    std::unique_ptr<BatchRun> run = rig.run();
    QSignalSpy finished(run.get(), &BatchRun::finished);
    connect(run.get(), &BatchRun::rowChanged, this, [&](int row) {
      if (row == 0 && run->results()[0].state == BatchState::Sending)
        run->cancel();
    });
    run->start(plan, admin());
    QVERIFY(finished.wait(30000));
    // The set under way ran to its end; the cameras after it never had their turn.
    QCOMPARE(states(*run), (QList{BatchState::Confirmed, BatchState::NotStarted, BatchState::NotStarted}));
    QCOMPARE(rig.ipOf(0), u"127.0.0.60"_s);
    QCOMPARE(rig.ipOf(1), u"127.0.0.42"_s);
    QCOMPARE(rig.ipOf(2), u"127.0.0.43"_s);
  }

  // Stopped once every camera had its turn, the wait for search replies ends at once: a camera
  // they have not shown yet stays sent, not confirmed, and says why.
  void cancelEndsTheWaitForConfirmation()
  {
    Rig rig({cam(SimFamily::W, u"SIMW000000001"_s, u"127.0.0.44"_s)});
    QVERIFY2(rig.session, qPrintable(rig.sim->errorString()));
    const std::vector<TDevInfo> cams = rig.listed(1);
    QCOMPARE(cams.size(), 1u);
    // No search reply can come now: only the stop ends the wait.
    rig.session->stopTimer();
    std::vector<BatchEntry> plan =
        PlanBatch(cams, {u"127.0.0.61"_s, u"255.255.255.0"_s, {}, {}, {}, {}, {}}, {u"127.0.0.44"_s}, {});
    std::unique_ptr<BatchRun> run = rig.run();
    run->setConfirmWindowMs(60000);
    QSignalSpy finished(run.get(), &BatchRun::finished);
    QSignalSpy sendingEnded(run.get(), &BatchRun::sendingEnded);
    run->start(plan, admin());
    QVERIFY(sendingEnded.wait(30000));
    QVERIFY(run->isRunning());
    QCOMPARE(states(*run), QList{BatchState::Sent});
    run->cancel();
    QCOMPARE(finished.size(), 1);
    QVERIFY(!run->isRunning());
    QCOMPARE(states(*run), QList{BatchState::Sent});
    QCOMPARE(run->results()[0].why, u"the wait for its confirmation was stopped"_s);
    QTRY_COMPARE(rig.ipOf(0), u"127.0.0.61"_s); // sent, and taken: only nothing confirmed it
  }

  void readsFirstWhereTheFamilyNeedsTheAccount()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    // A read that tells another name: the set starts from it. A refused read sends nothing.
    Rig rig({cam(SimFamily::K9, u"02:53:49:4D:00:01"_s, u"127.0.0.71"_s),
             cam(SimFamily::K9, u"02:53:49:4D:00:02"_s, u"127.0.0.72"_s)});
    QVERIFY2(rig.session, qPrintable(rig.sim->errorString()));
    const std::vector<TDevInfo> cams = rig.listed(2);
    QCOMPARE(cams.size(), 2u);
    std::vector<BatchEntry> plan = PlanBatch(cams, {u"127.0.0.80"_s, u"255.255.255.0"_s, {}, {}, {}, {}, {}},
                                             {u"127.0.0.71"_s, u"127.0.0.72"_s}, {});
    int reads = 0;
    AccountReaderMaker readers = [&](int) -> std::unique_ptr<AccountReader> {
      AccountReader::Result r;
      r.outcome = reads == 0 ? SetOutcome::Acknowledged : SetOutcome::Refused;
      r.record.szName = "as read";
      r.why = u"the camera refused the user name or password"_s;
      return std::make_unique<FakeReader>(r, &reads);
    };
    std::unique_ptr<BatchRun> run = rig.run(readers);
    QSignalSpy finished(run.get(), &BatchRun::finished);
    run->start(plan, admin());
    QVERIFY(finished.wait(30000));
    QCOMPARE(reads, 2);
    QCOMPARE(states(*run), (QList{BatchState::Confirmed, BatchState::Refused}));
    QCOMPARE(rig.sim->camera(0)->setup().name, u"as read"_s);
    QCOMPARE(rig.ipOf(0), u"127.0.0.80"_s);
    QCOMPARE(rig.ipOf(1), u"127.0.0.72"_s);
    for (const SimEvent &e : rig.sim->camera(1)->events())
      QVERIFY(e.kind != SimEvent::Kind::Applied && e.kind != SimEvent::Kind::Refused);
  }

  // A camera set one request per setting is asked for the settings its row changes, and no
  // other: a value the row leaves alone is never sent back over what the camera has by then.
  void webSetsSendOnlyWhatTheRowChanges_data()
  {
    QTest::addColumn<BatchChange>("change");
    QTest::addColumn<int>("edited");
    BatchChange name, address, portAndDns;
    name.name = u"Door"_s;
    address.ip = u"127.0.0.90"_s;
    address.mask = u"255.255.255.0"_s; // as it was
    portAndDns.dns2 = u"127.0.0.53"_s;
    portAndDns.httpPort = u"8081"_s;
    QTest::newRow("name") << name << int(SetFields(SetField::Name));
    QTest::newRow("address (from DHCP), the mask as it was")
        << address << int(SetField::Address | SetField::Dhcp);
    QTest::newRow("port and second DNS server") << portAndDns << int(SetField::Dns | SetField::Port);
  }
  void webSetsSendOnlyWhatTheRowChanges()
  {
    QFETCH(BatchChange, change);
    QFETCH(int, edited);
    Rig rig({});
    QVERIFY2(rig.session, qPrintable(rig.sim->errorString()));
    TDevInfo cam;
    cam.nDevType = FamilyType::ONVIF;
    cam.szIP = "127.0.0.91";
    cam.szSubMask = "255.255.255.0";
    cam.szGateway = cam.szDnsServer = cam.szDnsServer2 = "0.0.0.0";
    cam.Port = 80;
    cam.IpAss = 1;
    cam.szName = "Gate";
    OnvifData::Values onvif;
    onvif.endpoint = u"urn:uuid:0a0b0c0d-1111-4222-8333-444455556666"_s;
    cam.familyData = std::make_shared<const OnvifData>(onvif);
    BatchEntry entry;
    entry.camera = cam;
    entry.change = change;
    int reads = 0;
    std::vector<SetFields> asked;
    std::unique_ptr<BatchRun> run = rig.run(
        [&](int) -> std::unique_ptr<AccountReader> {
          return std::make_unique<FakeReader>(
              AccountReader::Result{.outcome = SetOutcome::Acknowledged, .record = cam}, &reads);
        },
        [&](int) -> std::unique_ptr<WebSetter> { return std::make_unique<NotingSetter>(&asked); });
    QSignalSpy finished(run.get(), &BatchRun::finished);
    QHash<int, BatchAccount> accounts = admin();
    accounts.insert(FamilyType::ONVIF, {u"admin"_s, u"admin"_s});
    run->start({entry}, accounts);
    QVERIFY(finished.wait(30000));
    QCOMPARE(reads, 1);
    QCOMPARE(asked.size(), 1u);
    QCOMPARE(int(asked.front()), edited);
  }

  void cameraWithoutAPlanOrAccountIsNotSent()
  {
    Rig rig({cam(SimFamily::W4, u"02:53:49:34:00:01"_s, u"127.0.0.91"_s)});
    QVERIFY2(rig.session, qPrintable(rig.sim->errorString()));
    const std::vector<TDevInfo> cams = rig.listed(1);
    QCOMPARE(cams.size(), 1u);
    // The same camera is planned twice from .254, the last host address under this mask. The first
    // entry takes it and the second finds none left, as .255 is the broadcast address.
    std::vector<BatchEntry> plan =
        PlanBatch({cams[0], cams[0]}, {u"127.0.0.254"_s, u"255.255.255.0"_s, {}, {}, {}, {}, {}}, {}, {});
    std::unique_ptr<BatchRun> run = rig.run();
    QSignalSpy finished(run.get(), &BatchRun::finished);
    // Row 0 has an address but no account; row 1 lacks the address as well. The run must still
    // signal finished although it sends nothing.
    run->start(plan, {});
    QVERIFY(finished.wait(10000));
    QCOMPARE(states(*run), (QList{BatchState::NotSent, BatchState::NotSent}));
    QVERIFY(run->results()[0].why.contains(u"account"_s));
    QVERIFY(run->results()[1].why.contains(u"no free address"_s));
    QCOMPARE(rig.ipOf(0), u"127.0.0.91"_s);
  }
};

QTEST_MAIN(TestBatchRun)
#include "tst_batchrun.moc"
