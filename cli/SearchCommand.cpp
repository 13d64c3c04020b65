#include "cli/SearchCommand.h"

#include "camweb/FamilyWeb.h"
#include "cli/AccountDetails.h"
#include "cli/CameraArgs.h"
#include "cli/CliCommon.h"
#include "cli/DevInfoJson.h"
#include "cli/SearchRun.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/FamilyData.h"
#include "core/RecordText.h"
#include "discovery/list/CameraKey.h"
#include "discovery/list/CsvExport.h"
#include "discovery/list/ListColumns.h"
#include "discovery/search/SearchSession.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QTimer>

#include <cstdio>

namespace {

// A column's text as the finder's list shows it.
QString cell(const DeviceList &list, int row, ListColumnId column)
{
  return ListCellText(ListLayout::Finder, list.row(row), int(column));
}

// The key last: what set --key takes, for each family its own (an ONVIF endpoint is long).
void printTable(const DeviceList &list)
{
  QStringList titles{QStringLiteral("Family"), QStringLiteral("Name"), QStringLiteral("IP"),
                     QStringLiteral("Port"),   QStringLiteral("MAC"),  QStringLiteral("Model"),
                     QStringLiteral("Serial"), QStringLiteral("Key")};
  QList<QStringList> rows;
  bool shared = false;
  for (int i = 0; i < list.count(); ++i) {
    const TDevInfo &r = *list.record(i);
    rows.append({FromAnsi(list.row(i).caption), RecordText(r, r.szName), RecordText(r, r.szIP),
                 QString::number(r.Port), RecordText(r, r.szMac), cell(list, i, ListColumnId::Model),
                 cell(list, i, ListColumnId::Serial), CameraKeyText(r), SharedIdentityNote(r)});
    shared = shared || !r.sharesIdentityWith.isEmpty();
  }
  // The column only when two cameras share a key, so that the usual table stays as it was.
  if (shared)
    titles.append(QStringLiteral("Note"));
  else
    for (QStringList &row : rows)
      row.removeLast();
  PrintTable(titles, rows);
}

void printJson(const DeviceList &list, bool withSecrets)
{
  QJsonArray rows;
  for (int i = 0; i < list.count(); ++i) {
    QJsonObject o = DevInfoToJson(*list.record(i), withSecrets);
    // Beside the record's own fields: the family's caption and the key set --key takes.
    o.insert(QStringLiteral("family"), FromAnsi(list.row(i).caption));
    o.insert(QStringLiteral("key"), CameraKeyText(*list.record(i)));
    // Which physical camera it is, as the finder's columns show it ("" where its family's
    // replies do not tell it, or the account read has not).
    o.insert(QStringLiteral("model"), cell(list, i, ListColumnId::Model));
    o.insert(QStringLiteral("serial"), cell(list, i, ListColumnId::Serial));
    // The address of the row listed first with this row's key; "" when the key is its own.
    o.insert(QStringLiteral("sharesIdentityWith"), QString::fromLatin1(list.record(i)->sharesIdentityWith));
    // What the family keeps beside the record (a standard camera's endpoint, model...).
    if (const std::shared_ptr<const FamilyData> &data = list.record(i)->familyData)
      o.insert(QStringLiteral("familyData"), data->facts());
    // The PC's interface the camera answered on ("" when unknown): which network it is on.
    o.insert(QStringLiteral("interface"),
             QNetworkInterface::interfaceNameFromIndex(list.record(i)->nIfIndex));
    rows.append(o);
  }
  PrintOut(QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented)).trimmed());
}

// The same bytes export --csv writes, so that redirecting them gives the same file.
void printCsv(const DeviceList &list)
{
  // Written directly because PrintOut would add a line end of its own.
  const QByteArray text = CsvText(list);
  std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
  std::fflush(stdout);
}

// Some cameras tell their versions and DDNS values only when asked, as the finder does for
// the selected row; all are asked at once and the answers update the rows in place.
void fetchLateDetails(SearchSession &session)
{
  DeviceList &list = session.list();
  QList<TDevInfo> all;
  for (int i = 0; i < list.count(); ++i)
    all.append(*list.record(i));
  QEventLoop settle;
  QObject::connect(&session, &SearchSession::detailsQueried, &settle, &QEventLoop::quit);
  // The sequence takes 210 ms; the guard only keeps a stalled timer from hanging the tool.
  QTimer::singleShot(2000, &settle, &QEventLoop::quit);
  // When queryDetails returns false there is nothing to wait for and the loop is skipped. The
  // signal is connected before the query starts, since its end could otherwise be missed.
  if (session.queryDetails(all))
    settle.exec();
}

// Cameras that tell their details only with the account are read with the one given; a
// camera that refuses it or does not answer keeps what its search reply said, and says why.
// Whether one asked for a login method this tool does not speak.
bool readWithAccount(DeviceList &list, const AppConfig &config, const QString &user, const QString &password)
{
  QList<TDevInfo> cameras;
  QList<int> rows;
  for (int i = 0; i < list.count(); ++i) {
    if (NeedsAccountRead(*list.record(i))) {
      cameras.append(*list.record(i));
      rows.append(i);
    }
  }
  if (cameras.isEmpty())
    return false;
  bool unsupportedLogin = false;
  const QList<DetailsReadResult> read = ReadAccountDetails(cameras, config, user, password);
  for (qsizetype k = 0; k < read.size(); ++k) {
    if (read[k].outcome == WebOutcome::Answered) {
      *list.record(rows[k]) = read[k].record;
      continue;
    }
    unsupportedLogin = unsupportedLogin || read[k].outcome == WebOutcome::UnsupportedLogin;
    QString why = read[k].detail.isEmpty()
                      ? OutcomeText(read[k].outcome)
                      : OutcomeText(read[k].outcome) + QStringLiteral(": ") + read[k].detail;
    // An unsupported login's detail is the whole sentence.
    if (read[k].outcome == WebOutcome::UnsupportedLogin && !read[k].detail.isEmpty())
      why = read[k].detail;
    PrintErr(
        QStringLiteral("%1 camera at %2: details not read (%3)")
            .arg(FromAnsi(list.row(rows[k]).caption), RecordText(cameras[k], cameras[k].szIP), Visible(why)));
  }
  return unsupportedLogin;
}

const char kHelp[] =
    "  search [--seconds N] [--json [--show-secrets] | --csv] [--details [--user U] [--password-stdin]]\n"
    "         [--details --keyring LABEL] [--target T]...\n"
    "                                  list the cameras that answer within N seconds (3),\n"
    "                                  by family and address, each with the key set --key\n"
    "                                  takes (--json: \"key\", the caption \"family\", \"model\"\n"
    "                                  and \"serial\" beside the record's fields); --csv prints\n"
    "                                  them as export\n"
    "                                  --csv writes them;\n"
    "                                  --target (repeatable: an address, A-B or a CIDR block up\n"
    "                                  to /16) also asks each of those addresses, for cameras\n"
    "                                  behind a router (instead of the settings' SearchTargets);\n"
    "                                  --details also fetches the K8 cameras' versions and\n"
    "                                  reads the ONVIF cameras with the account (password\n"
    "                                  from IPCAM_PASSWORD or standard input, or user and\n"
    "                                  password from the account remembered under LABEL in the\n"
    "                                  system's keyring with --keyring, never printed)\n";

const char kUsage[] =
    "usage: ipcam-cli search [--seconds N] [--json [--show-secrets] | --csv] [--target T]...\n"
    "                        [--details [--user U] [--password-stdin] | --details --keyring LABEL]\n"
    "The cameras are listed by family, then by address, each with its key (what set --key\n"
    "takes); --json rows carry \"key\", the family's caption \"family\", \"model\" and\n"
    "\"serial\" beside the record's own fields.\n"
    "--target (repeatable): also ask each address of T one by one (A, A-B or a\n"
    "CIDR block up to /16), for cameras behind a router; it replaces the\n"
    "settings' SearchTargets for this run.\n"
    "With --details, cameras that tell their settings only with their account\n"
    "(ONVIF) are read with it: the password from IPCAM_PASSWORD or standard input; --keyring\n"
    "takes user and password from the account remembered under LABEL in the system's keyring\n"
    "(never printed).";

const QCommandLineOption kDetails = FlagOption(QStringLiteral("details"));
const QCommandLineOption kShowSecrets = FlagOption(QStringLiteral("show-secrets"));

// Refusals that name the option alone, without the usage.
int refuse(const QString &why)
{
  PrintErr(QStringLiteral("ipcam-cli search: %1").arg(why));
  return Exit::Usage;
}

QString secondsWanted()
{
  return QStringLiteral("--seconds needs a whole number from 1 to %1").arg(kMaxSearchSeconds);
}

int run(const CommandArgs &args)
{
  using namespace CommonOption;
  if (!args.positional().isEmpty())
    return args.unknownArgument(args.positional().first());
  TargetList targets;
  for (const QString &value : args.values(Target()))
    if (QString why; !AddTarget(value, targets, &why))
      return refuse(QStringLiteral("--target %1").arg(why));
  int seconds = 3;
  if (const std::optional<QString> value = args.given(Seconds())) {
    const std::optional<int> n = ParseBounded(*value, 1, kMaxSearchSeconds);
    if (!n)
      return refuse(secondsWanted());
    seconds = *n;
  }
  const bool json = args.isSet(Json()), csv = args.isSet(Csv()), details = args.isSet(kDetails);
  const bool secrets = args.isSet(kShowSecrets);
  if (json && csv)
    return refuse(QStringLiteral("--json and --csv exclude each other"));
  if (args.isSet(Keyring()) && !details)
    return refuse(QStringLiteral("--keyring goes with --details"));
  const KeyringAccountGiven kept = AccountFromKeyring(args);
  if (kept.status != Exit::Ok)
    return kept.status;
  const QString user = kept.user.value_or(args.given(User()).value_or(QStringLiteral("admin")));
  const bool passwordStdin = args.isSet(PasswordStdin());

  const QString password = !details        ? QString()
                           : kept.password ? *kept.password
                                           : ReadPassword(passwordStdin).value_or(QString());
  return WithSearchedSession(
      seconds,
      [&](SearchSession &session, const AppConfig &config) {
        bool unsupportedLogin = false;
        if (details) {
          fetchLateDetails(session);
          unsupportedLogin = readWithAccount(session.list(), config, user, password);
        }
        SortForListing(session.list());
        if (json)
          printJson(session.list(), secrets);
        else if (csv)
          printCsv(session.list());
        else
          printTable(session.list());
        // The list is whole; the status says a camera could not be read for this reason.
        return unsupportedLogin ? Exit::UnsupportedLogin : Exit::Ok;
      },
      targets);
}

} // namespace

Command SearchCommand()
{
  using namespace CommonOption;
  Command c{.name = QStringLiteral("search"),
            .help = QString::fromLatin1(kHelp),
            .usage = QString::fromLatin1(kUsage),
            .options = {Seconds(), Json(), kShowSecrets, Csv(), kDetails, User(), PasswordStdin(), Keyring(),
                        Target()},
            .run = run};
  c.missingValue = [](const CommandArgs &, const QString &option) {
    return refuse(option == u"--seconds" ? secondsWanted() : QStringLiteral("%1 needs a value").arg(option));
  };
  return c;
}
