#include "SearchCommand.h"

#include "AnsiCodec.h"
#include "CliCommon.h"
#include "DevInfoJson.h"
#include "SearchRun.h"
#include "SearchSession.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

void printTable(const DeviceList &list)
{
  const QStringList titles{QStringLiteral("Family"), QStringLiteral("Name"), QStringLiteral("IP"),
                           QStringLiteral("Port"), QStringLiteral("MAC")};
  QList<QStringList> rows;
  for (int i = 0; i < list.count(); ++i) {
    const TDevInfo &r = *list.record(i);
    rows.append({FromAnsi(list.row(i).caption), FromAnsi(r.szName), FromAnsi(r.szIP), QString::number(r.Port),
                 FromAnsi(r.szMac)});
  }
  QList<qsizetype> widths;
  for (const QString &t : titles)
    widths.append(t.size());
  for (const QStringList &row : rows)
    for (qsizetype c = 0; c < row.size(); ++c)
      widths[c] = qMax(widths[c], row[c].size());
  auto line = [&](const QStringList &cells) {
    QString out;
    for (qsizetype c = 0; c < cells.size(); ++c)
      out += c + 1 < cells.size() ? cells[c].leftJustified(widths[c] + 2) : cells[c];
    PrintOut(out);
  };
  line(titles);
  for (const QStringList &row : rows)
    line(row);
}

void printJson(const DeviceList &list)
{
  QJsonArray rows;
  for (int i = 0; i < list.count(); ++i) {
    QJsonObject o = DevInfoToJson(*list.record(i));
    o.insert(QStringLiteral("family"), FromAnsi(list.row(i).caption));
    rows.append(o);
  }
  PrintOut(QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented)).trimmed());
}

} // namespace

int RunSearchCommand(const QStringList &args)
{
  int seconds = 3;
  bool json = false;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == u"--json") {
      json = true;
    } else if (args[i] == u"--seconds") {
      const auto value = TakeValue(args, i);
      const auto n = value ? ParseBounded(*value, 1, kMaxSearchSeconds) : std::nullopt;
      if (!n) {
        PrintErr(QStringLiteral("ipcam-cli search: --seconds needs a whole number from 1 to %1")
                     .arg(kMaxSearchSeconds));
        return Exit::Usage;
      }
      seconds = *n;
    } else {
      PrintErr(QStringLiteral("ipcam-cli search: unknown argument \"%1\"").arg(args[i]));
      PrintErr(QStringLiteral("usage: ipcam-cli search [--seconds N] [--json]"));
      return Exit::Usage;
    }
  }

  return WithSearchedSession(seconds, [&](SearchSession &session, const AppConfig &) {
    if (json)
      printJson(session.list());
    else
      printTable(session.list());
    return Exit::Ok;
  });
}
