#pragma once

// The main window is the program's frame to screen readers, not a pane inside some other window
// (a plain widget's role), so they announce it when it gets the focus. Installed once, before
// the window's form is built: an interface, once made, is kept.
void InstallWizardFrameRole();
