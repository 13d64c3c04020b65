#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QObject;

// The system's keyring (a Secret Service on D-Bus; Windows' Credential Manager where the
// keyring library is built for it), for the accounts the user asks to remember: one entry per
// label the user gives (a site's name, say), holding the user name and the password. Nothing of
// an entry is ever written to the settings, a log or the output.
//
// A build without the keyring library has the same calls, each answering NoKeyring. Every call
// ends within kKeyringWaitMs: a keyring service that has not answered by then counts as absent,
// and its late answer is dropped.

inline constexpr int kKeyringWaitMs = 2000;

struct KeyringAccount
{
  QString user;
  QString password;
};

enum class KeyringStatus : std::uint8_t {
  Done,      // stored, or read (the account is in the result)
  NotFound,  // no entry under the label
  NoKeyring, // no keyring on this system, or none answered within kKeyringWaitMs
  Denied,    // the keyring refused access (locked, or the user said no)
  Failed,    // anything else; the result's detail says what
};

struct KeyringResult
{
  KeyringStatus status = KeyringStatus::Failed;
  QString detail; // the keyring's own words, where it gave some
  KeyringAccount account;

  bool ok() const { return status == KeyringStatus::Done; }
};

// Called once, on the event loop, unless `context` is gone by then.
using KeyringDone = std::function<void(const KeyringResult &)>;

// Whether this build talks to a keyring at all.
bool KeyringBuiltIn();

// Keeps the account under `label` (trimmed), replacing what was there.
void StoreInKeyring(const QString &label, const KeyringAccount &account, QObject &context, KeyringDone done);
// The account kept under `label` (trimmed).
void ReadFromKeyring(const QString &label, QObject &context, KeyringDone done);
// The same, waiting on an event loop of its own (a program without windows).
KeyringResult StoreInKeyringNow(const QString &label, const KeyringAccount &account);
KeyringResult ReadFromKeyringNow(const QString &label);

// Why `label` cannot name an entry (empty, too long, a control character); empty when it can.
QString KeyringLabelProblem(const QString &label);

// An entry's secret: the account as the keyring keeps it, and back; nothing for a secret that
// is no account of ours.
QByteArray KeyringSecret(const KeyringAccount &account);
std::optional<KeyringAccount> KeyringSecretAccount(const QByteArray &secret);
