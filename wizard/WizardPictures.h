#pragma once

#include <QPixmap>
#include <QString>

// The wizard's pictures, drawn when asked so they stay sharp at any screen scale and need no
// image files: "connectrouter_en|_cs|_ct" and "connectcomputer_en|_cs|_ct" (the wiring of
// page 1 with captions in the language), "portlights" (the network port's two lights),
// "logo_apple" and "logo_android". An unknown name gives a null pixmap.
QPixmap WizardPicture(const QString &name);

// The QR code of a text, size × size pixels; a null pixmap when the text cannot be encoded.
QPixmap QrPicture(const QString &text, int size);
