#include "SimConfig.h"

#include "AddressText.h"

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

const QStringList kCommonKeys{u"family"_s,       u"name"_s,       u"ip"_s,      u"mask"_s,    u"gateway"_s,
                              u"dns1"_s,         u"dns2"_s,       u"port"_s,    u"dhcp"_s,    u"ddnsUser"_s,
                              u"ddnsPassword"_s, u"ddnsServer"_s, u"version"_s, u"password"_s};
const QStringList kK9Keys{u"mac"_s, u"sn"_s};
const QStringList kWKeys{u"deviceId"_s, u"user"_s, u"short"_s};

bool hasControl(const QString &text)
{
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
      return true;
  return false;
}

QString checkUtf8Width(const QString &what, const QString &text, qsizetype width)
{
  const qsizetype size = text.toUtf8().size();
  if (size > width)
    return u"%1 is %2 bytes in UTF-8, the field holds %3"_s.arg(what).arg(size).arg(width);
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
  const QStringList &own = *family == SimFamily::K9 ? kK9Keys : kWKeys;
  for (auto it = o.begin(); it != o.end(); ++it)
    if (!kCommonKeys.contains(it.key()) && !own.contains(it.key()))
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
  text(*family == SimFamily::K9 ? u"mac"_s : u"deviceId"_s, setup.id);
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
  flag(u"short"_s, setup.shortReply);
  if (const QJsonValue port = o.value(u"port"_s); !port.isUndefined()) {
    const double p = port.toDouble(-1);
    if (!port.isDouble() || p != static_cast<int>(p) || p < 1 || p > 65535)
      return u"'port' must be an integer 1..65535"_s;
    setup.httpPort = static_cast<quint16>(p);
  }
  if (!error.isEmpty())
    return error;
  return CheckSetup(setup);
}

} // namespace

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
  }
  return setup;
}

std::optional<std::array<quint8, 8>> ParseWVersion(const QString &text)
{
  const QStringList halves = text.split(u':');
  if (halves.size() != 2)
    return std::nullopt;
  std::array<quint8, 8> out{};
  for (int h = 0; h < 2; ++h) {
    if (!IsValidIPv4(QStringView(halves[h])))
      return std::nullopt;
    const QStringList parts = halves[h].split(u'.');
    for (int i = 0; i < 4; ++i)
      out[static_cast<std::size_t>(h * 4 + i)] = static_cast<quint8>(parts[i].toUInt());
  }
  return out;
}

QString CheckSetup(const CameraSetup &setup)
{
  if (setup.id.isEmpty())
    return setup.family == SimFamily::K9 ? u"'mac' is missing"_s : u"'deviceId' is missing"_s;
  const std::pair<const char *, const QString *> addresses[] = {{"ip", &setup.ip},
                                                                {"mask", &setup.mask},
                                                                {"gateway", &setup.gateway},
                                                                {"dns1", &setup.dns1},
                                                                {"dns2", &setup.dns2}};
  for (const auto &[key, value] : addresses)
    if (!IsValidIPv4(QStringView(*value)))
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
  for (auto it = root.begin(); it != root.end(); ++it)
    if (it.key() != u"cameras"_s && it.key() != u"ports"_s && it.key() != u"codePage"_s)
      return fail(u"unknown key '%1'"_s.arg(it.key()));

  SimConfig out;
  if (const QJsonValue cp = root.value(u"codePage"_s); !cp.isUndefined()) {
    if (!cp.isString())
      return fail(u"'codePage' must be a text"_s);
    out.codePage = cp.toString();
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
    if (seen.contains(key))
      return fail(u"camera %1: %2 is used twice"_s.arg(i).arg(key));
    seen.insert(key);
    out.cameras.append(setup);
  }
  config = std::move(out);
  return true;
}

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

QList<CameraSetup> GenerateCameras(int k9, int w, const QString &baseIp, QString *error)
{
  auto fail = [&](const QString &why) {
    if (error)
      *error = why;
    return QList<CameraSetup>();
  };
  if (!IsValidIPv4(QStringView(baseIp)))
    return fail(u"base address '%1' is not an IPv4 address"_s.arg(baseIp));
  if (k9 < 0 || w < 0 || k9 + w > kMaxGenerated)
    return fail(u"between 0 and %1 cameras can be generated"_s.arg(kMaxGenerated));
  const quint32 base = QHostAddress(baseIp).toIPv4Address();
  if (quint64(base) + quint64(k9 + w) - 1 > 0xFFFFFFFFu)
    return fail(u"%1 addresses from %2 run past 255.255.255.255"_s.arg(k9 + w).arg(baseIp));
  const QString gateway = QHostAddress((base & 0xFFFFFF00u) | 1u).toString();

  QList<CameraSetup> out;
  for (int i = 0; i < k9 + w; ++i) {
    const bool isK9 = i < k9;
    const int n = isK9 ? i + 1 : i - k9 + 1; // numbered from 1 within the family
    CameraSetup setup = DefaultSetup(isK9 ? SimFamily::K9 : SimFamily::W);
    if (isK9) {
      // Locally administered MACs, so they never clash with real hardware.
      setup.id = u"02:53:49:4D:%1:%2"_s.arg(n >> 8, 2, 16, QLatin1Char('0'))
                     .arg(n & 0xFF, 2, 16, QLatin1Char('0'))
                     .toUpper();
      setup.name = u"K9-SIM-%1"_s.arg(n, 3, 10, QLatin1Char('0'));
      setup.serial = u"SIMK9%1"_s.arg(n, 6, 10, QLatin1Char('0'));
    } else {
      setup.id = u"SIMW%1"_s.arg(n, 9, 10, QLatin1Char('0'));
      setup.name = u"W-SIM-%1"_s.arg(n, 3, 10, QLatin1Char('0'));
    }
    setup.ip = QHostAddress(base + static_cast<quint32>(i)).toString();
    setup.gateway = gateway;
    setup.dns1 = gateway;
    setup.ddnsServer = u"ddns.example.net"_s;
    setup.ddnsUser = u"sim%1%2"_s.arg(isK9 ? u"k9"_s : u"w"_s).arg(n, 4, 10, QLatin1Char('0'));
    setup.ddnsPassword = u"pw%1"_s.arg(n, 4, 10, QLatin1Char('0'));
    out.append(setup);
  }
  return out;
}
