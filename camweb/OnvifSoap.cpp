/*
 * Builds the requests for a camera's device service and turns its replies into plain values. A
 * request function returns a Body, either a constant empty element or one assembled by Writer;
 * Envelope then wraps it with the optional account header, and ContentType states the matching
 * action. Replies run through readReply, which parses, looks for a fault, checks the response
 * element and only then calls the operation's own lambda. Errors travel as text inside Body,
 * Request and Reply, so a caller tests ok() before using the content. The helpers at the end work
 * on values already read: masks, the choice of interface and the scope list for a rename.
 */
#include "camweb/OnvifSoap.h"

#include "core/AddressText.h"
#include "core/OnvifScope.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QRandomGenerator>

namespace OnvifSoap {

namespace {

// Views over the header's static arrays, so nothing is copied and they stay valid for the whole
// run. The readers match elements by namespace and local name against these, not by the prefix a
// camera happens to use.
const QLatin1StringView kDevice(kDeviceNs);
const QLatin1StringView kSchema(kSchemaNs);
const QLatin1StringView kEnvelope(SoapXml::kEnvelopeNs);

QString unfitText()
{
  return QCoreApplication::translate(
      "OnvifSoap", "a value for the camera holds characters XML cannot carry; nothing was sent");
}

// Writes a request element by element; the first text XML cannot hold spoils the whole body.
class Writer
{
public:
  // Opens the operation's element at once; finish() closes it, so the calls in between write its
  // children.
  explicit Writer(const char *operation) : m_op(QString::fromLatin1(operation))
  {
    open("tds:" + m_op.toLatin1());
  }

  // Tags go out unescaped, and nesting is not checked: callers pass fixed literals, pair each open
  // with a close, and use the tds and tt prefixes that Envelope declares.
  void open(const QByteArray &tag) { m_xml += '<' + tag + '>'; }
  void close(const QByteArray &tag) { m_xml += "</" + tag + '>'; }
  // A value that cannot be escaped leaves no element behind, only the error, which makes finish()
  // drop everything written so far.
  void text(const QByteArray &tag, QStringView value)
  {
    const std::optional<QByteArray> escaped = SoapXml::Escaped(value);
    if (!escaped)
      fail(unfitText());
    else
      m_xml += '<' + tag + '>' + *escaped + "</" + tag + '>';
  }
  void boolean(const QByteArray &tag, bool value) { text(tag, value ? u"true" : u"false"); }
  // The text is still written after a failed check; that does no harm, since finish() hands out no
  // XML once an error is set.
  void ipv4(const QByteArray &tag, const QString &address)
  {
    if (!IsValidIPv4(address))
      fail(QCoreApplication::translate("OnvifSoap", "not an IPv4 address: %1").arg(address));
    text(tag, address);
  }
  // Only the first error is kept, so the message names the earliest bad value. Writing goes on
  // after it, which is why the setters need no early returns.
  void fail(const QString &error)
  {
    if (m_error.isEmpty())
      m_error = error;
  }

  // Call it once, as the last step: it appends the closing tag to the stored XML, and a second
  // call would append another.
  Body finish()
  {
    close("tds:" + m_op.toLatin1());
    // Body::ns stays empty here, which ContentType reads as the device service.
    return m_error.isEmpty() ? Body{m_op, m_xml, QString()} : Body{m_op, QByteArray(), m_error};
  }

private:
  QString m_op;
  QByteArray m_xml;
  QString m_error;
};

Body empty(const char *operation)
{
  return Body{QString::fromLatin1(operation), "<tds:" + QByteArray(operation) + "/>", QString()};
}

// Stricter than toInt alone: " 24 " gives 24, while "", "24x" and "+24" give nothing. Negative
// numbers pass, so callers check the range themselves. The empty test has to come before front(),
// which needs at least one character.
std::optional<int> integer(QStringView text)
{
  const QStringView t = text.trimmed();
  bool ok = false;
  const int value = t.toInt(&ok);
  if (!ok || t.isEmpty() || t.front() == u'+')
    return std::nullopt;
  return value;
}

// A missing element and one whose text is no boolean both read as false, so a caller cannot tell
// them from a stated false.
bool boolean(const SoapXml::Element &e, QStringView local)
{
  const SoapXml::Element *c = e.child(kSchema, local);
  return c && SoapXml::Boolean(c->text).value_or(false);
}

// Takes a null element so that the result of child() can be passed straight in. Address and prefix
// must both be good, or the entry counts as absent; prefix 0 is accepted here, although
// SetNetworkInterfaces refuses to write it.
std::optional<Ipv4Address> ipv4Address(const SoapXml::Element *e)
{
  if (!e)
    return std::nullopt;
  const QString address = e->childText(kSchema, u"Address");
  const std::optional<int> prefix = integer(e->childText(kSchema, u"PrefixLength"));
  if (!IsValidIPv4(address) || !prefix || *prefix < 0 || *prefix > 32)
    return std::nullopt;
  return Ipv4Address{address, *prefix};
}

// An IPv6 address as the camera wrote it, when it is one (it goes back as it came).
bool isIpv6(const QString &text)
{
  const QHostAddress a(text);
  return !text.isEmpty() && text.contains(u':') && a.protocol() == QAbstractSocket::IPv6Protocol;
}

// The addresses of IPAddress entries (Type, IPv4Address, IPv6Address) of one kind: the dotted
// IPv4 ones, or the IPv6 ones as written.
QStringList addressEntries(const SoapXml::Element &parent, QStringView local, bool ipv6)
{
  // The entry's Type is not consulted: what counts is whether the address element of the wanted
  // kind holds a valid address. An entry that fails is skipped and the rest keep their order.
  QStringList list;
  for (const SoapXml::Element *e : parent.all(kSchema, local))
    if (const QString a = e->childText(kSchema, ipv6 ? u"IPv6Address" : u"IPv4Address");
        ipv6 ? isIpv6(a) : IsValidIPv4(a))
      list.append(a);
  return list;
}

Fault faultOf(const SoapXml::Element &f)
{
  Fault fault;
  // A fault code is a prefixed name in the element's text. The Value element resolves it itself,
  // because the prefix has a meaning only through the namespace declarations that apply there.
  const auto value = [](const SoapXml::Element *e) {
    const SoapXml::Element *v = e ? e->child(kEnvelope, u"Value") : nullptr;
    return v ? v->resolve(v->text.trimmed()) : std::nullopt;
  };
  const SoapXml::Element *code = f.child(kEnvelope, u"Code");
  if (std::optional<QName> c = value(code))
    fault.code = *c;
  // Subcodes are nested, each inside the one before, so the loop walks down and the list ends with
  // the innermost. One that cannot be resolved is left out, but the walk continues below it.
  for (const SoapXml::Element *sub = code ? code->child(kEnvelope, u"Subcode") : nullptr; sub;
       sub = sub->child(kEnvelope, u"Subcode"))
    if (std::optional<QName> c = value(sub))
      fault.subcodes.append(*c);
  if (const SoapXml::Element *reason = f.child(kEnvelope, u"Reason"))
    for (const SoapXml::Element *t : reason->all(kEnvelope, u"Text"))
      if (const QString text = t->text.trimmed(); !text.isEmpty()) {
        fault.reason = text;
        break;
      }
  return fault;
}

// Opens a reply and hands the operation's response element to read, which fills the value or
// the error.
template <typename T, typename F>
Reply<T> readReply(const QByteArray &xml, QStringView operation, F &&read, QLatin1StringView ns = kDevice)
{
  // Each early return leaves value empty and sets error, so ok() is false. The read callback has
  // to keep the same rule: fill value, or set error.
  Reply<T> reply;
  const SoapXml::Document doc = SoapXml::Read(xml, kMaxReply, kMaxDepth);
  if (!doc.ok()) {
    reply.error = doc.error;
    return reply;
  }
  const SoapXml::Envelope env = SoapXml::OpenEnvelope(doc);
  if (!env.ok()) {
    reply.error = env.error;
    return reply;
  }
  // Tested before the response name, since a fault would fail that test too and the camera's own
  // reason would be lost.
  if (env.payload && env.payload->is(kEnvelope, u"Fault")) {
    reply.fault = faultOf(*env.payload);
    // Uses the fault stored just above, so that assignment has to come first.
    reply.error = QCoreApplication::translate("OnvifSoap", "the camera answered with a fault: %1")
                      .arg(FaultText(*reply.fault));
    return reply;
  }
  // For the operation GetDNS the payload must be GetDNSResponse in the service's namespace. This
  // also catches a valid reply that belongs to a different call.
  if (!env.payload || !env.payload->is(ns, operation.toString() + u"Response")) {
    reply.error =
        QCoreApplication::translate("OnvifSoap", "the camera's reply is not an answer to %1").arg(operation);
    return reply;
  }
  read(*env.payload, reply);
  return reply;
}

} // namespace

// ---- Requests

QByteArray NewNonce()
{
  // The bytes can start uninitialized because the loop overwrites all 16. The system generator
  // draws on the operating system's random source, and bounded(256) yields 0 to 255, one full
  // byte.
  QByteArray nonce(16, Qt::Uninitialized);
  for (char &c : nonce)
    c = static_cast<char>(QRandomGenerator::system()->bounded(256));
  return nonce;
}

QByteArray CreatedText(const QDateTime &moment)
{
  // The conversion to UTC must come first, or a local time would be labelled Z. T and Z are quoted
  // to be taken as literal letters, and fractions of a second are dropped.
  return moment.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'").toLatin1();
}

QByteArray PasswordDigest(const QByteArray &nonce, const QByteArray &created, const QString &password)
{
  // The nonce goes in as raw bytes, not as the Base64 text sent in the header, and created must be
  // byte for byte the text sent as Created. Otherwise the camera computes a different digest and
  // refuses the account.
  return QCryptographicHash::hash(QByteArray(nonce + created + password.toUtf8()), QCryptographicHash::Sha1)
      .toBase64();
}

Request Envelope(const Body &body, const std::optional<UsernameToken> &token)
{
  if (!body.ok())
    return {QByteArray(), body.error};
  QByteArray header;
  if (token) {
    const std::optional<QByteArray> user = SoapXml::Escaped(token->user);
    if (!user)
      return {QByteArray(), unfitText()};
    // The Created text has room for a four-digit year, so a moment outside the years 1 to 9999 is
    // refused along with an invalid one. The check is made in UTC because that is what gets
    // written.
    const QDateTime utc = token->created.toUTC();
    if (!utc.isValid() || utc.date().year() < 1 || utc.date().year() > 9999)
      return {QByteArray(),
              QCoreApplication::translate("OnvifSoap", "the time for the account token is not valid")};
    // Formatted once and used for both the digest and the Created element, so the two cannot
    // differ.
    const QByteArray created = CreatedText(token->created);
    // Only the user name needs escaping: the digest and the nonce are Base64 and the time has a
    // fixed form. The password itself never enters the XML, only its digest.
    header = "<s:Header><wsse:Security s:mustUnderstand=\"1\" xmlns:wsse=\"" + QByteArray(kSecurityNs) +
             "\" xmlns:wsu=\"" + kUtilityNs + "\"><wsse:UsernameToken><wsse:Username>" + *user +
             "</wsse:Username><wsse:Password Type=\"http://docs.oasis-open.org/wss/2004/01/"
             "oasis-200401-wss-username-token-profile-1.0#PasswordDigest\">" +
             PasswordDigest(token->nonce, created, token->password) +
             "</wsse:Password><wsse:Nonce EncodingType=\"http://docs.oasis-open.org/wss/2004/01/"
             "oasis-200401-wss-soap-message-security-1.0#Base64Binary\">" +
             token->nonce.toBase64() + "</wsse:Nonce><wsu:Created>" + created +
             "</wsu:Created></wsse:UsernameToken></wsse:Security></s:Header>";
  }
  // Declares the s, tds and tt prefixes that the bodies use without declaring them. A body for
  // another service has to bring its own declarations. Without a token the header stays empty and
  // no Header element is written.
  return {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope xmlns:s=\"" +
              QByteArray(SoapXml::kEnvelopeNs) + "\" xmlns:tds=\"" + kDeviceNs + "\" xmlns:tt=\"" +
              kSchemaNs + "\">" + header + "<s:Body>" + body.xml + "</s:Body></s:Envelope>",
          QString()};
}

QByteArray ContentType(const Body &body)
{
  // The action is the service namespace, a slash and the operation name, so it has to come from
  // the same Body that went into the envelope.
  return "application/soap+xml; charset=utf-8; action=\"" +
         (body.ns.isEmpty() ? QByteArray(kDeviceNs) : body.ns) + '/' + body.operation.toLatin1() + '"';
}

Body GetSystemDateAndTime()
{
  return empty("GetSystemDateAndTime");
}
Body GetDeviceInformation()
{
  return empty("GetDeviceInformation");
}
Body GetNetworkInterfaces()
{
  return empty("GetNetworkInterfaces");
}
Body GetNetworkDefaultGateway()
{
  return empty("GetNetworkDefaultGateway");
}
Body GetDNS()
{
  return empty("GetDNS");
}
Body GetNetworkProtocols()
{
  return empty("GetNetworkProtocols");
}
Body GetHostname()
{
  return empty("GetHostname");
}
Body GetScopes()
{
  return empty("GetScopes");
}
Body GetEndpointReference()
{
  return empty("GetEndpointReference");
}
Body SystemReboot()
{
  return empty("SystemReboot");
}

// For a rename the list comes from ScopesWithName. One text that XML cannot hold spoils the whole
// request, so the camera never gets a partial list.
Body SetScopes(const QStringList &scopes)
{
  Writer w("SetScopes");
  for (const QString &s : scopes)
    w.text("tds:Scopes", s);
  return w.finish();
}

Body SetDNS(bool fromDhcp, const QStringList &manual, const QStringList &searchDomains,
            const QStringList &manualIpv6)
{
  // The elements follow the sequence the service's schema prescribes: FromDHCP, then SearchDomain,
  // then DNSManual. Keep that order when adding to it.
  Writer w("SetDNS");
  w.boolean("tds:FromDHCP", fromDhcp);
  for (const QString &d : searchDomains)
    w.text("tds:SearchDomain", d);
  // The manual servers are written even when fromDhcp is true; leaving them out is up to the
  // caller.
  for (const QString &a : manual) {
    w.open("tds:DNSManual");
    w.text("tt:Type", u"IPv4");
    w.ipv4("tt:IPv4Address", a);
    w.close("tds:DNSManual");
  }
  for (const QString &a : manualIpv6) {
    // Writer checks IPv4 texts itself but has no IPv6 counterpart, so the test stands here. The
    // entry below is still written and then discarded by finish().
    if (!isIpv6(a))
      w.fail(QCoreApplication::translate("OnvifSoap", "not an IPv6 address: %1").arg(a));
    w.open("tds:DNSManual");
    w.text("tt:Type", u"IPv6");
    w.text("tt:IPv6Address", a);
    w.close("tds:DNSManual");
  }
  return w.finish();
}

Body SetNetworkDefaultGateway(const QStringList &ipv4, const QStringList &ipv6)
{
  Writer w("SetNetworkDefaultGateway");
  for (const QString &a : ipv4)
    w.ipv4("tds:IPv4Address", a);
  for (const QString &a : ipv6) {
    if (!isIpv6(a))
      w.fail(QCoreApplication::translate("OnvifSoap", "not an IPv6 address: %1").arg(a));
    w.text("tds:IPv6Address", a);
  }
  return w.finish();
}

Body SetNetworkProtocols(const QList<NetworkProtocol> &protocols)
{
  Writer w("SetNetworkProtocols");
  for (const NetworkProtocol &p : protocols) {
    // The comparison is exact, so "http" is refused. ReadNetworkProtocols keeps whatever names the
    // camera reports, so a list read from there fails here if it holds any other protocol.
    if (p.name != u"HTTP" && p.name != u"HTTPS" && p.name != u"RTSP")
      w.fail(QCoreApplication::translate("OnvifSoap", "unknown network protocol: %1").arg(p.name));
    w.open("tds:NetworkProtocols");
    w.text("tt:Name", p.name);
    w.boolean("tt:Enabled", p.enabled);
    // The type already caps a port at 65535, which leaves 0 as the only value to refuse.
    for (quint16 port : p.ports) {
      if (port == 0)
        w.fail(QCoreApplication::translate("OnvifSoap", "port 0 cannot be set"));
      w.text("tt:Port", QString::number(port));
    }
    w.close("tds:NetworkProtocols");
  }
  return w.finish();
}

Body SetNetworkInterfaces(const QString &interfaceToken, const Ipv4Setting &setting)
{
  Writer w("SetNetworkInterfaces");
  // Trimming serves the test only; the token is written as given, since it has to match the one
  // the camera reported.
  if (interfaceToken.trimmed().isEmpty())
    w.fail(QCoreApplication::translate("OnvifSoap", "the network interface has no token"));
  w.text("tds:InterfaceToken", interfaceToken);
  w.open("tds:NetworkInterface");
  w.open("tt:IPv4");
  w.boolean("tt:Enabled", true);
  // With DHCP on, address, prefixLength and others are ignored and not even checked. With it off,
  // one further address in others gives two Manual entries, the main one first.
  if (!setting.dhcp) {
    QList<std::pair<QString, int>> all{{setting.address, setting.prefixLength}};
    all += setting.others;
    for (const auto &[address, prefixLength] : all) {
      if (prefixLength < 1 || prefixLength > 32)
        w.fail(QCoreApplication::translate("OnvifSoap", "the prefix length %1 is not between 1 and 32")
                   .arg(prefixLength));
      w.open("tt:Manual");
      w.ipv4("tt:Address", address);
      w.text("tt:PrefixLength", QString::number(prefixLength));
      w.close("tt:Manual");
    }
  }
  // Comes after the Manual entries because the schema puts DHCP there. It is written in both
  // cases, so choosing a fixed address also switches DHCP off.
  w.boolean("tt:DHCP", setting.dhcp);
  w.close("tt:IPv4");
  w.close("tds:NetworkInterface");
  return w.finish();
}

// ---- Replies

bool IsNotAuthorized(const Fault &fault)
{
  // Both namespace and local name have to match, so a vendor's own NotAuthorized in another
  // namespace does not count. The main code and subcodes at any depth are looked at.
  const QName refusals[] = {{QLatin1StringView(kErrorNs), QStringLiteral("NotAuthorized")},
                            {QLatin1StringView(kSecurityNs), QStringLiteral("FailedAuthentication")}};
  for (const QName &r : refusals)
    if (fault.code == r || fault.subcodes.contains(r))
      return true;
  return false;
}

QString FaultText(const Fault &fault)
{
  if (!fault.reason.isEmpty())
    return fault.reason;
  // back() is the innermost subcode, as faultOf collects them from the outside in. The result is
  // empty when the fault gave neither a reason nor a code that could be resolved.
  return fault.subcodes.isEmpty() ? fault.code.local : fault.subcodes.back().local;
}

std::optional<Fault> ReadFault(const QByteArray &xml)
{
  // Applies the same limits as readReply, but folds every failure into nothing: an unreadable
  // reply and an ordinary answer look the same to the caller.
  const SoapXml::Document doc = SoapXml::Read(xml, kMaxReply, kMaxDepth);
  const SoapXml::Envelope env = SoapXml::OpenEnvelope(doc);
  if (!doc.ok() || !env.ok() || !env.payload || !env.payload->is(kEnvelope, u"Fault"))
    return std::nullopt;
  return faultOf(*env.payload);
}

Reply<SoapXml::Element> ReadResponse(const QByteArray &xml, QLatin1StringView ns, QStringView operation)
{
  // The element is copied into the reply because the parsed document lives only inside readReply.
  return readReply<SoapXml::Element>(
      xml, operation, [](const SoapXml::Element &r, Reply<SoapXml::Element> &reply) { reply.value = r; }, ns);
}

Reply<QDateTime> ReadSystemDateAndTime(const QByteArray &xml)
{
  return readReply<QDateTime>(
      xml, u"GetSystemDateAndTime", [](const SoapXml::Element &r, Reply<QDateTime> &reply) {
        const SoapXml::Element *sdt = r.child(kDevice, u"SystemDateAndTime");
        const SoapXml::Element *utc = sdt ? sdt->child(kSchema, u"UTCDateTime") : nullptr;
        const SoapXml::Element *time = utc ? utc->child(kSchema, u"Time") : nullptr;
        const SoapXml::Element *date = utc ? utc->child(kSchema, u"Date") : nullptr;
        if (!time || !date) {
          reply.error = QCoreApplication::translate("OnvifSoap", "the camera reported no UTC time");
          return;
        }
        // A missing or unreadable part becomes -1, which leaves the rejection to the validity test
        // below.
        const auto part = [](const SoapXml::Element *e, QStringView local) {
          return integer(e->childText(kSchema, local)).value_or(-1);
        };
        const QDate d(part(date, u"Year"), part(date, u"Month"), part(date, u"Day"));
        const QTime t(part(time, u"Hour"), part(time, u"Minute"), part(time, u"Second"));
        // QDate accepts negative years, so the -1 of a missing year would pass isValid(); the year
        // test catches it. QTime refuses a seconds value of 60.
        if (!d.isValid() || !t.isValid() || d.year() < 1) {
          reply.error =
              QCoreApplication::translate("OnvifSoap", "the camera's time is not a valid date and time");
          return;
        }
        reply.value = QDateTime(d, t, Qt::UTC);
      });
}

Reply<DeviceInformation> ReadDeviceInformation(const QByteArray &xml)
{
  return readReply<DeviceInformation>(
      xml, u"GetDeviceInformation", [](const SoapXml::Element &r, Reply<DeviceInformation> &reply) {
        // No field is required: a reply that lacks some of them still succeeds.
        reply.value =
            DeviceInformation{r.childText(kDevice, u"Manufacturer"), r.childText(kDevice, u"Model"),
                              r.childText(kDevice, u"FirmwareVersion"), r.childText(kDevice, u"SerialNumber"),
                              r.childText(kDevice, u"HardwareId")};
      });
}

Reply<QList<NetworkInterface>> ReadNetworkInterfaces(const QByteArray &xml)
{
  return readReply<QList<NetworkInterface>>(
      xml, u"GetNetworkInterfaces", [](const SoapXml::Element &r, Reply<QList<NetworkInterface>> &reply) {
        QList<NetworkInterface> list;
        for (const SoapXml::Element *e : r.all(kDevice, u"NetworkInterfaces")) {
          NetworkInterface n;
          // This token is what SetNetworkInterfaces needs to address the interface.
          n.token = e->attributes.value(QString(), QStringLiteral("token")).trimmed().toString();
          n.enabled = boolean(*e, u"Enabled");
          if (const SoapXml::Element *info = e->child(kSchema, u"Info")) {
            n.name = info->childText(kSchema, u"Name");
            n.mac = info->childText(kSchema, u"HwAddress");
          }
          if (const SoapXml::Element *v4 = e->child(kSchema, u"IPv4")) {
            n.ipv4Enabled = boolean(*v4, u"Enabled");
            if (const SoapXml::Element *config = v4->child(kSchema, u"Config")) {
              n.dhcp = boolean(*config, u"DHCP");
              // An entry with a bad address or prefix is skipped, so manualAll can be shorter than
              // the camera's list.
              for (const SoapXml::Element *m : config->all(kSchema, u"Manual"))
                if (const std::optional<Ipv4Address> a = ipv4Address(m))
                  n.manualAll.append(*a);
              // manual mirrors the first of manualAll. Keep the two in step: current() uses
              // manual, while CarrierInterface searches manualAll.
              if (!n.manualAll.isEmpty())
                n.manual = n.manualAll.front();
              // Stays empty when the camera states no usable lease; with DHCP on, current() then
              // gives nothing rather than falling back to the fixed address.
              n.fromDhcp = ipv4Address(config->child(kSchema, u"FromDHCP"));
            }
          }
          // An interface without an IPv4 part is listed too, with its IPv4 fields at their
          // defaults.
          list.append(n);
        }
        reply.value = list;
      });
}

Reply<NetworkGateway> ReadNetworkDefaultGateway(const QByteArray &xml)
{
  return readReply<NetworkGateway>(xml, u"GetNetworkDefaultGateway",
                                   [](const SoapXml::Element &r, Reply<NetworkGateway> &reply) {
                                     // A camera without a gateway is no error: the lists stay
                                     // empty and the reply is still ok.
                                     NetworkGateway gateway;
                                     if (const SoapXml::Element *g = r.child(kDevice, u"NetworkGateway")) {
                                       for (const SoapXml::Element *a : g->all(kSchema, u"IPv4Address"))
                                         if (const QString text = a->text.trimmed(); IsValidIPv4(text))
                                           gateway.ipv4.append(text);
                                       for (const SoapXml::Element *a : g->all(kSchema, u"IPv6Address"))
                                         if (const QString text = a->text.trimmed(); isIpv6(text))
                                           gateway.ipv6.append(text);
                                     }
                                     reply.value = gateway;
                                   });
}

Reply<DnsInformation> ReadDNS(const QByteArray &xml)
{
  return readReply<DnsInformation>(xml, u"GetDNS",
                                   [](const SoapXml::Element &r, Reply<DnsInformation> &reply) {
                                     DnsInformation dns;
                                     if (const SoapXml::Element *info = r.child(kDevice, u"DNSInformation")) {
                                       dns.fromDhcp = boolean(*info, u"FromDHCP");
                                       for (const SoapXml::Element *d : info->all(kSchema, u"SearchDomain"))
                                         if (const QString text = d->text.trimmed(); !text.isEmpty())
                                           dns.searchDomains.append(text);
                                       dns.fromDhcpList = addressEntries(*info, u"DNSFromDHCP", false);
                                       dns.manual = addressEntries(*info, u"DNSManual", false);
                                       // DNSManual is read twice, once for each kind, so the order
                                       // between IPv4 and IPv6 servers is not kept, only the order
                                       // within each list.
                                       dns.manualIpv6 = addressEntries(*info, u"DNSManual", true);
                                     }
                                     reply.value = dns;
                                   });
}

Reply<QList<NetworkProtocol>> ReadNetworkProtocols(const QByteArray &xml)
{
  return readReply<QList<NetworkProtocol>>(
      xml, u"GetNetworkProtocols", [](const SoapXml::Element &r, Reply<QList<NetworkProtocol>> &reply) {
        QList<NetworkProtocol> list;
        for (const SoapXml::Element *e : r.all(kDevice, u"NetworkProtocols")) {
          NetworkProtocol p{e->childText(kSchema, u"Name"), boolean(*e, u"Enabled"), {}};
          // Ports outside 1 to 65535 are dropped before the cast, which would otherwise wrap:
          // 65616 would turn into 80.
          for (const SoapXml::Element *port : e->all(kSchema, u"Port"))
            if (const std::optional<int> n = integer(port->text); n && *n > 0 && *n <= 65535)
              p.ports.append(static_cast<quint16>(*n));
          list.append(p);
        }
        reply.value = list;
      });
}

Reply<HostnameInformation> ReadHostname(const QByteArray &xml)
{
  return readReply<HostnameInformation>(
      xml, u"GetHostname", [](const SoapXml::Element &r, Reply<HostnameInformation> &reply) {
        HostnameInformation h;
        if (const SoapXml::Element *i = r.child(kDevice, u"HostnameInformation")) {
          h.fromDhcp = boolean(*i, u"FromDHCP");
          h.name = i->childText(kSchema, u"Name");
        }
        reply.value = h;
      });
}

Reply<QList<Scope>> ReadScopes(const QByteArray &xml)
{
  return readReply<QList<Scope>>(
      xml, u"GetScopes", [](const SoapXml::Element &r, Reply<QList<Scope>> &reply) {
        // Entries without a ScopeItem are left out. Only the exact text "Fixed" marks a scope as
        // fixed; anything else counts as configurable.
        QList<Scope> list;
        for (const SoapXml::Element *e : r.all(kDevice, u"Scopes"))
          if (const QString item = e->childText(kSchema, u"ScopeItem"); !item.isEmpty())
            list.append({item, e->childText(kSchema, u"ScopeDef") == u"Fixed"});
        reply.value = list;
      });
}

Reply<QString> ReadEndpointReference(const QByteArray &xml)
{
  return readReply<QString>(
      xml, u"GetEndpointReference", [](const SoapXml::Element &r, Reply<QString> &reply) {
        const QString guid = r.childText(kDevice, u"GUID").trimmed();
        if (guid.isEmpty())
          reply.error = QCoreApplication::translate("OnvifSoap", "the camera reported no endpoint reference");
        else
          reply.value = guid;
      });
}

bool SameEndpoint(const QString &a, const QString &b)
{
  // The prefix is 9 characters long and is matched in any case, so "URN:UUID:AB" and "ab" both
  // come down to "ab".
  const auto bare = [](QString t) {
    t = t.trimmed();
    if (t.startsWith(u"urn:uuid:", Qt::CaseInsensitive))
      t = t.mid(9);
    return t.toLower();
  };
  // Two empty references are not equal, so two devices that gave none are never taken for the same
  // one.
  return !bare(a).isEmpty() && bare(a) == bare(b);
}

Reply<bool> ReadSetNetworkInterfaces(const QByteArray &xml)
{
  return readReply<bool>(xml, u"SetNetworkInterfaces", [](const SoapXml::Element &r, Reply<bool> &reply) {
    // A value is set on every accepted reply, so ok() tells that the change was taken and the
    // value itself tells whether a reboot is needed. Do not mistake one for the other.
    const SoapXml::Element *e = r.child(kDevice, u"RebootNeeded");
    reply.value = e && SoapXml::Boolean(e->text).value_or(false);
  });
}

Reply<QString> ReadSystemReboot(const QByteArray &xml)
{
  return readReply<QString>(xml, u"SystemReboot", [](const SoapXml::Element &r, Reply<QString> &reply) {
    reply.value = r.childText(kDevice, u"Message");
  });
}

Reply<Done> ReadSetReply(const QByteArray &xml, const QString &operation)
{
  // Only the name of the response element counts and its content is ignored. operation has to be
  // the name that was sent, as in Body::operation; Done merely gives ok() something to report.
  return readReply<Done>(xml, operation,
                         [](const SoapXml::Element &, Reply<Done> &reply) { reply.value = Done{}; });
}

// ---- Helpers

std::optional<QString> MaskFromPrefix(int prefixLength)
{
  if (prefixLength < 0 || prefixLength > 32)
    return std::nullopt;
  // Prefix 0 is a case of its own because shifting a 32-bit value by 32 is undefined. For 20 the
  // shift is 12, which leaves 0xFFFFF000 and so 255.255.240.0.
  const quint32 mask = prefixLength == 0 ? 0 : ~quint32(0) << (32 - prefixLength);
  return QStringLiteral("%1.%2.%3.%4")
      .arg(mask >> 24)
      .arg((mask >> 16) & 0xFF)
      .arg((mask >> 8) & 0xFF)
      .arg(mask & 0xFF);
}

std::optional<int> PrefixFromMask(QStringView mask)
{
  if (!IsValidIPv4(mask))
    return std::nullopt;
  // Each part moves the earlier ones up by 8 bits, so the first ends in the top byte. The address
  // check above ensures that there are four parts in range.
  quint32 value = 0;
  for (QStringView part : mask.split(u'.'))
    value = (value << 8) | part.toUInt();
  const int ones = static_cast<int>(qPopulationCount(value));
  // Contiguous: the ones fill the top bits exactly.
  if (ones != 0 && value != ~quint32(0) << (32 - ones))
    return std::nullopt;
  return ones;
}

QList<quint16> HttpPorts(const QList<NetworkProtocol> &protocols)
{
  // Ports named by more than one entry appear more than once.
  QList<quint16> ports;
  for (const NetworkProtocol &p : protocols)
    if (p.name == u"HTTP" && p.enabled)
      ports += p.ports;
  return ports;
}

std::optional<NetworkInterface> CarrierInterface(const QList<NetworkInterface> &interfaces,
                                                 const QString &address)
{
  // A first pass over all interfaces looks at current addresses, so the one actually using the
  // address wins over an earlier one that merely lists it. Addresses are compared as text.
  for (const NetworkInterface &n : interfaces)
    if (const std::optional<Ipv4Address> a = n.current(); a && a->address == address)
      return n;
  // Interfaces on DHCP are passed over here, since their fixed entries are not the address in use.
  for (const NetworkInterface &n : interfaces)
    if (!n.dhcp && std::any_of(n.manualAll.begin(), n.manualAll.end(),
                               [&](const Ipv4Address &a) { return a.address == address; }))
      return n;
  return std::nullopt;
}

std::optional<NetworkInterface> PickInterface(const QList<NetworkInterface> &interfaces,
                                              const QString &address)
{
  if (std::optional<NetworkInterface> n = CarrierInterface(interfaces, address))
    return n;
  for (const NetworkInterface &n : interfaces)
    if (n.enabled && n.ipv4Enabled)
      return n;
  if (interfaces.isEmpty())
    return std::nullopt;
  // Last resort: the interface may be disabled or lack IPv4, but there is something to show.
  return interfaces.front();
}

std::optional<QString> NameOf(const QList<Scope> &scopes)
{
  // The scope helpers work on plain texts, so the fixed flags are dropped; a fixed name is found
  // as well.
  QStringList items;
  for (const Scope &s : scopes)
    items.append(s.item);
  return OnvifScope::Value(items, u"name");
}

bool NameFixed(const QList<Scope> &scopes)
{
  return std::any_of(scopes.begin(), scopes.end(),
                     [](const Scope &s) { return s.fixed && OnvifScope::IsKind(s.item, u"name"); });
}

std::optional<QStringList> ScopesWithName(const QList<Scope> &scopes, const QString &name)
{
  // Past this point no name scope is fixed, so skipping fixed scopes below cannot lose a name.
  if (NameFixed(scopes))
    return std::nullopt;
  const QString named = OnvifScope::Uri(u"name", name);
  QStringList items;
  bool placed = false;
  for (const Scope &s : scopes) {
    // SetScopes replaces only the configurable scopes, so the fixed ones are left out of the list.
    if (s.fixed)
      continue;
    // std::exchange returns the old flag while setting it, so the first name scope is replaced and
    // later ones are dropped: A, old name, B, second name becomes A, new name, B.
    if (!OnvifScope::IsKind(s.item, u"name"))
      items.append(s.item);
    else if (!std::exchange(placed, true))
      items.append(named);
  }
  if (!placed)
    items.append(named);
  return items;
}

} // namespace OnvifSoap
