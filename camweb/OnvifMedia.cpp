#include "camweb/OnvifMedia.h"

#include "camweb/HttpDigest.h"
#include "camweb/OnvifExchange.h"
#include "camweb/WebExchange.h"
#include "camweb/WebText.h"
#include "core/CameraUri.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

using namespace WebExchange;
using OnvifExchange::Request;
using OnvifExchange::SessionPtr;
using OnvifMediaSoap::Version;

namespace {

QString tr(const char *text)
{
  return QCoreApplication::translate("OnvifMedia", text);
}

// What the opening of a media read learnt: where the camera was found and its own addresses
// (for the address rule), the media service's session and connection, and the profiles.
struct MediaState
{
  MediaState(WebCall &c, SessionPtr d) : call(c), device(std::move(d)) {}
  WebCall &call;
  SessionPtr device;
  SessionPtr media;
  WebCall *mediaCall = nullptr;
  Version version = Version::Media;
  bool offered = false; // the camera names a media service
  QString found;
  QStringList own;
  QList<OnvifMediaSoap::Profile> profiles;

  // An address the camera handed back, by the rule of CameraUri, or why not.
  CameraUriResult checked(const QString &uri) const { return CameraUri(uri, found, own); }
};
using StatePtr = std::shared_ptr<MediaState>;

SessionPtr newSession(const QString &servicePath)
{
  auto s = std::make_shared<OnvifExchange::Session>();
  if (!servicePath.isEmpty())
    s->servicePath = servicePath.toUtf8();
  return s;
}

template <typename T> void later(WebCall &call, WebDone<T> done, WebResult<T> result)
{
  QTimer::singleShot(0, &call, [done = std::move(done), result = std::move(result)] { done(result); });
}

// The media service's profiles once its address is known and checked.
template <typename T>
void readProfiles(const StatePtr &state, const QString &xaddr, const WebDone<T> &done,
                  const std::function<void(const StatePtr &)> &next)
{
  const CameraUriResult where = state->checked(xaddr);
  if (!where.ok())
    return done(failed<T>(WebOutcome::WrongAnswer, where.error));
  if (where.url.scheme().compare(u"http", Qt::CaseInsensitive) != 0)
    return done(failed<T>(WebOutcome::WrongAnswer,
                          tr("the camera's media service is not on plain HTTP: %1").arg(xaddr.left(200))));
  WebTarget target = state->call.target();
  target.port = static_cast<std::uint16_t>(where.url.port(80));
  // The same connection where the service shares the device service's port; else one of its own.
  state->mediaCall = target.port == state->call.target().port
                         ? &state->call
                         : new WebCall(target, state->call.limits(), &state->call);
  state->media =
      newSession(QString::fromLatin1(where.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)));
  if (state->media->servicePath.isEmpty())
    state->media->servicePath = "/";
  state->media->clockOffsetSeconds = state->device->clockOffsetSeconds;
  Request<QList<OnvifMediaSoap::Profile>>(
      *state->mediaCall, state->media, OnvifMediaSoap::GetProfiles(state->version), true,
      [v = state->version](const QByteArray &xml) { return OnvifMediaSoap::ReadProfiles(v, xml); },
      afterAnswer<QList<OnvifMediaSoap::Profile>>(done,
                                                  [state, next](const QList<OnvifMediaSoap::Profile> &p) {
                                                    state->profiles = p;
                                                    next(state);
                                                  }));
}

// The camera's own addresses (a read that fails leaves them unknown: then only the found host
// is taken), then the profiles of Media2 where offered, else Media.
template <typename T>
void afterServices(const StatePtr &state, const OnvifMediaSoap::Services &services, const WebDone<T> &done,
                   const std::function<void(const StatePtr &)> &next)
{
  Request<QList<OnvifSoap::NetworkInterface>>(
      state->call, state->device, OnvifSoap::GetNetworkInterfaces(), true, OnvifSoap::ReadNetworkInterfaces,
      [state, services, done, next](const WebResult<QList<OnvifSoap::NetworkInterface>> &r) {
        if (r.outcome == WebOutcome::LoginRefused)
          return done(failed<T>(r.outcome, r.detail));
        for (const OnvifSoap::NetworkInterface &nic : r.value) {
          for (const OnvifSoap::Ipv4Address &a : nic.manualAll)
            state->own.append(a.address);
          if (nic.fromDhcp)
            state->own.append(nic.fromDhcp->address);
        }
        state->version = services.media2.isEmpty() ? Version::Media : Version::Media2;
        const QString xaddr = services.media2.isEmpty() ? services.media : services.media2;
        state->offered = !xaddr.isEmpty();
        if (!state->offered)
          return next(state);
        readProfiles<T>(state, xaddr, done, next);
      });
}

// The clock, where the media services are, the camera's own addresses and the profiles.
template <typename T>
void openMedia(WebCall &call, const QString &servicePath, WebDone<T> done,
               std::function<void(const StatePtr &)> next)
{
  auto state = std::make_shared<MediaState>(call, newSession(servicePath));
  state->found = QString::fromLatin1(call.target().host);
  OnvifExchange::LearnClock(
      call, state->device, afterAnswer<Nothing>(done, [state, done, next](Nothing) {
        Request<OnvifMediaSoap::Services>(
            state->call, state->device, OnvifMediaSoap::GetServices(), true, OnvifMediaSoap::ReadServices,
            [state, done, next](const WebResult<OnvifMediaSoap::Services> &r) {
              if (r.ok())
                return afterServices<T>(state, r.value, done, next);
              // Older cameras lack GetServices: their capabilities name Media.
              if (!state->device->lastFault || !OnvifMediaSoap::IsNotSupported(*state->device->lastFault))
                return done(failed<T>(r.outcome, r.detail));
              Request<OnvifMediaSoap::Services>(
                  state->call, state->device, OnvifMediaSoap::GetMediaCapabilities(), true,
                  OnvifMediaSoap::ReadMediaCapabilities,
                  afterAnswer<OnvifMediaSoap::Services>(
                      done, [state, done, next](const OnvifMediaSoap::Services &s) {
                        afterServices<T>(state, s, done, next);
                      }));
            });
      }));
}

// Each profile's stream address, one after the other from `index` on.
void readStreams(const StatePtr &state, const std::shared_ptr<OnvifMedia> &out, qsizetype index,
                 const WebDone<OnvifMedia> &done)
{
  if (index >= state->profiles.size())
    return done(answered(*out));
  const OnvifMediaSoap::Profile profile = state->profiles[index];
  Request<QString>(
      *state->mediaCall, state->media, OnvifMediaSoap::GetStreamUri(state->version, profile.token), true,
      [v = state->version](const QByteArray &xml) { return OnvifMediaSoap::ReadStreamUri(v, xml); },
      [state, out, index, done, profile](const WebResult<QString> &r) {
        if (r.outcome == WebOutcome::LoginRefused || r.outcome == WebOutcome::Cancelled)
          return done(failed<OnvifMedia>(r.outcome, r.detail));
        OnvifStream stream{profile, {}, {}};
        if (!r.ok()) {
          stream.error = r.detail.isEmpty() ? OutcomeText(r.outcome) : r.detail;
        } else if (r.value.isEmpty()) {
          stream.error = tr("the camera gave no stream address");
        } else if (const CameraUriResult c = state->checked(r.value); !c.ok()) {
          stream.error = c.error;
        } else if (c.url.scheme().compare(u"rtsp", Qt::CaseInsensitive) != 0) {
          stream.error = tr("not an RTSP address: %1").arg(r.value.left(200));
        } else {
          stream.rtsp = c.url;
          stream.rtsp.setUserInfo(QString());
        }
        out->streams.append(stream);
        readStreams(state, out, index + 1, done);
      });
}

// True for a WWW-Authenticate value that offers Basic among its challenges.
bool offersBasic(const QByteArray &value)
{
  for (const QByteArray &part : value.split(',')) {
    const QByteArray t = part.trimmed().toLower();
    if (t == "basic" || t.startsWith("basic "))
      return true;
  }
  return false;
}

// One GET of the snapshot on a fresh connection; `authorization` empty: none.
void snapshotGet(WebCall &call, const QByteArray &target, const QByteArray &authorization, bool answering,
                 const WebDone<QByteArray> &done)
{
  RawRequest request = ClientRequest(call.target().host, call.target().port, target);
  if (!authorization.isEmpty())
    request.headers.insert(request.headers.size() - 1, "Authorization: " + authorization);
  call.closeConnection();
  sendRaw(call, request, ReadPlan::Http(),
          [&call, target, answering, done](WebOutcome o, const QByteArray &data) {
            call.closeConnection();
            if (o != WebOutcome::Answered)
              return done(failed<QByteArray>(o));
            const HttpReply reply = ReadHttpReply(data, true);
            if (reply.state != HttpReply::State::Complete)
              return done(failed<QByteArray>(reply.state == HttpReply::State::Bad ? WebOutcome::WrongAnswer
                                                                                  : WebOutcome::Unreachable,
                                             QString::fromLatin1(reply.statusLine.left(80))));
            if (reply.status >= 200 && reply.status < 300)
              return done(answered(reply.body));
            if (reply.status != 401)
              return done(failed<QByteArray>(WebOutcome::WrongAnswer,
                                             QString::fromLatin1(reply.statusLine.left(80))));
            if (answering)
              return done(failed<QByteArray>(WebOutcome::LoginRefused,
                                             QString::fromLatin1(reply.statusLine.left(80))));
            // The camera did not hand the picture out: once more, with the answer it asks for.
            const QByteArray challenge = HttpHeaderValue(data, reply.statusLine, "WWW-Authenticate");
            const WebTarget &t = call.target();
            const HttpDigest::ChallengeResult c = HttpDigest::ParseChallenge(challenge);
            QByteArray answer;
            if (c.ok()) {
              const HttpDigest::AuthorizationResult a =
                  HttpDigest::Authorization(*c.challenge, "GET", target, QString::fromUtf8(t.user),
                                            QString::fromUtf8(t.password), HttpDigest::NewCnonce(), 1);
              if (!a.ok())
                return done(failed<QByteArray>(WebOutcome::InvalidRequest, a.error));
              answer = a.value;
            } else if (offersBasic(challenge)) {
              answer = "Basic " + BasicCredential(t.user, t.password);
            } else {
              return done(failed<QByteArray>(
                  c.unsupported ? WebOutcome::UnsupportedLogin : WebOutcome::LoginRefused, c.error));
            }
            snapshotGet(call, target, answer, true, done);
          });
}

} // namespace

void ReadOnvifMedia(WebCall &call, const QString &servicePath, WebDone<OnvifMedia> done)
{
  auto next = [done](const StatePtr &state) {
    if (!state->offered)
      return done(failed<OnvifMedia>(WebOutcome::WrongAnswer, tr("the camera offers no media service")));
    auto out = std::make_shared<OnvifMedia>();
    out->media2 = state->version == Version::Media2;
    readStreams(state, out, 0, done);
  };
  openMedia<OnvifMedia>(call, servicePath, std::move(done), std::move(next));
}

void ReadOnvifSnapshotUri(WebCall &call, const QString &servicePath, WebDone<OnvifSnapshotAddress> done)
{
  auto next = [done](const StatePtr &state) {
    OnvifSnapshotAddress none;
    none.offered = false;
    if (!state->offered || state->profiles.isEmpty())
      return done(answered(none));
    const QString token = state->profiles.first().token;
    Request<QString>(
        *state->mediaCall, state->media, OnvifMediaSoap::GetSnapshotUri(state->version, token), true,
        [v = state->version](const QByteArray &xml) { return OnvifMediaSoap::ReadSnapshotUri(v, xml); },
        [state, token, none, done](const WebResult<QString> &r) {
          if (!r.ok()) {
            if (state->media->lastFault && OnvifMediaSoap::IsNotSupported(*state->media->lastFault))
              return done(answered(none));
            return done(failed<OnvifSnapshotAddress>(r.outcome, r.detail));
          }
          if (r.value.isEmpty())
            return done(answered(none));
          const CameraUriResult c = state->checked(r.value);
          if (!c.ok())
            return done(failed<OnvifSnapshotAddress>(WebOutcome::WrongAnswer, c.error));
          if (c.url.scheme().compare(u"http", Qt::CaseInsensitive) != 0)
            return done(failed<OnvifSnapshotAddress>(
                WebOutcome::WrongAnswer, tr("the snapshot is not on plain HTTP: %1").arg(r.value.left(200))));
          OnvifSnapshotAddress address;
          address.url = c.url;
          address.url.setUserInfo(QString());
          address.profileToken = token;
          done(answered(address));
        });
  };
  openMedia<OnvifSnapshotAddress>(call, servicePath, std::move(done), std::move(next));
}

void FetchOnvifSnapshot(const QUrl &url, const QByteArray &user, const QByteArray &password,
                        const WebLimits &limits, QObject *parent, WebDone<QByteArray> done)
{
  WebTarget target{url.host().toLatin1(), static_cast<std::uint16_t>(url.port(80)), user, password};
  auto *call = new WebCall(target, limits, parent);
  QByteArray path = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
  if (path.isEmpty())
    path = "/";
  WebDone<QByteArray> finish = [call, done = std::move(done)](const WebResult<QByteArray> &r) {
    call->deleteLater();
    done(r);
  };
  if (url.scheme().compare(u"http", Qt::CaseInsensitive) != 0 || !IsRequestTarget(path))
    return later(*call, finish, failed<QByteArray>(WebOutcome::InvalidRequest));
  snapshotGet(*call, path, {}, false, finish);
}

QString RtspWithAccount(const QUrl &rtsp, const QString &user, const QString &password)
{
  QUrl bare = rtsp;
  bare.setUserInfo(QString());
  QString text = bare.toString(QUrl::FullyEncoded);
  const qsizetype at = text.indexOf(u"://");
  if (at < 0)
    return text;
  return text.left(at + 3) + QString::fromLatin1(QUrl::toPercentEncoding(user)) + u':' +
         QString::fromLatin1(QUrl::toPercentEncoding(password)) + u'@' + text.mid(at + 3);
}
