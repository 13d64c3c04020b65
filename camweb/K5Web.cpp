#include "camweb/K5Web.h"

#include "camweb/WebExchange.h"
#include "camweb/WifiReaders.h"
#include "core/AnsiCodec.h"

using namespace WebExchange;
using namespace Qt::StringLiterals;
namespace H = WebHeader;

namespace CameraRequest {

RawRequest K5Probe(const WebTarget &t)
{
  return {"GET /cgi-bin/hi3510/getvencattr.cgi?-chn=11 HTTP/1.1",
          {H::AcceptAny, H::Language, H::Encoding, H::Agent1, H::HostOnly(t.host), H::KeepAlive, cred(t)},
          true,
          {}};
}

RawRequest K5CloudId(const WebTarget &t, int which)
{
  // The replies to 1 and 2 are searched for p2p_uid; another number asks for getobjattr, whose
  // reply is searched for obj_uid.
  const char *cmd = which == 1 ? "getp2pattr" : which == 2 ? "gettp2pattr" : "getobjattr";
  return {"GET /cgi-bin/hi3510/param.cgi?cmd=" + QByteArray(cmd) + " HTTP/1.1",
          {H::AcceptAny, H::Language, H::Encoding, H::Agent1, H::HostOnly(t.host), H::KeepAlive, cred(t)},
          true,
          {}};
}

RawRequest K5WifiOn(const WebTarget &t)
{
  return {"GET /cgi-bin/getwifi.cgi? HTTP/1.1",
          {H::AcceptAny, H::Language, H::Encoding, H::Agent2, H::HostPort(t.host, t.port), H::KeepAlive,
           cred(t)}};
}

RawRequest K5Attributes(const WebTarget &t)
{
  return {"GET /cgi-bin/getwifiattr.cgi HTTP/1.1",
          {H::AcceptAny, H::Referer(t.host, t.port, "/web/wifi.html"), H::Language, H::Encoding, H::Agent2,
           H::HostPort(t.host, t.port), H::KeepAlive, cred(t)}};
}

RawRequest K5Scan(const WebTarget &t)
{
  // The blank added to the Accept header is part of the bytes sent, so it must not be tidied away.
  return {"GET /cgi-bin/ser.cgi? HTTP/1.1",
          {QByteArray(H::AcceptList) + ' ', H::Language, H::Encoding, H::Agent2, H::HostPort(t.host, t.port),
           H::KeepAlive, cred(t)}};
}

RawRequest K5Set(const WebTarget &t, const K5WifiChoice &choice)
{
  return {K5SetLine(choice),
          {H::AcceptAny, H::Language, H::Encoding, H::Agent1, H::HostOnly(t.host), H::KeepAlive, cred(t)}};
}

RawRequest K5Reboot(const WebTarget &t)
{
  // The blank after HTTP/1.1 belongs to the request's bytes too.
  return {
      "GET /cgi-bin/hi3510/param.cgi?cmd=sysreboot HTTP/1.1 ",
      {H::AcceptAny, H::Language, H::Encoding, H::Agent1, H::HostOnlyNoBlank(t.host), H::KeepAlive, cred(t)}};
}

} // namespace CameraRequest

namespace R = CameraRequest;

// ---- cloud ID

namespace {

// What the callbacks of one cloud ID read share. It is held by shared_ptr because fetchCloudId has
// returned by the time the replies arrive.
struct K5CloudState
{
  QByteArray buffer;       // the lines read, joined without their line breaks
  QList<QByteArray> lines; // the same lines, for reading a value from its own line
  // Starts as the record's previous identifier and keeps it until a reply that passes overwrites
  // it, be it with an empty text.
  QByteArray uid;
  // Taken from the first reply, for k5CloudThird to tell a refused login from a missing
  // identifier.
  bool sawRefusal = false;
};

constexpr int kCloudLines = 31;

QList<QByteArray> replyLines(const QByteArray &data)
{
  ReplyLines lines(data);
  QList<QByteArray> out;
  // The list has 31 entries however many lines the reply held.
  for (int i = 0; i < kCloudLines; ++i)
    out.append(lines.readLine());
  return out;
}

void k5CloudThird(WebCall &call, const std::shared_ptr<K5CloudState> &s, const WebDone<QByteArray> &done)
{
  call.closeConnection();
  sendRaw(call, R::K5CloudId(call.target(), 3), ReadPlan::LineCount(kCloudLines),
          [&call, s, done](WebOutcome o, const QByteArray &data) {
            call.closeConnection();
            if (o != WebOutcome::Answered)
              return done(failed<QByteArray>(o));
            const QList<QByteArray> lines = replyLines(data);
            const QByteArray buffer = lines.join();
            if (Passes(buffer, Status::Ok11)) {
              WebResult<QByteArray> r = answered(ReadVarValue(lines, "obj_uid"));
              return done(r);
            }
            if (s->sawRefusal || buffer.contains(" 401"))
              return done(failed<QByteArray>(WebOutcome::LoginRefused));
            done(failed<QByteArray>(WebOutcome::WrongAnswer, QStringLiteral("no identifier in the replies")));
          });
}

// Absent values stay null: the camera did not say.
template <typename T> QJsonValue orNull(const std::optional<T> &value)
{
  return value ? QJsonValue(*value) : QJsonValue();
}

// The security index (0 none, 1 WEP64, 2 WEP128, 3 WPA-PSK, 4 WPA2-PSK) in words.
QJsonValue k5Security(std::optional<int> index)
{
  using S = WifiRequest::Security;
  if (!index)
    return QJsonValue();
  constexpr S kSecurities[] = {S::None, S::Wep, S::Wep, S::Wpa, S::Wpa2};
  if (*index < 0 || *index > 4)
    return UnknownSecurityValue(QString::number(*index));
  return SecurityValue(kSecurities[*index]);
}

QJsonValue k5Cipher(std::optional<int> encryption)
{
  using C = WifiRequest::Cipher;
  return encryption ? CipherValue(*encryption == 1 ? C::Aes : C::Tkip) : QJsonValue();
}

WifiFacts k5Facts(const K5WifiSettings &s)
{
  return {{u"ssid"_s, FromAnsi(s.ssid)},
          {u"enabled"_s, orNull(s.enabled)},
          {u"security"_s, k5Security(s.security)},
          {u"cipher"_s, k5Cipher(s.encryption)}};
}

WifiFacts k5PointFacts(const K5AccessPoint &ap)
{
  return {{u"ssid"_s, FromAnsi(ap.ssid)},
          {u"security"_s, k5Security(ap.security.value_or(0))},
          {u"cipher"_s, k5Cipher(ap.encryption)}};
}

// WPA with TKIP becomes security 3 and cipher 0. None becomes security 0, yet the default cipher
// still goes along as 1.
K5WifiChoice k5Choice(const WifiRequest &request)
{
  using S = WifiRequest::Security;
  // WEP goes as WEP128; the cipher counts for WPA and WPA2 only.
  const int security = request.security == S::None  ? 0
                       : request.security == S::Wep ? 2
                       : request.security == S::Wpa ? 3
                                                    : 4;
  return {request.ssid, request.enable, security, request.cipher == WifiRequest::Cipher::Aes ? 1 : 0,
          request.key};
}

class K5Web final : public FamilyWeb
{
public:
  void probeLogin(WebCall &call, const std::optional<QByteArray> &, WebDone<Nothing> done) const override
  {
    probeByStatusLine(call, R::K5Probe(call.target()), Status::Ok10, done);
  }

  bool hasCloudId() const override { return true; }
  void fetchCloudId(WebCall &call, const QByteArray &previous, WebDone<QByteArray> done) const override;

  void readWifi(WebCall &call, WebDone<WifiFacts> done) const override
  {
    ReadK5Wifi(call, converted<K5WifiSettings>(std::move(done), k5Facts));
  }
  void scanWifi(WebCall &call, WebDone<QList<WifiFacts>> done) const override
  {
    ScanK5Wifi(call, converted<QList<K5AccessPoint>>(std::move(done), each(k5PointFacts)));
  }
  void setWifi(WebCall &call, const WifiRequest &request, WebDone<Nothing> done) const override
  {
    SetK5Wifi(call, k5Choice(request), done);
  }
  bool hasReboot() const override { return true; }
  void reboot(WebCall &call, WebDone<Nothing> done) const override { RebootK5(call, done); }
};

} // namespace

const FamilyWeb &K5FamilyWeb()
{
  // Built on the first call and kept until the program ends, so the pointer FamilyWebOf hands out
  // stays valid.
  static const K5Web web;
  return web;
}

void K5Web::fetchCloudId(WebCall &call, const QByteArray &previous, WebDone<QByteArray> done) const
{
  const WebTarget &t = call.target();
  auto s = std::make_shared<K5CloudState>();
  s->uid = previous;
  call.closeConnection();
  sendRaw(call, R::K5CloudId(t, 1), ReadPlan::LineCount(kCloudLines),
          [&call, s, done](WebOutcome o, const QByteArray &data) {
            // A first request that gets no answer ends the read at once; the other two are tried
            // only after a reply.
            if (o != WebOutcome::Answered) {
              call.closeConnection();
              return done(failed<QByteArray>(o));
            }
            s->lines = replyLines(data);
            s->buffer = s->lines.join();
            s->sawRefusal = s->buffer.contains(" 401");
            if (Passes(s->buffer, Status::Ok11)) {
              // The previous identifier is lost here: a passing reply without p2p_uid leaves uid
              // empty, and the read goes straight to the third request.
              s->uid = ReadVarValue(s->lines, "p2p_uid");
              if (!s->uid.isEmpty()) {
                call.closeConnection();
                return done(answered(s->uid));
              }
              return k5CloudThird(call, s, done);
            }
            // The second request goes on the same connection, into the same buffer.
            sendRaw(call, R::K5CloudId(call.target(), 2), ReadPlan::LineCount(kCloudLines),
                    [&call, s, done](WebOutcome o2, const QByteArray &data2) {
                      // Unreachable is let through: what the first reply left in the state still
                      // counts, and the third request opens a connection of its own.
                      if (o2 != WebOutcome::Answered && o2 != WebOutcome::Unreachable) {
                        call.closeConnection();
                        return done(failed<QByteArray>(o2));
                      }
                      const QList<QByteArray> more = replyLines(data2);
                      s->lines += more;
                      s->buffer += more.join();
                      // The test and the search cover the lines of both replies together.
                      if (Passes(s->buffer, Status::Ok11))
                        s->uid = ReadVarValue(s->lines, "p2p_uid");
                      // When the replies did not pass, uid is still the previous identifier; if
                      // that is not empty it becomes the answer and the third request is not sent.
                      if (!s->uid.isEmpty()) {
                        call.closeConnection();
                        return done(answered(s->uid));
                      }
                      k5CloudThird(call, s, done);
                    });
          });
}

// ---- wireless

void ReadK5Wifi(WebCall &call, const WebDone<K5WifiSettings> &done)
{
  statusExchange(call, R::K5WifiOn(call.target()), ReadPlan::LineCount(3), Status::Ok10, done,
                 [&call, done](ReplyLines &lines) {
                   lines.skip(1);
                   // A reply without its line says nothing about on or off.
                   const QByteArray line = lines.readLine().trimmed();
                   const std::optional<bool> on =
                       line.isEmpty() ? std::nullopt : std::optional<bool>(line.contains('1'));
                   statusExchange(call, R::K5Attributes(call.target()), ReadPlan::SkipThenCollect(1),
                                  Status::Ok10, done, [done, on](ReplyLines &lines2) {
                                    lines2.skip(1);
                                    K5WifiSettings s = ReadK5Attributes(lines2.collect());
                                    s.enabled = on;
                                    done(answered(s));
                                  });
                 });
}

void ScanK5Wifi(WebCall &call, const WebDone<QList<K5AccessPoint>> &done)
{
  using List = QList<K5AccessPoint>;
  call.closeConnection();
  sendRaw(call, R::K5Scan(call.target()), ReadPlan::SkipThenCollect(1),
          [&call, done](WebOutcome o, const QByteArray &data) {
            call.closeConnection();
            if (o != WebOutcome::Answered)
              return done(failed<List>(o));
            ReplyLines lines(data);
            const QByteArray status = lines.readLine();
            const WebOutcome so = statusOutcome(status, Status::Ok10);
            // Older cameras list without the blank line after the status; read either way, but a
            // refusal or the other dialect is said so.
            if (so == WebOutcome::Answered)
              lines.skip(1);
            else if (so == WebOutcome::LoginRefused || !status.startsWith("HTTP/"))
              return done(failed<List>(so, quoted(status)));
            List list = ReadK5Scan(lines.collect());
            if (so != WebOutcome::Answered && list.isEmpty())
              return done(failed<List>(so, quoted(status)));
            done(answered(list));
          });
}

void SetK5Wifi(WebCall &call, const K5WifiChoice &choice, const WebDone<Nothing> &done)
{
  if (refuseUnfit(call, UnfitField(choice), done))
    return;
  // The status line, the header block and the first body line.
  statusExchange(call, R::K5Set(call.target(), choice), ReadPlan::CollectThenLine(), Status::Ok10, done,
                 [done](ReplyLines &lines) {
                   lines.collect();
                   if (!lines.readLine().contains("Success"))
                     return done(failed<Nothing>(WebOutcome::LoginRefused,
                                                 QStringLiteral("the camera did not answer \"Success\"")));
                   done(answered(Nothing{}));
                 });
}

void RebootK5(WebCall &call, const WebDone<Nothing> &done)
{
  call.closeConnection();
  sendRaw(call, R::K5Reboot(call.target()), ReadPlan::Nothing(), [done](WebOutcome o, const QByteArray &) {
    done(o == WebOutcome::Answered ? answered(Nothing{}) : failed<Nothing>(o));
  });
}
