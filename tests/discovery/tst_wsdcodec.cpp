/*
 * Feeds WsdCodec whole SOAP documents and compares what it reads and writes with expected values.
 * The constants at the top dress similar messages in different prefixes and default namespaces, so
 * the rows show that names are matched by namespace and not by prefix. Parse is the entry: its
 * matches carry types, scopes and addresses, which IsCamera, ScopeValue and FirstIPv4HttpAddress
 * then interpret. The size and depth limits are tested from both sides, with the largest document
 * that reads and the smallest that is refused. Probe is checked as text and by parsing it back.
 */
#include "discovery/codecs/WsdCodec.h"

#include <QTest>

using namespace Qt::StringLiterals;

using WsdCodec::Kind;
using WsdCodec::QName;

Q_DECLARE_METATYPE(WsdCodec::Kind)

namespace {

// The two namespaces, not the type names: a type is the pair of namespace and local name, and the
// rows below combine these with right and wrong names.
const QString kNvt = QString::fromLatin1(WsdCodec::kNetworkNs);
const QString kDev = QString::fromLatin1(WsdCodec::kDeviceNs);

// A ProbeMatches as many cameras write it: long prefixes of their own choosing.
const QByteArray kCameraMatches =
    "<?xml version='1.0' encoding='UTF-8'?>\n"
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV='http://www.w3.org/2003/05/soap-envelope'\n"
    " xmlns:wsa='http://schemas.xmlsoap.org/ws/2004/08/addressing'\n"
    " xmlns:wsdd='http://schemas.xmlsoap.org/ws/2005/04/discovery'\n"
    " xmlns:tdn='http://www.onvif.org/ver10/network/wsdl'"
    " xmlns:tds='http://www.onvif.org/ver10/device/wsdl'>\n"
    "<SOAP-ENV:Header>\n"
    "<wsa:MessageID>urn:uuid:11111111-2222-3333-4444-555555555555</wsa:MessageID>\n"
    "<wsa:RelatesTo>urn:uuid:aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee</wsa:RelatesTo>\n"
    "<wsa:To SOAP-ENV:mustUnderstand='true'>"
    "http://schemas.xmlsoap.org/ws/2004/08/addressing/role/anonymous</wsa:To>\n"
    "<wsa:Action SOAP-ENV:mustUnderstand='true'>"
    "http://schemas.xmlsoap.org/ws/2005/04/discovery/ProbeMatches</wsa:Action>\n"
    "<wsdd:AppSequence InstanceId='1' MessageNumber='7'/>\n"
    "</SOAP-ENV:Header>\n"
    "<SOAP-ENV:Body><wsdd:ProbeMatches><wsdd:ProbeMatch>\n"
    "<wsa:EndpointReference><wsa:Address>urn:uuid:2419d68a-2dd2-21b2-a205-ec2a1b2c3d4e</wsa:Address>"
    "</wsa:EndpointReference>\n"
    "<wsdd:Types>tdn:NetworkVideoTransmitter tds:Device</wsdd:Types>\n"
    "<wsdd:Scopes>onvif://www.onvif.org/type/video_encoder"
    " onvif://www.onvif.org/name/%E5%89%8D%E9%97%A8%E6%91%84%E5%83%8F%E6%9C%BA\n"
    " onvif://www.onvif.org/hardware/IPC-3MP"
    " onvif://www.onvif.org/location/country/china</wsdd:Scopes>\n"
    "<wsdd:XAddrs>http://[fe80::1]/onvif/device_service"
    " http://192.0.2.20/onvif/device_service</wsdd:XAddrs>\n"
    "<wsdd:MetadataVersion>10</wsdd:MetadataVersion>\n"
    "<tds:VendorExtension><tds:Anything>ignored</tds:Anything></tds:VendorExtension>\n"
    "</wsdd:ProbeMatch></wsdd:ProbeMatches></SOAP-ENV:Body></SOAP-ENV:Envelope>";

// The same content with default namespaces, short prefixes declared late, and two matches.
const QByteArray kDefaultNsMatches =
    "<Envelope xmlns='http://www.w3.org/2003/05/soap-envelope'>\n"
    "<Header><MessageID xmlns='http://schemas.xmlsoap.org/ws/2004/08/addressing'>uuid:m2</MessageID>\n"
    "<x:RelatesTo xmlns:x='http://schemas.xmlsoap.org/ws/2004/08/addressing'>uuid:probe-1"
    "</x:RelatesTo></Header>\n"
    "<Body><ProbeMatches xmlns='http://schemas.xmlsoap.org/ws/2005/04/discovery'>\n"
    "<ProbeMatch><EndpointReference xmlns='http://schemas.xmlsoap.org/ws/2004/08/addressing'>"
    "<Address>urn:uuid:cam-a</Address></EndpointReference>\n"
    "<Types xmlns:n='http://www.onvif.org/ver10/network/wsdl'>n:NetworkVideoTransmitter</Types>\n"
    "<XAddrs>http://192.0.2.21:8080/onvif/device_service</XAddrs>"
    "<MetadataVersion>1</MetadataVersion></ProbeMatch>\n"
    "<ProbeMatch><a:EndpointReference xmlns:a='http://schemas.xmlsoap.org/ws/2004/08/addressing'>"
    "<a:Address>urn:uuid:cam-b</a:Address></a:EndpointReference>\n"
    "<Types xmlns='http://www.onvif.org/ver10/device/wsdl'>Device</Types></ProbeMatch>\n"
    "</ProbeMatches></Body></Envelope>";

// The familiar prefixes bound to other namespaces: neither type is a camera's.
const QByteArray kLookalikePrefixes =
    "<s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'\n"
    " xmlns:a='http://schemas.xmlsoap.org/ws/2004/08/addressing'"
    " xmlns:d='http://schemas.xmlsoap.org/ws/2005/04/discovery'\n"
    " xmlns:dn='http://schemas.example.com/not-onvif'"
    " xmlns:tds='http://www.onvif.org/ver20/device/wsdl'>\n"
    "<s:Body><d:Hello><a:EndpointReference><a:Address>urn:uuid:printer</a:Address>"
    "</a:EndpointReference>\n"
    "<d:Types>dn:NetworkVideoTransmitter tds:Device undeclared:Device</d:Types>"
    "<d:MetadataVersion>x</d:MetadataVersion></d:Hello></s:Body></s:Envelope>";

// A Windows-style host announcing itself: a Hello of other types.
const QByteArray kHostHello =
    "<?xml version='1.0' encoding='utf-8'?>\n"
    "<soap:Envelope xmlns:soap='http://www.w3.org/2003/05/soap-envelope'"
    " xmlns:wsa='http://schemas.xmlsoap.org/ws/2004/08/addressing'\n"
    " xmlns:wsd='http://schemas.xmlsoap.org/ws/2005/04/discovery'"
    " xmlns:wsdp='http://schemas.xmlsoap.org/ws/2006/02/devprof'\n"
    " xmlns:pub='http://schemas.microsoft.com/windows/pub/2005/07'><soap:Header>\n"
    "<wsa:To>urn:schemas-xmlsoap-org:ws:2005:04:discovery</wsa:To>\n"
    "<wsa:Action>http://schemas.xmlsoap.org/ws/2005/04/discovery/Hello</wsa:Action>\n"
    "<wsa:MessageID>urn:uuid:host-hello</wsa:MessageID></soap:Header>\n"
    "<soap:Body><wsd:Hello><wsa:EndpointReference><wsa:Address>urn:uuid:host</wsa:Address>"
    "</wsa:EndpointReference>\n"
    "<wsd:Types>wsdp:Device pub:Computer</wsd:Types>"
    "<wsd:XAddrs>http://192.0.2.30:5357/host</wsd:XAddrs>\n"
    "<wsd:MetadataVersion>1</wsd:MetadataVersion></wsd:Hello></soap:Body></soap:Envelope>";

const QByteArray kBye =
    "<e:Envelope xmlns:e='http://www.w3.org/2003/05/soap-envelope'\n"
    " xmlns:w='http://schemas.xmlsoap.org/ws/2004/08/addressing'"
    " xmlns:q='http://schemas.xmlsoap.org/ws/2005/04/discovery'>\n"
    "<e:Header><w:MessageID>urn:uuid:bye-1</w:MessageID></e:Header>\n"
    "<e:Body><q:Bye><w:EndpointReference>"
    "<w:Address>urn:uuid:2419d68a-2dd2-21b2-a205-ec2a1b2c3d4e</w:Address></w:EndpointReference>"
    "</q:Bye></e:Body></e:Envelope>";

const QByteArray kResolve =
    "<s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'><s:Body>\n"
    "<d:Resolve xmlns:d='http://schemas.xmlsoap.org/ws/2005/04/discovery'/></s:Body></s:Envelope>";
// The local name is known but the namespace differs, so Parse must not take this for Kind::Hello.
const QByteArray kLaterHello =
    "<s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'><s:Body>\n"
    "<d:Hello xmlns:d='http://docs.oasis-open.org/ws-dd/ns/discovery/2009/01'/></s:Body></s:Envelope>";

// Documents no datagram reader may accept: entities, document types, wrong envelopes.
const std::pair<const char *, QByteArray> kRefused[] = {
    {"entity expansion",
     "<?xml version='1.0'?>\n"
     "<!DOCTYPE s:Envelope [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>"
     "<!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'>]>\n"
     "<s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'><s:Body>&c;</s:Body></s:Envelope>"},
    {"document type without entities",
     "<!DOCTYPE Envelope><s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'><s:Body/>"
     "</s:Envelope>"},
    {"external entity",
     "<!DOCTYPE x [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>\n"
     "<s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'><s:Body>&e;</s:Body></s:Envelope>"},
    {"undeclared entity",
     "<s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'><s:Body>&e;</s:Body></s:Envelope>"},
    {"SOAP 1.1 envelope",
     "<s:Envelope xmlns:s='http://schemas.xmlsoap.org/soap/envelope/'><s:Body/></s:Envelope>"},
    {"envelope without body",
     "<s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'><s:Header/></s:Envelope>"},
};

// A ProbeMatches exactly size bytes long (padded with a comment).
QByteArray matchesOfSize(qsizetype size)
{
  // The padding goes in three characters before the end, inside the XML comment, which stands
  // after the root element and adds no content. If the base has 1500 bytes and size is 2000, 500 x
  // are inserted. size must not be less than the base, or the result comes out longer than asked.
  QByteArray doc = kDefaultNsMatches + "<!---->";
  doc.insert(doc.size() - 3, QByteArray(size - doc.size(), 'x'));
  return doc;
}

QByteArray nested(int levels)
{
  // Envelope is level 1 and Body level 2, so the innermost element sits at levels + 2.
  return "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>" +
         QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels) + "</s:Body></s:Envelope>";
}

} // namespace

class TestWsdCodec : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void parse_data()
  {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("messageId");
    QTest::addColumn<QString>("relatesTo");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QList<QName>>("firstTypes");
    QTest::addColumn<QStringList>("firstXAddrs");
    QTest::addColumn<int>("firstMetadataVersion"); // -1: none

    // Parse gives prefixes back as namespaces and keeps the addresses in document order, the IPv6
    // one included; choosing a usable one is left to FirstIPv4HttpAddress.
    QTest::newRow("camera prefixes, unknown elements ignored")
        << kCameraMatches << Kind::ProbeMatches << u"urn:uuid:11111111-2222-3333-4444-555555555555"_s
        << u"urn:uuid:aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee"_s
        << QStringList{u"urn:uuid:2419d68a-2dd2-21b2-a205-ec2a1b2c3d4e"_s}
        << QList<QName>{{kNvt, u"NetworkVideoTransmitter"_s}, {kDev, u"Device"_s}}
        << QStringList{u"http://[fe80::1]/onvif/device_service"_s,
                       u"http://192.0.2.20/onvif/device_service"_s}
        << 10;
    // Here n is declared on the Types element itself, so the prefix inside its text must be
    // resolved with the declarations in force at that element. Of the second match, parse()
    // compares the address alone.
    QTest::newRow("default namespaces, two matches")
        << kDefaultNsMatches << Kind::ProbeMatches << u"uuid:m2"_s << u"uuid:probe-1"_s
        << QStringList{u"urn:uuid:cam-a"_s, u"urn:uuid:cam-b"_s}
        << QList<QName>{{kNvt, u"NetworkVideoTransmitter"_s}}
        << QStringList{u"http://192.0.2.21:8080/onvif/device_service"_s} << 1;
    // The cap is inclusive, and the padding changes nothing in the result. refused_data has the
    // row one byte longer.
    QTest::newRow("exactly the size cap")
        << matchesOfSize(WsdCodec::kMaxDatagram) << Kind::ProbeMatches << u"uuid:m2"_s << u"uuid:probe-1"_s
        << QStringList{u"urn:uuid:cam-a"_s, u"urn:uuid:cam-b"_s}
        << QList<QName>{{kNvt, u"NetworkVideoTransmitter"_s}}
        << QStringList{u"http://192.0.2.21:8080/onvif/device_service"_s} << 1;
    // Three types are listed and two come back: the one with an undeclared prefix is dropped
    // without failing the message. The version text x is no number, so it counts as none.
    QTest::newRow("known prefixes bound elsewhere, undeclared prefix dropped")
        << kLookalikePrefixes << Kind::Hello << QString() << QString() << QStringList{u"urn:uuid:printer"_s}
        << QList<QName>{{u"http://schemas.example.com/not-onvif"_s, u"NetworkVideoTransmitter"_s},
                        {u"http://www.onvif.org/ver20/device/wsdl"_s, u"Device"_s}}
        << QStringList() << -1;
    // The devprof namespace also has a type called Device. Parse reports it like any other; the
    // isCamera rows show that it does not make a camera.
    QTest::newRow("host hello")
        << kHostHello << Kind::Hello << u"urn:uuid:host-hello"_s << QString()
        << QStringList{u"urn:uuid:host"_s}
        << QList<QName>{{u"http://schemas.xmlsoap.org/ws/2006/02/devprof"_s, u"Device"_s},
                        {u"http://schemas.microsoft.com/windows/pub/2005/07"_s, u"Computer"_s}}
        << QStringList{u"http://192.0.2.30:5357/host"_s} << 1;
    QTest::newRow("bye") << kBye << Kind::Bye << u"urn:uuid:bye-1"_s << QString()
                         << QStringList{u"urn:uuid:2419d68a-2dd2-21b2-a205-ec2a1b2c3d4e"_s} << QList<QName>()
                         << QStringList() << -1;
    // A message without a kind of its own is still a successful parse, of Kind::Other and without
    // matches, and not an error. The next row holds the same for a Hello of the later namespace.
    QTest::newRow("other discovery message") << kResolve << Kind::Other << QString() << QString()
                                             << QStringList() << QList<QName>() << QStringList() << -1;
    QTest::newRow("hello of a later discovery version")
        << kLaterHello << Kind::Other << QString() << QString() << QStringList() << QList<QName>()
        << QStringList() << -1;
  }
  void parse()
  {
    QFETCH(QByteArray, datagram);
    QFETCH(Kind, kind);
    QFETCH(QStringList, addresses);
    QFETCH(QList<QName>, firstTypes);
    QFETCH(QStringList, firstXAddrs);
    QFETCH(int, firstMetadataVersion);
    const WsdCodec::ParseResult r = WsdCodec::Parse(datagram);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.message->kind, kind);
    // QTEST compares with the column of that name directly, which is why these two have no QFETCH
    // above.
    QTEST(r.message->messageId, "messageId");
    QTEST(r.message->relatesTo, "relatesTo");
    QStringList got;
    for (const WsdCodec::Match &m : r.message->matches)
      got.append(m.address);
    QCOMPARE(got, addresses);
    // got was just found equal to addresses, so an empty list means no matches, and front() below
    // would be undefined.
    if (addresses.isEmpty())
      return;
    const WsdCodec::Match &first = r.message->matches.front();
    QCOMPARE(first.types, firstTypes);
    QCOMPARE(first.xaddrs, firstXAddrs);
    // The -1 in the column demands that no version was read, while any number from 0 up demands
    // one.
    QCOMPARE(first.metadataVersion.has_value(), firstMetadataVersion >= 0);
    if (first.metadataVersion)
      QCOMPARE(qint64(*first.metadataVersion), qint64(firstMetadataVersion));
  }

  // Scopes are split at white space, line breaks included: in the sample a line break and a blank
  // separate the name from the hardware scope. The percent escapes stay as sent; ScopeValue
  // decodes them later.
  void scopesListed()
  {
    const WsdCodec::ParseResult r = WsdCodec::Parse(kCameraMatches);
    QVERIFY(r.ok());
    QCOMPARE(r.message->matches.front().scopes,
             (QStringList{u"onvif://www.onvif.org/type/video_encoder"_s,
                          u"onvif://www.onvif.org/name/%E5%89%8D%E9%97%A8%E6%91%84%E5%83%8F%E6%9C%BA"_s,
                          u"onvif://www.onvif.org/hardware/IPC-3MP"_s,
                          u"onvif://www.onvif.org/location/country/china"_s}));
  }

  void refused_data()
  {
    QTest::addColumn<QByteArray>("datagram");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("M-SEARCH * HTTP/1.1\r\n\r\n");
    // The text is in order up to the cut, so the reader must notice the missing end tags instead
    // of returning what it has read so far.
    QTest::newRow("truncated") << kCameraMatches.left(kCameraMatches.size() / 2);
    QTest::newRow("one byte over the cap") << matchesOfSize(WsdCodec::kMaxDatagram + 1);
    // In the expansion entry, a is 10 characters, b is 10 times a and c is 10 times b, so one
    // short reference would grow to 1000. A document type without entities is refused too, so the
    // rule does not depend on their use.
    for (const auto &[name, datagram] : kRefused)
      QTest::newRow(name) << datagram;
    // nested() adds Envelope and Body, so this makes kMaxDepth - 1 + 2 levels, one too many.
    // depthCapLeavesRoomForRealMessages covers the deepest document that still reads.
    QTest::newRow("one level past the depth cap") << nested(WsdCodec::kMaxDepth - 1);
    // A hundred thousand levels could exhaust the stack of a reader that recursed without a limit.
    // The row asks for a refusal and leaves open which limit brings it about.
    QTest::newRow("nested very deep") << nested(100000);
    // XML allows one root element; a good message followed by another must fail as a whole, not
    // yield the first.
    QTest::newRow("second document element")
        << QByteArray(kBye + "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"/>");
  }
  void refused()
  {
    QFETCH(QByteArray, datagram);
    const WsdCodec::ParseResult r = WsdCodec::Parse(datagram);
    QVERIFY(!r.ok());
    QVERIFY(!r.error.isEmpty());
  }

  void depthCapLeavesRoomForRealMessages()
  {
    // Envelope, Body and the 30 levels below them still read.
    QVERIFY(WsdCodec::Parse(nested(WsdCodec::kMaxDepth - 2)).ok());
  }

  // One matching type in the list is enough, but namespace and name have to match as a pair.
  // Device counts in the device namespace and not in the network one, and letter case matters.
  void isCamera_data()
  {
    QTest::addColumn<QList<QName>>("types");
    QTest::addColumn<bool>("camera");
    QTest::newRow("video transmitter") << QList<QName>{{kNvt, u"NetworkVideoTransmitter"_s}} << true;
    QTest::newRow("device only") << QList<QName>{{u"urn:x"_s, u"Printer"_s}, {kDev, u"Device"_s}} << true;
    QTest::newRow("device name in the network namespace") << QList<QName>{{kNvt, u"Device"_s}} << false;
    QTest::newRow("host device") << QList<QName>{{u"http://schemas.xmlsoap.org/ws/2006/02/devprof"_s,
                                                  u"Device"_s}}
                                 << false;
    QTest::newRow("case differs") << QList<QName>{{kNvt, u"networkvideotransmitter"_s}} << false;
    QTest::newRow("none") << QList<QName>() << false;
  }
  void isCamera()
  {
    QFETCH(QList<QName>, types);
    QTEST(WsdCodec::IsCamera(types), "camera");
  }

  void firstIPv4HttpAddress_data()
  {
    QTest::addColumn<QStringList>("xaddrs");
    QTest::addColumn<QString>("host"); // empty: none
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << QStringList{u"http://192.0.2.20/onvif/device_service"_s} << u"192.0.2.20"_s
                           << 80 << u"/onvif/device_service"_s;
    // The query belongs to the path handed back, the fragment does not.
    QTest::newRow("port and query") << QStringList{u"http://192.0.2.20:8899/onvif/device?x=1#frag"_s}
                                    << u"192.0.2.20"_s << 8899 << u"/onvif/device?x=1"_s;
    // The scheme is matched without case, and a missing path becomes a single slash, as an HTTP
    // request needs a path that is not empty.
    QTest::newRow("no path") << QStringList{u"HTTP://192.0.2.20:81"_s} << u"192.0.2.20"_s << 81 << u"/"_s;
    QTest::newRow("empty port is the default")
        << QStringList{u"http://192.0.2.20:/d"_s} << u"192.0.2.20"_s << 80 << u"/d"_s;
    // The first three are well formed but not plain http to a numeric IPv4 host. They are passed
    // over without ending the search, so the fourth is taken.
    QTest::newRow("IPv6, name and https skipped")
        << QStringList{u"http://[2001:db8::1]:80/onvif"_s, u"http://cam.local/onvif"_s,
                       u"https://192.0.2.9/onvif"_s, u"http://192.0.2.22/onvif"_s}
        << u"192.0.2.22"_s << 80 << u"/onvif"_s;
    // Eight bad entries come before the good one: three parts, a part above 255, a hexadecimal
    // part, ports 0 and 70000 (the range ends at 65535), a signed port, user information and a
    // missing double slash. A lenient number conversion would accept some of these, +80 for one.
    QTest::newRow("malformed hosts and ports skipped")
        << QStringList{u"http://192.0.2/onvif"_s,     u"http://192.0.2.256/onvif"_s,
                       u"http://0x7f.0.0.1/"_s,       u"http://192.0.2.5:0/"_s,
                       u"http://192.0.2.5:70000/"_s,  u"http://192.0.2.5:+80/"_s,
                       u"http://u:p@192.0.2.5/"_s,    u"http:192.0.2.5/"_s,
                       u"http://192.0.2.23:8000/ok"_s}
        << u"192.0.2.23"_s << 8000 << u"/ok"_s;
    // The 0 and the null path go unread: without an address the test returns before it compares
    // them.
    QTest::newRow("none valid") << QStringList{u"http://[fe80::1]/"_s, u"urn:uuid:x"_s} << QString() << 0
                                << QString();
    QTest::newRow("empty") << QStringList() << QString() << 0 << QString();
  }
  void firstIPv4HttpAddress()
  {
    QFETCH(QStringList, xaddrs);
    QFETCH(QString, host);
    const std::optional<WsdCodec::HttpAddress> a = WsdCodec::FirstIPv4HttpAddress(xaddrs);
    QCOMPARE(a.has_value(), !host.isEmpty());
    if (!a)
      return;
    QCOMPARE(a->host, host);
    QTEST(int(a->port), "port");
    QTEST(a->path, "path");
  }

  void scopeValue_data()
  {
    QTest::addColumn<QStringList>("scopes");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("value"); // null: none
    // Taken from Parse and not typed again, so these rows check the two steps as they work
    // together.
    const QStringList camera = WsdCodec::Parse(kCameraMatches).message->matches.front().scopes;
    // Three escapes decode to one character here: %E5%89%8D is 前. Taking each byte as a character,
    // without UTF-8, would give 15 characters in place of 5.
    QTest::newRow("percent-encoded UTF-8 name") << camera << u"name"_s << u"前门摄像机"_s;
    QTest::newRow("hardware") << camera << u"hardware"_s << u"IPC-3MP"_s;
    // The value is all that follows the slash after the kind, further slashes included.
    QTest::newRow("location keeps its slash") << camera << u"location"_s << u"country/china"_s;
    QTest::newRow("absent") << camera << u"profile"_s << QString();
    QTest::newRow("raw UTF-8 and encoded blank")
        << QStringList{u"onvif://www.onvif.org/name/後門%20攝像機"_s} << u"name"_s << u"後門 攝像機"_s;
    // Scheme and host compare without case, and the earlier scope wins.
    QTest::newRow("first of two, host without case")
        << QStringList{u"ONVIF://WWW.ONVIF.ORG/name/first"_s, u"onvif://www.onvif.org/name/second"_s}
        << u"name"_s << u"first"_s;
    // The kind has to fill a whole path segment with a slash after it: names is longer than name,
    // and a bare name without that slash has no value.
    QTest::newRow("longer kind or other host is not the kind")
        << QStringList{u"onvif://www.onvif.org/names/x"_s, u"onvif://example.org/name/y"_s,
                       u"onvif://www.onvif.org/name"_s}
        << u"name"_s << QString();
    QTest::newRow("empty value") << QStringList{u"onvif://www.onvif.org/name/"_s} << u"name"_s << u""_s;
  }
  void scopeValue()
  {
    QFETCH(QStringList, scopes);
    QFETCH(QString, kind);
    QFETCH(QString, value);
    const std::optional<QString> v = WsdCodec::ScopeValue(scopes, kind);
    // isNull and not isEmpty decides: a scope that ends right after the slash is found, with an
    // empty value, which differs from having no such scope.
    QCOMPARE(v.has_value(), !value.isNull());
    if (v)
      QCOMPARE(*v, value);
  }

  void probe_data()
  {
    QTest::addColumn<QList<QName>>("types");
    QTest::addColumn<QByteArray>("typesElement");
    // The two ONVIF namespaces get the fixed prefixes dn and tds, and the element declares just
    // the one that its types use.
    QTest::newRow("video transmitter")
        << QList<QName>{WsdCodec::NetworkVideoTransmitter()}
        << QByteArray("<d:Types xmlns:dn=\"http://www.onvif.org/ver10/network/wsdl\">"
                      "dn:NetworkVideoTransmitter</d:Types>");
    QTest::newRow("device") << QList<QName>{WsdCodec::Device()}
                            << QByteArray("<d:Types xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\">"
                                          "tds:Device</d:Types>");
    // Other namespaces are numbered in order of first use: urn:a&b becomes t1 and serves both One
    // and Two, urn:c becomes t2. The ampersand must be escaped in the attribute or the XML would
    // not parse.
    QTest::newRow("other namespaces share a prefix")
        << QList<QName>{{u"urn:a&b"_s, u"One"_s}, {u"urn:a&b"_s, u"Two"_s}, {u"urn:c"_s, u"Three"_s}}
        << QByteArray(
               "<d:Types xmlns:t1=\"urn:a&amp;b\" xmlns:t2=\"urn:c\">t1:One t1:Two t2:Three</d:Types>");
    // With nothing to ask for, the Types element is left out entirely instead of being written
    // empty.
    QTest::newRow("no types") << QList<QName>() << QByteArray("<d:Probe></d:Probe>");
  }
  void probe()
  {
    QFETCH(QList<QName>, types);
    QFETCH(QByteArray, typesElement);
    const QString id = WsdCodec::NewMessageId();
    const std::optional<QByteArray> datagram = WsdCodec::Probe(types, id);
    QVERIFY(datagram);
    QVERIFY2(datagram->contains(typesElement), datagram->constData());

    // What a receiver reads from it: a Probe of exactly these types, to the discovery address.
    const WsdCodec::ParseResult r = WsdCodec::Parse(*datagram);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.message->kind, Kind::Probe);
    QCOMPARE(r.message->messageId, id);
    QCOMPARE(r.message->action, u"http://schemas.xmlsoap.org/ws/2005/04/discovery/Probe"_s);
    // This line also runs for the row without types, so Parse has to give a Probe a match even
    // when it names none.
    QCOMPARE(r.message->matches.front().types, types);
    const SoapXml::Document doc = SoapXml::Read(*datagram, WsdCodec::kMaxDatagram, WsdCodec::kMaxDepth);
    const SoapXml::Envelope env = SoapXml::OpenEnvelope(doc);
    QVERIFY(env.header);
    QCOMPARE(env.header->childText(QLatin1StringView(WsdCodec::kAddressingNs), u"To"),
             QLatin1StringView(WsdCodec::kDiscoveryTo));
  }

  // The control characters are outside XML 1.0 and cannot be escaped either. The bad local names
  // could be written as text but would no longer be names: with a colon inside, a reader could not
  // tell prefix and name apart.
  void probeRefusesWhatXmlCannotCarry_data()
  {
    QTest::addColumn<QList<QName>>("types");
    QTest::addColumn<QString>("messageId");
    QTest::newRow("control in the message id") << QList<QName>() << u"urn:uuid:\x01"_s;
    QTest::newRow("prefixed local name")
        << QList<QName>{{kNvt, u"dn:NetworkVideoTransmitter"_s}} << u"urn:uuid:1"_s;
    QTest::newRow("markup as a local name") << QList<QName>{{kNvt, u"<x/>"_s}} << u"urn:uuid:1"_s;
    QTest::newRow("control in a namespace") << QList<QName>{{u"urn:\x02"_s, u"T"_s}} << u"urn:uuid:1"_s;
  }
  void probeRefusesWhatXmlCannotCarry()
  {
    QFETCH(QList<QName>, types);
    QFETCH(QString, messageId);
    QVERIFY(!WsdCodec::Probe(types, messageId));
  }

  void messageIdsAreFreshUuids()
  {
    const QString a = WsdCodec::NewMessageId(), b = WsdCodec::NewMessageId();
    QVERIFY(a.startsWith(u"urn:uuid:"));
    // 9 characters of urn:uuid: and 36 of the UUID, which are 32 hex digits and 4 hyphens; the
    // braces that QUuid writes by default would make it 38.
    QCOMPARE(a.size(), 9 + 36);
    QVERIFY(a != b);
  }
};

QTEST_GUILESS_MAIN(TestWsdCodec)
#include "tst_wsdcodec.moc"
