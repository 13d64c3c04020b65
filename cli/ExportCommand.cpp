#include "cli/ExportCommand.h"

#include "cli/CliCommon.h"
#include "cli/SearchRun.h"
#include "discovery/list/CsvExport.h"
#include "discovery/list/ExportFile.h"
#include "discovery/search/SearchSession.h"

namespace {

const char kHelp[] =
    "  export [--csv] FILE [--seconds N]\n"
    "                                  search, then write the list as a TAB-separated file, or\n"
    "                                  with --csv as CSV for spreadsheets (UTF-8, a header row,\n"
    "                                  family, key and every column the finder's list shows),\n"
    "                                  by family and address; set-batch reads the CSV as it is\n";

int secondsRefused()
{
  PrintErr(
      QStringLiteral("ipcam-cli export: --seconds needs a whole number from 1 to %1").arg(kMaxSearchSeconds));
  return Exit::Usage;
}

int run(const CommandArgs &args)
{
  const QStringList words = args.positional();
  if (words.size() > 1)
    return args.unknownArgument(words[1]);
  if (words.isEmpty()) {
    PrintErr(args.command().usage);
    return Exit::Usage;
  }
  const QString &path = words.first();
  int seconds = 3;
  if (const std::optional<QString> value = args.given(CommonOption::Seconds())) {
    const std::optional<int> n = ParseBounded(*value, 1, kMaxSearchSeconds);
    if (!n)
      return secondsRefused();
    seconds = *n;
  }
  const bool csv = args.isSet(CommonOption::Csv());
  return WithSearchedSession(seconds, [&](SearchSession &session, const AppConfig &) {
    // In the order search lists them, so that search --csv prints this file.
    SortForListing(session.list());
    QString error;
    const QByteArray text = csv ? CsvText(session.list()) : ExportText(session.list());
    if (!WriteExportFile(path, text, &error)) {
      PrintErr(QStringLiteral("ipcam-cli export: %1").arg(error));
      return Exit::Failure;
    }
    PrintOut(QStringLiteral("%1 cameras written to %2").arg(session.list().count()).arg(path));
    return Exit::Ok;
  });
}

} // namespace

Command ExportCommand()
{
  Command c{.name = QStringLiteral("export"),
            .help = QString::fromLatin1(kHelp),
            .usage = QStringLiteral("usage: ipcam-cli export [--csv] FILE [--seconds N]"),
            .options = {CommonOption::Csv(), CommonOption::Seconds()},
            .run = run,
            .unknownWord = QStringLiteral("unexpected argument")};
  c.missingValue = [](const CommandArgs &, const QString &) { return secondsRefused(); };
  return c;
}
