#pragma once

#include "discovery/set/SetConflicts.h"

#include <QString>

#include <vector>

class QWidget;

// One problem of a set in the window's language.
QString SetProblemText(const SetProblem &problem);

// Before a set: with problems, a warning that names each of them, with "Set anyway" and Cancel
// (Cancel the default). True when the set may go: no problems, or "Set anyway" chosen.
bool ConfirmSetDespite(QWidget *owner, const std::vector<SetProblem> &problems, const QString &caption);
