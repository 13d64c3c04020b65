/*
 * Checks ONVIF device messages in both directions, on text held in memory, with no camera or
 * network involved. On the way out, an operation's Body is compared byte for byte, wrapped by
 * Envelope and parsed back with SoapXml::Read and OpenEnvelope. On the way in, the constant sample
 * replies go through the readers, whose result is either a value or an error text. Qt Test calls a
 * slot ending in _data first, and the slot without that ending then runs once per row. The samples
 * are constant and shared by several tests, so a change to one can alter what other slots expect;
 * the slots themselves pass no state to each other.
 */
#include "camweb/OnvifSoap.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace OnvifSoap;

namespace {

const QString kTds = QString::fromLatin1(kDeviceNs);

// A reply body in an envelope with the prefixes most cameras use.
QByteArray reply(const QByteArray &body)
{
  // The prefixes are bound here because the samples use them without declaring them, and an
  // unbound prefix makes the document ill-formed. A fault's subcode is a qualified name held in
  // text, so the binding of "ter" also decides what that text means. The empty Header makes a
  // reader step over it to reach the Body.
  return "<?xml version='1.0' encoding='UTF-8'?>\n"
         "<SOAP-ENV:Envelope xmlns:SOAP-ENV='http://www.w3.org/2003/05/soap-envelope'\n"
         " xmlns:tds='http://www.onvif.org/ver10/device/wsdl'"
         " xmlns:tt='http://www.onvif.org/ver10/schema'\n"
         " xmlns:ter='http://www.onvif.org/ver10/error'><SOAP-ENV:Header/><SOAP-ENV:Body>" +
         body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// UTC and local time are 8 hours apart across a new year: 2019-12-31 23:04:05 against 2020-01-01
// 07:04:05. Year, month, day and hour all differ, so a reader that took the local block could not
// pass by chance.
const QByteArray kDateTime =
    reply("<tds:GetSystemDateAndTimeResponse><tds:SystemDateAndTime>\n"
          "<tt:DateTimeType>NTP</tt:DateTimeType><tt:DaylightSavings>false</tt:DaylightSavings>"
          "<tt:TimeZone><tt:TZ>CST-8</tt:TZ></tt:TimeZone>\n"
          "<tt:UTCDateTime><tt:Time><tt:Hour>23</tt:Hour><tt:Minute>4</tt:Minute><tt:Second>5</tt:Second>"
          "</tt:Time>\n"
          "<tt:Date><tt:Year>2019</tt:Year><tt:Month>12</tt:Month><tt:Day>31</tt:Day></tt:Date>"
          "</tt:UTCDateTime>\n"
          "<tt:LocalDateTime><tt:Time><tt:Hour>7</tt:Hour><tt:Minute>4</tt:Minute><tt:Second>5</tt:Second>"
          "</tt:Time>\n"
          "<tt:Date><tt:Year>2020</tt:Year><tt:Month>1</tt:Month><tt:Day>1</tt:Day></tt:Date>"
          "</tt:LocalDateTime>\n"
          "</tds:SystemDateAndTime></tds:GetSystemDateAndTimeResponse>");

// Default namespaces throughout, and the schema types under a prefix of the sender's own.
const QByteArray kDateTimeDefaultNs =
    "<Envelope xmlns='http://www.w3.org/2003/05/soap-envelope'><Body>\n"
    "<GetSystemDateAndTimeResponse xmlns='http://www.onvif.org/ver10/device/wsdl'>"
    "<SystemDateAndTime xmlns:s='http://www.onvif.org/ver10/schema'>\n"
    "<s:UTCDateTime><s:Date><s:Year> 2031 </s:Year><s:Month>2</s:Month><s:Day>28</s:Day></s:Date>\n"
    "<s:Time><s:Hour>0</s:Hour><s:Minute>0</s:Minute><s:Second>59</s:Second></s:Time>"
    "</s:UTCDateTime>\n"
    "</SystemDateAndTime></GetSystemDateAndTimeResponse></Body></Envelope>";

// Holds the local block of kDateTime without its UTC block or time zone. No offset is given, so
// UTC cannot be worked out and the reader has to refuse.
const QByteArray kLocalTimeOnly =
    reply("<tds:GetSystemDateAndTimeResponse><tds:SystemDateAndTime>\n"
          "<tt:LocalDateTime><tt:Time><tt:Hour>7</tt:Hour><tt:Minute>4</tt:Minute><tt:Second>5</tt:Second>"
          "</tt:Time>\n"
          "<tt:Date><tt:Year>2020</tt:Year><tt:Month>1</tt:Month><tt:Day>1</tt:Day></tt:Date>"
          "</tt:LocalDateTime>\n"
          "</tds:SystemDateAndTime></tds:GetSystemDateAndTimeResponse>");

// 2023 is not a leap year, so 29 February does not exist. Each number is within its own range, and
// only a check of the whole date catches it.
const QByteArray kBadDate =
    reply("<tds:GetSystemDateAndTimeResponse><tds:SystemDateAndTime><tt:UTCDateTime>\n"
          "<tt:Time><tt:Hour>1</tt:Hour><tt:Minute>2</tt:Minute><tt:Second>3</tt:Second></tt:Time>\n"
          "<tt:Date><tt:Year>2023</tt:Year><tt:Month>2</tt:Month><tt:Day>29</tt:Day></tt:Date>"
          "</tt:UTCDateTime>\n"
          "</tds:SystemDateAndTime></tds:GetSystemDateAndTimeResponse>");

// The schema prefix bound to a later schema: not the values this reader knows.
const QByteArray kDateTimeOtherSchema =
    "<e:Envelope xmlns:e='http://www.w3.org/2003/05/soap-envelope'\n"
    " xmlns:tds='http://www.onvif.org/ver10/device/wsdl'"
    " xmlns:tt='http://www.onvif.org/ver20/schema'><e:Body>\n"
    "<tds:GetSystemDateAndTimeResponse><tds:SystemDateAndTime><tt:UTCDateTime>\n"
    "<tt:Time><tt:Hour>1</tt:Hour><tt:Minute>2</tt:Minute><tt:Second>3</tt:Second></tt:Time>\n"
    "<tt:Date><tt:Year>2023</tt:Year><tt:Month>2</tt:Month><tt:Day>28</tt:Day></tt:Date>"
    "</tt:UTCDateTime>\n"
    "</tds:SystemDateAndTime></tds:GetSystemDateAndTimeResponse></e:Body></e:Envelope>";

// The refusal is told by the subcode, not by the code: Sender only says that the request was at
// fault, and kNestedArgFault carries the same code for another reason.
const QByteArray kNotAuthorized =
    reply("<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:Sender</SOAP-ENV:Value>\n"
          "<SOAP-ENV:Subcode><SOAP-ENV:Value>ter:NotAuthorized</SOAP-ENV:Value></SOAP-ENV:Subcode>"
          "</SOAP-ENV:Code>\n"
          "<SOAP-ENV:Reason><SOAP-ENV:Text xml:lang='en'>Sender not Authorized</SOAP-ENV:Text>"
          "</SOAP-ENV:Reason></SOAP-ENV:Fault>");

// The prefix "x" is declared on the very Value element whose text uses it, so the name has to be
// resolved with the bindings in force at that element, not those of the envelope. The first reason
// text is empty, which makes FaultText go on to the second one.
const QByteArray kFailedAuthentication =
    "<soap:Envelope xmlns:soap='http://www.w3.org/2003/05/soap-envelope'><soap:Body>\n"
    "<soap:Fault><soap:Code><soap:Value>soap:Sender</soap:Value><soap:Subcode>\n"
    "<soap:Value xmlns:x='http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd'>"
    "x:FailedAuthentication</soap:Value>\n"
    "</soap:Subcode></soap:Code><soap:Reason><soap:Text xml:lang='de'></soap:Text>"
    "<soap:Text xml:lang='en'>The security token could not be authenticated</soap:Text>"
    "</soap:Reason>\n"
    "</soap:Fault></soap:Body></soap:Envelope>";

// One subcode sits inside another, and the only reason text is empty. FaultText then has nothing
// to quote and falls back to the innermost subcode's local name, InvalidIPv4Address.
const QByteArray kNestedArgFault =
    reply("<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:Sender</SOAP-ENV:Value>\n"
          "<SOAP-ENV:Subcode><SOAP-ENV:Value>ter:InvalidArgVal</SOAP-ENV:Value><SOAP-ENV:Subcode>"
          "<SOAP-ENV:Value>ter:InvalidIPv4Address</SOAP-ENV:Value>\n"
          "</SOAP-ENV:Subcode></SOAP-ENV:Subcode></SOAP-ENV:Code><SOAP-ENV:Reason>"
          "<SOAP-ENV:Text xml:lang='en'/></SOAP-ENV:Reason></SOAP-ENV:Fault>");

// "ter" bound to another namespace: the same words, not the refusal.
const QByteArray kLookalikeFault =
    "<s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope' xmlns:ter='urn:example:errors'>\n"
    "<s:Body><s:Fault><s:Code><s:Value>s:Receiver</s:Value><s:Subcode>"
    "<s:Value>ter:NotAuthorized</s:Value></s:Subcode></s:Code>\n"
    "<s:Reason><s:Text xml:lang='en'>busy</s:Text></s:Reason></s:Fault></s:Body></s:Envelope>";

// Three details matter to readDeviceInformation: the entity in the manufacturer must be decoded,
// the spaces around the serial number trimmed, and the unknown Extra element passed over without
// an error.
const QByteArray kDeviceInformation =
    reply("<tds:GetDeviceInformationResponse>\n"
          "<tds:Manufacturer>Acme &amp; Co</tds:Manufacturer><tds:Model>IPC-3MP</tds:Model>"
          "<tds:FirmwareVersion>V5.5.1 build 200101</tds:FirmwareVersion>\n"
          "<tds:SerialNumber> SN0042 </tds:SerialNumber><tds:HardwareId>HW-7</tds:HardwareId>"
          "<tds:Extra>ignored</tds:Extra>\n"
          "</tds:GetDeviceInformationResponse>");

// The order serves pickInterface: the disabled wlan0 comes first, so "first enabled" has something
// to skip. eth0 has a manual address, a link-local one and a DHCP lease at once, to show which of
// them counts as current. eth1 writes its booleans as 1 and 0 and lists an IPv6 address among its
// IPv4 manual entries.
const QByteArray kInterfaces =
    reply("<tds:GetNetworkInterfacesResponse>\n"
          "<tds:NetworkInterfaces token='wlan0'><tt:Enabled>false</tt:Enabled><tt:Info>"
          "<tt:Name>wlan0</tt:Name><tt:HwAddress>02:00:00:00:00:02</tt:HwAddress></tt:Info>\n"
          "<tt:IPv4><tt:Enabled>false</tt:Enabled><tt:Config><tt:DHCP>false</tt:DHCP></tt:Config>"
          "</tt:IPv4></tds:NetworkInterfaces>\n"
          "<tds:NetworkInterfaces token='eth0'><tt:Enabled>true</tt:Enabled>\n"
          "<tt:Info><tt:Name>eth0</tt:Name><tt:HwAddress>00:11:22:33:44:55</tt:HwAddress>"
          "<tt:MTU>1500</tt:MTU></tt:Info>\n"
          "<tt:Link><tt:AdminSettings><tt:AutoNegotiation>true</tt:AutoNegotiation></tt:AdminSettings>"
          "</tt:Link>\n"
          "<tt:IPv4><tt:Enabled>true</tt:Enabled><tt:Config>\n"
          "<tt:Manual><tt:Address>192.0.2.10</tt:Address><tt:PrefixLength>24</tt:PrefixLength>"
          "</tt:Manual>\n"
          "<tt:LinkLocal><tt:Address>169.254.1.2</tt:Address><tt:PrefixLength>16</tt:PrefixLength>"
          "</tt:LinkLocal>\n"
          "<tt:FromDHCP><tt:Address>192.0.2.77</tt:Address><tt:PrefixLength>25</tt:PrefixLength>"
          "</tt:FromDHCP>\n"
          "<tt:DHCP>true</tt:DHCP></tt:Config></tt:IPv4>\n"
          "<tt:IPv6><tt:Enabled>false</tt:Enabled></tt:IPv6></tds:NetworkInterfaces>\n"
          "<tds:NetworkInterfaces token='eth1'><tt:Enabled>1</tt:Enabled><tt:IPv4>"
          "<tt:Enabled>1</tt:Enabled><tt:Config>\n"
          "<tt:Manual><tt:Address>fe80::1</tt:Address><tt:PrefixLength>64</tt:PrefixLength></tt:Manual>\n"
          "<tt:Manual><tt:Address>198.51.100.5</tt:Address><tt:PrefixLength>16</tt:PrefixLength>"
          "</tt:Manual>\n"
          "<tt:DHCP>0</tt:DHCP></tt:Config></tt:IPv4></tds:NetworkInterfaces>\n"
          "</tds:GetNetworkInterfacesResponse>");

// The IPv6 address comes first, so a reader that took the first entry as the IPv4 gateway would
// fail. "bad" is no address and is dropped without spoiling the rest of the reply.
const QByteArray kGateway =
    reply("<tds:GetNetworkDefaultGatewayResponse><tds:NetworkGateway>\n"
          "<tt:IPv6Address>fe80::1</tt:IPv6Address><tt:IPv4Address>192.0.2.1</tt:IPv4Address>"
          "<tt:IPv4Address>bad</tt:IPv4Address>\n"
          "</tds:NetworkGateway></tds:GetNetworkDefaultGatewayResponse>");

// The IPv6 server stands between two IPv4 ones, so the reader must sort entries by family and
// still keep the order within each. The server under DNSFromDHCP is listed although FromDHCP is
// false. replyOfSize also uses this document as the base for its padding.
const QByteArray kDns =
    reply("<tds:GetDNSResponse><tds:DNSInformation><tt:FromDHCP>false</tt:FromDHCP>\n"
          "<tt:SearchDomain>example.net</tt:SearchDomain>\n"
          "<tt:DNSFromDHCP><tt:Type>IPv4</tt:Type><tt:IPv4Address>192.0.2.1</tt:IPv4Address>"
          "</tt:DNSFromDHCP>\n"
          "<tt:DNSManual><tt:Type>IPv4</tt:Type><tt:IPv4Address>192.0.2.53</tt:IPv4Address>"
          "</tt:DNSManual>\n"
          "<tt:DNSManual><tt:Type>IPv6</tt:Type><tt:IPv6Address>2001:db8::53</tt:IPv6Address>"
          "</tt:DNSManual>\n"
          "<tt:DNSManual><tt:Type>IPv4</tt:Type><tt:IPv4Address>198.51.100.53</tt:IPv4Address>"
          "</tt:DNSManual>\n"
          "</tds:DNSInformation></tds:GetDNSResponse>");

// Port 70000 does not fit in 16 bits, whose largest value is 65535, and must be dropped while its
// neighbours 80 and 8080 stay. The second HTTP entry is disabled, so its port 8000 may be read but
// must not count among the HTTP ports in use.
const QByteArray kProtocols =
    reply("<tds:GetNetworkProtocolsResponse>\n"
          "<tds:NetworkProtocols><tt:Name>HTTPS</tt:Name><tt:Enabled>true</tt:Enabled>"
          "<tt:Port>443</tt:Port></tds:NetworkProtocols>\n"
          "<tds:NetworkProtocols><tt:Name>HTTP</tt:Name><tt:Enabled>true</tt:Enabled><tt:Port>80</tt:Port>"
          "<tt:Port>70000</tt:Port><tt:Port>8080</tt:Port></tds:NetworkProtocols>\n"
          "<tds:NetworkProtocols><tt:Name>HTTP</tt:Name><tt:Enabled>false</tt:Enabled>"
          "<tt:Port>8000</tt:Port></tds:NetworkProtocols>\n"
          "<tds:NetworkProtocols><tt:Name>RTSP</tt:Name><tt:Enabled>true</tt:Enabled>"
          "<tt:Port>554</tt:Port></tds:NetworkProtocols>\n"
          "</tds:GetNetworkProtocolsResponse>");

const QByteArray kHostname =
    reply("<tds:GetHostnameResponse><tds:HostnameInformation>\n"
          "<tt:FromDHCP>true</tt:FromDHCP><tt:Name>cam-01</tt:Name></tds:HostnameInformation>"
          "</tds:GetHostnameResponse>");

const QByteArray kScopes =
    reply("<tds:GetScopesResponse>\n"
          "<tds:Scopes><tt:ScopeDef>Fixed</tt:ScopeDef>"
          "<tt:ScopeItem>onvif://www.onvif.org/type/video_encoder</tt:ScopeItem></tds:Scopes>\n"
          "<tds:Scopes><tt:ScopeDef>Configurable</tt:ScopeDef>"
          "<tt:ScopeItem>onvif://www.onvif.org/location/gate</tt:ScopeItem></tds:Scopes>\n"
          "<tds:Scopes><tt:ScopeDef>Configurable</tt:ScopeDef>"
          "<tt:ScopeItem>onvif://www.onvif.org/name/%E5%89%8D%E9%97%A8</tt:ScopeItem></tds:Scopes>\n"
          "<tds:Scopes><tt:ScopeDef>Fixed</tt:ScopeDef>"
          "<tt:ScopeItem>onvif://www.onvif.org/hardware/IPC-3MP</tt:ScopeItem></tds:Scopes>\n"
          "<tds:Scopes><tt:ScopeDef>Configurable</tt:ScopeDef><tt:ScopeItem>odm:site/7</tt:ScopeItem>"
          "</tds:Scopes>\n"
          "</tds:GetScopesResponse>");

// Documents every reader refuses before looking for its answer.
const std::pair<const char *, QByteArray> kBadReplies[] = {
    {"empty", QByteArray()},
    {"HTML error page", "<html><body>500 Internal Server Error</body></html>"},
    {"document type",
     "<!DOCTYPE x [<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;&a;'>]>\n"
     "<s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'><s:Body>&b;</s:Body></s:Envelope>"},
    {"SOAP 1.1", "<s:Envelope xmlns:s='http://schemas.xmlsoap.org/soap/envelope/'><s:Body/></s:Envelope>"},
    {"empty body", "<s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'><s:Body/></s:Envelope>"},
    {"another operation's answer",
     "<s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'><s:Body>\n"
     "<tds:AnyOtherResponse xmlns:tds='http://www.onvif.org/ver10/device/wsdl'/></s:Body></s:Envelope>"},
    {"right name, other namespace",
     "<s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'><s:Body>\n"
     "<GetDNSResponse/><GetScopesResponse/><GetNetworkInterfacesResponse/></s:Body></s:Envelope>"},
};

// Envelope, Body and the response already take three levels, so the deepest element lies at levels
// + 3. The filler elements mean nothing to the DNS reader, so within the depth cap the reply still
// reads as an answer with no entries.
QByteArray nestedReply(int levels)
{
  return reply("<tds:GetDNSResponse>" + QByteArray("<x>").repeated(levels) +
               QByteArray("</x>").repeated(levels) + "</tds:GetDNSResponse>");
}

// A well-formed reply exactly size bytes long (padded with a comment).
QByteArray replyOfSize(qsizetype size)
{
  // The empty comment costs 7 bytes, so size must be at least kDns.size() + 7; padding cannot make
  // the document shorter. XML allows a comment after the root element, which keeps the result
  // well-formed.
  QByteArray doc = kDns + "<!---->";
  // Three bytes from the end is just before the closing "-->", so the padding lands inside the
  // comment. With a document of 1000 bytes and a size of 1200, 200 bytes go in at offset 997.
  doc.insert(doc.size() - 3, QByteArray(size - doc.size(), 'x'));
  return doc;
}

// Every reader on one input: the errors (empty when it read a value).
QStringList allReaderErrors(const QByteArray &xml)
{
  // The readers return different Reply types, so only their error texts can share one list.
  // ReadSetReply serves several operations and has to be told which answer to expect.
  return {ReadSystemDateAndTime(xml).error,
          ReadDeviceInformation(xml).error,
          ReadNetworkInterfaces(xml).error,
          ReadNetworkDefaultGateway(xml).error,
          ReadDNS(xml).error,
          ReadNetworkProtocols(xml).error,
          ReadHostname(xml).error,
          ReadScopes(xml).error,
          ReadSetNetworkInterfaces(xml).error,
          ReadSystemReboot(xml).error,
          ReadSetReply(xml, u"SetDNS"_s).error};
}

const SoapXml::Element *path(const SoapXml::Element *e,
                             std::initializer_list<std::pair<const char *, const char *>> steps)
{
  // A missing step turns e into null and the remaining steps leave it so, which lets a caller test
  // the end of the path once. A null start gives null, and an empty list of steps gives e itself.
  for (const auto &[ns, local] : steps)
    e = e ? e->child(QLatin1StringView(ns), QLatin1StringView(local)) : nullptr;
  return e;
}

} // namespace

// Body is a column type in several tables below, and Qt Test looks it up through the meta-type
// system. The macro specialises a Qt template, so it has to stand at global scope, outside the
// unnamed namespace, with the type's full name.
Q_DECLARE_METATYPE(OnvifSoap::Body)

class TestOnvifSoap : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // The digest is the Base64 of SHA-1 over the raw nonce, the Created text and the password in
  // UTF-8, in that order. The non-ASCII password shows up a wrong encoding.
  // envelopeCarriesTheAccountToken uses the same nonce, time and password and expects the same
  // digest, so change the two together.
  void passwordDigestKnownVector()
  {
    // Expected value from Python: base64.b64encode(hashlib.sha1(bytes(range(16)) +
    // b"2024-05-01T08:30:00Z" + "Secret 密码".encode()).digest())
    QCOMPARE(PasswordDigest(QByteArray::fromHex("009e604a6e419cd6a010ed980eea3d8a"), "2024-05-01T08:30:00Z",
                            u"Secret 密码"_s),
             QByteArray("W2F66esQaKvv4RppQmAmN7GTJPM="));
  }

  // The request is parsed back rather than compared as text, so the choice of prefixes, the order
  // of attributes and white space between elements are free to change. What must hold is the
  // resolved names and the decoded values.
  void envelopeCarriesTheAccountToken()
  {
    // The camera's clock as the caller computed it, given in a zone 8 hours east: Created is UTC.
    const QDateTime created(QDate(2024, 5, 1), QTime(16, 30), QTimeZone(8 * 3600));
    // The markup characters in the user name check escaping: written raw, they would break the
    // document or change its structure.
    const UsernameToken token{u"ad<m>&n"_s, u"Secret 密码"_s,
                              QByteArray::fromHex("009e604a6e419cd6a010ed980eea3d8a"), created};
    const Request request = Envelope(GetDeviceInformation(), token);
    QVERIFY2(request.ok(), qPrintable(request.error));

    // doc is kept in a local variable for as long as the element pointers taken from env are in
    // use.
    const SoapXml::Document doc = SoapXml::Read(request.xml, kMaxReply, kMaxDepth);
    const SoapXml::Envelope env = SoapXml::OpenEnvelope(doc);
    // Either stage can fail, the XML parse or the search for the envelope, so both error texts are
    // joined for the failure message.
    QVERIFY2(env.ok(), qPrintable(doc.error + env.error));
    const SoapXml::Element *ut =
        path(env.header, {{kSecurityNs, "Security"}, {kSecurityNs, "UsernameToken"}});
    QVERIFY(ut);
    QCOMPARE(ut->childText(QLatin1StringView(kSecurityNs), u"Username"), u"ad<m>&n"_s);
    // 16:30 at 8 hours east is 08:30 UTC. This exact text also goes into the digest, so a camera
    // that hashes Created as sent gets the same result.
    QCOMPARE(ut->childText(QLatin1StringView(kUtilityNs), u"Created"), u"2024-05-01T08:30:00Z"_s);
    const SoapXml::Element *password = ut->child(QLatin1StringView(kSecurityNs), u"Password");
    QVERIFY(password);
    // The value equals the one in passwordDigestKnownVector, which shows that the digest was made
    // from the same nonce and time that the token carries.
    QCOMPARE(password->text, u"W2F66esQaKvv4RppQmAmN7GTJPM="_s);
    // The Type attribute has no prefix. An unprefixed attribute belongs to no namespace, even
    // under a default one, hence the empty namespace in the lookup.
    QVERIFY(password->attributes.value(QString(), u"Type"_s).endsWith(u"#PasswordDigest"));
    const SoapXml::Element *nonce = ut->child(QLatin1StringView(kSecurityNs), u"Nonce");
    QVERIFY(nonce);
    // Base64 of the 16 bytes 00 to 0f. The digest is taken over those raw bytes, not over this
    // text, so the two forms must not be mixed up.
    QCOMPARE(nonce->text, u"AAECAwQFBgcICQoLDA0ODw=="_s);
    QVERIFY(nonce->attributes.value(QString(), u"EncodingType"_s).endsWith(u"#Base64Binary"));
    QVERIFY(env.payload && env.payload->is(kTds, u"GetDeviceInformation"));

    // Without an account there is no header at all.
    const Request anonymous = Envelope(GetSystemDateAndTime());
    QVERIFY(anonymous.ok());
    // The raw bytes are searched, so even an empty Header element would fail here.
    QVERIFY(!anonymous.xml.contains("Header"));
    QVERIFY(!anonymous.xml.contains("Security"));
  }

  void envelopeRefusals_data()
  {
    // Each row spoils one input and leaves the others usable, so a refusal can only come from the
    // part the row names.
    QTest::addColumn<Body>("body");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QDateTime>("created");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // XML 1.0 has no way to carry U+0001, not even as a character reference, so escaping cannot
    // help and the name has to be refused.
    QTest::newRow("control character in the user name") << GetScopes() << u"adm\x01in"_s << now;
    // Half of a surrogate pair is not a character and has no valid UTF-8 form.
    QTest::newRow("unpaired surrogate in the user name") << GetScopes() << QString(QChar(0xD800)) << now;
    QTest::newRow("no time for Created") << GetScopes() << u"admin"_s << QDateTime();
    // Three parts do not make an IPv4 address, so SetDNS has already failed. Envelope has to hand
    // that failure on instead of wrapping an empty body.
    QTest::newRow("the body's own error") << SetDNS(false, {u"192.0.2"_s}) << u"admin"_s << now;
  }
  void envelopeRefusals()
  {
    QFETCH(Body, body);
    QFETCH(QString, user);
    QFETCH(QDateTime, created);
    const Request r = Envelope(body, UsernameToken{user, u"pwd"_s, "0123456789abcdef", created});
    QVERIFY(!r.ok());
    // A refused request carries no partial XML, so a caller that forgets to test ok() has no
    // half-built message to send.
    QVERIFY(r.xml.isEmpty());
  }

  void contentTypeNamesTheAction()
  {
    // SOAP 1.2 puts the action in a parameter of the content type, where SOAP 1.1 had a header of
    // its own. The value is the device namespace, a slash and the operation's name, and it needs
    // the quotes because it holds colons and slashes.
    QCOMPARE(ContentType(GetScopes()),
             QByteArray("application/soap+xml; charset=utf-8; "
                        "action=\"http://www.onvif.org/ver10/device/wsdl/GetScopes\""));
  }

  void requestBodies_data()
  {
    // Bodies are compared byte for byte, which fixes the order of the elements too: the ONVIF
    // schema defines these types as sequences, and a strict camera may reject the right elements
    // in the wrong order.
    QTest::addColumn<Body>("body");
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("get") << GetNetworkInterfaces() << QByteArray("<tds:GetNetworkInterfaces/>");
    // A CR is written as a reference, or the receiver would read it as LF; text goes as UTF-8.
    QTest::newRow("scopes escaped, in order")
        << SetScopes({u"onvif://www.onvif.org/name/a&b<c>"_s, u"odm:\"é😀\"\r\n\t"_s})
        << QByteArray(
               "<tds:SetScopes><tds:Scopes>onvif://www.onvif.org/name/a&amp;b&lt;c&gt;</tds:Scopes>"
               "<tds:Scopes>odm:&quot;\xC3\xA9\xF0\x9F\x98\x80&quot;&#13;\n\t</tds:Scopes></tds:SetScopes>");
    // Every server gets a DNSManual element of its own, with its type beside it. The wrapper
    // belongs to the device namespace and its fields to the schema namespace, so the prefix
    // changes inside.
    QTest::newRow("manual DNS")
        << SetDNS(false, {u"192.0.2.53"_s, u"198.51.100.53"_s})
        << QByteArray("<tds:SetDNS><tds:FromDHCP>false</tds:FromDHCP>"
                      "<tds:DNSManual><tt:Type>IPv4</tt:Type><tt:IPv4Address>192.0.2.53</tt:IPv4Address>"
                      "</tds:DNSManual><tds:DNSManual><tt:Type>IPv4</tt:Type>"
                      "<tt:IPv4Address>198.51.100.53</tt:IPv4Address></tds:DNSManual></tds:SetDNS>");
    // The schema's order: FromDHCP, SearchDomain, DNSManual.
    QTest::newRow("DNS with search domains kept")
        << SetDNS(false, {u"192.0.2.53"_s}, {u"site.example"_s, u"a&b"_s})
        << QByteArray("<tds:SetDNS><tds:FromDHCP>false</tds:FromDHCP><tds:SearchDomain>site.example"
                      "</tds:SearchDomain><tds:SearchDomain>a&amp;b</tds:SearchDomain><tds:DNSManual>"
                      "<tt:Type>IPv4</tt:Type><tt:IPv4Address>192.0.2.53</tt:IPv4Address></tds:DNSManual>"
                      "</tds:SetDNS>");
    // With DHCP on and no servers given, no DNSManual element is written at all, not even an empty
    // one.
    QTest::newRow("DNS from DHCP") << SetDNS(true, {})
                                   << QByteArray(
                                          "<tds:SetDNS><tds:FromDHCP>true</tds:FromDHCP></tds:SetDNS>");
    // What the record cannot hold goes back as it was read: IPv6 servers and gateways.
    QTest::newRow("DNS with IPv6 servers kept")
        << SetDNS(false, {u"192.0.2.53"_s}, {}, {u"2001:db8::53"_s})
        << QByteArray("<tds:SetDNS><tds:FromDHCP>false</tds:FromDHCP><tds:DNSManual><tt:Type>IPv4</tt:Type>"
                      "<tt:IPv4Address>192.0.2.53</tt:IPv4Address></tds:DNSManual><tds:DNSManual>"
                      "<tt:Type>IPv6</tt:Type><tt:IPv6Address>2001:db8::53</tt:IPv6Address></tds:DNSManual>"
                      "</tds:SetDNS>");
    QTest::newRow("gateway with IPv6 kept")
        << SetNetworkDefaultGateway({u"192.0.2.1"_s}, {u"fe80::1"_s})
        << QByteArray("<tds:SetNetworkDefaultGateway><tds:IPv4Address>192.0.2.1</tds:IPv4Address>"
                      "<tds:IPv6Address>fe80::1</tds:IPv6Address></tds:SetNetworkDefaultGateway>");
    // The braces hold the DHCP flag, the address, its prefix length and the further fixed
    // addresses. The new address goes first and the kept ones follow as Manual elements, so a
    // camera that replaces its whole list does not lose them.
    QTest::newRow("fixed address, a further one kept")
        << SetNetworkInterfaces(u"eth0"_s, {false, u"192.0.2.50"_s, 24, {{u"198.51.100.5"_s, 16}}})
        << QByteArray(
               "<tds:SetNetworkInterfaces><tds:InterfaceToken>eth0</tds:InterfaceToken><tds:NetworkInterface>"
               "<tt:IPv4><tt:Enabled>true</tt:Enabled><tt:Manual><tt:Address>192.0.2.50</tt:Address>"
               "<tt:PrefixLength>24</tt:PrefixLength></tt:Manual><tt:Manual><tt:Address>198.51.100.5"
               "</tt:Address><tt:PrefixLength>16</tt:PrefixLength></tt:Manual><tt:DHCP>false</tt:DHCP>"
               "</tt:IPv4></tds:NetworkInterface></tds:SetNetworkInterfaces>");
    QTest::newRow("endpoint reference")
        << GetEndpointReference() << QByteArray("<tds:GetEndpointReference/>");
    QTest::newRow("gateway")
        << SetNetworkDefaultGateway({u"192.0.2.1"_s})
        << QByteArray("<tds:SetNetworkDefaultGateway><tds:IPv4Address>192.0.2.1</tds:IPv4Address>"
                      "</tds:SetNetworkDefaultGateway>");
    QTest::newRow("HTTP port")
        << SetNetworkProtocols({{u"HTTP"_s, true, {8080}}})
        << QByteArray("<tds:SetNetworkProtocols><tds:NetworkProtocols><tt:Name>HTTP</tt:Name>"
                      "<tt:Enabled>true</tt:Enabled><tt:Port>8080</tt:Port></tds:NetworkProtocols>"
                      "</tds:SetNetworkProtocols>");
    QTest::newRow("fixed address")
        << SetNetworkInterfaces(u"eth0"_s, {false, u"192.0.2.50"_s, 24})
        << QByteArray(
               "<tds:SetNetworkInterfaces><tds:InterfaceToken>eth0</tds:InterfaceToken><tds:NetworkInterface>"
               "<tt:IPv4><tt:Enabled>true</tt:Enabled><tt:Manual><tt:Address>192.0.2.50</tt:Address>"
               "<tt:PrefixLength>24</tt:PrefixLength></tt:Manual><tt:DHCP>false</tt:DHCP></tt:IPv4>"
               "</tds:NetworkInterface></tds:SetNetworkInterfaces>");
    // An empty address and prefix 0 are accepted here because DHCP is on and no Manual element is
    // written. With DHCP off, the same prefix is refused, as the "prefix 0" row in
    // requestRefusals_data shows.
    QTest::newRow("DHCP address")
        << SetNetworkInterfaces(u"eth0"_s, {true, QString(), 0})
        << QByteArray(
               "<tds:SetNetworkInterfaces><tds:InterfaceToken>eth0</tds:InterfaceToken>"
               "<tds:NetworkInterface><tt:IPv4><tt:Enabled>true</tt:Enabled><tt:DHCP>true</tt:DHCP></tt:IPv4>"
               "</tds:NetworkInterface></tds:SetNetworkInterfaces>");
    QTest::newRow("reboot") << SystemReboot() << QByteArray("<tds:SystemReboot/>");
  }
  void requestBodies()
  {
    QFETCH(Body, body);
    QFETCH(QByteArray, xml);
    QVERIFY2(body.ok(), qPrintable(body.error));
    QCOMPARE(body.xml, xml);
    // In its envelope the body is the operation's element in the device namespace.
    const Request r = Envelope(body);
    const SoapXml::Document doc = SoapXml::Read(r.xml, kMaxReply, kMaxDepth);
    const SoapXml::Envelope env = SoapXml::OpenEnvelope(doc);
    QVERIFY2(env.ok(), qPrintable(doc.error + env.error));
    // The payload is matched by resolved namespace and local name, so this also shows that
    // Envelope binds the "tds" prefix which the body uses without declaring it.
    QVERIFY(env.payload->is(kTds, body.operation));
  }

  void requestRefusals_data()
  {
    // These inputs are refused while the Body is being built, before any envelope or account comes
    // into play.
    QTest::addColumn<Body>("body");
    QTest::newRow("scope with a control character") << SetScopes({u"onvif://www.onvif.org/name/a\x0b"_s});
    // U+FFFF fits in a QString and has a UTF-8 form, but XML 1.0 leaves it out of its character
    // set. A check for control characters alone would let it through.
    QTest::newRow("scope with U+FFFF") << SetScopes({u"onvif://www.onvif.org/name/"_s + QChar(0xFFFF)});
    // The first server is valid. One bad entry refuses the whole list, since sending only the good
    // ones would set something other than what was asked.
    QTest::newRow("DNS not dotted IPv4") << SetDNS(false, {u"192.0.2.1"_s, u"dns.example.net"_s});
    QTest::newRow("DNS part over 255") << SetDNS(false, {u"192.0.2.256"_s});
    // DHCP is on and there are no servers, so the domain is the only thing left to refuse: search
    // domains are checked whatever the DHCP flag says.
    QTest::newRow("search domain with a control character") << SetDNS(true, {}, {u"a\x01b"_s});
    // The two gateway lists are checked by family. A valid address in the wrong list is refused,
    // here and in the next row the other way round.
    QTest::newRow("gateway IPv6") << SetNetworkDefaultGateway({u"fe80::1"_s});
    QTest::newRow("IPv6 gateway not IPv6") << SetNetworkDefaultGateway({}, {u"192.0.2.1"_s});
    QTest::newRow("IPv6 DNS not an address") << SetDNS(false, {}, {}, {u"2001:db8::zz"_s});
    // The main address is valid, so this shows that each further address goes through the prefix
    // check as well.
    QTest::newRow("further address, prefix 0")
        << SetNetworkInterfaces(u"eth0"_s, {false, u"192.0.2.50"_s, 24, {{u"198.51.100.5"_s, 0}}});
    QTest::newRow("unknown protocol") << SetNetworkProtocols({{u"FTP"_s, true, {21}}});
    QTest::newRow("port 0") << SetNetworkProtocols({{u"HTTP"_s, true, {0}}});
    // A token of white space alone counts as no token.
    QTest::newRow("no token") << SetNetworkInterfaces(u" "_s, {false, u"192.0.2.50"_s, 24});
    // For a fixed address the prefix must be from 1 to 32. MaskFromPrefix does accept 0, so this
    // lower limit belongs to the set request and not to the mask conversion.
    QTest::newRow("prefix 0") << SetNetworkInterfaces(u"eth0"_s, {false, u"192.0.2.50"_s, 0});
    QTest::newRow("prefix 33") << SetNetworkInterfaces(u"eth0"_s, {false, u"192.0.2.50"_s, 33});
    // The trailing space is the only thing wrong. Addresses to be sent are not trimmed, unlike
    // text read from a reply.
    QTest::newRow("address not dotted IPv4")
        << SetNetworkInterfaces(u"eth0"_s, {false, u"192.0.2.50 "_s, 24});
  }
  void requestRefusals()
  {
    QFETCH(Body, body);
    QVERIFY(!body.ok());
    QVERIFY(body.xml.isEmpty());
    // Wrapping a refused Body must fail without a token too, so the error cannot get lost on the
    // way to sending.
    QVERIFY(!Envelope(body).ok());
  }

  void readSystemDateAndTime_data()
  {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QDateTime>("utc"); // invalid: refused
    QTest::newRow("UTC, not the local time")
        << kDateTime << QDateTime(QDate(2019, 12, 31), QTime(23, 4, 5), Qt::UTC);
    // The year is written with spaces around it and the date comes before the time, the reverse of
    // kDateTime. Numbers are therefore trimmed, and fields are found by name and not by position.
    QTest::newRow("default namespaces, own schema prefix")
        << kDateTimeDefaultNs << QDateTime(QDate(2031, 2, 28), QTime(0, 0, 59), Qt::UTC);
    QTest::newRow("local time only") << kLocalTimeOnly << QDateTime();
    QTest::newRow("no such day") << kBadDate << QDateTime();
    QTest::newRow("schema namespace of another version") << kDateTimeOtherSchema << QDateTime();
    QTest::newRow("fault") << kNotAuthorized << QDateTime();
  }
  void readSystemDateAndTime()
  {
    QFETCH(QByteArray, xml);
    QFETCH(QDateTime, utc);
    const Reply<QDateTime> r = ReadSystemDateAndTime(xml);
    // An invalid QDateTime in the table stands for a refusal. ok() and an empty error text must
    // agree, so a caller may rely on either one.
    QCOMPARE(r.ok(), utc.isValid());
    QCOMPARE(r.error.isEmpty(), utc.isValid());
    if (r.ok()) {
      QCOMPARE(*r.value, utc);
      // QDateTime compares points in time, so an equal value held as local time would pass the
      // comparison above. The time spec needs a check of its own.
      QCOMPARE(r.value->timeSpec(), Qt::UTC);
    }
  }

  void readDeviceInformation()
  {
    const Reply<DeviceInformation> r = ReadDeviceInformation(kDeviceInformation);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.value->manufacturer, u"Acme & Co"_s);
    QCOMPARE(r.value->model, u"IPC-3MP"_s);
    QCOMPARE(r.value->firmware, u"V5.5.1 build 200101"_s);
    QCOMPARE(r.value->serial, u"SN0042"_s);
    QCOMPARE(r.value->hardwareId, u"HW-7"_s);
  }

  void readNetworkInterfaces()
  {
    const Reply<QList<NetworkInterface>> r = ReadNetworkInterfaces(kInterfaces);
    QVERIFY2(r.ok(), qPrintable(r.error));
    // Disabled interfaces are listed too; leaving them out is up to the code that picks one.
    QCOMPARE(r.value->size(), 3);
    const NetworkInterface &wlan = r.value->at(0), &eth0 = r.value->at(1), &eth1 = r.value->at(2);
    QCOMPARE(wlan.token, u"wlan0"_s);
    QVERIFY(!wlan.enabled && !wlan.ipv4Enabled && !wlan.current());
    QCOMPARE(eth0.token, u"eth0"_s);
    QCOMPARE(eth0.mac, u"00:11:22:33:44:55"_s);
    QVERIFY(eth0.enabled && eth0.ipv4Enabled && eth0.dhcp);
    QCOMPARE(eth0.manual, (Ipv4Address{u"192.0.2.10"_s, 24}));
    QCOMPARE(eth0.current(), (Ipv4Address{u"192.0.2.77"_s, 25}));
    // "1" is true; the IPv6 manual entry is skipped for the first IPv4 one.
    QVERIFY(eth1.enabled && eth1.ipv4Enabled && !eth1.dhcp);
    // With DHCP off, the current address is the manual one.
    QCOMPARE(eth1.current(), (Ipv4Address{u"198.51.100.5"_s, 16}));
    // Every fixed IPv4 address is kept, so a set can send back the ones it does not change.
    QCOMPARE(eth0.manualAll, QList<Ipv4Address>{eth0.manual.value()});
  }

  // The interface a set changes holds the found address; the one shown falls back to the
  // first enabled one, which a set never changes (behind NAT).
  void pickInterface_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("token");   // shown
    QTest::addColumn<QString>("carrier"); // set; empty: none
    // eth1 comes after the enabled eth0, so only a match on the address can pick it; the fallback
    // would give eth0.
    QTest::newRow("the one holding the address") << u"198.51.100.5"_s << u"eth1"_s << u"eth1"_s;
    QTest::newRow("DHCP lease") << u"192.0.2.77"_s << u"eth0"_s << u"eth0"_s;
    QTest::newRow("a stale fixed address under DHCP holds nothing")
        << u"192.0.2.10"_s << u"eth0"_s << QString();
    QTest::newRow("unknown address: first enabled with IPv4") << u"203.0.113.9"_s << u"eth0"_s << QString();
  }
  void pickInterface()
  {
    QFETCH(QString, address);
    QFETCH(QString, carrier);
    const QList<NetworkInterface> all = *ReadNetworkInterfaces(kInterfaces).value;
    const std::optional<NetworkInterface> n = PickInterface(all, address);
    QVERIFY(n);
    QTEST(n->token, "token");
    // With no interfaces there is nothing to fall back to, so the result is empty.
    QVERIFY(!PickInterface({}, address));
    const std::optional<NetworkInterface> c = CarrierInterface(all, address);
    // A missing carrier is turned into an empty string, the table's sign for "none".
    QCOMPARE(c ? c->token : QString(), carrier);
  }

  // Who answers at an address: the endpoint reference as the camera writes it, compared
  // without "urn:uuid:" and case.
  void endpointReference_data()
  {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("guid"); // empty: refused
    QTest::addColumn<bool>("same");    // as urn:uuid:0a0b0c0d-1111-4222-8333-444455556666
    const QByteArray head = "<tds:GetEndpointReferenceResponse><tds:GUID>";
    const QByteArray tail = "</tds:GUID></tds:GetEndpointReferenceResponse>";
    // The spaces are trimmed but the "urn:uuid:" prefix stays in the value. The reader does not
    // normalise; that is left to the comparison in SameEndpoint.
    QTest::newRow("urn") << reply(head + " urn:uuid:0a0b0c0d-1111-4222-8333-444455556666 " + tail)
                         << u"urn:uuid:0a0b0c0d-1111-4222-8333-444455556666"_s << true;
    // The value keeps its upper case, yet it still counts as the same device as the lower-case urn
    // form.
    QTest::newRow("bare, upper case") << reply(head + "0A0B0C0D-1111-4222-8333-444455556666" + tail)
                                      << u"0A0B0C0D-1111-4222-8333-444455556666"_s << true;
    QTest::newRow("another device") << reply(head + "urn:uuid:0a0b0c0d-1111-4222-8333-000000000000" + tail)
                                    << u"urn:uuid:0a0b0c0d-1111-4222-8333-000000000000"_s << false;
    // An empty identifier is an error and not an empty value, and SameEndpoint does not match an
    // empty one either. Otherwise a camera that leaves it blank could pass for a known device.
    QTest::newRow("empty") << reply(head + tail) << QString() << false;
    QTest::newRow("not supported") << kNotAuthorized << QString() << false;
  }
  void endpointReference()
  {
    QFETCH(QByteArray, xml);
    QFETCH(QString, guid);
    QFETCH(bool, same);
    const Reply<QString> r = ReadEndpointReference(xml);
    QCOMPARE(r.ok(), !guid.isEmpty());
    QCOMPARE(r.value.value_or(QString()), guid);
    QCOMPARE(SameEndpoint(guid, u"urn:uuid:0a0b0c0d-1111-4222-8333-444455556666"_s), same);
  }

  void readNetworkSettings()
  {
    const Reply<NetworkGateway> gateway = ReadNetworkDefaultGateway(kGateway);
    QVERIFY2(gateway.ok(), qPrintable(gateway.error));
    QCOMPARE(gateway.value->ipv4, QStringList{u"192.0.2.1"_s});
    // Kept to go back as they came when the IPv4 gateway is set.
    QCOMPARE(gateway.value->ipv6, QStringList{u"fe80::1"_s});

    const Reply<DnsInformation> dns = ReadDNS(kDns);
    QVERIFY2(dns.ok(), qPrintable(dns.error));
    QVERIFY(!dns.value->fromDhcp);
    // The IPv6 server between these two went to manualIpv6, and the order of the IPv4 ones is
    // kept.
    QCOMPARE(dns.value->manual, (QStringList{u"192.0.2.53"_s, u"198.51.100.53"_s}));
    QCOMPARE(dns.value->fromDhcpList, QStringList{u"192.0.2.1"_s});
    QCOMPARE(dns.value->searchDomains, QStringList{u"example.net"_s});
    QCOMPARE(dns.value->manualIpv6, QStringList{u"2001:db8::53"_s});

    const Reply<QList<NetworkProtocol>> protocols = ReadNetworkProtocols(kProtocols);
    QVERIFY2(protocols.ok(), qPrintable(protocols.error));
    QCOMPARE(protocols.value->size(), 4);
    // The entry sent 80, 70000 and 8080. The number out of range is gone, and the rest of the
    // entry is intact.
    QCOMPARE(protocols.value->at(1), (NetworkProtocol{u"HTTP"_s, true, {80, 8080}}));
    // Only enabled HTTP entries count: 443 and 554 belong to other protocols, and 8000 to the
    // disabled HTTP entry.
    QCOMPARE(HttpPorts(*protocols.value), (QList<quint16>{80, 8080}));

    const Reply<HostnameInformation> host = ReadHostname(kHostname);
    QVERIFY2(host.ok(), qPrintable(host.error));
    QVERIFY(host.value->fromDhcp);
    QCOMPARE(host.value->name, u"cam-01"_s);
  }

  void readSetAnswers()
  {
    const Reply<bool> reboot = ReadSetNetworkInterfaces(
        reply("<tds:SetNetworkInterfacesResponse><tds:RebootNeeded>true</tds:RebootNeeded>"
              "</tds:SetNetworkInterfacesResponse>"));
    QVERIFY(reboot.ok() && *reboot.value);
    // An answer without RebootNeeded is a success that reads as false, not an error.
    const Reply<bool> silent = ReadSetNetworkInterfaces(reply("<tds:SetNetworkInterfacesResponse/>"));
    QVERIFY(silent.ok() && !*silent.value);
    const Reply<QString> message =
        ReadSystemReboot(reply("<tds:SystemRebootResponse><tds:Message>Rebooting in 30 seconds</tds:Message>"
                               "</tds:SystemRebootResponse>"));
    QVERIFY(message.ok());
    QCOMPARE(*message.value, u"Rebooting in 30 seconds"_s);
    QVERIFY(ReadSetReply(reply("<tds:SetDNSResponse/>"), u"SetDNS"_s).ok());
    // The answer must be the one to the named operation. A well-formed success for another
    // operation is refused.
    QVERIFY(!ReadSetReply(reply("<tds:SetScopesResponse/>"), u"SetDNS"_s).ok());
  }

  void readScopes()
  {
    const Reply<QList<Scope>> r = ReadScopes(kScopes);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.value->size(), 5);
    QCOMPARE(r.value->at(0), (Scope{u"onvif://www.onvif.org/type/video_encoder"_s, true}));
    QCOMPARE(r.value->at(2), (Scope{u"onvif://www.onvif.org/name/%E5%89%8D%E9%97%A8"_s, false}));
    // NameOf gives the decoded text: the bytes E5 89 8D and E9 97 A8 are the two characters in
    // UTF-8. The scope itself keeps its encoded form, as the line for entry 2 shows.
    QCOMPARE(NameOf(*r.value), std::optional<QString>(u"前门"_s));
    QVERIFY(!NameFixed(*r.value));
  }

  void scopesWithName_data()
  {
    // SetScopes replaces the whole configurable list on the camera, so the list to send must hold
    // the other configurable scopes as well as the new name, or they would be lost. Fixed scopes
    // cannot be set and are left out.
    QTest::addColumn<QList<Scope>>("scopes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("sent"); // empty: refused
    const QString loc = u"onvif://www.onvif.org/location/gate"_s;
    const Scope type{u"onvif://www.onvif.org/type/video_encoder"_s, true};
    // The space becomes %20 and the slash %2F. Left bare, the slash would read as a separator in
    // the scope's path. The new name stays between the location and the site scope, where the old
    // one stood.
    QTest::newRow("name replaced in place, fixed scopes left out")
        << *ReadScopes(kScopes).value << u"后门 2/B"_s
        << QStringList{loc, u"onvif://www.onvif.org/name/%E5%90%8E%E9%97%A8%202%2FB"_s, u"odm:site/7"_s};
    // With no old name to replace, the new one goes to the end.
    QTest::newRow("no name scope yet") << QList<Scope>{type, {loc, false}} << u"Gate"_s
                                       << QStringList{loc, u"onvif://www.onvif.org/name/Gate"_s};
    // The new name takes the place of the first old one and the second is dropped, so the camera
    // does not end up with two names.
    QTest::newRow("two name scopes become one")
        << QList<Scope>{{u"onvif://www.onvif.org/name/a"_s, false},
                        {loc, false},
                        {u"onvif://www.onvif.org/name/b"_s, false}}
        << u"c"_s << QStringList{u"onvif://www.onvif.org/name/c"_s, loc};
    // A fixed name cannot be replaced, so the result is empty and nothing should be sent, although
    // the location scope alone could be set.
    QTest::newRow("fixed name") << QList<Scope>{{u"onvif://www.onvif.org/name/a"_s, true}, {loc, false}}
                                << u"c"_s << QStringList();
  }
  void scopesWithName()
  {
    QFETCH(QList<Scope>, scopes);
    QFETCH(QString, name);
    QFETCH(QStringList, sent);
    const std::optional<QStringList> items = ScopesWithName(scopes, name);
    QCOMPARE(items.has_value(), !sent.isEmpty());
    // In this table a fixed name is the only ground for refusal, so an empty list in the last
    // column stands for both facts.
    QCOMPARE(NameFixed(scopes), sent.isEmpty());
    if (!items)
      return;
    QCOMPARE(*items, sent);
    // Read back, the camera's name is the new one.
    QList<Scope> after;
    for (const QString &s : *items)
      after.append({s, false});
    // The round trip shows that encoding and decoding undo each other, including the space, the
    // slash and the non-ASCII characters.
    QCOMPARE(NameOf(after), std::optional<QString>(name));
  }

  void faults_data()
  {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("notAuthorized");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("innermost");
    QTest::newRow("not authorized") << kNotAuthorized << true << u"Sender not Authorized"_s
                                    << u"NotAuthorized"_s;
    QTest::newRow("failed authentication, first non-empty reason")
        << kFailedAuthentication << true << u"The security token could not be authenticated"_s
        << u"FailedAuthentication"_s;
    QTest::newRow("nested subcodes, no reason")
        << kNestedArgFault << false << u"InvalidIPv4Address"_s << u"InvalidIPv4Address"_s;
    // The innermost local name is NotAuthorized here too, but its prefix is bound to another
    // namespace. IsNotAuthorized must compare the namespace as well as the word.
    QTest::newRow("same words in another namespace")
        << kLookalikeFault << false << u"busy"_s << u"NotAuthorized"_s;
  }
  void faults()
  {
    QFETCH(QByteArray, xml);
    QFETCH(QString, text);
    const std::optional<Fault> f = ReadFault(xml);
    QVERIFY(f);
    QTEST(IsNotAuthorized(*f), "notAuthorized");
    QCOMPARE(FaultText(*f), text);
    // Subcodes are stored from the outside in, so the last one is the most specific.
    QTEST(f->subcodes.back().local, "innermost");
    // The code comes as text with a prefix that differs between the samples, "SOAP-ENV", "soap" or
    // "s". It must be stored with the namespace that prefix stands for.
    QCOMPARE(f->code.ns, QLatin1StringView(SoapXml::kEnvelopeNs));
    // Every reader hands the same fault on, with its words in the error.
    const Reply<QList<Scope>> r = ReadScopes(xml);
    QVERIFY(!r.ok() && r.fault);
    QCOMPARE(IsNotAuthorized(*r.fault), IsNotAuthorized(*f));
    QVERIFY(r.error.contains(text));
    // A normal answer is not mistaken for a fault.
    QVERIFY(!ReadFault(kScopes));
  }

  void badRepliesRefused_data()
  {
    QTest::addColumn<QByteArray>("xml");
    for (const auto &[name, xml] : kBadReplies)
      QTest::newRow(name) << xml;
    // kMaxDepth - 2 filler levels plus the three around them make kMaxDepth + 1.
    // capsLeaveRoomForRealReplies tests the other side of this limit, so the two belong together.
    QTest::newRow("one level past the depth cap") << nestedReply(kMaxDepth - 2);
    QTest::newRow("one byte over the size cap") << replyOfSize(kMaxReply + 1);
  }
  void badRepliesRefused()
  {
    QFETCH(QByteArray, xml);
    for (const QString &error : allReaderErrors(xml))
      QVERIFY(!error.isEmpty());
    // Nor may a bad reply be taken for a fault, as a caller would then treat garbage as the
    // camera's own refusal.
    QVERIFY(!ReadFault(xml));
  }

  void capsLeaveRoomForRealReplies()
  {
    // The size cap is inclusive: a reply of exactly kMaxReply bytes is read, and one byte more is
    // refused in badRepliesRefused.
    QVERIFY(ReadDNS(replyOfSize(kMaxReply)).ok());
    // Envelope, Body and the response hold the 29 levels below them.
    QVERIFY(ReadDNS(nestedReply(kMaxDepth - 3)).ok());
  }

  void masks_data()
  {
    QTest::addColumn<int>("prefix");
    QTest::addColumn<QString>("mask");
    // The lower end needs care in code that shifts: moving a 32-bit value by 32 places is
    // undefined in C++, so prefix 0 cannot come from a plain shift.
    QTest::newRow("0") << 0 << u"0.0.0.0"_s;
    QTest::newRow("1") << 1 << u"128.0.0.0"_s;
    QTest::newRow("24") << 24 << u"255.255.255.0"_s;
    // Three full bytes use 24 of the 25 bits, and the one left is the top bit of the last byte,
    // 128.
    QTest::newRow("25") << 25 << u"255.255.255.128"_s;
    QTest::newRow("32") << 32 << u"255.255.255.255"_s;
  }
  void masks()
  {
    QFETCH(int, prefix);
    QFETCH(QString, mask);
    // Each row is checked in both directions, so the two functions must be exact inverses at these
    // prefixes, 0 and 32 included.
    QCOMPARE(MaskFromPrefix(prefix), std::optional<QString>(mask));
    QCOMPARE(PrefixFromMask(mask), std::optional<int>(prefix));
  }

  void badMasks()
  {
    QVERIFY(!MaskFromPrefix(-1));
    QVERIFY(!MaskFromPrefix(33));
    // A mask must be ones followed by zeros. The first three have a zero before a one, the second
    // being an inverted mask. The others are not four numbers from 0 to 255.
    for (const QString &m : {u"255.0.255.0"_s, u"0.255.255.255"_s, u"255.255.255.1"_s, u"255.255.255"_s,
                             u"255.255.255.256"_s, u""_s})
      QVERIFY2(!PrefixFromMask(m), qPrintable(m));
  }
};

// The guiless main starts a QCoreApplication, so the test runs without a display. The class is
// declared in a .cpp, so its moc output is included below, after the class it refers to.
QTEST_GUILESS_MAIN(TestOnvifSoap)
#include "tst_onvifsoap.moc"
