#include "gui/BusyState.h"
#include "gui/ModalSeam.h"
#include "gui/UserPrompts.h"
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// A small dialog like the account prompts: a box and OK/Cancel buttons.
class AccountLikeDialog : public QDialog
{
public:
  AccountLikeDialog()
  {
    auto *layout = new QVBoxLayout(this);
    user = new QLineEdit(this);
    user->setObjectName(u"edUser"_s);
    layout->addWidget(user);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"btnok"_s);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
      taken = user->text();
      accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  }
  QLineEdit *user;
  QString taken;
};

// The seams through which GUI tests answer what a person would.
class TestSeams : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void cleanup() { ClearModalAnswers(); }

  void modalAnswersRunTheDialogsOwnButtons()
  {
    SetNextModalAnswer([](QDialog &d) {
      d.findChild<QLineEdit *>(u"edUser"_s)->setText(u"admin"_s);
      QTest::mouseClick(d.findChild<QPushButton *>(u"btnok"_s), Qt::LeftButton);
      return QDialog::Rejected; // ignored: the click ended the dialog
    });
    SetNextModalAnswer([](QDialog &) { return QDialog::Rejected; });
    QCOMPARE(PendingModalAnswers(), 2);

    AccountLikeDialog first;
    QCOMPARE(RunModal(first), int(QDialog::Accepted));
    QCOMPARE(first.taken, u"admin"_s);
    QVERIFY(!first.isVisible());

    AccountLikeDialog second;
    QCOMPARE(RunModal(second), int(QDialog::Rejected));
    QVERIFY(second.taken.isEmpty());
    QCOMPARE(PendingModalAnswers(), 0);
  }

  void scriptedPromptsRecordAndAnswer()
  {
    {
      ScriptedPrompts prompts;
      prompts.nextBoxAnswers.push_back(MsgBox::IdNo);
      prompts.nextSavePaths.push_back(u"/tmp/x.txt"_s);
      QCOMPARE(ShowMsgBox(nullptr, u"Go on?"_s, u"Reminder"_s, MsgBox::YesNo), int(MsgBox::IdNo));
      QCOMPARE(ShowMsgBox(nullptr, u"Done"_s, u"Info"_s, MsgBox::Ok), int(MsgBox::IdOk));
      QCOMPARE(prompts.boxes.size(), 2);
      QCOMPARE(prompts.boxes[0].text, u"Go on?"_s);
      QCOMPARE(Prompts().saveFileName(nullptr, {}, u"ipcam.txt"_s, {}), u"/tmp/x.txt"_s);
      QCOMPARE(Prompts().saveFileName(nullptr, {}, u"ipcam.txt"_s, {}), QString());
      QVERIFY(Prompts().openUrl(QUrl(u"http://192.0.2.10:80/"_s)));
      QCOMPARE(prompts.openedUrls.size(), 1);
    }
    // Gone with its owner: Qt's own prompts are back.
    QVERIFY(dynamic_cast<ScriptedPrompts *>(&Prompts()) == nullptr);
  }

  // The busy cursor and the blocked controls come back exactly once, whichever way the wait
  // ends: end(), a repeated end(), or the owner destroyed while it waits.
  void busyStateEndsOnEveryPath()
  {
    QWidget window;
    auto *apply = new QPushButton(&window);
    auto *off = new QPushButton(&window);
    off->setEnabled(false);
    {
      BusyState busy;
      QVERIFY(busy.begin({apply, off}));
      QVERIFY(!busy.begin({apply})); // one wait at a time
      QVERIFY(QApplication::overrideCursor());
      QVERIFY(!apply->isEnabled());
      busy.end();
      busy.end();
      QVERIFY(!QApplication::overrideCursor());
      QVERIFY(apply->isEnabled());
      QVERIFY(!off->isEnabled()); // was disabled before: stays so
      QVERIFY(busy.begin({apply}));
    } // destroyed while waiting
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(apply->isEnabled());

    auto busy = std::make_unique<BusyState>();
    QVERIFY(busy->begin({off, apply}));
    delete apply; // a blocked control gone before the end
    busy.reset();
    QVERIFY(!QApplication::overrideCursor());
  }
};

QTEST_MAIN(TestSeams)
#include "tst_seams.moc"
