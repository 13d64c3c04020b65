#pragma once

#include "core/SetResult.h"

#include <QString>

class QWidget;

// The words a window shows after a set over the camera's web server, in its language: one
// line per request and how it ended, then what is left to do (a restart the camera waits for).
QString WebSetStepsText(const SetResult &result);

// The question a window asks when the camera needs a restart for its new settings.
QString RestartQuestionText();

// Asks that question over `owner`; true restarts the camera.
bool AskRestart(QWidget &owner, const QString &caption);
