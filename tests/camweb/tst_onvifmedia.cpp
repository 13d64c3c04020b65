// What standard cameras stream and show, through the camweb layer against a simulated camera
// on loopback: profiles and RTSP addresses over Media2 or Media, the rule on addresses the
// camera hands back, the snapshot address and the picture behind Digest or Basic.
#include "SimOnvifRig.h"
#include "camweb/OnvifMedia.h"
#include "sim/web/OnvifSnapshot.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kPassword = kSimOnvifPassword;

using Tweak = SimOnvifRig::Tweak;

struct Rig : SimOnvifRig
{
  explicit Rig(const Tweak &tweak) : SimOnvifRig(tweak) {}
  // How often the picture was asked for (answered or refused).
  int snapshotRequests() const
  {
    int n = 0;
    for (const SimEvent &e : camera->events())
      if (e.kind != SimEvent::Kind::Received && e.note.startsWith(u"GetSnapshot "_s))
        ++n;
    return n;
  }
};

const QString kService = u"/onvif/device_service"_s;

} // namespace

class TestOnvifMedia : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // Every profile with its encoding, size, frame rate and RTSP address: through Media2 where
  // offered, else Media. An address on one of the camera's own addresses is moved to where it
  // was found; one on another host is refused with the reason, the profile kept.
  void streams_data()
  {
    QTest::addColumn<bool>("media2");
    QTest::addColumn<int>("auth");
    QTest::addColumn<QString>("mediaHost");
    QTest::addColumn<QString>("reportedIp");
    QTest::addColumn<QStringList>("streams"); // "name encoding size fps address-or-error"
    const int ws = int(OnvifSetup::Auth::WsSecurity);
    QTest::newRow("Media2") << true << ws << QString() << QString()
                            << QStringList{u"MainStream H264 1920x1080 25 rtsp://127.0.0.1:554/stream1"_s,
                                           u"SubStream H265 640x360 15 rtsp://127.0.0.1:554/stream2"_s};
    QTest::newRow("Media only") << false << ws << QString() << QString()
                                << QStringList{u"MainStream H264 1920x1080 25 rtsp://127.0.0.1:554/stream1"_s,
                                               u"SubStream H264 640x360 15 rtsp://127.0.0.1:554/stream2"_s};
    QTest::newRow("HTTP Digest") << true << int(OnvifSetup::Auth::HttpDigest) << QString() << QString()
                                 << QStringList{
                                        u"MainStream H264 1920x1080 25 rtsp://127.0.0.1:554/stream1"_s,
                                        u"SubStream H265 640x360 15 rtsp://127.0.0.1:554/stream2"_s};
    QTest::newRow("on its own reported address: moved")
        << false << ws << u"10.1.2.3"_s << u"10.1.2.3"_s
        << QStringList{u"MainStream H264 1920x1080 25 rtsp://127.0.0.1:554/stream1"_s,
                       u"SubStream H264 640x360 15 rtsp://127.0.0.1:554/stream2"_s};
    QTest::newRow("on another host: refused")
        << true << ws << u"192.0.2.99"_s << QString()
        << QStringList{u"MainStream H264 1920x1080 25 refused"_s, u"SubStream H265 640x360 15 refused"_s};
  }
  void streams()
  {
    QFETCH(bool, media2);
    QFETCH(int, auth);
    QFETCH(QString, mediaHost);
    QFETCH(QString, reportedIp);
    QFETCH(QStringList, streams);
    Rig rig([&](CameraSetup &c) {
      c.onvif.media2 = media2;
      c.onvif.auth = OnvifSetup::Auth(auth);
      c.onvif.mediaHost = mediaHost;
      c.onvif.reportedIp = reportedIp;
    });
    WebCall call(rig.target(), WebLimits{});
    const WebResult<OnvifMedia> r =
        AwaitWeb<OnvifMedia>([&](WebDone<OnvifMedia> d) { ReadOnvifMedia(call, kService, std::move(d)); });
    QVERIFY2(r.ok(), qPrintable(OutcomeText(r.outcome) + u": "_s + r.detail));
    QCOMPARE(r.value.media2, media2);
    QStringList got;
    for (const OnvifStream &s : r.value.streams) {
      QString address = s.rtsp.toString();
      if (!s.error.isEmpty()) {
        QVERIFY2(s.rtsp.isEmpty() && s.error.contains(u"another host (192.0.2.99)"_s), qPrintable(s.error));
        address = u"refused"_s;
      }
      got.append(QStringList{s.profile.name, s.profile.encoding, s.profile.resolution(), s.profile.frameRate,
                             address}
                     .join(u' '));
    }
    QCOMPARE(got, streams);
  }

  void wrongPasswordIsRefused()
  {
    Rig rig({});
    WebCall call(rig.target("wrong"), WebLimits{});
    const WebResult<OnvifMedia> r =
        AwaitWeb<OnvifMedia>([&](WebDone<OnvifMedia> d) { ReadOnvifMedia(call, kService, std::move(d)); });
    QCOMPARE(r.outcome, WebOutcome::LoginRefused);
  }

  // The first profile's snapshot address, then the picture with the account the camera asks
  // for: the camera's bytes as they are. A camera without one says so; an address on another
  // host is refused before anything is fetched.
  void snapshot_data()
  {
    QTest::addColumn<bool>("media2");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("basic");
    QTest::addColumn<QString>("mediaHost");
    QTest::addColumn<int>("auth");
    const int ws = int(OnvifSetup::Auth::WsSecurity);
    QTest::newRow("Media2, Digest") << true << true << false << QString() << ws;
    QTest::newRow("Media, Digest") << false << true << false << QString() << ws;
    QTest::newRow("Basic") << true << true << true << QString() << ws;
    QTest::newRow("device service by HTTP Digest")
        << true << true << false << QString() << int(OnvifSetup::Auth::HttpDigest);
    QTest::newRow("no snapshot") << true << false << false << QString() << ws;
    QTest::newRow("no snapshot, Media") << false << false << false << QString() << ws;
    QTest::newRow("on another host") << true << true << false << u"192.0.2.99"_s << ws;
  }
  void snapshot()
  {
    QFETCH(bool, media2);
    QFETCH(bool, offered);
    QFETCH(bool, basic);
    QFETCH(QString, mediaHost);
    QFETCH(int, auth);
    Rig rig([&](CameraSetup &c) {
      c.onvif.media2 = media2;
      c.onvif.snapshot = offered;
      c.onvif.snapshotBasic = basic;
      c.onvif.mediaHost = mediaHost;
      c.onvif.auth = OnvifSetup::Auth(auth);
    });
    WebCall call(rig.target(), WebLimits{});
    const WebResult<OnvifSnapshotAddress> a = AwaitWeb<OnvifSnapshotAddress>(
        [&](WebDone<OnvifSnapshotAddress> d) { ReadOnvifSnapshotUri(call, kService, std::move(d)); });
    if (!mediaHost.isEmpty()) {
      QCOMPARE(a.outcome, WebOutcome::WrongAnswer);
      QVERIFY2(a.detail.contains(u"another host (192.0.2.99)"_s), qPrintable(a.detail));
      QCOMPARE(rig.snapshotRequests(), 0);
      return;
    }
    QVERIFY2(a.ok(), qPrintable(OutcomeText(a.outcome) + u": "_s + a.detail));
    QCOMPARE(a.value.offered, offered);
    if (!offered)
      return;
    QCOMPARE(a.value.url.toString(), u"http://127.0.0.1:%1/onvif/snapshot.jpg"_s.arg(rig.target().port));
    QCOMPARE(a.value.profileToken, u"profile_1"_s);
    WebLimits limits;
    limits.replyCap = 1024 * 1024;
    const WebResult<QByteArray> picture = AwaitWeb<QByteArray>([&](WebDone<QByteArray> d) {
      FetchOnvifSnapshot(a.value.url, "admin", kPassword, limits, this, std::move(d));
    });
    QVERIFY2(picture.ok(), qPrintable(OutcomeText(picture.outcome) + u": "_s + picture.detail));
    QCOMPARE(picture.value, OnvifSnapshot::Jpeg(rig.onvif()));
    // Asked once without an account, once with the answer to the challenge.
    QCOMPARE(rig.snapshotRequests(), 2);
  }

  // The account goes into the address percent-encoded, so none of its characters can end the
  // user, the password or the authority early; an account the camera put there is replaced.
  void rtspWithAccount_data()
  {
    QTest::addColumn<QString>("rtsp");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("wanted");
    QTest::newRow("plain") << u"rtsp://192.0.2.10:554/stream1"_s << u"admin"_s << u"admin"_s
                           << u"rtsp://admin:admin@192.0.2.10:554/stream1"_s;
    QTest::newRow("characters of the URL's syntax")
        << u"rtsp://192.0.2.10/s?x=1"_s << u"a:b@c"_s << u"p/w#?%"_s
        << u"rtsp://a%3Ab%40c:p%2Fw%23%3F%25@192.0.2.10/s?x=1"_s;
    QTest::newRow("non-ASCII and blanks") << u"rtsp://192.0.2.10/"_s << u"\u7528\u6237"_s << u"p w\u00e4"_s
                                          << u"rtsp://%E7%94%A8%E6%88%B7:p%20w%C3%A4@192.0.2.10/"_s;
    QTest::newRow("the camera's own account replaced")
        << u"rtsp://root:old@192.0.2.10/s"_s << u"admin"_s << u"new"_s << u"rtsp://admin:new@192.0.2.10/s"_s;
  }
  void rtspWithAccount()
  {
    QFETCH(QString, rtsp);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, wanted);
    const QString withAccount = RtspWithAccount(QUrl(rtsp), user, password);
    QCOMPARE(withAccount, wanted);
    const QUrl back(withAccount, QUrl::StrictMode);
    QCOMPARE(back.userName(), user);
    QCOMPARE(back.password(), password);
  }

  // A refused account is not tried again: one request, its challenge answered once.
  void snapshotWithWrongPassword_data()
  {
    QTest::addColumn<bool>("basic");
    QTest::newRow("Digest") << false;
    QTest::newRow("Basic") << true;
  }
  void snapshotWithWrongPassword()
  {
    QFETCH(bool, basic);
    Rig rig([&](CameraSetup &c) { c.onvif.snapshotBasic = basic; });
    const QUrl url(u"http://127.0.0.1:%1/onvif/snapshot.jpg"_s.arg(rig.target().port));
    const WebResult<QByteArray> picture = AwaitWeb<QByteArray>([&](WebDone<QByteArray> d) {
      FetchOnvifSnapshot(url, "admin", "wrong", WebLimits{}, this, std::move(d));
    });
    QCOMPARE(picture.outcome, WebOutcome::LoginRefused);
    QCOMPARE(rig.snapshotRequests(), 2);
  }
};

QTEST_GUILESS_MAIN(TestOnvifMedia)
#include "tst_onvifmedia.moc"
