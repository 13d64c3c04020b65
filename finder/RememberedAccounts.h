#pragma once

#include "core/SettingsStore.h"

#include <QString>
#include <QStringList>

#include <optional>

// The labels of the accounts the user asked the account prompt to remember. The accounts live
// only in the system's keyring (keyring/Keyring.h); the settings list their labels, so a prompt
// can offer them without asking the keyring first.

// Where the labels are listed: the window's settings store (none: nothing is listed).
void KeepRememberedLabelsIn(std::optional<SettingsStore> store);
QStringList RememberedLabels();
// A label stored now goes first; one the keyring no longer holds leaves the list.
void AddRememberedLabel(const QString &label);
void DropRememberedLabel(const QString &label);
