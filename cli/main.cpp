#include "cli/AdaptersCommand.h"
#include "cli/CliCommon.h"
#include "cli/ExportCommand.h"
#include "cli/SearchCommand.h"
#include "cli/SetBatchCommand.h"
#include "cli/SetCommand.h"
#include "cli/WebCommand.h"

#include "core/AppConfig.h"
#include "discovery/SearchSession.h"

#include <QCoreApplication>

namespace {

const char kUsage[] =
    "usage: ipcam-cli <command> [options]\n"
    "\n"
    "commands:\n"
    "  search [--seconds N] [--json [--show-secrets] | --csv] [--details [--user U] [--password-stdin]]\n"
    "         [--target T]...\n"
    "                                  list the cameras that answer within N seconds (3);\n"
    "                                  --csv prints them as export --csv writes them;\n"
    "                                  --target (repeatable: an address, A-B or a CIDR block up\n"
    "                                  to /16) also asks each of those addresses, for cameras\n"
    "                                  behind a router (instead of the settings' SearchTargets);\n"
    "                                  --details also fetches the K8 cameras' versions and\n"
    "                                  reads the ONVIF cameras with the account (password\n"
    "                                  from IPCAM_PASSWORD or standard input)\n"
    "  set --family CAPTION --key KEY [--ip A] [--mask M] [--gateway G] [--dns1 D] [--dns2 D]\n"
    "      [--port P] [--name N] [--dhcp on|off] [--user U] [--password-stdin] [--reboot] [--force]\n"
    "      [--target T]...\n"
    "                                  change a camera's network settings (password from\n"
    "                                  IPCAM_PASSWORD or standard input); an ONVIF camera is\n"
    "                                  read first and set one request per changed setting,\n"
    "                                  --reboot restarts it when it needs that; new values that\n"
    "                                  conflict (address in use, network or broadcast address,\n"
    "                                  bad mask, gateway outside the subnet, no adapter of this\n"
    "                                  PC in the subnet) exit 2 unless --force\n"
    "  set-batch FILE.csv [--dry-run] [--json] [--target T]... [--user U] [--password-stdin]\n"
    "            [--reboot] [--force] [--seconds N]\n"
    "                                  set many cameras from a CSV file (columns family, key,\n"
    "                                  ip, mask, gateway, dns, port, name; an empty cell keeps\n"
    "                                  the camera's value), one after another, with one account;\n"
    "                                  checked first like set, and no address given twice;\n"
    "                                  10 MB and 10,000 rows at most; --dry-run changes nothing\n"
    "                                  but reads the ONVIF cameras with the account to plan, and\n"
    "                                  prints the plan; else a result per row (--json: an array):\n"
    "                                  confirmed (the camera answered, or a search reply after\n"
    "                                  the set shows every changed value), unchanged, sent, not\n"
    "                                  confirmed (no answer and no such reply: look again), may\n"
    "                                  have been sent (cut off while sending), refused, no\n"
    "                                  answer, not sent, failed; then how many of each\n"
    "  export [--csv] FILE [--seconds N]\n"
    "                                  search, then write the list as a TAB-separated file, or\n"
    "                                  with --csv as CSV for spreadsheets (UTF-8, a header row,\n"
    "                                  family, key and every column the finder's list shows)\n"
    "  adapters [--json]               list this PC's network adapters and their IPv4 settings\n"
    "  login-check | cloud-id | wifi show|scan|set  CAMERA ...\n"
    "                                  the camera's web server: login test, cloud ID, Wi-Fi\n"
    "                                  (CAMERA: --family F --key KEY or --family F --ip A [--port P])\n"
    "\n"
    "families: N2 (K8), K5, K9, W, W4, and ONVIF: standard cameras of any maker, found by\n"
    "WS-Discovery and set over their device service (KEY: the endpoint, urn:uuid:...)\n"
    "\n"
    "exit status (every command):\n"
    "  0  done: for set-batch, every row confirmed or unchanged\n"
    "  1  failure (a search that cannot run, a file that cannot be written)\n"
    "  2  usage error or refused input (a file that cannot be used, new values that conflict,\n"
    "     without --force)\n"
    "  3  the camera was not found\n"
    "  4  the camera refused the account\n"
    "  5  the camera did not answer\n"
    "  6  the camera's web server cannot be reached\n"
    "  7  set-batch: some rows not done (only sent and not confirmed, or not done at all)\n"
    "  8  the camera's certificate is not trusted (HTTPS device services, later)\n"
    "  9  the camera asks for a login method this tool does not support\n";

// The usage text and the families a search by address cannot find, with the reason each
// family's search gives.
QString helpText()
{
  QString text = QString::fromLatin1(kUsage);
  const QList<SearchSession::Problem> limits = SearchSession(ListLayout::Finder, AppConfig{}).unicastLimits();
  if (!limits.isEmpty())
    text += QStringLiteral("\nnot found by --target:\n");
  for (const SearchSession::Problem &p : limits)
    text += QStringLiteral("  %1\n").arg(p.text);
  return text.trimmed();
}

int usage()
{
  PrintErr(helpText());
  return Exit::Usage;
}

} // namespace

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty())
    return usage();
  const QString command = args.takeFirst();
  if (command == u"search")
    return RunSearchCommand(args);
  if (command == u"set")
    return RunSetCommand(args);
  if (command == u"set-batch")
    return RunSetBatchCommand(args);
  if (command == u"export")
    return RunExportCommand(args);
  if (command == u"adapters")
    return RunAdaptersCommand(args);
  if (command == u"login-check")
    return RunLoginCheckCommand(args);
  if (command == u"cloud-id")
    return RunCloudIdCommand(args);
  if (command == u"wifi")
    return RunWifiCommand(args);
  if (command == u"--help" || command == u"-h" || command == u"help") {
    PrintOut(helpText());
    return Exit::Ok;
  }
  PrintErr(QStringLiteral("ipcam-cli: unknown command \"%1\"").arg(command));
  return usage();
}
