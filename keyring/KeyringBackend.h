#pragma once

#include "keyring/Keyring.h"

// What each keyring library (or its absence) provides behind Keyring.h: one job, reporting once.
// Keyring.cpp bounds its wait and turns its secret into an account.
namespace KeyringBackend {

inline constexpr const char *kService = "ipcam-finder";

// Whether a keyring library is built in.
bool builtIn();
// Writes (`secret` given) or reads (none) the entry `label`; `done` gets the status and, for a
// read, the secret. `context` owns the wait: once it is gone, the answer is dropped.
void run(const QString &label, const std::optional<QByteArray> &secret, QObject &context,
         std::function<void(KeyringStatus, const QString &detail, const QByteArray &secret)> done);

} // namespace KeyringBackend
