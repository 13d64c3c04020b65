#pragma once

class QWidget;

// What a title bar gives to other things than the title: the window's icon and its three
// buttons, as wide as on the widest desktop the program runs on (46 px buttons).
inline constexpr int kTitleBarChromePx = 3 * 46 + 32;

// The width a window needs for its whole title (in the font of the application) beside the
// title bar's icon and buttons.
int TitleWidth(const QWidget &window);

// Makes the window at least that wide, so its title is never cut off in any language.
void KeepTitleWhole(QWidget &window);
