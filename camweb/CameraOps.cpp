/*
 * Runs web requests against five camera families (K8, W, K5, W4 and K9) and hands each result to a
 * done callback as a WebResult. Some requests go through WebCall's get and sendOnce with the login
 * in the query. The others are built here header by header and go through sendRaw, which brings
 * back the bytes that a ReadPlan asked for. Those bytes are read a second time with ReplyLines, so
 * plan and parsing must count lines alike. Operations of several steps chain their requests inside
 * the callbacks. Most callbacks on the raw path hold the WebCall by reference, so it must outlive
 * the exchange.
 */
#include "camweb/CameraOps.h"

#include "camweb/WifiReaders.h"
#include "core/AddressText.h"
#include "core/Families.h"

#include <QTimer>

namespace H = WebHeader;

namespace {

// Every raw request below ends its header list with this line, so the login travels in each of
// them and none depends on an earlier login.
QByteArray cred(const WebTarget &t)
{
  return H::Authorization(BasicCredential(t.user, t.password));
}

// The value stays default-constructed, so a receiver has to look at the outcome before it uses the
// value. T must be spelled out at the call, since no argument carries it.
template <typename T> WebResult<T> failed(WebOutcome outcome, QString detail = {})
{
  WebResult<T> r;
  r.outcome = outcome;
  r.detail = std::move(detail);
  return r;
}

// T is taken from the argument, so the argument's type must be the one the callback expects:
// answered(*id) with a QByteArray gives a WebResult<QByteArray>.
template <typename T> WebResult<T> answered(T value)
{
  WebResult<T> r;
  r.outcome = WebOutcome::Answered;
  r.value = std::move(value);
  return r;
}

// The gate in front of WebCall::raw. A refusal reaches done through a zero timer, so done runs
// from the event loop and not while the caller is still inside its own call. With the call as the
// timer's context, Qt drops the callback if the call is destroyed first.
void sendRaw(WebCall &call, const RawRequest &request, ReadPlan plan, WebCall::RawDone done)
{
  // The host goes into header lines: refuse it before anything is composed.
  if (!IsValidIPv4(call.target().host)) {
    QTimer::singleShot(0, &call, [done = std::move(done)] { done(WebOutcome::InvalidHost, {}); });
    return;
  }
  // No bytes come back when the request cannot be composed. That is told apart from a bad host, so
  // the user learns whether the address or an entered text is to blame.
  const std::optional<QByteArray> wire = request.wire();
  if (!wire) {
    QTimer::singleShot(0, &call, [done = std::move(done)] { done(WebOutcome::InvalidRequest, {}); });
    return;
  }
  call.raw(*wire, plan, std::move(done));
}

// Cuts the line at 80 bytes to keep the message short. Latin-1 gives every byte a character, so a
// reply that is not valid text can still be shown.
QString quoted(const QByteArray &line)
{
  return line.isEmpty() ? QStringLiteral("an empty status line")
                        : QStringLiteral("status line \"%1\"").arg(QString::fromLatin1(line.left(80)));
}

// The status line against the dialect the request expects; a 401 in either dialect is a
// refused login.
WebOutcome statusOutcome(const QByteArray &status, const char *expected)
{
  // The expected line is tested first and a refusal second. Anything else, including an empty line
  // or a success in the other dialect, ends as WrongAnswer.
  if (Passes(status, expected))
    return WebOutcome::Answered;
  if (status.contains(" 401"))
    return WebOutcome::LoginRefused;
  return WebOutcome::WrongAnswer;
}

// Used on the get and sendOnce paths, where WebCall supplies a detail of its own: that one wins,
// and the general text for the outcome fills in when it is empty.
QString clientDetail(WebOutcome outcome, const QString &detail)
{
  return detail.isEmpty() ? OutcomeText(outcome) : detail;
}

// A text the code page would change must not go out changed: refuses the whole request.
bool refuseUnfit(WebCall &call, const std::optional<QString> &field, const WebDone<Nothing> &done)
{
  // The field is set when some text is unfit, and empty when all may go out. A return of true
  // means that done is already scheduled, so the caller must return without sending, or done would
  // run twice.
  if (!field)
    return false;
  // The detail is composed now, not when the timer fires: the field refers to a temporary of the
  // caller that is gone by then. The done callback is copied for the same reason.
  QTimer::singleShot(0, &call, [done, detail = UnfitDetail(*field)] {
    done(failed<Nothing>(WebOutcome::InvalidRequest, detail));
  });
  return true;
}

} // namespace

namespace CameraRequest {

// The builders in this namespace only compose and check nothing. The host is checked in sendRaw,
// so their requests have to go out through it.
RawRequest K9Probe(const WebTarget &t)
{
  return {"GET /cfgddns?list=1 HTTP/1.1", {H::HostPort(t.host, t.port), cred(t)}, true, {}};
}

RawRequest K5Probe(const WebTarget &t)
{
  return {"GET /cgi-bin/hi3510/getvencattr.cgi?-chn=11 HTTP/1.1",
          {H::AcceptAny, H::Language, H::Encoding, H::Agent1, H::HostOnly(t.host), H::KeepAlive, cred(t)},
          true,
          {}};
}

// Asks for the same page with the same headers as W4ScanFetch, so a login can be tested without
// starting a new search on the camera.
RawRequest W4Probe(const WebTarget &t)
{
  return {"GET /cgi-bin/wireless.cgi?GetAP=0 HTTP/1.1",
          {H::AcceptAny, H::Referer(t.host, t.port, "/en/wireless.htm"), H::Encoding, H::Agent2,
           H::HostPort(t.host, t.port), H::KeepAlive, cred(t)},
          true,
          {}};
}

// Numbers 1 and 2 pick the first two commands and any other number picks getobjattr; k5CloudThird
// passes 3 to get that one.
RawRequest K5CloudId(const WebTarget &t, int which)
{
  const char *cmd = which == 1 ? "getp2pattr" : which == 2 ? "gettp2pattr" : "getobjattr";
  return {"GET /cgi-bin/hi3510/param.cgi?cmd=" + QByteArray(cmd) + " HTTP/1.1",
          {H::AcceptAny, H::Language, H::Encoding, H::Agent1, H::HostOnly(t.host), H::KeepAlive, cred(t)},
          true,
          {}};
}

RawRequest K8ReadSettings(const WebTarget &t)
{
  return {"GET /get_params.cgi? HTTP/1.1",
          {H::AcceptAny, H::ThreadId(3860), H::Language, H::Encoding, H::Agent3, H::HostPort(t.host, t.port),
           H::KeepAlive, cred(t)}};
}

// The request line ends in a blank after the version, as in K5Reboot. It is part of the text
// handed to RawRequest, so trimming it changes the request.
RawRequest K8ScanStart(const WebTarget &t)
{
  return {"GET /wifi_scan.cgi?next_url=wireless.htm HTTP/1.1 ",
          {H::AcceptList, H::ThreadId(3896), H::Referer(t.host, t.port, "/admin.htm"), H::Language,
           H::Encoding, H::Agent3, H::HostPort(t.host, t.port), H::KeepAlive, H::Cookie, cred(t)}};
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
  // This request alone adds a blank to the Accept line. The QByteArray around the constant makes +
  // join text.
  return {"GET /cgi-bin/ser.cgi? HTTP/1.1",
          {QByteArray(H::AcceptList) + ' ', H::Language, H::Encoding, H::Agent2, H::HostPort(t.host, t.port),
           H::KeepAlive, cred(t)}};
}

// The chosen settings travel in the request line itself and there is no body. Texts must therefore
// have passed refuseUnfit before this is called, as SetK5Wifi does.
RawRequest K5Set(const WebTarget &t, const K5WifiChoice &choice)
{
  return {K5SetLine(choice),
          {H::AcceptAny, H::Language, H::Encoding, H::Agent1, H::HostOnly(t.host), H::KeepAlive, cred(t)}};
}

RawRequest K5Reboot(const WebTarget &t)
{
  return {
      "GET /cgi-bin/hi3510/param.cgi?cmd=sysreboot HTTP/1.1 ",
      {H::AcceptAny, H::Language, H::Encoding, H::Agent1, H::HostOnlyNoBlank(t.host), H::KeepAlive, cred(t)}};
}

RawRequest W4Read(const WebTarget &t)
{
  // This page's Referer has no scheme.
  return {"GET /cgi-bin/wireless.cgi? HTTP/1.1",
          {H::AcceptAny, "Referer: " + t.host + ':' + QByteArray::number(t.port) + "/en/wireless.htm",
           H::Encoding, H::Agent2, H::HostPort(t.host, t.port), H::KeepAlive, cred(t)}};
}

namespace {
// Shared by the scan start, the scan fetch and the save, so a change here alters all three
// requests.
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
  // The body is composed once and used both for the length header and as the payload, so that the
  // two agree. A length that differs from the bytes sent would leave the camera waiting or cut the
  // settings short.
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

// ---- login probe

void ProbeLogin(WebCall &call, int nDevType, const std::optional<QByteArray> &fullName, WebDone<Nothing> done)
{
  // Picks the probe by family and by what is known. K8 and W with a full name write that name
  // back; without it W reads its parameters and K8 its settings page. K9, K5 and W4 each ask for a
  // page and are judged by the status line alone.
  const WebTarget &t = call.target();
  const bool k8 = nDevType == FamilyType::K8;
  // This probe writes to the camera, so fullName has to be the complete name it already has; then
  // the rename changes nothing.
  if ((k8 || nDevType == FamilyType::W) && fullName) {
    // The two families differ in path and in parameter names: K8 takes loginuse and loginpas, W
    // takes user and pwd.
    const QByteArray q =
        k8 ? QByteArray("/cgi-bin/set_alias.cgi?alias=" + ClientValue(*fullName) +
                        "&loginuse=" + ClientValue(t.user) + "&loginpas=" + ClientValue(t.password))
           : "/set_alias.cgi?alias=" + ClientValue(*fullName) + "&user=" + ClientValue(t.user) +
                 "&pwd=" + ClientValue(t.password);
    call.sendOnce(q, [done](WebOutcome o, int, const QByteArray &body, const QString &detail) {
      if (o != WebOutcome::Answered)
        return done(failed<Nothing>(o, clientDetail(o, detail)));
      // The login is what is being tested, so a reply without "ok" counts as a refusal, whereas
      // SetCgiWifi calls the same reply a wrong answer. The match is case-sensitive.
      if (!body.contains("ok"))
        return done(
            failed<Nothing>(WebOutcome::LoginRefused, QStringLiteral("the camera did not answer \"ok\"")));
      done(answered(Nothing{}));
    });
    return;
  }
  if (nDevType == FamilyType::W) {
    // Without the whole name a rename to itself could rename the camera: read instead.
    call.get("/get_params.cgi?user=" + ClientValue(t.user) + "&pwd=" + ClientValue(t.password),
             [done](WebOutcome o, int, const QByteArray &, const QString &detail) {
               // The body is not looked at: that the page was answered at all is taken as proof of
               // the login.
               if (o != WebOutcome::Answered)
                 return done(failed<Nothing>(o, clientDetail(o, detail)));
               done(answered(Nothing{}));
             });
    return;
  }
  if (k8) {
    sendRaw(call, R::K8ReadSettings(t), ReadPlan::StatusLine(),
            [&call, done](WebOutcome o, const QByteArray &data) {
              // Only the status line was asked for, so the rest of the reply may still be
              // arriving. Closing keeps it from being read as the answer to a later request, and
              // it comes before done because done may start one on the same call.
              call.closeConnection();
              if (o != WebOutcome::Answered)
                return done(failed<Nothing>(o));
              const QByteArray status = ReplyLines(data).readLine();
              const WebOutcome so = statusOutcome(status, Status::Ok11);
              if (so != WebOutcome::Answered)
                return done(failed<Nothing>(so, quoted(status)));
              done(answered(Nothing{}));
            });
    return;
  }
  RawRequest request;
  // K5 and W4 keep this default; K9 replaces it with the other dialect below.
  const char *expected = Status::Ok10;
  if (nDevType == FamilyType::K9) {
    request = R::K9Probe(t);
    expected = Status::Ok11;
  } else if (nDevType == FamilyType::K5) {
    request = R::K5Probe(t);
  } else if (nDevType == FamilyType::W4) {
    request = R::W4Probe(t);
  } else {
    // Families without a probe still get an answer, and from the event loop like the other
    // outcomes, so a caller waiting for done is not left hanging.
    QTimer::singleShot(0, &call, [done] { done(failed<Nothing>(WebOutcome::InvalidRequest)); });
    return;
  }
  sendRaw(call, request, ReadPlan::StatusLine(),
          [&call, done, expected](WebOutcome o, const QByteArray &data) {
            call.closeConnection();
            if (o != WebOutcome::Answered)
              return done(failed<Nothing>(o));
            // This is stricter than statusOutcome: a 401 line that does not pass the check below
            // ends as WrongAnswer, and its text is quoted in the detail.
            const QByteArray status = ReplyLines(data).readLine();
            // Only the exact 401 line of the probe counts as a refused login.
            if (Passes(status, Status::Unauthorized11))
              return done(failed<Nothing>(WebOutcome::LoginRefused, quoted(status)));
            if (Passes(status, expected))
              return done(answered(Nothing{}));
            done(failed<Nothing>(WebOutcome::WrongAnswer, quoted(status)));
          });
}

// ---- cloud ID

std::optional<QByteArray> ReadWCloudId(const QByteArray &body)
{
  if (!body.contains("P2PUID"))
    return std::nullopt;
  // The first '=' of the body is the anchor. The '=' and the two characters after it are skipped
  // and up to 20 are taken: in P2PUID= "ABCD...", '=' is at 6, the quote at 8, and the ID starts
  // at 9. If fewer than 20 characters follow, the ID is shorter.
  const qsizetype eq = body.indexOf('=');
  return body.mid(eq + 3, 20);
}

namespace {

// What the steps of one K5 lookup share. It lives in a shared_ptr because the callbacks run after
// FetchCloudId has returned. The first two replies add up in it, while the third is judged by
// itself.
struct K5CloudState
{
  QByteArray buffer;       // the lines read, joined without their line breaks
  QList<QByteArray> lines; // the same lines, for reading a value from its own line
  // Starts as the ID known before and is overwritten only when a reply passes the status check.
  QByteArray uid;
  // Set from the first reply only, so that the last step can still report a refused login when its
  // own reply does not show one.
  bool sawRefusal = false;
};

// Used both as the read plan and as the number of lines taken out of the reply, so the two cannot
// drift apart.
constexpr int kCloudLines = 31;

// The list always has 31 entries: the loop does not stop early when the reply is shorter.
QList<QByteArray> replyLines(const QByteArray &data)
{
  ReplyLines lines(data);
  QList<QByteArray> out;
  for (int i = 0; i < kCloudLines; ++i)
    out.append(lines.readLine());
  return out;
}

// The last attempt, made on a new connection. Whatever comes of it ends the lookup, as no further
// command follows.
void k5CloudThird(WebCall &call, std::shared_ptr<K5CloudState> s, WebDone<QByteArray> done)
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
              // A passing reply ends the lookup as answered without a test for an empty value, so
              // the receiver must be ready for an empty ID.
              WebResult<QByteArray> r = answered(ReadVarValue(lines, "obj_uid"));
              return done(r);
            }
            // A refusal seen in the first reply outweighs the vaguer wrong answer, since a bad
            // login explains why no ID was found.
            if (s->sawRefusal || buffer.contains(" 401"))
              return done(failed<QByteArray>(WebOutcome::LoginRefused));
            done(failed<QByteArray>(WebOutcome::WrongAnswer, QStringLiteral("no identifier in the replies")));
          });
}

} // namespace

void FetchCloudId(WebCall &call, int nDevType, const QByteArray &previous, WebDone<QByteArray> done)
{
  // W needs one request. K5 tries up to three commands in turn until one yields an ID. Other
  // families are refused without sending anything.
  const WebTarget &t = call.target();
  if (nDevType == FamilyType::W) {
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
    return;
  }
  if (nDevType != FamilyType::K5) {
    QTimer::singleShot(0, &call, [done] { done(failed<QByteArray>(WebOutcome::InvalidRequest)); });
    return;
  }
  auto s = std::make_shared<K5CloudState>();
  s->uid = previous;
  // Starts on a new connection, so that nothing left from an earlier request is read as the first
  // reply.
  call.closeConnection();
  sendRaw(call, R::K5CloudId(t, 1), ReadPlan::LineCount(kCloudLines),
          [&call, s, done](WebOutcome o, const QByteArray &data) {
            if (o != WebOutcome::Answered) {
              call.closeConnection();
              return done(failed<QByteArray>(o));
            }
            s->lines = replyLines(data);
            s->buffer = s->lines.join();
            s->sawRefusal = s->buffer.contains(" 401");
            if (Passes(s->buffer, Status::Ok11)) {
              s->uid = ReadVarValue(s->lines, "p2p_uid");
              if (!s->uid.isEmpty()) {
                call.closeConnection();
                return done(answered(s->uid));
              }
              // The first reply passed but named no ID, so the second command is skipped: it is
              // sent only after a first reply that did not pass.
              return k5CloudThird(call, s, done);
            }
            // The second request goes on the same connection, into the same buffer.
            sendRaw(call, R::K5CloudId(call.target(), 2), ReadPlan::LineCount(kCloudLines),
                    [&call, s, done](WebOutcome o2, const QByteArray &data2) {
                      // Unreachable is let through because the camera may have closed the
                      // connection after its first reply. The lookup then goes on with what it has
                      // instead of failing.
                      if (o2 != WebOutcome::Answered && o2 != WebOutcome::Unreachable) {
                        call.closeConnection();
                        return done(failed<QByteArray>(o2));
                      }
                      const QList<QByteArray> more = replyLines(data2);
                      s->lines += more;
                      s->buffer += more.join();
                      // The check runs over both replies joined, and the value is looked up in the
                      // lines of both.
                      if (Passes(s->buffer, Status::Ok11))
                        s->uid = ReadVarValue(s->lines, "p2p_uid");
                      // If nothing passed, uid still holds the previous ID. A known ID is then the
                      // answer, and only an empty one leads to the third command.
                      if (!s->uid.isEmpty()) {
                        call.closeConnection();
                        return done(answered(s->uid));
                      }
                      k5CloudThird(call, s, done);
                    });
          });
}

// ---- K8 and W

void ReadCgiWifi(WebCall &call, bool k8, WebDone<CgiWifiSettings> done)
{
  // Both branches end in ReadCgiSettings. W gets the body straight from the client, while K8 has
  // to have it cut out of the raw reply first.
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
  sendRaw(call, R::K8ReadSettings(t), ReadPlan::SkipThenCollect(3),
          [&call, done](WebOutcome o, const QByteArray &data) {
            call.closeConnection();
            if (o != WebOutcome::Answered)
              return done(failed<CgiWifiSettings>(o));
            ReplyLines lines(data);
            const QByteArray status = lines.readLine();
            const WebOutcome so = statusOutcome(status, Status::Ok11);
            if (so != WebOutcome::Answered)
              return done(failed<CgiWifiSettings>(so, quoted(status)));
            // Three lines are skipped after the status line, the same number as in the read plan;
            // change both together. The line breaks are put back because the collected lines come
            // without them and the reader is also given whole bodies, as for W.
            lines.skip(3);
            done(answered(ReadCgiSettings(lines.collect().join("\r\n"))));
          });
}

void ScanCgiWifi(WebCall &call, bool k8, WebDone<QList<CgiAccessPoint>> done)
{
  using List = QList<CgiAccessPoint>;
  const WebTarget &t = call.target();
  // The second step for both families. The callbacks below hold a copy of this lambda, since the
  // local one is gone by the time the scan start is answered.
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
              // The first line only serves to name a failure; whether the scan started is decided
              // on the whole chunk. If the line passes and the chunk does not, the outcome is
              // turned into WrongAnswer, so that a failure is never reported as Answered.
              const WebOutcome so = statusOutcome(ReplyLines(c).readLine(), Status::Ok11);
              if (!Passes(c, Status::Ok11))
                return done(failed<List>(so == WebOutcome::Answered ? WebOutcome::WrongAnswer : so,
                                         quoted(ReplyLines(c).readLine())));
              // The result page takes no credentials on K8 cameras.
              fetch("/get_wifi_scan_result.cgi");
            });
    return;
  }
  // W wants the login on both pages, so it is built once and carried into the callback for the
  // result page.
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

void SetCgiWifi(WebCall &call, bool k8, const CgiWifiChoice &choice, WebDone<Nothing> done)
{
  call.sendOnce(CgiSetQuery(k8, choice, call.target()),
                [done](WebOutcome o, int, const QByteArray &body, const QString &detail) {
                  // Two checks in order: whether the request was answered at all, then whether the
                  // body confirms the change with "ok".
                  if (o != WebOutcome::Answered)
                    return done(failed<Nothing>(o, clientDetail(o, detail)));
                  if (!body.contains("ok"))
                    return done(failed<Nothing>(WebOutcome::WrongAnswer,
                                                QStringLiteral("the camera did not answer \"ok\"")));
                  done(answered(Nothing{}));
                });
}

void RebootCgi(WebCall &call, bool k8, WebDone<Nothing> done)
{
  const WebTarget &t = call.target();
  const QByteArray q = k8 ? QByteArray("/cgi-bin/reboot.cgi?loginuse=" + ClientValue(t.user) +
                                       "&loginpas=" + ClientValue(t.password))
                          : "/reboot.cgi?user=" + ClientValue(t.user) + "&pwd=" + ClientValue(t.password);
  call.sendOnce(q, [done](WebOutcome o, int, const QByteArray &, const QString &detail) {
    // A camera that reboots at once may drop the connection: the request went out.
    if (o == WebOutcome::Answered || o == WebOutcome::WrongAnswer || o == WebOutcome::Unreachable)
      return done(answered(Nothing{}));
    // Outcomes such as a refused login still fail. Answered from this function does not mean that
    // the camera confirmed the restart.
    done(failed<Nothing>(o, clientDetail(o, detail)));
  });
}

// ---- K5

void ReadK5Wifi(WebCall &call, WebDone<K5WifiSettings> done)
{
  // Takes two requests, each on its own connection: one tells whether Wi-Fi is on, the other
  // brings the remaining settings. If either fails, the whole read fails and no partial settings
  // are handed out.
  call.closeConnection();
  sendRaw(call, R::K5WifiOn(call.target()), ReadPlan::LineCount(3),
          [&call, done](WebOutcome o, const QByteArray &data) {
            call.closeConnection();
            if (o != WebOutcome::Answered)
              return done(failed<K5WifiSettings>(o));
            ReplyLines lines(data);
            const QByteArray status = lines.readLine();
            const WebOutcome so = statusOutcome(status, Status::Ok10);
            if (so != WebOutcome::Answered)
              return done(failed<K5WifiSettings>(so, quoted(status)));
            // Of the three lines asked for, the first is the status, the second is skipped and the
            // third holds the on or off value.
            lines.skip(1);
            // A reply without its line says nothing about on or off.
            const QByteArray line = lines.readLine().trimmed();
            // Three results are possible: an empty line gives unknown, a line with a '1' anywhere
            // in it gives on, and any other line, such as "0", gives off.
            const std::optional<bool> on =
                line.isEmpty() ? std::nullopt : std::optional<bool>(line.contains('1'));
            sendRaw(call, R::K5Attributes(call.target()), ReadPlan::SkipThenCollect(1),
                    [&call, done, on](WebOutcome o2, const QByteArray &data2) {
                      call.closeConnection();
                      if (o2 != WebOutcome::Answered)
                        return done(failed<K5WifiSettings>(o2));
                      ReplyLines lines2(data2);
                      const QByteArray status2 = lines2.readLine();
                      const WebOutcome so2 = statusOutcome(status2, Status::Ok10);
                      if (so2 != WebOutcome::Answered)
                        return done(failed<K5WifiSettings>(so2, quoted(status2)));
                      lines2.skip(1);
                      K5WifiSettings s = ReadK5Attributes(lines2.collect());
                      // Set after the attributes are read, because ReadK5Attributes returns a
                      // whole new struct and the state comes from the first reply.
                      s.enabled = on;
                      done(answered(s));
                    });
          });
}

void ScanK5Wifi(WebCall &call, WebDone<QList<K5AccessPoint>> done)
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
            // The outcome is kept and not acted on at once, since a status that does not pass may
            // still be followed by a usable list.
            const WebOutcome so = statusOutcome(status, Status::Ok10);
            // Older cameras list without the blank line after the status; read either way, but a
            // refusal or the other dialect is said so.
            if (so == WebOutcome::Answered)
              lines.skip(1);
            else if (so == WebOutcome::LoginRefused || !status.startsWith("HTTP/"))
              return done(failed<List>(so, quoted(status)));
            List list = ReadK5Scan(lines.collect());
            // An empty list is a valid answer only after a passing status: it means that no
            // network was found. After any other status line it is reported as a wrong answer,
            // while a list with entries is accepted.
            if (so != WebOutcome::Answered && list.isEmpty())
              return done(failed<List>(so, quoted(status)));
            done(answered(list));
          });
}

void SetK5Wifi(WebCall &call, const K5WifiChoice &choice, WebDone<Nothing> done)
{
  // Runs before the connection is touched, so a refused text leaves the camera and the current
  // connection as they were.
  if (refuseUnfit(call, UnfitField(choice), done))
    return;
  call.closeConnection();
  // The status line, the header block and the first body line.
  sendRaw(call, R::K5Set(call.target(), choice), ReadPlan::CollectThenLine(),
          [&call, done](WebOutcome o, const QByteArray &data) {
            call.closeConnection();
            if (o != WebOutcome::Answered)
              return done(failed<Nothing>(o));
            ReplyLines lines(data);
            const QByteArray status = lines.readLine();
            const WebOutcome so = statusOutcome(status, Status::Ok10);
            if (so != WebOutcome::Answered)
              return done(failed<Nothing>(so, quoted(status)));
            // Called only to move past the header block, so that the next line read is the first
            // one of the body. Without it a header line would be searched for "Success".
            lines.collect();
            // The status has already passed here, so a body without "Success" is put down to the
            // login and not to the dialect.
            if (!lines.readLine().contains("Success"))
              return done(failed<Nothing>(WebOutcome::LoginRefused,
                                          QStringLiteral("the camera did not answer \"Success\"")));
            done(answered(Nothing{}));
          });
}

void RebootK5(WebCall &call, WebDone<Nothing> done)
{
  call.closeConnection();
  // The bytes handed back are ignored: a camera that restarts may never finish a reply, so the
  // call's own outcome decides.
  sendRaw(call, R::K5Reboot(call.target()), ReadPlan::Nothing(), [done](WebOutcome o, const QByteArray &) {
    done(o == WebOutcome::Answered ? answered(Nothing{}) : failed<Nothing>(o));
  });
}

// ---- W4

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
            // The lines are joined without breaks into one XML text. When it does not parse, s is
            // dropped, so half-read settings do not reach the caller.
            if (!ReadW4Settings(lines.collect().join(), s))
              return done(failed<W4WifiSettings>(WebOutcome::WrongAnswer,
                                                 QStringLiteral("the settings are not well-formed XML")));
            done(answered(s));
          });
}

void ScanW4Wifi(WebCall &call, WebDone<QList<W4AccessPoint>> done)
{
  using List = QList<W4AccessPoint>;
  // Two requests: the first starts the search and is judged by its status line, the second fetches
  // the list. The fetch is sent only once the start has been accepted.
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
                      // The list is unpacked in two stages: its text is taken out of the XML
                      // first, and that text is then split into access points.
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
  // The status line alone decides here. No confirmation is looked for in the body, unlike in
  // SetK5Wifi and SaveK9Wifi.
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

// ---- K9

void ReadK9Wifi(WebCall &call, WebDone<K9WifiSettings> done)
{
  const WebTarget &t = call.target();
  // The login goes in the query under username and password, names that differ from those of K8
  // and W.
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
            // The list is tried first and the status line is read only if that fails, to explain
            // why. No value means that the reply holds no readable scan.
            std::optional<List> list = ReadK9Scan(c);
            if (!list) {
              const QByteArray status = ReplyLines(c).readLine();
              const WebOutcome so = statusOutcome(status, Status::Ok11);
              // A good status without a readable list must not go out as Answered, since the
              // result carries no list; it becomes a wrong answer.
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
              // Only a refusal keeps its own outcome. A passing status without the confirmation is
              // still a failed save, so it is reported as a wrong answer.
              return done(failed<Nothing>(so == WebOutcome::LoginRefused ? so : WebOutcome::WrongAnswer,
                                          QStringLiteral("the camera did not answer \"OK\"")));
            }
            done(answered(Nothing{}));
          });
}

void RestartK9(WebCall &call, WebDone<Nothing> done)
{
  call.closeConnection();
  // As in RebootK5, no reply is waited for or examined, so success does not show that the camera
  // has come back up.
  sendRaw(call, R::K9Restart(call.target()), ReadPlan::Nothing(), [done](WebOutcome o, const QByteArray &) {
    done(o == WebOutcome::Answered ? answered(Nothing{}) : failed<Nothing>(o));
  });
}
