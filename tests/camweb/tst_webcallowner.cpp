#include "camweb/WebCallOwner.h"

#include "FakeWebServer.h"
#include "camweb/WebCall.h"

#include <QPointer>
#include <QTest>

// The owner lets go of a call whose handler runs (or is about to) and leaves its deletion to the
// event loop: a call deleted inside its own handler would be used after it is freed.
class TestWebCallOwner : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void endsThroughEventLoop_data();
  void endsThroughEventLoop();
  void destroyedWithOwner();
};

namespace {

enum class End { Drop, Cancel, StartAnother };

const QByteArray kRequest = "GET / HTTP/1.0\r\n\r\n";

// Bounds only: nothing here waits for a time-out.
WebLimits patientLimits()
{
  WebLimits l;
  l.connectMs = 10000;
  l.replyMs = 10000;
  return l;
}

void endCall(WebCallOwner &owner, End end, const WebTarget &target)
{
  switch (end) {
  case End::Drop:
    return owner.drop();
  case End::Cancel:
    return owner.cancel();
  case End::StartAnother:
    owner.start(target, patientLimits());
    return;
  }
}

} // namespace

void TestWebCallOwner::endsThroughEventLoop_data()
{
  QTest::addColumn<End>("end");
  QTest::addColumn<bool>("inHandler"); // else while the call still waits for the camera
  QTest::newRow("dropped by its handler") << End::Drop << true;
  QTest::newRow("cancelled by its handler") << End::Cancel << true;
  QTest::newRow("replaced by its handler") << End::StartAnother << true;
  QTest::newRow("dropped while it waits") << End::Drop << false;
  QTest::newRow("cancelled while it waits") << End::Cancel << false;
  QTest::newRow("replaced while it waits") << End::StartAnother << false;
}

void TestWebCallOwner::endsThroughEventLoop()
{
  QFETCH(End, end);
  QFETCH(bool, inHandler);
  FakeWebServer server;
  server.replies = {{"HTTP/1.0 200 OK\r\n", true, !inHandler}};
  WebCallOwner owner;
  QPointer<WebCall> first = &owner.start(server.target(), patientLimits());

  int handled = 0;
  bool heldInHandler = false;
  bool aliveAfterEnd = false;
  bool heldAfterEnd = true;
  first->raw(kRequest, ReadPlan::StatusLine(), [&](WebOutcome outcome, const QByteArray &) {
    ++handled;
    heldInHandler = owner.get() == first.data();
    if (!inHandler)
      return;
    QCOMPARE(outcome, WebOutcome::Answered);
    endCall(owner, end, server.target());
    heldAfterEnd = owner.get() == first.data();
    // The rest of the call's own code runs after its handler returns.
    aliveAfterEnd = !first.isNull();
  });

  if (inHandler) {
    QTRY_COMPARE_WITH_TIMEOUT(handled, 1, 30000);
    QVERIFY2(aliveAfterEnd, "deleted inside its own handler");
  } else {
    endCall(owner, end, server.target());
    heldAfterEnd = owner.get() == first.data();
    QVERIFY2(first, "deleted on the spot");
  }
  QCOMPARE(static_cast<bool>(owner), end == End::StartAnother);
  QVERIFY(!heldAfterEnd);
  QTRY_VERIFY(!first); // deleted by the event loop
  // A waiting call's handler may still come before that; it never finds its call held.
  QVERIFY(handled <= 1);
  QVERIFY(inHandler || !heldInHandler);
}

void TestWebCallOwner::destroyedWithOwner()
{
  FakeWebServer server;
  server.replies = {{{}, true, true}}; // silent
  QPointer<WebCall> call;
  int handled = 0;
  {
    WebCallOwner owner;
    call = &owner.start(server.target(), patientLimits());
    call->raw(kRequest, ReadPlan::StatusLine(), [&](WebOutcome, const QByteArray &) { ++handled; });
  }
  QVERIFY(!call);
  QCOMPARE(handled, 0);
}

QTEST_GUILESS_MAIN(TestWebCallOwner)
#include "tst_webcallowner.moc"
