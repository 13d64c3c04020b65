#include "camweb/W4Web.h"

#include "camweb/WebExchange.h"
#include "camweb/WifiReaders.h"
#include "core/AnsiCodec.h"

using namespace WebExchange;
using namespace Qt::StringLiterals;
namespace H = WebHeader;

namespace CameraRequest {

// Sends the same line and headers as W4ScanFetch, but sets the third field to true, which the
// other builders leave at its default.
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
// Shared by both scan requests and the set. W4Read keeps its own list because its Referer differs.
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

using Security = WifiRequest::Security;
using Cipher = WifiRequest::Cipher;

// "security" and "cipher" of what the camera said, each with its own words: an absent text is
// null, one the family's words do not hold is said as it was reported.
WifiFacts w4SecurityFacts(const QByteArray &auth, std::optional<Security> security,
                          std::optional<Cipher> cipher)
{
  const QJsonValue named = security                   ? SecurityValue(security)
                           : auth.trimmed().isEmpty() ? QJsonValue()
                                                      : UnknownSecurityValue(FromAnsi(auth.trimmed()));
  const bool hasCipher = security == Security::Wpa || security == Security::Wpa2;
  return {{u"security"_s, named}, {u"cipher"_s, CipherValue(hasCipher ? cipher : std::nullopt)}};
}

// The settings document's numbers: auth 0 open, 1 WEP, 2 WPA-PSK, 5 (or 3, the list's index)
// WPA2-PSK; encry 2 TKIP, 3 AES.
WifiFacts w4Facts(const W4WifiSettings &s)
{
  const std::optional<int> auth = ReadNumber(s.auth), encry = ReadNumber(s.encry);
  const std::optional<Security> security = !auth                      ? std::nullopt
                                           : *auth == 0               ? std::optional(Security::None)
                                           : *auth == 1               ? std::optional(Security::Wep)
                                           : *auth == 2               ? std::optional(Security::Wpa)
                                           : *auth == 3 || *auth == 5 ? std::optional(Security::Wpa2)
                                                                      : std::nullopt;
  const std::optional<Cipher> cipher = encry == 2   ? std::optional(Cipher::Tkip)
                                       : encry == 3 ? std::optional(Cipher::Aes)
                                                    : std::nullopt;
  return WifiFacts{{u"ssid"_s, FromAnsi(s.ssid)}, {u"channel"_s, FromAnsi(s.channel)}} +
         w4SecurityFacts(s.auth, security, cipher);
}

// The list's texts, as the dialog's lists name them (in any case).
WifiFacts w4PointFacts(const W4AccessPoint &ap)
{
  const QByteArray auth = ap.fields.value(1).trimmed().toUpper(),
                   enc = ap.fields.value(2).trimmed().toUpper();
  const std::optional<Security> security = auth == "OPEN SYSTEM" ? std::optional(Security::None)
                                           : auth == "WEP"       ? std::optional(Security::Wep)
                                           : auth == "WPA-PSK"   ? std::optional(Security::Wpa)
                                           : auth == "WPA2-PSK"  ? std::optional(Security::Wpa2)
                                                                 : std::nullopt;
  const std::optional<Cipher> cipher = enc == "TKIP"  ? std::optional(Cipher::Tkip)
                                       : enc == "AES" ? std::optional(Cipher::Aes)
                                                      : std::nullopt;
  const std::optional<int> signal = SignalOf(ap);
  return WifiFacts{{u"ssid"_s, FromAnsi(ap.ssid)}, {u"channel"_s, FromAnsi(ap.fields.value(0))}} +
         w4SecurityFacts(ap.fields.value(1), security, cipher) +
         WifiFacts{{u"signal"_s, signal ? QJsonValue(*signal) : QJsonValue()}};
}

// The request's choice with the camera's own channel, network, mode and rate, as read. The
// cameras have no switch for the wireless itself: `enable` is not sent.
W4WifiChoice w4Choice(const WifiRequest &request, const W4WifiSettings &now)
{
  using S = WifiRequest::Security;
  // Any cipher other than Aes counts as the alternative and ends up as 2 below.
  const bool aes = request.cipher == WifiRequest::Cipher::Aes;
  W4WifiChoice c;
  c.ssid = request.ssid;
  // Any security mode not named here falls through to 5.
  c.auth = request.security == S::None  ? 0
           : request.security == S::Wep ? 1
           : request.security == S::Wpa ? 2
                                        : 5;
  // The cipher matters only for the WPA kinds: Wpa with Aes gives auth 2 and encry 3, while Wep
  // gives 1 and 1 whatever the cipher.
  c.encry = request.security == S::None ? 0 : request.security == S::Wep ? 1 : aes ? 3 : 2;
  // A WEP key goes into the first slot and the other slots stay as constructed. In every other
  // mode the key goes into wpakey.
  if (request.security == S::Wep)
    c.webkeys[0] = request.key;
  else
    c.wpakey = request.key;
  // Text that is not a number falls back to 1 for the channel and to 0 for the other three.
  c.channel = ReadNumber(now.channel).value_or(1);
  c.network = ReadNumber(now.network).value_or(0);
  c.mode = ReadNumber(now.mode).value_or(0);
  c.rate = ReadNumber(now.rate).value_or(0);
  return c;
}

class W4Web final : public FamilyWeb
{
public:
  void probeLogin(WebCall &call, const std::optional<QByteArray> &, WebDone<Nothing> done) const override
  {
    probeByStatusLine(call, R::W4Probe(call.target()), Status::Ok10, done);
  }

  void readWifi(WebCall &call, WebDone<WifiFacts> done) const override
  {
    ReadW4Wifi(call, converted<W4WifiSettings>(std::move(done), w4Facts));
  }
  void scanWifi(WebCall &call, WebDone<QList<WifiFacts>> done) const override
  {
    // each() applies the conversion of one access point to the whole list.
    ScanW4Wifi(call, converted<QList<W4AccessPoint>>(std::move(done), each(w4PointFacts)));
  }
  void setWifi(WebCall &call, const WifiRequest &request, WebDone<Nothing> done) const override
  {
    // The read ends before the set starts, so both can use the same call. A failed read goes
    // straight to `done` and nothing is changed on the camera. The request is copied because it is
    // needed after this method has returned.
    ReadW4Wifi(call, afterAnswer<W4WifiSettings>(done, [&call, request, done](const W4WifiSettings &now) {
                 SetW4Wifi(call, w4Choice(request, now), done);
               }));
  }
  // No restart: a request for one ends as InvalidRequest, nothing sent.
};

} // namespace

const FamilyWeb &W4FamilyWeb()
{
  static const W4Web web;
  return web;
}

// ---- wireless

void ReadW4Wifi(WebCall &call, const WebDone<W4WifiSettings> &done)
{
  statusExchange(call, R::W4Read(call.target()), ReadPlan::SkipThenCollect(2), Status::Ok10, done,
                 [done](ReplyLines &lines) {
                   lines.skip(2);
                   W4WifiSettings s;
                   if (!ReadW4Settings(lines.collect().join(), s))
                     return done(failed<W4WifiSettings>(
                         WebOutcome::WrongAnswer, QStringLiteral("the settings are not well-formed XML")));
                   done(answered(s));
                 });
}

void ScanW4Wifi(WebCall &call, const WebDone<QList<W4AccessPoint>> &done)
{
  using List = QList<W4AccessPoint>;
  statusExchange(call, R::W4ScanStart(call.target()), ReadPlan::StatusLine(), Status::Ok10, done,
                 [&call, done](ReplyLines &) {
                   statusExchange(call, R::W4ScanFetch(call.target()), ReadPlan::SkipThenCollect(2),
                                  Status::Ok10, done, [done](ReplyLines &lines) {
                                    lines.skip(2);
                                    QByteArray text;
                                    if (!ReadW4ApListText(lines.collect().join(), text))
                                      return done(
                                          failed<List>(WebOutcome::WrongAnswer,
                                                       QStringLiteral("the list is not well-formed XML")));
                                    done(answered(ReadW4ApList(text)));
                                  });
                 });
}

void SetW4Wifi(WebCall &call, const W4WifiChoice &choice, const WebDone<Nothing> &done)
{
  if (refuseUnfit(call, UnfitField(choice), done))
    return;
  statusExchange(call, R::W4Set(call.target(), choice), ReadPlan::StatusLine(), Status::Ok10, done,
                 [done](ReplyLines &) { done(answered(Nothing{})); });
}
