#include "camweb/CgiWeb.h"

#include "camweb/WebExchange.h"
#include "camweb/WifiReaders.h"
#include "core/AnsiCodec.h"

using namespace WebExchange;
using namespace Qt::StringLiterals;
namespace H = WebHeader;

namespace CameraRequest {

// The query after "?" stays empty because the account goes in the last header, from cred(t). Both
// the login probe and the settings read send this request, so a change here affects both.
RawRequest K8ReadSettings(const WebTarget &t)
{
  return {"GET /get_params.cgi? HTTP/1.1",
          {H::AcceptAny, H::ThreadId(3860), H::Language, H::Encoding, H::Agent3, H::HostPort(t.host, t.port),
           H::KeepAlive, cred(t)}};
}

// The space after "HTTP/1.1" belongs to the request bytes and must survive any tidying.
RawRequest K8ScanStart(const WebTarget &t)
{
  return {"GET /wifi_scan.cgi?next_url=wireless.htm HTTP/1.1 ",
          {H::AcceptList, H::ThreadId(3896), H::Referer(t.host, t.port, "/admin.htm"), H::Language,
           H::Encoding, H::Agent3, H::HostPort(t.host, t.port), H::KeepAlive, H::Cookie, cred(t)}};
}

} // namespace CameraRequest

namespace R = CameraRequest;

// ---- the family interface

namespace {

// The security index (0 none, 1 WEP, then WPA and WPA2 each with AES or TKIP) in words.
WifiFacts cgiSecurityFacts(int index)
{
  using S = WifiRequest::Security;
  using C = WifiRequest::Cipher;
  constexpr S kSecurities[] = {S::None, S::Wep, S::Wpa, S::Wpa, S::Wpa2, S::Wpa2};
  if (index < 0 || index > 5)
    return {{u"security"_s, UnknownSecurityValue(QString::number(index))}, {u"cipher"_s, QJsonValue()}};
  const std::optional<C> cipher = index < 2 ? std::nullopt : std::optional(index % 2 == 0 ? C::Aes : C::Tkip);
  return {{u"security"_s, SecurityValue(kSecurities[index])}, {u"cipher"_s, CipherValue(cipher)}};
}

WifiFacts cgiFacts(const CgiWifiSettings &s)
{
  return WifiFacts{{u"ssid"_s, FromAnsi(s.ssid)}, {u"enabled"_s, s.enable == "1"}} +
         cgiSecurityFacts(s.encrypt.value_or(0)) +
         WifiFacts{{u"mode"_s, s.mode == "0" ? u"infra"_s : u"adhoc"_s}};
}

WifiFacts cgiPointFacts(const CgiAccessPoint &ap)
{
  return WifiFacts{{u"ssid"_s, FromAnsi(ap.ssid)}} + cgiSecurityFacts(ap.security);
}

// Maps the general request to the CGI security number. WPA with TKIP gives 2 + 1 = 3 and WPA2 with
// AES gives 4 + 0 = 4; any cipher other than Tkip counts as AES.
CgiWifiChoice cgiChoice(const WifiRequest &request)
{
  using S = WifiRequest::Security;
  const int tkip = request.cipher == WifiRequest::Cipher::Tkip ? 1 : 0;
  CgiWifiChoice c;
  c.ssid = request.ssid;
  c.enable = request.enable;
  // none, WEP, then WPA and WPA2 each with AES or TKIP.
  c.security = request.security == S::None  ? 0
               : request.security == S::Wep ? 1
               : request.security == S::Wpa ? 2 + tkip
                                            : 4 + tkip;
  // A WEP key goes in the first key slot and leaves wpaPsk untouched. Every other mode, None
  // included, puts the key in wpaPsk.
  if (request.security == S::Wep)
    c.keys[0] = request.key;
  else
    c.wpaPsk = request.key;
  return c;
}

class CgiWeb final : public FamilyWeb
{
public:
  explicit CgiWeb(bool k8) : m_k8(k8) {}

  void probeLogin(WebCall &call, const std::optional<QByteArray> &fullName,
                  WebDone<Nothing> done) const override
  {
    const WebTarget &t = call.target();
    // The two dialects differ in path and in parameter names: loginuse and loginpas for K8, user
    // and pwd for W. Each value passes through ClientValue before it joins the query.
    if (fullName) {
      const QByteArray q =
          m_k8 ? QByteArray("/cgi-bin/set_alias.cgi?alias=" + ClientValue(*fullName) +
                            "&loginuse=" + ClientValue(t.user) + "&loginpas=" + ClientValue(t.password))
               : "/set_alias.cgi?alias=" + ClientValue(*fullName) + "&user=" + ClientValue(t.user) +
                     "&pwd=" + ClientValue(t.password);
      call.sendOnce(q, [done](WebOutcome o, int, const QByteArray &body, const QString &detail) {
        if (o != WebOutcome::Answered)
          return done(failed<Nothing>(o, clientDetail(o, detail)));
        // An answered request does not yet prove the account; the body must also hold "ok". Its
        // absence is reported as a refused login here, while SetCgiWifi reports the same reply as
        // a wrong answer.
        if (!body.contains("ok"))
          return done(
              failed<Nothing>(WebOutcome::LoginRefused, QStringLiteral("the camera did not answer \"ok\"")));
        done(answered(Nothing{}));
      });
      return;
    }
    if (!m_k8) {
      // Without the whole name a rename to itself could rename the camera: read instead.
      call.get("/get_params.cgi?user=" + ClientValue(t.user) + "&pwd=" + ClientValue(t.password),
               [done](WebOutcome o, int, const QByteArray &, const QString &detail) {
                 if (o != WebOutcome::Answered)
                   return done(failed<Nothing>(o, clientDetail(o, detail)));
                 done(answered(Nothing{}));
               });
      return;
    }
    // Only the status line matters for the probe, so the read plan stops there and the settings
    // are never parsed. The lambda holds call by reference, so the WebCall must outlive the
    // exchange.
    sendRaw(call, R::K8ReadSettings(t), ReadPlan::StatusLine(),
            [&call, done](WebOutcome o, const QByteArray &data) {
              // Closed before the outcome is examined, so the failure paths release the connection
              // too, and before done runs.
              call.closeConnection();
              if (o != WebOutcome::Answered)
                return done(failed<Nothing>(o));
              const QByteArray status = ReplyLines(data).readLine();
              const WebOutcome so = statusOutcome(status, Status::Ok11);
              if (so != WebOutcome::Answered)
                return done(failed<Nothing>(so, quoted(status)));
              done(answered(Nothing{}));
            });
  }

  // W cameras only.
  bool hasCloudId() const override { return !m_k8; }
  void fetchCloudId(WebCall &call, const QByteArray &previous, WebDone<QByteArray> done) const override
  {
    // K8 has no cloud ID here, in line with hasCloudId(), so the base class answers and takes over
    // done.
    if (m_k8)
      return FamilyWeb::fetchCloudId(call, previous, std::move(done));
    const WebTarget &t = call.target();
    call.get("/get_p2p.cgi?user=" + ClientValue(t.user) + "&pwd=" + ClientValue(t.password),
             [done](WebOutcome o, int, const QByteArray &body, const QString &detail) {
               if (o != WebOutcome::Answered)
                 return done(failed<QByteArray>(o, clientDetail(o, detail)));
               const std::optional<QByteArray> id = ReadWCloudId(body);
               if (!id)
                 return done(
                     failed<QByteArray>(WebOutcome::WrongAnswer, QStringLiteral("no P2PUID in the reply")));
               done(answered(*id));
             });
  }

  void readWifi(WebCall &call, WebDone<WifiFacts> done) const override
  {
    ReadCgiWifi(call, m_k8, converted<CgiWifiSettings>(std::move(done), cgiFacts));
  }
  void scanWifi(WebCall &call, WebDone<QList<WifiFacts>> done) const override
  {
    ScanCgiWifi(call, m_k8, converted<QList<CgiAccessPoint>>(std::move(done), each(cgiPointFacts)));
  }
  void setWifi(WebCall &call, const WifiRequest &request, WebDone<Nothing> done) const override
  {
    SetCgiWifi(call, m_k8, cgiChoice(request), done);
  }
  bool hasReboot() const override { return true; }
  void reboot(WebCall &call, WebDone<Nothing> done) const override { RebootCgi(call, m_k8, done); }

private:
  bool m_k8;
};

} // namespace

const FamilyWeb &K8FamilyWeb()
{
  // Built on first use and kept until the program ends, so callers may hold the reference.
  static const CgiWeb web(true);
  return web;
}

const FamilyWeb &WFamilyWeb()
{
  static const CgiWeb web(false);
  return web;
}

std::optional<QByteArray> ReadWCloudId(const QByteArray &body)
{
  if (!body.contains("P2PUID"))
    return std::nullopt;
  // Counting starts at the first "=" in the whole body, not the first after "P2PUID". With "=" at
  // index 10 the identifier starts at index 13, so the two characters at 11 and 12 are left out.
  const qsizetype eq = body.indexOf('=');
  return body.mid(eq + 3, 20);
}

// ---- wireless

void ReadCgiWifi(WebCall &call, bool k8, const WebDone<CgiWifiSettings> &done)
{
  const WebTarget &t = call.target();
  if (!k8) {
    call.get("/get_params.cgi?user=" + ClientValue(t.user) + "&pwd=" + ClientValue(t.password),
             [done](WebOutcome o, int, const QByteArray &body, const QString &detail) {
               if (o != WebOutcome::Answered)
                 return done(failed<CgiWifiSettings>(o, clientDetail(o, detail)));
               done(answered(ReadCgiSettings(body)));
             });
    return;
  }
  statusExchange(call, R::K8ReadSettings(t), ReadPlan::SkipThenCollect(3), Status::Ok11, done,
                 [done](ReplyLines &lines) {
                   lines.skip(3);
                   done(answered(ReadCgiSettings(lines.collect().join("\r\n"))));
                 });
}

void ScanCgiWifi(WebCall &call, bool k8, const WebDone<QList<CgiAccessPoint>> &done)
{
  using List = QList<CgiAccessPoint>;
  const WebTarget &t = call.target();
  auto fetch = [&call, k8, done](const QByteArray &query) {
    call.get(query, [done, k8](WebOutcome o, int, const QByteArray &body, const QString &detail) {
      if (o != WebOutcome::Answered)
        return done(failed<List>(o, clientDetail(o, detail)));
      done(answered(ReadCgiScan(body, k8)));
    });
  };
  if (k8) {
    sendRaw(call, R::K8ScanStart(t), ReadPlan::Chunk(2048),
            [&call, done, fetch](WebOutcome o, const QByteArray &c) {
              call.closeConnection();
              if (o != WebOutcome::Answered)
                return done(failed<List>(o));
              const WebOutcome so = statusOutcome(ReplyLines(c).readLine(), Status::Ok11);
              if (!Passes(c, Status::Ok11))
                return done(failed<List>(so == WebOutcome::Answered ? WebOutcome::WrongAnswer : so,
                                         quoted(ReplyLines(c).readLine())));
              // The result page takes no credentials on K8 cameras.
              fetch("/get_wifi_scan_result.cgi");
            });
    return;
  }
  const QByteArray creds = "user=" + ClientValue(t.user) + "&pwd=" + ClientValue(t.password);
  call.get("/wifi_scan.cgi?" + creds + "&next_url=",
           [done, fetch, creds](WebOutcome o, int, const QByteArray &body, const QString &detail) {
             if (o != WebOutcome::Answered)
               return done(failed<List>(o, clientDetail(o, detail)));
             if (!body.contains("ok"))
               return done(failed<List>(WebOutcome::WrongAnswer, QStringLiteral("the scan did not start")));
             fetch("/get_wifi_scan_result.cgi?" + creds);
           });
}

void SetCgiWifi(WebCall &call, bool k8, const CgiWifiChoice &choice, const WebDone<Nothing> &done)
{
  call.sendOnce(CgiSetQuery(k8, choice, call.target()),
                [done](WebOutcome o, int, const QByteArray &body, const QString &detail) {
                  if (o != WebOutcome::Answered)
                    return done(failed<Nothing>(o, clientDetail(o, detail)));
                  if (!body.contains("ok"))
                    return done(failed<Nothing>(WebOutcome::WrongAnswer,
                                                QStringLiteral("the camera did not answer \"ok\"")));
                  done(answered(Nothing{}));
                });
}

void RebootCgi(WebCall &call, bool k8, const WebDone<Nothing> &done)
{
  const WebTarget &t = call.target();
  const QByteArray q = k8 ? QByteArray("/cgi-bin/reboot.cgi?loginuse=" + ClientValue(t.user) +
                                       "&loginpas=" + ClientValue(t.password))
                          : "/reboot.cgi?user=" + ClientValue(t.user) + "&pwd=" + ClientValue(t.password);
  call.sendOnce(q, [done](WebOutcome o, int, const QByteArray &, const QString &detail) {
    // A camera that reboots at once may drop the connection: the request went out.
    if (o == WebOutcome::Answered || o == WebOutcome::WrongAnswer || o == WebOutcome::Unreachable)
      return done(answered(Nothing{}));
    done(failed<Nothing>(o, clientDetail(o, detail)));
  });
}
