#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct Command;

// One run of a command: its parsed options and its words, and the command's way of saying
// that they are wrong.
class CommandArgs
{
public:
  CommandArgs(const Command &command, const QCommandLineParser &parser);

  const Command &command() const { return m_command; }
  bool isSet(const QCommandLineOption &option) const { return m_parser.isSet(option); }
  QString value(const QCommandLineOption &option) const { return m_parser.value(option); }
  QStringList values(const QCommandLineOption &option) const { return m_parser.values(option); }
  // The value of an option given, nothing for one not given.
  std::optional<QString> given(const QCommandLineOption &option) const;
  // The words that are no option, in their order.
  QStringList positional() const { return m_parser.positionalArguments(); }

  // "ipcam-cli COMMAND: why" and the command's usage on standard error; Exit::Usage.
  int usageError(const QString &why) const;
  // `unknown argument "WORD"` (the command's unknownWord) as a usage error.
  int unknownArgument(const QString &word) const;

private:
  const Command &m_command;
  const QCommandLineParser &m_parser;
};

// A command of ipcam-cli: what `help` lists for it, its options and what runs it.
struct Command
{
  QString name = {};
  // Its lines in `help` (synopsis and summary, laid out); empty for a command listed in the
  // lines of the one before it.
  QString help = {};
  // Its own usage, shown with its usage errors.
  QString usage = {};
  QList<QCommandLineOption> options = {};
  std::function<int(const CommandArgs &)> run = {};
  // Its name in its error texts: "ipcam-cli NAME: why" ("ipcam-cli: why" when empty).
  QString errorName = name;
  // What a word that is no option of the command is called in its usage error.
  QString unknownWord = QStringLiteral("unknown argument");
  // What an option given without its value says (the default: `"--X" needs a value` as a
  // usage error).
  std::function<int(const CommandArgs &, const QString &option)> missingValue = {};
  // Options that would put a secret on the command line, refused with `secretWhy`.
  QStringList secretOptions = {};
  QString secretWhy = {};
};

// The options more than one command takes, defined once so that they read alike everywhere.
namespace CommonOption {
const QCommandLineOption &Family();
const QCommandLineOption &Key();
const QCommandLineOption &Target();
const QCommandLineOption &User();
const QCommandLineOption &PasswordStdin();
// --keyring LABEL: the account kept in the system's keyring under LABEL.
const QCommandLineOption &Keyring();
const QCommandLineOption &Seconds();
const QCommandLineOption &Json();
const QCommandLineOption &Csv();
const QCommandLineOption &Ip();
const QCommandLineOption &Port();
const QCommandLineOption &Reboot();
const QCommandLineOption &Force();
} // namespace CommonOption

// A flag, and an option that takes a value, of one command.
QCommandLineOption FlagOption(const QString &name);
QCommandLineOption ValueOption(const QString &name, const QString &valueName);

// Every command, in the order of `help`.
const QList<Command> &Commands();

// Parses `args` (after the command's name) with the command's options and runs it; a usage
// error in the command's own words.
int RunCommand(const Command &command, const QStringList &args);

// ipcam-cli's whole help: every command's lines, the families and the exit statuses.
QString HelpText();

// ipcam-cli with its arguments (without the program name): the command named first, or help.
int RunCli(const QStringList &args);
