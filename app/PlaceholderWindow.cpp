/*
 * Fills the window with one fixed rich-text notice.
 */
#include "app/PlaceholderWindow.h"

#include <QLabel>

PlaceholderWindow::PlaceholderWindow(QWidget *parent) : QMainWindow(parent)
{
  auto *label = new QLabel(
      QStringLiteral("<h3>Camera finder</h3>"
                     "<p>The setup wizard and the advanced camera finder are on their way.</p>"
                     "<p>Until then, <tt>ipcam-cli</tt> lists the cameras of the local network.</p>"),
      this);
  label->setMargin(24);
  label->setWordWrap(true);
  // The window takes ownership of the label and resizes it with itself, so the text rewraps.
  setCentralWidget(label);
  resize(520, 240);
}
