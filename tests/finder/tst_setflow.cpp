/*
 * Checks which box a finished set leads to, as a table of outcomes against the expected text,
 * caption, type and owned flag. Each row goes through SetFlow::endingOf with one fixed set of
 * texts whose bodies all differ, so a wrong pick among them shows up as a wrong string. Two
 * switches steer the pick besides the outcome: whether the family's verdict is shown, and whether
 * the result lists web requests.
 */
#include "core/SetResult.h"
#include "finder/SetFlow.h"
#include "gui/UserPrompts.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SetOutcome)

// The one ladder from a set's result to the words a window shows, for the finder's Apply and
// the wizard's sets alike: every set that did not happen says so, whatever the family.
class TestSetFlow : public QObject
{
  Q_OBJECT

  static SetFlow::Texts texts()
  {
    using namespace MsgBox;
    // The %1 takes the result's reason, so "why" must come out as "not set: why". The accepted
    // type is 0, which is why its box is expected with Ok alone, while the other boxes join Ok to
    // an icon.
    return {.done = {u"done"_s, u"reminder"_s, IconInformation},
            .notSet = {u"not set: %1"_s, u"warning"_s, IconWarning},
            .nothingToSend = {u"nothing"_s, u"reminder"_s, IconInformation},
            .accepted = {u"accepted"_s, u"verdict"_s, 0},
            .refused = {u"refused"_s, u"verdict"_s, IconError},
            .questionCaption = u"question"_s};
  }

private Q_SLOTS:
  void outcomeInTheCallersWords_data()
  {
    QTest::addColumn<SetOutcome>("outcome");
    QTest::addColumn<bool>("answerShown"); // the family's verdict is shown (K9)
    QTest::addColumn<bool>("steps");       // a set over the camera's web server
    QTest::addColumn<QString>("text");     // "": nothing is shown
    QTest::addColumn<QString>("caption");
    // QTest wants each streamed value to have exactly its column's type, in column order, hence 0u
    // and the casts to unsigned in the rows.
    QTest::addColumn<unsigned>("type");
    QTest::addColumn<bool>("owned");
    using namespace MsgBox;
    const QString notSet = u"not set: why"_s;
    // clang-format off
    QTest::newRow("sent: the search shows it") << SetOutcome::Sent << false << false << QString() << QString() << 0u << true;
    QTest::newRow("accepted, verdict shown") << SetOutcome::Acknowledged << true << false << u"accepted"_s << u"verdict"_s << unsigned(Ok) << false;
    // An empty text means no box: the test body stops after checking shown, so the caption, type
    // and owned values of such a row are not compared.
    QTest::newRow("accepted, verdict not shown") << SetOutcome::Acknowledged << false << false << QString() << QString() << 0u << true;
    QTest::newRow("refused, verdict shown") << SetOutcome::Refused << true << false << u"refused"_s << u"verdict"_s << unsigned(Ok | IconError) << false;
    // Without a shown verdict a refusal falls back to the notSet words with the reason, where the
    // row above takes the refused ones.
    QTest::newRow("refused login, verdict not shown") << SetOutcome::Refused << false << false << notSet << u"warning"_s << unsigned(Ok | IconWarning) << true;
    QTest::newRow("failed before any request") << SetOutcome::Failed << false << false << notSet << u"warning"_s << unsigned(Ok | IconWarning) << true;
    QTest::newRow("not sent") << SetOutcome::NotSent << true << false << notSet << u"warning"_s << unsigned(Ok | IconWarning) << true;
    QTest::newRow("no answer") << SetOutcome::NoAnswer << true << false << notSet << u"warning"_s << unsigned(Ok | IconWarning) << true;
    QTest::newRow("unsupported login") << SetOutcome::UnsupportedLogin << false << false << notSet << u"warning"_s << unsigned(Ok | IconWarning) << true;
    QTest::newRow("nothing to send") << SetOutcome::NothingToSend << false << false << u"nothing"_s << u"reminder"_s << unsigned(Ok | IconInformation) << true;
    // With web requests listed, Acknowledged without a shown verdict gives a done box; the same
    // pair without them stays silent.
    QTest::newRow("web set done") << SetOutcome::Acknowledged << false << true << u"done"_s << u"reminder"_s << unsigned(Ok | IconInformation) << true;
    QTest::newRow("web set failed") << SetOutcome::Failed << false << true << notSet << u"warning"_s << unsigned(Ok | IconWarning) << true;
    // The steps say more than a verdict would.
    QTest::newRow("web set refused, verdict shown") << SetOutcome::Refused << true << true << notSet << u"warning"_s << unsigned(Ok | IconWarning) << true;
    // clang-format on
  }

  void outcomeInTheCallersWords()
  {
    QFETCH(SetOutcome, outcome);
    QFETCH(bool, answerShown);
    QFETCH(bool, steps);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(unsigned, type);
    QFETCH(bool, owned);
    SetResult r{outcome, u"why"_s};
    // One step is enough to make this a web set; its name is what the check on the text looks for
    // below.
    if (steps)
      r.steps = {{u"SetDNS"_s, outcome, u"busy"_s}};
    const SetFlow::Ending e = SetFlow::endingOf(r, answerShown, texts());
    QCOMPARE(e.shown, !text.isEmpty());
    if (!e.shown)
      return;
    // A web set's words come first, its requests after them.
    QCOMPARE(e.text.section(u"\n\n"_s, 0, 0), text);
    // Compared both ways: a result with steps must name its request, and one without must not.
    QCOMPARE(e.text.contains(u"SetDNS"_s), steps);
    QCOMPARE(e.caption, caption);
    QCOMPARE(e.type, type);
    QCOMPARE(e.owned, owned);
  }
};

QTEST_MAIN(TestSetFlow)
#include "tst_setflow.moc"
