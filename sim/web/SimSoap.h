#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The building blocks of the standard camera's SOAP replies: elements, the envelope, faults and
// the HTTP reply around them, and the schema values its operations read and write. Named apart
// from the finder's SOAP code, which is linked beside it in tests.
namespace SimSoap {

struct Fault
{
  bool sender = true;   // env:Sender (HTTP 400) or env:Receiver (HTTP 500)
  QStringList subcodes; // "ter:NotAuthorized", outermost first
  QString reason;
  QString detail; // for the log only
};

// What an operation did: the response element, or a fault; for a set, what changed.
struct Outcome
{
  QString response;
  std::optional<Fault> fault;
  QString change;
  bool isSet = false;
};

Fault SenderFault(QStringList subcodes, const QString &reason, const QString &detail = {});
Fault InvalidArg(const QString &subcode, const QString &reason);
// A call the camera does not know, on any of its services.
Fault NotImplemented(const QString &operation);
// A read's outcome: its response element.
inline Outcome Answered(QString response)
{
  return {std::move(response), {}, {}};
}
// An outcome that is only a fault.
inline Outcome Refused(Fault fault)
{
  return {{}, std::move(fault), {}};
}

QString El(const QString &qname, const QString &content);
QString Text(const QString &qname, const QString &value); // the value escaped
// The device service's response element of `operation`: <tds:{operation}Response>.
QString Response(const QString &operation, const QString &content = {});

QString BoolText(bool value);
std::optional<bool> XsdBool(const QString &text);
int PrefixLength(const QString &mask);

// The whole HTTP reply, SOAP-typed when it has a body.
QByteArray HttpReply(int status, const QByteArray &body, const QByteArray &extraHeaders = {});
QByteArray Envelope(const QString &body);
// A SOAP fault reply with `code` ("env:Sender"...): HTTP 400 for the sender's, else 500.
QByteArray FaultReply(const QString &code, const QStringList &subcodes, const QString &reason);

} // namespace SimSoap
