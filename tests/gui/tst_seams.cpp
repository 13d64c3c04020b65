#include "gui/BusyState.h"
#include "gui/ModalSeam.h"
#include "gui/UserPrompts.h"
#include "tests/support/QtModal.h"
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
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

  // Qt's own warning box that the user may go past: Cancel is the default, so Enter and Escape
  // both cancel; only the named button goes on.
  void warningBoxCancelsUnlessTheButtonIsChosen_data()
  {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    QTest::newRow("Enter") << u"enter"_s << int(MsgBox::IdCancel);
    QTest::newRow("Escape") << u"escape"_s << int(MsgBox::IdCancel);
    QTest::newRow("Set anyway") << u"proceed"_s << int(MsgBox::IdOk);
  }

  void warningBoxCancelsUnlessTheButtonIsChosen()
  {
    QFETCH(QString, action);
    QFETCH(int, expected);
    QVERIFY(dynamic_cast<ScriptedPrompts *>(&Prompts()) == nullptr);
    QString seenText;
    AnswerNextQtModal([&](QDialog &box) {
      const auto *label = box.findChild<QLabel *>(u"lblText"_s);
      seenText = label && label->textFormat() == Qt::PlainText ? label->text() : QString(); // no markup
      if (action == u"enter")
        QTest::keyClick(&box, Qt::Key_Return);
      else if (action == u"escape")
        QTest::keyClick(&box, Qt::Key_Escape);
      else
        for (QPushButton *b : box.findChildren<QPushButton *>())
          if (b->text() == u"Set anyway"_s)
            b->click();
    });
    const int answer =
        Prompts().warningBox(nullptr, u"<b>door</b> at 192.0.2.20"_s, u"Warning"_s, u"Set anyway"_s);
    QCOMPARE(answer, expected);
    QCOMPARE(seenText, u"<b>door</b> at 192.0.2.20"_s);
  }

  // Qt's own message box keeps its buttons' meaning (Enter the first, Escape the last), and a
  // text taller than the screen scrolls inside a box that fits it, its buttons in sight.
  void messageBoxFitsTheScreen_data()
  {
    QTest::addColumn<unsigned>("type");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("tall");
    QTest::newRow("OK, Enter") << unsigned(MsgBox::Ok | MsgBox::IconInformation) << true << int(MsgBox::IdOk)
                               << true;
    QTest::newRow("OK, Escape") << unsigned(MsgBox::Ok) << false << int(MsgBox::IdOk) << true;
    QTest::newRow("OK and Cancel, Enter") << unsigned(MsgBox::OkCancel) << true << int(MsgBox::IdOk) << false;
    QTest::newRow("OK and Cancel, Escape")
        << unsigned(MsgBox::OkCancel | MsgBox::IconWarning) << false << int(MsgBox::IdCancel) << true;
    QTest::newRow("Yes and No, Enter")
        << unsigned(MsgBox::YesNo | MsgBox::IconQuestion) << true << int(MsgBox::IdYes) << false;
    QTest::newRow("Yes and No, Escape") << unsigned(MsgBox::YesNo) << false << int(MsgBox::IdNo) << true;
  }

  void messageBoxFitsTheScreen()
  {
    QFETCH(unsigned, type);
    QFETCH(bool, enter);
    QFETCH(int, expected);
    QFETCH(bool, tall);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const int lines = tall ? room.height() / QFontMetrics(QApplication::font()).lineSpacing() + 20 : 2;
    QStringList text;
    for (int i = 1; i <= lines; ++i)
      text << u"192.0.2.%1: the camera did not answer"_s.arg(i);
    QRect frame;
    QStringList buttonsInSight;
    int scrollRange = -1;
    AnswerNextQtModal([&](QDialog &box) {
      frame = box.frameGeometry();
      for (QPushButton *b : box.findChildren<QPushButton *>())
        if (b->isVisible() && box.rect().contains(QRect(b->mapTo(&box, QPoint(0, 0)), b->size())))
          buttonsInSight << b->text();
      if (const auto *area = box.findChild<QScrollArea *>(u"scrText"_s))
        scrollRange = area->verticalScrollBar()->maximum();
      QTest::keyClick(&box, enter ? Qt::Key_Return : Qt::Key_Escape);
    });
    QCOMPARE(ShowMsgBox(nullptr, text.join(u'\n'), u"Result"_s, type), expected);
    QVERIFY2(room.contains(frame), qPrintable(u"%1 px tall on %2"_s.arg(frame.height()).arg(room.height())));
    QCOMPARE(buttonsInSight.size(), (type & 0x0F) == MsgBox::Ok ? 1 : 2);
    QCOMPARE(scrollRange > 0, tall);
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
