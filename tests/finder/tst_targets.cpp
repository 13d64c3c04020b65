/*
 * Drives the real finder window on a demo network, opening the address dialog through its button
 * and playing the user inside it. The user's part is a function queued before the click; it works
 * the dialog's widgets by object name and returns the dialog's result code. Checks then look at
 * the stored settings, the running session's sweep and the boxes the scripted prompts recorded.
 * Prompts, network, settings and window are built anew for every test and data row, and taken down
 * with the window first.
 */
#include "app/DemoNetwork.h"
#include "core/AppConfig.h"
#include "core/Families.h"
#include "core/SearchTargets.h"
#include "core/SettingsStore.h"
#include "discovery/search/SearchSession.h"
#include "finder/DevFinder.h"
#include "gui/ModalSeam.h"
#include "gui/Translations.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/SettingsFile.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;

// The finder's "Search addresses…" dialog, opened from its button on the real window: what OK,
// a refused entry and Cancel leave in the settings and in the running search. Every address
// the window may sweep here is a loopback one.
class TestFinderTargets : public QObject
{
  Q_OBJECT

  std::unique_ptr<ScriptedPrompts> m_prompts;
  std::unique_ptr<DemoNetwork> m_demo;
  std::unique_ptr<SettingsFile> m_settings;
  // Declared last so that it is destroyed first, before the network and settings it was built on.
  std::unique_ptr<TfrmDevFinder> m_window;

  SettingsStore store() const { return m_settings->store(); }
  // Asked for anew on each call, so it follows m_window when a test replaces the window; there
  // must be a window by then.
  const TargetSweep &sweep() const { return m_window->session().targetSweep(); }

  // The window as the program makes it: the stored list read through the settings code.
  void makeWindow()
  {
    // The new window is built before the assignment drops the old one, so a test that replaces the
    // window has to reset m_window first.
    m_window = std::make_unique<TfrmDevFinder>(m_demo->redirect(AppConfig::Load(store())), store());
    m_window->show();
  }

  // Clicks "Search addresses…"; `answer` plays the user in the dialog. False when the button
  // is missing or the dialog did not come.
  bool openDialog(ModalAnswer answer)
  {
    auto *button = m_window->findChild<QPushButton *>(u"btntargets"_s);
    if (!button)
      return false;
    // Queued before the click because the dialog is answered while click() is still running. A
    // taken answer leaves none pending; if no dialog came, it stays queued and the function
    // returns false.
    SetNextModalAnswer(std::move(answer));
    button->click();
    return PendingModalAnswers() == 0;
  }

  static QPlainTextEdit *list(QDialog &d) { return d.findChild<QPlainTextEdit *>(u"edtTargets"_s); }
  static void click(QDialog &d, const QString &button)
  {
    // Goes through the dialog's own button handling. The result code is returned separately, so
    // each answer must return the one that fits the last button it clicked.
    QTest::mouseClick(d.findChild<QPushButton *>(button), Qt::LeftButton);
  }

  // Expects the list and rate written by init, both in the store and in the running sweep. A
  // failing QCOMPARE leaves only this helper, not the calling test, so call it last.
  void verifyUnchanged()
  {
    QCOMPARE(store().readText(SettingName::SearchTargets), std::optional<QString>(u"127.0.0.9"_s));
    QCOMPARE(store().readInt(SettingName::TargetRatePerSecond), std::optional<int>(700));
    QCOMPARE(sweep().targets().ranges, SearchTargets::Parse(u"127.0.0.9"_s).ranges);
    QCOMPARE(sweep().rate(), 700);
  }

private Q_SLOTS:
  void init()
  {
    // Drops any earlier prompts before new ones are made; a plain assignment would have both alive
    // for a moment.
    m_prompts.reset();
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_demo = std::make_unique<DemoNetwork>();
    QString error;
    QVERIFY2(m_demo->start(&error), qPrintable(error));
    m_settings = std::make_unique<SettingsFile>();
    QVERIFY(m_settings->isValid());
    // Written before makeWindow, which loads the configuration once. The rate 700 differs from the
    // 500 and 900 typed by the tests, so a change that slips through is noticed.
    store().writeText(SettingName::SearchTargets, u"127.0.0.9"_s);
    store().WriteSetting(SettingName::TargetRatePerSecond, 700);
    makeWindow();
  }

  void cleanup()
  {
    // Runs after a failed test too. An answer still queued may hold references to that test's
    // locals, so it must not reach the next dialog.
    ClearModalAnswers();
    m_window.reset();
    m_demo.reset();
    m_settings.reset();
    m_prompts.reset();
    // The language outlasts the window, and the status line expected in the OK test is Chinese, so
    // a row that switched language has to be undone.
    InstallLanguage(u"CHS"_s);
  }

  void okStoresTheListAndTheRunningSearchTakesIt()
  {
    QString shown;
    int shownRate = 0;
    QVERIFY(openDialog([&](QDialog &d) {
      shown = list(d)->toPlainText();
      shownRate = d.findChild<QSpinBox *>(u"spbRate"_s)->value();
      // As pasted from a mail: commas, blanks around the dash, a trailing line end.
      list(d)->setPlainText(u"127.0.0.20 - 127.0.0.22\n127.0.0.30,127.0.0.40\n"_s);
      d.findChild<QSpinBox *>(u"spbRate"_s)->setValue(500);
      click(d, u"btnOK"_s);
      return int(QDialog::Accepted);
    }));
    QCOMPARE(shown, u"127.0.0.9"_s);
    QCOMPARE(shownRate, 700);
    QVERIFY(m_prompts->boxes.isEmpty());

    // The stored form is normalised: no blanks around the dash, entries joined by a comma and a
    // blank, no trailing separator.
    const QString expected = u"127.0.0.20-127.0.0.22, 127.0.0.30, 127.0.0.40"_s;
    QCOMPARE(store().readText(SettingName::SearchTargets), std::optional<QString>(expected));
    QCOMPARE(store().readInt(SettingName::TargetRatePerSecond), std::optional<int>(500));
    // What the program reads at its next start.
    const AppConfig next = AppConfig::Load(store());
    QCOMPARE(next.searchTargets, expected);
    QCOMPARE(next.targetRatePerSecond, 500);
    // The search under way, without a restart.
    QCOMPARE(sweep().targets().ranges, SearchTargets::Parse(expected).ranges);
    // Counts addresses, not entries: .20 to .22 give three, .30 and .40 one each, so 5, the number
    // the status line repeats.
    QCOMPARE(sweep().targets().count(), 5u);
    QCOMPARE(sweep().rate(), 500);
    // The status line follows the sweep to its end.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->findChild<QLabel *>(u"lblSweep"_s)->text(),
                              u"按地址查找: 5 个地址都已询问, 仍在继续"_s, 10000);

    // Opened again, one entry a line.
    QVERIFY(openDialog([&](QDialog &d) {
      shown = list(d)->toPlainText();
      click(d, u"btnCancel"_s);
      return int(QDialog::Rejected);
    }));
    QCOMPARE(shown, u"127.0.0.20-127.0.0.22\n127.0.0.30\n127.0.0.40"_s);
  }

  void refusedEntryIsNamedAndTheDialogKeepsTheText_data()
  {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    // A /8 spans 16,777,216 addresses against 65,536 in a /16. Only the bad entry is named, not
    // the valid ones around it.
    QTest::newRow("block larger than /16") << u"127.0.0.20\n10.0.0.0/8\n127.0.0.30"_s << u"10.0.0.0/8"_s;
    QTest::newRow("not an address") << u"127.0.0.20\n127.0.0.300"_s << u"127.0.0.300"_s;
    QTest::newRow("range ends before it begins") << u"127.0.0.9-127.0.0.2"_s << u"127.0.0.9-127.0.0.2"_s;
    QTest::newRow("multicast") << u"127.0.0.20, 239.1.2.3"_s << u"239.1.2.3"_s;
  }

  void refusedEntryIsNamedAndTheDialogKeepsTheText()
  {
    QFETCH(QString, typed);
    QFETCH(QString, named);
    bool stayedOpen = false;
    QString textAfter;
    QVERIFY(openDialog([&](QDialog &d) {
      list(d)->setPlainText(typed);
      // A valid rate beside the bad list: verifyUnchanged still expects 700, so a refusal must not
      // store half of the entry.
      d.findChild<QSpinBox *>(u"spbRate"_s)->setValue(900);
      click(d, u"btnOK"_s);
      // Read between the two clicks, while the dialog should still be up; the Cancel that follows
      // is what ends it.
      stayedOpen = d.isVisible();
      textAfter = list(d)->toPlainText();
      click(d, u"btnCancel"_s);
      return int(QDialog::Rejected);
    }));
    QVERIFY2(stayedOpen, "a refused entry must not close the dialog");
    QCOMPARE(textAfter, typed);
    QCOMPARE(m_prompts->boxes.size(), 1);
    // The quotes make the match cover the whole entry as typed, not a part of a longer one.
    QVERIFY2(m_prompts->boxes[0].text.contains(u'"' + named + u'"'), qPrintable(m_prompts->boxes[0].text));
    QCOMPARE(m_prompts->boxes[0].type, unsigned(MsgBox::Ok | MsgBox::IconWarning));
    verifyUnchanged();
  }

  void cancelKeepsTheOldList()
  {
    QVERIFY(openDialog([](QDialog &d) {
      list(d)->setPlainText(u"127.0.0.50"_s);
      d.findChild<QSpinBox *>(u"spbRate"_s)->setValue(900);
      click(d, u"btnCancel"_s);
      return int(QDialog::Rejected);
    }));
    QVERIFY(m_prompts->boxes.isEmpty());
    verifyUnchanged();
  }

  void emptyListSwitchesTheSearchByAddressOff()
  {
    // Without a sweep at the start, finding it empty afterwards would prove nothing.
    QVERIFY(!sweep().targets().ranges.isEmpty());
    QVERIFY(openDialog([](QDialog &d) {
      list(d)->clear();
      click(d, u"btnOK"_s);
      return int(QDialog::Accepted);
    }));
    // The setting must be present and empty; a missing one would read as an empty optional and
    // fail here.
    QCOMPARE(store().readText(SettingName::SearchTargets), std::optional<QString>(QString()));
    QVERIFY(sweep().targets().ranges.isEmpty());
    QVERIFY(AppConfig::Load(store()).searchTargets.isEmpty());
    // Nothing left to sweep at the next start either.
    m_window.reset();
    makeWindow();
    QVERIFY(sweep().targets().ranges.isEmpty());
  }

  // The button and the dialog in each language; the note names K5 with the search engine's own
  // reason, in the window's language.
  void textsAndTheNoteOnK5_data()
  {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("noteHeading");
    QTest::newRow("ENU") << u"ENU"_s << u"Search addresses…"_s << u"Search addresses"_s
                         << u"These cameras cannot be found by address:"_s;
    QTest::newRow("CHS: the designed texts")
        << u"CHS"_s << u"搜索地址…"_s << u"搜索地址"_s << u"以下系列的摄像机不能按地址搜索:"_s;
    QTest::newRow("CHT") << u"CHT"_s << u"搜索地址…"_s << u"搜索地址"_s
                         << u"以下系列的攝像機不能按地址搜索:"_s;
    QTest::newRow("KOREA") << u"KOREA"_s << u"주소 검색…"_s << u"주소 검색"_s
                           << u"다음 카메라는 주소로 찾을 수 없습니다:"_s;
  }

  void textsAndTheNoteOnK5()
  {
    QFETCH(QString, code);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, noteHeading);
    m_window.reset(); // two finders cannot hold the same answer ports
    // Comes before makeWindow because the window from init was built before the switch; the new
    // one is made with the language already in place.
    InstallLanguage(code);
    makeWindow();
    auto *targetsButton = m_window->findChild<QPushButton *>(u"btntargets"_s);
    QVERIFY(targetsButton);
    QCOMPARE(targetsButton->text(), button);
    const QList<SearchSession::Problem> limits = m_window->session().unicastLimits();
    QCOMPARE(limits.size(), 1);
    QCOMPARE(limits[0].family, FamilyType::K5);
    // Copied out inside the answer, since the dialog's widgets need not exist once openDialog
    // returns.
    QString shownTitle, note;
    bool noteShown = false;
    QVERIFY(openDialog([&](QDialog &d) {
      shownTitle = d.windowTitle();
      auto *label = d.findChild<QLabel *>(u"lblLimits"_s);
      note = label->text();
      // Visibility has to be read while the dialog is open, as a child of a closed dialog is not
      // visible. Plain text keeps any markup characters in a reason literal.
      noteShown = label->isVisible() && label->textFormat() == Qt::PlainText;
      click(d, u"btnCancel"_s);
      return int(QDialog::Rejected);
    }));
    QCOMPARE(shownTitle, title);
    QVERIFY(noteShown);
    QVERIFY2(note.startsWith(noteHeading), qPrintable(note));
    // The reason comes from the session of this same window, so the note must carry it word for
    // word.
    QVERIFY2(note.contains(limits[0].text), qPrintable(note));
    QVERIFY2(note.contains(u"K5"_s), qPrintable(note));
  }
};

QTEST_MAIN(TestFinderTargets)
#include "tst_targets.moc"
