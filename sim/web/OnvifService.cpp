/*
 * Turns one HTTP request into one complete HTTP reply. The path picks a service, the service's
 * tables pick a handler, and the handler's outcome becomes a SOAP answer or a fault. Answer checks
 * in a fixed order: path, method, configured fault, XML and envelope, namespace, account, and only
 * then runs the handler, so a request refused on the way has changed nothing. Its exits, apart
 * from the snapshot's, go through one logging step that leaves an event on the camera and hands
 * the reply back.
 */
#include "sim/web/OnvifService.h"

#include "sim/OnvifCamera.h"
#include "sim/SimXml.h"
#include "sim/web/OnvifAuth.h"
#include "sim/web/OnvifOperations.h"
#include "sim/web/OnvifSnapshot.h"
#include "sim/web/SimHttpRequest.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace SimSoap;

namespace {

// A service: its path, the namespace of its calls and its tables of operations; where the
// camera may lack it, whether this one has it.
struct Service
{
  QLatin1StringView path;
  QLatin1StringView ns;
  std::array<std::span<const OnvifOperation>, 2> tables;
  bool (*offered)(const OnvifCamera &camera) = nullptr;
};

bool offersMedia2(const OnvifCamera &camera)
{
  return camera.setup().onvif.media2;
}

// The device service first.
std::span<const Service> services()
{
  // Answer takes the front entry as the device service when it looks for open calls, so that entry
  // must stay first. The media rows leave their second table empty, which a search simply walks
  // through.
  static const Service kServices[] = {
      {OnvifCamera::kServicePath,
       OnvifNs::kTds,
       {OnvifOperations::DeviceReads(), OnvifOperations::DeviceSets()}},
      {OnvifCamera::kMediaPath, OnvifNs::kTrt, {OnvifOperations::Media(), {}}},
      {OnvifCamera::kMedia2Path, OnvifNs::kTr2, {OnvifOperations::Media2(), {}}, offersMedia2},
  };
  return kServices;
}

// Compares the path byte for byte, without the query. A service this camera lacks gives nullptr
// just like an unknown path, so both end as a 404.
const Service *serviceAt(const OnvifCamera &camera, const QByteArray &path)
{
  for (const Service &service : services())
    if (path == QByteArray(service.path.latin1()) && (!service.offered || service.offered(camera)))
      return &service;
  return nullptr;
}

const OnvifOperation *find(const Service &service, const OnvifCamera &camera, QStringView name)
{
  for (const std::span<const OnvifOperation> table : service.tables)
    if (const OnvifOperation *row = OnvifOperations::Find(table, camera, name))
      return row;
  return nullptr;
}

} // namespace

// A row the camera does not offer is passed over without ending the search. The caller cannot tell
// an unknown name from one not offered: both are nullptr.
const OnvifOperation *OnvifOperations::Find(std::span<const OnvifOperation> table, const OnvifCamera &camera,
                                            QStringView name)
{
  for (const OnvifOperation &row : table)
    if (row.name == name && (!row.offered || row.offered(camera)))
      return &row;
  return nullptr;
}

namespace OnvifService {

QByteArray Answer(OnvifCamera &camera, const QByteArray &head, const QByteArray &body,
                  const QHostAddress &peer, quint16 peerPort)
{
  const SimHttpRequest request = SimHttpRequest::Parse(head, body);
  QString operation = u"?"_s;
  QString account = u"no account"_s;
  // Returns the reply it records, so an exit can log and return in one statement. The operation
  // and account are captured by reference: a refusal before the call is read is noted as "? (no
  // account)", a later one with what is known by then.
  auto log = [&](SimEvent::Kind kind, const QByteArray &reply, const QString &detail) {
    QString note = operation + u" ("_s + account + u")"_s;
    if (!detail.isEmpty())
      note += u": "_s + detail;
    camera.record({kind, peer, peerPort, reply, note});
    return reply;
  };
  // The detail goes into the camera's note only; the client sees the subcodes and the reason.
  auto fault = [&](const Fault &f) {
    const QByteArray reply = FaultReply(f.sender ? u"env:Sender"_s : u"env:Receiver"_s, f.subcodes, f.reason);
    return log(SimEvent::Kind::Refused, reply,
               f.subcodes.join(u'/') + u" "_s + f.reason +
                   (f.detail.isEmpty() ? QString() : u"; "_s + f.detail));
  };

  // Must come before the service lookup, which has no entry for this path and would answer 404,
  // and before the POST check, since the picture is fetched with GET.
  if (request.path == QByteArray(OnvifCamera::kSnapshotPath.latin1()))
    return OnvifSnapshot::Answer(camera, request, peer, peerPort);
  const Service *service = serviceAt(camera, request.path);
  if (!service)
    return log(SimEvent::Kind::Refused, HttpReply(404, {}), u"no such path"_s);
  if (request.method != "POST")
    return log(SimEvent::Kind::Refused, HttpReply(405, {}, "Allow: POST\r\n"), u"method not POST"_s);

  QString why;
  const std::optional<SimXmlNode> doc = SimXml::Parse(body, &why);
  // Each pointer is null when the step before it found nothing, so a broken document reaches the
  // checks below with a null call.
  const SimXmlNode *header = doc ? doc->child(OnvifNs::kSoap, u"Header") : nullptr;
  const SimXmlNode *soapBody = doc ? doc->child(OnvifNs::kSoap, u"Body") : nullptr;
  const SimXmlNode *call = soapBody ? soapBody->firstChild() : nullptr;
  if (call)
    operation = call->name;

  // The configured fault answers every call, the unauthenticated one too.
  if (const QString &reason = camera.setup().onvif.soapFault; !reason.isEmpty())
    return fault({false, {u"ter:Action"_s}, reason, u"configured fault"_s});
  if (!doc)
    return fault(SenderFault({u"ter:WellFormed"_s}, u"Well-formed error"_s, why));
  // Tested before the general envelope check, which a SOAP 1.1 envelope would fail too, as not
  // well formed. The reply is built directly because the fault helper only knows the sender and
  // receiver codes; with this code the HTTP status is 500.
  if (doc->is(OnvifNs::kSoap11, u"Envelope")) {
    const QByteArray reply = FaultReply(u"env:VersionMismatch"_s, {}, u"SOAP 1.2 only"_s);
    return log(SimEvent::Kind::Refused, reply, u"a SOAP 1.1 envelope"_s);
  }
  if (!doc->is(OnvifNs::kSoap, u"Envelope") || !call)
    return fault(SenderFault({u"ter:WellFormed"_s}, u"Not a SOAP 1.2 request"_s));
  if (call->ns != service->ns)
    return fault({false, {u"ter:ActionNotSupported"_s}, u"No such service here: "_s + call->ns, {}});

  // An open call is open by its name on every path (the camera checks the account before it
  // looks for the call), so the device service's table decides.
  const OnvifOperation *open = find(services().front(), camera, operation);
  // A name the device tables lack, such as one that only a media service has, gives null here and
  // so needs an account.
  if (!open || !open->open) {
    const OnvifAuth::Verdict verdict = OnvifAuth::Check(camera, request, header);
    if (!verdict.account.isEmpty())
      account = verdict.account;
    // A challenge is a bare HTTP 401 carrying the verdict's header lines; a refused account is a
    // SOAP fault with HTTP 400. The account is copied before this, so the note of a refusal names
    // it as well.
    switch (verdict.kind) {
    case OnvifAuth::Verdict::Kind::Challenge:
      return log(SimEvent::Kind::Refused, HttpReply(401, {}, verdict.challenge), verdict.why);
    case OnvifAuth::Verdict::Kind::NotAuthorized:
      return fault(SenderFault({u"ter:NotAuthorized"_s}, u"Sender not Authorized"_s, verdict.why));
    case OnvifAuth::Verdict::Kind::Passed:
      break;
    }
  }

  // Some clients put the call's parameters in the schema's namespace instead of the service's
  // (tt:InterfaceToken); cameras take them, so this one does too.
  SimXmlNode normalized = *call;
  // Works on a copy and renames direct children only; deeper elements keep the namespace they came
  // in.
  for (SimXmlNode &parameter : normalized.children)
    if (parameter.ns == OnvifNs::kTt)
      parameter.ns = call->ns;
  // A second search, now in the service of the path, since the one above covered the device tables
  // alone.
  const OnvifOperation *row = find(*service, camera, operation);
  const Outcome outcome = row ? row->handler(camera, normalized) : Refused(NotImplemented(operation));
  if (outcome.fault)
    return fault(*outcome.fault);
  const QByteArray reply = HttpReply(200, Envelope(outcome.response));
  // The web server looks for Applied as the camera's last event to decide whether to drop the
  // connection after a set, so nothing may be recorded after this.
  return log(outcome.isSet ? SimEvent::Kind::Applied : SimEvent::Kind::Answered, reply, outcome.change);
}

} // namespace OnvifService
