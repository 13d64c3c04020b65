// Addresses a camera hands back for later use are reached where the camera was found.
#include "core/CameraUri.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCameraUri : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void cameraUri_data()
  {
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("result"); // empty: refused

    QTest::newRow("names the found host")
        << u"http://192.0.2.10:8080/snap.jpg"_s << u"http://192.0.2.10:8080/snap.jpg"_s;
    QTest::newRow("the camera's own address behind NAT: moved, port and path kept")
        << u"rtsp://10.0.0.5:554/stream1?x=1"_s << u"rtsp://192.0.2.10:554/stream1?x=1"_s;
    QTest::newRow("another host") << u"http://192.0.2.99/snap.jpg"_s << QString();
    QTest::newRow("a host name") << u"http://cam.example/snap.jpg"_s << QString();
    QTest::newRow("relative") << u"/snap.jpg"_s << QString();
    QTest::newRow("not a URI") << u"http://[::1/"_s << QString();
  }
  void cameraUri()
  {
    QFETCH(QString, uri);
    QFETCH(QString, result);
    const CameraUriResult r = CameraUri(uri, u"192.0.2.10"_s, {u"10.0.0.5"_s});
    QCOMPARE(r.ok(), !result.isEmpty());
    QCOMPARE(r.url.toString(), result);
    if (!r.ok())
      QVERIFY(!r.error.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestCameraUri)
#include "tst_camerauri.moc"
