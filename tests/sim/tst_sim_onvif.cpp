// ONVIF cameras' discovery side on loopback: probe matching, the ProbeMatch they send, directed
// probes, what they ignore, Hello and Bye. The group is the unicast stand-in 127.0.0.1.
#include "tests/support/UnderWine.h"

#include "OnvifKit.h"
#include "SimProbe.h"
#include "sim/Simulator.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace OnvifKit;

namespace {

// Type names are compared as {namespace}local, built from these URIs, so the prefix a camera
// happens to write for dn or tds plays no part in the checks.
const QString kDn = kNs.value(u"dn"_s);
const QString kTds = kNs.value(u"tds"_s);

// A probe as clients write it; `inner` is the Probe element's content, `ns` more declarations
// on the envelope.
QByteArray probe(const QByteArray &messageId, const QByteArray &inner, const QByteArray &ns = {})
{
  // The arguments go in unescaped: `ns` has to start with a blank because it follows a closing
  // quote directly, and a MessageID such as "uuid:&b;" really becomes an entity reference. The
  // prefixes e, w and d differ from the s, wsa and wsd of the paths the tests read, so a camera
  // has to go by namespace.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><e:Envelope "
         "xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" "
         "xmlns:w=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
         "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\" "
         "xmlns:dn=\"http://www.onvif.org/ver10/network/wsdl\" "
         "xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\"" +
         ns + "><e:Header><w:MessageID>" + messageId +
         "</w:MessageID><w:To e:mustUnderstand=\"true\">urn:schemas-xmlsoap-org:ws:2005:04:discovery</w:To>"
         "<w:Action "
         "e:mustUnderstand=\"true\">http://schemas.xmlsoap.org/ws/2005/04/discovery/Probe</w:Action>"
         "</e:Header><e:Body><d:Probe>" +
         inner + "</d:Probe></e:Body></e:Envelope>";
}

QByteArray types(const QByteArray &list)
{
  // The list is passed on as it stands, so a row can put blanks and line breaks around the names.
  return "<d:Types>" + list + "</d:Types>";
}

CameraSetup onvifCamera(const QString &uuid, const QString &ip, const QString &name)
{
  // Fixes the values that come back in the checks: 8080 in the XAddrs, the blank in "HD 200" as
  // %20, the MAC as the tail of the IPv6 address. The location stays at the default, which the
  // scope rows expect to be Office.
  CameraSetup c = DefaultSetup(SimFamily::ONVIF);
  c.id = uuid;
  c.ip = ip;
  c.name = name;
  c.mac = u"02:53:49:4F:00:01"_s;
  c.model = u"HD 200"_s;
  c.httpPort = 8080;
  c.onvif.hostname = u"cam-a"_s;
  return c;
}

// The three differ in the last digit alone, so sorting endpoint addresses as text puts A before B
// before C.
const QString kUuidA = u"11111111-2222-4333-8444-555555555501"_s;
const QString kUuidB = u"11111111-2222-4333-8444-555555555502"_s;
const QString kUuidC = u"11111111-2222-4333-8444-555555555503"_s;

// A lists both types, B only the transmitter, C only the device and sends no Hello; A and C
// are in the office, B in the hall.
SimConfig threeCameras(quint16 helloPort)
{
  // Characters beyond ASCII, a blank and a slash in one name: its scope must escape them all to
  // stay one list item and one path segment.
  CameraSetup a = onvifCamera(kUuidA, u"127.0.0.2"_s, u"前门 Gate/1"_s);
  CameraSetup b = onvifCamera(kUuidB, u"127.0.0.3"_s, u"Hall"_s);
  b.onvif.types = OnvifSetup::Types::TransmitterOnly;
  b.onvif.location = u"Hall"_s;
  CameraSetup c = onvifCamera(kUuidC, u"127.0.0.4"_s, u"Yard"_s);
  c.onvif.types = OnvifSetup::Types::DeviceOnly;
  c.onvif.hello = false;
  SimConfig config;
  config.cameras = {a, b, c};
  // Port 0 lets the system choose, and the tests ask the simulator for the real number with
  // sim.port().
  config.ports = {{SimFamily::ONVIF, 0}};
  config.onvifGroup = u"127.0.0.1"_s;
  // Hellos and Byes go to a socket of the test, apart from the one that probes, so announcements
  // and answers don't mix.
  config.onvifHelloPort = helloPort;
  return config;
}

// The order of the members matters: `sim` is built from the port of `announcements`, which must
// therefore exist first, and it is destroyed first, while both sockets are still open.
struct Rig
{
  SimProbe client;
  SimProbe announcements;
  Simulator sim{threeCameras(announcements.socket.localPort())};
  quint16 port() const { return sim.port(SimFamily::ONVIF); }
  // The camera letters (A, B, C) whose matches answer `probeData`, sent to `to`.
  QString answering(const QByteArray &probeData, int expected,
                    const QHostAddress &to = QHostAddress::LocalHost)
  {
    // Sends one probe, waits for the expected number of answers, then listens on for a surplus
    // one. Too few answers give too few letters, too many add a plus sign, so one string
    // comparison covers both.
    client.socket.writeDatagram(probeData, to, port());
    QString letters;
    for (const QNetworkDatagram &d : client.collect(expected))
      letters += QChar(char16_t(u'A' + (d.senderAddress().toIPv4Address() & 0xFF) - 2));
    if (!client.staysQuiet())
      letters += u'+'; // more than expected
    // Cameras may answer in any order. The plus sign sorts before the letters, so a surplus answer
    // to "AB" reads "+AB".
    std::sort(letters.begin(), letters.end());
    return letters;
  }
};

} // namespace

// Each test sets up its own simulator, so remembered MessageIDs, event logs and versions do not
// carry over from one row to the next. The tests skipped under Wine are those that look at which
// address a datagram came from.
class TestSimOnvif : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void probeMatchesByTypesAndScopes_data()
  {
    // The expected letters also say how many answers to wait for; an empty string means that
    // nobody may answer.
    QTest::addColumn<QByteArray>("inner");
    QTest::addColumn<QByteArray>("ns");
    QTest::addColumn<QString>("answering");

    // A Probe without conditions matches every camera, and an empty Types element counts as no
    // condition too.
    QTest::newRow("no types") << QByteArray() << QByteArray() << u"ABC"_s;
    QTest::newRow("empty types") << types("") << QByteArray() << u"ABC"_s;
    QTest::newRow("transmitter") << types("dn:NetworkVideoTransmitter") << QByteArray() << u"AB"_s;
    QTest::newRow("device") << types("tds:Device") << QByteArray() << u"AC"_s;
    // Listed types must all be present, not just one of them, so B and C drop out. The line break
    // and outer blanks check that the list is split at any white space.
    QTest::newRow("both types") << types(" dn:NetworkVideoTransmitter\n tds:Device ") << QByteArray()
                                << u"A"_s;
    QTest::newRow("transmitter under another prefix")
        << types("x:NetworkVideoTransmitter")
        << QByteArray(" xmlns:x=\"http://www.onvif.org/ver10/network/wsdl\"") << u"AB"_s;
    // A name without a prefix takes the default namespace, declared here on the Types element
    // itself, so declarations must be followed down to where the names stand.
    QTest::newRow("transmitter in the default namespace")
        << QByteArray(
               "<d:Types xmlns=\"http://www.onvif.org/ver10/network/wsdl\">NetworkVideoTransmitter</d:Types>")
        << QByteArray() << u"AB"_s;
    // The inner declaration hides the envelope's dn. A camera comparing prefixes, or resolving
    // them at the envelope, would not find the Device type here.
    QTest::newRow("dn rebound to the device namespace")
        << QByteArray("<d:Types xmlns:dn=\"http://www.onvif.org/ver10/device/wsdl\">dn:Device</d:Types>")
        << QByteArray() << u"AC"_s;
    QTest::newRow("the transmitter's name in another namespace")
        << types("o:NetworkVideoTransmitter") << QByteArray(" xmlns:o=\"http://example.com/other\"") << u""_s;
    // A name that cannot be resolved matches nobody; it is not dropped from the list, which would
    // make the probe match everyone.
    QTest::newRow("undeclared prefix") << types("nvt:NetworkVideoTransmitter") << QByteArray() << u""_s;
    QTest::newRow("a type nobody has") << types("dn:NetworkVideoDisplay") << QByteArray() << u""_s;

    // B is left out because its location is Hall.
    QTest::newRow("scope by prefix") << QByteArray(
                                            "<d:Scopes>onvif://www.onvif.org/location/Office</d:Scopes>")
                                     << QByteArray() << u"AC"_s;
    // Without a MatchBy the rule is by prefix: "location" is the leading segment of both
    // location/Office and location/Hall.
    QTest::newRow("scope by a shorter prefix")
        << QByteArray("<d:Scopes>onvif://www.onvif.org/location</d:Scopes>") << QByteArray() << u"ABC"_s;
    QTest::newRow("scheme and host in other case")
        << QByteArray("<d:Scopes>ONVIF://WWW.onvif.org/location/Office</d:Scopes>") << QByteArray()
        << u"AC"_s;
    // "Off" is the start of "Office" as text, but the comparison goes by whole segments.
    QTest::newRow("a segment is not a prefix of a longer one")
        << QByteArray("<d:Scopes>onvif://www.onvif.org/location/Off</d:Scopes>") << QByteArray() << u""_s;
    // The same scope matched three cameras by prefix; under strcmp0 the whole string must be
    // equal, and no camera has a bare "location".
    QTest::newRow("exact scope rule")
        << QByteArray("<d:Scopes MatchBy=\"http://schemas.xmlsoap.org/ws/2005/04/discovery/strcmp0\">"
                      "onvif://www.onvif.org/location</d:Scopes>")
        << QByteArray() << u""_s;
    // Both conditions must hold: the type leaves A and C, the name then leaves C.
    QTest::newRow("types and scope")
        << QByteArray("<d:Types>tds:Device</d:Types><d:Scopes>onvif://www.onvif.org/name/Yard</d:Scopes>")
        << QByteArray() << u"C"_s;
  }
  void probeMatchesByTypesAndScopes()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    QFETCH(QByteArray, inner);
    QFETCH(QByteArray, ns);
    QFETCH(QString, answering);
    Rig rig;
    QVERIFY2(rig.sim.start(), qPrintable(rig.sim.errorString()));
    // The same MessageID can serve all rows because each row's cameras are new and have not seen
    // it.
    QCOMPARE(rig.answering(probe("urn:uuid:0f0e0d0c-0000-4000-8000-000000000001", inner, ns),
                           static_cast<int>(answering.size())),
             answering);
    // Those that did not match say why.
    for (qsizetype i = 0; i < rig.sim.cameraCount(); ++i) {
      // Camera i in the configuration is letter A + i, the same mapping that answering() makes
      // from the addresses.
      if (answering.contains(QChar(char16_t(u'A' + i))))
        continue;
      const SimEvent &last = rig.sim.camera(i)->events().constLast();
      QVERIFY2(last.kind == SimEvent::Kind::Ignored && last.note.contains(u"does not match"_s),
               qPrintable(last.note));
    }
  }

  void probeMatchCarriesTheCamera()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    Rig rig;
    QVERIFY2(rig.sim.start(), qPrintable(rig.sim.errorString()));
    const QByteArray id = "urn:uuid:6a5f3e2c-1d0b-4a99-8888-0123456789ab";
    rig.client.send(probe(id, types("dn:NetworkVideoTransmitter")), rig.port());
    // Two answers, from A and B; C does not list the transmitter.
    QList<QNetworkDatagram> replies = rig.client.collect(2);
    QCOMPARE(replies.size(), 2);
    // Sorted by address so that index 0 is A, whichever answer came first.
    std::sort(replies.begin(), replies.end(), [](const auto &x, const auto &y) {
      return x.senderAddress().toIPv4Address() < y.senderAddress().toIPv4Address();
    });
    // Unicast to the probing socket, from the camera's own address.
    QCOMPARE(replies[0].senderAddress(), QHostAddress(u"127.0.0.2"_s));
    QCOMPARE(replies[0].destinationPort(), int(rig.client.socket.localPort()));
    const QByteArray xml = replies[0].data();

    QCOMPARE(text(xml, u"s:Envelope/s:Header/wsa:Action"_s),
             u"http://schemas.xmlsoap.org/ws/2005/04/discovery/ProbeMatches"_s);
    QCOMPARE(text(xml, u"s:Envelope/s:Header/wsa:RelatesTo"_s), QString::fromLatin1(id));
    QVERIFY(text(xml, u"s:Envelope/s:Header/wsa:MessageID"_s).startsWith(u"urn:uuid:"_s));
    // Only the presence of the two attributes is checked, not their values.
    const QList<Hit> sequence = find(xml, u"s:Envelope/s:Header/wsd:AppSequence"_s);
    QCOMPARE(sequence.size(), 1);
    QVERIFY(sequence[0].attributes.hasAttribute(u"InstanceId"_s));
    QVERIFY(sequence[0].attributes.hasAttribute(u"MessageNumber"_s));

    const QString match = u"s:Envelope/s:Body/wsd:ProbeMatches/wsd:ProbeMatch/"_s;
    QCOMPARE(text(xml, match + u"wsa:EndpointReference/wsa:Address"_s), u"urn:uuid:"_s + kUuidA);
    const QList<Hit> typeHits = find(xml, match + u"wsd:Types"_s);
    QCOMPARE(typeHits.size(), 1);
    QCOMPARE(qnames(typeHits[0]),
             QStringList({u'{' + kDn + u"}NetworkVideoTransmitter"_s, u'{' + kTds + u"}Device"_s}));
    // The list is separated by blanks, so a blank inside a value has to be %20 and the slash in
    // "Gate/1" has to be %2F; otherwise the split would tear the name apart or give it a second
    // segment.
    const QStringList scopes = text(xml, match + u"wsd:Scopes"_s).split(u' ');
    for (const QString &scope :
         {u"onvif://www.onvif.org/type/video_encoder"_s, u"onvif://www.onvif.org/hardware/HD%20200"_s,
          u"onvif://www.onvif.org/name/%E5%89%8D%E9%97%A8%20Gate%2F1"_s,
          u"onvif://www.onvif.org/location/Office"_s})
      QVERIFY2(scopes.contains(scope), qPrintable(scope));
    QCOMPARE(text(xml, match + u"wsd:XAddrs"_s), u"http://127.0.0.2:8080/onvif/device_service"_s);
    // The version is 1 as long as nothing that discovery shows has changed.
    QCOMPARE(text(xml, match + u"wsd:MetadataVersion"_s), u"1"_s);
    QCOMPARE(rig.sim.camera(0)->events().constLast().kind, SimEvent::Kind::Answered);
  }

  void xaddrsFollowTheCamerasChoice_data()
  {
    QTest::addColumn<OnvifSetup::XAddrs>("choice");
    QTest::addColumn<quint16>("httpPort");
    QTest::addColumn<QString>("xaddrs");
    QTest::newRow("IPv4, port 80 left out")
        << OnvifSetup::XAddrs::IPv4 << quint16(80) << u"http://127.0.0.2/onvif/device_service"_s;
    QTest::newRow("host name first")
        << OnvifSetup::XAddrs::HostnameFirst << quint16(8080)
        << u"http://cam-a:8080/onvif/device_service http://127.0.0.2:8080/onvif/device_service"_s;
    // The last three groups are the MAC 02:53:49:4F:00:01 written as 0253:494f:0001, leading zeros
    // kept, and the address stands in brackets as a URL requires.
    QTest::newRow("IPv6 first") << OnvifSetup::XAddrs::IPv6First << quint16(8080)
                                << u"http://[2001:db8::0253:494f:0001]:8080/onvif/device_service "
                                   u"http://127.0.0.2:8080/onvif/device_service"_s;
  }
  void xaddrsFollowTheCamerasChoice()
  {
    QFETCH(OnvifSetup::XAddrs, choice);
    QFETCH(quint16, httpPort);
    QFETCH(QString, xaddrs);
    // One socket takes both the Hello and the ProbeMatch, so the Hello is collected before the
    // probe is sent; the two must name the same addresses.
    SimProbe client;
    SimConfig config = threeCameras(client.socket.localPort());
    // Camera A alone is kept, so one Hello and one answer are all there is to wait for.
    config.cameras.resize(1);
    config.cameras[0].onvif.xaddrs = choice;
    config.cameras[0].httpPort = httpPort;
    Simulator sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    // value(0) yields an empty datagram if none came, which fails the comparison instead of
    // reading past the list.
    QCOMPARE(text(client.collect(1).value(0).data(), u"s:Envelope/s:Body/wsd:Hello/wsd:XAddrs"_s), xaddrs);
    client.send(probe("uuid:x1", {}), sim.port(SimFamily::ONVIF));
    QCOMPARE(text(client.collect(1).value(0).data(),
                  u"s:Envelope/s:Body/wsd:ProbeMatches/wsd:ProbeMatch/wsd:XAddrs"_s),
             xaddrs);
  }

  // A probe to one camera's address is that camera's alone; the group's is everyone's.
  void directedProbeReachesOneCamera()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    Rig rig;
    QVERIFY2(rig.sim.start(), qPrintable(rig.sim.errorString()));
    // Drops what the start logged, so that an empty log afterwards shows that A and C did not see
    // the probe.
    for (qsizetype i = 0; i < 3; ++i)
      rig.sim.camera(i)->clearEvents();
    QCOMPARE(rig.answering(probe("uuid:d1", {}), 1, QHostAddress(u"127.0.0.3"_s)), u"B"_s);
    QVERIFY(rig.sim.camera(0)->events().isEmpty());
    QVERIFY(rig.sim.camera(2)->events().isEmpty());
    // A new MessageID is needed here: B has already answered uuid:d1 and would stay silent to a
    // repeat.
    QCOMPARE(rig.answering(probe("uuid:d2", {}), 3), u"ABC"_s);
  }

  // Datagrams repeat (several interfaces, resends): one MessageID gets one answer.
  void repeatedProbeIsAnsweredOnce()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    Rig rig;
    QVERIFY2(rig.sim.start(), qPrintable(rig.sim.errorString()));
    const QByteArray p = probe("uuid:r1", types("tds:Device"));
    QCOMPARE(rig.answering(p, 2), u"AC"_s);
    QCOMPARE(rig.answering(p, 0), u""_s);
    // The repeat is logged as such, not dropped without a trace.
    QVERIFY2(rig.sim.camera(0)->events().constLast().note.contains(u"again"_s),
             qPrintable(rig.sim.camera(0)->events().constLast().note));
  }

  void whatIsNoProbeIsIgnored_data()
  {
    QTest::addColumn<QByteArray>("datagram");
    const QByteArray body = "<d:Probe><d:Types>dn:NetworkVideoTransmitter</d:Types></d:Probe>";
    QTest::newRow("not XML") << QByteArray("SEARCH * HDS/1.0\r\n\r\n");
    // The MessageID element is there but empty, which counts as having none.
    QTest::newRow("no MessageID") << probe("", {});
    QTest::newRow("SOAP 1.1 envelope") << QByteArray(probe("uuid:s11", {}))
                                              .replace("http://www.w3.org/2003/05/soap-envelope",
                                                       "http://schemas.xmlsoap.org/soap/envelope/");
    // The replacement changes the start and end tags in the body while the Action header still
    // says Probe, so the element in the body has to decide. The next two rows work the same way.
    QTest::newRow("another camera's Hello") << QByteArray(probe("uuid:h1", {})).replace("d:Probe", "d:Hello");
    QTest::newRow("a Bye") << QByteArray(probe("uuid:b1", {})).replace("d:Probe", "d:Bye");
    QTest::newRow("another camera's ProbeMatches")
        << QByteArray(probe("uuid:m1", {})).replace("d:Probe", "d:ProbeMatches");
    // Changes both the d declaration and the Action; the element's local name is still Probe.
    QTest::newRow("a probe in another namespace")
        << QByteArray(probe("uuid:n1", {}))
               .replace("http://schemas.xmlsoap.org/ws/2005/04/discovery",
                        "http://docs.oasis-open.org/ws-dd/ns/discovery/2009/01");
    // The XML declaration is 38 characters long and is cut off because it may stand only at the
    // very start, before the DOCTYPE. Expanded, b would be four times ten characters.
    QTest::newRow("entities declared in a DTD")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                      "\"&a;&a;&a;&a;\">]>") +
               probe("uuid:&b;", {}).mid(38);
    // The 40 elements sit inside Envelope, Body and Probe, so the innermost is at depth 43.
    QByteArray deep =
        probe("uuid:deep", QByteArray("<d:x>").repeated(40) + QByteArray("</d:x>").repeated(40));
    QTest::newRow("nested 40 deep") << deep;
  }
  void whatIsNoProbeIsIgnored()
  {
    QFETCH(QByteArray, datagram);
    Rig rig;
    QVERIFY2(rig.sim.start(), qPrintable(rig.sim.errorString()));
    SimCamera &a = *rig.sim.camera(0);
    // With the start's events gone, the datagram should leave exactly two: its arrival, holding
    // the bytes as sent, and the reason for ignoring it.
    a.clearEvents();
    rig.client.send(datagram, rig.port());
    QTRY_COMPARE_WITH_TIMEOUT(a.events().size(), 2, 2000);
    QCOMPARE(a.events()[0].data, datagram);
    QVERIFY2(a.events()[1].kind == SimEvent::Kind::Ignored, qPrintable(a.events()[1].note));
    QVERIFY(rig.client.staysQuiet());
  }

  void helloAtStartByeAtStop()
  {
    SKIP_UNDER_WINE(kWineLoopbackSenders);
    Rig rig;
    QVERIFY2(rig.sim.start(), qPrintable(rig.sim.errorString()));
    // C is configured to stay quiet.
    QList<QNetworkDatagram> hellos = rig.announcements.collect(2);
    // Two Hellos and then silence: that is how C's setting shows.
    QCOMPARE(hellos.size(), 2);
    QVERIFY(rig.announcements.staysQuiet());
    std::sort(hellos.begin(), hellos.end(), [](const auto &x, const auto &y) {
      return x.senderAddress().toIPv4Address() < y.senderAddress().toIPv4Address();
    });
    QCOMPARE(hellos[0].senderAddress(), QHostAddress(u"127.0.0.2"_s));
    const QByteArray a = hellos[0].data();
    QCOMPARE(text(a, u"s:Envelope/s:Header/wsa:Action"_s),
             u"http://schemas.xmlsoap.org/ws/2005/04/discovery/Hello"_s);
    QCOMPARE(text(a, u"s:Envelope/s:Header/wsa:To"_s), u"urn:schemas-xmlsoap-org:ws:2005:04:discovery"_s);
    QVERIFY(text(a, u"s:Envelope/s:Header/wsa:MessageID"_s).startsWith(u"urn:uuid:"_s));
    QCOMPARE(text(a, u"s:Envelope/s:Body/wsd:Hello/wsa:EndpointReference/wsa:Address"_s),
             u"urn:uuid:"_s + kUuidA);
    QCOMPARE(qnames(find(a, u"s:Envelope/s:Body/wsd:Hello/wsd:Types"_s).value(0)),
             QStringList({u'{' + kDn + u"}NetworkVideoTransmitter"_s, u'{' + kTds + u"}Device"_s}));
    QVERIFY(text(a, u"s:Envelope/s:Body/wsd:Hello/wsd:Scopes"_s)
                .contains(u"onvif://www.onvif.org/location/Office"_s));
    QCOMPARE(text(a, u"s:Envelope/s:Body/wsd:Hello/wsd:XAddrs"_s),
             u"http://127.0.0.2:8080/onvif/device_service"_s);
    QCOMPARE(text(a, u"s:Envelope/s:Body/wsd:Hello/wsd:MetadataVersion"_s), u"1"_s);
    // B's Hello lists the transmitter alone, so Hello follows the same types setting as matching
    // does.
    QCOMPARE(qnames(find(hellos[1].data(), u"s:Envelope/s:Body/wsd:Hello/wsd:Types"_s).value(0)),
             QStringList({u'{' + kDn + u"}NetworkVideoTransmitter"_s}));
    QCOMPARE(rig.sim.camera(0)->events().constLast().kind, SimEvent::Kind::Announced);

    // Stopping sends a Bye from A and B; C, which did not say Hello, does not say Bye either.
    rig.sim.stop();
    QList<QNetworkDatagram> byes = rig.announcements.collect(2);
    QCOMPARE(byes.size(), 2);
    QVERIFY(rig.announcements.staysQuiet());
    QStringList addresses;
    // The Byes are told apart by the endpoint address in the body and sorted, so their order of
    // arrival doesn't matter.
    for (const QNetworkDatagram &bye : byes) {
      QCOMPARE(text(bye.data(), u"s:Envelope/s:Header/wsa:Action"_s),
               u"http://schemas.xmlsoap.org/ws/2005/04/discovery/Bye"_s);
      addresses.append(text(bye.data(), u"s:Envelope/s:Body/wsd:Bye/wsa:EndpointReference/wsa:Address"_s));
    }
    addresses.sort();
    QCOMPARE(addresses, QStringList({u"urn:uuid:"_s + kUuidA, u"urn:uuid:"_s + kUuidB}));
  }
};

// Supplies the main function with an event loop but no GUI. The moc include after it is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSimOnvif)
#include "tst_sim_onvif.moc"
