#pragma once

class QAbstractButton;
class QDialog;
class QKeyEvent;
class QLineEdit;

// Enter and Escape in an account prompt, as in every dialog: Enter in the user box goes on to
// the password box, Enter in the password box presses OK, Enter on a button presses that
// button, and Escape cancels. True when the key was Enter or Escape (it is then taken).
bool AccountPromptKey(QDialog &prompt, QKeyEvent &event, QLineEdit &user, QLineEdit &password,
                      QAbstractButton &ok);
