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

// One camera of a batch and its problems; `camera` as the list names it.
struct CameraProblems
{
  QString camera;
  std::vector<SetProblem> problems;
};

// Before a batch: the same warning for many cameras, grouped by problem ("gateway outside the
// new subnet: 39 cameras") above the cameras of each group and their problems, which scroll
// where they would not fit the screen. True when the batch may go.
bool ConfirmBatchDespite(QWidget *owner, const std::vector<CameraProblems> &cameras, const QString &caption);
