#include "camweb/FamilyWeb.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "tests/camweb/FakeWebServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The wireless exchanges every family offers in neutral words: what a read and a scan report
// (names, values and their kinds, as the command line shows them: security and cipher by the
// words `wifi set` takes, never the family's own number) and what a set or a restart sends,
// byte for byte, to a scripted camera.

namespace {

using Security = WifiRequest::Security;
using Cipher = WifiRequest::Cipher;

// Facts in order as compact JSON, so a row shows names, values and kinds at a glance:
// [["ssid","Lab"],["enabled",true],["security",4]].
QByteArray json(const WifiFacts &facts)
{
  // Pairs in an array are used because a QJsonObject sorts its keys, which would hide a change in
  // the order of the facts.
  QJsonArray a;
  for (const WifiFact &f : facts)
    a.append(QJsonArray{f.name, f.value});
  // toJson() writes UTF-8 and leaves é unescaped, so the rows can hold "Café" as plain text.
  // Compact form adds no blanks or line breaks that they would have to repeat.
  return QJsonDocument(a).toJson(QJsonDocument::Compact);
}

// Joins the points by hand. The text is longer than its opening bracket once a point has been
// added, so the comma appears from the second point on, and an empty list gives [].
QByteArray json(const QList<WifiFacts> &points)
{
  QByteArray out = "[";
  for (const WifiFacts &p : points)
    out += (out.size() > 1 ? "," : "") + json(p);
  return out + ']';
}

// Sets just the bytes of a reply and leaves its other members at their defaults. An empty entry
// stays in the list as a reply without bytes, which the restart rows rely on.
QList<FakeWebServer::Reply> scripted(const QList<QByteArray> &replies)
{
  QList<FakeWebServer::Reply> out;
  for (const QByteArray &r : replies)
    out.append({r});
  return out;
}

// Both constants end with the blank line that closes the headers, so a row adds its body directly,
// or uses the constant alone as an answer without a body.
const QByteArray kOk10 = "HTTP/1.0 200 OK\r\n\r\n";
const QByteArray kXml10 = "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n";
// The stretch of a K8 or W set request between the encrypt value and the passphrase when no WEP
// key is used. It ends with wpa_psk= so that a row can append the key and then the account.
const QByteArray kCgiNoKeys = "&defkey=&key1=&key2=&key3=&key4=&authtype=&keyformat=&key1_bits=&key2_bits="
                              "&key3_bits=&key4_bits=&channel=5&mode=0&wpa_psk=";

} // namespace

class TestFamilyWifi : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // Needed before the rows run: the byte E9 in the K8 replies becomes é only under this code page.
  void initTestCase() { QVERIFY(AnsiCodec::instance().setCodePage(u"windows-1252"_s)); }

  void readFacts_data()
  {
    QTest::addColumn<int>("family");
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<QByteArray>("facts");
    QTest::newRow("K8: code-page SSID, security index in words, ad-hoc")
        << FamilyType::K8
        << QList<QByteArray>{"HTTP/1.1 200 OK\r\nServer: cam\r\nContent-Type: text/plain\r\n\r\n"
                             "var wifi_enable=1;\r\nvar wifi_ssid='Caf\xe9';\r\nvar wifi_encrypt=5;\r\n"
                             "var wifi_mode=1;\r\n"}
        << QByteArray(
               R"([["ssid","Café"],["enabled",true],["security","wpa2"],["cipher","tkip"],["mode","adhoc"]])");
    QTest::newRow("W: off, no security given reads as none")
        << FamilyType::W
        << QList<QByteArray>{http11("var wifi_enable=0;\r\nvar wifi_ssid='Lab';\r\nvar wifi_mode=0;\r\n")}
        << QByteArray(
               R"([["ssid","Lab"],["enabled",false],["security","none"],["cipher",null],["mode","infra"]])");
    QTest::newRow("W: WPA with AES, WEP has no cipher, an index of no security is said")
        << FamilyType::W
        << QList<QByteArray>{http11("var wifi_enable=1;\r\nvar wifi_ssid='Lab';\r\nvar wifi_encrypt=2;\r\n")}
        << QByteArray(
               R"([["ssid","Lab"],["enabled",true],["security","wpa"],["cipher","aes"],["mode","adhoc"]])");
    QTest::newRow("K8: WEP")
        << FamilyType::K8
        << QList<QByteArray>{"HTTP/1.1 200 OK\r\nServer: cam\r\nContent-Type: text/plain\r\n\r\n"
                             "var wifi_enable=1;\r\nvar wifi_ssid='Lab';\r\nvar wifi_encrypt=1;\r\n"}
        << QByteArray(
               R"([["ssid","Lab"],["enabled",true],["security","wep"],["cipher",null],["mode","adhoc"]])");
    QTest::newRow("K8: an index that names no security")
        << FamilyType::K8
        << QList<QByteArray>{"HTTP/1.1 200 OK\r\nServer: cam\r\nContent-Type: text/plain\r\n\r\n"
                             "var wifi_enable=1;\r\nvar wifi_ssid='Lab';\r\nvar wifi_encrypt=7;\r\n"}
        << QByteArray(
               R"j([["ssid","Lab"],["enabled",true],["security","unknown (7)"],["cipher",null],["mode","adhoc"]])j");
    QTest::newRow("K5: on, WPA-PSK with TKIP")
        << FamilyType::K5
        << QList<QByteArray>{kOk10 + "var enable=\"1\";\r\n",
                             kOk10 +
                                 "var ssid =\"Lab\";\r\nvar wifistatus =\"3\";\r\nvar wpatype =\"TKIP\";\r\n"}
        << QByteArray(R"([["ssid","Lab"],["enabled",true],["security","wpa"],["cipher","tkip"]])");
    QTest::newRow("K5: WEP128")
        << FamilyType::K5
        << QList<QByteArray>{kOk10 + "var enable=\"1\";\r\n", kOk10 + "var wifistatus =\"2\";\r\n"}
        << QByteArray(R"([["ssid",""],["enabled",true],["security","wep"],["cipher",null]])");
    QTest::newRow("K5: what the camera leaves out is null")
        << FamilyType::K5 << QList<QByteArray>{kOk10, kOk10 + "var ssid =\"Lab\";\r\n"}
        << QByteArray(R"([["ssid","Lab"],["enabled",null],["security",null],["cipher",null]])");
    QTest::newRow("W4: WPA2-PSK with AES")
        << FamilyType::W4
        << QList<QByteArray>{kXml10 +
                             "<wireless>\r\n<channel>11</channel>\r\n<ssid>Lab</ssid>\r\n<auth>5</auth>\r\n"
                             "<encry>3</encry>\r\n</wireless>\r\n"}
        << QByteArray(R"([["ssid","Lab"],["channel","11"],["security","wpa2"],["cipher","aes"]])");
    QTest::newRow("W4: WPA-PSK with TKIP")
        << FamilyType::W4
        << QList<QByteArray>{kXml10 +
                             "<wireless><ssid>Lab</ssid><auth>2</auth><encry>2</encry></wireless>\r\n"}
        << QByteArray(R"([["ssid","Lab"],["channel",""],["security","wpa"],["cipher","tkip"]])");
    QTest::newRow("W4: WEP, whose encry is no cipher")
        << FamilyType::W4
        << QList<QByteArray>{kXml10 + "<wireless><auth>1</auth><encry>1</encry></wireless>\r\n"}
        << QByteArray(R"([["ssid",""],["channel",""],["security","wep"],["cipher",null]])");
    QTest::newRow("W4: open; no auth is null; an auth of no security is said")
        << FamilyType::W4 << QList<QByteArray>{kXml10 + "<wireless><auth>0</auth></wireless>\r\n"}
        << QByteArray(R"([["ssid",""],["channel",""],["security","none"],["cipher",null]])");
    QTest::newRow("W4: no auth")
        << FamilyType::W4 << QList<QByteArray>{kXml10 + "<wireless><ssid>Lab</ssid></wireless>\r\n"}
        << QByteArray(R"([["ssid","Lab"],["channel",""],["security",null],["cipher",null]])");
    QTest::newRow("W4: an auth of no security")
        << FamilyType::W4 << QList<QByteArray>{kXml10 + "<wireless><auth>4</auth></wireless>\r\n"}
        << QByteArray(R"j([["ssid",""],["channel",""],["security","unknown (4)"],["cipher",null]])j");
    QTest::newRow("K9: flags with blanks around them")
        << FamilyType::K9
        << QList<QByteArray>{http11(
               "-ssid Lab\r\n-enable 1 \r\n-authmode WPA2PSK\r\n-dhcpen 0\r\n-mac 02:00:00:00:00:01\r\n")}
        << QByteArray(
               R"([["ssid","Lab"],["enabled",true],["security","wpa2"],["cipher",null],["dhcp",false],)"
               R"(["mac","02:00:00:00:00:01"]])");
    QTest::newRow("K9: WPA with TKIP")
        << FamilyType::K9 << QList<QByteArray>{http11("-authmode WPAPSK\r\n-encryptype TKIP\r\n")}
        << QByteArray(R"([["ssid",""],["enabled",false],["security","wpa"],["cipher","tkip"],["dhcp",false],)"
                      R"(["mac",""]])");
    QTest::newRow("K9: an authmode of other words is said as reported")
        << FamilyType::K9 << QList<QByteArray>{http11("-authmode WPA3SAE\r\n-encryptype AES\r\n")}
        << QByteArray(R"j([["ssid",""],["enabled",false],["security","unknown (WPA3SAE)"],["cipher",null],)j"
                      R"(["dhcp",false],["mac",""]])");
  }
  void readFacts()
  {
    QFETCH(int, family);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QByteArray, facts);
    FakeWebServer cam;
    cam.replies = scripted(replies);
    WebCall call(cam.target(), fastLimits());
    Waiter<WifiFacts> w;
    FamilyWebOf(family)->readWifi(call, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.outcome, WebOutcome::Answered);
    QCOMPARE(json(w.result.value), facts);
  }

  void scanFacts_data()
  {
    QTest::addColumn<int>("family");
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<QByteArray>("points");
    QTest::newRow("K8: SSID up to its bracket")
        << FamilyType::K8
        << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n",
                             http11("var ap_number=2;\r\nvar ap_ssid[0] ='Caf\xe9[6]';\r\nvar "
                                    "ap_security[0]=4;\r\n"
                                    "var ap_ssid[1] ='open[1]';\r\n")}
        << QByteArray(R"([[["ssid","Café"],["security","wpa2"],["cipher","aes"]],)"
                      R"([["ssid","open"],["security","none"],["cipher",null]]])");
    QTest::newRow("W") << FamilyType::W
                       << QList<QByteArray>{http11("ok"),
                                            http11("var ap_number=1;\r\nvar ap_ssid[0]='home';\r\n"
                                                   "var ap_security[0]=3;\r\n")}
                       << QByteArray(R"([[["ssid","home"],["security","wpa"],["cipher","tkip"]]])");
    QTest::newRow("K5: no security said reads as none")
        << FamilyType::K5
        << QList<QByteArray>{kOk10 +
                             "var access_points =\"2\";\r\nvar essid[0] =\"a b\";\r\nvar enc[0] =\"WEP\";\r\n"
                             "var essid[1] =\"x\";\r\n"}
        << QByteArray(R"([[["ssid","a b"],["security","wep"],["cipher",null]],)"
                      R"([["ssid","x"],["security","none"],["cipher",null]]])");
    QTest::newRow("K5: WPA2-PSK with AES")
        << FamilyType::K5
        << QList<QByteArray>{kOk10 +
                             "var access_points =\"1\";\r\nvar essid[0] =\"a\";\r\nvar enc[0] =\"AES\";\r\n"
                             "var auth[0] =\"WPA2-PSK\";\r\n"}
        << QByteArray(R"([[["ssid","a"],["security","wpa2"],["cipher","aes"]]])");
    QTest::newRow("W4: channel, security in words (any case), signal")
        << FamilyType::W4
        << QList<QByteArray>{kOk10, kXml10 +
                                        "<wireless>\r\n<AP>a b\t6\tWPA2-PSK\tAES\t80\nc\t1\twpa-psk\ttkip\t\n"
                                        "o\t11\tOpen System\tNONE\t5\nw\t3\tWep\tWep\t-61\n"
                                        "x\t3\tWPA-EAP\tAES\tstrong\n</AP>\r\n</wireless>\r\n"}
        << QByteArray(
               R"([[["ssid","a b"],["channel","6"],["security","wpa2"],["cipher","aes"],["signal",80]],)"
               R"([["ssid","c"],["channel","1"],["security","wpa"],["cipher","tkip"],["signal",null]],)"
               R"([["ssid","o"],["channel","11"],["security","none"],["cipher",null],["signal",5]],)"
               R"([["ssid","w"],["channel","3"],["security","wep"],["cipher",null],["signal",-61]],)"
               R"j([["ssid","x"],["channel","3"],["security","unknown (WPA-EAP)"],["cipher",null],)j"
               R"(["signal",null]]])");
    QTest::newRow("K9")
        << FamilyType::K9
        << QList<QByteArray>{"HTTP/1.1 200 OK\r\nCache-Control: no-cache\r\n\r\nmy net,1,2,2,x,80\r\n"
                             "open,0\r\nold,1,1,1,x,-70\r\nwep,1,0,0\r\n"}
        << QByteArray(R"([[["ssid","my net"],["security","wpa2"],["cipher","aes"],["signal",80]],)"
                      R"([["ssid","open"],["security","none"],["cipher",null],["signal",null]],)"
                      R"([["ssid","old"],["security","wpa"],["cipher","tkip"],["signal",-70]],)"
                      R"([["ssid","wep"],["security","wep"],["cipher",null],["signal",null]]])");
  }
  void scanFacts()
  {
    QFETCH(int, family);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QByteArray, points);
    FakeWebServer cam;
    cam.replies = scripted(replies);
    WebCall call(cam.target(), fastLimits());
    Waiter<QList<WifiFacts>> w;
    FamilyWebOf(family)->scanWifi(call, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.outcome, WebOutcome::Answered);
    QCOMPARE(json(w.result.value), points);
  }

  // The neutral request becomes each family's own choice. W4 and K9 send back what the camera
  // holds and the request does not say (W4's channel, network, mode and rate, K9's address
  // settings and MAC): read first, on a connection of its own, then the set.
  void setRequest_data()
  {
    // A row gives the request in neutral terms and the exact text expected from it. An empty read
    // column means that the family sets without asking first, and the test body derives the number
    // of replies and connections from that.
    QTest::addColumn<int>("family");
    QTest::addColumn<Security>("security");
    QTest::addColumn<Cipher>("cipher");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QByteArray>("read"); // the camera's answer to the read before the set; none when empty
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("sent"); // what the set's connection carries

    const QByteArray cgiOk = http11("ok");
    const QByteArray k8 = "GET /cgi-bin/set_wifi.cgi?enable=";
    const QByteArray k8Account = "&loginuse=admin&loginpas=pw HTTP/1.1\r\n";
    // For the CGI families, security and cipher become one index. These rows give 0 for open, 1
    // for WEP, 3 for WPA with TKIP, 4 for WPA2 with AES and 5 for WPA2 with TKIP.
    QTest::newRow("K8 WPA2 AES") << FamilyType::K8 << Security::Wpa2 << Cipher::Aes << true << QByteArray()
                                 << cgiOk << k8 + "1&ssid=Lab&encrypt=4" + kCgiNoKeys + "k3y" + k8Account;
    QTest::newRow("K8 WPA TKIP") << FamilyType::K8 << Security::Wpa << Cipher::Tkip << true << QByteArray()
                                 << cgiOk << k8 + "1&ssid=Lab&encrypt=3" + kCgiNoKeys + "k3y" + k8Account;
    // Switching off changes just the enable value. The SSID and the key are still sent, and so is
    // the key when the security is open.
    QTest::newRow("K8 open, off") << FamilyType::K8 << Security::None << Cipher::Aes << false << QByteArray()
                                  << cgiOk << k8 + "0&ssid=Lab&encrypt=0" + kCgiNoKeys + "k3y" + k8Account;
    const QByteArray w = "GET /set_wifi.cgi?enable=1&ssid=Lab&encrypt=";
    const QByteArray wAccount = "&user=admin&pwd=pw HTTP/1.1\r\n";
    QTest::newRow("W WPA2 TKIP") << FamilyType::W << Security::Wpa2 << Cipher::Tkip << true << QByteArray()
                                 << cgiOk << w + "5" + kCgiNoKeys + "k3y" + wAccount;
    // kCgiNoKeys does not fit here. With WEP the key moves to key1, defkey=0 goes with that first
    // slot, the format and length fields hold 0 instead of nothing, and wpa_psk stays empty.
    QTest::newRow("W WEP: the key in the first slot")
        << FamilyType::W << Security::Wep << Cipher::Aes << true << QByteArray() << cgiOk
        << w +
               "1&defkey=0&key1=k3y&key2=&key3=&key4=&authtype=0&keyformat=0&key1_bits=0&key2_bits=0"
               "&key3_bits=0&key4_bits=0&channel=5&mode=0&wpa_psk=" +
               wAccount;

    const QByteArray k5Answer = kOk10 + "[Success] set ok\r\n";
    const QByteArray k5 = "GET /cgi-bin/hi3510/param.cgi?cmd=setwirelessattr&-wf_ssid=Lab&-wf_enable=";
    // K5 keeps security and cipher apart: -wf_auth runs from 0 for open over 1 for WEP and 2 for
    // WPA to 3 for WPA2, and -wf_enc is 1 for AES and 0 for TKIP.
    QTest::newRow("K5 WPA2 AES") << FamilyType::K5 << Security::Wpa2 << Cipher::Aes << true << QByteArray()
                                 << k5Answer
                                 << k5 + "1&-wf_auth=3&-wf_key=k3y&-wf_enc=1&-wf_mode=0 HTTP/1.1\r\n";
    QTest::newRow("K5 WPA TKIP, off")
        << FamilyType::K5 << Security::Wpa << Cipher::Tkip << false << QByteArray() << k5Answer
        << k5 + "0&-wf_auth=2&-wf_key=k3y&-wf_enc=0&-wf_mode=0 HTTP/1.1\r\n";
    QTest::newRow("K5 WEP as WEP128")
        << FamilyType::K5 << Security::Wep << Cipher::Aes << true << QByteArray() << k5Answer
        << k5 + "1&-wf_auth=1&-wf_key=k3y&-wf_enc=1&-wf_mode=0 HTTP/1.1\r\n";
    // The request still carries a key and AES, but an open network has use for neither, so the key
    // goes out empty and -wf_enc as 0.
    QTest::newRow("K5 open: no key") << FamilyType::K5 << Security::None << Cipher::Aes << true
                                     << QByteArray() << k5Answer
                                     << k5 + "1&-wf_auth=0&-wf_key=&-wf_enc=0&-wf_mode=0 HTTP/1.1\r\n";

    // Old stands in the read so that a set which sent back the camera's SSID instead of the
    // requested one would fail. The country value is not among the values read, yet it is expected
    // as 2 in the W4 rows.
    const QByteArray w4Read = kXml10 +
                              "<wireless>\r\n<network>1</network>\r\n<mode>2</mode>\r\n<channel>11</channel>"
                              "\r\n<rate>54</rate>\r\n<ssid>Old</ssid>\r\n</wireless>\r\n";
    const QByteArray w4 =
        "GET /cgi-bin/wireless.cgi?network=1&mode=2&country=2&channel=11&rate=54&ssid=Lab&auth=";
    QTest::newRow("W4 WPA2 AES, the camera's channel kept")
        << FamilyType::W4 << Security::Wpa2 << Cipher::Aes << true << w4Read << kOk10
        << w4 + "5&encry=3&wpakey=k3y&webkey_1=&webkey_2=&webkey_3=&webkey_4= HTTP/1.1\r\n";
    QTest::newRow("W4 WPA TKIP")
        << FamilyType::W4 << Security::Wpa << Cipher::Tkip << true << w4Read << kOk10
        << w4 + "2&encry=2&wpakey=k3y&webkey_1=&webkey_2=&webkey_3=&webkey_4= HTTP/1.1\r\n";
    // As with the CGI families, a WEP key takes the first key slot and leaves the WPA field empty.
    // The cipher of the request has no effect on this row: AES was asked for, and encry is 1.
    QTest::newRow("W4 WEP: the key in the first slot")
        << FamilyType::W4 << Security::Wep << Cipher::Aes << true << w4Read << kOk10
        << w4 + "1&encry=1&wpakey=&webkey_1=k3y&webkey_2=&webkey_3=&webkey_4= HTTP/1.1\r\n";
    // With nothing reported, network, mode and rate fall back to 0 but the channel to 1. The
    // request text has no enable parameter, so the false in this row leaves no trace in it.
    QTest::newRow("W4 open, off is not sent, unreported values as defaults")
        << FamilyType::W4 << Security::None << Cipher::Aes << false
        << kXml10 + "<wireless>\r\n</wireless>\r\n"
        << kOk10
        << QByteArray(
               "GET /cgi-bin/wireless.cgi?network=0&mode=0&country=2&channel=1&rate=0&ssid=Lab&auth=0&encry=0"
               "&wpakey=k3y&webkey_1=&webkey_2=&webkey_3=&webkey_4= HTTP/1.1\r\n");

    const QByteArray k9Read =
        http11("-ssid Old\r\n-dhcpen 0\r\n-svrip 192.0.2.50\r\n-netmask 255.255.255.0\r\n"
               "-gateway 192.0.2.1\r\n-mac 00:11:22:33:44:55\r\n");
    const QByteArray k9Answer = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nOK\r\n";
    // The tail shared by the K9 rows that start from k9Read. The colons of the MAC are sent as %3A
    // although the read gave them plain, so the value has to be encoded again on its way back.
    const QByteArray k9Address = "&dhcpen=0&svrip=192.0.2.50&netmask=255.255.255.0&gateway=192.0.2.1&mac=00%"
                                 "3A11%3A22%3A33%3A44%3A55\r\n";
    // The expected text starts with the blank line that ends the headers, which ties authmode to
    // the very beginning of the body.
    QTest::newRow("K9 WPA2 AES, the camera's address kept")
        << FamilyType::K9 << Security::Wpa2 << Cipher::Aes << true << k9Read << k9Answer
        << "\r\n\r\nauthmode=WPA2PSK&encryptype=AES&enable=1&ssid=Lab&key=k3y" + k9Address;
    QTest::newRow("K9 WPA TKIP, off")
        << FamilyType::K9 << Security::Wpa << Cipher::Tkip << false << k9Read << k9Answer
        << "\r\n\r\nauthmode=WPAPSK&encryptype=TKIP&enable=0&ssid=Lab&key=k3y" + k9Address;
    // TKIP is requested but WEPAUTO is expected, since WEP leaves the cipher no say.
    QTest::newRow("K9 WEP") << FamilyType::K9 << Security::Wep << Cipher::Tkip << true << k9Read << k9Answer
                            << "\r\n\r\nauthmode=WEP&encryptype=WEPAUTO&enable=1&ssid=Lab&key=k3y" +
                                   k9Address;
    // "1 " is trimmed and sent back as dhcpen=1. Address values that the camera did not report go
    // out as empty parameters and are not left out.
    QTest::newRow("K9 open, on DHCP")
        << FamilyType::K9 << Security::None << Cipher::Aes << true << http11("-dhcpen 1 \r\n-mac 00:11\r\n")
        << k9Answer
        << QByteArray("\r\n\r\nauthmode=&encryptype=&enable=1&ssid=Lab&key=k3y&dhcpen=1"
                      "&svrip=&netmask=&gateway=&mac=00%3A11\r\n");
  }
  // Scripts one reply or two, depending on whether the row has a read, and expects as many
  // connections. This means a needless read for K8, W or K5 fails just as a missing one does for
  // W4 or K9.
  void setRequest()
  {
    QFETCH(int, family);
    QFETCH(Security, security);
    QFETCH(Cipher, cipher);
    QFETCH(bool, enable);
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, sent);
    FakeWebServer cam;
    cam.replies = scripted(read.isEmpty() ? QList<QByteArray>{answer} : QList<QByteArray>{read, answer});
    WebCall call(cam.target(), fastLimits());
    WifiRequest request;
    request.ssid = u"Lab"_s;
    request.enable = enable;
    request.security = security;
    request.cipher = cipher;
    request.key = u"k3y"_s;
    Waiter<Nothing> w;
    FamilyWebOf(family)->setWifi(call, request, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.outcome, WebOutcome::Answered);
    QCOMPARE(cam.connections.size(), read.isEmpty() ? 1 : 2);
    // The set is on the last connection, after a possible read. The text is searched for anywhere
    // in it because the K9 rows describe the body, which comes after the request line and headers.
    QVERIFY2(cam.connections.last().contains(sent), cam.connections.last().constData());
  }

  // A read that fails before a W4 or K9 set sends nothing that changes the camera.
  void setStopsWhenTheReadFails_data()
  {
    QTest::addColumn<int>("family");
    QTest::addColumn<QByteArray>("refusal");
    QTest::newRow("W4") << FamilyType::W4 << QByteArray("HTTP/1.1 401 Unauthorized\r\n\r\n");
    QTest::newRow("K9") << FamilyType::K9 << http11("", "401 Unauthorized");
  }
  void setStopsWhenTheReadFails()
  {
    QFETCH(int, family);
    QFETCH(QByteArray, refusal);
    FakeWebServer cam;
    // The second reply would accept a set. If one went out after the refused read, the outcome
    // would no longer be the refusal of the login.
    cam.replies = scripted({refusal, "HTTP/1.1 200 OK\r\n\r\nOK\r\n"});
    WebCall call(cam.target(), fastLimits());
    Waiter<Nothing> w;
    // The request is filled by position: SSID, enable, security, cipher, key. A new member placed
    // between them would shift these values.
    FamilyWebOf(family)->setWifi(call, {u"Lab"_s, true, Security::Wpa2, Cipher::Aes, u"k3y"_s}, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QCOMPARE(w.result.outcome, WebOutcome::LoginRefused);
    // Leaves time for a set on a second connection to reach the server before the connections are
    // counted.
    QTest::qWait(50);
    QCOMPARE(cam.connections.size(), 1);
    QVERIFY(!cam.connections[0].contains("Lab"));
  }

  // W4 cameras have no restart: asking for one sends nothing.
  void reboot_data()
  {
    // K5 and K9 give an empty answer and must still end as Answered, so a camera that falls silent
    // on its restart counts as restarted. The blank before the line break in the K5 request is
    // part of the expected bytes.
    QTest::addColumn<int>("family");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("sent"); // empty: no restart, nothing sent
    QTest::newRow("K8") << FamilyType::K8 << http11("ok")
                        << QByteArray("GET /cgi-bin/reboot.cgi?loginuse=admin&loginpas=pw HTTP/1.1\r\n");
    QTest::newRow("W") << FamilyType::W << http11("ok")
                       << QByteArray("GET /reboot.cgi?user=admin&pwd=pw HTTP/1.1\r\n");
    QTest::newRow("K5") << FamilyType::K5 << QByteArray()
                        << QByteArray("GET /cgi-bin/hi3510/param.cgi?cmd=sysreboot HTTP/1.1 \r\n");
    QTest::newRow("K9") << FamilyType::K9 << QByteArray() << QByteArray("GET /restart?obj=app HTTP/1.1\r\n");
    QTest::newRow("W4") << FamilyType::W4 << QByteArray() << QByteArray();
  }
  void reboot()
  {
    QFETCH(int, family);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, sent);
    const FamilyWeb &web = *FamilyWebOf(family);
    // hasReboot() has to agree with what reboot() does, since callers can ask it before they offer
    // a restart. The empty sent column stands for "no" in both checks.
    QCOMPARE(web.hasReboot(), !sent.isEmpty());
    FakeWebServer cam;
    cam.replies = scripted({answer});
    WebCall call(cam.target(), fastLimits());
    Waiter<Nothing> w;
    // Called for W4 too, although hasReboot() is false there. The refusal must come through the
    // callback, or a caller that did not ask first would wait for an answer in vain.
    web.reboot(call, w.callback());
    QTRY_VERIFY_WITH_TIMEOUT(w.done, 5000);
    QTest::qWait(50);
    if (sent.isEmpty()) {
      QCOMPARE(w.result.outcome, WebOutcome::InvalidRequest);
      QVERIFY(cam.connections.isEmpty());
      return;
    }
    QCOMPARE(w.result.outcome, WebOutcome::Answered);
    QCOMPARE(cam.connections.size(), 1);
    QVERIFY2(cam.connections[0].startsWith(sent), cam.connections[0].constData());
  }
};

// Defines a main() of its own, so this test has to be built as a separate program. It runs without
// a display but with the event loop that the exchanges need.
QTEST_GUILESS_MAIN(TestFamilyWifi)
#include "tst_familywifi.moc"
