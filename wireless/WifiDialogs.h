#pragma once

#include <QWidget>

#include <memory>

class TWifiDialog;

// The wireless dialog a camera family opens, made by the factory its family registers in
// WifiDialogs.cpp (one line per family). The engine's family table knows nothing of widgets:
// this list is where the dialogs join it. nullptr for a number that is no family.
std::unique_ptr<TWifiDialog> MakeWifiDialog(int nDevType, QWidget *parent);
