#include "core/Families.h"
#include "discovery/codecs/K8Codec.h"
#include "discovery/list/DeviceList.h"
#include "discovery/search/SearchK8.h"
#include "discovery/search/UdpChannel.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

// The length is given because the first byte is zero, which would end a plain C string at once.
const QByteArray kMac("\x00\x1A\x2B\x3C\x4D\x5E", 6);
const QByteArray kOtherMac("\x00\x1A\x2B\x3C\x4D\x5F", 6);

// A zeroed packet with its 8-byte header: two bytes 0x10, the command at 2 and the length of what
// follows the header at 6, both little-endian. A size of 140 gives a length of 132. The size must
// be at least 8.
QByteArray datagram(quint16 command, int size)
{
  QByteArray d(size, '\0');
  d[0] = d[1] = 0x10;
  qToLittleEndian<quint16>(command, d.data() + 2);
  qToLittleEndian<quint16>(quint16(size - 8), d.data() + 6);
  return d;
}

QByteArray searchReply()
{
  QByteArray d = datagram(36609, 140);
  // The count replaced equals the text's length, so the packet keeps its size and the zeros after
  // the text end it.
  d.replace(12, 10, "192.0.2.10");
  d.replace(28, 13, "255.255.255.0");
  d.replace(44, 9, "192.0.2.1");
  d.replace(60, 10, "192.0.2.53");
  d.replace(100, 6, kMac);
  d.replace(116, 4, "door");
  return d;
}

QByteArray otherReply(const QByteArray &mac = kMac)
{
  QByteArray d = datagram(36623, 480);
  // Detail replies carry the MAC at 96, where the search reply has it at 100.
  d.replace(96, 6, mac);
  d.replace(142, 16, "ddns.example.net");
  d.replace(272, 7, "M123456");
  d.replace(336, 6, "secret");
  return d;
}

QByteArray versionReply(quint16 command, const QByteArray &text, const QByteArray &mac = kMac)
{
  QByteArray d = datagram(command, 152);
  d.replace(96, 6, mac);
  // The text may take 16 bytes, from 136 to the end at 152; a longer one would grow the packet
  // past the length in its header.
  d.replace(136, text.size(), text);
  return d;
}

} // namespace

// The K8 search object on loopback: a stand-in camera socket plays the other side. Nothing here
// broadcasts; the query target is redirected to 127.0.0.1.
class TestSearchK8 : public QObject
{
  Q_OBJECT

  struct Rig
  {
    DeviceList list;
    UdpChannel finder;
    UdpChannel camera;
    DiscoveryEndpoints endpoints;
    QList<QByteArray> cameraGot;

    explicit Rig(ListLayout layout = ListLayout::Finder) : list(layout) {}

    bool open()
    {
      // Port 0 lets the system choose free ports, so the real ones are known after binding and the
      // endpoints are set from them.
      if (!finder.bind(0) || !camera.bind(0))
        return false;
      endpoints.broadcastAddress = u"127.0.0.1"_s;
      endpoints.k8RemotePort = camera.localPort();
      QObject::connect(&camera, &UdpChannel::datagramReceived, &camera,
                       [this](const QByteArray &d) { cameraGot.append(d); });
      return true;
    }
    void answer(const QByteArray &d) { camera.sendTo(d, QHostAddress::LocalHost, finder.localPort()); }
  };

  // A rig whose list holds the camera's row from a search reply.
  static bool listed(Rig &rig, TMYSearchK8 &k8)
  {
    // The reply does not wait for the query to arrive, so a caller that looks at cameraGot must
    // still wait for it.
    k8.FindDev();
    rig.answer(searchReply());
    return QTest::qWaitFor([&] { return rig.list.count() == 1; }, 2000);
  }

private Q_SLOTS:
  void searchListsTheCamera()
  {
    Rig rig;
    QVERIFY(rig.open());
    // Declared after the rig and so destroyed before it, while the list and the channel it works
    // with still exist.
    TMYSearchK8 k8(rig.list, rig.finder, rig.endpoints);
    QVERIFY(listed(rig, k8));
    QTRY_COMPARE(rig.cameraGot.size(), 1);
    QCOMPARE(rig.cameraGot[0], K8Codec::SearchRequest());
    QCOMPARE(rig.list.row(0).caption, QByteArray("N2"));
    QCOMPARE(rig.list.record(0)->szMac, QByteArray("001A2B3C4D5E"));
    QCOMPARE(rig.list.record(0)->nDevType, FamilyType::K8);
    QCOMPARE(rig.list.row(0).cells[1], QByteArray("192.0.2.10"));
  }

  void detailQueriesUpdateTheRow_data()
  {
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<int>("announcements"); // the web version is announced only to the finder
    QTest::newRow("finder layout") << false << 3;
    QTest::newRow("wizard layout") << true << 2;
  }
  void detailQueriesUpdateTheRow()
  {
    QFETCH(bool, wizard);
    QFETCH(int, announcements);
    Rig rig(wizard ? ListLayout::Wizard : ListLayout::Finder);
    QVERIFY(rig.open());
    TMYSearchK8 k8(rig.list, rig.finder, rig.endpoints);
    k8.setTag(wizard);
    QVERIFY(listed(rig, k8));
    // A changed DNS server: the wizard's main-reply update leaves its cell to the details.
    QByteArray newDns = searchReply();
    newDns.replace(60, 10, "192.0.2.63");
    rig.answer(newDns);
    // Waiting here also makes sure this update is over before the spy starts, so it cannot add to
    // the announcements counted below.
    QTRY_COMPARE(rig.list.record(0)->szDnsServer, QByteArray("192.0.2.63"));
    QSignalSpy announced(&k8, &TMYSearchK8::WM_DEVINFO_K8);

    // A copy, because the row itself changes as the details come in, while the expected requests
    // are built from what was selected.
    const TDevInfo selected = *rig.list.record(0);
    QSignalSpy queried(&k8, &TMYSearchK8::detailsQueried);
    QElapsedTimer spacing;
    spacing.start();
    k8.QueryDetails({selected});
    // The call returns at once; timers keep the cameras' spacing on the wire.
    QVERIFY(k8.isQueryingDetails());
    QCOMPARE(queried.size(), 0);
    QVERIFY(queried.wait(5000));
    QVERIFY(spacing.elapsed() >= 210);
    // The search request came first, then one request for each of the three details, in this
    // order.
    QTRY_COMPARE(rig.cameraGot.size(), 4);
    QCOMPARE(rig.cameraGot[1], K8Codec::QueryRequest(3855, selected));
    QCOMPARE(rig.cameraGot[2], K8Codec::QueryRequest(3858, selected));
    QCOMPARE(rig.cameraGot[3], K8Codec::QueryRequest(3859, selected));

    const TDevInfo *rec = rig.list.record(0);
    rig.answer(otherReply());
    QTRY_COMPARE(rec->szDDnsUser, QByteArray("M123456"));
    // Checked before the version replies go out, since they set the count to 5.
    QCOMPARE(rec->nCnt, 10);
    rig.answer(versionReply(36626, "V5.2.1"));
    rig.answer(versionReply(36627, "W1.0"));
    // The web version is kept in szPwd. It comes from the last reply sent, so once it is there the
    // earlier ones can be checked without waiting.
    QTRY_COMPARE(rec->szPwd, QByteArray("W1.0"));
    QCOMPARE(rec->szDDnsServer, QByteArray("ddns.example.net"));
    QCOMPARE(rec->szDDnsPwd, QByteArray("secret"));
    QCOMPARE(rec->szVersion, QByteArray("V5.2.1"));
    // The main values stay.
    QCOMPARE(rig.list.count(), 1);
    QCOMPARE(rec->szIP, QByteArray("192.0.2.10"));
    QCOMPARE(rec->szSubMask, QByteArray("255.255.255.0"));
    QCOMPARE(rec->szName, QByteArray("door"));
    QCOMPARE(rec->nCnt, 5);

    QCOMPARE(announced.size(), announcements);
    // The signal carries a pointer to the row in the list, not to a copy.
    for (const QList<QVariant> &args : announced)
      QVERIFY(args[0].value<const TDevInfo *>() == rec);
    if (wizard) {
      QCOMPARE(rig.list.row(0).cells[3], QByteArray("M123456"));
      QCOMPARE(rig.list.row(0).cells[4], QByteArray("V5.2.1"));
      QCOMPARE(rig.list.row(0).cells[7], QByteArray("192.0.2.63"));
    }
  }

  void unchangedVersionIsNotAnnounced()
  {
    Rig rig;
    QVERIFY(rig.open());
    TMYSearchK8 k8(rig.list, rig.finder, rig.endpoints);
    QVERIFY(listed(rig, k8));
    QSignalSpy announced(&k8, &TMYSearchK8::WM_DEVINFO_K8);
    rig.answer(versionReply(36626, "V5.2.1"));
    QTRY_COMPARE(announced.size(), 1);

    // With the text unchanged there is no other trace to wait for: the count going from 1 back to
    // 5 proves that the second reply was handled before the spy is read.
    rig.list.record(0)->nCnt = 1; // renewed when the second reply is handled
    rig.answer(versionReply(36626, "V5.2.1"));
    QTRY_COMPARE(rig.list.record(0)->nCnt, 5);
    QCOMPARE(announced.size(), 1);
  }

  void partialReplyForAnUnknownCameraChangesNothing()
  {
    Rig rig;
    QVERIFY(rig.open());
    TMYSearchK8 k8(rig.list, rig.finder, rig.endpoints);
    QVERIFY(listed(rig, k8));
    const TDevInfo before = *rig.list.record(0);
    QSignalSpy announced(&k8, &TMYSearchK8::WM_DEVINFO_K8);
    rig.answer(otherReply(kOtherMac));
    rig.answer(versionReply(36626, "V9", kOtherMac));
    rig.answer(versionReply(36627, "W9", kOtherMac));
    // This reply is for the listed camera; its web version showing up means the three for the
    // other MAC have been dealt with, and it accounts for the single announcement.
    rig.answer(versionReply(36627, "W1.0")); // handled after the others
    QTRY_COMPARE(rig.list.record(0)->szPwd, QByteArray("W1.0"));
    QCOMPARE(announced.size(), 1);
    QCOMPARE(rig.list.count(), 1);
    // szPwd is left out of the set, as the last reply has just changed it.
    QVERIFY(FieldsEqual(*rig.list.record(0), before,
                        FieldSet{DevField::szVersion, DevField::szDDnsUser, DevField::szDDnsServer,
                                 DevField::szDDnsPwd, DevField::szSN, DevField::szIP}));
  }

  void modifySendsBothBlocks()
  {
    Rig rig;
    QVERIFY(rig.open());
    TMYSearchK8 k8(rig.list, rig.finder, rig.endpoints);
    TDevInfo oldinfo;
    oldinfo.szIP = "192.0.2.10";
    oldinfo.szMac = "001A2B3C4D5E";
    TDevInfo newinfo = oldinfo;
    newinfo.szIP = "192.0.2.99";
    newinfo.IpAss = 1;
    k8.ModifyDevParams(oldinfo, newinfo, 3842);
    QTRY_COMPARE(rig.cameraGot.size(), 1);
    const QByteArray &d = rig.cameraGot[0];
    QCOMPARE(d.size(), 264);
    // Command 3842 is 0x0F02, so its bytes are 02 0F; the length is 264 - 8 = 256, or 0x0100, so
    // its bytes are 00 01.
    QCOMPARE(d.left(8), QByteArray("\x10\x10\x02\x0F\0\0\0\x01", 8));
    // The old values come first and the new ones after them, 128 bytes each: 8 + 128 + 128 = 264.
    QCOMPARE(d.mid(8, 128), K8Codec::PackParamBlock(oldinfo));
    QCOMPARE(d.mid(136, 128), K8Codec::PackParamBlock(newinfo));
    QCOMPARE(d.mid(136, 11), QByteArray("192.0.2.99\0", 11));
    // Within a block the MAC stands at 88 and IpAss at 103, which puts the new block's at 224 and
    // 239 of the datagram.
    QCOMPARE(d.mid(136 + 88, 6), kMac);
    QCOMPARE(int(d[136 + 103]), 1);
  }
};

QTEST_GUILESS_MAIN(TestSearchK8)
#include "tst_searchk8.moc"
