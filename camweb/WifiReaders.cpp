#include "camweb/WifiReaders.h"

#include "core/AnsiCodec.h"

#include <QHash>
#include <QXmlStreamReader>

namespace {

// First-wins lookup by lower-cased name, so long lists stay linear.
class PairIndex
{
public:
  explicit PairIndex(const ReplyPairList &pairs)
  {
    m_values.reserve(pairs.size());
    for (const ReplyPair &p : pairs) {
      // The lookup lower-cases its name too, so "SSID" and "ssid" are one key. Spaces are kept:
      // "ssid " with its trailing space is a different key.
      const QByteArray key = p.name.toLower();
      if (!m_values.contains(key))
        m_values.insert(key, p.value);
    }
  }
  // A missing name gives an empty value, the same as a name reported with nothing after it;
  // callers cannot tell the two apart.
  QByteArray value(const QByteArray &name) const { return m_values.value(name.toLower()); }

private:
  QHash<QByteArray, QByteArray> m_values;
};

// Builds the name of one list entry: ("essid", 3, " ") gives "essid[3] ". The tail must match the
// name to the last space, or the lookup finds nothing.
QByteArray indexed(const char *word, int i, const char *tail = "")
{
  return QByteArray(word) + '[' + QByteArray::number(i) + ']' + tail;
}

// Lines split at CR, LF or CR LF; a final line break adds no empty line.
QList<QByteArray> splitLines(const QByteArray &text)
{
  QList<QByteArray> lines;
  qsizetype pos = 0;
  while (pos < text.size()) {
    qsizetype end = pos;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
      ++end;
    lines.append(text.mid(pos, end - pos));
    // CR LF is one break, so its LF is skipped here; otherwise each such line would be followed by
    // an empty one. "a\r\n\nb" gives "a", "" and "b".
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
      ++end;
    pos = end + 1;
  }
  return lines;
}

} // namespace

// Converting to the code page loses characters it lacks, so UnfitField has to be asked before a
// request is built from these values.
QByteArray RawValue(const QString &text)
{
  return EncodeQueryValue(ToAnsi(text));
}
QByteArray ClientValue(const QString &text)
{
  return EncodeQueryValue(text.toUtf8());
}
// Decodes the code-page bytes first, so the same name or password is encoded alike whether it
// comes as bytes or as a QString.
QByteArray ClientValue(const QByteArray &ansi)
{
  return EncodeQueryValue(FromAnsi(ansi).toUtf8());
}

namespace {

// The order of the list decides which field is reported: when both SSID and key do not fit, the
// answer is "SSID". Only pointers are passed, so the texts must outlive the call.
std::optional<QString> firstUnfit(std::initializer_list<std::pair<const char *, const QString *>> fields)
{
  for (const auto &[name, text] : fields)
    if (!FitsAnsi(*text))
      return QString::fromLatin1(name);
  return std::nullopt;
}

} // namespace

std::optional<QString> UnfitField(const K5WifiChoice &c)
{
  return firstUnfit({{"SSID", &c.ssid}, {"key", &c.key}});
}

// All four WEP keys are checked whatever the authentication is, because W4SetLine sends all of
// them every time.
std::optional<QString> UnfitField(const W4WifiChoice &c)
{
  return firstUnfit({{"SSID", &c.ssid},
                     {"WPA key", &c.wpakey},
                     {"WEP key 1", &c.webkeys[0]},
                     {"WEP key 2", &c.webkeys[1]},
                     {"WEP key 3", &c.webkeys[2]},
                     {"WEP key 4", &c.webkeys[3]}});
}

// The addresses are checked even with DHCP on, since K9SaveBody sends them either way. authmode,
// encryptype and mac are bytes already and need no check.
std::optional<QString> UnfitField(const K9WifiChoice &c)
{
  return firstUnfit({{"SSID", &c.ssid},
                     {"key", &c.key},
                     {"IP address", &c.ip},
                     {"subnet mask", &c.netmask},
                     {"gateway", &c.gateway}});
}

// ---- K8 and W

CgiWifiSettings ReadCgiSettings(const QByteArray &text)
{
  const PairIndex v(ReplyPairs(text));
  CgiWifiSettings s;
  s.encrypt = ReadNumber(v.value("wifi_encrypt"));
  s.wpaPsk = StripEnds(v.value("wifi_wpa_psk"));
  s.mode = v.value("wifi_mode");
  s.enable = v.value("wifi_enable");
  s.ssid = StripEnds(v.value("wifi_ssid"));
  s.authType = ReadNumber(v.value("wifi_authtype"));
  s.keyFormat = ReadNumber(v.value("wifi_keyformat"));
  s.defKey = ReadNumber(v.value("wifi_defkey"));
  // The camera counts keys from 1 and the arrays from 0: wifi_key1 and wifi_key1_bits land in
  // keys[0] and keyBits[0].
  for (int k = 0; k < 4; ++k) {
    const QByteArray n = "wifi_key" + QByteArray::number(k + 1);
    s.keys[k] = StripEnds(v.value(n));
    s.keyBits[k] = ReadNumber(v.value(n + "_bits"));
  }
  return s;
}

QList<CgiAccessPoint> ReadCgiScan(const QByteArray &text, bool k8)
{
  const PairIndex v(ReplyPairs(text));
  const std::optional<int> count = ReadNumber(v.value("ap_number"));
  QList<CgiAccessPoint> list;
  // An absent, zero or negative count and the value 9999 all read as an empty list.
  if (!count || *count <= 0 || *count == 9999)
    return list;
  // The count comes from the camera, so it is capped before it sizes the list and drives the loop:
  // 5000 announced gives 1000 rows. Entries missing below the count still add a row, with empty
  // texts.
  const int n = qMin(*count, kMaxAccessPoints);
  list.reserve(n);
  for (int i = 0; i < n; ++i) {
    const QByteArray value = v.value(indexed("ap_ssid", i, k8 ? " " : ""));
    CgiAccessPoint ap;
    ap.rowText = StripEnds(value);
    if (k8) {
      // The K8 value carries more after the name: "'name[...".
      const qsizetype bracket = value.indexOf('[', 1);
      // The search starts at 1 to pass the opening quote: "'home[..." has its bracket at 5, and
      // mid(1, 4) gives "home". Without a bracket the SSID stays empty while rowText still shows
      // the value.
      ap.ssid = bracket < 0 ? QByteArray() : value.mid(1, bracket - 1);
    } else {
      ap.ssid = ap.rowText;
    }
    const QByteArray mode = v.value(indexed("ap_mode", i));
    // Only the exact texts "0" and "1" count; anything else leaves the mode absent rather than
    // defaulting to infra.
    if (mode == "0" || mode == "1")
      ap.mode = mode == "1" ? 1 : 0;
    ap.security = ReadNumber(v.value(indexed("ap_security", i))).value_or(0);
    list.append(ap);
  }
  return list;
}

QByteArray CgiSetQuery(bool k8, const CgiWifiChoice &c, const WebTarget &target)
{
  QByteArray q = k8 ? "/cgi-bin/set_wifi.cgi?enable=" : "/set_wifi.cgi?enable=";
  q += c.enable ? "1" : "0";
  q += "&ssid=" + ClientValue(c.ssid);
  // Ends in an open "wpa_psk=" on purpose: the WEP branch leaves it empty, the other branch
  // appends the passphrase straight after it. Nothing may come between.
  const QByteArray tail = "&channel=5&mode=" + QByteArray::number(c.mode == 1 ? 1 : 0) + "&wpa_psk=";
  if (c.security == 1) {
    q += "&encrypt=1&defkey=" + QByteArray::number(c.defKey);
    for (int k = 0; k < 4; ++k)
      q += "&key" + QByteArray::number(k + 1) + '=' + ClientValue(c.keys[k]);
    q += "&authtype=" + QByteArray::number(c.authType) + "&keyformat=" + QByteArray::number(c.keyFormat);
    for (int k = 0; k < 4; ++k)
      q += "&key" + QByteArray::number(k + 1) + "_bits=" + QByteArray::number(c.keyBits[k]);
    q += tail;
  } else {
    // Outside WEP the key parameters are still named but left empty, so both branches send the
    // same set of parameter names.
    q += "&encrypt=" + QByteArray::number(c.security) +
         "&defkey=&key1=&key2=&key3=&key4=&authtype=&keyformat=&key1_bits=&key2_bits=&key3_bits=&key4_bits=" +
         tail + ClientValue(c.wpaPsk);
  }
  // The two families differ in the names of the credential parameters as well as in the path. The
  // account is held as code-page bytes, so the byte overload of ClientValue re-encodes it.
  if (k8)
    q += "&loginuse=" + ClientValue(target.user) + "&loginpas=" + ClientValue(target.password);
  else
    q += "&user=" + ClientValue(target.user) + "&pwd=" + ClientValue(target.password);
  return q;
}

// ---- K5

K5WifiSettings ReadK5Attributes(const QList<QByteArray> &lines)
{
  // The lines are joined again because the pair reader takes one text. K5 names are looked up with
  // a trailing space, which is part of the key.
  const PairIndex v(ReplyPairs(lines.join("\r\n")));
  K5WifiSettings s;
  for (int k = 0; k < 4; ++k)
    s.keys[k] = QuotedText(v.value("wkd" + QByteArray::number(k + 1) + ' '));
  s.ssid = QuotedText(v.value("ssid "));
  s.linkMode = v.value("wkmode ").contains("Ad-Hoc") ? 1 : 0;
  // The camera's slot counts from 1: "3" becomes 2. A missing or unreadable value counts as 0 and
  // becomes -1, which the range check drops, so keySlot stays absent.
  const int slot = ReadNumber(QuotedText(v.value("wepid "))).value_or(0) - 1;
  if (slot >= 0 && slot <= 3)
    s.keySlot = slot;
  const QByteArray cipher = v.value("wpatype ");
  // An absent cipher must leave encryption absent; only a reported one without "AES" reads as
  // TKIP.
  if (!cipher.isEmpty())
    s.encryption = cipher.contains("AES") ? 1 : 0;
  s.security = ReadNumber(QuotedText(v.value("wifistatus ")));
  s.keyType = v.value("wktype ").contains('1') ? 1 : 0;
  return s;
}

QList<K5AccessPoint> ReadK5Scan(const QList<QByteArray> &lines)
{
  const PairIndex v(ReplyPairs(lines.join("\r\n")));
  QList<K5AccessPoint> list;
  const std::optional<int> count = ReadNumber(QuotedText(v.value("access_points ")));
  if (!count || *count <= 0 || *count == 9999)
    return list;
  const int n = qMin(*count, kMaxAccessPoints);
  list.reserve(n);
  for (int i = 0; i < n; ++i) {
    K5AccessPoint ap;
    ap.ssid = QuotedText(v.value(indexed("essid", i, " ")));
    const QByteArray enc = v.value(indexed("enc", i, " "));
    // The first match wins, so a value naming both TKIP and AES reads as TKIP. A cipher alone says
    // nothing about security; that is left to the auth value below.
    if (enc.contains("WEP"))
      ap.security = 2;
    else if (enc.contains("TKIP"))
      ap.encryption = 0;
    else if (enc.contains("AES"))
      ap.encryption = 1;
    else if (enc.contains("NONE"))
      ap.security = 0;
    const QByteArray auth = v.value(indexed("auth", i, " "));
    // Runs after the enc value and overrides the security it set. "WPA2-PSK" must be tested first
    // because it also contains "WPA".
    if (auth.contains("WPA2-PSK"))
      ap.security = 4;
    else if (auth.contains("WPA"))
      ap.security = 3;
    list.append(ap);
  }
  return list;
}

QByteArray K5SetLine(const K5WifiChoice &c)
{
  QByteArray auth = "0", key, enc = "0";
  if (c.security >= 1 && c.security <= 4) {
    // Both WEP lengths share one auth number: security 1 and 2 send 1, 3 sends 2 and 4 sends 3.
    // Security 0, or a value out of range, keeps the defaults above and sends an empty key.
    auth = QByteArray::number(c.security <= 2 ? 1 : c.security - 1);
    key = RawValue(c.key);
    enc = QByteArray::number(c.encryption == 1 ? 1 : 0);
  }
  return "GET /cgi-bin/hi3510/param.cgi?cmd=setwirelessattr&-wf_ssid=" + RawValue(c.ssid) +
         "&-wf_enable=" + (c.enable ? "1" : "0") + "&-wf_auth=" + auth + "&-wf_key=" + key +
         "&-wf_enc=" + enc + "&-wf_mode=0 HTTP/1.1";
}

// ---- W4

namespace {

// Cameras put an SSID's bytes into their documents as they are, control characters included,
// which XML 1.0 forbids (all of C0 but TAB, LF and CR): the reader would refuse the whole
// document. Each such character stands in for itself as one of the 32 noncharacters
// U+FDD0..U+FDEF (which no camera's text holds) while the document is read, and is given back
// in the texts read.
constexpr char16_t kControlStandIn = 0xFDD0;

bool forbiddenInXml(char16_t c)
{
  return c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
}

QString controlsStoodIn(QString text)
{
  for (QChar &c : text)
    if (forbiddenInXml(c.unicode()))
      c = QChar(char16_t(kControlStandIn + c.unicode()));
  return text;
}

QString controlsGivenBack(QString text)
{
  for (QChar &c : text) {
    const char16_t u = c.unicode();
    if (u >= kControlStandIn && u < kControlStandIn + 0x20 && forbiddenInXml(char16_t(u - kControlStandIn)))
      c = QChar(char16_t(u - kControlStandIn));
  }
  return text;
}

// Walks the children of the document element; false on bad XML. QXmlStreamReader neither
// loads external entities nor recurses, and caps entity expansion.
template <typename F> bool forEachTopChild(const QByteArray &xml, F &&f)
{
  // Deeper documents are not settings; refusing them keeps time and memory bounded.
  constexpr int kMaxDepth = 64;
  if (xml.trimmed().isEmpty())
    return true;
  // Replies are code-page text like every other reply: decoded first, the reader sees
  // characters and no encoding declaration can make it read the bytes otherwise. Control
  // bytes are single bytes in every code page, so each decodes to its own character.
  QXmlStreamReader r(controlsStoodIn(FromAnsi(xml)));
  int depth = 0;
  QString name, text;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      if (++depth > kMaxDepth)
        return false;
      if (depth == 2) {
        name = r.name().toString();
        text.clear();
      }
    } else if (r.isCharacters() && depth >= 2) {
      text += r.text();
    } else if (r.isEndElement()) {
      if (depth == 2)
        f(name, controlsGivenBack(text));
      --depth;
    }
  }
  if (r.error() == QXmlStreamReader::PrematureEndOfDocumentError && depth == 0)
    return true; // no document element at all
  return !r.hasError();
}

} // namespace

bool ReadW4Settings(const QByteArray &xml, W4WifiSettings &s)
{
  const std::pair<const char *, QByteArray W4WifiSettings::*> fields[] = {
      {"network", &W4WifiSettings::network}, {"mode", &W4WifiSettings::mode},
      {"country", &W4WifiSettings::country}, {"channel", &W4WifiSettings::channel},
      {"rate", &W4WifiSettings::rate},       {"ssid", &W4WifiSettings::ssid},
      {"auth", &W4WifiSettings::auth},       {"encry", &W4WifiSettings::encry},
      {"webid", &W4WifiSettings::webid},     {"wpakey", &W4WifiSettings::wpakey},
      {"signal", &W4WifiSettings::signal},   {"bitrate", &W4WifiSettings::bitrate},
      {"linked", &W4WifiSettings::linked},   {"status", &W4WifiSettings::status}};
  // Filled apart from s, so bad XML leaves the caller's settings untouched. On success s is
  // replaced whole: elements the document lacks become empty, and of repeated elements the last
  // wins.
  W4WifiSettings read;
  const bool ok = forEachTopChild(xml, [&](const QString &name, const QString &text) {
    const QByteArray value = ToAnsi(text);
    for (const auto &[n, member] : fields)
      if (name == QLatin1StringView(n))
        read.*member = value;
    for (int k = 0; k < 4; ++k)
      if (name == QStringLiteral("webkey_%1").arg(k + 1))
        read.webkeys[k] = value;
  });
  if (ok)
    s = read;
  return ok;
}

bool ReadW4ApListText(const QByteArray &xml, QByteArray &listText)
{
  QByteArray last;
  const bool ok = forEachTopChild(xml, [&](const QString &name, const QString &text) {
    if (name == u"AP" && !text.isEmpty())
      last = ToAnsi(text);
  });
  // A well-formed document without a filled AP clears listText; bad XML leaves it as it was.
  if (ok)
    listText = last;
  return ok;
}

QList<W4AccessPoint> ReadW4ApList(const QByteArray &listText)
{
  QList<W4AccessPoint> list;
  for (QByteArray line : splitLines(listText)) {
    if (list.size() >= kMaxAccessPoints)
      break;
    line.replace('\t', '|');
    const QList<QByteArray> parts = line.split('|');
    W4AccessPoint ap;
    // A line without "|" adds an empty row, so rows and lines stay aligned; a field counts
    // only when a "|" closes it.
    if (parts.size() > 1) {
      ap.ssid = parts.first();
      ap.fields = parts.mid(1, parts.size() - 2);
      ap.signal = parts.value(4);
    }
    list.append(ap);
  }
  return list;
}

std::optional<int> SignalOf(const W4AccessPoint &ap)
{
  return ReadNumber(ap.signal);
}

QByteArray W4SetLine(const W4WifiChoice &c)
{
  // White space around the SSID is removed, while the keys go out as typed. The result is a
  // request line without its line break.
  QByteArray q = "GET /cgi-bin/wireless.cgi?network=" + QByteArray::number(c.network) +
                 "&mode=" + QByteArray::number(c.mode) +
                 "&country=2&channel=" + QByteArray::number(c.channel) +
                 "&rate=" + QByteArray::number(c.rate) + "&ssid=" + RawValue(c.ssid.trimmed()) +
                 "&auth=" + QByteArray::number(c.auth) + "&encry=" + QByteArray::number(c.encry) +
                 "&wpakey=" + RawValue(c.wpakey);
  for (int k = 0; k < 4; ++k)
    q += "&webkey_" + QByteArray::number(k + 1) + '=' + RawValue(c.webkeys[k]);
  return q + " HTTP/1.1";
}

// ---- K9

K9WifiSettings ReadK9Settings(const QByteArray &text)
{
  const std::pair<const char *, QByteArray K9WifiSettings::*> names[] = {
      {"-ssid", &K9WifiSettings::ssid},
      {"-enable", &K9WifiSettings::enable},
      {"-authmode", &K9WifiSettings::authmode},
      {"-encryptype", &K9WifiSettings::encryptype},
      {"-key", &K9WifiSettings::key},
      {"-wepen", &K9WifiSettings::wepen},
      {"-dhcpen", &K9WifiSettings::dhcpen},
      {"-svrip", &K9WifiSettings::svrip},
      {"-netmask", &K9WifiSettings::netmask},
      {"-gateway", &K9WifiSettings::gateway},
      {"-mac", &K9WifiSettings::mac}};
  K9WifiSettings s;
  for (const QByteArray &line : splitLines(text)) {
    for (const auto &[name, member] : names) {
      const qsizetype at = line.indexOf(name);
      if (at >= 0)
        s.*member = line.mid(at + static_cast<qsizetype>(qstrlen(name)) + 1);
    }
  }
  return s;
}

K9AccessPoint K9AccessPointOf(const QByteArray &line)
{
  const QList<QByteArray> f = line.split(',');
  // A short line gives empty values for the fields it lacks, and fields past the sixth are
  // ignored.
  auto at = [&](int i) { return i < f.size() ? f[i] : QByteArray(); };
  return {at(0), at(1), at(2), at(3), at(4), at(5)};
}

std::optional<QList<K9AccessPoint>> ReadK9Scan(const QByteArray &chunk)
{
  if (!Passes(chunk, Status::Ok11))
    return std::nullopt;
  const qsizetype at = chunk.indexOf("no-cache");
  if (at < 0)
    return std::nullopt;
  // 8 is the length of "no-cache"; everything before and including it is header text and is cut
  // off.
  QByteArray text = chunk.mid(at + 8).trimmed();
  text.replace(Status::Unavailable11, "");
  QList<K9AccessPoint> list;
  for (const QByteArray &line : splitLines(text)) {
    // Counts the access points kept, not the lines seen, so dropped lines do not use up the cap.
    if (list.size() >= kMaxAccessPoints)
      break;
    // An access point's line is its SSID, a comma and its fields; others (headers, blank
    // lines) are no access points.
    const qsizetype comma = line.indexOf(',');
    if (comma <= 0)
      continue;
    list.append(K9AccessPointOf(line));
  }
  return list;
}

std::optional<int> SignalOf(const K9AccessPoint &ap)
{
  return ReadNumber(ap.quality);
}

std::pair<QByteArray, QByteArray> K9SecurityOf(const K9AccessPoint &ap)
{
  if (ap.encrypted != "1")
    return {};
  // Unknown or missing numbers fall through to the last choice: wpa "1" with cipher "2" gives
  // WPAPSK and AES.
  const QByteArray auth = ap.wpa == "0" ? "WEP" : ap.wpa == "1" ? "WPAPSK" : "WPA2PSK";
  const QByteArray enc = ap.cipher == "0" ? "WEPAUTO" : ap.cipher == "1" ? "TKIP" : "AES";
  return {auth, enc};
}

QByteArray K9SaveBody(const K9WifiChoice &c)
{
  // The QByteArray fields are encoded as they are; the user's Unicode texts pass through the code
  // page first.
  return "authmode=" + EncodeQueryValue(c.authmode) + "&encryptype=" + EncodeQueryValue(c.encryptype) +
         "&enable=" + (c.enable ? "1" : "0") + "&ssid=" + RawValue(c.ssid) + "&key=" + RawValue(c.key) +
         "&dhcpen=" + (c.dhcp ? "1" : "0") + "&svrip=" + RawValue(c.ip) + "&netmask=" + RawValue(c.netmask) +
         "&gateway=" + RawValue(c.gateway) + "&mac=" + EncodeQueryValue(c.mac);
}

bool K9SaveAccepted(const QByteArray &chunk)
{
  // One final line break does not hide the "OK", but a blank line after it does, as do trailing
  // spaces or lower case.
  const QList<QByteArray> lines = splitLines(chunk);
  return !lines.isEmpty() && lines.last() == "OK";
}
