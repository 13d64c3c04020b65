#pragma once

#include <QMainWindow>

// The main window until the setup wizard exists: says what is coming, so the program starts
// and can be tried.
class PlaceholderWindow : public QMainWindow
{
  Q_OBJECT

public:
  explicit PlaceholderWindow(QWidget *parent = nullptr);
};
