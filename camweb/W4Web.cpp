#include "camweb/W4Web.h"

#include "camweb/WebExchange.h"
#include "camweb/WifiReaders.h"

using namespace WebExchange;
namespace H = WebHeader;

namespace CameraRequest {

RawRequest W4Probe(const WebTarget &t)
{
  return {"GET /cgi-bin/wireless.cgi?GetAP=0 HTTP/1.1",
          {H::AcceptAny, H::Referer(t.host, t.port, "/en/wireless.htm"), H::Encoding, H::Agent2,
           H::HostPort(t.host, t.port), H::KeepAlive, cred(t)},
          true,
          {}};
}

RawRequest W4Read(const WebTarget &t)
{
  // This page's Referer has no scheme.
  return {"GET /cgi-bin/wireless.cgi? HTTP/1.1",
          {H::AcceptAny, "Referer: " + t.host + ':' + QByteArray::number(t.port) + "/en/wireless.htm",
           H::Encoding, H::Agent2, H::HostPort(t.host, t.port), H::KeepAlive, cred(t)}};
}

namespace {
QList<QByteArray> w4Headers(const WebTarget &t)
{
  return {H::AcceptAny,
          H::Referer(t.host, t.port, "/en/wireless.htm"),
          H::Encoding,
          H::Agent2,
          H::HostPort(t.host, t.port),
          H::KeepAlive,
          cred(t)};
}
} // namespace

RawRequest W4ScanStart(const WebTarget &t)
{
  return {"GET /cgi-bin/wireless.cgi?StartSearch=0 HTTP/1.1", w4Headers(t)};
}

RawRequest W4ScanFetch(const WebTarget &t)
{
  return {"GET /cgi-bin/wireless.cgi?GetAP=0 HTTP/1.1", w4Headers(t)};
}

RawRequest W4Set(const WebTarget &t, const W4WifiChoice &choice)
{
  return {W4SetLine(choice), w4Headers(t)};
}

} // namespace CameraRequest

namespace R = CameraRequest;

namespace {

class W4Web final : public FamilyWeb
{
public:
  void probeLogin(WebCall &call, const std::optional<QByteArray> &, WebDone<Nothing> done) const override
  {
    probeByStatusLine(call, R::W4Probe(call.target()), Status::Ok10, std::move(done));
  }
};

} // namespace

const FamilyWeb &W4FamilyWeb()
{
  static const W4Web web;
  return web;
}

// ---- wireless

void ReadW4Wifi(WebCall &call, WebDone<W4WifiSettings> done)
{
  call.closeConnection();
  sendRaw(call, R::W4Read(call.target()), ReadPlan::SkipThenCollect(2),
          [&call, done](WebOutcome o, const QByteArray &data) {
            call.closeConnection();
            if (o != WebOutcome::Answered)
              return done(failed<W4WifiSettings>(o));
            ReplyLines lines(data);
            const QByteArray status = lines.readLine();
            const WebOutcome so = statusOutcome(status, Status::Ok10);
            if (so != WebOutcome::Answered)
              return done(failed<W4WifiSettings>(so, quoted(status)));
            lines.skip(2);
            W4WifiSettings s;
            if (!ReadW4Settings(lines.collect().join(), s))
              return done(failed<W4WifiSettings>(WebOutcome::WrongAnswer,
                                                 QStringLiteral("the settings are not well-formed XML")));
            done(answered(s));
          });
}

void ScanW4Wifi(WebCall &call, WebDone<QList<W4AccessPoint>> done)
{
  using List = QList<W4AccessPoint>;
  call.closeConnection();
  sendRaw(call, R::W4ScanStart(call.target()), ReadPlan::StatusLine(),
          [&call, done](WebOutcome o, const QByteArray &data) {
            call.closeConnection();
            if (o != WebOutcome::Answered)
              return done(failed<List>(o));
            const QByteArray status = ReplyLines(data).readLine();
            const WebOutcome so = statusOutcome(status, Status::Ok10);
            if (so != WebOutcome::Answered)
              return done(failed<List>(so, quoted(status)));
            sendRaw(call, R::W4ScanFetch(call.target()), ReadPlan::SkipThenCollect(2),
                    [&call, done](WebOutcome o2, const QByteArray &data2) {
                      call.closeConnection();
                      if (o2 != WebOutcome::Answered)
                        return done(failed<List>(o2));
                      ReplyLines lines(data2);
                      const QByteArray status2 = lines.readLine();
                      const WebOutcome so2 = statusOutcome(status2, Status::Ok10);
                      if (so2 != WebOutcome::Answered)
                        return done(failed<List>(so2, quoted(status2)));
                      lines.skip(2);
                      QByteArray text;
                      if (!ReadW4ApListText(lines.collect().join(), text))
                        return done(failed<List>(WebOutcome::WrongAnswer,
                                                 QStringLiteral("the list is not well-formed XML")));
                      done(answered(ReadW4ApList(text)));
                    });
          });
}

void SetW4Wifi(WebCall &call, const W4WifiChoice &choice, WebDone<Nothing> done)
{
  if (refuseUnfit(call, UnfitField(choice), done))
    return;
  call.closeConnection();
  sendRaw(call, R::W4Set(call.target(), choice), ReadPlan::StatusLine(),
          [&call, done](WebOutcome o, const QByteArray &data) {
            call.closeConnection();
            if (o != WebOutcome::Answered)
              return done(failed<Nothing>(o));
            const QByteArray status = ReplyLines(data).readLine();
            const WebOutcome so = statusOutcome(status, Status::Ok10);
            if (so != WebOutcome::Answered)
              return done(failed<Nothing>(so, quoted(status)));
            done(answered(Nothing{}));
          });
}
