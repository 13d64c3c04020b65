/*
 * Changes the network settings of one camera from the command line and turns the result into an
 * exit status. run() checks the options and texts, searches until the camera with the given family
 * and key is listed, reads its settings with the account where that is needed, and lays the given
 * values over a copy of its record. Values that the family cannot carry or that conflict end the
 * command there; otherwise runSet() sends the change and report() words the result. One
 * SearchSession serves the search, the conflict check and the set, so it has to stay alive until
 * runSet() returns.
 */
#include "cli/SetCommand.h"

#include "camweb/FamilyWeb.h"
#include "cli/AccountDetails.h"
#include "cli/CameraArgs.h"
#include "cli/CliCommon.h"
#include "cli/SearchRun.h"
#include "cli/SetChecks.h"
#include "core/Families.h"
#include "core/RecordText.h"
#include "discovery/search/SearchSession.h"
#include "discovery/set/ApplyDetails.h"
#include "discovery/set/SetConflicts.h"
#include "discovery/set/SetOperation.h"
#include "hostnet/AdapterInventory.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// A web set's own requests are each bounded by the web limits; its sequence (a read, up to
// five sets and a restart) by this much more than a datagram set's answer time.
constexpr int kWebSetGuardMs = 120 * 1000;

const char kUsage[] =
    "usage: ipcam-cli set --family CAPTION --key KEY [--ip A] [--mask M] [--gateway G]\n"
    "                     [--dns1 D] [--dns2 D] [--port P] [--name N] [--dhcp on|off]\n"
    "                     [--user U] [--password-stdin | --keyring LABEL] [--reboot] [--force]\n"
    "                     [--target T]...\n"
    "The password is read from IPCAM_PASSWORD, or from standard input with --password-stdin;\n"
    "--keyring takes user and password from the account remembered under LABEL in the system's\n"
    "keyring (never printed; not beside --user or --password-stdin).\n"
    "New values that conflict (an address another listed camera or this PC uses, a network or\n"
    "broadcast address, a bad mask, a gateway outside the subnet, a subnet this PC has no\n"
    "adapter in) are refused with exit status 2 and each problem on standard error; --force\n"
    "sends them anyway. A text the code page cannot hold (the maker's cameras speak it; ONVIF\n"
    "names go as typed, in UTF-8) is refused with exit status 2 before anything is sent.\n"
    "ONVIF cameras are read with the account first; only what differs is sent, one request\n"
    "per setting. When the camera needs a restart for its new address, --reboot restarts it.\n"
    "A camera that asks for a login method this tool does not support (exit status 9) is\n"
    "sent nothing it would act on.\n"
    "--target (repeatable; A, A-B or a CIDR block up to /16) asks those addresses one by one as\n"
    "well, to find a camera behind a router; the set then goes to the camera's address.\n"
    "Two ONVIF cameras answering with one key (cloned firmware) are both listed by search, the\n"
    "second one \"shares its identity with\" the first; set then needs --ip with the address of\n"
    "the one meant (its address stays) and otherwise exits 2 without sending anything.";

// The optionals keep "not given" apart from "given as empty": a missing value leaves the camera's
// setting alone, an empty one replaces it. Family and key need no optional, because parse()
// refuses them when empty.
struct SetOptions
{
  QString family, key;
  std::optional<QString> ip, mask, gateway, dns1, dns2, port, name, user;
  std::optional<bool> dhcp;
  bool passwordFromStdin = false;
  bool reboot = false;
  bool force = false;
  TargetList targets;
};

const char kHelp[] =
    "  set --family CAPTION --key KEY [--ip A] [--mask M] [--gateway G] [--dns1 D] [--dns2 D]\n"
    "      [--port P] [--name N] [--dhcp on|off] [--user U] [--password-stdin] [--reboot] [--force]\n"
    "      [--keyring LABEL] [--target T]...\n"
    "                                  change a camera's network settings (password from\n"
    "                                  IPCAM_PASSWORD or standard input, or the account\n"
    "                                  remembered in the keyring under LABEL); an ONVIF camera is\n"
    "                                  read first and set one request per changed setting,\n"
    "                                  --reboot restarts it when it needs that; new values that\n"
    "                                  conflict (address in use, network or broadcast address,\n"
    "                                  bad mask, gateway outside the subnet, no adapter of this\n"
    "                                  PC in the subnet) exit 2 unless --force\n";

// The options of the values a set may change, beside the shared ones.
const QCommandLineOption kMask = ValueOption(QStringLiteral("mask"), QStringLiteral("M"));
const QCommandLineOption kGateway = ValueOption(QStringLiteral("gateway"), QStringLiteral("G"));
const QCommandLineOption kDns1 = ValueOption(QStringLiteral("dns1"), QStringLiteral("D"));
const QCommandLineOption kDns2 = ValueOption(QStringLiteral("dns2"), QStringLiteral("D"));
const QCommandLineOption kName = ValueOption(QStringLiteral("name"), QStringLiteral("N"));
// Takes a value instead of being a plain flag, so that leaving it out (keep the camera's address
// type) differs from "off" (make it fixed).
const QCommandLineOption kDhcp = ValueOption(QStringLiteral("dhcp"), QStringLiteral("on|off"));

// On failure returns nothing and puts the exit status into `status`, the message having gone out
// through `args`; on success `status` is left untouched. The port is passed on as text and gets
// its range check in run().
std::optional<SetOptions> parse(const CommandArgs &args, int &status)
{
  using namespace CommonOption;
  SetOptions o;
  if (!args.positional().isEmpty()) {
    status = args.unknownArgument(args.positional().first());
    return std::nullopt;
  }
  for (const QString &value : args.values(Target())) {
    if (QString why; !AddTarget(value, o.targets, &why)) {
      status = args.usageError(QStringLiteral("--target %1").arg(why));
      return std::nullopt;
    }
  }
  // The comparison is exact, so "On" or "1" is refused and not read as off.
  if (const std::optional<QString> dhcp = args.given(kDhcp)) {
    if (*dhcp != u"on" && *dhcp != u"off") {
      status = args.usageError(QStringLiteral("--dhcp takes on or off"));
      return std::nullopt;
    }
    o.dhcp = *dhcp == u"on";
  }
  o.family = args.value(Family());
  o.key = args.value(Key());
  if (o.family.isEmpty() || o.key.isEmpty()) {
    status = args.usageError(QStringLiteral("--family and --key are required"));
    return std::nullopt;
  }
  o.ip = args.given(Ip());
  o.mask = args.given(kMask);
  o.gateway = args.given(kGateway);
  o.dns1 = args.given(kDns1);
  o.dns2 = args.given(kDns2);
  o.port = args.given(Port());
  o.name = args.given(kName);
  o.user = args.given(User());
  o.passwordFromStdin = args.isSet(PasswordStdin());
  o.reboot = args.isSet(Reboot());
  o.force = args.isSet(Force());
  return o;
}

// A password from ReadPassword() wins even when it is empty; only when none was given does the
// configured default, or else an empty password, take its place.
QString readPassword(const SetOptions &o, const FamilyInfo &family, const AppConfig &config)
{
  if (std::optional<QString> given = ReadPassword(o.passwordFromStdin))
    return *given;
  // What the finder's prompt would hold before anything is typed.
  return PresetsDefaultPassword(family, AccountUse::FinderApply) ? config.defaultDevicePassword : QString();
}

int refused(const QString &why)
{
  PrintErr(QStringLiteral("ipcam-cli set: %1").arg(why));
  return Exit::Failure;
}

// Runs the one set operation and waits for its result on the event loop.
SetResult runSet(SearchSession &session, const AppConfig &config, const TDevInfo &old, const TDevInfo &n,
                 const QString &user, const QString &password, bool reboot)
{
  // Declared before the loop, so it is destroyed after it. The loop is the context object of the
  // connection below, which therefore ends before `op` and before the captured locals go away.
  SetOperation op(session, config.setAnswerTimeoutMs, WebSetters(WebLimits::FromConfig(config)));
  // The operation asks its restart question through a callback; here --reboot has answered it in
  // advance, so nobody is prompted.
  op.setRestartQuestion([reboot] { return reboot; });
  // If the guard timer ends the loop first, the caller gets this result as it was
  // default-constructed.
  SetResult result;
  QEventLoop loop;
  // Connected before start(), so that the signal cannot be emitted with no one listening.
  QObject::connect(&op, &SetOperation::finished, &loop, [&](const SetResult &r) {
    result = r;
    loop.quit();
  });
  op.start(old, n, user, password, SetCaller::Finder);
  // finished() always comes (the operation bounds its own waits, a web set each of its
  // requests); the guard is for a stalled event loop only.
  QTimer::singleShot(config.setAnswerTimeoutMs + 5000 + kWebSetGuardMs, &loop, &QEventLoop::quit);
  // With an answer timeout of 3000 ms, for example, the guard would end this wait after 3000 +
  // 5000 + 120000 = 128000 ms.
  loop.exec();
  return result;
}

// NoAnswer is not worded as a failure, because the request did go out and may have taken effect.
// Outcomes without a case of their own, UnsupportedLogin among them, read as "failed". Texts in a
// step pass through Visible() before they reach the terminal.
QString stepVerdict(const SetStep &step)
{
  switch (step.outcome) {
  case SetOutcome::Acknowledged:
    return QStringLiteral("done");
  case SetOutcome::Refused:
    return QStringLiteral("refused: wrong user name or password");
  case SetOutcome::NoAnswer:
    return step.text.isEmpty() ? QStringLiteral("sent, the camera may have taken it")
                               : QStringLiteral("sent, the camera may have taken it: ") + Visible(step.text);
  case SetOutcome::NotSent:
    return QStringLiteral("not sent: ") + Visible(step.text);
  default:
    return step.text.isEmpty() ? QStringLiteral("failed") : QStringLiteral("failed: ") + Visible(step.text);
  }
}

// A set over the camera's web server: each request and how it ended, then what is left.
void printSteps(const SetResult &r)
{
  // Prints nothing for a result without steps. Both texts go into one arg() call, so a "%2" inside
  // a camera's own words is not replaced.
  for (const SetStep &step : r.steps)
    PrintOut(QStringLiteral("%1: %2").arg(step.operation, stepVerdict(step)));
  if (r.restartPending)
    PrintOut(QStringLiteral(
        "the camera takes its new network settings at its next restart (--reboot restarts it)"));
}

// The steps are printed first whatever the outcome, so after a failure the user still sees which
// requests went through. The closing line goes to standard output on success and to standard error
// otherwise.
int report(const SetResult &r)
{
  printSteps(r);
  switch (r.outcome) {
  case SetOutcome::Acknowledged:
    // Only a K9 status reply confirms the settings themselves; a W4 answer confirms the account.
    PrintOut(r.replyText.isEmpty() ? r.reason : QStringLiteral("set ok"));
    return Exit::Ok;
  // Both exit with Ok although no camera confirmed anything; the reason text tells the user which
  // of the two it was.
  case SetOutcome::Sent:
  case SetOutcome::NothingToSend:
    PrintOut(r.reason);
    return Exit::Ok;
  case SetOutcome::Refused:
    PrintErr(r.reason);
    return Exit::WrongAccount;
  case SetOutcome::NoAnswer:
    PrintErr(r.reason);
    return Exit::NoAnswer;
  case SetOutcome::UnsupportedLogin:
    PrintErr(Visible(r.reason));
    return Exit::UnsupportedLogin;
  // These leave the switch for the general failure below, as would an outcome added later without
  // a case.
  case SetOutcome::NotSent:
  case SetOutcome::Failed:
    break;
  }
  return refused(Visible(r.reason));
}

// The row of the key; of rows sharing it, the one at --ip. Nothing, with the reason on
// standard error, when the key names several cameras and --ip none of them.
std::optional<int> pickRow(const DeviceList &list, const FamilyInfo &family, const QByteArray &key,
                           const std::optional<QString> &ip)
{
  const std::vector<int> rows = list.findAll(family.nDevType, key);
  // With one row, --ip is not compared at all, since it is then the new address. With several it
  // names the camera meant: for rows ending in .10 and .11, --ip with .11 picks the second, while
  // .50 matches neither and is refused. A shared key therefore rules out changing the address in
  // the same call.
  if (rows.size() == 1)
    return rows.front();
  QStringList addresses;
  for (int i : rows) {
    addresses.append(QString::fromLatin1(list.record(i)->szIP));
    if (ip && addresses.last() == ip->trimmed())
      return i;
  }
  PrintErr(QStringLiteral("ipcam-cli set: cameras at %1 answer with the key %2 (one shares its identity with "
                          "the other); --ip with the address of the one meant picks it; nothing was sent")
               .arg(addresses.join(QStringLiteral(", ")), RecordText(family.nDevType, key)));
  return std::nullopt;
}

// Returns the exit status. Checks that need no network come before session.open(), so a wrong
// option or an unfit text ends the command without a search. The later checks need the camera's
// record, and each of them returns before runSet().
int run(const CommandArgs &args)
{
  int status = Exit::Ok;
  const std::optional<SetOptions> o = parse(args, status);
  if (!o)
    return status;
  const FamilyInfo *family = FamilyNamed(o->family);
  if (!family)
    return args.usageError(UnknownFamilyText(o->family));
  // Only a trimmed copy is converted here, to refuse texts such as "0", "65536" or "80a";
  // CollectDetails() later works from the text itself.
  if (o->port) {
    bool ok = false;
    const int p = o->port->trimmed().toInt(&ok);
    if (!ok || p < 1 || p > 65535)
      return args.usageError(QStringLiteral("--port takes a number from 1 to 65535"));
  }

  const AppConfig config = LoadCliConfig();
  const KeyringAccountGiven kept = AccountFromKeyring(args);
  if (kept.status != Exit::Ok)
    return kept.status;
  // A password from the keyring comes first, and then standard input and IPCAM_PASSWORD are not
  // consulted.
  const QString password = kept.password ? *kept.password : readPassword(*o, *family, config);
  // The keyring's user comes before --user, and "admin" stands in when neither gives one.
  const QString user = kept.user.value_or(o->user.value_or(QStringLiteral("admin")));
  // A text the family cannot carry would reach the camera as another one: refused before the
  // search, as the windows refuse it before Apply.
  const BatchChange given{o->ip, o->mask, o->gateway, o->dns1, o->dns2, std::nullopt, o->name};
  // Both lists are joined so that every unfit text is reported in one run, and not one for each
  // attempt.
  if (const QStringList unfit = UnfitValues(family->nDevType, given, o->dhcp.has_value()) +
                                UnfitAccount(family->nDevType, user, password);
      !unfit.isEmpty()) {
    for (const QString &why : unfit)
      PrintErr(QStringLiteral("ipcam-cli set: %1 %2: %3").arg(o->family, o->key, why));
    return Exit::Usage;
  }
  SearchSession session(ListLayout::Finder, config);
  const QList<SearchSession::Problem> problems = session.open();
  // A problem that belongs to another family does not stop this set; one marked with family 0
  // stops a set of any family.
  for (const SearchSession::Problem &p : problems)
    if (p.family == family->nDevType || p.family == 0)
      return refused(p.text);

  DeviceList &list = session.list();
  // Must come before the first search cycle, or the extra addresses would not be asked while
  // looking for the camera.
  UseTargets(session, config, o->targets);
  // Worked out anew at each call, because it depends on the list, which fills up while the search
  // runs. The result is fixed in `key` once the search has ended.
  auto listedKey = [&] { return ListedKey(list, *family, o->key); };
  RunSearchCycles(session, kFindSeconds, [&] { return list.find(family->nDevType, listedKey()) >= 0; });
  const QByteArray key = listedKey();
  // The search ends on a match or when its time is up without saying which, so the list is asked
  // once more.
  if (list.find(family->nDevType, key) < 0) {
    PrintErr(QStringLiteral("not found: no %1 camera with key %2 answered").arg(o->family, o->key));
    return Exit::NotFound;
  }
  // The search stopped at the first answer: a second camera with the key answers within a round.
  if (family->keyMayRepeat)
    RunSearchCycles(session, 1);
  const std::optional<int> picked = pickRow(list, *family, key, o->ip);
  if (!picked)
    return Exit::Usage;
  const int row = *picked;

  // A copy and not a pointer into the list: a later search round may change the rows, and the
  // account read below may replace this record.
  TDevInfo old = *list.record(row);
  // A camera that tells its settings only with the account is read first, as the finder does
  // before Apply: what is not given stays as the camera has it.
  if (NeedsAccountRead(old)) {
    const DetailsReadResult read = ReadAccountDetails({old}, config, user, password).value(0);
    if (read.outcome == WebOutcome::LoginRefused) {
      PrintErr(QStringLiteral("the camera refused the user name or password"));
      return Exit::WrongAccount;
    }
    if (read.outcome == WebOutcome::UnsupportedLogin) {
      PrintErr(Visible(read.detail.isEmpty() ? OutcomeText(read.outcome) : read.detail) +
               QStringLiteral("; nothing was sent"));
      return Exit::UnsupportedLogin;
    }
    // Any other failed read also ends the command, since the settings that were not given would
    // have unknown values. Only a timeout counts as NoAnswer; the rest exit as Failure.
    if (read.outcome != WebOutcome::Answered) {
      const QString why = read.detail.isEmpty()
                              ? OutcomeText(read.outcome)
                              : OutcomeText(read.outcome) + QStringLiteral(": ") + read.detail;
      PrintErr(
          QStringLiteral("the camera's settings could not be read (%1); nothing was sent").arg(Visible(why)));
      return read.outcome == WebOutcome::TimedOut ? Exit::NoAnswer : Exit::Failure;
    }
    // From here on `old` is what the camera itself reported: the base for the new record and the
    // side it is compared with.
    old = read.record;
  }
  // Starts as a full copy, so whatever the options do not touch stays equal to `old` and does not
  // count as a change.
  TDevInfo n = old;
  // The edits are made on the text form of the record; CollectDetails() then writes them back into
  // `n`.
  DetailsInput in = DetailsOf(old);
  auto apply = [](std::optional<QString> value, QString &field) {
    if (value)
      field = *value;
  };
  apply(o->name, in.name);
  apply(o->port, in.httpPort);
  apply(o->ip, in.ip);
  apply(o->mask, in.mask);
  apply(o->gateway, in.gateway);
  apply(o->dns1, in.dns1);
  apply(o->dns2, in.dns2);
  // One option drives two settings: "on" makes both the address and the DNS servers automatic,
  // "off" makes both fixed. Without it both stay as the camera has them, even when --ip or --dns1
  // is given.
  if (o->dhcp) {
    in.netTypeIndex = *o->dhcp ? NetType::Dynamic : NetType::Fixed;
    in.dnsAuto = *o->dhcp;
  }
  // A port given with --port has passed the range check already, so the message speaks of the port
  // the camera reported.
  if (CollectDetails(n, in) != CollectResult::Ok)
    return refused(QStringLiteral("the camera's HTTP port is not a number"));
  // Runs whether or not --force is given, because that option overrides conflicts only, not what
  // the family's set is able to carry.
  if (const QStringList uncarried = UncarriedWords(old, n); !uncarried.isEmpty()) {
    for (const QString &why : uncarried)
      PrintErr(QStringLiteral("ipcam-cli set: %1 %2: %3").arg(o->family, o->key, why));
    return Exit::Usage;
  }

  // --force skips the additional search round as well as the check, so a forced set does not wait
  // for other cameras to answer.
  if (!o->force) {
    // The search stopped as soon as this camera answered: a new address is checked against
    // every camera that answers within a full round.
    if (n.szIP != old.szIP)
      RunSearchCycles(session, 1);
    // The PC's addresses are read at this moment, after the searches, and the list holds whatever
    // cameras have answered by now. All conflicts are printed before the command gives up, so they
    // can be corrected together.
    const std::vector<SetProblem> conflicts = CheckPlannedSet(old, n, &list, PcAddressesNow());
    if (!conflicts.empty()) {
      for (const SetProblem &p : conflicts)
        PrintErr(QStringLiteral("ipcam-cli set: %1").arg(SetProblemWords(p)));
      PrintErr(QStringLiteral("ipcam-cli set: nothing was sent; --force sends it anyway"));
      return Exit::Conflicts;
    }
  }

  return report(runSet(session, config, old, n, user, password, o->reboot));
}

} // namespace

// The help and usage texts are written by hand, so a new option has to be added to them, to
// parse() and to the list below. Keyring() is listed although parse() does not read it:
// AccountFromKeyring() takes it straight from the arguments. `password` is named only as a secret
// option, with the sentence that explains why it is not accepted.
Command SetCommand()
{
  using namespace CommonOption;
  return {.name = QStringLiteral("set"),
          .help = QString::fromLatin1(kHelp),
          .usage = QString::fromLatin1(kUsage),
          .options = {Family(), Key(), Ip(), kMask, kGateway, kDns1, kDns2, Port(), kName, kDhcp, User(),
                      PasswordStdin(), Keyring(), Reboot(), Force(), Target()},
          .run = run,
          .secretOptions = {QStringLiteral("password")},
          .secretWhy = QStringLiteral(
              "a password is never given on the command line; use IPCAM_PASSWORD or --password-stdin")};
}
