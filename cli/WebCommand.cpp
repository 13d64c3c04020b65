#include "cli/WebCommand.h"

#include "camweb/FamilyWeb.h"
#include "camweb/WifiReaders.h"
#include "cli/CameraArgs.h"
#include "cli/CliCommon.h"
#include "cli/SearchRun.h"
#include "cli/WebCamera.h"
#include "core/AddressText.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/RecordText.h"
#include "discovery/list/CameraName.h"
#include "discovery/search/SearchSession.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

const char kUsage[] =
    "usage: ipcam-cli login-check CAMERA [--user U] [--password-stdin | --keyring LABEL]\n"
    "       ipcam-cli cloud-id CAMERA [--user U] [--password-stdin | --keyring LABEL]\n"
    "       ipcam-cli wifi show|scan CAMERA [--user U] [--password-stdin | --keyring LABEL] [--json]\n"
    "       ipcam-cli wifi set CAMERA --ssid S [--security none|wep|wpa|wpa2] [--cipher aes|tkip]\n"
    "                          [--disable] [--reboot] [--user U] [--password-stdin | --keyring LABEL]\n"
    "                          [--key-stdin]\n"
    "CAMERA is --family F --key KEY (found by a search) or --family F --ip A [--port P].\n"
    "The password comes from IPCAM_PASSWORD or standard input (--password-stdin); --keyring\n"
    "takes user and password from the account remembered under LABEL in the system's keyring\n"
    "(never printed; not beside --user or --password-stdin). The Wi-Fi key\n"
    "from IPCAM_WIFI_KEY or standard input (--key-stdin; after the password when both are read);\n"
    "every security but none needs a key.\n"
    "show and scan name the security and cipher by the words set takes (none, wep, wpa, wpa2;\n"
    "aes, tkip; null where the camera does not say); scan gives each access point's signal\n"
    "strength as the camera reports it where its family's scan tells it (W4, K9).";

// In WifiRequest::Security order: the words show and scan print as well.
const QStringList kSecurities = SecurityWords();

// One set of options serves every web command, and parse accepts all of them for each, so an
// option a command has no use for is not an error. The defaults matter for wifi set: with only
// --ssid given, security is wpa2 and the cipher aes, so a key is still required.
struct WebOptions
{
  QString command;
  const FamilyInfo *family = nullptr;
  QString key, ip, user = QStringLiteral("admin");
  // Empty means not given, which findCamera must tell apart from a number: it then uses 80 for a
  // typed address, or the port from the search record.
  std::optional<int> port;
  bool passwordStdin = false, keyStdin = false, json = false;
  // wifi set
  std::optional<QString> ssid;
  QString security = QStringLiteral("wpa2"), cipher = QStringLiteral("aes");
  bool disable = false, reboot = false;
};

int usageError(const QString &why)
{
  return UsageError(QString(), QString::fromLatin1(kUsage), why);
}

const char kHelp[] =
    "  login-check | cloud-id | wifi show|scan|set  CAMERA ...\n"
    "                                  the camera's web server: login test, cloud ID, Wi-Fi\n"
    "                                  (security by name: none, wep, wpa, wpa2; scan: signal\n"
    "                                  strength where the family reports it)\n"
    "                                  (CAMERA: --family F --key KEY or --family F --ip A [--port P])\n";

const QCommandLineOption kKeyStdin = FlagOption(QStringLiteral("key-stdin"));
const QCommandLineOption kDisable = FlagOption(QStringLiteral("disable"));
const QCommandLineOption kSsid = ValueOption(QStringLiteral("ssid"), QStringLiteral("S"));
const QCommandLineOption kSecurity =
    ValueOption(QStringLiteral("security"), QStringLiteral("none|wep|wpa|wpa2"));
const QCommandLineOption kCipher = ValueOption(QStringLiteral("cipher"), QStringLiteral("aes|tkip"));

// `words`: the words that are no option, after wifi's show, scan or set.
std::optional<WebOptions> parse(const CommandArgs &args, const QStringList &words, int &status)
{
  using namespace CommonOption;
  WebOptions o;
  o.command = args.command().name;
  if (!words.isEmpty()) {
    status = args.unknownArgument(words.first());
    return std::nullopt;
  }
  if (const std::optional<QString> family = args.given(Family())) {
    o.family = FamilyNamed(*family);
    if (!o.family) {
      status = usageError(UnknownFamilyText(*family));
      return std::nullopt;
    }
  }
  if (const std::optional<QString> port = args.given(Port())) {
    o.port = ParseBounded(*port, 1, 65535);
    if (!o.port) {
      status = usageError(QStringLiteral("--port takes a number from 1 to 65535"));
      return std::nullopt;
    }
  }
  o.key = args.value(Key());
  o.ip = args.value(Ip());
  o.user = args.given(User()).value_or(o.user);
  o.ssid = args.given(kSsid);
  o.security = args.given(kSecurity).value_or(o.security);
  o.cipher = args.given(kCipher).value_or(o.cipher);
  o.passwordStdin = args.isSet(PasswordStdin());
  o.keyStdin = args.isSet(kKeyStdin);
  o.json = args.isSet(Json());
  o.disable = args.isSet(kDisable);
  o.reboot = args.isSet(Reboot());
  if (!o.family || (o.key.isEmpty() == o.ip.isEmpty())) {
    status = usageError(QStringLiteral("give --family and either --key or --ip"));
    return std::nullopt;
  }
  if (!o.ip.isEmpty() && !IsValidIPv4(QStringView(o.ip))) {
    status = usageError(QStringLiteral("--ip takes an IPv4 address"));
    return std::nullopt;
  }
  if (!kSecurities.contains(o.security) || (o.cipher != CipherWord(WifiRequest::Cipher::Aes) &&
                                            o.cipher != CipherWord(WifiRequest::Cipher::Tkip))) {
    status = usageError(QStringLiteral("--security takes none, wep, wpa or wpa2; --cipher aes or tkip"));
    return std::nullopt;
  }
  return o;
}

QString text(const QByteArray &ansi)
{
  return FromAnsi(ansi);
}

// Text output is one "name: value" line per entry, in key order, because QJsonObject keeps its
// keys sorted. Only this form goes through Visible; JSON output relies on JSON's own escaping.
void print(const QJsonObject &o, bool json)
{
  if (json) {
    PrintOut(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)).trimmed());
    return;
  }
  for (auto it = o.begin(); it != o.end(); ++it)
    PrintOut(it.key() + u": "_qs + Visible(it.value().toVariant().toString()));
}

// The first row's keys become the column titles, and a row lacking one of them gets an empty cell.
// With no rows, JSON still prints an empty array so that a script can parse it, while the text
// form prints nothing.
void printList(const QList<QJsonObject> &rows, bool json)
{
  if (json) {
    QJsonArray a;
    for (const QJsonObject &r : rows)
      a.append(r);
    PrintOut(QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Indented)).trimmed());
    return;
  }
  QList<QStringList> cells;
  QStringList titles;
  for (const QJsonObject &r : rows) {
    if (titles.isEmpty())
      titles = r.keys();
    QStringList row;
    for (const QString &k : titles)
      row.append(r.value(k).toVariant().toString());
    cells.append(row);
  }
  if (!titles.isEmpty())
    PrintTable(titles, cells);
}

// Every text of a request travels in the code page: one it would change is refused, naming it.
int refuseUnfit(const QString &field, const QString &text)
{
  if (FitsAnsi(text))
    return Exit::Ok;
  PrintErr(QStringLiteral("ipcam-cli: %1").arg(UnfitDetail(field)));
  return Exit::Usage;
}

// `key`: for wifi set, where the Wi-Fi key is read after the password.
int prepare(const CommandArgs &args, const QStringList &words, WebOptions &o, WebCamera &cam,
            AppConfig &config, QString *key = nullptr)
{
  int status = Exit::Ok;
  const std::optional<WebOptions> parsed = parse(args, words, status);
  if (!parsed)
    return status;
  o = *parsed;
  if (key && !o.ssid)
    return usageError(QStringLiteral("wifi set needs --ssid"));
  config = LoadCliConfig();
  // Read secrets before the search, so a script's standard input is consumed at once. Without
  // a password given, what the finder's wireless prompt holds, for every web command alike.
  const KeyringAccountGiven kept = AccountFromKeyring(args);
  if (kept.status != Exit::Ok)
    return kept.status;
  if (kept.user)
    o.user = *kept.user;
  const std::optional<QString> given = kept.password ? kept.password : ReadPassword(o.passwordStdin);
  const QString password = given ? *given
                           : PresetsDefaultPassword(*o.family, AccountUse::Wireless)
                               ? config.defaultDevicePassword
                               : QString();
  if (key) {
    *key = o.keyStdin ? StdinLine() : qEnvironmentVariable("IPCAM_WIFI_KEY");
    // An empty key would set up a secured network nobody can join.
    if (o.security != u"none" && key->isEmpty())
      return usageError(QStringLiteral("--security %1 needs a key: set IPCAM_WIFI_KEY or give --key-stdin")
                            .arg(o.security));
  }
  // A family that logs in with Unicode texts gets them as UTF-8, whatever the code page.
  const bool unicode = o.family->accountUnicode;
  if (!unicode)
    for (const auto &[field, text] :
         {std::pair{u"user name"_qs, o.user.trimmed()}, {u"password"_qs, password}})
      if (const int s = refuseUnfit(field, text); s != Exit::Ok)
        return s;
  if (const int s = FindWebCamera(*o.family, o.key, o.ip, o.port, config, cam); s != Exit::Ok)
    return s;
  cam.target.user = unicode ? o.user.trimmed().toUtf8() : ToAnsi(o.user.trimmed());
  cam.target.password = unicode ? password.toUtf8() : ToAnsi(password);
  return Exit::Ok;
}

// Both show and scan build their output from this. If a name occurs twice among the facts, the
// later value replaces the earlier one.
QJsonObject jsonOf(const WifiFacts &facts)
{
  QJsonObject o;
  for (const WifiFact &f : facts)
    o.insert(f.name, f.value);
  return o;
}

int show(WebCall &call, const FamilyWeb &web, bool json)
{
  const auto r = AwaitWeb<WifiFacts>([&](auto d) { web.readWifi(call, d); });
  if (!r.ok())
    return WebExit(r.outcome, r.detail);
  print(jsonOf(r.value), json); // keys are never printed
  return Exit::Ok;
}

int scan(WebCall &call, const FamilyWeb &web, bool json)
{
  const auto r = AwaitWeb<QList<WifiFacts>>([&](auto d) { web.scanWifi(call, d); });
  if (!r.ok())
    return WebExit(r.outcome, r.detail);
  QList<QJsonObject> rows;
  for (const WifiFacts &point : r.value)
    rows.append(jsonOf(point));
  printList(rows, json);
  return Exit::Ok;
}

int set(WebCall &call, const FamilyWeb &web, const WebOptions &o, const QString &key)
{
  WifiRequest request;
  request.ssid = *o.ssid;
  request.enable = !o.disable;
  request.security = static_cast<WifiRequest::Security>(kSecurities.indexOf(o.security));
  request.cipher =
      o.cipher == CipherWord(WifiRequest::Cipher::Aes) ? WifiRequest::Cipher::Aes : WifiRequest::Cipher::Tkip;
  request.key = key;
  WebResult<Nothing> r = AwaitWeb<Nothing>([&](auto d) { web.setWifi(call, request, d); });
  const bool restart = o.reboot && web.hasReboot();
  if (r.ok() && restart)
    r = AwaitWeb<Nothing>([&](auto d) { web.reboot(call, d); });
  if (!r.ok())
    return WebExit(r.outcome, r.detail);
  // A family without a restart command only sets: never said to restart when it does not.
  PrintOut(restart ? QStringLiteral("wireless settings set; the camera restarts")
           : o.reboot
               ? QStringLiteral("wireless settings set; %1 cameras have no restart command, the camera "
                                "was not restarted")
                     .arg(QLatin1StringView(o.family->code))
               : QStringLiteral("wireless settings set"));
  return Exit::Ok;
}

int runLoginCheck(const CommandArgs &args)
{
  WebOptions o;
  WebCamera cam;
  AppConfig config;
  if (const int s = prepare(args, args.positional(), o, cam, config); s != Exit::Ok)
    return s;
  const FamilyWeb *web = FamilyWebOf(o.family->nDevType);
  if (!web)
    return usageError(
        QStringLiteral("%1 cameras have no login probe").arg(QLatin1StringView(o.family->code)));
  WebCall call(cam.target, WebLimits::FromConfig(config));
  const auto r = AwaitWeb<Nothing>([&](auto d) { web->probeLogin(call, cam.fullName, d); });
  if (!r.ok())
    return WebExit(r.outcome, r.detail);
  PrintOut(QStringLiteral("login accepted"));
  return Exit::Ok;
}

int runCloudId(const CommandArgs &args)
{
  WebOptions o;
  WebCamera cam;
  AppConfig config;
  if (const int s = prepare(args, args.positional(), o, cam, config); s != Exit::Ok)
    return s;
  const FamilyWeb *web = FamilyWebOf(o.family->nDevType);
  if (!web || !web->hasCloudId())
    return usageError(QStringLiteral("only K5 and W cameras have a cloud ID"));
  WebCall call(cam.target, WebLimits::FromConfig(config));
  const auto r = AwaitWeb<QByteArray>([&](auto d) { web->fetchCloudId(call, cam.uid, d); });
  if (!r.ok())
    return WebExit(r.outcome, r.detail);
  PrintOut(Visible(text(r.value)));
  return Exit::Ok;
}

int runWifi(const CommandArgs &args)
{
  const QStringList words = args.positional();
  const QString action = words.value(0);
  if (action != u"show" && action != u"scan" && action != u"set")
    return usageError(QStringLiteral("wifi takes show, scan or set"));
  WebOptions o;
  WebCamera cam;
  AppConfig config;
  const bool setting = action == u"set";
  QString key;
  if (const int s = prepare(args, words.mid(1), o, cam, config, setting ? &key : nullptr); s != Exit::Ok)
    return s;
  const FamilyWeb *web = FamilyWebOf(o.family->nDevType);
  if (!web)
    return usageError(
        QStringLiteral("%1 cameras have no wireless settings").arg(QLatin1StringView(o.family->code)));
  WebCall call(cam.target, WebLimits::FromConfig(config));
  if (action == u"show")
    return show(call, *web, o.json);
  if (action == u"scan")
    return scan(call, *web, o.json);
  return set(call, *web, o, key);
}

// The three take the same options: one camera, found or given, and its account.
Command webCommand(const QString &name, const QString &help, std::function<int(const CommandArgs &)> run)
{
  using namespace CommonOption;
  return {.name = name,
          .help = help,
          .usage = QString::fromLatin1(kUsage),
          .options = {Family(), Key(), Ip(), Port(), User(), PasswordStdin(), Keyring(), kKeyStdin, Json(),
                      kSsid, kSecurity, kCipher, kDisable, Reboot()},
          .run = std::move(run),
          .errorName = QString(),
          .secretOptions = {QStringLiteral("password"), QStringLiteral("wifi-key")},
          .secretWhy = QStringLiteral("secrets are never given on the command line")};
}

} // namespace

Command LoginCheckCommand()
{
  return webCommand(QStringLiteral("login-check"), QString::fromLatin1(kHelp), runLoginCheck);
}

// Listed in help with login-check.
Command CloudIdCommand()
{
  return webCommand(QStringLiteral("cloud-id"), QString(), runCloudId);
}

Command WifiCommand()
{
  return webCommand(QStringLiteral("wifi"), QString(), runWifi);
}
