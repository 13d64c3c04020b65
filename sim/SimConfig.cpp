#include "sim/SimConfig.h"

#include "sim/SimBytes.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Generation refuses more than this many cameras; a bound on the loop, far above any test LAN.
constexpr int kMaxGenerated = 10000;

// Keys accepted for every family. readCamera refuses a key found neither here nor in ownKeys(), so
// a new setting needs its name in one of the two as well as a line that reads it.
const QStringList kCommonKeys{u"family"_s,       u"name"_s,       u"ip"_s,     u"mask"_s, u"gateway"_s,
                              u"dns1"_s,         u"dns2"_s,       u"port"_s,   u"dhcp"_s, u"ddnsUser"_s,
                              u"ddnsPassword"_s, u"ddnsServer"_s, u"version"_s};

// ONVIF cameras found at one place that report another.
const QStringList kOnvifPlacementKeys{
    u"reportedIp"_s, u"servicePort"_s,   u"secondIp"_s,      u"extraAddresses"_s,    u"ipv6Gateways"_s,
    u"ipv6Dns"_s,    u"listZeroDns"_s,   u"closeAfterSet"_s, u"endpointReference"_s, u"media2"_s,
    u"snapshot"_s,   u"snapshotBasic"_s, u"mediaHost"_s};

QStringList ownKeys(SimFamily family)
{
  switch (family) {
  case SimFamily::K9:
    return {u"mac"_s, u"sn"_s, u"password"_s, u"replyTo"_s};
  case SimFamily::W:
    return {u"deviceId"_s, u"user"_s, u"password"_s, u"short"_s, u"replyTo"_s};
  case SimFamily::K5:
    return {u"deviceId"_s, u"mac"_s,     u"user"_s,       u"password"_s,
            u"model"_s,    u"dnsMode"_s, u"ddnsEnable"_s, u"ddnsPort"_s};
  case SimFamily::W4:
    return {u"mac"_s, u"user"_s, u"password"_s, u"replyTo"_s};
  case SimFamily::K8:
    return {u"mac"_s,        u"sn"_s,       u"dataPort"_s,     u"multiPort"_s,  u"ddnsPort"_s,
            u"webVersion"_s, u"ddnsHost"_s, u"ddnsInterval"_s, u"resolution"_s, u"searchResult"_s};
  case SimFamily::ONVIF:
    return {u"uuid"_s,         u"mac"_s,          u"user"_s,
            u"password"_s,     u"model"_s,        u"sn"_s,
            u"manufacturer"_s, u"hardwareId"_s,   u"location"_s,
            u"hostname"_s,     u"dnsFromDhcp"_s,  u"rtspPort"_s,
            u"types"_s,        u"xaddrs"_s,       u"auth"_s,
            u"fixedName"_s,    u"rebootNeeded"_s, u"hello"_s,
            u"silent"_s,       u"soapFault"_s,    u"clockOffsetHours"_s,
            u"lateReplyMs"_s,  u"digest"_s,       u"cloned"_s,
            u"hardware"_s};
  }
  return {};
}

// Declared ahead because isUuid() uses it before its definition.
bool isHex(const QString &text, qsizetype digits);

// The config key that holds the camera's ID.
QString idKey(SimFamily family)
{
  // CheckSetup uses this too, so the message about a missing ID names the key the user has to
  // write: 'mac' for K9, W4 and K8.
  if (family == SimFamily::ONVIF)
    return u"uuid"_s;
  return family == SimFamily::W || family == SimFamily::K5 ? u"deviceId"_s : u"mac"_s;
}

// 8-4-4-4-12 hex digits.
bool isUuid(const QString &text)
{
  // split() keeps empty parts, so a leading, trailing or doubled hyphen gives a wrong count or a
  // part of the wrong length. The count must be tested before the loop, which indexes parts 0 to
  // 4.
  const QStringList parts = text.split(u'-');
  static constexpr qsizetype kWidths[] = {8, 4, 4, 4, 12};
  if (parts.size() != 5)
    return false;
  for (qsizetype i = 0; i < 5; ++i)
    if (!isHex(parts[i], kWidths[i]))
      return false;
  return true;
}

// Letters, digits and hyphens in dot-separated labels of 1..63, as a host name must be.
bool isHostname(const QString &text)
{
  if (text.isEmpty() || text.size() > 253)
    return false;
  // An empty part is kept by split(), so "cam..lan" and a name ending in a dot both produce an
  // empty label and are refused.
  for (const QString &label : text.split(u'.')) {
    if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-'))
      return false;
    for (QChar c : label)
      if (!(c.isDigit() || c == u'-' || (c.unicode() < 0x80 && c.isLetter())))
        return false;
  }
  return true;
}

// A mask whose one bits are all in front: it has a prefix length.
bool isContiguousMask(const QString &mask)
{
  const quint32 m = QHostAddress(mask).toIPv4Address();
  return (~m & (~m + 1)) == 0;
}

template <typename E> using Choice = std::pair<const char *, E>;

// Looks the key's word up in a fixed table and returns an error text, empty when fine. A missing
// key is fine and leaves out at its default. A value that is not a text reads as an empty one,
// matches no name and gets the error. Names are compared with case. They are gathered while
// passing the entries that do not match, so when the error is built the list is complete.
template <typename E, std::size_t N>
QString readChoice(const QJsonObject &o, const QString &key, const Choice<E> (&choices)[N], E &out)
{
  const QJsonValue v = o.value(key);
  if (v.isUndefined())
    return {};
  QStringList names;
  for (const auto &[name, value] : choices) {
    if (v.toString() == QLatin1StringView(name)) {
      out = value;
      return {};
    }
    names.append(QLatin1StringView(name));
  }
  return u"'%1' must be one of %2"_s.arg(key, names.join(u", "_s));
}

// Callers rely on the exact length: ParseW4Key cuts the text into pairs without testing it again.
bool isHex(const QString &text, qsizetype digits)
{
  if (text.size() != digits)
    return false;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
      return false;
  }
  return true;
}

using TextField = std::pair<const char *, const QString *>;

// toLatin1() replaces characters it cannot hold, so anything beyond ASCII is turned away first and
// MacDigits() sees the text just as it was written.
bool isMacText(const QString &text)
{
  for (QChar c : text)
    if (c.unicode() > 0x7F)
      return false;
  return !SimBytes::MacDigits(text.toLatin1()).isEmpty();
}

// Tabs and line ends count as control characters; blanks and non-ASCII letters do not, so callers
// that must refuse a blank test for it themselves.
bool hasControl(const QString &text)
{
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
      return true;
  return false;
}

// Counts bytes, not characters: a name of eleven "é" is 22 bytes and does not fit the 21 of a W
// camera. A text that fills the field exactly passes. The argument what goes into the message as
// given, so callers add the quotes.
QString checkUtf8Width(const QString &what, const QString &text, qsizetype width)
{
  const qsizetype size = text.toUtf8().size();
  if (size > width)
    return u"%1 is %2 bytes in UTF-8, the field holds %3"_s.arg(what).arg(size).arg(width);
  return {};
}

// The "digest" object of an ONVIF camera: {"offers": [{"algorithm", "qop", "userhash"}...],
// "lines": "one" or "each"}; returns the error text, empty when fine.
QString readDigest(const QJsonValue &v, DigestSetup &out)
{
  if (v.isUndefined())
    return {};
  QString shape =
      u"'digest' must be {\"offers\": [{\"algorithm\", \"qop\", \"userhash\"}...], \"lines\": \"one\" or \"each\"}"_s;
  if (!v.isObject())
    return shape;
  const QJsonObject o = v.toObject();
  for (auto it = o.begin(); it != o.end(); ++it)
    if (it.key() != u"offers"_s && it.key() != u"lines"_s)
      return shape;
  static constexpr Choice<bool> kLines[] = {{"one", false}, {"each", true}};
  if (QString why = readChoice(o, u"lines"_s, kLines, out.linePerChallenge); !why.isEmpty())
    return why;
  const QJsonValue offers = o.value(u"offers"_s);
  if (offers.isUndefined())
    return {};
  if (!offers.isArray() || offers.toArray().isEmpty())
    return u"'digest' 'offers' must be a list of one or more challenges"_s;
  static constexpr Choice<DigestOffer::Algorithm> kAlgorithms[] = {
      {"MD5", DigestOffer::Algorithm::Md5},
      {"MD5-sess", DigestOffer::Algorithm::Md5Sess},
      {"SHA-256", DigestOffer::Algorithm::Sha256},
      {"SHA-256-sess", DigestOffer::Algorithm::Sha256Sess},
      {"SHA-512-256", DigestOffer::Algorithm::Sha512_256}};
  static constexpr Choice<DigestOffer::Qop> kQops[] = {{"auth", DigestOffer::Qop::Auth},
                                                       {"auth-int", DigestOffer::Qop::AuthInt},
                                                       {"auth,auth-int", DigestOffer::Qop::Both},
                                                       {"none", DigestOffer::Qop::None}};
  out.offers.clear();
  for (const QJsonValue item : offers.toArray()) {
    const QJsonObject offer = item.toObject();
    DigestOffer d;
    for (auto it = offer.begin(); it != offer.end(); ++it)
      if (it.key() != u"algorithm"_s && it.key() != u"qop"_s && it.key() != u"userhash"_s)
        return shape;
    if (QString why = readChoice(offer, u"algorithm"_s, kAlgorithms, d.algorithm); !why.isEmpty())
      return why;
    if (QString why = readChoice(offer, u"qop"_s, kQops, d.qop); !why.isEmpty())
      return why;
    const QJsonValue userhash = offer.value(u"userhash"_s);
    if (!userhash.isUndefined() && !userhash.isBool())
      return u"'userhash' must be true or false"_s;
    d.userhash = userhash.toBool();
    out.offers.append(d);
  }
  return {};
}

// Reads one camera object into setup; returns the error text, empty when fine.
QString readCamera(const QJsonObject &o, CameraSetup &setup)
{
  const QString familyCode = o.value(u"family"_s).toString();
  const std::optional<SimFamily> family = SimFamilyFromCode(familyCode);
  if (!family)
    return u"unknown family '%1'"_s.arg(familyCode);
  setup = DefaultSetup(*family);
  const QStringList own = ownKeys(*family);
  for (auto it = o.begin(); it != o.end(); ++it)
    if (!kCommonKeys.contains(it.key()) && !own.contains(it.key()) &&
        !(*family == SimFamily::ONVIF && kOnvifPlacementKeys.contains(it.key())))
      return u"unknown key '%1' for family %2"_s.arg(it.key(), familyCode);

  QString error;
  auto text = [&](const QString &key, QString &out) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined())
      return;
    if (!v.isString() && error.isEmpty())
      error = u"'%1' must be a text"_s.arg(key);
    out = v.toString();
  };
  auto flag = [&](const QString &key, bool &out) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined())
      return;
    if (!v.isBool() && error.isEmpty())
      error = u"'%1' must be true or false"_s.arg(key);
    out = v.toBool();
  };
  text(idKey(*family), setup.id);
  if (*family == SimFamily::K5 || *family == SimFamily::ONVIF)
    text(u"mac"_s, setup.mac);
  text(u"name"_s, setup.name);
  text(u"ip"_s, setup.ip);
  text(u"mask"_s, setup.mask);
  text(u"gateway"_s, setup.gateway);
  text(u"dns1"_s, setup.dns1);
  text(u"dns2"_s, setup.dns2);
  text(u"ddnsUser"_s, setup.ddnsUser);
  text(u"ddnsPassword"_s, setup.ddnsPassword);
  text(u"ddnsServer"_s, setup.ddnsServer);
  text(u"sn"_s, setup.serial);
  text(u"version"_s, setup.version);
  text(u"user"_s, setup.user);
  text(u"password"_s, setup.password);
  flag(u"dhcp"_s, setup.dhcp);
  text(u"model"_s, setup.model);
  text(u"webVersion"_s, setup.webVersion);
  text(u"ddnsHost"_s, setup.ddnsHost);
  flag(u"short"_s, setup.shortReply);
  flag(u"ddnsEnable"_s, setup.ddnsEnable);
  auto number = [&](const QString &key, quint16 &out) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined())
      return;
    const double n = v.toDouble(-1);
    if ((!v.isDouble() || n != static_cast<int>(n) || n < 0 || n > 65535) && error.isEmpty())
      error = u"'%1' must be an integer 0..65535"_s.arg(key);
    out = static_cast<quint16>(n);
  };
  number(u"port"_s, setup.httpPort);
  number(u"dnsMode"_s, setup.dnsMode);
  number(u"ddnsPort"_s, setup.ddnsPort);
  number(u"dataPort"_s, setup.dataPort);
  number(u"multiPort"_s, setup.multiPort);
  number(u"ddnsInterval"_s, setup.ddnsInterval);
  number(u"resolution"_s, setup.resolution);
  number(u"searchResult"_s, setup.searchResult);
  static constexpr Choice<CameraSetup::ReplyTo> kReplyTo[] = {{"sender", CameraSetup::ReplyTo::Sender},
                                                              {"broadcast", CameraSetup::ReplyTo::Broadcast}};
  if (const QString why = readChoice(o, u"replyTo"_s, kReplyTo, setup.replyTo);
      error.isEmpty() && !why.isEmpty())
    error = why;
  if (*family == SimFamily::ONVIF) {
    OnvifSetup &on = setup.onvif;
    text(u"manufacturer"_s, on.manufacturer);
    text(u"hardwareId"_s, on.hardwareId);
    if (o.contains(u"hardware"_s)) {
      QString hardware;
      text(u"hardware"_s, hardware);
      on.hardwareScope = hardware;
    }
    text(u"location"_s, on.location);
    text(u"hostname"_s, on.hostname);
    text(u"soapFault"_s, on.soapFault);
    flag(u"dnsFromDhcp"_s, on.dnsFromDhcp);
    flag(u"fixedName"_s, on.fixedName);
    flag(u"rebootNeeded"_s, on.rebootNeeded);
    flag(u"hello"_s, on.hello);
    flag(u"cloned"_s, on.cloned);
    flag(u"silent"_s, on.silent);
    number(u"rtspPort"_s, on.rtspPort);
    quint16 late = 0;
    number(u"lateReplyMs"_s, late);
    on.lateReplyMs = late;
    if (const QJsonValue v = o.value(u"clockOffsetHours"_s); !v.isUndefined()) {
      // Any number of hours, fractions too (zones of half an hour), up to a century either way.
      if (!v.isDouble() || qAbs(v.toDouble()) > 24.0 * 36525)
        return u"'clockOffsetHours' must be a number of hours"_s;
      on.clockOffsetSeconds = qRound64(v.toDouble() * 3600);
    }
    text(u"reportedIp"_s, on.reportedIp);
    number(u"servicePort"_s, on.servicePort);
    text(u"secondIp"_s, on.secondIp);
    flag(u"listZeroDns"_s, on.listZeroDns);
    flag(u"closeAfterSet"_s, on.closeAfterSet);
    flag(u"endpointReference"_s, on.endpointReference);
    flag(u"media2"_s, on.media2);
    flag(u"snapshot"_s, on.snapshot);
    flag(u"snapshotBasic"_s, on.snapshotBasic);
    text(u"mediaHost"_s, on.mediaHost);
    for (const auto &[key, list] :
         {std::pair{u"extraAddresses"_s, &on.extraAddresses}, std::pair{u"ipv6Gateways"_s, &on.ipv6Gateways},
          std::pair{u"ipv6Dns"_s, &on.ipv6Dns}}) {
      const QJsonValue v = o.value(key);
      if (v.isUndefined())
        continue;
      if (!v.isArray() && error.isEmpty())
        error = u"'%1' must be a list of texts"_s.arg(key);
      for (const QJsonValue item : v.toArray()) {
        if (!item.isString() && error.isEmpty())
          error = u"'%1' must be a list of texts"_s.arg(key);
        list->append(item.toString());
      }
    }
    static constexpr Choice<OnvifSetup::Types> kTypes[] = {
        {"both", OnvifSetup::Types::Both},
        {"NetworkVideoTransmitter", OnvifSetup::Types::TransmitterOnly},
        {"Device", OnvifSetup::Types::DeviceOnly}};
    static constexpr Choice<OnvifSetup::XAddrs> kXAddrs[] = {
        {"ipv4", OnvifSetup::XAddrs::IPv4},
        {"hostname-first", OnvifSetup::XAddrs::HostnameFirst},
        {"ipv6-first", OnvifSetup::XAddrs::IPv6First}};
    static constexpr Choice<OnvifSetup::Auth> kAuth[] = {{"ws-security", OnvifSetup::Auth::WsSecurity},
                                                         {"http-digest", OnvifSetup::Auth::HttpDigest},
                                                         {"both", OnvifSetup::Auth::Both}};
    for (const QString &why :
         {readChoice(o, u"types"_s, kTypes, on.types), readChoice(o, u"xaddrs"_s, kXAddrs, on.xaddrs),
          readChoice(o, u"auth"_s, kAuth, on.auth), readDigest(o.value(u"digest"_s), on.digest)})
      if (error.isEmpty() && !why.isEmpty())
        error = why;
  }
  if (!error.isEmpty())
    return error;
  return CheckSetup(setup);
}

} // namespace

// The starting point for both configured and generated cameras. A field no case sets keeps the
// initial value from CameraSetup. No case sets an ID, so it has to come from the config or from
// GenerateCameras.
CameraSetup DefaultSetup(SimFamily family)
{
  CameraSetup setup;
  setup.family = family;
  switch (family) {
  case SimFamily::K9:
    setup.version = u"1.0.0"_s;
    setup.password = u"admin"_s;
    break;
  case SimFamily::W:
    setup.version = u"1.0.0.0:1.0.0.0"_s;
    setup.user = u"admin"_s;
    break;
  case SimFamily::K5:
    setup.version = u"V1.0.0"_s;
    setup.model = u"K5-SIM"_s;
    setup.user = u"admin"_s;
    setup.password = u"admin"_s;
    break;
  case SimFamily::W4:
    setup.version = u"V1.0.0"_s;
    setup.user = u"admin"_s;
    setup.password = u"admin"_s;
    break;
  case SimFamily::K8:
    setup.version = u"V1.0.0"_s;
    setup.webVersion = u"W1.0.0"_s;
    // Fourteen digits, because CheckSetup accepts no other length for K8 and a config without 'sn'
    // still has to pass.
    setup.serial = u"00000000000000"_s;
    setup.dataPort = 5000;
    setup.multiPort = 5001;
    setup.ddnsInterval = 60;
    break;
  case SimFamily::ONVIF:
    setup.version = u"1.0.0"_s;
    setup.model = u"SIM-IPC"_s;
    setup.serial = u"SIM0000000000"_s;
    // This is the pattern GenerateCameras uses for ONVIF with the number 0. Generated cameras
    // count from 1, so none of them gets this MAC.
    setup.mac = u"02:53:49:4F:00:00"_s;
    setup.user = u"admin"_s;
    setup.password = u"admin"_s;
    break;
  }
  return setup;
}

// Two hex digits make one byte, first pair first: a text starting with "0A1B" gives key[0] = 10
// and key[1] = 27. Upper and lower case both work; separators do not, since the text must be
// exactly 16 hex digits. Because isHex() has passed, toUInt() cannot fail and its success flag is
// not asked for.
std::optional<std::array<quint8, 8>> ParseW4Key(const QString &text)
{
  if (!isHex(text, 16))
    return std::nullopt;
  std::array<quint8, 8> key{};
  for (std::size_t i = 0; i < key.size(); ++i)
    key[i] = static_cast<quint8>(text.mid(static_cast<qsizetype>(i) * 2, 2).toUInt(nullptr, 16));
  return key;
}

std::optional<std::array<quint8, 8>> ParseWVersion(const QString &text)
{
  const QStringList halves = text.split(u':');
  if (halves.size() != 2)
    return std::nullopt;
  std::array<quint8, 8> out{};
  std::size_t at = 0;
  for (int h = 0; h < 2; ++h) {
    if (!SimBytes::IsIPv4(QStringView(halves[h])))
      return std::nullopt;
    const QStringList parts = halves[h].split(u'.');
    for (int i = 0; i < 4; ++i)
      out[at++] = static_cast<quint8>(parts[i].toUInt());
  }
  return out;
}

QString CheckSetup(const CameraSetup &setup)
{
  if (setup.id.isEmpty())
    return u"'%1' is missing"_s.arg(idKey(setup.family));
  const std::pair<const char *, const QString *> addresses[] = {{"ip", &setup.ip},
                                                                {"mask", &setup.mask},
                                                                {"gateway", &setup.gateway},
                                                                {"dns1", &setup.dns1},
                                                                {"dns2", &setup.dns2}};
  for (const auto &[key, value] : addresses)
    if (!SimBytes::IsIPv4(QStringView(*value)))
      return u"'%1' is not an IPv4 address: '%2'"_s.arg(QLatin1StringView(key), *value);
  if (setup.httpPort == 0)
    return u"'port' must be 1..65535"_s;

  switch (setup.family) {
  case SimFamily::K9:
    // Each value travels on one "-key value" line.
    for (const auto &[key, value] : {std::pair{"mac", &setup.id},
                                     {"name", &setup.name},
                                     {"sn", &setup.serial},
                                     {"version", &setup.version},
                                     {"ddnsUser", &setup.ddnsUser},
                                     {"ddnsPassword", &setup.ddnsPassword},
                                     {"ddnsServer", &setup.ddnsServer},
                                     {"password", &setup.password}})
      if (hasControl(*value))
        return u"'%1' holds a control character"_s.arg(QLatin1StringView(key));
    break;
  case SimFamily::W: {
    for (QChar c : setup.id)
      if (c.unicode() <= 0x20 || c.unicode() >= 0x7F)
        return u"'deviceId' must be printable ASCII: '%1'"_s.arg(setup.id);
    const std::tuple<const char *, const QString *, qsizetype> fields[] = {
        {"deviceId", &setup.id, 13},       {"name", &setup.name, 21}, {"ddnsServer", &setup.ddnsServer, 65},
        {"ddnsUser", &setup.ddnsUser, 65}, {"user", &setup.user, 13}, {"password", &setup.password, 13}};
    for (const auto &[key, value, width] : fields)
      if (QString e = checkUtf8Width(u"'%1'"_s.arg(QLatin1StringView(key)), *value, width); !e.isEmpty())
        return e;
    if (!ParseWVersion(setup.version))
      return u"'version' must look like 1.2.3.4:5.6.7.8, not '%1'"_s.arg(setup.version);
    break;
  }
  case SimFamily::K5: {
    if (!isMacText(setup.mac))
      return u"'mac' must be 12 hex digits, with or without separators: '%1'"_s.arg(setup.mac);
    for (const auto &[key, value] : std::initializer_list<TextField>{{"deviceId", &setup.id},
                                                                     {"name", &setup.name},
                                                                     {"model", &setup.model},
                                                                     {"version", &setup.version},
                                                                     {"password", &setup.password}})
      if (hasControl(*value))
        return u"'%1' holds a control character"_s.arg(QLatin1StringView(key));
    // These travel as one blank-separated value of a command (or before the ":" of the login).
    for (const auto &[key, value] : std::initializer_list<TextField>{{"deviceId", &setup.id},
                                                                     {"user", &setup.user},
                                                                     {"ddnsUser", &setup.ddnsUser},
                                                                     {"ddnsPassword", &setup.ddnsPassword},
                                                                     {"ddnsServer", &setup.ddnsServer}})
      if (hasControl(*value) || value->contains(u' ') || (value == &setup.user && value->contains(u':')))
        return u"'%1' holds a blank, a control character or (user) a colon"_s.arg(QLatin1StringView(key));
    break;
  }
  case SimFamily::W4:
    // Every value is one field of a comma text; only the password is taken by position.
    for (const auto &[key, value] : std::initializer_list<TextField>{{"mac", &setup.id},
                                                                     {"name", &setup.name},
                                                                     {"user", &setup.user},
                                                                     {"version", &setup.version},
                                                                     {"ddnsUser", &setup.ddnsUser},
                                                                     {"ddnsPassword", &setup.ddnsPassword},
                                                                     {"ddnsServer", &setup.ddnsServer}})
      if (hasControl(*value) || value->contains(u','))
        return u"'%1' holds a comma or a control character"_s.arg(QLatin1StringView(key));
    if (setup.id.contains(u' '))
      return u"'mac' holds a blank"_s;
    if (hasControl(setup.password))
      return u"'password' holds a control character"_s;
    break;
  case SimFamily::K8: {
    if (!isMacText(setup.id))
      return u"'mac' must be 12 hex digits, with or without separators: '%1'"_s.arg(setup.id);
    if (!isHex(setup.serial, 14))
      return u"'sn' must be 14 hex digits: '%1'"_s.arg(setup.serial);
    const std::tuple<const char *, const QString *, qsizetype> fields[] = {
        {"name", &setup.name, 24},
        {"ddnsServer", &setup.ddnsServer, 30},
        {"ddnsHost", &setup.ddnsHost, 64},
        {"ddnsUser", &setup.ddnsUser, 64},
        {"ddnsPassword", &setup.ddnsPassword, 64},
        {"version", &setup.version, 16},
        {"webVersion", &setup.webVersion, 16}};
    for (const auto &[key, value, width] : fields)
      if (QString e = checkUtf8Width(u"'%1'"_s.arg(QLatin1StringView(key)), *value, width); !e.isEmpty())
        return e;
    break;
  }
  case SimFamily::ONVIF: {
    const OnvifSetup &on = setup.onvif;
    if (!isUuid(setup.id))
      return u"'uuid' must be 8-4-4-4-12 hex digits: '%1'"_s.arg(setup.id);
    if (!isMacText(setup.mac))
      return u"'mac' must be 12 hex digits, with or without separators: '%1'"_s.arg(setup.mac);
    if (!isContiguousMask(setup.mask))
      return u"'mask' must have a prefix length: '%1'"_s.arg(setup.mask);
    if (!isHostname(on.hostname))
      return u"'hostname' must be letters, digits, hyphens and dots: '%1'"_s.arg(on.hostname);
    if (!on.mediaHost.isEmpty() && !isHostname(on.mediaHost))
      return u"'mediaHost' must be letters, digits, hyphens and dots: '%1'"_s.arg(on.mediaHost);
    for (const auto &[key, value] : std::initializer_list<TextField>{{"name", &setup.name},
                                                                     {"model", &setup.model},
                                                                     {"sn", &setup.serial},
                                                                     {"version", &setup.version},
                                                                     {"manufacturer", &on.manufacturer},
                                                                     {"hardwareId", &on.hardwareId},
                                                                     {"location", &on.location},
                                                                     {"password", &setup.password},
                                                                     {"soapFault", &on.soapFault}})
      if (hasControl(*value))
        return u"'%1' holds a control character"_s.arg(QLatin1StringView(key));
    if (on.hardwareScope && hasControl(*on.hardwareScope))
      return u"'hardware' holds a control character"_s;
    // The user travels in a quoted HTTP header value and before a colon.
    if (setup.user.isEmpty() || hasControl(setup.user) || setup.user.contains(u'"') ||
        setup.user.contains(u'\\') || setup.user.contains(u':'))
      return u"'user' must be a non-empty text without quotes, backslashes or colons"_s;
    if (on.rtspPort == 0)
      return u"'rtspPort' must be 1..65535"_s;
    for (const auto &[key, value] :
         {std::pair{"reportedIp", &on.reportedIp}, std::pair{"secondIp", &on.secondIp}})
      if (!value->isEmpty() && !SimBytes::IsIPv4(QStringView(*value)))
        return u"'%1' must be an IPv4 address: '%2'"_s.arg(QLatin1StringView(key), *value);
    for (const QString &a : on.extraAddresses) {
      const QStringList parts = a.split(u'/');
      if (parts.size() != 2 || !SimBytes::IsIPv4(QStringView(parts[0])) || parts[1].toInt() < 1 ||
          parts[1].toInt() > 32)
        return u"'extraAddresses' holds '%1', not a.b.c.d/prefix"_s.arg(a);
    }
    for (const QString &a : on.ipv6Gateways + on.ipv6Dns)
      if (QHostAddress(a).protocol() != QAbstractSocket::IPv6Protocol)
        return u"'%1' is not an IPv6 address"_s.arg(a);
    break;
  }
  }
  return {};
}

bool ParseSimConfig(const QByteArray &json, SimConfig &config, QString *error)
{
  auto fail = [&](const QString &why) {
    if (error)
      *error = why;
    return false;
  };
  QJsonParseError parseError;
  const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
  if (doc.isNull())
    return fail(u"not valid JSON at offset %1: %2"_s.arg(parseError.offset).arg(parseError.errorString()));
  if (!doc.isObject())
    return fail(u"the config must be a JSON object"_s);
  const QJsonObject root = doc.object();
  static const QStringList kRootKeys{u"cameras"_s, u"ports"_s,       u"codePage"_s,
                                     u"k5Group"_s, u"k5ReplyPort"_s, u"w4ReplyPort"_s,
                                     u"w4Key"_s,   u"onvifGroup"_s,  u"onvifHelloPort"_s};
  for (auto it = root.begin(); it != root.end(); ++it)
    if (!kRootKeys.contains(it.key()))
      return fail(u"unknown key '%1'"_s.arg(it.key()));

  SimConfig out;
  if (const QJsonValue cp = root.value(u"codePage"_s); !cp.isUndefined()) {
    if (!cp.isString())
      return fail(u"'codePage' must be a text"_s);
    out.codePage = cp.toString();
  }
  if (const QJsonValue group = root.value(u"k5Group"_s); !group.isUndefined()) {
    if (!SimBytes::IsIPv4(group.toString()))
      return fail(u"'k5Group' must be an IPv4 address"_s);
    out.k5Group = group.toString();
  }
  if (const QJsonValue group = root.value(u"onvifGroup"_s); !group.isUndefined()) {
    if (!SimBytes::IsIPv4(group.toString()))
      return fail(u"'onvifGroup' must be an IPv4 address"_s);
    out.onvifGroup = group.toString();
  }
  for (const auto &[key, target, least] :
       {std::tuple{u"k5ReplyPort"_s, &out.k5ReplyPort, 0}, std::tuple{u"w4ReplyPort"_s, &out.w4ReplyPort, 1},
        std::tuple{u"onvifHelloPort"_s, &out.onvifHelloPort, 0}}) {
    const QJsonValue v = root.value(key);
    if (v.isUndefined())
      continue;
    const double p = v.toDouble(-1);
    if (!v.isDouble() || p != static_cast<int>(p) || p < least || p > 65535)
      return fail(u"'%1' must be an integer %2..65535"_s.arg(key).arg(least));
    *target = static_cast<quint16>(p);
  }
  if (const QJsonValue key = root.value(u"w4Key"_s); !key.isUndefined()) {
    const std::optional<std::array<quint8, 8>> parsed = ParseW4Key(key.toString());
    if (!parsed)
      return fail(u"'w4Key' must be 16 hex digits"_s);
    out.w4Key = *parsed;
  }
  const QJsonObject ports = root.value(u"ports"_s).toObject();
  for (auto it = ports.begin(); it != ports.end(); ++it) {
    const std::optional<SimFamily> family = SimFamilyFromCode(it.key());
    const double p = it.value().toDouble(-1);
    if (!family)
      return fail(u"'ports': unknown family '%1'"_s.arg(it.key()));
    if (!it.value().isDouble() || p != static_cast<int>(p) || p < 0 || p > 65535)
      return fail(u"'ports': %1 must be an integer 0..65535"_s.arg(it.key()));
    out.ports.insert(*family, static_cast<quint16>(p));
  }

  const QJsonValue cameras = root.value(u"cameras"_s);
  if (!cameras.isArray())
    return fail(u"'cameras' must be a list"_s);
  QSet<QString> seen;
  const QJsonArray list = cameras.toArray();
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (!list[i].isObject())
      return fail(u"camera %1: not an object"_s.arg(i));
    CameraSetup setup;
    if (const QString why = readCamera(list[i].toObject(), setup); !why.isEmpty())
      return fail(u"camera %1: %2"_s.arg(i).arg(why));
    const QString key = QLatin1StringView(InfoOf(setup.family).code) + u' ' + setup.id;
    // Cloned firmware repeats its maker's UUID: the log tells such cameras apart by address.
    const bool mayRepeat = setup.family == SimFamily::ONVIF && setup.onvif.cloned;
    if (seen.contains(key) && !mayRepeat)
      return fail(u"camera %1: %2 is used twice"_s.arg(i).arg(key));
    seen.insert(key);
    out.cameras.append(setup);
  }
  config = std::move(out);
  return true;
}

// The reason is caught in a local so that the path can go in front. A third camera without an ID
// in sim.json gives "sim.json: camera 2: 'mac' is missing" for K9, as the index counts from 0.
// config is unchanged on failure here too.
bool LoadSimConfig(const QString &path, SimConfig &config, QString *error)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error)
      *error = u"cannot read %1: %2"_s.arg(path, file.errorString());
    return false;
  }
  QString why;
  if (!ParseSimConfig(file.readAll(), config, &why)) {
    if (error)
      *error = u"%1: %2"_s.arg(path, why);
    return false;
  }
  return true;
}

// Builds the cameras family by family in the order of SimFamilies(), not in the order of the map.
// An empty list comes back on failure and also when the counts add up to 0; only a failure writes
// to error, so that is how to tell the two apart.
QList<CameraSetup> GenerateCameras(const QMap<SimFamily, int> &counts, const QString &baseIp, QString *error)
{
  auto fail = [&](const QString &why) {
    if (error)
      *error = why;
    return QList<CameraSetup>();
  };
  if (!SimBytes::IsIPv4(QStringView(baseIp)))
    return fail(u"base address '%1' is not an IPv4 address"_s.arg(baseIp));
  // Added up in 64 bits, since a few large int counts could overflow an int before the limit is
  // tested.
  qint64 total = 0;
  for (int count : counts) {
    if (count < 0)
      return fail(u"a camera count cannot be negative"_s);
    total += count;
  }
  if (total > kMaxGenerated)
    return fail(u"between 0 and %1 cameras can be generated"_s.arg(kMaxGenerated));
  const quint32 base = QHostAddress(baseIp).toIPv4Address();
  if (total > 0 && quint64(base) + quint64(total) - 1 > 0xFFFFFFFFu)
    return fail(u"%1 addresses from %2 run past 255.255.255.255"_s.arg(total).arg(baseIp));
  const QString gateway = QHostAddress((base & 0xFFFFFF00u) | 1u).toString();

  // Locally administered MACs, so they never clash with real hardware; the fourth byte tells
  // the families apart so MACs are unique across them too.
  auto macText = [](quint8 familyByte, int n) {
    // The number is split over the last two bytes: for family byte 0x4D, n = 300 is 1 * 256 + 44
    // and gives 02:53:49:4D:01:2C. The limit of 10000 keeps n >> 8 at 39 or less, so it fits its
    // two digits.
    return u"02:53:49:%1:%2:%3"_s.arg(familyByte, 2, 16, QLatin1Char('0'))
        .arg(n >> 8, 2, 16, QLatin1Char('0'))
        .arg(n & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
  };
  QList<CameraSetup> out;
  for (const SimFamilyInfo &info : SimFamilies()) {
    const QString code = QLatin1StringView(info.code);
    for (int n = 1; n <= counts.value(info.family, 0); ++n) { // numbered from 1 within the family
      CameraSetup setup = DefaultSetup(info.family);
      // The width is a minimum: 7 becomes 007, while 1000 keeps its four digits.
      setup.name = u"%1-SIM-%2"_s.arg(code).arg(n, 3, 10, QLatin1Char('0'));
      switch (info.family) {
      case SimFamily::K9:
        setup.id = macText(0x4D, n);
        setup.serial = u"SIMK9%1"_s.arg(n, 6, 10, QLatin1Char('0'));
        break;
      case SimFamily::W:
        // Four letters and nine digits make 13 bytes, the most CheckSetup allows for a W ID, so
        // the padding cannot grow.
        setup.id = u"SIMW%1"_s.arg(n, 9, 10, QLatin1Char('0'));
        break;
      case SimFamily::K5:
        setup.id = u"SIMK5%1"_s.arg(n, 9, 10, QLatin1Char('0'));
        setup.mac = macText(0x35, n);
        break;
      case SimFamily::W4:
        setup.id = macText(0x34, n);
        break;
      case SimFamily::K8:
        setup.id = macText(0x38, n);
        // Eight fixed digits and six from the number make the 14 hex digits CheckSetup asks for.
        // The number is written in hex: camera 26 ends in 00001A.
        setup.serial = u"53494D38%1"_s.arg(n, 6, 16, QLatin1Char('0')).toUpper();
        break;
      case SimFamily::ONVIF:
        // "SIMONVIF" in hex, then the number.
        setup.id = u"53494d4f-4e56-4946-8000-%1"_s.arg(n, 12, 16, QLatin1Char('0'));
        setup.mac = macText(0x4F, n);
        setup.serial = u"SIMONVIF%1"_s.arg(n, 6, 10, QLatin1Char('0'));
        setup.onvif.hostname = u"onvif-sim-%1"_s.arg(n, 3, 10, QLatin1Char('0'));
        break;
      }
      setup.ip = QHostAddress(base + static_cast<quint32>(out.size())).toString();
      setup.gateway = gateway;
      setup.dns1 = gateway;
      setup.ddnsServer = u"ddns.example.net"_s;
      setup.ddnsUser = u"sim%1%2"_s.arg(code.toLower()).arg(n, 4, 10, QLatin1Char('0'));
      setup.ddnsPassword = u"pw%1"_s.arg(n, 4, 10, QLatin1Char('0'));
      out.append(setup);
    }
  }
  return out;
}
