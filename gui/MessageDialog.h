#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QScrollArea;

// The windows' message box: an icon, the text, optionally details below it, and its buttons.
// It never grows past the screen it shows on: what does not fit scrolls (the details first,
// then the text), and the buttons stay in sight. Texts are plain text (they may quote cameras)
// and selectable, so an address or a reason can be copied.
class MessageDialog final : public QDialog
{
  Q_OBJECT

public:
  // `icon`: a MsgBox icon (0: none).
  MessageDialog(QWidget *owner, const QString &text, const QString &caption, unsigned icon,
                const QString &details = {});
  ~MessageDialog() override;

  // A button that ends the dialog with `result`. Enter presses the default one; Escape (and
  // closing the window) the escape one.
  QPushButton *addButton(const QString &text, int result, bool isDefault = false, bool isEscape = false);
  // The same for one of Qt's standard buttons, in the language Qt shows them.
  QPushButton *addStandardButton(int standardButton, int result, bool isDefault = false,
                                 bool isEscape = false);

  // Sized to its texts within the room of its screen, shown modally; the pressed button's result.
  int run();

public Q_SLOTS:
  void reject() override;

private:
  void fitScreen();
  QPushButton *take(QPushButton *button, int result, bool isDefault, bool isEscape);

  QLabel *m_text = nullptr;
  QLabel *m_details = nullptr;
  QScrollArea *m_textArea = nullptr;
  QScrollArea *m_detailsArea = nullptr;
  QDialogButtonBox *m_buttons = nullptr;
  int m_escapeResult = 0;
};
