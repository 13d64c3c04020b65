#include "cli/AdaptersCommand.h"

#include "cli/CliCommon.h"
#include "core/AnsiCodec.h"
#include "hostnet/AdapterInventory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Column order of the table; the JSON keys follow it.
const QStringList kKeys{QStringLiteral("name"),    QStringLiteral("ip"),   QStringLiteral("mask"),
                        QStringLiteral("gateway"), QStringLiteral("dns1"), QStringLiteral("dns2")};

QStringList cells(const AdapterRecord &r)
{
  // The value slots hold address texts (ASCII); the name is 8-bit text in the configured code page.
  return {FromAnsi(r.name()),
          QString::fromLatin1(r.ip()),
          QString::fromLatin1(r.mask()),
          QString::fromLatin1(r.gateway()),
          QString::fromLatin1(r.dns1()),
          QString::fromLatin1(r.dns2())};
}

void printTable(const AdapterList &list)
{
  const QStringList titles{QStringLiteral("Name"),    QStringLiteral("IP"),   QStringLiteral("Mask"),
                           QStringLiteral("Gateway"), QStringLiteral("DNS1"), QStringLiteral("DNS2")};
  QList<QStringList> rows;
  for (const auto &record : list)
    rows.append(cells(*record));
  PrintTable(titles, rows);
}

void printJson(const AdapterList &list)
{
  QJsonArray rows;
  for (const auto &record : list) {
    const QStringList values = cells(*record);
    QJsonObject o;
    // Key and value are paired by position alone: cells() must return at least as many texts as
    // kKeys has entries, or values[c] would run past the end.
    for (qsizetype c = 0; c < kKeys.size(); ++c)
      o.insert(kKeys[c], values[c]);
    rows.append(o);
  }
  PrintOut(QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented)).trimmed());
}

int run(const CommandArgs &args)
{
  if (!args.positional().isEmpty())
    return args.unknownArgument(args.positional().first());
  const bool json = args.isSet(CommonOption::Json());
  LoadCliConfig(); // the code page of the adapter names
  AdapterList list;
  if (!GetAdapterList(list)) {
    PrintErr(QStringLiteral("ipcam-cli adapters: the system's network adapters could not be read"));
    return Exit::Failure;
  }
  if (json)
    printJson(list);
  else
    printTable(list);
  return Exit::Ok;
}

} // namespace

Command AdaptersCommand()
{
  return {.name = QStringLiteral("adapters"),
          .help = QStringLiteral(
              "  adapters [--json]               list this PC's network adapters and their IPv4 settings\n"),
          .usage = QStringLiteral("usage: ipcam-cli adapters [--json]"),
          .options = {CommonOption::Json()},
          .run = run};
}
