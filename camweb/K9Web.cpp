#include "camweb/K9Web.h"

#include "camweb/WebExchange.h"
#include "camweb/WifiReaders.h"
#include "core/AnsiCodec.h"

using namespace WebExchange;
using namespace Qt::StringLiterals;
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
  // Built before the header list, because the length header needs its byte count and the same
  // bytes must then go out as the body.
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

using Security = WifiRequest::Security;
using Cipher = WifiRequest::Cipher;

// authmode and encryptype as the camera's pages spell them (K9SecurityOf), in words; an absent
// authmode is null, one of other words is said as it was reported.
WifiFacts k9SecurityFacts(const QByteArray &authmode, const QByteArray &encryptype)
{
  const QByteArray auth = authmode.trimmed().toUpper(), enc = encryptype.trimmed().toUpper();
  const std::optional<Security> security = auth == "OPEN" || auth == "NONE" ? std::optional(Security::None)
                                           : auth == "WEP"                  ? std::optional(Security::Wep)
                                           : auth == "WPAPSK"               ? std::optional(Security::Wpa)
                                           : auth == "WPA2PSK"              ? std::optional(Security::Wpa2)
                                                                            : std::nullopt;
  const QJsonValue named = security         ? SecurityValue(security)
                           : auth.isEmpty() ? QJsonValue()
                                            : UnknownSecurityValue(FromAnsi(authmode.trimmed()));
  const bool hasCipher = security == Security::Wpa || security == Security::Wpa2;
  const std::optional<Cipher> cipher = !hasCipher      ? std::nullopt
                                       : enc == "TKIP" ? std::optional(Cipher::Tkip)
                                       : enc == "AES"  ? std::optional(Cipher::Aes)
                                                       : std::nullopt;
  return {{u"security"_s, named}, {u"cipher"_s, CipherValue(cipher)}};
}

WifiFacts k9Facts(const K9WifiSettings &s)
{
  return WifiFacts{{u"ssid"_s, FromAnsi(s.ssid)}, {u"enabled"_s, s.enable.trimmed() == "1"}} +
         k9SecurityFacts(s.authmode, s.encryptype) +
         WifiFacts{{u"dhcp"_s, s.dhcpen.trimmed() == "1"}, {u"mac"_s, FromAnsi(s.mac)}};
}

// The list's flags read as a save of that network would send them; an unencrypted one is open.
WifiFacts k9PointFacts(const K9AccessPoint &ap)
{
  const auto [authmode, encryptype] = K9SecurityOf(ap);
  const std::optional<int> signal = SignalOf(ap);
  return WifiFacts{{u"ssid"_s, FromAnsi(ap.ssid)}} +
         (authmode.isEmpty()
              ? WifiFacts{{u"security"_s, SecurityValue(Security::None)}, {u"cipher"_s, QJsonValue()}}
              : k9SecurityFacts(authmode, encryptype)) +
         WifiFacts{{u"signal"_s, signal ? QJsonValue(*signal) : QJsonValue()}};
}

// The request's choice; the camera's address settings and MAC go back as they are.
K9WifiChoice k9Choice(const WifiRequest &request, const K9WifiSettings &now)
{
  using S = WifiRequest::Security;
  K9WifiChoice c;
  c.ssid = request.ssid;
  c.key = request.key;
  c.enable = request.enable;
  c.dhcp = now.dhcpen.trimmed() == "1";
  c.ip = FromAnsi(now.svrip);
  c.netmask = FromAnsi(now.netmask);
  c.gateway = FromAnsi(now.gateway);
  c.mac = now.mac;
  // Named as the access point list would name such a network.
  K9AccessPoint like;
  // For example, Wpa with Aes gives encrypted "1", wpa "1" and cipher "2". None gives encrypted
  // "0" but still wpa "2", since the next line singles out only Wep and Wpa.
  like.encrypted = request.security == S::None ? "0" : "1";
  like.wpa = request.security == S::Wep ? "0" : request.security == S::Wpa ? "1" : "2";
  like.cipher = request.cipher == WifiRequest::Cipher::Aes ? "2" : "1";
  std::tie(c.authmode, c.encryptype) = K9SecurityOf(like);
  // Must follow the tie, which would overwrite it; authmode stays as K9SecurityOf chose it.
  if (request.security == S::Wep)
    c.encryptype = "WEPAUTO";
  return c;
}

class K9Web final : public FamilyWeb
{
public:
  void probeLogin(WebCall &call, const std::optional<QByteArray> &, WebDone<Nothing> done) const override
  {
    probeByStatusLine(call, R::K9Probe(call.target()), Status::Ok11, done);
  }

  void readWifi(WebCall &call, WebDone<WifiFacts> done) const override
  {
    ReadK9Wifi(call, converted<K9WifiSettings>(std::move(done), k9Facts));
  }
  void scanWifi(WebCall &call, WebDone<QList<WifiFacts>> done) const override
  {
    ScanK9Wifi(call, converted<QList<K9AccessPoint>>(std::move(done), each(k9PointFacts)));
  }
  void setWifi(WebCall &call, const WifiRequest &request, WebDone<Nothing> done) const override
  {
    ReadK9Wifi(call, afterAnswer<K9WifiSettings>(done, [&call, request, done](const K9WifiSettings &now) {
                 SaveK9Wifi(call, k9Choice(request, now), done);
               }));
  }
  bool hasReboot() const override { return true; }
  void reboot(WebCall &call, WebDone<Nothing> done) const override { RestartK9(call, done); }
};

} // namespace

const FamilyWeb &K9FamilyWeb()
{
  // Created on first use and kept until the program ends, so callers may hold on to the reference.
  static const K9Web web;
  return web;
}

// ---- wireless

void ReadK9Wifi(WebCall &call, const WebDone<K9WifiSettings> &done)
{
  const WebTarget &t = call.target();
  call.get("/cfgwnic?username=" + ClientValue(t.user) + "&password=" + ClientValue(t.password) + "&list=1",
           [done](WebOutcome o, int, const QByteArray &body, const QString &detail) {
             if (o != WebOutcome::Answered)
               return done(failed<K9WifiSettings>(o, clientDetail(o, detail)));
             done(answered(ReadK9Settings(body)));
           });
}

void ScanK9Wifi(WebCall &call, const WebDone<QList<K9AccessPoint>> &done)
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

void SaveK9Wifi(WebCall &call, const K9WifiChoice &choice, const WebDone<Nothing> &done)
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

void RestartK9(WebCall &call, const WebDone<Nothing> &done)
{
  call.closeConnection();
  sendRaw(call, R::K9Restart(call.target()), ReadPlan::Nothing(), [done](WebOutcome o, const QByteArray &) {
    done(o == WebOutcome::Answered ? answered(Nothing{}) : failed<Nothing>(o));
  });
}
