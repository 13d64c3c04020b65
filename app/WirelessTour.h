#pragma once

#include <QString>

class TfrmDev;

// --wifi FAMILY [--screenshot FILE]: opens the finder inside the wizard and clicks its wireless
// button on the family's first camera (K8, W, K5, W4, K9), as a user does. With a file, the
// account prompt is answered with the demo cameras' account, and the family's dialog, once it
// has read the camera, scanned and a network is chosen, is saved as a PNG; then the program
// ends (for docs/).
void ScheduleWirelessClick(TfrmDev &wizard, const QString &family, const QString &screenshotPath);
