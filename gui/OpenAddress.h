#pragma once

#include <QString>

class QUrl;
class QWidget;

// Opens a camera's page (or any address) in the user's browser. Without a browser to open, a
// box under `caption` shows the address, selectable, so it can be copied into one: the click
// never ends in silence.
void OpenAddress(QWidget *owner, const QUrl &url, const QString &caption);
