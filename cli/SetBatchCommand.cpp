#include "cli/SetBatchCommand.h"

#include "camweb/FamilyWeb.h"
#include "cli/AccountDetails.h"
#include "cli/BatchCsv.h"
#include "cli/CameraArgs.h"
#include "cli/CliCommon.h"
#include "cli/SearchRun.h"
#include "cli/SetChecks.h"
#include "core/AddressText.h"
#include "core/ChangedFields.h"
#include "core/Families.h"
#include "core/RecordText.h"
#include "discovery/search/OnvifFamily.h"
#include "discovery/search/SearchSession.h"
#include "discovery/set/BatchRun.h"
#include "discovery/set/SetConflicts.h"
#include "hostnet/AdapterInventory.h"

#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The guard against a stalled event loop (see SetCommand.cpp) counts each row's requests, each
// bounded by the configured time-outs: a web request by its connect and reply time-outs (twice,
// for a login challenge), a datagram set by the answer time-out (W4 waits twice: the account,
// then the settings). The reads of a standard camera: eight requests today, with room for the
// identity check before a set.
constexpr int kWebReadRequests = 10;
constexpr int kGuardMarginMs = 10 * 1000;
// How long after the last row's turn a search reply may still confirm a set.
constexpr int kConfirmWindowMs = 5000;
const char kUsage[] =
    "usage: ipcam-cli set-batch FILE.csv [--dry-run] [--json] [--target T]... [--user U]\n"
    "                           [--password-stdin | --keyring LABEL] [--reboot] [--force]\n"
    "                           [--seconds N] [--concurrency N]\n"
    "FILE is CSV (UTF-8) whose header names its columns, in any order: family, key, ip, mask,\n"
    "gateway, dns, dns1, dns2, port, name. family and key name the camera as set --family and\n"
    "--key do; an empty cell leaves the value as the camera has it; dns holds one server (the\n"
    "first) or two, separated by a blank or ';', dns1 and dns2 one each (not beside dns). A file\n"
    "export --csv wrote is read as it is: its mac, version, interface, model and serial\n"
    "columns are read past; any other column is refused. Rows are numbered from 1 below the\n"
    "header.\n"
    "The cameras are searched for N seconds (5) at most, or until every row's camera answered;\n"
    "a camera that did not answer is not found and not sent. Before anything is sent, each row's\n"
    "new values are checked as set checks them, and two rows may not give the same address: any\n"
    "problem refuses the whole batch (exit 2, each problem on standard error) unless --force.\n"
    "The file may have 10 MB and 10,000 rows at most.\n"
    "--dry-run changes nothing, but reads the ONVIF cameras with the account to plan (their\n"
    "search does not tell what a set needs); it prints the plan and its problems (exit 0; 2\n"
    "with problems, unless --force).\n"
    "Otherwise the cameras are set, N at a time (--concurrency, 1 to 32; default the setting\n"
    "BatchConcurrency, 8), each camera's requests in order; the cameras of K9 and W4, whose answer\n"
    "does not name the camera, one after another. One account serves every row (user\n"
    "admin unless --user; the password from IPCAM_PASSWORD, or standard input with\n"
    "--password-stdin; or both from the account remembered under LABEL in the system's keyring\n"
    "with --keyring, never printed), and each row's result is printed (--json: an array of objects, one per\n"
    "row), then how many rows ended which way:\n"
    "  confirmed            the camera answered that it took the settings, or a search reply\n"
    "                       after the set shows every changed value\n"
    "  unchanged            nothing differed from the camera's values: nothing sent\n"
    "  sent, not confirmed  sent to a camera that does not answer, and no later search reply\n"
    "                       showed the new values (or its reply does not tell them): look again\n"
    "  may have been sent   the run was cut off while the row was sent\n"
    "  refused, no answer, not sent: why, failed: why\n"
    "exit status: 0 when every row was confirmed or unchanged; 7 when some were not (rows only\n"
    "sent included); 2 for a usage error, a file that cannot be used or refused problems; 1\n"
    "when the search cannot run (see ipcam-cli help).";

struct BatchOptions
{
  QString file;
  std::optional<QString> user;
  bool dryRun = false;
  bool json = false;
  bool passwordFromStdin = false;
  bool reboot = false;
  bool force = false;
  int seconds = kFindSeconds;
  std::optional<int> concurrency; // else the setting's
  TargetList targets;
};

const char kHelp[] =
    "  set-batch FILE.csv [--dry-run] [--json] [--target T]... [--user U] [--password-stdin]\n"
    "            [--keyring LABEL] [--reboot] [--force] [--seconds N]\n"
    "            [--concurrency N]\n"
    "                                  set many cameras from a CSV file (columns family, key,\n"
    "                                  ip, mask, gateway, dns or dns1 and dns2, port, name; an\n"
    "                                  empty cell keeps the camera's value; a file export --csv\n"
    "                                  wrote, as it is), N cameras at a time (--concurrency,\n"
    "                                  1 to 32, default the setting BatchConcurrency, 8; K9 and\n"
    "                                  W4 cameras one after another), with one account;\n"
    "                                  checked first like set, and no address given twice;\n"
    "                                  10 MB and 10,000 rows at most; --dry-run changes nothing\n"
    "                                  but reads the ONVIF cameras with the account to plan, and\n"
    "                                  prints the plan; else a result per row (--json: an array):\n"
    "                                  confirmed (the camera answered, or a search reply after\n"
    "                                  the set shows every changed value), unchanged, sent, not\n"
    "                                  confirmed (no answer and no such reply: look again), may\n"
    "                                  have been sent (cut off while sending), refused, no\n"
    "                                  answer, not sent, failed; then how many of each\n";

const QCommandLineOption kDryRun = FlagOption(QStringLiteral("dry-run"));
const QCommandLineOption kConcurrency(QStringLiteral("concurrency"), QString(), QStringLiteral("N"));

std::optional<BatchOptions> parse(const CommandArgs &args, int &status)
{
  using namespace CommonOption;
  BatchOptions o;
  const QStringList files = args.positional();
  if (files.size() > 1) {
    status = args.usageError(QStringLiteral("one file only: \"%1\" and \"%2\"").arg(files[0], files[1]));
    return std::nullopt;
  }
  for (const QString &value : args.values(Target())) {
    if (QString why; !AddTarget(value, o.targets, &why)) {
      status = args.usageError(QStringLiteral("--target %1").arg(why));
      return std::nullopt;
    }
  }
  if (const std::optional<QString> value = args.given(Seconds())) {
    const std::optional<int> n = ParseBounded(*value, 1, kMaxSearchSeconds);
    if (!n) {
      status =
          args.usageError(QStringLiteral("--seconds takes a number from 1 to %1").arg(kMaxSearchSeconds));
      return std::nullopt;
    }
    o.seconds = *n;
  }
  if (const std::optional<QString> value = args.given(kConcurrency)) {
    o.concurrency = ParseBounded(*value, AppConfig::kMinBatchConcurrency, AppConfig::kMaxBatchConcurrency);
    if (!o.concurrency) {
      status = args.usageError(QStringLiteral("--concurrency takes a number from %1 to %2")
                                   .arg(AppConfig::kMinBatchConcurrency)
                                   .arg(AppConfig::kMaxBatchConcurrency));
      return std::nullopt;
    }
  }
  if (files.isEmpty()) {
    status = args.usageError(QStringLiteral("the CSV file is required"));
    return std::nullopt;
  }
  o.file = files.first();
  o.user = args.given(User());
  o.dryRun = args.isSet(kDryRun);
  o.json = args.isSet(Json());
  o.passwordFromStdin = args.isSet(PasswordStdin());
  o.reboot = args.isSet(Reboot());
  o.force = args.isSet(Force());
  return o;
}

// One row of the file as planned: the camera found for it and what its set will send.
struct PlannedRow
{
  const BatchCsvRow *csv = nullptr;
  bool found = false;
  TDevInfo current{}; // as listed, or as read with the account
  TDevInfo next{};    // what the set sends, as far as `current` tells
  QStringList problems;
  // Cameras answering with the row's key (cloned firmware): the row cannot say which is meant.
  QStringList sharedBy;
  // Changes the row's family cannot set: no --force sends them, they would never arrive.
  QStringList uncarried;
};

// Family and key are filled in by one arg() call, so a key that happens to contain "%3" is printed
// as it is and not taken for a place marker.
QString rowName(const PlannedRow &p)
{
  return QStringLiteral("row %1 (%2 %3)").arg(p.csv->number).arg(p.csv->family, p.csv->key);
}

QString currentAddress(const PlannedRow &p)
{
  return p.found ? RecordText(p.current, p.current.szIP).trimmed() : QString();
}

QString newAddress(const PlannedRow &p)
{
  if (p.found)
    return TakesAddressByDhcp(p.next) ? QStringLiteral("DHCP") : RecordText(p.next, p.next.szIP).trimmed();
  return p.csv->change.ip.value_or(QString());
}

QString resultWord(BatchState state)
{
  switch (state) {
  case BatchState::Sent:
    return QStringLiteral("sent, not confirmed");
  case BatchState::Confirmed:
    return QStringLiteral("confirmed");
  case BatchState::Unchanged:
    return QStringLiteral("unchanged");
  case BatchState::Refused:
    return QStringLiteral("refused");
  case BatchState::NoAnswer:
    return QStringLiteral("no answer");
  case BatchState::NotSent:
    return QStringLiteral("not sent");
  case BatchState::NotStarted:
    return QStringLiteral("not started");
  case BatchState::Failed:
    return QStringLiteral("failed");
  // The run was cut off (only a stalled event loop does that): a read changes nothing, but a
  // row under way may have reached its camera.
  case BatchState::Sending:
    return QStringLiteral("may have been sent");
  case BatchState::Waiting:
  case BatchState::Reading:
    break;
  }
  return QStringLiteral("not sent");
}

// Rows that need nothing more: the rest make the exit status 7.
bool done(BatchState state)
{
  return state == BatchState::Confirmed || state == BatchState::Unchanged;
}

// How many rows ended which way, in the order of the first row that did.
QString summary(const std::vector<BatchRowResult> &results, std::size_t rows)
{
  QStringList words;
  QList<int> counts;
  for (std::size_t i = 0; i < rows; ++i) {
    const QString word = resultWord(i < results.size() ? results[i].state : BatchState::Waiting);
    const qsizetype at = words.indexOf(word);
    if (at < 0) {
      words << word;
      counts << 1;
    } else {
      ++counts[at];
    }
  }
  QStringList parts;
  for (qsizetype i = 0; i < words.size(); ++i)
    parts << QStringLiteral("%1 %2").arg(counts[i]).arg(words[i]);
  return QStringLiteral("rows: %1 (%2)").arg(rows).arg(parts.join(QStringLiteral("; ")));
}

// How long the run may take at most: every row's requests, each bounded by its time-out.
qint64 guardMs(const std::vector<BatchEntry> &entries, const AppConfig &config, int confirmWindowMs)
{
  const WebLimits web = WebLimits::FromConfig(config);
  const qint64 webRequestMs = 2 * (static_cast<qint64>(web.connectMs) + web.replyMs);
  qint64 total = kGuardMarginMs + confirmWindowMs;
  for (const BatchEntry &e : entries) {
    if (!e.notSent.isEmpty())
      continue;
    if (NeedsAccountRead(e.camera)) {
      // Read before the plan's set, read again by the set (with a directed probe for a camera
      // that cannot name its endpoint), one request per changed setting and a restart.
      int settings = 0;
      const FieldSet changed = ChangedFields(e.camera, e.next);
      for (SetField f : {SetField::Name, SetField::Address, SetField::Mask, SetField::Dhcp, SetField::Gateway,
                         SetField::Dns, SetField::Port})
        settings += !(RecordFields(f) & changed).isEmpty();
      total += (2 * kWebReadRequests + settings + 1) * webRequestMs + OnvifFamily::kEndpointProbeWaitMs;
    } else {
      total += 2 * static_cast<qint64>(config.setAnswerTimeoutMs);
    }
  }
  return total;
}

// Each family's account for the batch: one user and password for every row; without a
// password given, what the finder's prompt would hold for the family.
BatchAccount accountFor(int nDevType, const BatchOptions &o, const std::optional<QString> &password,
                        const AppConfig &config)
{
  // Only an absent password falls back to the configured default, and only for a family that
  // presets it. A password given as empty text stays empty, because the test is on the optional
  // and not on its contents.
  const FamilyInfo *family = FindFamily(nDevType);
  QString p = password.value_or(QString());
  if (!password && family && PresetsDefaultPassword(*family, AccountUse::FinderApply))
    p = config.defaultDevicePassword;
  return {o.user.value_or(QStringLiteral("admin")), p};
}

// The listed key of a row's camera (a MAC in any spelling names the listed one).
QByteArray rowKey(const DeviceList &list, const BatchCsvRow &row)
{
  return ListedKey(list, Family(row.nDevType), row.key);
}

// Finds each row's camera, reads those that tell their settings only with the account, and
// checks what each set will send.
std::vector<PlannedRow> plan(const std::vector<BatchCsvRow> &csvRows, SearchSession &session,
                             const AppConfig &config, const QHash<int, BatchAccount> &accounts)
{
  const DeviceList &list = session.list();
  std::vector<PlannedRow> rows;
  QHash<int, QList<int>> toRead; // family -> indexes of rows whose camera needs the account read
  for (const BatchCsvRow &csv : csvRows) {
    PlannedRow p;
    p.csv = &csv;
    const QByteArray key = rowKey(list, csv);
    const std::vector<int> all = list.findAll(csv.nDevType, key);
    if (all.size() > 1)
      for (int i : all)
        p.sharedBy << QString::fromLatin1(list.record(i)->szIP);
    const int at = list.find(csv.nDevType, key);
    p.found = at >= 0 && p.sharedBy.isEmpty();
    if (p.found) {
      p.current = *list.record(at);
      if (NeedsAccountRead(p.current))
        toRead[csv.nDevType] << static_cast<int>(rows.size());
    }
    rows.push_back(std::move(p));
  }
  // Checked against what the camera tells with its account, as set checks it. A camera that
  // cannot be read is checked as listed; the batch reads it again and reports how that ended.
  for (auto it = toRead.cbegin(); it != toRead.cend(); ++it) {
    QList<TDevInfo> cameras;
    for (int i : it.value())
      cameras << rows[static_cast<std::size_t>(i)].current;
    const BatchAccount account = accounts.value(it.key());
    const QList<DetailsReadResult> read = ReadAccountDetails(cameras, config, account.user, account.password);
    for (qsizetype k = 0; k < read.size(); ++k)
      if (read[k].outcome == WebOutcome::Answered)
        rows[static_cast<std::size_t>(it.value()[k])].current = read[k].record;
  }

  QHash<std::uint32_t, const PlannedRow *> addressGivenBy;
  for (PlannedRow &p : rows) {
    if (p.found) {
      QString why;
      const std::optional<TDevInfo> next = ApplyChange(p.current, p.csv->change, &why);
      p.next = next.value_or(p.current);
      if (next)
        p.uncarried = UncarriedWords(p.current, *next);
      if (!next)
        p.problems << why;
      else
        for (const SetProblem &problem : CheckPlannedSet(p.current, *next, &list, PcAddressesNow()))
          p.problems << SetProblemWords(problem);
    }
    // Two cameras given one address: the second set would take the first one off the network.
    if (const std::optional<std::uint32_t> ip =
            p.csv->change.ip ? IPv4Value(*p.csv->change.ip) : std::nullopt) {
      if (const PlannedRow *earlier = addressGivenBy.value(*ip))
        p.problems << QStringLiteral("the new address %1 is given to %2 as well")
                          .arg(IPv4Text(*ip), rowName(*earlier));
      else
        addressGivenBy.insert(*ip, &p);
    }
  }
  return rows;
}

// A missing camera is no entry in `problems`: JSON shows it by "found" being false, the table by a
// note. It therefore neither blocks the batch nor makes a dry run exit with Conflicts.
void printPlan(const std::vector<PlannedRow> &rows, bool json)
{
  if (json) {
    QJsonArray array;
    for (const PlannedRow &p : rows)
      array.append(QJsonObject{{QStringLiteral("row"), p.csv->number},
                               {QStringLiteral("family"), p.csv->family},
                               {QStringLiteral("key"), p.csv->key},
                               {QStringLiteral("found"), p.found},
                               {QStringLiteral("ip"), currentAddress(p)},
                               {QStringLiteral("newIp"), newAddress(p)},
                               {QStringLiteral("problems"), QJsonArray::fromStringList(p.problems)}});
    PrintOut(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)).trimmed());
    return;
  }
  QList<QStringList> table;
  for (const PlannedRow &p : rows) {
    // A copy, so that the note about a missing camera stays out of the planned row.
    QStringList notes = p.problems;
    if (!p.found)
      notes.prepend(QStringLiteral("not found: not sent"));
    table << QStringList{QString::number(p.csv->number), p.csv->family, p.csv->key,
                         (p.found ? currentAddress(p) : QStringLiteral("?")) + QStringLiteral(" -> ") +
                             newAddress(p),
                         notes.join(QStringLiteral("; "))};
  }
  PrintTable({QStringLiteral("row"), QStringLiteral("family"), QStringLiteral("key"),
              QStringLiteral("address"), QStringLiteral("problems")},
             table);
}

void printResults(const std::vector<PlannedRow> &rows, const std::vector<BatchRowResult> &results, bool json)
{
  QJsonArray array;
  QList<QStringList> table;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PlannedRow &p = rows[i];
    const BatchRowResult r = i < results.size() ? results[i] : BatchRowResult{};
    const QString word = resultWord(r.state);
    const QString newIp = r.sentTo.szIP.isEmpty()        ? newAddress(p)
                          : TakesAddressByDhcp(r.sentTo) ? QStringLiteral("DHCP")
                                                         : RecordText(r.sentTo, r.sentTo.szIP).trimmed();
    if (json) {
      array.append(QJsonObject{{QStringLiteral("row"), p.csv->number},
                               {QStringLiteral("family"), p.csv->family},
                               {QStringLiteral("key"), p.csv->key},
                               {QStringLiteral("ip"), currentAddress(p)},
                               {QStringLiteral("newIp"), newIp},
                               {QStringLiteral("result"), word},
                               {QStringLiteral("why"), r.why}});
      continue;
    }
    table << QStringList{QString::number(p.csv->number), p.csv->family, p.csv->key, newIp,
                         r.why.isEmpty() ? word : word + QStringLiteral(": ") + r.why};
  }
  if (json)
    PrintOut(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)).trimmed());
  else
    PrintTable({QStringLiteral("row"), QStringLiteral("family"), QStringLiteral("key"),
                QStringLiteral("new address"), QStringLiteral("result")},
               table);
}

// A text a row's family cannot carry would reach its camera as another one: the whole batch is
// refused before the search, naming each row and field (an account once, at its family's first
// row).
bool refuseUnfitTexts(const std::vector<BatchCsvRow> &rows, const QHash<int, BatchAccount> &accounts)
{
  bool refused = false;
  QSet<int> accountChecked;
  for (const BatchCsvRow &row : rows) {
    QStringList unfit = UnfitValues(row.nDevType, row.change);
    if (!accountChecked.contains(row.nDevType)) {
      accountChecked.insert(row.nDevType);
      const BatchAccount account = accounts.value(row.nDevType);
      unfit += UnfitAccount(row.nDevType, account.user, account.password);
    }
    for (const QString &why : unfit)
      PrintErr(QStringLiteral("ipcam-cli set-batch: row %1 (%2 %3): %4")
                   .arg(row.number)
                   .arg(row.family, row.key, why));
    refused = refused || !unfit.isEmpty();
  }
  return refused;
}

int run(const CommandArgs &args)
{
  int status = Exit::Ok;
  std::optional<BatchOptions> o = parse(args, status);
  if (!o)
    return status;
  QFile in(o->file);
  if (!in.open(QIODevice::ReadOnly))
    return args.usageError(QStringLiteral("cannot read \"%1\": %2").arg(o->file, in.errorString()));
  // Sized before reading; a file that grows meanwhile is read one byte past the limit at most.
  std::optional<BatchCsvError> tooLarge = BatchFileTooLarge(in.size());
  const BatchCsv parsed = tooLarge ? BatchCsv{*tooLarge} : ParseBatchCsv(in.read(kBatchFileMaxBytes + 1));
  if (const BatchCsvError *error = std::get_if<BatchCsvError>(&parsed))
    return args.usageError(QStringLiteral("%1: %2").arg(o->file, error->text));
  const std::vector<BatchCsvRow> &csvRows = std::get<std::vector<BatchCsvRow>>(parsed);

  const AppConfig config = LoadCliConfig();
  const KeyringAccountGiven kept = AccountFromKeyring(args);
  if (kept.status != Exit::Ok)
    return kept.status;
  if (kept.user)
    o->user = kept.user;
  const std::optional<QString> password = kept.password ? kept.password : ReadPassword(o->passwordFromStdin);
  QHash<int, BatchAccount> accounts;
  for (const BatchCsvRow &row : csvRows)
    accounts.insert(row.nDevType, accountFor(row.nDevType, *o, password, config));
  if (refuseUnfitTexts(csvRows, accounts))
    return Exit::Usage;

  SearchSession session(ListLayout::Finder, config);
  for (const SearchSession::Problem &p : session.open())
    if (p.family == 0 || accounts.contains(p.family)) {
      PrintErr(QStringLiteral("ipcam-cli set-batch: %1").arg(p.text));
      return Exit::Failure;
    }
  UseTargets(session, config, o->targets);
  const DeviceList &list = session.list();
  const bool allFound = RunSearchCycles(session, o->seconds, [&] {
    return std::all_of(csvRows.begin(), csvRows.end(),
                       [&](const BatchCsvRow &r) { return list.find(r.nDevType, rowKey(list, r)) >= 0; });
  });
  // The search may have stopped as soon as the last camera answered: new addresses are checked
  // against every camera that answers within a full round.
  // So does a camera that shares another's key: both must be listed to tell them apart.
  if (allFound && std::any_of(csvRows.begin(), csvRows.end(), [](const BatchCsvRow &r) {
        const FamilyInfo *family = FindFamily(r.nDevType);
        return r.change.ip.has_value() || (family && family->keyMayRepeat);
      }))
    RunSearchCycles(session, 1);

  const std::vector<PlannedRow> rows = plan(csvRows, session, config, accounts);
  // A key two cameras answer with names neither, and a change the family cannot set: no --force
  // makes either go.
  bool refused = false;
  for (const PlannedRow &p : rows)
    if (!p.sharedBy.isEmpty()) {
      refused = true;
      PrintErr(QStringLiteral("ipcam-cli set-batch: %1: cameras at %2 answer with this key (one shares its "
                              "identity with the other); set them one by one with ipcam-cli set --key ... "
                              "--ip ADDRESS")
                   .arg(rowName(p), p.sharedBy.join(QStringLiteral(", "))));
    }
  for (const PlannedRow &p : rows)
    for (const QString &why : p.uncarried) {
      refused = true;
      PrintErr(QStringLiteral("ipcam-cli set-batch: %1: %2").arg(rowName(p), why));
    }
  if (refused) {
    PrintErr(QStringLiteral("ipcam-cli set-batch: nothing was sent"));
    return Exit::Usage;
  }
  const bool anyProblem =
      std::any_of(rows.begin(), rows.end(), [](const PlannedRow &p) { return !p.problems.isEmpty(); });
  if (o->dryRun) {
    printPlan(rows, o->json);
    return anyProblem && !o->force ? Exit::Conflicts : Exit::Ok;
  }
  if (anyProblem && !o->force) {
    for (const PlannedRow &p : rows)
      for (const QString &problem : p.problems)
        PrintErr(QStringLiteral("ipcam-cli set-batch: %1: %2").arg(rowName(p), problem));
    PrintErr(QStringLiteral("ipcam-cli set-batch: nothing was sent; --force sends it anyway"));
    return Exit::Conflicts;
  }

  std::vector<BatchEntry> entries;
  for (const PlannedRow &p : rows) {
    BatchEntry e;
    e.change = p.csv->change;
    if (p.found) {
      // The listed copy: a family that needs its account is read again by the run itself.
      e.camera = *list.record(list.find(p.csv->nDevType, rowKey(list, *p.csv)));
      e.next = p.next;
    } else {
      e.camera.nDevType = p.csv->nDevType;
      e.notSent = QStringLiteral("not found");
    }
    entries.push_back(std::move(e));
  }

  const qint64 guard = guardMs(entries, config, kConfirmWindowMs);
  BatchRun run(session, config.setAnswerTimeoutMs, WebSetters(WebLimits::FromConfig(config)),
               AccountReaders(WebLimits::FromConfig(config)));
  run.setConfirmWindowMs(kConfirmWindowMs);
  run.setConcurrency(o->concurrency.value_or(config.batchConcurrency));
  run.setRestartQuestion([reboot = o->reboot] { return reboot; });
  QEventLoop loop;
  QObject::connect(&run, &BatchRun::finished, &loop, &QEventLoop::quit);
  // The search goes on meanwhile: a later reply showing a camera's new values confirms its set.
  QTimer searching;
  QObject::connect(&searching, &QTimer::timeout, &session, [&session] { session.tick(); });
  searching.start(1000);
  run.start(std::move(entries), accounts);
  // finished() always comes (every read and set bounds its own waits, then the confirmation
  // window closes); the guard is for a stalled event loop only.
  QTimer::singleShot(static_cast<int>(std::min<qint64>(guard, std::numeric_limits<int>::max())), &loop,
                     &QEventLoop::quit);
  if (run.isRunning())
    loop.exec();
  searching.stop();

  printResults(rows, run.results(), o->json);
  // After the table, or beside the JSON array (standard output stays one JSON document).
  const QString counts = summary(run.results(), rows.size());
  if (o->json)
    PrintErr(QStringLiteral("ipcam-cli set-batch: %1").arg(counts));
  else
    PrintOut(counts);
  const bool allDone = std::all_of(run.results().begin(), run.results().end(),
                                   [](const BatchRowResult &r) { return done(r.state); });
  return allDone && run.results().size() == rows.size() ? Exit::Ok : Exit::SomeRowsFailed;
}

} // namespace

Command SetBatchCommand()
{
  using namespace CommonOption;
  return {.name = QStringLiteral("set-batch"),
          .help = QString::fromLatin1(kHelp),
          .usage = QString::fromLatin1(kUsage),
          .options = {kDryRun, Json(), Target(), User(), PasswordStdin(), Keyring(), Reboot(), Force(),
                      Seconds(), kConcurrency},
          .run = run,
          .secretOptions = {QStringLiteral("password")},
          .secretWhy = QStringLiteral(
              "a password is never given on the command line; use IPCAM_PASSWORD or --password-stdin")};
}
