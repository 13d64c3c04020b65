/*
 * Checks window placement at two levels: tables feed the plain functions PlaceOnScreens and
 * WindowPlace::fromText, and the other tests drive a real TfrmDev on the demo network. A window's
 * place travels through the settings store, which outlives the window within a test, so a test can
 * destroy the window, open another on the same store and compare. A place, like the mode, must be
 * in the store before the window is built.
 */
#include "app/DemoNetwork.h"
#include "finder/DevFinder.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/SettingsFile.h"
#include "wizard/DevWizard.h"
#include "wizard/WindowPlace.h"

#include <QApplication>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

// The main window in advanced mode is the user's to size: it grows and maximises, the list
// takes the room, and it comes back where it was left, on a screen there is now. The wizard's
// pages keep their one size.
class TestWindowPlace : public QObject
{
  Q_OBJECT

  std::unique_ptr<DemoNetwork> m_demo;
  std::unique_ptr<TfrmDev> m_window;
  std::unique_ptr<ScriptedPrompts> m_prompts;
  std::unique_ptr<SettingsFile> m_settings;

  void open()
  {
    m_window = std::make_unique<TfrmDev>(m_demo->redirect(AppConfig{}), m_settings->store());
    m_window->show();
    // QVERIFY returns only from the function it stands in, so a failure here marks the test as
    // failed but the caller carries on.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
  }
  // Opens the window in advanced mode, as a user who chose it last time finds it.
  void openAdvanced()
  {
    m_settings->set(u"Mode"_s, 1);
    open();
    QVERIFY(m_window->ActiveFinder());
  }
  // These look the widget up on each call, so they follow m_window when a test replaces it.
  // findChild gives null when no child has the name.
  QWidget *listPane() const { return m_window->findChild<QWidget *>(u"listPane"_s); }
  QWidget *details() const { return m_window->findChild<QWidget *>(u"GroupBox1"_s); }
  QSplitter *splitter() const { return m_window->findChild<QSplitter *>(u"splitter"_s); }
  static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private Q_SLOTS:
  void init()
  {
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_settings = std::make_unique<SettingsFile>();
    m_demo = std::make_unique<DemoNetwork>();
    QString error;
    QVERIFY2(m_demo->start(&error), qPrintable(error));
  }

  void cleanup()
  {
    // The window goes first, while the network and settings it was built with still exist. Left to
    // the destructor, members would go in reverse order of declaration, settings before window.
    m_window.reset();
    m_demo.reset();
    m_prompts.reset();
    m_settings.reset();
  }

  void placeOnScreens_data()
  {
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("placed");
    const QRect left(0, 0, 1920, 1040), right(1920, 0, 1280, 984);
    QTest::newRow("on a screen: as it was")
        << QRect(100, 50, 900, 700) << QList{left} << QRect(100, 50, 900, 700);
    QTest::newRow("on the right screen, still there")
        << QRect(2000, 100, 900, 700) << QList{left, right} << QRect(2000, 100, 900, 700);
    // The right edge may be at most 1920, so x becomes 1920 - 900 = 1020; y already fits and stays
    // 100.
    QTest::newRow("right screen unplugged: onto the first")
        << QRect(2000, 100, 900, 700) << QList{left} << QRect(1020, 100, 900, 700);
    // The stored rect spans x 1800 to 2700: 120 pixels on the left screen, 780 on the right. The
    // larger share wins and x moves up to 1920.
    QTest::newRow("mostly on the right screen: wholly onto it")
        << QRect(1800, 100, 900, 700) << QList{left, right} << QRect(1920, 100, 900, 700);
    QTest::newRow("above and left of everything")
        << QRect(-5000, -300, 900, 700) << QList{left, right} << QRect(0, 0, 900, 700);
    // Only 20 columns lie on the left screen, so the right one is chosen. The size is cut to 1280
    // x 984 first, which leaves its top left corner as the only position.
    QTest::newRow("larger than the screen: shrinks to it")
        << QRect(1900, 0, 1600, 1200) << QList{left, right} << QRect(1920, 0, 1280, 984);
    // This screen ends at x = 0, so a width of 400 puts x at -400, and y rises to the screen's
    // top, 200.
    QTest::newRow("screen not at the origin")
        << QRect(0, 0, 400, 300) << QList{QRect(-1280, 200, 1280, 800)} << QRect(-400, 200, 400, 300);
  }

  void placeOnScreens()
  {
    QFETCH(QRect, stored);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, placed);
    QCOMPARE(PlaceOnScreens(stored, screens), placed);
  }

  void placeText_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("maximised");
    // The fields are x, y, width, height and the maximised flag. A negative position is valid, a
    // zero width is not.
    QTest::newRow("normal") << u"10 -20 900 700 0"_s << QRect(10, -20, 900, 700) << false;
    QTest::newRow("maximised") << u"10 20 900 700 1"_s << QRect(10, 20, 900, 700) << true;
    QTest::newRow("no size") << u"10 20 0 700 0"_s << QRect() << false;
    QTest::newRow("too few") << u"10 20 900"_s << QRect() << false;
    QTest::newRow("not numbers") << u"a b c d e"_s << QRect() << false;
    QTest::newRow("empty") << QString() << QRect() << false;
  }

  void placeText()
  {
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    QFETCH(bool, maximised);
    const WindowPlace place = WindowPlace::fromText(text);
    QCOMPARE(place.rect, rect);
    QCOMPARE(place.maximised, maximised);
    if (!rect.isEmpty())
      QCOMPARE(WindowPlace::fromText(place.toText()).rect, rect);
  }

  // Wider and maximised, the list takes the room; the details keep theirs. Back in the wizard
  // the window is its fixed size again.
  void advancedWindowGrowsTheList()
  {
    open();
    const QSize wizardSize = m_window->size();
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    m_window->btnadvanceClick();
    QVERIFY(m_window->minimumSize() != m_window->maximumSize());
    m_window->resize(700, 540);
    // The window may refuse to go below its minimum, so the larger value per dimension is
    // expected: a minimum width of 720 would give 720 x 540.
    QTRY_COMPARE(m_window->size(), QSize(700, 540).expandedTo(m_window->minimumSize()));
    // Lets pending layout work finish, so that the widths taken next are a settled baseline.
    QApplication::processEvents();
    const int list0 = listPane()->width(), details0 = details()->width();
    m_window->resize(m_window->width() + 60, 560);
    QTRY_COMPARE(listPane()->width(), list0 + 60);
    QCOMPARE(details()->width(), details0);
    m_window->showMaximized();
    QTRY_VERIFY(m_window->isMaximized());
    QTRY_VERIFY(listPane()->width() > list0 + 60);
    QCOMPARE(details()->width(), details0);
    m_window->btnprevClick();
    QVERIFY(!m_window->isMaximized());
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QCOMPARE(m_window->size(), wizardSize);
  }

  // Size, place, splitter and columns as the user left them; maximised stays maximised.
  void placeAndSplitterAreKept()
  {
    openAdvanced();
    const QRect area = screenArea();
    // Reopening fits the window to the screen, so this rect comes back unchanged only if the
    // available area is at least 740 x 590.
    const QRect rect(area.left() + 20, area.top() + 30, 720, 560);
    m_window->setGeometry(rect);
    QTRY_COMPARE(m_window->geometry(), rect);
    QApplication::processEvents();
    const int total = splitter()->sizes().value(0) + splitter()->sizes().value(1);
    splitter()->setSizes({total - 300, 300});
    // Read back rather than assumed, since QSplitter may adjust the requested sizes to the panes'
    // minimum sizes.
    const QList<int> sizes = splitter()->sizes();
    m_window.reset();
    openAdvanced();
    QTRY_COMPARE(m_window->geometry(), rect);
    QTRY_COMPARE(splitter()->sizes(), sizes);
    m_window->showMaximized();
    QTRY_VERIFY(m_window->isMaximized());
    m_window.reset();
    openAdvanced();
    QTRY_VERIFY(m_window->isMaximized());
    // Back to normal, it has the size it had before it was maximised.
    m_window->showNormal();
    QTRY_COMPARE(m_window->size(), rect.size());
  }

  // A place on a screen that is gone (or larger than any) comes back on the screen there is.
  void storedPlaceIsClampedToAScreen_data()
  {
    QTest::addColumn<QString>("text");
    QTest::newRow("far right and below") << u"5000 4000 700 520 0"_s;
    QTest::newRow("left of everything") << u"-3000 10 700 520 0"_s;
    QTest::newRow("larger than the screen") << u"-10 -10 5000 4000 0"_s;
  }

  void storedPlaceIsClampedToAScreen()
  {
    QFETCH(QString, text);
    // Same text form as in placeText_data, stored before the window opens.
    m_settings->set(FinderSetting::Window, text);
    openAdvanced();
    QTRY_VERIFY2(
        screenArea().contains(m_window->geometry()),
        qPrintable(QDebug::toString(m_window->geometry()) + u" outside "_s + QDebug::toString(screenArea())));
    QVERIFY(m_window->width() >= m_window->minimumWidth());
  }
};

QTEST_MAIN(TestWindowPlace)
#include "tst_window_place.moc"
