#include "finder/AutoConfigFill.h"

#include "finder/AutoConfig.h"
#include "finder/DetailsPane.h"
#include "gui/UserPrompts.h"

bool FillAutoConfig(QWidget &window, DetailsPane &pane, int nDevType, const PcNetwork &pc,
                    const AutoConfigTexts &texts)
{
  if (!pane.autoConfigAllowed(nDevType)) {
    ShowMsgBox(&window, texts.notFixedIp, texts.reminderCaption, MsgBox::Ok | MsgBox::IconWarning);
    return false;
  }
  if (ShowMsgBox(&window, texts.confirm, texts.reminderCaption, MsgBox::YesNo) != MsgBox::IdYes)
    return false;
  pane.fillAutoConfig(pc);
  return true;
}
