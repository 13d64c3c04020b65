#include "core/AppConfig.h"
#include "core/Families.h"
#include "core/OnvifData.h"
#include "discovery/codecs/WsdCodec.h"
#include "discovery/list/DeviceList.h"
#include "discovery/search/OnvifFamily.h"
#include "discovery/search/UdpChannel.h"
#include "tests/support/UnderWine.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// A discovery message as a camera (or another host) sends it; `body` is the Body's content.
QByteArray envelope(const QString &action, const QString &relatesTo, const QString &body,
                    const QString &messageId = u"urn:uuid:0c5e1a42-1111-2222-3333-444455556666"_s)
{
  QString header = u"<a:Action>"_s + action + u"</a:Action><a:MessageID>"_s + messageId + u"</a:MessageID>"_s;
  if (!relatesTo.isEmpty())
    header += u"<a:RelatesTo>"_s + relatesTo + u"</a:RelatesTo>"_s;
  return (u"<?xml version='1.0' encoding='UTF-8'?>"
          "<s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'"
          " xmlns:a='http://schemas.xmlsoap.org/ws/2004/08/addressing'"
          " xmlns:d='http://schemas.xmlsoap.org/ws/2005/04/discovery'"
          " xmlns:nv='http://www.onvif.org/ver10/network/wsdl'"
          " xmlns:pr='http://schemas.xmlsoap.org/ws/2006/02/devprof'>"
          "<s:Header>"_s +
          header + u"</s:Header><s:Body>"_s + body + u"</s:Body></s:Envelope>"_s)
      .toUtf8();
}

QString endpoint(const QString &address, const QString &types, const QString &xaddrs,
                 const QString &name = u"Gate%20%E5%8C%97"_s)
{
  QString e = u"<a:EndpointReference><a:Address>"_s + address + u"</a:Address></a:EndpointReference>"_s;
  if (!types.isEmpty())
    e += u"<d:Types>"_s + types + u"</d:Types>"_s;
  e += u"<d:Scopes>onvif://www.onvif.org/name/"_s + name +
       u" onvif://www.onvif.org/hardware/HC-1</d:Scopes>"_s;
  if (!xaddrs.isEmpty())
    e += u"<d:XAddrs>"_s + xaddrs + u"</d:XAddrs>"_s;
  return e + u"<d:MetadataVersion>1</d:MetadataVersion>"_s;
}

const QString kCamera = u"urn:uuid:cam-1"_s;
const QString kXAddrs = u"http://[fe80::1]/onvif/device_service http://192.0.2.7:8080/onvif/device_service"_s;
const QString kHello = u"http://schemas.xmlsoap.org/ws/2005/04/discovery/Hello"_s;
const QString kBye = u"http://schemas.xmlsoap.org/ws/2005/04/discovery/Bye"_s;
const QString kMatches = u"http://schemas.xmlsoap.org/ws/2005/04/discovery/ProbeMatches"_s;
// Loopback hosts standing for a camera on this PC's network and a host on no network of it.
const QHostAddress kInside(u"127.0.0.1"_s);
const QHostAddress kOutside(u"127.0.0.2"_s);

QString serviceAt(const QHostAddress &host)
{
  return u"http://"_s + host.toString() + u"/onvif/device_service"_s;
}

QByteArray hello(const QString &camera, const QString &xaddrs)
{
  return envelope(kHello, {},
                  u"<d:Hello>"_s + endpoint(camera, u"nv:NetworkVideoTransmitter"_s, xaddrs) +
                      u"</d:Hello>"_s,
                  u"urn:uuid:"_s + QUuid::createUuid().toString(QUuid::WithoutBraces));
}

QByteArray bye(const QString &camera)
{
  return envelope(kBye, {},
                  u"<d:Bye><a:EndpointReference><a:Address>"_s + camera +
                      u"</a:Address></a:EndpointReference></d:Bye>"_s);
}

QByteArray match(const QString &relatesTo, const QString &camera, const QString &xaddrs)
{
  return envelope(kMatches, relatesTo,
                  u"<d:ProbeMatches><d:ProbeMatch>"_s +
                      endpoint(camera, u"nv:NetworkVideoTransmitter"_s, xaddrs) +
                      u"</d:ProbeMatch></d:ProbeMatches>"_s,
                  u"urn:uuid:"_s + QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// A host of its own on loopback, at the port where the family sends its probes: counts the
// probes that reach it and announces from its own address.
struct Host
{
  UdpChannel socket{UdpChannel::kLargeBufferSize};
  QList<QByteArray> probes;

  bool bind(const QHostAddress &address, quint16 port)
  {
    QObject::connect(&socket, &UdpChannel::datagramReceived, &socket,
                     [this](const QByteArray &d, const QHostAddress &, quint16) { probes.append(d); });
    return socket.bindTo(address, port);
  }
};

} // namespace

// The standard cameras' search on loopback: a stand-in camera socket receives the probes and
// answers them; announcements go to the family's listener.
class TestOnvifSearch : public QObject
{
  Q_OBJECT

  struct Rig
  {
    UdpChannel camera{UdpChannel::kLargeBufferSize};
    QList<QByteArray> probes;
    QList<quint16> probePorts;
    DiscoveryEndpoints endpoints;
    AppConfig config;
    DeviceList list;
    QSet<quint32> attached{kInside.toIPv4Address()}; // this PC's networks and search targets
    std::unique_ptr<OnvifFamily> family;

    Rig()
    {
      if (!camera.bindTo(kInside, 0))
        return;
      endpoints.onvifGroup = u"127.0.0.1"_s; // loopback carries no multicast
      endpoints.onvifPort = camera.localPort();
      endpoints.onvifListenPort = 0;
      family = std::make_unique<OnvifFamily>(
          FamilyContext{list, endpoints, config, [this](quint32 a) { return attached.contains(a); }});
      family->bind(FamilySocket::Query);
      family->bind(FamilySocket::Reply);
      QObject::connect(&camera, &UdpChannel::datagramReceived, &camera,
                       [this](const QByteArray &d, const QHostAddress &, quint16 port) {
                         probes.append(d);
                         probePorts.append(port);
                       });
    }
    // The message ids of the probes received so far.
    QStringList probeIds() const
    {
      QStringList ids;
      for (const QByteArray &p : probes)
        if (const auto r = WsdCodec::Parse(p); r.ok() && r.message->kind == WsdCodec::Kind::Probe)
          ids.append(r.message->messageId);
      return ids;
    }
    void answer(const QByteArray &d) { camera.sendTo(d, QHostAddress::LocalHost, probePorts.value(0)); }
    void announce(const QByteArray &d, UdpChannel *from = nullptr)
    {
      (from ? *from : camera)
          .sendTo(d, QHostAddress::LocalHost, family->socket(FamilySocket::Reply).localPort());
    }
    // A camera listed from its answer to a cycle's probe, at `host`.
    bool listAt(const QString &camera, const QHostAddress &host)
    {
      const qsizetype before = probes.size();
      family->search();
      if (!QTest::qWaitFor([&] { return probes.size() >= before + 2; }))
        return false;
      answer(match(probeIds().last(), camera, serviceAt(host)));
      return QTest::qWaitFor([&] { return rowAt(camera, host) >= 0; });
    }
    int rowAt(const QString &camera, const QHostAddress &host) const
    {
      for (int i : list.findAll(FamilyType::ONVIF, camera.toUtf8()))
        if (list.record(i)->szIP == host.toString().toLatin1())
          return i;
      return -1;
    }
  };

private Q_SLOTS:
  // Every cycle probes once per camera type, each probe with its own id.
  void probesOncePerType()
  {
    Rig rig;
    QVERIFY(rig.family);
    rig.family->search();
    QTRY_COMPARE(rig.probes.size(), 2);
    QList<QList<WsdCodec::QName>> types;
    for (const QByteArray &p : rig.probes)
      types.append(WsdCodec::Parse(p).message->matches.value(0).types);
    QCOMPARE(types,
             (QList<QList<WsdCodec::QName>>{{WsdCodec::NetworkVideoTransmitter()}, {WsdCodec::Device()}}));
    const QStringList ids = rig.probeIds();
    QCOMPARE(ids.size(), 2);
    QVERIFY(ids[0] != ids[1] && ids[0].startsWith(u"urn:uuid:"_s));
  }

  // A match counts only as the answer to one of our recent probes; it becomes one row, keyed by
  // its endpoint reference, at its first IPv4 service address, with its name from the scopes.
  void matchesToOurProbesBecomeRows()
  {
    Rig rig;
    rig.family->search();
    QTRY_COMPARE(rig.probes.size(), 2);
    const QString match = u"<d:ProbeMatches><d:ProbeMatch>"_s +
                          endpoint(kCamera, u"nv:NetworkVideoTransmitter"_s, kXAddrs) +
                          u"</d:ProbeMatch></d:ProbeMatches>"_s;
    const QString action = u"http://schemas.xmlsoap.org/ws/2005/04/discovery/ProbeMatches"_s;

    rig.answer(envelope(action, u"urn:uuid:not-ours"_s, match));
    rig.answer(envelope(action, {}, match));
    QTest::qWait(100);
    QCOMPARE(rig.list.count(), 0);

    rig.answer(envelope(action, rig.probeIds()[0], match));
    rig.answer(envelope(action, rig.probeIds()[1], match)); // both probes matched: still one row
    QTRY_COMPARE(rig.list.count(), 1);
    QTest::qWait(50);
    QCOMPARE(rig.list.count(), 1);
    const TDevInfo &rec = *rig.list.record(0);
    QCOMPARE(rec.nDevType, FamilyType::ONVIF);
    QCOMPARE(rec.szIP, "192.0.2.7");
    QCOMPARE(rec.Port, 8080);
    QCOMPARE(rec.szName, u"Gate 北"_s.toUtf8()); // a standard camera's texts are UTF-8 on the record
    const OnvifData *data = OnvifData::Of(rec.familyData);
    QVERIFY(data);
    QCOMPARE(data->values().endpoint, kCamera);
    QCOMPARE(data->values().servicePath, u"/onvif/device_service"_s);
    QCOMPARE(data->values().hardware, u"HC-1"_s);
    QCOMPARE(rig.list.row(0).caption, "ONVIF");
  }

  // A search by address sends hundreds of probes a second, each with its own id: a camera that
  // answers the cycle's group probe late (cameras wait up to half a second), or a routed one
  // behind a slow link, still counts; an id that was never sent does not.
  void matchesCountWhileTheSweepProbesOn()
  {
    Rig rig;
    rig.family->search();
    const int sweptAddresses = 500;
    for (int i = 0; i < sweptAddresses; ++i)
      QCOMPARE(rig.family->unicastQuery(QHostAddress::LocalHost), 2);
    const int sent = 2 + 2 * sweptAddresses;
    QTRY_COMPARE_WITH_TIMEOUT(rig.probes.size(), sent, 10000);
    const QStringList ids = rig.probeIds();
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), sent);

    const QString action = u"http://schemas.xmlsoap.org/ws/2005/04/discovery/ProbeMatches"_s;
    auto answer = [&](const QString &relatesTo, const QString &camera) {
      rig.answer(envelope(action, relatesTo,
                          u"<d:ProbeMatches><d:ProbeMatch>"_s +
                              endpoint(camera, u"nv:NetworkVideoTransmitter"_s, kXAddrs) +
                              u"</d:ProbeMatch></d:ProbeMatches>"_s));
    };
    answer(ids.last().chopped(1), u"urn:uuid:forged"_s); // a near-miss of one of ours
    answer(ids.first(), kCamera);                        // the group probe, hundreds of probes ago
    answer(ids[sent / 2], u"urn:uuid:cam-2"_s);
    QTRY_COMPARE(rig.list.count(), 2);
    QTest::qWait(50);
    QCOMPARE(rig.list.count(), 2);
  }

  // A camera answers every cycle with the same bytes but for its ids; a repeat is taken without
  // reading it again, yet only as the answer to a probe of ours, and a repeat that says
  // something else (another address of the same length) is read and rewrites the row.
  void repeatedAnswersAreCheckedLikeTheFirst()
  {
    Rig rig;
    const QString action = u"http://schemas.xmlsoap.org/ws/2005/04/discovery/ProbeMatches"_s;
    auto answer = [&](const QString &relatesTo, int sequence, const QString &xaddrs) {
      rig.answer(envelope(action, relatesTo,
                          u"<d:ProbeMatches><d:ProbeMatch>"_s +
                              endpoint(kCamera, u"nv:NetworkVideoTransmitter"_s, xaddrs) +
                              u"</d:ProbeMatch></d:ProbeMatches>"_s,
                          u"urn:uuid:0c5e1a42-1111-2222-3333-%1"_s.arg(sequence, 12, 10, QLatin1Char('0'))));
    };
    for (int cycle = 0; cycle < 2; ++cycle) {
      rig.family->search();
      QTRY_COMPARE(rig.probes.size(), 2 * (cycle + 1));
    }
    const QStringList ids = rig.probeIds();
    answer(ids[0], 1, kXAddrs);
    answer(ids[1], 2, kXAddrs); // the second reads the same: the repeat is learned
    QTRY_COMPARE(rig.list.count(), 1);
    QTest::qWait(50);

    rig.list.clear();
    QString notOurs = ids[3];
    notOurs.replace(notOurs.size() - 4, 4, u"ffff"_s); // the same length, never sent
    answer(notOurs, 3, kXAddrs);
    QTest::qWait(100);
    QCOMPARE(rig.list.count(), 0);
    answer(ids[2], 4, kXAddrs);
    QTRY_COMPARE(rig.list.count(), 1);
    QCOMPARE(rig.list.record(0)->szIP, "192.0.2.7");

    // Another address in the same cycle is a second camera with the same endpoint reference.
    QString moved = kXAddrs;
    moved.replace(u"192.0.2.7:"_s, u"192.0.2.8:"_s);
    answer(ids[3], 5, moved);
    QTRY_COMPARE(rig.list.count(), 2);
    QCOMPARE(rig.list.record(1)->szIP, "192.0.2.8");
  }

  // Announcements: a camera's Hello lists it, a Hello without service addresses is asked where
  // they are, a host of another kind is never a camera, and a Bye from the camera's address
  // takes the row at once.
  void announcements()
  {
    Rig rig;
    // A host of another kind is asked nothing either.
    rig.announce(hello(u"urn:uuid:pc"_s, {}).replace("nv:NetworkVideoTransmitter", "pr:Device"));
    rig.announce(envelope(kHello, {},
                          u"<d:Hello>"_s +
                              endpoint(u"urn:uuid:pc"_s, u"pr:Device"_s, u"http://192.0.2.9:5357/x"_s) +
                              u"</d:Hello>"_s));
    rig.announce(hello(kCamera, serviceAt(kInside)));
    QTRY_COMPARE(rig.list.count(), 1);
    QCOMPARE(OnvifData::Of(rig.list.record(0)->familyData)->values().endpoint, kCamera);

    rig.announce(hello(u"urn:uuid:cam-2"_s, {}));
    QTRY_COMPARE(rig.probes.size(), 2); // the directed probe, once per type, to the announcer
    QTest::qWait(50);
    QCOMPARE(rig.probes.size(), 2);
    QCOMPARE(rig.list.count(), 1);

    rig.announce(bye(kCamera));
    QTRY_COMPARE(rig.list.count(), 0);
  }

  // A camera that changes what its reply says at its address (its port, its name) rewrites its
  // row, which keeps a lifetime; the same reply again changes nothing.
  void aRowChangesWithItsReply()
  {
    Rig rig;
    auto announce = [&](const QString &xaddrs, const QString &name) {
      rig.announce(envelope(kHello, {},
                            u"<d:Hello>"_s +
                                endpoint(kCamera, u"nv:NetworkVideoTransmitter"_s, xaddrs, name) +
                                u"</d:Hello>"_s));
    };
    announce(kXAddrs, u"Gate"_s);
    QTRY_COMPARE(rig.list.count(), 1);
    announce(u"http://192.0.2.7/onvif/device_service"_s, u"Gate"_s);
    QTRY_COMPARE(rig.list.record(0)->Port, 80);
    announce(u"http://192.0.2.7/onvif/device_service"_s, u"Hall"_s);
    QTRY_COMPARE(rig.list.record(0)->szName, "Hall");
    QCOMPARE(rig.list.count(), 1);
    QCOMPARE(rig.list.record(0)->szIP, "192.0.2.7");
    // The rewritten row lives on like a fresh one: the next tick does not age it out.
    QCOMPARE(rig.list.age(), 0);
    QCOMPARE(rig.list.count(), 1);
  }

  // A flood of Hellos without service addresses, half from this PC's network and half from a
  // host on none of its networks: each cycle brings at most one probe pair per endpoint and
  // kDirectedPairsPerCycle pairs in all, never one to the outside host; the next cycle may
  // probe again, within the same limits.
  void helloFloodIsBounded_data()
  {
    QTest::addColumn<int>("endpoints");
    QTest::addColumn<int>("pairsPerCycle");
    QTest::newRow("5,000 endpoints") << 5000 << OnvifFamily::kDirectedPairsPerCycle;
    QTest::newRow("one endpoint 5,000 times") << 1 << 1;
  }
  void helloFloodIsBounded()
  {
    QFETCH(int, endpoints);
    QFETCH(int, pairsPerCycle);
    Rig rig;
    QVERIFY(rig.family);
    Host outside;
    SKIP_UNDER_WINE(kWineLoopbackBound); // the outside host takes the camera's port on 127.0.0.2
    QVERIFY2(outside.bind(kOutside, rig.endpoints.onvifPort), qPrintable(outside.socket.errorString()));
    const int hellos = 5000;
    for (int cycle = 0; cycle < 2; ++cycle) {
      const qsizetype before = rig.probes.size();
      for (int i = 0; i < hellos; ++i) {
        rig.announce(hello(u"urn:uuid:spoofed-%1"_s.arg(i % endpoints), {}),
                     i % 2 ? &outside.socket : nullptr);
        if (i % 200 == 199) // lets the listener keep up, so most of the flood is read
          QTest::qWait(1);
      }
      QTRY_COMPARE_WITH_TIMEOUT(rig.probes.size() - before, 2 * pairsPerCycle, 10000);
      QTest::qWait(300);
      QCOMPARE(rig.probes.size() - before, 2 * pairsPerCycle);
      QCOMPARE(outside.probes.size(), 0);
      QCOMPARE(rig.list.count(), 0);
      rig.family->search(); // the group probe, and the next cycle's limits
      QTRY_COMPARE(rig.probes.size() - before, 2 * pairsPerCycle + 2);
    }
  }

  // The probe a set sends to check who answers at the found address goes there alone; its
  // answer, once and after the wait, names only what that address said in reply to this pair:
  // not a reply to the cycle's group probe, not one from another host.
  void endpointProbeHearsOnlyItsAddress()
  {
    Rig rig;
    QVERIFY(rig.family);
    Host outside;
    SKIP_UNDER_WINE(kWineLoopbackBound); // the outside host takes the camera's port on 127.0.0.2
    QVERIFY2(outside.bind(kOutside, rig.endpoints.onvifPort), qPrintable(outside.socket.errorString()));
    rig.family->search();
    QTRY_COMPARE(rig.probes.size(), 2);
    const QString groupProbe = rig.probeIds().last();
    QList<QStringList> answers;
    rig.family->probeEndpoints(kInside, [&](const QStringList &heard) { answers.append(heard); });
    QTRY_COMPARE(rig.probes.size(), 4);
    const QStringList pair = rig.probeIds().mid(2);
    rig.answer(match(groupProbe, u"urn:uuid:earlier"_s, serviceAt(kInside)));
    outside.socket.sendTo(match(pair[0], u"urn:uuid:elsewhere"_s, serviceAt(kOutside)),
                          QHostAddress::LocalHost, rig.probePorts.value(0));
    for (const QString &id : pair) // a camera listing both types answers both probes
      rig.answer(match(id, kCamera, serviceAt(kInside)));
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 10000);
    QCOMPARE(answers[0], QStringList{kCamera});
    QCOMPARE(outside.probes.size(), 0);
    QTest::qWait(200);
    QCOMPARE(answers.size(), 1);
  }

  // That probe keeps a Hello's limits: none to a host off this PC's networks and search
  // targets, none once the cycle's pairs are spent (the answer is then none, at once); the
  // next cycle may probe again.
  void endpointProbeKeepsTheLimits_data()
  {
    QTest::addColumn<bool>("spent"); // false: the host is one the family may not probe
    QTest::newRow("a host off this PC's networks") << false;
    QTest::newRow("the cycle's pairs spent by Hellos") << true;
  }
  void endpointProbeKeepsTheLimits()
  {
    QFETCH(bool, spent);
    Rig rig;
    QVERIFY(rig.family);
    Host outside;
    SKIP_UNDER_WINE(kWineLoopbackBound); // the outside host takes the camera's port on 127.0.0.2
    QVERIFY2(outside.bind(kOutside, rig.endpoints.onvifPort), qPrintable(outside.socket.errorString()));
    if (spent) {
      for (int i = 0; i < OnvifFamily::kDirectedPairsPerCycle; ++i)
        rig.announce(hello(u"urn:uuid:hello-%1"_s.arg(i), {}));
      QTRY_COMPARE_WITH_TIMEOUT(rig.probes.size(), 2 * OnvifFamily::kDirectedPairsPerCycle, 10000);
    }
    const qsizetype before = rig.probes.size();
    QList<QStringList> answers;
    rig.family->probeEndpoints(spent ? kInside : kOutside,
                               [&](const QStringList &heard) { answers.append(heard); });
    QTRY_COMPARE(answers.size(), 1);
    QCOMPARE(answers[0], QStringList());
    QTest::qWait(200);
    QCOMPARE(rig.probes.size(), before);
    QCOMPARE(outside.probes.size(), 0);

    rig.family->search();
    rig.family->probeEndpoints(kInside, [&](const QStringList &heard) { answers.append(heard); });
    QTRY_COMPARE(rig.probes.size(), before + 4);
  }

  // A listed camera claimed from another address, by a Hello with or without service addresses:
  // the row stays, the listed address is asked (once a cycle), the new one is not. A Bye counts
  // only from the listed address.
  void announcementsNeverMoveOrRemoveAListedCamera()
  {
    Rig rig;
    Host outside;
    SKIP_UNDER_WINE(kWineLoopbackBound); // the outside host takes the camera's port on 127.0.0.2
    QVERIFY2(outside.bind(kOutside, rig.endpoints.onvifPort), qPrintable(outside.socket.errorString()));
    rig.attached.insert(kOutside.toIPv4Address()); // even a host the family may probe
    QVERIFY(rig.listAt(kCamera, kInside));
    const qsizetype before = rig.probes.size();
    rig.announce(hello(kCamera, serviceAt(kOutside)), &outside.socket);
    rig.announce(hello(kCamera, {}), &outside.socket);
    rig.announce(
        hello(kCamera, u"http://192.0.2.50/onvif/device_service"_s)); // from the camera's own address
    rig.announce(bye(kCamera), &outside.socket);
    QTRY_COMPARE(rig.probes.size() - before, 2);
    QTest::qWait(200);
    QCOMPARE(rig.probes.size() - before, 2);
    QCOMPARE(outside.probes.size(), 0);
    QCOMPARE(rig.list.count(), 1);
    QCOMPARE(rig.list.record(0)->szIP, "127.0.0.1");

    rig.announce(bye(kCamera));
    QTRY_COMPARE(rig.list.count(), 0);
  }

  // An answer to our probe from a new address for a listed camera: the row stays while the
  // listed address is asked directly. Its answer makes the new address a second camera; its
  // silence for kMoveCycles cycles means the camera moved, and the row follows it.
  void aNewAddressIsCheckedBeforeTheRowMoves_data()
  {
    QTest::addColumn<bool>("listedAnswers");
    QTest::newRow("listed address answers: a second camera") << true;
    QTest::newRow("listed address silent: the camera moved") << false;
  }
  void aNewAddressIsCheckedBeforeTheRowMoves()
  {
    QFETCH(bool, listedAnswers);
    Rig rig;
    QVERIFY(rig.listAt(kCamera, kInside));
    rig.family->search(); // a new cycle, which the listed address has not answered yet
    QTRY_COMPARE(rig.probes.size(), 4);
    rig.answer(match(rig.probeIds().last(), kCamera, serviceAt(kOutside)));
    QTRY_COMPARE(rig.probes.size(), 6); // the pair to the listed address
    QTest::qWait(50);
    QCOMPARE(rig.list.count(), 1);
    QCOMPARE(rig.list.record(0)->szIP, "127.0.0.1");
    if (listedAnswers) {
      rig.answer(match(rig.probeIds().last(), kCamera, serviceAt(kInside)));
      QTRY_COMPARE(rig.list.count(), 2);
    }
    for (int cycle = 0; cycle < OnvifFamily::kMoveCycles; ++cycle)
      rig.family->search();
    QCOMPARE(rig.list.count(), listedAnswers ? 2 : 1);
    const int moved = rig.rowAt(kCamera, kOutside);
    QVERIFY(moved >= 0);
    QCOMPARE(rig.list.record(moved)->sharesIdentityWith, listedAnswers ? "127.0.0.1" : "");
    QCOMPARE(rig.rowAt(kCamera, kInside), listedAnswers ? 0 : -1);
  }

  // Cloned firmware: two cameras answer one cycle's probe with one endpoint reference. Each gets
  // a row, the second marked with the first one's address; when one of them stops answering its
  // row ages out on its own and the other is left unmarked.
  void camerasSharingAnEndpointGetARowEach_data()
  {
    QTest::addColumn<QString>("staying");
    QTest::newRow("the second stops answering") << u"127.0.0.1"_s;
    QTest::newRow("the first stops answering") << u"192.0.2.8"_s;
  }
  void camerasSharingAnEndpointGetARowEach()
  {
    QFETCH(QString, staying);
    Rig rig;
    rig.family->search();
    QTRY_COMPARE(rig.probes.size(), 2);
    const QString id = rig.probeIds().last();
    rig.answer(match(id, kCamera, serviceAt(kInside)));
    rig.answer(match(id, kCamera, u"http://192.0.2.8/onvif/device_service"_s));
    QTRY_COMPARE(rig.list.count(), 2);
    QCOMPARE(rig.list.record(0)->szIP, "127.0.0.1");
    QVERIFY(rig.list.record(0)->sharesIdentityWith.isEmpty());
    QCOMPARE(rig.list.record(1)->szIP, "192.0.2.8");
    QCOMPARE(rig.list.record(1)->sharesIdentityWith, "127.0.0.1");

    const QHostAddress still(staying);
    const int lifetime = Family(FamilyType::ONVIF).refreshLifetime;
    for (int cycle = 0; cycle <= lifetime && rig.list.count() == 2; ++cycle) {
      const qsizetype before = rig.probes.size();
      rig.family->search();
      QTRY_COMPARE(rig.probes.size(), before + 2);
      rig.list.age();
      rig.answer(match(rig.probeIds().last(), kCamera, serviceAt(still)));
      QTRY_COMPARE(rig.list.record(rig.rowAt(kCamera, still))->nCnt, lifetime);
    }
    QCOMPARE(rig.list.count(), 1);
    QCOMPARE(rig.list.record(0)->szIP, staying.toLatin1());
    QVERIFY(rig.list.record(0)->sharesIdentityWith.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestOnvifSearch)
#include "tst_onvifsearch.moc"
