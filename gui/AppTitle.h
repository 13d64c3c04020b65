#pragma once

#include <QString>

// The program's title: the caption of the messages that name no window of their own and the
// name screen readers announce for the program. It is kept apart from Qt's application display
// name on purpose: platforms append that name to every window title they show ("Caption - Title",
// and "Title - Title" where a caption is the title itself), so the program sets none and every
// window and message box shows its own caption once.
QString ApplicationTitle();
void SetApplicationTitle(const QString &title);
