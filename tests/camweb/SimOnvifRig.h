#pragma once

// One simulated standard camera with its device service on a free loopback port, for the
// camweb suites that talk to it, and the wait on a camweb exchange's result.
#include "FakeWebServer.h"
#include "sim/OnvifCamera.h"
#include "sim/Simulator.h"
#include "sim/web/SimWebServer.h"
#include "tests/support/OnvifTestCamera.h"

#include <QTcpServer>
#include <QTest>

#include <functional>
#include <memory>

inline const QByteArray kSimOnvifPassword = "pass w\xc3\xb6rd"; // UTF-8, so a Latin-1 slip shows

struct SimOnvifRig
{
  using Tweak = std::function<void(CameraSetup &)>;

  std::unique_ptr<SimCamera> camera;
  SimWebServer web;

  explicit SimOnvifRig(const Tweak &tweak)
  {
    CameraSetup c = OnvifTestCamera(QStringLiteral("127.0.0.1"), kSimOnvifPassword);
    c.onvif.hello = false;
    {
      QTcpServer free;
      QVERIFY(free.listen(QHostAddress::LocalHost));
      c.httpPort = free.serverPort();
    }
    if (tweak)
      tweak(c);
    camera = CreateCamera(c, SimConfig{});
    QVERIFY2(web.add(camera.get(), QHostAddress::LocalHost), qPrintable(web.errorString()));
  }
  WebTarget target(const QByteArray &password = kSimOnvifPassword) const
  {
    return {"127.0.0.1", web.port(camera.get()), "admin", password};
  }
  OnvifCamera &onvif() const { return *static_cast<OnvifCamera *>(camera.get()); }
};

template <typename T> WebResult<T> AwaitWeb(const std::function<void(WebDone<T>)> &start)
{
  Waiter<T> w;
  start(w.callback());
  [&] { QTRY_VERIFY_WITH_TIMEOUT(w.done, 30000); }();
  return w.result;
}
