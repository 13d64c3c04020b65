#include "camweb/K9Web.h"

#include "camweb/WebExchange.h"
#include "camweb/WifiReaders.h"

using namespace WebExchange;
namespace H = WebHeader;

namespace CameraRequest {

RawRequest K9Probe(const WebTarget &t)
{
  return {"GET /cfgddns?list=1 HTTP/1.1", {H::HostPort(t.host, t.port), cred(t)}, true, {}};
}

RawRequest K9Scan(const WebTarget &t)
{
  return {"GET /iwlist HTTP/1.1",
          {H::AcceptAny, H::ThreadId(1628), H::Language, H::Referer(t.host, t.port, "/cfgwnic"), H::Encoding,
           H::Agent4, H::HostPort(t.host, t.port), H::KeepAlive, cred(t)},
          true,
          {}};
}

RawRequest K9Save(const WebTarget &t, const K9WifiChoice &choice)
{
  const QByteArray body = K9SaveBody(choice);
  return {"POST /cfgwnic HTTP/1.1",
          {H::AcceptAny, H::Language, H::Referer(t.host, t.port, "/cfgwnic"), H::Encoding, H::Agent4,
           H::HostPort(t.host, t.port), H::Length(body.size()), H::KeepAlive, H::NoCache, cred(t)},
          true,
          body};
}

RawRequest K9Restart(const WebTarget &t)
{
  return {"GET /restart?obj=app HTTP/1.1",
          {H::AcceptList, H::ThreadId(2072), H::Language, H::Encoding, H::Agent4, H::HostPort(t.host, t.port),
           H::KeepAlive, cred(t)},
          true,
          {}};
}

} // namespace CameraRequest

namespace R = CameraRequest;

namespace {

class K9Web final : public FamilyWeb
{
public:
  void probeLogin(WebCall &call, const std::optional<QByteArray> &, WebDone<Nothing> done) const override
  {
    probeByStatusLine(call, R::K9Probe(call.target()), Status::Ok11, std::move(done));
  }
};

} // namespace

const FamilyWeb &K9FamilyWeb()
{
  static const K9Web web;
  return web;
}

// ---- wireless

void ReadK9Wifi(WebCall &call, WebDone<K9WifiSettings> done)
{
  const WebTarget &t = call.target();
  call.get("/cfgwnic?username=" + ClientValue(t.user) + "&password=" + ClientValue(t.password) + "&list=1",
           [done](WebOutcome o, int, const QByteArray &body, const QString &detail) {
             if (o != WebOutcome::Answered)
               return done(failed<K9WifiSettings>(o, clientDetail(o, detail)));
             done(answered(ReadK9Settings(body)));
           });
}

void ScanK9Wifi(WebCall &call, WebDone<QList<K9AccessPoint>> done)
{
  using List = QList<K9AccessPoint>;
  call.closeConnection();
  sendRaw(call, R::K9Scan(call.target()), ReadPlan::Chunk(1024),
          [&call, done](WebOutcome o, const QByteArray &c) {
            call.closeConnection();
            if (o != WebOutcome::Answered)
              return done(failed<List>(o));
            std::optional<List> list = ReadK9Scan(c);
            if (!list) {
              const QByteArray status = ReplyLines(c).readLine();
              const WebOutcome so = statusOutcome(status, Status::Ok11);
              return done(
                  failed<List>(so == WebOutcome::Answered ? WebOutcome::WrongAnswer : so, quoted(status)));
            }
            done(answered(*list));
          });
}

void SaveK9Wifi(WebCall &call, const K9WifiChoice &choice, WebDone<Nothing> done)
{
  if (refuseUnfit(call, UnfitField(choice), done))
    return;
  call.closeConnection();
  sendRaw(call, R::K9Save(call.target(), choice), ReadPlan::Chunk(1024),
          [&call, done](WebOutcome o, const QByteArray &c) {
            call.closeConnection();
            if (o != WebOutcome::Answered)
              return done(failed<Nothing>(o));
            if (!K9SaveAccepted(c)) {
              const QByteArray status = ReplyLines(c).readLine();
              const WebOutcome so = statusOutcome(status, Status::Ok11);
              return done(failed<Nothing>(so == WebOutcome::LoginRefused ? so : WebOutcome::WrongAnswer,
                                          QStringLiteral("the camera did not answer \"OK\"")));
            }
            done(answered(Nothing{}));
          });
}

void RestartK9(WebCall &call, WebDone<Nothing> done)
{
  call.closeConnection();
  sendRaw(call, R::K9Restart(call.target()), ReadPlan::Nothing(), [done](WebOutcome o, const QByteArray &) {
    done(o == WebOutcome::Answered ? answered(Nothing{}) : failed<Nothing>(o));
  });
}
