#include "cli/Command.h"

#include "cli/AdaptersCommand.h"
#include "cli/CliCommon.h"
#include "cli/ExportCommand.h"
#include "cli/MediaCommand.h"
#include "cli/SearchCommand.h"
#include "cli/SetBatchCommand.h"
#include "cli/SetCommand.h"
#include "cli/WebCommand.h"
#include "core/AppConfig.h"
#include "discovery/search/SearchSession.h"

namespace {

const char kHelpHead[] = "usage: ipcam-cli <command> [options]\n"
                         "\n"
                         "commands:\n";

const char kHelpTail[] =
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
    "  7  set-batch: some rows not done (only sent and not confirmed, or not done at all);\n"
    "     streams --all: some cameras not read\n"
    "  8  the camera's certificate is not trusted (HTTPS device services, later)\n"
    "  9  the camera asks for a login method this tool does not support\n"
    "  10 the camera does not offer what was asked for (snapshot: it has none)\n";

const QCommandLineOption *findOption(const Command &command, QStringView name)
{
  for (const QCommandLineOption &o : command.options)
    if (o.names().contains(name))
      return &o;
  return nullptr;
}

// The parser refused the words: the first that is no option of the command, or the option
// whose value is missing, named in the command's own words.
int refusal(const CommandArgs &args, const QStringList &words, const QString &parserError)
{
  const Command &command = args.command();
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString &word = words[i];
    if (word == u"--")
      break;
    if (!word.startsWith(u'-') || word.size() == 1)
      continue;
    const bool isLong = word.startsWith(u"--");
    const qsizetype equals = word.indexOf(u'=');
    const QString name = word.mid(isLong ? 2 : 1, equals < 0 ? -1 : equals - (isLong ? 2 : 1));
    const QCommandLineOption *option = isLong ? findOption(command, name) : nullptr;
    if (!option && command.secretOptions.contains(name))
      return args.usageError(command.secretWhy);
    // A flag given a value is no option of the command either.
    if (!option || (option->valueName().isEmpty() && equals >= 0))
      return args.unknownArgument(word);
    if (option->valueName().isEmpty() || equals >= 0)
      continue;
    if (i + 1 == words.size())
      return command.missingValue ? command.missingValue(args, word)
                                  : args.usageError(QStringLiteral("\"%1\" needs a value").arg(word));
    ++i; // the value, whatever it looks like
  }
  return args.usageError(parserError);
}

int help()
{
  PrintOut(HelpText());
  return Exit::Ok;
}

} // namespace

CommandArgs::CommandArgs(const Command &command, const QCommandLineParser &parser)
    : m_command(command), m_parser(parser)
{}

std::optional<QString> CommandArgs::given(const QCommandLineOption &option) const
{
  return m_parser.isSet(option) ? std::optional(m_parser.value(option)) : std::nullopt;
}

int CommandArgs::usageError(const QString &why) const
{
  return UsageError(m_command.errorName, m_command.usage, why);
}

int CommandArgs::unknownArgument(const QString &word) const
{
  return usageError(QStringLiteral("%1 \"%2\"").arg(m_command.unknownWord, word));
}

namespace CommonOption {

const QCommandLineOption &Family()
{
  static const QCommandLineOption option = ValueOption(QStringLiteral("family"), QStringLiteral("F"));
  return option;
}

const QCommandLineOption &Key()
{
  static const QCommandLineOption option = ValueOption(QStringLiteral("key"), QStringLiteral("KEY"));
  return option;
}

const QCommandLineOption &Target()
{
  static const QCommandLineOption option = ValueOption(QStringLiteral("target"), QStringLiteral("T"));
  return option;
}

const QCommandLineOption &User()
{
  static const QCommandLineOption option = ValueOption(QStringLiteral("user"), QStringLiteral("U"));
  return option;
}

const QCommandLineOption &PasswordStdin()
{
  static const QCommandLineOption option = FlagOption(QStringLiteral("password-stdin"));
  return option;
}

const QCommandLineOption &Keyring()
{
  static const QCommandLineOption option = ValueOption(QStringLiteral("keyring"), QStringLiteral("LABEL"));
  return option;
}

const QCommandLineOption &Seconds()
{
  static const QCommandLineOption option = ValueOption(QStringLiteral("seconds"), QStringLiteral("N"));
  return option;
}

const QCommandLineOption &Json()
{
  static const QCommandLineOption option = FlagOption(QStringLiteral("json"));
  return option;
}

const QCommandLineOption &Csv()
{
  static const QCommandLineOption option = FlagOption(QStringLiteral("csv"));
  return option;
}

const QCommandLineOption &Ip()
{
  static const QCommandLineOption option = ValueOption(QStringLiteral("ip"), QStringLiteral("A"));
  return option;
}

const QCommandLineOption &Port()
{
  static const QCommandLineOption option = ValueOption(QStringLiteral("port"), QStringLiteral("P"));
  return option;
}

const QCommandLineOption &Reboot()
{
  static const QCommandLineOption option = FlagOption(QStringLiteral("reboot"));
  return option;
}

const QCommandLineOption &Force()
{
  static const QCommandLineOption option = FlagOption(QStringLiteral("force"));
  return option;
}

} // namespace CommonOption

QCommandLineOption FlagOption(const QString &name)
{
  return QCommandLineOption(name);
}

QCommandLineOption ValueOption(const QString &name, const QString &valueName)
{
  return QCommandLineOption(name, QString(), valueName);
}

const QList<Command> &Commands()
{
  static const QList<Command> commands = [] {
    QList<Command> all{SearchCommand(),   SetCommand(),        SetBatchCommand(), ExportCommand(),
                       AdaptersCommand(), LoginCheckCommand(), CloudIdCommand(),  WifiCommand(),
                       StreamsCommand(),  SnapshotCommand()};
    return all;
  }();
  return commands;
}

int RunCommand(const Command &command, const QStringList &args)
{
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
  parser.addOptions(command.options);
  const CommandArgs parsed(command, parser);
  // parse(), never process(): every refusal is said in the command's own words.
  if (!parser.parse(QStringList{QStringLiteral("ipcam-cli")} + args))
    return refusal(parsed, args, parser.errorText());
  return command.run(parsed);
}

QString HelpText()
{
  QString text = QString::fromLatin1(kHelpHead);
  for (const Command &c : Commands())
    text += c.help;
  text += QString::fromLatin1(kHelpTail);
  // The families a search by address cannot find, with the reason each family's search gives.
  const QList<SearchSession::Problem> limits = SearchSession(ListLayout::Finder, AppConfig{}).unicastLimits();
  if (!limits.isEmpty())
    text += QStringLiteral("\nnot found by --target:\n");
  for (const SearchSession::Problem &p : limits)
    text += QStringLiteral("  %1\n").arg(p.text);
  return text.trimmed();
}

int RunCli(const QStringList &args)
{
  if (args.isEmpty()) {
    PrintErr(HelpText());
    return Exit::Usage;
  }
  const QString &name = args.first();
  if (name == u"--help" || name == u"-h" || name == u"help")
    return help();
  for (const Command &c : Commands())
    if (c.name == name)
      return RunCommand(c, args.mid(1));
  PrintErr(QStringLiteral("ipcam-cli: unknown command \"%1\"").arg(name));
  PrintErr(HelpText());
  return Exit::Usage;
}
