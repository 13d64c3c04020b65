#include "core/Families.h"
#include "core/OnvifData.h"
#include "discovery/search/FamilySearch.h"
#include "discovery/set/BatchRun.h"
#include "finder/DetailsReader.h"
#include "finder/SessionAccounts.h"

#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// A standard camera (its details need the account) at `ip`.
TDevInfo Camera(const QString &endpoint, const QByteArray &ip)
{
  TDevInfo rec;
  rec.nDevType = FamilyType::ONVIF;
  rec.szIP = ip;
  OnvifData::Values v;
  v.endpoint = endpoint;
  rec.familyData = std::make_shared<const OnvifData>(v);
  return rec;
}

enum class Selected { SetCameraAtOldAddress, SetCameraAtNewAddress, OtherCamera, OtherFamily, None };

// The record the list shows selected at each tick.
std::optional<TDevInfo> SelectedRecord(Selected which)
{
  switch (which) {
  case Selected::SetCameraAtOldAddress:
    return Camera(u"urn:uuid:cam-1"_s, "192.0.2.10");
  case Selected::SetCameraAtNewAddress:
    return Camera(u"urn:uuid:cam-1"_s, "192.0.2.20");
  case Selected::OtherCamera:
    return Camera(u"urn:uuid:cam-2"_s, "192.0.2.10");
  case Selected::OtherFamily: {
    TDevInfo rec;
    rec.nDevType = FamilyType::K8;
    rec.szMac = "00:11:22:33:44:55";
    rec.szIP = "192.0.2.10";
    return rec;
  }
  case Selected::None:
    break;
  }
  return std::nullopt;
}

// Ticks until the read after a set starts (-1: none within 20), and that it starts once.
int TicksUntilReread(DetailsReader &reader, const std::optional<TDevInfo> &selected)
{
  const TDevInfo *rec = selected ? &*selected : nullptr;
  for (int tick = 1; tick <= 20; ++tick) {
    if (reader.rereadDueNow(rec)) {
      if (reader.rereadDueNow(rec) || (rec && reader.rereadWaiting(*rec)))
        return -2; // started twice, or still blocks the selection's own read
      return tick;
    }
  }
  return -1;
}

} // namespace

class TestDetailsReader : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // After a set over the web the camera is read afresh; sent to a new address, the read waits
  // while the camera's row still stands at the old one (it moves after kMoveCheckCycles).
  void rereadAfterWebSet_data()
  {
    QTest::addColumn<bool>("newAddress");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("ticks");
    QTest::newRow("same address") << false << int(Selected::SetCameraAtOldAddress) << 1;
    QTest::newRow("new address, row not moved yet")
        << true << int(Selected::SetCameraAtOldAddress) << kMoveCheckCycles + 3;
    QTest::newRow("new address, row moved") << true << int(Selected::SetCameraAtNewAddress) << 1;
    QTest::newRow("another camera chosen") << true << int(Selected::OtherCamera) << 1;
    QTest::newRow("nothing chosen") << true << int(Selected::None) << 1;
  }
  void rereadAfterWebSet()
  {
    QFETCH(bool, newAddress);
    QFETCH(int, selected);
    QFETCH(int, ticks);
    QWidget window;
    const AppConfig config;
    DetailsReader reader(window, config);
    QVERIFY(!reader.rereadDueNow(nullptr)); // no set, no read
    const TDevInfo set = *SelectedRecord(Selected::SetCameraAtOldAddress);
    reader.webSetEnded(set, newAddress);
    // Meanwhile choosing the set camera's row does not ask for its account.
    QVERIFY(reader.rereadWaiting(*SelectedRecord(Selected::SetCameraAtNewAddress)));
    QVERIFY(!reader.rereadWaiting(*SelectedRecord(Selected::OtherCamera)));
    QCOMPARE(TicksUntilReread(reader, SelectedRecord(Selected(selected))), ticks);
  }

  // A batch: only the selected camera is read afresh, where its family reads details, and
  // it waits for its row to move only where the batch sent it a new address.
  void rereadAfterBatch_data()
  {
    QTest::addColumn<int>("state");
    QTest::addColumn<QByteArray>("sentToIp");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("ticks");
    const int atOld = int(Selected::SetCameraAtOldAddress);
    const int moving = kMoveCheckCycles + 3;
    QTest::newRow("sent to a new address")
        << int(BatchState::Sent) << QByteArray("192.0.2.20") << atOld << moving;
    QTest::newRow("confirmed at a new address")
        << int(BatchState::Confirmed) << QByteArray("192.0.2.20") << atOld << moving;
    QTest::newRow("failed after sending")
        << int(BatchState::Failed) << QByteArray("192.0.2.20") << atOld << moving;
    QTest::newRow("sent, same address") << int(BatchState::Sent) << QByteArray("192.0.2.10") << atOld << 1;
    QTest::newRow("not sent") << int(BatchState::NotSent) << QByteArray("192.0.2.20") << atOld << 1;
    QTest::newRow("never reached") << int(BatchState::Waiting) << QByteArray("192.0.2.20") << atOld << 1;
    QTest::newRow("nothing sent yet") << int(BatchState::Sending) << QByteArray() << atOld << 1;
    QTest::newRow("another camera chosen")
        << int(BatchState::Sent) << QByteArray("192.0.2.20") << int(Selected::OtherCamera) << -1;
    QTest::newRow("family without reads chosen")
        << int(BatchState::Sent) << QByteArray("192.0.2.20") << int(Selected::OtherFamily) << -1;
    QTest::newRow("nothing chosen") << int(BatchState::Sent) << QByteArray("192.0.2.20")
                                    << int(Selected::None) << -1;
  }
  void rereadAfterBatch()
  {
    QFETCH(int, state);
    QFETCH(QByteArray, sentToIp);
    QFETCH(int, selected);
    QFETCH(int, ticks);
    QWidget window;
    const AppConfig config;
    DetailsReader reader(window, config);
    std::vector<BatchEntry> entries(2);
    std::vector<BatchRowResult> results(2);
    entries[0].camera = Camera(u"urn:uuid:cam-9"_s, "192.0.2.30"); // another camera of the batch
    results[0].state = BatchState::Confirmed;
    entries[1].camera = *SelectedRecord(Selected::SetCameraAtOldAddress);
    results[1].state = BatchState(state);
    results[1].sentTo = entries[1].camera;
    results[1].sentTo.szIP = sentToIp;
    const std::optional<TDevInfo> chosen = SelectedRecord(Selected(selected));
    reader.batchEnded(entries, results, chosen ? &*chosen : nullptr);
    QCOMPARE(TicksUntilReread(reader, chosen), ticks);
  }

  // The accounts a camera is tried with, without asking, after the session's reads: `events`
  // are "+cam:account" (it read the camera) and "-cam:account" (the camera refused it), in
  // order; `tries` the accounts camera C is then tried with, one after another, each refused.
  void sessionAccountsTryTheMostRecentFirstEachOnce_data()
  {
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("tries");
    QTest::newRow("none worked: nothing to try") << QStringList{} << QStringList{};
    QTest::newRow("one worked: tried once") << QStringList{u"+A:site"_s} << QStringList{u"site"_s};
    QTest::newRow("several: the most recent first, then the others")
        << QStringList{u"+A:old"_s, u"+B:new"_s} << QStringList{u"new"_s, u"old"_s};
    QTest::newRow("one that worked again becomes the most recent")
        << QStringList{u"+A:old"_s, u"+B:new"_s, u"+D:old"_s} << QStringList{u"old"_s, u"new"_s};
    QTest::newRow("a refusal by this camera is never tried again")
        << QStringList{u"+A:old"_s, u"+B:new"_s, u"-C:new"_s} << QStringList{u"old"_s};
    QTest::newRow("another camera's refusal does not count here")
        << QStringList{u"+A:old"_s, u"-B:old"_s} << QStringList{u"old"_s};
    QTest::newRow("the camera's own account first, even when older")
        << QStringList{u"+C:own"_s, u"+A:new"_s} << QStringList{u"own"_s, u"new"_s};
    QTest::newRow("its own account refused later: the others, not it")
        << QStringList{u"+C:own"_s, u"+A:new"_s, u"-C:own"_s} << QStringList{u"new"_s};
  }

  void sessionAccountsTryTheMostRecentFirstEachOnce()
  {
    QFETCH(QStringList, events);
    QFETCH(QStringList, tries);
    SessionAccounts accounts;
    for (const QString &e : events) {
      const QByteArray camera = e.mid(1, 1).toLatin1();
      const Account account{u"admin"_s, e.mid(3)};
      if (e.startsWith(u'+'))
        accounts.worked(camera, account);
      else
        accounts.refused(camera, account);
    }
    QStringList tried;
    // Bounded: a rule that offered a refused account again would loop.
    for (int i = 0; i < 10; ++i) {
      const std::optional<Account> next = accounts.nextToTry("C");
      if (!next)
        break;
      tried << next->password;
      accounts.refused("C", *next);
    }
    QCOMPARE(tried, tries);
    for (const QString &password : tries)
      QVERIFY(accounts.wasRefused("C", {u"admin"_s, password}));
  }
};

QTEST_MAIN(TestDetailsReader)
#include "tst_detailsreader.moc"
