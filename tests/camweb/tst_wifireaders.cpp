#include "camweb/WifiReaders.h"
#include "core/AnsiCodec.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

class TestWifiReaders : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  // QtTest calls this once before the other slots, and a failure here stops them from running.
  // k5SetLine() depends on it: in windows-1252 the letter é is the single byte E9.
  void initTestCase() { QVERIFY(AnsiCodec::instance().setCodePage(u"windows-1252"_s)); }

  void cgiSettings()
  {
    // The semicolon inside the quotes must not end the value, so a reader that splits the reply at
    // ";" would return "Home" here.
    const CgiWifiSettings s =
        ReadCgiSettings("var wifi_enable=1;\r\nvar wifi_ssid='Home;Net';\r\nvar "
                        "wifi_encrypt=4;\r\nvar wifi_wpa_psk='k';\r\nvar wifi_key1_bits=x;\r\n");
    QCOMPARE(s.ssid, QByteArray("Home;Net")); // the quoted value as the camera sent it
    QCOMPARE(s.encrypt, std::optional<int>(4));
    QCOMPARE(s.wpaPsk, QByteArray("k"));
    QCOMPARE(s.keyBits[0], std::optional<int>()); // not a number: the caller's default
    // The reply has no authentication variable at all; that reads as unset, the same as the key
    // bits that are present but not a number.
    QVERIFY(!s.authType);
  }

  // The list size follows ap_number alone, not the rows that happen to be in the reply.
  void cgiScanCount_data()
  {
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<int>("rows");
    QTest::newRow("zero") << QByteArray("var ap_number=0;") << 0;
    QTest::newRow("negative") << QByteArray("var ap_number=-2;") << 0;
    QTest::newRow("missing") << QByteArray() << 0;
    QTest::newRow("not a number") << QByteArray("var ap_number=two;") << 0;
    // 9999 is treated as a marker and not as a large count: it gives 0 rows, while 2000000 is cut
    // to kMaxAccessPoints.
    QTest::newRow("9999 means none") << QByteArray("var ap_number=9999;") << 0;
    // Nothing but the count is in this reply, yet three entries come back, so callers must expect
    // entries without a name.
    QTest::newRow("absent rows still listed") << QByteArray("var ap_number=3;") << 3;
    // The cap keeps a reply from deciding how much memory the list takes.
    QTest::newRow("capped") << QByteArray("var ap_number=2000000;") << kMaxAccessPoints;
  }
  void cgiScanCount()
  {
    QFETCH(QByteArray, count);
    QFETCH(int, rows);
    QCOMPARE(ReadCgiScan(count, false).size(), rows);
  }

  void cgiScanRows()
  {
    const QByteArray w =
        "var ap_number=2;\nvar ap_ssid[0]='home';\nvar ap_mode[0]=1;\nvar ap_security[0]=3;\n"
        "var ap_ssid[1]='a b';\nvar ap_mode[1]=2;";
    // The second argument selects how names are written: false looks for "ap_ssid[0]=", true for
    // "ap_ssid[0] =" with a blank.
    const QList<CgiAccessPoint> wl = ReadCgiScan(w, false);
    QCOMPARE(wl[0].rowText, QByteArray("home"));
    QCOMPARE(wl[0].ssid, QByteArray("home"));
    QCOMPARE(wl[0].mode, std::optional<int>(1));
    QCOMPARE(wl[0].security, 3);
    QCOMPARE(wl[1].mode, std::optional<int>()); // 2 clears the choice
    // Row 1 has no ap_security line. Security is a plain number that falls back to 0, whereas mode
    // is optional and can be unset.
    QCOMPARE(wl[1].security, 0);

    // K8 names carry one blank after the bracket; the SSID ends at the value's first "[".
    const QByteArray k8 = "var ap_number=2;\nvar ap_ssid[0] ='cafe[11]';\nvar ap_ssid[1] ='nobracket';";
    const QList<CgiAccessPoint> kl = ReadCgiScan(k8, true);
    // rowText keeps the whole value, "cafe[11]", while ssid is cut to "cafe"; the two differ only
    // for K8 replies.
    QCOMPARE(kl[0].rowText, QByteArray("cafe[11]"));
    QCOMPARE(kl[0].ssid, QByteArray("cafe"));
    // A K8 value without a bracket gives an empty SSID, not the whole text "nobracket".
    QCOMPARE(kl[1].ssid, QByteArray());
    // ap_number is written without a blank in both forms, so two rows are still listed and index 0
    // exists; only the lookup of the row's name finds nothing.
    QCOMPARE(ReadCgiScan(k8, false)[0].rowText, QByteArray()); // W names have no blank
  }

  // The expected text is the complete path and query, so the order of the parameters and the empty
  // ones are checked too.
  void cgiSetQuery_data()
  {
    QTest::addColumn<bool>("k8");
    QTest::addColumn<int>("security");
    QTest::addColumn<QString>("expected");
    // With security 0 the WEP fields go out empty although the choice fills them, and wpa_psk is
    // still sent. K8 also differs in its path and in the login names loginuse and loginpas.
    QTest::newRow("K8 none sends the shared key")
        << true << 0
        << u"/cgi-bin/"
           u"set_wifi.cgi?enable=1&ssid=a%26b%3Dc%20%C3%A9&encrypt=0&defkey=&key1=&key2=&key3=&key4=&"
           "authtype=&keyformat=&key1_bits=&key2_bits=&key3_bits=&key4_bits=&channel=5&mode=0&wpa_psk=p%26"
           "&loginuse=admin&loginpas=pw"_s;
    // With security 1 it is the other way round: key1, defkey and the key bits are filled and
    // wpa_psk is empty. Key bits that were not set go out as 0, not as empty text.
    QTest::newRow("W WEP sends no shared key")
        << false << 1
        << u"/set_wifi.cgi?enable=1&ssid=a%26b%3Dc%20%C3%A9&encrypt=1&defkey=2&key1=k1&key2=&key3=&key4=&"
           "authtype=1&keyformat=0&key1_bits=1&key2_bits=0&key3_bits=0&key4_bits=0&channel=5&mode=0&wpa_psk="
           "&user=admin&pwd=pw"_s;
  }
  void cgiSetQuery()
  {
    QFETCH(bool, k8);
    QFETCH(int, security);
    QFETCH(QString, expected);
    // The choice holds WEP keys and a shared key at once, so what is missing from the query was
    // left out because of the security value. The SSID has "&", "=", a blank and é to exercise the
    // escaping: é becomes %C3%A9, its UTF-8 bytes, even though the code page is windows-1252.
    CgiWifiChoice c;
    c.ssid = u"a&b=c é"_s;
    c.security = security;
    c.wpaPsk = u"p&"_s;
    c.defKey = 2;
    c.authType = 1;
    c.keys[0] = u"k1"_s;
    c.keyBits[0] = 1;
    // Host and port do not appear in the expected text; only the login does.
    const WebTarget t{"10.0.0.2", 80, "admin", "pw"};
    QCOMPARE(QString::fromLatin1(CgiSetQuery(k8, c, t)), expected);
  }
  // Checks the two values that the table above leaves at their defaults, enable and mode, and that
  // the channel stays 5 when the choice does not touch it.
  void cgiSetFollowsChoice()
  {
    CgiWifiChoice c;
    c.enable = false;
    c.mode = 1;
    // QUrlQuery takes only the part after "?". Given the whole text, it would read the first name
    // as "/set_wifi.cgi?enable" and the lookup of "enable" would come back empty.
    const QUrlQuery q(
        QString::fromLatin1(CgiSetQuery(false, c, {"10.0.0.2", 80, "u", ""}).split('?').last()));
    QCOMPARE(q.queryItemValue(u"enable"_s), u"0"_s);
    QCOMPARE(q.queryItemValue(u"mode"_s), u"1"_s);
    QCOMPARE(q.queryItemValue(u"channel"_s), u"5"_s);
  }

  // The lines are out of order on purpose of the lookup by name: wkd1 stands before ssid, and the
  // second ssid, written without the blank before "=", must not replace the first.
  void k5Attributes()
  {
    const QList<QByteArray> lines{
        "var wkd1 =\"key one\";", "var ssid =\"My Net\";",  "var wkmode =\"Ad-Hoc\";", "var wepid =\"1\";",
        "var wpatype =\"AES\";",  "var wifistatus =\"4\";", "var ssid=\"other\";"};
    const K5WifiSettings s = ReadK5Attributes(lines);
    QCOMPARE(s.keys[0], QByteArray("key one"));
    QCOMPARE(s.ssid, QByteArray("My Net")); // the name with its blank
    QCOMPARE(s.linkMode, 1);
    // The camera counts key slots from 1 and the result from 0, so wepid "1" becomes slot 0. That
    // is why a missing wepid needs an unset value: 0 is a real slot.
    QCOMPARE(s.keySlot, std::optional<int>(0));
    // The words are turned into numbers: "AES" gives 1 here, and "TKIP" gives 0 in k5Scan().
    QCOMPARE(s.encryption, std::optional<int>(1));
    QCOMPARE(s.security, std::optional<int>(4));
    // What the camera leaves out stays unknown, never a default a set would send.
    const K5WifiSettings none = ReadK5Attributes({});
    QCOMPARE(none.keySlot, std::optional<int>()); // no wepid: no slot
    QCOMPARE(none.security, std::optional<int>());
    QCOMPARE(none.encryption, std::optional<int>());
  }

  // Each entry is put together from up to three variables with the same index; entries 0 and 2
  // have no auth line and take their security from enc alone.
  void k5Scan()
  {
    const QList<QByteArray> lines{"var access_points =\"3\";", "var essid[0] =\"a b\";",
                                  "var enc[0] =\"WEP\";",      "var essid[1] =\"x\";",
                                  "var enc[1] =\"TKIP\";",     "var auth[1] =\"WPA2-PSK\";",
                                  "var essid[2] =\"y\";",      "var enc[2] =\"NONE\";"};
    const QList<K5AccessPoint> l = ReadK5Scan(lines);
    QCOMPARE(l.size(), 3);
    QCOMPARE(l[0].ssid, QByteArray("a b"));
    QCOMPARE(l[0].security, std::optional<int>(2)); // WEP128 whatever the key length
    // For entry 1 the auth text decides the security, WPA2-PSK giving 4, and enc only fills the
    // encryption.
    QCOMPARE(l[1].security, std::optional<int>(4));
    QCOMPARE(l[1].encryption, std::optional<int>(0));
    QCOMPARE(l[2].security, std::optional<int>(0));
    // The count must be in quotes, as the other K5 values are: "3" lists three entries above, a
    // bare 3 none.
    QCOMPARE(ReadK5Scan({"var access_points =3;"}).size(), 0); // a bare number lists nothing
  }

  // Every reader of script variables keeps ";" and "var " inside an SSID, a key or a name;
  // a value without them reads as it always did.
  void quotedValuesKeepTheirText_data()
  {
    // The reader column is a name that the test slot maps to a function and a field. The value
    // column holds the result as text, with the SSIDs of a scan joined by "|".
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("value");
    const QByteArray settings = "var wifi_enable=1;\r\nvar wifi_ssid='%1';\r\nvar wifi_encrypt=4;\r\n"
                                "var wifi_wpa_psk='%2';\r\nvar wifi_key1='%2';\r\n";
    // Works on a copy because replace() changes the array in place. "%2" occurs twice, so the key
    // lands in both wifi_wpa_psk and wifi_key1, and one reply serves the "cgi key" and "cgi key1"
    // rows.
    auto cgi = [&](const char *ssid, const char *key) {
      return QByteArray(settings).replace("%1", ssid).replace("%2", key);
    };
    QTest::newRow("K8/W settings SSID") << u"cgi ssid"_s << cgi("Lab; 5G", "k") << QByteArray("Lab; 5G");
    QTest::newRow("K8/W settings key") << u"cgi key"_s << cgi("x", "var a;b") << QByteArray("var a;b");
    QTest::newRow("K8/W WEP key") << u"cgi key1"_s << cgi("x", "my var;") << QByteArray("my var;");
    QTest::newRow("K8/W settings plain") << u"cgi ssid"_s << cgi("Home Net", "k") << QByteArray("Home Net");
    QTest::newRow("W scan") << u"w scan"_s
                            << QByteArray("var ap_number=2;\r\nvar ap_ssid[0]='Lab; 5G';\r\n"
                                          "var ap_ssid[1]='var x';\r\n")
                            << QByteArray("Lab; 5G|var x");
    // Both K8 rules meet here: the semicolon stays and the text from "[" on goes, so "Lab; 5G[6]"
    // reads as "Lab; 5G".
    QTest::newRow("K8 scan") << u"k8 scan"_s
                             << QByteArray("var ap_number=2;\r\nvar ap_ssid[0] ='Lab; 5G[6]';\r\n"
                                           "var ap_ssid[1] ='cafe[11]';\r\n")
                             << QByteArray("Lab; 5G|cafe");
    // The key ends in a semicolon directly before its closing quote, so the line ends in ;"; and
    // only the quote may end the value. The next row reads the key from the same reply.
    QTest::newRow("K5 attributes SSID")
        << u"k5 ssid"_s << QByteArray("var ssid =\"Lab; 5G\";\r\nvar wkd1 =\"var k;\";")
        << QByteArray("Lab; 5G");
    QTest::newRow("K5 attributes key")
        << u"k5 key"_s << QByteArray("var ssid =\"Lab; 5G\";\r\nvar wkd1 =\"var k;\";")
        << QByteArray("var k;");
    QTest::newRow("K5 scan") << u"k5 scan"_s
                             << QByteArray("var access_points =\"2\";\r\nvar essid[0] =\"Lab; 5G\";\r\n"
                                           "var essid[1] =\"a var b\";\r\n")
                             << QByteArray("Lab; 5G|a var b");
  }
  void quotedValuesKeepTheirText()
  {
    QFETCH(QString, reader);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, value);
    QList<QByteArray> read;
    // Splitting at the line feed leaves the carriage return at the end of a line, so the K5
    // readers have to cope with it.
    const QList<QByteArray> lines = reply.split('\n');
    if (reader.startsWith(u"cgi")) {
      const CgiWifiSettings s = ReadCgiSettings(reply);
      // Any other name starting with "cgi" ends up at keys[0], so a new field needs its own case
      // here.
      read << (reader == u"cgi ssid" ? s.ssid : reader == u"cgi key" ? s.wpaPsk : s.keys[0]);
    } else if (reader.endsWith(u"scan") && !reader.startsWith(u"k5")) {
      // "w scan" and "k8 scan" share this branch and differ only in the flag; "k5 scan" has the
      // same ending and is excluded above because it needs the split lines.
      for (const CgiAccessPoint &ap : ReadCgiScan(reply, reader == u"k8 scan"))
        read << ap.ssid;
    } else if (reader == u"k5 scan") {
      for (const K5AccessPoint &ap : ReadK5Scan(lines))
        read << ap.ssid;
    } else {
      const K5WifiSettings s = ReadK5Attributes(lines);
      read << (reader == u"k5 ssid" ? s.ssid : s.keys[0]);
    }
    // Joining the results also checks their number: a missing or extra row changes the text.
    QCOMPARE(read.join('|'), value);
  }

  // Only the part after the SSID varies. The security number and wf_auth are counted differently:
  // 1 gives 1, 3 gives 2 and 4 gives 3.
  void k5SetLine_data()
  {
    QTest::addColumn<int>("security");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("WEP64") << 1 << true
                           << QByteArray("&-wf_enable=1&-wf_auth=1&-wf_key=k%20y&-wf_enc=1&-wf_mode=0");
    QTest::newRow("WPA-PSK") << 3 << true
                             << QByteArray("&-wf_enable=1&-wf_auth=2&-wf_key=k%20y&-wf_enc=1&-wf_mode=0");
    QTest::newRow("WPA2-PSK") << 4 << true
                              << QByteArray("&-wf_enable=1&-wf_auth=3&-wf_key=k%20y&-wf_enc=1&-wf_mode=0");
    // Security 0 empties wf_key and sets wf_enc to 0 although the choice still holds a key and an
    // encryption.
    QTest::newRow("none keeps the user's SSID")
        << 0 << true << QByteArray("&-wf_enable=1&-wf_auth=0&-wf_key=&-wf_enc=0&-wf_mode=0");
    // Switching off changes wf_enable alone; security and key are sent just as in the WPA2-PSK
    // row.
    QTest::newRow("Close turns wireless off")
        << 4 << false << QByteArray("&-wf_enable=0&-wf_auth=3&-wf_key=k%20y&-wf_enc=1&-wf_mode=0");
  }
  void k5SetLine()
  {
    QFETCH(int, security);
    QFETCH(bool, enable);
    QFETCH(QByteArray, tail);
    // Filled by position, so a new or moved member of K5WifiChoice shifts these values.
    const K5WifiChoice c{u"Caf\u00e9 1"_s, enable, security, 1, u"k y"_s};
    // é goes out as %E9, the code page byte, where the CGI query above sends UTF-8. The result is
    // the bare request line without a line end.
    QCOMPARE(K5SetLine(c),
             "GET /cgi-bin/hi3510/param.cgi?cmd=setwirelessattr&-wf_ssid=Caf%E9%201" + tail + " HTTP/1.1");
  }

  void w4Settings()
  {
    W4WifiSettings s;
    // Element names are matched exactly, so "Auth" does not touch auth, and webkey_2 lands at
    // index 1 of webkeys.
    QVERIFY(
        ReadW4Settings("<?xml version=\"1.0\"?><wireless><auth>5</auth><encry>3</encry><ssid>a &amp; b</ssid>"
                       "<Auth>9</Auth><webkey_2>k2</webkey_2><ssid>later</ssid></wireless>",
                       s));
    QCOMPARE(s.auth, QByteArray("5")); // names compare with case
    // When an element occurs twice the last one wins.
    QCOMPARE(s.ssid, QByteArray("later"));
    QCOMPARE(s.webkeys[1], QByteArray("k2"));

    W4WifiSettings empty;
    // An empty text and a lone declaration count as read, with nothing in them; true therefore
    // does not mean that the camera reported any settings.
    QVERIFY(ReadW4Settings("", empty));
    QVERIFY(ReadW4Settings("<?xml version=\"1.0\"?>", empty));
    QVERIFY(empty.ssid.isEmpty());

    // The mismatch shows up only after the text "x" has been read, so this fails if values are
    // stored while parsing and not after the whole text has passed.
    W4WifiSettings kept;
    kept.ssid = "before";
    QVERIFY(!ReadW4Settings("<wireless><ssid>x</wireless>", kept));
    QCOMPARE(kept.ssid, QByteArray("before")); // bad XML changes nothing
  }
  void w4HostileXml()
  {
    // 100000 elements are opened and none is closed. The reader must return false, which also
    // means it must not run out of stack on the nesting.
    QByteArray deep;
    for (int i = 0; i < 100000; ++i)
      deep += "<a>";
    W4WifiSettings s;
    QVERIFY(!ReadW4Settings(deep, s));
    // Entity expansion is capped by the reader: an error, not gigabytes.
    QByteArray bomb = "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\">";
    // Entity a is 10 characters and each of the nine entities b to j repeats the one before it ten
    // times, so &j; would expand to 10 to the power of 10 characters, about 10 GB.
    QByteArray prev = "a";
    for (char c = 'b'; c <= 'j'; ++c) {
      bomb += QByteArray("<!ENTITY ") + c + " \"" + QByteArray("&" + prev + ";").repeated(10) + "\">";
      prev = QByteArray(1, c);
    }
    bomb += "]><w><ssid>&j;</ssid></w>";
    // Either outcome passes: the text is refused, or what was read stays below a million bytes.
    QVERIFY(!ReadW4Settings(bomb, s) || s.ssid.size() < 1000000);
  }

  // A camera that answers in its code page without an XML declaration (one Chinese SSID)
  // is read, not refused as broken UTF-8; a declaration does not change how the bytes read.
  void w4InCodePage_data()
  {
    QTest::addColumn<QByteArray>("prolog");
    QTest::newRow("no declaration") << QByteArray();
    QTest::newRow("declaration that says otherwise")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  }
  void w4InCodePage()
  {
    QFETCH(QByteArray, prolog);
    // Must come before fromUnicode(), which encodes the SSID with the code page in force.
    QVERIFY(AnsiCodec::instance().setCodePage(u"GBK"_s));
    const QByteArray lab = AnsiCodec::instance().fromUnicode(u"实验室 5G"_s);
    W4WifiSettings s;
    // The result is kept in a variable and checked later. QVERIFY leaves the function when it
    // fails, and that would leave GBK set for the slots that follow.
    const bool read = ReadW4Settings(prolog + "<wireless>\r\n<ssid>" + lab + "</ssid>\r\n</wireless>", s);
    QByteArray list;
    const bool listed =
        ReadW4ApListText(prolog + "<wireless><AP>" + lab + "\t6\tWPA2-PSK\tAES\t80\n</AP></wireless>", list);
    // From here on checks may fail without harm to later slots. The comparisons below are between
    // bytes, so the change of code page does not affect them.
    QVERIFY(AnsiCodec::instance().setCodePage(u"windows-1252"_s));
    QVERIFY(read);
    QCOMPARE(s.ssid, lab);
    QVERIFY(listed);
    // value(0) returns a default entry when the list is empty, so a failed read shows up as a
    // mismatch and not as an access outside the list.
    QCOMPARE(ReadW4ApList(list).value(0).ssid, lab);
  }

  // Cameras put an SSID's bytes into their documents as they are, C0 control characters
  // included, which XML 1.0 forbids: the document is still read, each such byte kept, and a
  // set of that SSID sends the same bytes back.
  void w4ControlCharacters_data()
  {
    QTest::addColumn<QByteArray>("ssid");
    QTest::newRow("ESC of a colour sequence") << QByteArray("Lab\x1b[1m5G\x1b[0m");
    QByteArray forbidden = "c0:";
    for (char c = 1; c < 0x20; ++c)
      if (c != '\t' && c != '\n' && c != '\r')
        forbidden += c;
    QTest::newRow("every C0 byte XML forbids but NUL") << forbidden;
    QTest::newRow("NUL") << QByteArray("a\0b", 3);
    QTest::newRow("DEL and a code-page letter beside ESC") << QByteArray("Caf\xe9\x1b\x7f");
  }
  void w4ControlCharacters()
  {
    QFETCH(QByteArray, ssid);
    W4WifiSettings s;
    QVERIFY(ReadW4Settings("<wireless>\r\n<ssid>" + ssid + "</ssid>\r\n<auth>5</auth>\r\n</wireless>", s));
    QCOMPARE(s.ssid, ssid);
    QCOMPARE(s.auth, QByteArray("5"));

    QByteArray text;
    QVERIFY(ReadW4ApListText("<wireless>\r\n<AP>" + ssid +
                                 "\t6\tWPA2-PSK\tAES\t80\nnext\t1\tWPA-PSK\tTKIP\t7\n</AP>"
                                 "\r\n</wireless>\r\n",
                             text));
    const QList<W4AccessPoint> list = ReadW4ApList(text);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].ssid, ssid);
    QCOMPARE(list[0].fields, (QList<QByteArray>{"6", "WPA2-PSK", "AES"}));
    QCOMPARE(list[1].ssid, QByteArray("next"));

    W4WifiChoice c;
    c.ssid = FromAnsi(list[0].ssid);
    const QByteArray line = W4SetLine(c);
    const qsizetype at = line.indexOf("&ssid=") + 6;
    QCOMPARE(QByteArray::fromPercentEncoding(line.mid(at, line.indexOf('&', at) - at)), ssid);
  }
  // The stand-ins are for the reader's eyes only: a control character in the markup itself is
  // still bad XML, and a character the stand-ins use reads as itself where no control stood.
  void w4ControlCharactersOnlyInTexts()
  {
    W4WifiSettings s;
    QVERIFY(!ReadW4Settings("<wireless><ss\x1bid>x</ss\x1bid></wireless>", s));
    QVERIFY(AnsiCodec::instance().setCodePage(u"UTF-8"_s));
    const bool read = ReadW4Settings("<wireless><ssid>tab\t\xef\xb7\x99</ssid></wireless>", s); // U+FDD9
    QVERIFY(AnsiCodec::instance().setCodePage(u"windows-1252"_s));
    QVERIFY(read);
    QCOMPARE(s.ssid, QByteArray("tab\t\xef\xb7\x99"));
  }

  void w4ApList()
  {
    QByteArray text;
    QVERIFY(ReadW4ApListText(
        "<r><AP>first\t1</AP><AP>a b\t6\tWPA2-PSK\tAES\t80\nplain\nx\t6\tWPA2-PSK\tAES</AP><AP/></r>", text));
    const QList<W4AccessPoint> l = ReadW4ApList(text);
    QCOMPARE(l.size(), 3);
    QCOMPARE(l[0].ssid, QByteArray("a b"));
    QCOMPARE(l[0].fields, (QList<QByteArray>{"6", "WPA2-PSK", "AES"}));
    QCOMPARE(l[1].ssid, QByteArray()); // no "|": an empty row keeps rows and lines aligned
    QCOMPARE(l[2].fields, (QList<QByteArray>{"6", "WPA2-PSK"})); // "AES" has no "|" after it
    // The signal strength is the fifth field, which may end with the line.
    QCOMPARE(SignalOf(l[0]), std::optional<int>(80));
    QCOMPARE(SignalOf(l[1]), std::nullopt);
    QCOMPARE(SignalOf(l[2]), std::nullopt);
    QByteArray none = "kept";
    QVERIFY(ReadW4ApListText("<r><other>x</other></r>", none));
    QVERIFY(none.isEmpty());
  }

  void w4SetLine()
  {
    W4WifiChoice c;
    c.channel = 13;
    c.rate = 12;
    // The blanks around the SSID are trimmed before escaping, so it goes out as a%26b.
    c.ssid = u" a&b "_s;
    c.auth = 5;
    c.encry = 3;
    c.wpakey = u"k=1"_s;
    QCOMPARE(W4SetLine(c),
             QByteArray("GET /cgi-bin/wireless.cgi?network=0&mode=0&country=2&channel=13&rate=12&ssid=a%26b"
                        "&auth=5&encry=3&wpakey=k%3D1&webkey_1=&webkey_2=&webkey_3=&webkey_4= HTTP/1.1"));
  }

  void k9Settings()
  {
    // Each line is "-name value", and the value runs to the line end with its blanks. A repeated
    // name overwrites the earlier value, and the carriage return must not become part of it.
    const K9WifiSettings s =
        ReadK9Settings("-ssid My Net\r\n-enable 1\r\n-key secret\r\n-mac 00:11\r\n-ssid Later\n");
    QCOMPARE(s.ssid, QByteArray("Later"));
    QCOMPARE(s.enable, QByteArray("1"));
    QCOMPARE(s.mac, QByteArray("00:11"));
    QVERIFY(s.gateway.isEmpty());
  }

  void k9Scan()
  {
    const QByteArray chunk =
        "HTTP/1.1 200 OK\r\nCache-Control: no-cache\r\nContent-Type: text/plain\r\nServer: cam\r\n"
        "Connection: close\r\n\r\nmy net,1,2,2,x,80\r\nnocomma\r\n"
        ",1,0\r\nHTTP/1.1 501 Service Unavailableopen,0\r\n";
    const auto l = ReadK9Scan(chunk);
    QVERIFY(l);
    // Header lines after "no-cache" and lines without a comma are no access points.
    QCOMPARE(l->size(), 2);
    QCOMPARE(l->at(0).ssid, QByteArray("my net"));
    QCOMPARE(l->at(1).ssid, QByteArray("open"));
    QCOMPARE(SignalOf(l->at(0)), std::optional<int>(80)); // its quality
    QCOMPARE(SignalOf(l->at(1)), std::nullopt);
    QVERIFY(!ReadK9Scan("HTTP/1.0 200 OK\r\nno-cache\r\n\r\na,1"));
    QVERIFY(!ReadK9Scan("HTTP/1.1 200 OK\r\n\r\na,1"));
  }

  void k9Security_data()
  {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("auth");
    QTest::addColumn<QByteArray>("enc");
    // After the name come a flag, the authentication number and the encryption number.
    QTest::newRow("WPA2 AES") << QByteArray("n,1,2,2") << QByteArray("WPA2PSK") << QByteArray("AES");
    QTest::newRow("WPA TKIP") << QByteArray("n,1,1,1") << QByteArray("WPAPSK") << QByteArray("TKIP");
    QTest::newRow("WEP") << QByteArray("n,1,0,0") << QByteArray("WEP") << QByteArray("WEPAUTO");
    // A flag of 0 overrules the numbers behind it: 2,2 would otherwise be WPA2PSK with AES.
    QTest::newRow("open") << QByteArray("n,0,2,2") << QByteArray() << QByteArray();
  }
  void k9Security()
  {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, auth);
    QFETCH(QByteArray, enc);
    const auto [a, e] = K9SecurityOf(K9AccessPointOf(line));
    QCOMPARE(a, auth);
    QCOMPARE(e, enc);
  }

  void k9Save()
  {
    // Filled by position; the second bool is the DHCP switch, sent as dhcpen=0. The empty last
    // member still produces "mac=" at the end of the body.
    K9WifiChoice c{"WPA2PSK", "AES",         true,           u"a&b"_s,      u"k"_s,
                   false,     u"10.0.0.9"_s, u"255.0.0.0"_s, u"10.0.0.1"_s, {}};
    QCOMPARE(K9SaveBody(c),
             QByteArray("authmode=WPA2PSK&encryptype=AES&enable=1&ssid=a%26b&key=k&dhcpen=0&svrip=10.0.0.9"
                        "&netmask=255.0.0.0&gateway=10.0.0.1&mac="));
    QVERIFY(K9SaveAccepted("HTTP/1.1 200 OK\r\n\r\nOK\r\n"));
    // An OK line alone does not settle it: with "failed" after it the save counts as refused, and
    // so does an empty reply.
    QVERIFY(!K9SaveAccepted("HTTP/1.1 200 OK\r\n\r\nOK\r\nfailed\r\n"));
    QVERIFY(!K9SaveAccepted(""));
  }
};

// Runs the slots under a QCoreApplication, so no display is needed. The class is declared in a
// .cpp file, so the moc output has to be included below it.
QTEST_GUILESS_MAIN(TestWifiReaders)
#include "tst_wifireaders.moc"
