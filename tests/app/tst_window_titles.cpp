#include "app/DemoNetwork.h"
#include "core/DevInfo.h"
#include "finder/AuthInput.h"
#include "finder/Authority.h"
#include "finder/TargetsDialog.h"
#include "gui/TitleWidth.h"
#include "gui/Translations.h"
#include "tests/support/DemoWifiDialog.h"
#include "tests/support/ScriptedPrompts.h"
#include "wizard/DevWizard.h"
#include "wizard/ManualSetIP.h"

#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Window
{
  const char *name;
  std::function<std::unique_ptr<QWidget>()> make;
};

} // namespace

// Every window's title fits the width it opens with, in every language: a title cut off in the
// task bar and the title bar is a window the user cannot tell from another.
class TestWindowTitles : public QObject
{
  Q_OBJECT

  // The main window searches only when asked to; its endpoints are the demo's on loopback all
  // the same, so nothing could leave this machine.
  DemoNetwork m_demo;

  std::vector<Window> windows()
  {
    std::vector<Window> out{
        {"main window", [this] { return std::make_unique<TfrmDev>(m_demo.redirect(AppConfig())); }},
        {"account prompt", [] { return std::make_unique<TfrmAuthInput>(); }},
        {"wireless account prompt", [] { return std::make_unique<Tfrmauthority>(); }},
        {"manual IP", [] { return std::make_unique<TfrmManualSetIP>(TDevInfo{}, nullptr); }},
        {"search addresses",
         [] { return std::make_unique<TargetsDialog>(TargetsDialog::Values{}, QStringList{}, QString()); }},
    };
    // Each family's wireless dialog as the finder opens it, on the demo's camera: shown, it
    // reads the camera's settings (without a camera, the failed read's message box would wait
    // for a click).
    const std::pair<const char *, SimFamily> families[] = {{"wireless K8", SimFamily::K8},
                                                           {"wireless W", SimFamily::W},
                                                           {"wireless K5", SimFamily::K5},
                                                           {"wireless W4", SimFamily::W4},
                                                           {"wireless K9", SimFamily::K9}};
    for (const auto &each : families) {
      const SimFamily family = each.second;
      out.push_back({each.first, [this, family] {
                       return std::unique_ptr<QWidget>(DemoWifiDialog(m_demo, family, WebLimits{}).release());
                     }});
    }
    return out;
  }

private Q_SLOTS:
  void initTestCase()
  {
    QString error;
    QVERIFY2(m_demo.start(&error), qPrintable(error));
  }
  void cleanup() { InstallLanguage(QString()); }

  void titleFitsTheWindow_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const char *language : {"CHS", "ENU", "CHT", "KOREA"})
      for (const Window &w : windows())
        QTest::addRow("%s, %s", language, w.name)
            << QString::fromLatin1(language) << QString::fromLatin1(w.name);
  }

  void titleFitsTheWindow()
  {
    QFETCH(QString, language);
    QFETCH(QString, window);
    InstallLanguage(language);
    std::unique_ptr<QWidget> w;
    for (const Window &each : windows())
      if (window == QLatin1StringView(each.name))
        w = each.make();
    QVERIFY(w);
    const ScriptedPrompts prompts; // a message box is noted, never left waiting
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    if (auto *wifi = qobject_cast<TWifiDialog *>(w.get())) {
      QVERIFY(QTest::qWaitFor([wifi] { return !wifi->isWaiting(); }, 15000));
      QVERIFY2(prompts.boxes.isEmpty(), qPrintable(prompts.boxes.value(0).text));
    }
    const int needed = TitleWidth(*w);
    QVERIFY2(needed <= w->width(),
             qPrintable(u"\"%1\" needs %2 px, the window is %3 px wide"_s.arg(w->windowTitle())
                            .arg(needed)
                            .arg(w->width())));
  }
};

QTEST_MAIN(TestWindowTitles)
#include "tst_window_titles.moc"
