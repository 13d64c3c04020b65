/*
 * Checks how simulator settings are read from JSON, how cameras are generated and how an event
 * becomes a log line. The parsing tests feed ParseSimConfig a JSON text and compare the resulting
 * SimConfig field by field, defaults included; the refusal tests expect false and an error that
 * names the camera by its zero-based index. The generator tests run each camera from
 * GenerateCameras through CheckSetup, then look at order, addresses and uniqueness. Each slot
 * builds its own input, so they don't depend on one another's order.
 */
#include "sim/SimConfig.h"
#include "sim/SimEvent.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test runs the private slots as tests. A slot whose name ends in _data isn't a test itself: it
// fills the table for the slot of the same name, which then runs once per row.
class TestSimConfig : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // Covers one K9 and one W camera in a single file, with some keys left out so that their
  // defaults show.
  void parsesBothFamiliesPortsAndCodePage()
  {
    const QByteArray json = R"({"codePage": "GBK", "ports": {"K9": 17999, "W": 0}, "cameras": [
      {"family": "K9", "mac": "02:00:00:00:00:01", "name": "门", "ip": "192.0.2.5", "sn": "S1", "dhcp": true,
       "port": 81, "ddnsServer": "d.example.net"},
      {"family": "W", "deviceId": "ABC", "ip": "192.0.2.6", "version": "1.2.3.4:5.6.7.8", "short": true,
       "user": "u", "password": "p"}]})";
    // The error is filled in by the parser and serves as the failure message, so a refused text
    // says why at once.
    SimConfig config;
    QString error;
    QVERIFY2(ParseSimConfig(json, config, &error), qPrintable(error));
    QCOMPARE(config.codePage, u"GBK"_s);
    QCOMPARE(config.portOf(SimFamily::K9), quint16(17999));
    // Zero is kept as given for a family's port under "ports", whereas a camera's own "port" of 0
    // is refused in the table further down.
    QCOMPARE(config.portOf(SimFamily::W), quint16(0));
    QCOMPARE(config.cameras.size(), 2);
    const CameraSetup &k9 = config.cameras[0];
    QCOMPARE(k9.family, SimFamily::K9);
    // A K9 camera has no ID key of its own: its MAC becomes the id. For the W camera below,
    // "deviceId" does.
    QCOMPARE(k9.id, u"02:00:00:00:00:01"_s);
    QCOMPARE(k9.name, u"门"_s);
    QCOMPARE(k9.serial, u"S1"_s);
    QCOMPARE(k9.dhcp, true);
    QCOMPARE(k9.httpPort, quint16(81));
    QCOMPARE(k9.mask, u"255.255.255.0"_s); // default
    QCOMPARE(k9.password, u"admin"_s);     // default
    const CameraSetup &w = config.cameras[1];
    QCOMPARE(w.family, SimFamily::W);
    QCOMPARE(w.id, u"ABC"_s);
    QCOMPARE(w.shortReply, true);
    QCOMPARE(w.password, u"p"_s);
    // The W camera gives no port, so this is the default; the K9 camera's 81 was set on its own
    // entry and doesn't carry over.
    QCOMPARE(w.httpPort, quint16(80));
  }

  // Covers the three families together with the keys that stand beside "cameras" and apply to the
  // whole configuration.
  void parsesK5W4K8KeysAndReplyTargets()
  {
    const QByteArray json = R"({"k5Group": "127.0.0.1", "k5ReplyPort": 18002, "w4ReplyPort": 19999,
      "w4Key": "0102030405060708", "ports": {"W4": 10000}, "cameras": [
      {"family": "K5", "deviceId": "K5A", "mac": "00:1A:2B:3C:4D:5E", "ip": "192.0.2.5", "model": "HD",
       "dnsMode": 2, "ddnsEnable": false, "ddnsPort": 30000, "user": "u", "password": "p"},
      {"family": "W4", "mac": "00:11:22:33:44:55", "ip": "192.0.2.6", "name": "Front door"},
      {"family": "K8", "mac": "001A2B3C4D5F", "ip": "192.0.2.7", "sn": "0102030405060A", "dataPort": 5000,
       "multiPort": 5001, "ddnsPort": 7000, "webVersion": "W1", "ddnsHost": "h", "ddnsInterval": 60,
       "resolution": 3, "searchResult": 1}]})";
    SimConfig config;
    QString error;
    QVERIFY2(ParseSimConfig(json, config, &error), qPrintable(error));
    QCOMPARE(config.k5Group, u"127.0.0.1"_s);
    QCOMPARE(config.k5ReplyPort, quint16(18002));
    QCOMPARE(config.w4ReplyPort, quint16(19999));
    // The key is written as 16 hex digits and read in pairs, first pair first: "01" gives 1 and
    // "08" gives 8.
    QCOMPARE(config.w4Key, (std::array<quint8, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(config.portOf(SimFamily::W4), quint16(10000));
    // "ports" names only W4 here, so K8 falls back to its default; listing one family leaves the
    // others alone.
    QCOMPARE(config.portOf(SimFamily::K8), quint16(6801));
    const CameraSetup &k5 = config.cameras[0];
    // K5 has both an ID and a MAC, kept in separate fields. W4 and K8 below use the MAC as the id.
    QCOMPARE(k5.id, u"K5A"_s);
    QCOMPARE(k5.mac, u"00:1A:2B:3C:4D:5E"_s);
    QCOMPARE(k5.model, u"HD"_s);
    QCOMPARE(k5.dnsMode, quint16(2));
    QCOMPARE(k5.ddnsEnable, false);
    QCOMPARE(k5.ddnsPort, quint16(30000));
    QCOMPARE(k5.user, u"u"_s);
    QCOMPARE(config.cameras[1].id, u"00:11:22:33:44:55"_s);
    QCOMPARE(config.cameras[1].name, u"Front door"_s);
    const CameraSetup &k8 = config.cameras[2];
    // The MAC stays as written, here without colons, while the W4 camera's keeps its colons; the
    // parser doesn't bring them into one form.
    QCOMPARE(k8.id, u"001A2B3C4D5F"_s);
    QCOMPARE(k8.serial, u"0102030405060A"_s);
    QCOMPARE(k8.dataPort, quint16(5000));
    QCOMPARE(k8.multiPort, quint16(5001));
    QCOMPARE(k8.ddnsPort, quint16(7000));
    QCOMPARE(k8.webVersion, u"W1"_s);
    QCOMPARE(k8.ddnsHost, u"h"_s);
    QCOMPARE(k8.ddnsInterval, quint16(60));
    QCOMPARE(k8.resolution, quint16(3));
    QCOMPARE(k8.searchResult, quint16(1));
  }

  // Sets nearly every ONVIF key to something other than its default, so that a key that is read
  // but not stored shows up as a mismatch. The second half parses a minimal camera to see the
  // defaults themselves.
  void parsesOnvifKeysAndGroup()
  {
    const QByteArray json = R"({"onvifGroup": "127.0.0.1", "onvifHelloPort": 13702, "ports": {"ONVIF": 0},
      "cameras": [{"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556666", "mac": "02:53:49:4F:00:09",
       "ip": "192.0.2.9", "name": "前门", "model": "HD 200", "sn": "SN9", "version": "2.5", "user": "op",
       "password": "pw", "manufacturer": "Acme", "hardwareId": "HW9", "location": "Dock", "hostname": "cam-9",
       "dnsFromDhcp": true, "rtspPort": 8554, "types": "Device", "xaddrs": "ipv6-first", "auth": "both",
       "fixedName": true, "rebootNeeded": true, "hello": false, "silent": true, "soapFault": "Busy",
       "clockOffsetHours": -3.5, "lateReplyMs": 2500, "hardware": "IPC 4MP/dome"}]})";
    SimConfig config;
    QString error;
    QVERIFY2(ParseSimConfig(json, config, &error), qPrintable(error));
    QCOMPARE(config.onvifGroup, u"127.0.0.1"_s);
    QCOMPARE(config.onvifHelloPort, quint16(13702));
    QCOMPARE(config.portOf(SimFamily::ONVIF), quint16(0));
    // value() returns a copy that the reference keeps alive, so c and o don't point into config
    // and the second parse below can't change them.
    const CameraSetup &c = config.cameras.value(0);
    QCOMPARE(c.family, SimFamily::ONVIF);
    QCOMPARE(c.id, u"0a0b0c0d-1111-4222-8333-444455556666"_s);
    QCOMPARE(c.mac, u"02:53:49:4F:00:09"_s);
    QCOMPARE(c.name, u"前门"_s);
    QCOMPARE(c.model, u"HD 200"_s);
    QCOMPARE(c.serial, u"SN9"_s);
    QCOMPARE(c.user, u"op"_s);
    QCOMPARE(c.password, u"pw"_s);
    const OnvifSetup &o = c.onvif;
    QCOMPARE(o.manufacturer, u"Acme"_s);
    QCOMPARE(o.hardwareId, u"HW9"_s);
    // An optional, so that "not given" differs from an empty text; the defaults below check the
    // unset state.
    QCOMPARE(o.hardwareScope, std::optional(u"IPC 4MP/dome"_s)); // beside the model "HD 200"
    QCOMPARE(o.location, u"Dock"_s);
    QCOMPARE(o.hostname, u"cam-9"_s);
    QCOMPARE(o.dnsFromDhcp, true);
    QCOMPARE(o.rtspPort, quint16(8554));
    QCOMPARE(o.types, OnvifSetup::Types::DeviceOnly);
    QCOMPARE(o.xaddrs, OnvifSetup::XAddrs::IPv6First);
    QCOMPARE(o.auth, OnvifSetup::Auth::Both);
    QCOMPARE(o.fixedName, true);
    QCOMPARE(o.rebootNeeded, true);
    QCOMPARE(o.hello, false);
    QCOMPARE(o.silent, true);
    QCOMPARE(o.soapFault, u"Busy"_s);
    // Hours in the file, whole seconds in the setup: -3.5 * 3600 = -12600. Half hours and negative
    // offsets must both survive the conversion.
    QCOMPARE(o.clockOffsetSeconds, qint64(-3.5 * 3600));
    QCOMPARE(o.lateReplyMs, 2500);

    // The defaults: both types, the IPv4 URL alone, WS-Security, Hello and Bye, no fault.
    QVERIFY2(
        ParseSimConfig(R"({"cameras": [{"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556666",
                                            "ip": "192.0.2.9"}]})",
                       config, &error),
        qPrintable(error));
    // The same config object is parsed into again. The group and port set by the first text must
    // be back at their defaults, which shows that a parse starts afresh and doesn't merge with
    // what was there.
    const OnvifSetup &d = config.cameras.value(0).onvif;
    QCOMPARE(config.onvifGroup, u"239.255.255.250"_s);
    QCOMPARE(config.portOf(SimFamily::ONVIF), quint16(3702));
    QCOMPARE(d.types, OnvifSetup::Types::Both);
    QCOMPARE(d.xaddrs, OnvifSetup::XAddrs::IPv4);
    QCOMPARE(d.auth, OnvifSetup::Auth::WsSecurity);
    QCOMPARE(d.hello, true);
    QVERIFY(!d.hardwareScope); // the hardware scope names the model
    QVERIFY(!d.silent && d.soapFault.isEmpty() && d.clockOffsetSeconds == 0 && d.lateReplyMs == 0);
    QCOMPARE(config.cameras.value(0).user, u"admin"_s);
  }

  // The Digest challenges in the order written; without the key, one MD5 challenge with
  // qop=auth on one line.
  void parsesDigestOffers()
  {
    SimConfig config;
    QString error;
    // The two cameras need different UUIDs, here differing in the last digit, because a repeated
    // ID within a family is refused.
    QVERIFY2(
        ParseSimConfig(R"({"cameras": [{"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556666",
        "ip": "192.0.2.9", "auth": "http-digest", "digest": {"lines": "each", "offers": [
          {"algorithm": "SHA-512-256", "qop": "auth-int"}, {"algorithm": "SHA-256-sess", "qop": "auth,auth-int"},
          {"algorithm": "MD5", "qop": "none", "userhash": true}]}},
        {"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556667", "ip": "192.0.2.10"}]})",
                       config, &error),
        qPrintable(error));
    using A = DigestOffer::Algorithm;
    using Q = DigestOffer::Qop;
    // "lines": "each" turns linePerChallenge on. Of the qop texts, "auth,auth-int" maps to Both,
    // and "none" to None, which is a value of its own and not the same as leaving the key out.
    const DigestSetup &d = config.cameras.value(0).onvif.digest;
    QVERIFY(d.linePerChallenge);
    QCOMPARE(d.offers.size(), 3);
    QVERIFY(d.offers[0].algorithm == A::Sha512_256 && d.offers[0].qop == Q::AuthInt && !d.offers[0].userhash);
    QVERIFY(d.offers[1].algorithm == A::Sha256Sess && d.offers[1].qop == Q::Both);
    QVERIFY(d.offers[2].algorithm == A::Md5 && d.offers[2].qop == Q::None && d.offers[2].userhash);
    // This camera has no "digest" key, yet its list isn't empty: the default is one offer, while
    // an explicitly empty list is refused further down.
    const DigestSetup &plain = config.cameras.value(1).onvif.digest;
    QVERIFY(!plain.linePerChallenge);
    QCOMPARE(plain.offers.size(), 1);
    QVERIFY(plain.offers[0].algorithm == A::Md5 && plain.offers[0].qop == Q::Auth &&
            !plain.offers[0].userhash);
  }

  // Cameras found at one place that report another: what the keys give, and what they refuse.
  void parsesOnvifPlacement()
  {
    // Stops inside the camera object, without closing it. Each tail therefore starts with a comma
    // and ends with the brackets that close the camera, the array and the document.
    const QByteArray head =
        R"({"cameras": [{"family": "ONVIF", "uuid": "0a0b0c0d-1111-4222-8333-444455556666",
       "ip": "192.0.2.9")";
    SimConfig config;
    QString error;
    QVERIFY2(
        ParseSimConfig(head + R"(, "reportedIp": "10.0.0.9", "servicePort": 8899, "secondIp": "192.0.2.99",
       "extraAddresses": ["192.0.2.30/24"], "ipv6Gateways": ["fe80::1"], "ipv6Dns": ["2001:db8::53"],
       "listZeroDns": true, "closeAfterSet": true, "endpointReference": false}]})",
                       config, &error),
        qPrintable(error));
    const OnvifSetup &o = config.cameras.value(0).onvif;
    // The address the camera reports is stored apart from "ip", so the two can differ.
    QCOMPARE(o.reportedIp, u"10.0.0.9"_s);
    QCOMPARE(o.servicePort, quint16(8899));
    QCOMPARE(o.secondIp, u"192.0.2.99"_s);
    QCOMPARE(o.extraAddresses, QStringList{u"192.0.2.30/24"_s});
    QCOMPARE(o.ipv6Gateways, QStringList{u"fe80::1"_s});
    QCOMPARE(o.ipv6Dns, QStringList{u"2001:db8::53"_s});
    QVERIFY(o.listZeroDns && o.closeAfterSet && !o.endpointReference);

    // In order: an address with three parts, an extra address without its prefix length, an IPv4
    // address where IPv6 is required, and a plain text where a list is required. The accepted text
    // above has the correct form of the last three.
    for (const QByteArray &bad :
         {QByteArray(R"(, "reportedIp": "10.0.0"}]})"),
          QByteArray(R"(, "extraAddresses": ["192.0.2.30"]}]})"),
          QByteArray(R"(, "ipv6Dns": ["192.0.2.53"]}]})"), QByteArray(R"(, "ipv6Gateways": "fe80::1"}]})")}) {
      // The tail is the failure message, so a wrongly accepted case can be told from the others in
      // the loop.
      QVERIFY2(!ParseSimConfig(head + bad, config, &error), bad.constData());
      QVERIFY2(error.startsWith(u"camera 0: "_s), qPrintable(error));
    }
  }

  // Each row holds one camera object with a single thing wrong, and a text that the error must
  // contain. The quotes in parts like 'sn' belong to the expected message, so a row passes only if
  // the error names that key in quotes, not merely if something was refused.
  void refusesWhatWouldPlayAnotherCamera_data()
  {
    QTest::addColumn<QByteArray>("camera");
    QTest::addColumn<QString>("errorPart");
    // An unknown key is an error and isn't skipped; otherwise a typing mistake would leave the
    // default in force unnoticed.
    QTest::newRow("misspelt key") << QByteArray(
                                         R"({"family":"K9","mac":"M","ip":"1.2.3.4","gatway":"1.2.3.1"})")
                                  << u"gatway"_s;
    // "sn" is a valid key for K9 and K8, so the check has to depend on the family and not just on
    // a common list of keys.
    QTest::newRow("K9 key on a W camera")
        << QByteArray(R"({"family":"W","deviceId":"D","ip":"1.2.3.4","sn":"x"})") << u"'sn'"_s;
    QTest::newRow("unknown family") << QByteArray(R"({"family":"K7","mac":"M","ip":"1.2.3.4"})") << u"K7"_s;
    QTest::newRow("address out of range")
        << QByteArray(R"({"family":"K9","mac":"M","ip":"1.2.3.256"})") << u"1.2.3.256"_s;
    QTest::newRow("no MAC") << QByteArray(R"({"family":"K9","ip":"1.2.3.4"})") << u"'mac'"_s;
    QTest::newRow("port 0") << QByteArray(R"({"family":"K9","mac":"M","ip":"1.2.3.4","port":0})")
                            << u"'port'"_s;
    QTest::newRow("device ID of 14 bytes")
        << QByteArray(R"({"family":"W","deviceId":"ABCDEFGHIJKLMN","ip":"1.2.3.4"})") << u"'deviceId'"_s;
    // The limit counts encoded bytes, not characters: eleven letters of two bytes each make 22.
    QTest::newRow("W name of 22 UTF-8 bytes")
        << QByteArray(R"({"family":"W","deviceId":"D","ip":"1.2.3.4","name":"ééééééééééé"})") << u"'name'"_s;
    QTest::newRow("W version with one part")
        << QByteArray(R"({"family":"W","deviceId":"D","ip":"1.2.3.4","version":"7"})") << u"'version'"_s;
    QTest::newRow("K5 without a MAC")
        << QByteArray(R"({"family":"K5","deviceId":"D","ip":"1.2.3.4"})") << u"'mac'"_s;
    QTest::newRow("blank in a K5 DDNS user")
        << QByteArray(
               R"({"family":"K5","deviceId":"D","mac":"001122334455","ip":"1.2.3.4","ddnsUser":"a b"})")
        << u"'ddnsUser'"_s;
    QTest::newRow("comma in a W4 name")
        << QByteArray(R"({"family":"W4","mac":"M1","ip":"1.2.3.4","name":"a,b"})") << u"'name'"_s;
    QTest::newRow("K8 MAC of 5 bytes")
        << QByteArray(R"({"family":"K8","mac":"00:11:22:33:44","ip":"1.2.3.4"})") << u"'mac'"_s;
    // One digit short of the 14-digit serial that the K8 parsing test accepts.
    QTest::newRow("K8 serial of 13 digits")
        << QByteArray(R"({"family":"K8","mac":"001122334455","ip":"1.2.3.4","sn":"0102030405060"})")
        << u"'sn'"_s;
    // The letters A to Y, one byte each, make 25.
    QTest::newRow("K8 name of 25 bytes")
        << QByteArray(
               R"({"family":"K8","mac":"001122334455","ip":"1.2.3.4","name":"ABCDEFGHIJKLMNOPQRSTUVWXY"})")
        << u"'name'"_s;
    QTest::newRow("K8 key on a K5 camera")
        << QByteArray(R"({"family":"K5","deviceId":"D","mac":"001122334455","ip":"1.2.3.4","dataPort":1})")
        << u"'dataPort'"_s;
    // Only the members, without braces. Each row adds its own member after a comma and closes the
    // object, so the base is complete and the added member is the reason for the refusal.
    const QByteArray onvif =
        R"("family":"ONVIF","uuid":"0a0b0c0d-1111-4222-8333-444455556666","ip":"1.2.3.4")";
    // The second group has three hex digits where a UUID needs four.
    QTest::newRow("ONVIF UUID with a short group")
        << QByteArray(R"({"family":"ONVIF","uuid":"0a0b0c0d-111-4222-8333-444455556666","ip":"1.2.3.4"})")
        << u"'uuid'"_s;
    QTest::newRow("ONVIF without a UUID")
        << QByteArray(R"({"family":"ONVIF","ip":"1.2.3.4"})") << u"'uuid'"_s;
    QTest::newRow("ONVIF auth unknown") << QByteArray("{" + onvif + R"(,"auth":"basic"})") << u"'auth'"_s;
    QTest::newRow("ONVIF types unknown")
        << QByteArray("{" + onvif + R"(,"types":"dn:NetworkVideoTransmitter"})") << u"'types'"_s;
    QTest::newRow("ONVIF XAddrs choice unknown")
        << QByteArray("{" + onvif + R"(,"xaddrs":"ipv6"})") << u"'xaddrs'"_s;
    QTest::newRow("ONVIF host name with a blank")
        << QByteArray("{" + onvif + R"(,"hostname":"cam 1"})") << u"'hostname'"_s;
    QTest::newRow("ONVIF media host with a slash")
        << QByteArray("{" + onvif + R"(,"mediaHost":"192.0.2.9/x"})") << u"'mediaHost'"_s;
    QTest::newRow("ONVIF snapshot as text")
        << QByteArray("{" + onvif + R"(,"snapshot":"no"})") << u"'snapshot'"_s;
    // In binary this mask has zeros between its ones, so no number of leading ones describes it.
    QTest::newRow("ONVIF mask without a prefix length")
        << QByteArray("{" + onvif + R"(,"mask":"255.0.255.0"})") << u"'mask'"_s;
    // HTTP Basic joins user and password with a colon and splits at the first one, so a user name
    // that contains a colon could not be told from its password.
    QTest::newRow("ONVIF user with a colon") << QByteArray("{" + onvif + R"(,"user":"a:b"})") << u"'user'"_s;
    // The value is a JSON string and not a number; it isn't converted, even though its text is
    // numeric.
    QTest::newRow("ONVIF clock offset as text")
        << QByteArray("{" + onvif + R"(,"clockOffsetHours":"5"})") << u"'clockOffsetHours'"_s;
    QTest::newRow("ONVIF digest algorithm unknown")
        << QByteArray("{" + onvif + R"(,"digest":{"offers":[{"algorithm":"SHA-1"}]}})") << u"'algorithm'"_s;
    QTest::newRow("ONVIF digest qop unknown")
        << QByteArray("{" + onvif + R"(,"digest":{"offers":[{"qop":"auth-conf"}]}})") << u"'qop'"_s;
    QTest::newRow("ONVIF digest without a challenge")
        << QByteArray("{" + onvif + R"(,"digest":{"offers":[]}})") << u"'offers'"_s;
    // The misspelt key sits inside the digest object, and the error names the enclosing 'digest'
    // key.
    QTest::newRow("ONVIF digest key unknown")
        << QByteArray("{" + onvif + R"(,"digest":{"offer":[]}})") << u"'digest'"_s;
    QTest::newRow("ONVIF digest lines unknown")
        << QByteArray("{" + onvif + R"(,"digest":{"lines":"two"}})") << u"'lines'"_s;
    QTest::newRow("K8 key on an ONVIF camera")
        << QByteArray("{" + onvif + R"(,"dataPort":1})") << u"'dataPort'"_s;
    QTest::newRow("reply mode unknown")
        << QByteArray(R"({"family":"W","deviceId":"D","ip":"1.2.3.4","replyTo":"group"})") << u"'replyTo'"_s;
    // K8 cameras answer the sender, K5 cameras their group: no other mode to play.
    QTest::newRow("reply mode on a K8 camera")
        << QByteArray(R"({"family":"K8","mac":"001122334455","ip":"1.2.3.4","replyTo":"sender"})")
        << u"'replyTo'"_s;
    // In a raw literal \r\n stays as typed, so it is the JSON parser that turns it into a real
    // line break. The message is matched on "control", not on a key name.
    QTest::newRow("line break in a K9 name")
        << QByteArray(R"({"family":"K9","mac":"M","ip":"1.2.3.4","name":"a\r\n-ip 9.9.9.9"})")
        << u"control"_s;
  }
  void refusesWhatWouldPlayAnotherCamera()
  {
    QFETCH(QByteArray, camera);
    QFETCH(QString, errorPart);
    SimConfig config;
    QString error;
    // Wraps the row's object as the only camera, which is why the index in the error is 0.
    QVERIFY(!ParseSimConfig(R"({"cameras":[)" + camera + "]}", config, &error));
    // Both the position and the cause are checked: a refusal for another reason would fail here.
    QVERIFY2(error.startsWith(u"camera 0: "_s) && error.contains(errorPart), qPrintable(error));
  }

  // The W camera in the middle has the same ID as the first K9 camera and must pass, since IDs are
  // compared within a family. Only the third entry, index 2, repeats one; an error at index 1
  // would mean that families are mixed up.
  void refusesTheSameIdTwiceInAFamily()
  {
    SimConfig config;
    QString error;
    QVERIFY(!ParseSimConfig(R"({"cameras":[{"family":"K9","mac":"M","ip":"1.2.3.4"},
                                           {"family":"W","deviceId":"M","ip":"1.2.3.5"},
                                           {"family":"K9","mac":"M","ip":"1.2.3.6"}]})",
                            config, &error));
    QVERIFY2(error.startsWith(u"camera 2: "_s), qPrintable(error));
  }

  void generatesUniqueCamerasOnConsecutiveAddresses()
  {
    QString error;
    // The families are asked for in the reverse of the order expected back, so the check on
    // families below shows that the generator sorts them itself and doesn't follow the request.
    const QList<CameraSetup> cameras = GenerateCameras(
        {{SimFamily::K8, 2}, {SimFamily::W4, 2}, {SimFamily::K5, 2}, {SimFamily::W, 1}, {SimFamily::K9, 2}},
        u"192.0.2.254"_s, &error);
    QCOMPARE(cameras.size(), 9);
    QStringList ips;
    QList<SimFamily> families;
    // Sets drop duplicates, so a size equal to the number of values inserted proves them unique.
    QSet<QString> ids, macs, names;
    for (const CameraSetup &c : cameras) {
      // CheckSetup returns an empty text for a valid setup and otherwise the reason, which becomes
      // the failure message.
      QVERIFY2(CheckSetup(c).isEmpty(), qPrintable(CheckSetup(c)));
      ips.append(c.ip);
      families.append(c.family);
      ids.insert(c.id);
      names.insert(c.name);
      // MACs are the IDs of K9, W4 and K8 and a field of K5; none may repeat across families.
      if (c.family == SimFamily::K5)
        macs.insert(c.mac);
      else if (c.family != SimFamily::W)
        macs.insert(c.id);
    }
    // Counting from .254 carries into the third part after .255, and neither .255 nor .0 is left
    // out.
    QCOMPARE(ips.first(4), QStringList({u"192.0.2.254"_s, u"192.0.2.255"_s, u"192.0.3.0"_s, u"192.0.3.1"_s}));
    // The ninth camera is eight steps on: 254 + 8 = 262, which is 256 + 6, so it ends in 3.6.
    QCOMPARE(ips.constLast(), u"192.0.3.6"_s);
    QCOMPARE(families,
             QList<SimFamily>({SimFamily::K9, SimFamily::K9, SimFamily::W, SimFamily::K5, SimFamily::K5,
                               SimFamily::W4, SimFamily::W4, SimFamily::K8, SimFamily::K8}));
    QCOMPARE(ids.size(), 9);
    // Two each from K9, K5, W4 and K8 make eight; the W camera contributes none.
    QCOMPARE(macs.size(), 8);
    QCOMPARE(names.size(), 9);
    // The gateway ends in .1 in the first camera's own network.
    QCOMPARE(cameras[0].gateway, u"192.0.2.1"_s);

    // Three cameras from an address ending in .254 at the very top of the IPv4 range would need
    // one more than exists. The result is empty, not a shortened list, and the error names the
    // last address.
    QVERIFY(
        GenerateCameras({{SimFamily::K9, 1}, {SimFamily::K8, 2}}, u"255.255.255.254"_s, &error).isEmpty());
    QVERIFY2(error.contains(u"255.255.255.255"_s), qPrintable(error));
  }

  // ONVIF cameras come last and continue the addresses; their IDs, MACs and host names are unique.
  void generatesOnvifCamerasAfterTheOthers()
  {
    QString error;
    // ONVIF is asked for first but comes after K8, which takes .10 and leaves .11 and .12 for the
    // two ONVIF cameras.
    const QList<CameraSetup> cameras =
        GenerateCameras({{SimFamily::ONVIF, 2}, {SimFamily::K8, 1}}, u"192.0.2.10"_s, &error);
    QCOMPARE(cameras.size(), 3);
    QCOMPARE(cameras[0].family, SimFamily::K8);
    // The loop index doubles as the running number: for i = 1 the address ends in .11, the MAC in
    // 01 and the name in 001. ONVIF numbering thus starts at 1 even though a K8 camera precedes
    // it.
    for (int i : {1, 2}) {
      const CameraSetup &c = cameras[i];
      QVERIFY2(CheckSetup(c).isEmpty(), qPrintable(CheckSetup(c)));
      QCOMPARE(c.family, SimFamily::ONVIF);
      QCOMPARE(c.ip, u"192.0.2.1%1"_s.arg(i));
      QCOMPARE(c.id, u"53494d4f-4e56-4946-8000-00000000000%1"_s.arg(i));
      QCOMPARE(c.mac, u"02:53:49:4F:00:0%1"_s.arg(i));
      QCOMPARE(c.name, u"ONVIF-SIM-00%1"_s.arg(i));
      QCOMPARE(c.onvif.hostname, u"onvif-sim-00%1"_s.arg(i));
      QCOMPARE(c.user, u"admin"_s);
      QCOMPARE(c.password, u"admin"_s);
    }
    // The K8 camera's id is its MAC, so this compares one MAC with another across the families.
    QVERIFY(cameras[0].id != cameras[1].mac);
  }

  void logLineKeepsEveryByteOnOneLine()
  {
    // The explicit length 7 is needed because the payload contains a zero byte, where a length
    // taken from the C string would stop and lose the last two bytes.
    const SimEvent event{SimEvent::Kind::Refused, QHostAddress(u"127.0.0.1"_s), 5000,
                         QByteArray("A\r\n\t\\\0\xFF", 7), u"why\tnot"_s};
    // Seven fields separated by tabs, the payload appearing twice: as hex for exactness and as
    // escaped text for reading. The tab inside the reason has to come out as a backslash and "t",
    // or it would split the field. The backslash is doubled, so an escaped byte can't be confused
    // with one typed as text.
    QCOMPARE(FormatEventLine(u"K9"_s, u"02:00"_s, event),
             QByteArray(
                 "K9\t02:00\trefused\t127.0.0.1:5000\twhy\\tnot\t410d0a095c00ff\tA\\r\\n\\t\\\\\\x00\\xff"));
  }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSimConfig)
#include "tst_sim_config.moc"
