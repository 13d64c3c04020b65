#include "cli/MediaCommand.h"

#include "camweb/FamilyWeb.h"
#include "camweb/OnvifMedia.h"
#include "cli/CameraArgs.h"
#include "cli/CliCommon.h"
#include "cli/SearchRun.h"
#include "cli/WebCamera.h"
#include "core/AddressText.h"
#include "core/AnsiCodec.h"
#include "discovery/list/CameraKey.h"
#include "discovery/list/CsvExport.h"
#include "discovery/search/SearchSession.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>

namespace {

const char kStreamsUsage[] =
    "usage: ipcam-cli streams --family ONVIF --key KEY|--ip A [--port P] [--user U] [--password-stdin] "
    "[--json]\n"
    "       ipcam-cli streams --all [--seconds N] [--user U] [--password-stdin] [--csv|--json]\n"
    "Lists each media profile of a standard camera (name, encoding, resolution, frame rate) with\n"
    "its RTSP address, read over Media2 where the camera offers it, else Media. The addresses\n"
    "carry no account. --all reads every standard camera a search finds (--seconds, default 5)\n"
    "with the one account; --csv prints one row per camera and profile.\n"
    "The password comes from IPCAM_PASSWORD or standard input (--password-stdin).";

const char kSnapshotUsage[] =
    "usage: ipcam-cli snapshot --family ONVIF --key KEY|--ip A [--port P] --out FILE [--force]\n"
    "                          [--user U] [--password-stdin]\n"
    "Writes the picture of the camera's first media profile to FILE as the camera sent it. An\n"
    "existing FILE is kept unless --force is given. A camera without a snapshot exits with 10.\n"
    "The password comes from IPCAM_PASSWORD or standard input (--password-stdin).";

const char kHelp[] =
    "  streams --family ONVIF --key KEY [--json] | streams --all [--csv|--json]\n"
    "                                  a standard camera's media profiles and RTSP addresses\n"
    "                                  (--all: every standard camera found, a row per profile)\n"
    "  snapshot --family ONVIF --key KEY --out FILE [--force]\n"
    "                                  the camera's picture, written as it sent it\n";

const QCommandLineOption kAll = FlagOption(QStringLiteral("all"));
const QCommandLineOption kOut = ValueOption(QStringLiteral("out"), QStringLiteral("FILE"));

// A picture larger than this is refused: cameras' snapshots are a few hundred kilobytes.
constexpr qsizetype kMaxSnapshot = 16 * 1024 * 1024;

struct MediaOptions
{
  const FamilyInfo *family = nullptr;
  QString key, ip, user = QStringLiteral("admin"), password;
  std::optional<int> port;
  bool all = false, json = false, csv = false, force = false;
  int seconds = kFindSeconds;
  QString out;
};

const FamilyInfo &standardFamily()
{
  return *FamilyNamed(QStringLiteral("ONVIF"));
}

std::optional<MediaOptions> parse(const CommandArgs &args, const QString &usage, int &status)
{
  using namespace CommonOption;
  const auto refuse = [&](const QString &why) {
    status = UsageError(args.command().name, usage, why);
    return std::nullopt;
  };
  if (!args.positional().isEmpty()) {
    status = args.unknownArgument(args.positional().first());
    return std::nullopt;
  }
  // The two commands share this reading; each asks only for the options it has.
  const auto has = [&](const QCommandLineOption &option) {
    for (const QCommandLineOption &own : args.command().options)
      if (own.names() == option.names())
        return args.isSet(option);
    return false;
  };
  MediaOptions o;
  if (const std::optional<QString> family = args.given(Family())) {
    o.family = FamilyNamed(*family);
    if (!o.family)
      return refuse(UnknownFamilyText(*family));
  }
  if (const std::optional<QString> port = args.given(Port())) {
    o.port = ParseBounded(*port, 1, 65535);
    if (!o.port)
      return refuse(QStringLiteral("--port takes a number from 1 to 65535"));
  }
  if (const std::optional<QString> seconds = has(Seconds()) ? args.given(Seconds()) : std::nullopt) {
    const std::optional<int> n = ParseBounded(*seconds, 1, kMaxSearchSeconds);
    if (!n)
      return refuse(QStringLiteral("--seconds takes a number from 1 to %1").arg(kMaxSearchSeconds));
    o.seconds = *n;
  }
  o.key = args.value(Key());
  o.ip = args.value(Ip());
  o.user = args.given(User()).value_or(o.user).trimmed();
  o.all = has(kAll);
  o.json = has(Json());
  o.csv = has(Csv());
  o.force = has(Force());
  o.out = has(kOut) ? args.value(kOut) : QString();
  if (o.json && o.csv)
    return refuse(QStringLiteral("--json and --csv exclude each other"));
  if (o.all) {
    if (!o.key.isEmpty() || !o.ip.isEmpty())
      return refuse(QStringLiteral("--all reads every standard camera found: give no --key or --ip"));
    if (!o.family)
      o.family = &standardFamily();
  } else if (!o.family || o.key.isEmpty() == o.ip.isEmpty()) {
    return refuse(QStringLiteral("give --family and either --key or --ip"));
  }
  if (o.csv && !o.all)
    return refuse(QStringLiteral("--csv goes with --all"));
  if (o.family != &standardFamily())
    return refuse(QStringLiteral("%1 cameras have no media service here; only standard (ONVIF) cameras do")
                      .arg(QLatin1StringView(o.family->code)));
  if (!o.ip.isEmpty() && !IsValidIPv4(QStringView(o.ip)))
    return refuse(QStringLiteral("--ip takes an IPv4 address"));
  // Read before any search, so a script's standard input is consumed at once.
  o.password = ReadPassword(args.isSet(PasswordStdin())).value_or(QString());
  return o;
}

void printJson(const QJsonValue &v)
{
  const QJsonDocument doc = v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject());
  PrintOut(QString::fromUtf8(doc.toJson(QJsonDocument::Indented)).trimmed());
}

QJsonObject jsonOf(const OnvifStream &s)
{
  QJsonObject o{{QStringLiteral("token"), s.profile.token},
                {QStringLiteral("name"), s.profile.name},
                {QStringLiteral("encoding"), s.profile.encoding},
                {QStringLiteral("resolution"), s.profile.resolution()},
                {QStringLiteral("frameRate"), s.profile.frameRate},
                {QStringLiteral("rtsp"), s.rtsp.toString()}};
  if (!s.error.isEmpty())
    o.insert(QStringLiteral("error"), s.error);
  return o;
}

QStringList cellsOf(const OnvifStream &s)
{
  return {s.profile.name, s.profile.encoding, s.profile.resolution(), s.profile.frameRate,
          s.error.isEmpty() ? s.rtsp.toString() : QStringLiteral("not used: ") + s.error};
}

// A camera none of whose profiles has a usable address has told nothing a recorder can use.
bool usable(const OnvifMedia &media)
{
  for (const OnvifStream &s : media.streams)
    if (!s.rtsp.isEmpty())
      return true;
  if (media.streams.isEmpty())
    PrintErr(QStringLiteral("the camera has no media profile"));
  else
    PrintErr(QStringLiteral("none of the camera's stream addresses can be used"));
  return false;
}

WebResult<OnvifMedia> readStreams(const WebTarget &target, const AppConfig &config)
{
  WebCall call(target, WebLimits::FromConfig(config));
  return AwaitWeb<OnvifMedia>([&](WebDone<OnvifMedia> d) {
    ReadOnvifMedia(call, QString::fromLatin1(target.servicePath), std::move(d));
  });
}

int streamsOfOne(const MediaOptions &o, const AppConfig &config)
{
  WebCamera cam;
  if (const int s = FindWebCamera(*o.family, o.key, o.ip, o.port, config, cam); s != Exit::Ok)
    return s;
  cam.target.user = o.user.toUtf8();
  cam.target.password = o.password.toUtf8();
  const WebResult<OnvifMedia> r = readStreams(cam.target, config);
  if (!r.ok())
    return WebExit(r.outcome, r.detail);
  if (o.json) {
    QJsonArray profiles;
    for (const OnvifStream &s : r.value.streams)
      profiles.append(jsonOf(s));
    printJson(QJsonObject{
        {QStringLiteral("service"), r.value.media2 ? QStringLiteral("Media2") : QStringLiteral("Media")},
        {QStringLiteral("profiles"), profiles}});
    return usable(r.value) ? Exit::Ok : Exit::Failure;
  }
  QList<QStringList> rows;
  for (const OnvifStream &s : r.value.streams)
    rows.append(cellsOf(s));
  PrintTable({QStringLiteral("profile"), QStringLiteral("encoding"), QStringLiteral("resolution"),
              QStringLiteral("fps"), QStringLiteral("rtsp")},
             rows);
  return usable(r.value) ? Exit::Ok : Exit::Failure;
}

// Every standard camera the search found, one after the other with the one account.
int streamsOfAll(const MediaOptions &o)
{
  return WithSearchedSession(o.seconds, [&](SearchSession &session, const AppConfig &config) {
    const DeviceList &list = session.list();
    QList<const TDevInfo *> cameras;
    for (int i = 0; i < list.count(); ++i)
      if (list.record(i)->nDevType == o.family->nDevType)
        cameras.append(list.record(i));
    const QStringList titles{
        QStringLiteral("key"),        QStringLiteral("ip"),       QStringLiteral("camera"),
        QStringLiteral("profile"),    QStringLiteral("encoding"), QStringLiteral("resolution"),
        QStringLiteral("frame_rate"), QStringLiteral("rtsp"),     QStringLiteral("error")};
    QList<QStringList> rows;
    QJsonArray json;
    bool allRead = true;
    for (const TDevInfo *rec : cameras) {
      const QString key = CameraKeyText(*rec), ip = QString::fromLatin1(rec->szIP),
                    name = FromAnsi(rec->szName);
      const WebResult<OnvifMedia> r = readStreams(AccountTarget(*rec, o.user, o.password), config);
      QJsonObject camera{
          {QStringLiteral("key"), key}, {QStringLiteral("ip"), ip}, {QStringLiteral("camera"), name}};
      if (!r.ok()) {
        allRead = false;
        const QString why =
            r.detail.isEmpty() ? OutcomeText(r.outcome) : OutcomeText(r.outcome) + u": " + r.detail;
        rows.append({key, ip, name, {}, {}, {}, {}, {}, why});
        camera.insert(QStringLiteral("error"), why);
        json.append(camera);
        continue;
      }
      QJsonArray profiles;
      for (const OnvifStream &s : r.value.streams) {
        rows.append({key, ip, name, s.profile.name, s.profile.encoding, s.profile.resolution(),
                     s.profile.frameRate, s.rtsp.toString(), s.error});
        profiles.append(jsonOf(s));
      }
      camera.insert(QStringLiteral("profiles"), profiles);
      json.append(camera);
    }
    if (o.json) {
      printJson(json);
    } else if (o.csv) {
      QStringList lines;
      for (const QStringList &row : QList<QStringList>{titles} + rows) {
        QStringList fields;
        for (const QString &cell : row)
          fields.append(CsvField(cell));
        lines.append(fields.join(u','));
      }
      PrintOut(lines.join(u'\n'));
    } else {
      PrintTable(titles, rows);
    }
    if (cameras.isEmpty())
      PrintErr(QStringLiteral("no standard camera answered the search"));
    return allRead ? Exit::Ok : Exit::SomeRowsFailed;
  });
}

int runStreams(const CommandArgs &args)
{
  int status = Exit::Ok;
  const std::optional<MediaOptions> o = parse(args, QString::fromLatin1(kStreamsUsage), status);
  if (!o)
    return status;
  if (o->all)
    return streamsOfAll(*o);
  return streamsOfOne(*o, LoadCliConfig());
}

int runSnapshot(const CommandArgs &args)
{
  const QString usage = QString::fromLatin1(kSnapshotUsage);
  int status = Exit::Ok;
  const std::optional<MediaOptions> o = parse(args, usage, status);
  if (!o)
    return status;
  if (o->out.isEmpty())
    return UsageError(args.command().name, usage, QStringLiteral("give --out FILE"));
  // Checked before anything is sent: nothing is asked of the camera for a file that stays.
  if (QFileInfo::exists(o->out) && !o->force)
    return UsageError(args.command().name, usage,
                      QStringLiteral("%1 exists; --force replaces it").arg(o->out));
  const AppConfig config = LoadCliConfig();
  WebCamera cam;
  if (const int s = FindWebCamera(*o->family, o->key, o->ip, o->port, config, cam); s != Exit::Ok)
    return s;
  cam.target.user = o->user.toUtf8();
  cam.target.password = o->password.toUtf8();
  WebCall call(cam.target, WebLimits::FromConfig(config));
  const WebResult<OnvifSnapshotAddress> where =
      AwaitWeb<OnvifSnapshotAddress>([&](WebDone<OnvifSnapshotAddress> d) {
        ReadOnvifSnapshotUri(call, QString::fromLatin1(cam.target.servicePath), std::move(d));
      });
  if (!where.ok())
    return WebExit(where.outcome, where.detail);
  if (!where.value.offered) {
    PrintErr(QStringLiteral("the camera has no snapshot"));
    return Exit::NotOffered;
  }
  WebLimits limits = WebLimits::FromConfig(config);
  limits.replyCap = kMaxSnapshot;
  const WebResult<QByteArray> picture = AwaitWeb<QByteArray>([&](WebDone<QByteArray> d) {
    FetchOnvifSnapshot(where.value.url, cam.target.user, cam.target.password, limits, nullptr, std::move(d));
  });
  if (!picture.ok())
    return WebExit(picture.outcome, picture.detail);
  // Written whole or not at all: a failed write leaves no half picture (nor an old file changed).
  QSaveFile file(o->out);
  if (!file.open(QIODevice::WriteOnly) || file.write(picture.value) != picture.value.size() ||
      !file.commit()) {
    PrintErr(QStringLiteral("ipcam-cli snapshot: cannot write %1: %2").arg(o->out, file.errorString()));
    return Exit::Failure;
  }
  PrintOut(QStringLiteral("snapshot of %1 written to %2 (%3 bytes)")
               .arg(Visible(where.value.profileToken), o->out)
               .arg(picture.value.size()));
  return Exit::Ok;
}

} // namespace

Command StreamsCommand()
{
  using namespace CommonOption;
  return Command{
      .name = QStringLiteral("streams"),
      .help = QString::fromLatin1(kHelp),
      .usage = QString::fromLatin1(kStreamsUsage),
      .options = {Family(), Key(), Ip(), Port(), User(), PasswordStdin(), Json(), Csv(), kAll, Seconds()},
      .run = runStreams,
      .secretOptions = {QStringLiteral("password")},
      .secretWhy = QStringLiteral("secrets are never given on the command line")};
}

Command SnapshotCommand()
{
  using namespace CommonOption;
  return Command{.name = QStringLiteral("snapshot"),
                 .usage = QString::fromLatin1(kSnapshotUsage),
                 .options = {Family(), Key(), Ip(), Port(), User(), PasswordStdin(), kOut, Force()},
                 .run = runSnapshot,
                 .secretOptions = {QStringLiteral("password")},
                 .secretWhy = QStringLiteral("secrets are never given on the command line")};
}
