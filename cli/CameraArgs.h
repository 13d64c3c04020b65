#pragma once

#include "core/Families.h"

#include <QByteArray>
#include <QString>

#include <optional>

class CommandArgs;
class DeviceList;

// How every command reads what names a camera and its account, so that `set`, `set-batch` and
// the web commands accept the same spellings.

// The family named by its list caption or its series code ("N2" and "K8"); nullptr for neither.
const FamilyInfo *FamilyNamed(const QString &name);
// `unknown family "NAME" (one of N2 (K8), K5, ...)`, for a name FamilyNamed does not know.
QString UnknownFamilyText(const QString &name);

// A MAC written as 12 hex digits, in pairs separated by ':' or '-', or in fours by '.' (any
// case): its 12 digits in upper case. Nothing for any other text.
std::optional<QByteArray> MacDigits(const QString &text);

// The key as the list holds it for `text`: for a family keyed by MAC, a MAC in any common
// spelling names the listed camera of that MAC, however the camera spells it. Any other text
// (or a MAC no listed camera has) as the record holds the text.
QByteArray ListedKey(const DeviceList &list, const FamilyInfo &family, const QString &text);
// The same key for one spelling and another ("K8 00:1a:..." and "N2 001A..."): what tells two
// named cameras apart before anything is listed.
QString KeyIdentity(const FamilyInfo &family, const QString &text);

// One line of standard input; every read shares one buffer, so a second secret read after the
// first gets the next line.
QString StdinLine();
// The account's password: standard input's next line with --password-stdin, else
// IPCAM_PASSWORD; nothing when neither gave one (the caller picks the family's preset).
std::optional<QString> ReadPassword(bool fromStdin);

// The account a command runs with, where --keyring LABEL names one kept in the system's
// keyring: read from it (within the keyring's bounded wait), never printed. Beside it --user
// and --password-stdin are refused (exit 2) and IPCAM_PASSWORD is not read. `status` is
// Exit::Ok with no account when the option is not given; else a failure (1: no entry under the
// label, no keyring, the keyring refused) or a usage error, after saying why on standard error.
struct KeyringAccountGiven
{
  int status = 0;
  std::optional<QString> user, password;
};
KeyringAccountGiven AccountFromKeyring(const CommandArgs &args);
