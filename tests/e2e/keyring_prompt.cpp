// The account prompt's "Remember as" and "Remembered", for cli_keyring.sh: run inside the
// suite's namespace and D-Bus session. `store SETTINGS LABEL` types the account (user and
// password: the first two lines of standard input) into a real prompt, asks it to be
// remembered under LABEL and clicks OK; `offer SETTINGS LABEL` opens a prompt and chooses LABEL
// among the remembered ones. Either prints what the prompt ended with and every message it
// showed, never the password itself (only whether the boxes hold the one given). `built-in`
// exits 0 only when the build has a keyring library.
#include "core/SettingsStore.h"
#include "finder/AuthInput.h"
#include "finder/RememberedAccounts.h"
#include "gui/Translations.h"
#include "keyring/Keyring.h"
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 2 && args[1] == u"built-in")
    return KeyringBuiltIn() ? 0 : 1;
  if (args.size() != 4 || (args[1] != u"store" && args[1] != u"offer")) {
    std::fputs("usage: keyring-prompt store|offer SETTINGS LABEL (user and password on stdin)\n", stderr);
    return 2;
  }
  InstallLanguage(u"ENU"_s);
  QTextStream in(stdin);
  const QString user = in.readLine(), password = in.readLine();
  KeepRememberedLabelsIn(SettingsStore(args[2]));
  ScriptedPrompts prompts;
  QTextStream out(stdout);

  TfrmAuthInput prompt;
  prompt.acceptAnyText();
  prompt.show();
  auto *remembered = prompt.findChild<QComboBox *>(u"cbbRemembered"_s);
  auto *edUser = prompt.findChild<QLineEdit *>(u"edUser"_s);
  auto *edPwd = prompt.findChild<QLineEdit *>(u"edPwd"_s);
  if (args[1] == u"store") {
    edUser->setText(user);
    edPwd->setText(password);
    prompt.findChild<QCheckBox *>(u"chkRemember"_s)->setChecked(true);
    prompt.findChild<QLineEdit *>(u"edLabel"_s)->setText(args[3]);
    QTest::mouseClick(prompt.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
    // Bounded by the keyring's own wait; a prompt still open after twice that has hung.
    const bool closed = QTest::qWaitFor([&] { return !prompt.isVisible(); }, 3 * kKeyringWaitMs);
    out << (closed && prompt.result() == QDialog::Accepted ? "accepted" : "still open") << '\n';
  } else {
    const int index = remembered->findText(args[3]);
    out << (remembered->isVisible() && index >= 0 ? "offered" : "not offered") << '\n';
    if (index >= 0) {
      remembered->setCurrentIndex(index);
      Q_EMIT remembered->activated(index);
      const bool filled = QTest::qWaitFor([&] { return edUser->text() == user && edPwd->text() == password; },
                                          3 * kKeyringWaitMs);
      out << (filled ? "filled" : "not filled") << '\n';
    }
  }
  for (const ScriptedPrompts::Box &b : prompts.boxes)
    out << "message: " << b.text << '\n';
  out << "labels: " << RememberedLabels().join(u", "_s) << '\n';
  return 0;
}
