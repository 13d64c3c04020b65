#pragma once

#include <QString>

class DetailsPane;
class QWidget;
struct PcNetwork;

// Auto Config's texts, in the language the window was created in.
struct AutoConfigTexts
{
  QString notFixedIp; // the pane's network type is not a fixed address
  QString confirm;
  QString reminderCaption;
};

// Auto Config for the chosen camera of family `nDevType`, from `window`: refused with a reminder
// unless the pane may take it, then, once the user confirms, the pane's boxes take the PC
// adapter's network `pc` with the camera's host number. True when the boxes were filled (the
// window applies them then); nothing changes otherwise.
bool FillAutoConfig(QWidget &window, DetailsPane &pane, int nDevType, const PcNetwork &pc,
                    const AutoConfigTexts &texts);
