#include "wizard/DevWizard.h"

#include "ui_DevWizard.h"

#include <iterator>

// The pages, in step order.
const TfrmDev::Step &TfrmDev::StepRow(int step)
{
  using U = Ui::TfrmDev;
  static const Step steps[] = {
      // The start page; left only by a mode button, so reached by Prev alone: the search ends.
      {.panel = &U::Panel5,
       .title = &TfrmDev::strselectmode,
       .searches = false,
       .buttonsShown = false,
       .next = NextButton::Enabled,
       .onPrev = &TfrmDev::FreeSearchers},
      // Connecting the cable; the pictures follow the language chosen on the start page.
      {.panel = &U::pnlconnect,
       .title = &TfrmDev::strfirst,
       .searches = false,
       .buttonsShown = true,
       .next = NextButton::Enabled,
       .onNext = &TfrmDev::LoadConnectPictures},
      // The list keeps its rows; the first search goes out at the first tick. Next once a
      // camera is chosen.
      {.panel = &U::pnlsearch,
       .title = &TfrmDev::strsec,
       .searches = true,
       .buttonsShown = true,
       .next = NextButton::WithChosenRow},
      // Only with a chosen camera; coming back from page 4 keeps the last check's result.
      {.panel = &U::pnlsetip,
       .title = &TfrmDev::strthird,
       .searches = false,
       .buttonsShown = true,
       .next = NextButton::AsCheckLeftIt,
       .admit = &TfrmDev::takeChosenCamera,
       .onNext = &TfrmDev::checkChosenCamera},
      // The phone app: the last page.
      {.panel = &U::pnlcheckdns,
       .title = &TfrmDev::strforth,
       .searches = false,
       .buttonsShown = true,
       .next = NextButton::Disabled},
  };
  static_assert(std::size(steps) == kLastStep + 1);
  return steps[step >= 0 && step <= kLastStep ? step : 0];
}
