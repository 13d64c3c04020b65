#include "core/AnsiCodec.h"
#include "core/AppConfig.h"
#include "core/Families.h"
#include "core/OnvifData.h"
#include "discovery/DeviceList.h"
#include "discovery/OnvifFamily.h"
#include "discovery/UdpChannel.h"
#include "discovery/WsdCodec.h"

#include <QSignalSpy>
#include <QTest>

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
    std::unique_ptr<OnvifFamily> family;

    Rig()
    {
      if (!camera.bind(0))
        return;
      endpoints.onvifGroup = u"127.0.0.1"_s; // loopback carries no multicast
      endpoints.onvifPort = camera.localPort();
      endpoints.onvifListenPort = 0;
      family = std::make_unique<OnvifFamily>(FamilyContext{list, endpoints, config});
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
    void announce(const QByteArray &d)
    {
      camera.sendTo(d, QHostAddress::LocalHost, family->socket(FamilySocket::Reply).localPort());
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
    QCOMPARE(FromAnsi(rec.szName), u"Gate 北"_s);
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

    QString moved = kXAddrs;
    moved.replace(u"192.0.2.7:"_s, u"192.0.2.8:"_s);
    answer(ids[3], 5, moved);
    QTRY_COMPARE(rig.list.record(0)->szIP, "192.0.2.8");
    QCOMPARE(rig.list.count(), 1);
  }

  // Announcements: a camera's Hello lists it, a Hello without service addresses is asked where
  // they are, a host of another kind is never a camera, and a Bye takes the row at once.
  void announcements()
  {
    Rig rig;
    const QString hello = u"http://schemas.xmlsoap.org/ws/2005/04/discovery/Hello"_s;
    rig.announce(envelope(hello, {},
                          u"<d:Hello>"_s +
                              endpoint(u"urn:uuid:pc"_s, u"pr:Device"_s, u"http://192.0.2.9:5357/x"_s) +
                              u"</d:Hello>"_s));
    rig.announce(envelope(hello, {},
                          u"<d:Hello>"_s + endpoint(kCamera, u"nv:NetworkVideoTransmitter"_s, kXAddrs) +
                              u"</d:Hello>"_s));
    QTRY_COMPARE(rig.list.count(), 1);
    QCOMPARE(OnvifData::Of(rig.list.record(0)->familyData)->values().endpoint, kCamera);

    rig.announce(envelope(hello, {},
                          u"<d:Hello>"_s +
                              endpoint(u"urn:uuid:cam-2"_s, u"nv:NetworkVideoTransmitter"_s, {}) +
                              u"</d:Hello>"_s));
    QTRY_COMPARE(rig.probes.size(), 2); // the directed probe, once per type, to the announcer
    QCOMPARE(rig.list.count(), 1);

    rig.announce(envelope(u"http://schemas.xmlsoap.org/ws/2005/04/discovery/Bye"_s, {},
                          u"<d:Bye><a:EndpointReference><a:Address>"_s + kCamera +
                              u"</a:Address></a:EndpointReference></d:Bye>"_s));
    QTRY_COMPARE(rig.list.count(), 0);
  }

  // A camera that changes what its reply says (a new address) rewrites its row, which keeps a
  // lifetime; the same reply again changes nothing.
  void aRowChangesWithItsReply()
  {
    Rig rig;
    const QString hello = u"http://schemas.xmlsoap.org/ws/2005/04/discovery/Hello"_s;
    auto announce = [&](const QString &xaddrs, const QString &name) {
      rig.announce(envelope(hello, {},
                            u"<d:Hello>"_s +
                                endpoint(kCamera, u"nv:NetworkVideoTransmitter"_s, xaddrs, name) +
                                u"</d:Hello>"_s));
    };
    announce(kXAddrs, u"Gate"_s);
    QTRY_COMPARE(rig.list.count(), 1);
    announce(u"http://192.0.2.8/onvif/device_service"_s, u"Gate"_s);
    QTRY_COMPARE(rig.list.record(0)->szIP, "192.0.2.8");
    QCOMPARE(rig.list.record(0)->Port, 80);
    announce(u"http://192.0.2.8/onvif/device_service"_s, u"Hall"_s);
    QTRY_COMPARE(rig.list.record(0)->szName, "Hall");
    QCOMPARE(rig.list.count(), 1);
    // The rewritten row lives on like a fresh one: the next tick does not age it out.
    QCOMPARE(rig.list.age(), 0);
    QCOMPARE(rig.list.count(), 1);
  }
};

QTEST_GUILESS_MAIN(TestOnvifSearch)
#include "tst_onvifsearch.moc"
