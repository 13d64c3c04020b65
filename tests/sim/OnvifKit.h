/*
 * Builds SOAP calls, sends them over HTTP and takes the XML answers apart. A test joins a header,
 * such as the one from security(), and a body through envelope(), hands the bytes to post(), and
 * reads the body of the HttpReply with find() or its shortcuts texts() and text(). qnames() takes
 * a Hit from find(), because it needs the prefixes that were in force at that element. The
 * functions keep no state between calls; they share only the constant table kNs.
 */
#pragma once

// The client's side of the ONVIF tests, written apart from the simulator: XML read with a
// reader of its own (namespace URIs, never prefixes), SOAP requests and WS-Security headers
// built here, HTTP spoken over a raw socket.

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QTcpSocket>
#include <QTest>
#include <QXmlStreamReader>

namespace OnvifKit {

// These prefixes are shorthand for the paths given to find(). The XML being read may bind other
// prefixes to the same URIs and still match.
inline const QHash<QString, QString> kNs{
    {QStringLiteral("s"), QStringLiteral("http://www.w3.org/2003/05/soap-envelope")},
    {QStringLiteral("wsa"), QStringLiteral("http://schemas.xmlsoap.org/ws/2004/08/addressing")},
    {QStringLiteral("wsd"), QStringLiteral("http://schemas.xmlsoap.org/ws/2005/04/discovery")},
    {QStringLiteral("dn"), QStringLiteral("http://www.onvif.org/ver10/network/wsdl")},
    {QStringLiteral("tds"), QStringLiteral("http://www.onvif.org/ver10/device/wsdl")},
    {QStringLiteral("tt"), QStringLiteral("http://www.onvif.org/ver10/schema")},
    {QStringLiteral("ter"), QStringLiteral("http://www.onvif.org/ver10/error")},
    {QStringLiteral("trt"), QStringLiteral("http://www.onvif.org/ver10/media/wsdl")},
    {QStringLiteral("tr2"), QStringLiteral("http://www.onvif.org/ver20/media/wsdl")},
};

struct Hit
{
  // Includes the text of nested elements, untrimmed; texts() does the trimming.
  QString text;
  QXmlStreamAttributes attributes;
  QHash<QString, QString> scope; // prefix -> namespace URI in force at the element
};

// Every element at `path` ("s:Body/tds:GetDNSResponse/..."; the root first, prefixes from kNs),
// with its text when it holds text only.
inline QList<Hit> find(const QByteArray &xml, const QString &path)
{
  // Each step becomes a pair of namespace URI and local name. A prefix missing from kNs yields an
  // empty URI, so that step matches only an element in no namespace.
  QList<std::pair<QString, QString>> wanted;
  for (const QString &step : path.split(u'/')) {
    const qsizetype colon = step.indexOf(u':');
    wanted.append({kNs.value(step.left(colon)), step.mid(colon + 1)});
  }
  QList<Hit> hits;
  // The open elements from the root down to the current one. A hit needs the whole list to equal
  // the wanted one, so a path has to start at the root.
  QList<std::pair<QString, QString>> at;
  // One scope per open element above an empty base, so that constLast() is valid at the root too.
  QList<QHash<QString, QString>> scopes{{}};
  QXmlStreamReader reader(xml);
  // atEnd() also turns true on a parse error, so broken XML gives the hits found before the break.
  while (!reader.atEnd()) {
    const auto token = reader.readNext();
    if (token == QXmlStreamReader::StartElement) {
      at.append({reader.namespaceUri().toString(), reader.name().toString()});
      // A copy of the parent's scope: declarations made here add to it or override it, and they
      // vanish with the pop at the end tag.
      QHash<QString, QString> scope = scopes.constLast();
      for (const auto &d : reader.namespaceDeclarations())
        scope.insert(d.prefix().toString(), d.namespaceUri().toString());
      scopes.append(scope);
      if (at == wanted) {
        // The attributes have to be taken before readElementText() moves the reader on.
        Hit hit{{}, reader.attributes(), scope};
        hit.text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        hits.append(hit);
        // readElementText() has already consumed the matching end tag, so the EndElement branch
        // won't see it. Without these two pops both stacks would stay one level too deep and later
        // siblings would not match.
        at.removeLast();
        scopes.removeLast();
      }
    } else if (token == QXmlStreamReader::EndElement) {
      at.removeLast();
      scopes.removeLast();
    }
  }
  return hits;
}

inline QStringList texts(const QByteArray &xml, const QString &path)
{
  QStringList out;
  for (const Hit &h : find(xml, path))
    out.append(h.text.trimmed());
  return out;
}

inline QString text(const QByteArray &xml, const QString &path)
{
  // An absent element and an empty one both give an empty string; use find() or texts() to tell
  // them apart.
  return texts(xml, path).value(0);
}

// "{uri}local" for each QName of a list element such as Types.
inline QStringList qnames(const Hit &hit)
{
  QStringList out;
  for (const QString &q : hit.text.split(u' ', Qt::SkipEmptyParts)) {
    const qsizetype colon = q.indexOf(u':');
    // A name without a prefix looks up the empty key, which holds the default namespace if one is
    // declared. With p bound to urn:a, "p:X" becomes "{urn:a}X"; an unbound prefix gives "{}X".
    out.append(u'{' + hit.scope.value(colon < 0 ? QString() : q.left(colon)) + u'}' + q.mid(colon + 1));
  }
  return out;
}

inline QByteArray sha1Digest(const QByteArray &nonce, const QByteArray &created, const QByteArray &password)
{
  // The hash runs over the raw nonce bytes, while security() sends the nonce in Base64; a receiver
  // must decode it before it can compare.
  return QCryptographicHash::hash(QByteArray(nonce + created + password), QCryptographicHash::Sha1)
      .toBase64();
}

// A WS-Security header with a PasswordDigest; Created written as given.
inline QByteArray security(const QByteArray &user, const QByteArray &password, const QByteArray &created,
                           const QByteArray &nonce = QByteArray::fromHex("00112233445566778899aabbccddeeff"),
                           const QByteArray &passwordType = "PasswordDigest")
{
  // With another passwordType the password goes out as given, and the type only changes the end of
  // the Type URI. The default nonce is fixed, so equal arguments give equal headers.
  const QByteArray value = passwordType == "PasswordDigest" ? sha1Digest(nonce, created, password) : password;
  return "<s:Header><wsse:Security s:mustUnderstand=\"1\" "
         "xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\" "
         "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\">"
         "<wsse:UsernameToken><wsse:Username>" +
         user +
         "</wsse:Username><wsse:Password "
         "Type=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#" +
         passwordType + "\">" + value +
         "</wsse:Password><wsse:Nonce "
         "EncodingType=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0#"
         "Base64Binary\">" +
         nonce.toBase64() + "</wsse:Nonce><wsu:Created>" + created +
         "</wsu:Created></wsse:UsernameToken></wsse:Security></s:Header>";
}

// Created as a client writes it: UTC, seconds, "Z".
inline QByteArray createdAt(const QDateTime &when)
{
  // The conversion to UTC is what makes ISODate end in "Z": 12:00 at +02:00 is written as
  // 10:00:00Z.
  return when.toUTC().toString(Qt::ISODate).toLatin1();
}

inline QByteArray envelope(const QByteArray &header, const QByteArray &call)
{
  // Only s, tds and tt are declared here. A header or call that uses other prefixes must declare
  // them itself, as security() does for wsse and wsu.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope "
         "xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
         "xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\" "
         "xmlns:tt=\"http://www.onvif.org/ver10/schema\">" +
         header + "<s:Body>" + call + "</s:Body></s:Envelope>";
}

struct HttpReply
{
  int status = 0; // 0: no answer
  QByteArray head;
  QByteArray body;
  QByteArray header(const QByteArray &name) const
  {
    // The colon added to the name keeps "Content" from matching "Content-Length". The first match
    // counts, and trimmed() drops the "\r" left by splitting at "\n".
    for (const QByteArray &line : head.split('\n'))
      if (line.toLower().startsWith(QByteArray(name.toLower() + ':')))
        return line.mid(name.size() + 1).trimmed();
    return {};
  }
};

// One POST over a fresh connection; the reply once the server has closed, or what came within
// waitMs.
inline HttpReply post(const QHostAddress &host, quint16 port, const QByteArray &body,
                      const QByteArray &extraHeaders = {}, const QByteArray &target = "/onvif/device_service",
                      int waitMs = 10000)
{
  QTcpSocket socket;
  socket.connectToHost(host, port);
  if (!socket.waitForConnected(5000))
    return {};
  // Each line in extraHeaders must bring its own CRLF, since Content-Length follows directly.
  socket.write("POST " + target + " HTTP/1.1\r\nHost: " + host.toString().toLatin1() + ':' +
               QByteArray::number(port) + "\r\nContent-Type: application/soap+xml; charset=utf-8\r\n" +
               extraHeaders + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
  QByteArray data;
  // The event loop runs during this wait, so a server living on the same thread can answer. If the
  // connection stays open the full waitMs passes, and the data received so far is still used.
  [[maybe_unused]] const bool closed = QTest::qWaitFor(
      [&] {
        data += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
      },
      waitMs);
  data += socket.readAll();
  HttpReply reply;
  // Without the blank line that ends the head the reply stays at status 0, even if some bytes
  // came.
  const qsizetype end = data.indexOf("\r\n\r\n");
  if (end < 0)
    return reply;
  reply.head = data.left(end);
  reply.body = data.mid(end + 4);
  // "HTTP/1.1 401 Unauthorized" splits at the blanks, and the second piece gives 401.
  reply.status = reply.head.split(' ').value(1).toInt();
  return reply;
}

// One GET over a fresh connection (the snapshot), read as post() reads.
inline HttpReply get(const QHostAddress &host, quint16 port, const QByteArray &target,
                     const QByteArray &extraHeaders = {})
{
  QTcpSocket socket;
  socket.connectToHost(host, port);
  if (!socket.waitForConnected(5000))
    return {};
  // Here the closing CRLF stands right after extraHeaders, so those lines must end in CRLF as
  // well, or the head would have no blank line.
  socket.write("GET " + target + " HTTP/1.1\r\nHost: " + host.toString().toLatin1() + ':' +
               QByteArray::number(port) + "\r\n" + extraHeaders + "\r\n");
  QByteArray data;
  // The same wait as in post(), but fixed at ten seconds.
  [[maybe_unused]] const bool closed = QTest::qWaitFor(
      [&] {
        data += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
      },
      10000);
  data += socket.readAll();
  HttpReply reply;
  const qsizetype end = data.indexOf("\r\n\r\n");
  if (end < 0)
    return reply;
  reply.head = data.left(end);
  reply.body = data.mid(end + 4);
  reply.status = reply.head.split(' ').value(1).toInt();
  return reply;
}

} // namespace OnvifKit
