/*
 * Builds SOAP replies as strings from the inside out: elements, then the envelope in UTF-8, then
 * the HTTP status line and headers around it. Element content is taken as finished markup, so
 * plain text has to enter through Text or be escaped by hand, as the fault's reason is. Prefixes
 * used in any content must be among those Envelope declares.
 */
#include "sim/web/SimSoap.h"

#include "sim/OnvifCamera.h"
#include "sim/SimXml.h"

#include <QHostAddress>

#include <bit>

using namespace Qt::StringLiterals;

namespace SimSoap {

Fault SenderFault(QStringList subcodes, const QString &reason, const QString &detail)
{
  return {true, std::move(subcodes), reason, detail};
}

Fault InvalidArg(const QString &subcode, const QString &reason)
{
  // The general subcode is the outer one and the given subcode is nested inside it.
  return SenderFault({u"ter:InvalidArgVal"_s, subcode}, reason);
}

Fault NotImplemented(const QString &operation)
{
  // Marked as not the sender's, so it goes out as env:Receiver with HTTP 500.
  return Fault{false, {u"ter:ActionNotSupported"_s}, u"Optional action not implemented: "_s + operation, {}};
}

QString El(const QString &qname, const QString &content)
{
  return u"<"_s + qname + u">"_s + content + u"</"_s + qname + u">"_s;
}

QString Text(const QString &qname, const QString &value)
{
  return El(qname, SimXml::Escape(value));
}

QString Response(const QString &operation, const QString &content)
{
  return El(u"tds:"_s + operation + u"Response"_s, content);
}

QString BoolText(bool value)
{
  return value ? u"true"_s : u"false"_s;
}

// Accepts exactly the four schema spellings, without trimming or ignoring case. "True" gives
// nullopt, which lets a caller tell unreadable text from false.
std::optional<bool> XsdBool(const QString &text)
{
  if (text == u"true"_s || text == u"1"_s)
    return true;
  if (text == u"false"_s || text == u"0"_s)
    return false;
  return std::nullopt;
}

int PrefixLength(const QString &mask)
{
  return std::popcount(QHostAddress(mask).toIPv4Address());
}

QByteArray HttpReply(int status, const QByteArray &body, const QByteArray &extraHeaders)
{
  // A status not listed here gets the text of a 500.
  const char *reason = status == 200   ? "OK"
                       : status == 400 ? "Bad Request"
                       : status == 401 ? "Unauthorized"
                       : status == 404 ? "Not Found"
                       : status == 405 ? "Method Not Allowed"
                                       : "Internal Server Error";
  const QByteArray type =
      body.isEmpty() ? QByteArray() : "Content-Type: application/soap+xml; charset=utf-8\r\n";
  // Extra headers must end in their own CR LF, as "Allow: POST\r\n" does, or they run into the
  // next line. The length counts bytes, which is right because the body is already encoded, and it
  // is sent even when 0.
  return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n" + extraHeaders + type +
         "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray Envelope(const QString &body)
{
  return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<env:Envelope xmlns:env=\""_s + OnvifNs::kSoap +
          u"\" xmlns:tds=\""_s + OnvifNs::kTds + u"\" xmlns:trt=\""_s + OnvifNs::kTrt + u"\" xmlns:tr2=\""_s +
          OnvifNs::kTr2 + u"\" xmlns:tt=\""_s + OnvifNs::kTt + u"\" xmlns:ter=\""_s + OnvifNs::kTer +
          u"\"><env:Body>"_s + body + u"</env:Body></env:Envelope>"_s)
      .toUtf8();
}

QByteArray FaultReply(const QString &code, const QStringList &subcodes, const QString &reason)
{
  QString sub;
  // Walks backwards so that each subcode wraps the ones after it: for {A, B}, B is built first and
  // A is put around it. An empty list leaves no Subcode element at all.
  for (auto it = subcodes.crbegin(); it != subcodes.crend(); ++it)
    sub = El(u"env:Subcode"_s, Text(u"env:Value"_s, *it) + sub);
  const QString fault =
      El(u"env:Fault"_s, El(u"env:Code"_s, Text(u"env:Value"_s, code) + sub) +
                             El(u"env:Reason"_s,
                                u"<env:Text xml:lang=\"en\">"_s + SimXml::Escape(reason) + u"</env:Text>"_s));
  // A fault of the sender is its bad request; the others are the server's.
  return HttpReply(code == u"env:Sender"_s ? 400 : 500, Envelope(fault));
}

} // namespace SimSoap
