/*
 * Turns a list of type names into a Probe datagram, and a received datagram into a Message. The
 * Probe is joined from strings rather than written by an XML writer, so the message id and
 * namespaces are escaped and the local names checked before they go in. Parse reads the XML, opens
 * the envelope and lets readMatch fill one Match per endpoint; the types, scopes and xaddrs found
 * there are what IsCamera, ScopeValue and FirstIPv4HttpAddress take. Nothing is kept between
 * calls.
 */
#include "discovery/codecs/WsdCodec.h"

#include "core/AddressText.h"
#include "core/OnvifScope.h"

#include <QMap>
#include <QUuid>

namespace WsdCodec {

namespace {

const QLatin1StringView kAddressing(kAddressingNs);
const QLatin1StringView kDiscovery(kDiscoveryNs);

// Close enough to an XML NCName for the names we write: a letter or "_" first, then letters,
// digits, "_", "-" and ".".
bool isPlainName(QStringView name)
{
  if (name.isEmpty() || !(name.front().isLetter() || name.front() == u'_'))
    return false;
  for (QChar c : name)
    if (!c.isLetterOrNumber() && c != u'_' && c != u'-' && c != u'.')
      return false;
  return true;
}

// Each child is optional: one that is absent leaves its field empty, so a Match may come back with
// no address or no XAddrs.
Match readMatch(const SoapXml::Element &e)
{
  Match m;
  if (const SoapXml::Element *epr = e.child(kAddressing, u"EndpointReference"))
    m.address = epr->childText(kAddressing, u"Address");
  // Types are prefixed names, so they are resolved through the element; the bare text would not
  // tell which namespace a prefix stands for.
  if (const SoapXml::Element *types = e.child(kDiscovery, u"Types"))
    m.types = types->resolveList();
  if (const SoapXml::Element *scopes = e.child(kDiscovery, u"Scopes"))
    m.scopes = SoapXml::SplitList(scopes->text);
  if (const SoapXml::Element *xaddrs = e.child(kDiscovery, u"XAddrs"))
    m.xaddrs = SoapXml::SplitList(xaddrs->text);
  if (const SoapXml::Element *version = e.child(kDiscovery, u"MetadataVersion")) {
    const QString text = version->text.trimmed();
    bool ok = false;
    const uint value = text.toUInt(&ok);
    // toUInt takes a leading plus, so "+5" converts and has to be turned away here. A negative,
    // overflowing or empty text fails the conversion itself; in all these cases the version stays
    // unset.
    if (ok && !text.startsWith(u'+'))
      m.metadataVersion = value;
  }
  return m;
}

} // namespace

std::optional<QByteArray> Probe(const QList<QName> &types, const QString &messageId)
{
  const std::optional<QByteArray> id = SoapXml::Escaped(messageId);
  if (!id)
    return std::nullopt;
  QMap<QString, QByteArray> prefixOf; // namespace -> prefix
  QByteArray declarations, names;
  for (const QName &t : types) {
    if (!isPlainName(t.local))
      return std::nullopt;
    // Stays empty for a type without a namespace. The envelope declares no default namespace, so
    // the bare name then really means "no namespace".
    QByteArray prefix;
    if (!t.ns.isEmpty()) {
      prefix = prefixOf.value(t.ns);
      // An empty value means the namespace has not been met yet: it is declared once, and later
      // types in it reuse the prefix.
      if (prefix.isEmpty()) {
        const std::optional<QByteArray> uri = SoapXml::Escaped(t.ns);
        if (!uri)
          return std::nullopt;
        // The number counts all namespaces declared so far, the two camera ones included: the
        // network namespace followed by an unknown one gives "dn" and "t2", not "t1". That keeps
        // the prefixes distinct.
        prefix = t.ns == QLatin1StringView(kNetworkNs) ? QByteArray("dn")
                 : t.ns == QLatin1StringView(kDeviceNs)
                     ? QByteArray("tds")
                     : QByteArray("t" + QByteArray::number(prefixOf.size() + 1));
        prefixOf.insert(t.ns, prefix);
        declarations += " xmlns:" + prefix + "=\"" + *uri + '"';
      }
      prefix += ':';
    }
    names += (names.isEmpty() ? "" : " ") + prefix + t.local.toUtf8();
  }
  // With no types the element is left out altogether instead of being sent empty.
  const QByteArray typesElement =
      types.isEmpty() ? QByteArray() : "<d:Types" + declarations + '>' + names + "</d:Types>";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<s:Envelope xmlns:s=\"" +
         QByteArray(SoapXml::kEnvelopeNs) + "\" xmlns:a=\"" + kAddressingNs + "\" xmlns:d=\"" + kDiscoveryNs +
         "\"><s:Header>"
         "<a:Action s:mustUnderstand=\"1\">" +
         kDiscoveryNs + "/Probe</a:Action><a:MessageID>" + *id + "</a:MessageID><a:ReplyTo><a:Address>" +
         kAddressingNs + "/role/anonymous</a:Address></a:ReplyTo><a:To s:mustUnderstand=\"1\">" +
         kDiscoveryTo + "</a:To></s:Header><s:Body><d:Probe>" + typesElement +
         "</d:Probe></s:Body></s:Envelope>";
}

QString NewMessageId()
{
  return QStringLiteral("urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

ParseResult Parse(const QByteArray &datagram)
{
  ParseResult result;
  const SoapXml::Document doc = SoapXml::Read(datagram, kMaxDatagram, kMaxDepth);
  if (!doc.ok()) {
    result.error = doc.error;
    return result;
  }
  const SoapXml::Envelope env = SoapXml::OpenEnvelope(doc);
  if (!env.ok()) {
    result.error = env.error;
    return result;
  }
  Message m;
  // An envelope without a header is still read; its action and ids stay empty.
  if (env.header) {
    m.action = env.header->childText(kAddressing, u"Action");
    m.messageId = env.header->childText(kAddressing, u"MessageID");
    m.relatesTo = env.header->childText(kAddressing, u"RelatesTo");
  }
  // A missing payload, or one from another namespace, leaves Kind::Other and no matches, which
  // still counts as a successful parse.
  if (const SoapXml::Element *p = env.payload; p && p->name.ns == kDiscovery) {
    if (p->name.local == u"ProbeMatches") {
      m.kind = Kind::ProbeMatches;
      for (const SoapXml::Element *match : p->all(kDiscovery, u"ProbeMatch"))
        m.matches.append(readMatch(*match));
    } else if (p->name.local == u"Hello" || p->name.local == u"Bye" || p->name.local == u"Probe") {
      m.kind = p->name.local == u"Hello" ? Kind::Hello : p->name.local == u"Bye" ? Kind::Bye : Kind::Probe;
      // These three carry the endpoint's fields directly in the body element, so the payload
      // itself is read as the match.
      m.matches.append(readMatch(*p));
    }
  }
  result.message = std::move(m);
  return result;
}

bool IsCamera(const QList<QName> &types)
{
  return types.contains(NetworkVideoTransmitter()) || types.contains(Device());
}

std::optional<HttpAddress> FirstIPv4HttpAddress(const QStringList &xaddrs)
{
  constexpr QLatin1StringView scheme("http://");
  for (const QString &x : xaddrs) {
    if (!x.startsWith(scheme, Qt::CaseInsensitive))
      continue;
    const QStringView rest = QStringView(x).mid(scheme.size());
    qsizetype end = 0;
    while (end < rest.size() && rest[end] != u'/' && rest[end] != u'?' && rest[end] != u'#')
      ++end;
    const QStringView authority = rest.left(end);
    if (authority.contains(u'@') || authority.startsWith(u'['))
      continue;
    // Made anew for each entry, so a port read from an entry rejected further down cannot carry
    // over to the next.
    HttpAddress a;
    QStringView host = authority;
    if (const qsizetype colon = authority.indexOf(u':'); colon >= 0) {
      host = authority.left(colon);
      const QStringView port = authority.mid(colon + 1);
      if (!port.isEmpty()) { // "host:" means the default port
        bool ok = false;
        const uint value = port.toUInt(&ok);
        // A bad port drops the whole entry instead of falling back to 80. The digit test catches
        // what toUInt would let through, such as "+80".
        if (!ok || value == 0 || value > 65535 || !port.front().isDigit())
          continue;
        a.port = static_cast<quint16>(value);
      }
    }
    if (!IsValidIPv4(host))
      continue;
    a.host = host.toString();
    QStringView path = rest.mid(end);
    if (const qsizetype hash = path.indexOf(u'#'); hash >= 0)
      path = path.left(hash);
    a.path = path.isEmpty()          ? QStringLiteral("/")
             : path.startsWith(u'?') ? QString(u'/' + path)
                                     : path.toString();
    return a;
  }
  return std::nullopt;
}

std::optional<QString> ScopeValue(const QStringList &scopes, QStringView kind)
{
  return OnvifScope::Value(scopes, kind);
}

} // namespace WsdCodec
