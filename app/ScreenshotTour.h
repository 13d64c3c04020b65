#pragma once

#include <QString>

class TfrmDev;

// --screenshot FILE [--page P]: walks the wizard to page P ("0" to "4", "manual" for the
// manual IP dialog over page 3, "advanced" for the finder inside the wizard, "advanced-targets"
// for the finder's search-address dialog with a list typed in), waits for the
// demo's cameras, saves the window as a PNG and quits. For docs/ and the README.
void ScheduleScreenshot(TfrmDev &wizard, const QString &page, const QString &path);
