/*
 * Searches for the given seconds, three by default, then writes the cameras found to a file as CSV
 * or in the export format. The file is written only after the search, so a usage error or a
 * session that fails to open leaves it alone. The status the callback returns becomes the
 * command's own.
 */
#include "cli/ExportCommand.h"

#include "cli/CliCommon.h"
#include "cli/SearchRun.h"
#include "discovery/CsvExport.h"
#include "discovery/ExportFile.h"
#include "discovery/SearchSession.h"

int RunExportCommand(const QStringList &args)
{
  const QString usage = QStringLiteral("usage: ipcam-cli export [--csv] FILE [--seconds N]");
  QString path;
  int seconds = 3;
  bool csv = false;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == u"--csv") {
      csv = true;
    } else if (args[i] == u"--seconds") {
      const auto value = TakeValue(args, i);
      // A missing value and one out of range both end as an empty n and share one message.
      const auto n = value ? ParseBounded(*value, 1, kMaxSearchSeconds) : std::nullopt;
      if (!n) {
        PrintErr(QStringLiteral("ipcam-cli export: --seconds needs a whole number from 1 to %1")
                     .arg(kMaxSearchSeconds));
        return Exit::Usage;
      }
      seconds = *n;
    } else if (path.isEmpty() && !args[i].startsWith(u"--")) {
      // The first plain argument is the path; a second one finds path filled and is refused below.
      path = args[i];
    } else {
      PrintErr(QStringLiteral("ipcam-cli export: unexpected argument \"%1\"").arg(args[i]));
      PrintErr(usage);
      return Exit::Usage;
    }
  }
  if (path.isEmpty()) {
    PrintErr(usage);
    return Exit::Usage;
  }
  return WithSearchedSession(seconds, [&](SearchSession &session, const AppConfig &) {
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
