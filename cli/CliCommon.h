#pragma once

#include "core/AppConfig.h"

#include <QString>
#include <QStringList>

#include <optional>

// Exit statuses shared by the commands: one table, in `ipcam-cli help`, the man page and the
// README; a later command extends it instead of giving a number a second meaning.
namespace Exit {
constexpr int Ok = 0;
constexpr int Failure = 1;
constexpr int Usage = 2;
// A set whose new values conflict (an address in use, a bad mask...), refused without --force.
constexpr int Conflicts = 2;
// Commands that act on one camera.
constexpr int NotFound = 3;
constexpr int WrongAccount = 4;
constexpr int NoAnswer = 5;
constexpr int Unreachable = 6;
// set-batch: some rows not done (only sent, not confirmed; or not done at all).
constexpr int SomeRowsFailed = 7;
// The camera's certificate is not trusted (HTTPS device services).
constexpr int CertificateNotTrusted = 8;
// The camera asks for a login method this tool does not speak.
constexpr int UnsupportedLogin = 9;
// The camera does not offer what was asked for (a snapshot).
constexpr int NotOffered = 10;
} // namespace Exit

// How long a command that acts on one camera searches for it.
constexpr int kFindSeconds = 5;

// The longest search a command accepts.
constexpr int kMaxSearchSeconds = 24 * 3600;

// Loads the settings and configures the 8-bit codec from them.
AppConfig LoadCliConfig();

void PrintOut(const QString &text); // standard output, UTF-8, with a line end
void PrintErr(const QString &text); // standard error, UTF-8, with a line end
// A usage error: "ipcam-cli COMMAND: why" (no command: "ipcam-cli: why") and the usage text on
// standard error; returns Exit::Usage.
int UsageError(const QString &command, const QString &usage, const QString &why);

// A camera's text for a terminal: control characters (a neighbour's access point may name
// itself with terminal escapes) and bidirectional overrides written as visible escapes
// ("\x1b", "\u202e"); everything else as it is.
QString Visible(const QString &text);

// Prints rows under their titles in aligned columns (no trailing blanks), every cell Visible.
void PrintTable(const QStringList &titles, const QList<QStringList> &rows);

// A whole number within [min, max].
std::optional<int> ParseBounded(const QString &text, int min, int max);
