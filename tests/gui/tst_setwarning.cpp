#include "gui/SetWarning.h"
#include "gui/Translations.h"
#include "gui/UserPrompts.h"
#include "tests/support/QtModal.h"
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// `count` cameras of a batch whose gateway 192.0.3.1 is outside their new subnet, at
// 192.0.2.100 upwards; the first `clashing` of them also take a listed camera's address.
std::vector<CameraProblems> batch(int count, int clashing = 0)
{
  std::vector<CameraProblems> out;
  for (int i = 0; i < count; ++i) {
    const QString address = u"192.0.2.%1"_s.arg(100 + i);
    CameraProblems c{u"Cam-%1 (192.0.2.%2)"_s.arg(i + 1).arg(10 + i), {}};
    if (i < clashing)
      c.problems.push_back({SetProblemKind::AddressOfCamera, address, u"Porch"_s, u"K9"_s});
    c.problems.push_back({SetProblemKind::GatewayOutside, address, u"192.0.3.1"_s, {}});
    out.push_back(c);
  }
  return out;
}

} // namespace

// The warning before a batch: grouped by problem, the cameras listed below, within the screen.
class TestSetWarning : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void init() { InstallLanguage(u"ENU"_s); }
  void cleanup() { InstallLanguage({}); }

  void groupsTheCamerasByProblem_data()
  {
    QTest::addColumn<int>("cameras");
    QTest::addColumn<int>("clashing");
    QTest::addColumn<QString>("summary");
    QTest::newRow("39 cameras, one problem")
        << 39 << 0
        << u"Before setting, these problems were found:\n- gateway outside the new subnet: 39 cameras\n\n"
           u"Set anyway?"_s;
    QTest::newRow("two problems, in their order")
        << 5 << 1
        << u"Before setting, these problems were found:\n- address of another listed camera: 1 camera\n"
           u"- gateway outside the new subnet: 5 cameras\n\nSet anyway?"_s;
  }

  void groupsTheCamerasByProblem()
  {
    QFETCH(int, cameras);
    QFETCH(int, clashing);
    QFETCH(QString, summary);
    ScriptedPrompts prompts;
    prompts.nextBoxAnswers.push_back(MsgBox::IdOk);
    QVERIFY(ConfirmBatchDespite(nullptr, batch(cameras, clashing), u"Set addresses"_s));
    QCOMPARE(prompts.boxes.size(), 1);
    const ScriptedPrompts::Box &box = prompts.boxes[0];
    QCOMPARE(box.text, summary);
    QCOMPARE(box.proceed, u"Set anyway"_s);
    // Below: each group's heading, then its cameras, each named with its problem.
    const QStringList details = box.details.split(u'\n');
    QCOMPARE(details.count(u"gateway outside the new subnet: %1 cameras"_s.arg(cameras)), 1);
    for (int i = 0; i < cameras; ++i)
      QVERIFY2(
          details.contains(u"- Cam-%1 (192.0.2.%2): The gateway 192.0.3.1 is outside the subnet of the new "
                           u"address 192.0.2.%3"_s.arg(i + 1)
                               .arg(10 + i)
                               .arg(100 + i)),
          qPrintable(box.details));
    if (clashing)
      QCOMPARE(details.first(), u"address of another listed camera: 1 camera"_s);
  }

  void noProblemsAsksNothing()
  {
    ScriptedPrompts prompts;
    QVERIFY(ConfirmBatchDespite(nullptr, {{u"Cam-1"_s, {}}}, u"Set addresses"_s));
    QVERIFY(prompts.boxes.isEmpty());
  }

  // Qt's own box for 39 cameras (a batch that once gave a box 1192 px tall on a 1000 px
  // screen), or as many as overfill this screen: it fits the screen, the list scrolls, both
  // buttons stay in sight, and Cancel stays the default.
  void fitsTheScreenWithItsButtonsInSight_data()
  {
    QTest::addColumn<bool>("proceed");
    QTest::newRow("Enter cancels") << false;
    QTest::newRow("Set anyway") << true;
  }

  void fitsTheScreenWithItsButtonsInSight()
  {
    QFETCH(bool, proceed);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const int cameras = std::max(39, room.height() / QFontMetrics(QApplication::font()).lineSpacing() + 10);
    QRect frame;
    QStringList buttonsInSight;
    int listRange = -1;
    QString summary;
    AnswerNextQtModal([&](QDialog &box) {
      frame = box.frameGeometry();
      for (QPushButton *b : box.findChildren<QPushButton *>())
        if (b->isVisible() && box.rect().contains(QRect(b->mapTo(&box, QPoint(0, 0)), b->size())))
          buttonsInSight << b->text();
      if (const auto *list = box.findChild<QScrollArea *>(u"scrDetails"_s))
        listRange = list->verticalScrollBar()->maximum();
      if (const auto *text = box.findChild<QLabel *>(u"lblText"_s))
        summary = text->text();
      if (!proceed) {
        QTest::keyClick(&box, Qt::Key_Return);
        return;
      }
      for (QPushButton *b : box.findChildren<QPushButton *>())
        if (b->text() == u"Set anyway"_s)
          b->click();
    });
    QCOMPARE(ConfirmBatchDespite(nullptr, batch(cameras), u"Set addresses"_s), proceed);
    QVERIFY2(room.contains(frame), qPrintable(u"%1 px tall on %2"_s.arg(frame.height()).arg(room.height())));
    QCOMPARE(buttonsInSight.size(), 2); // and Cancel
    QVERIFY(buttonsInSight.contains(u"Set anyway"_s));
    QVERIFY(listRange > 0);
    QVERIFY2(summary.contains(u"gateway outside the new subnet: %1 cameras"_s.arg(cameras)),
             qPrintable(summary));
  }
};

QTEST_MAIN(TestSetWarning)
#include "tst_setwarning.moc"
