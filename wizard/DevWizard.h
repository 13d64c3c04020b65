#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "core/SettingsStore.h"
#include "finder/DevFinder.h"
#include "finder/SetFlow.h"
#include "gui/BusyState.h"
#include "hostnet/AdapterInventory.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TfrmDev;
}
class FinderHost;
class PageAccessCheck;
class SearchSession;
class WindowPlacement;
class WizardSearch;
class WizardSet;

// The main window: a setup wizard that leads a newcomer from the cable to the phone app in
// five pages, or, in advanced mode, the finder inside its own client area. It searches only
// on page 2; every other page leaves the sockets closed, so the finder (which has sockets of
// its own on the same ports) can run when the wizard steps aside.
class TfrmDev : public QWidget
{
  Q_OBJECT

public:
  // store: where "Language" and "Mode" live (a file of its own in tests).
  explicit TfrmDev(const AppConfig &config, SettingsStore store = {}, QWidget *parent = nullptr);
  ~TfrmDev() override;

  int step() const { return m_step; }
  bool advancedMode() const { return m_mode; }
  TfrmDevFinder *ActiveFinder() const;
  // The wizard's search, while it has one (from the wizard mode button to the start page).
  SearchSession *session() const;
  // The chosen camera as it was when page 3 opened.
  const TDevInfo &Data() const { return olddata; }
  // What the last set operation sent.
  const TDevInfo &sentData() const;
  bool isChecking() const;
  // Where the computer's adapters come from (a fixed list in tests).
  void setAdapterSource(AdapterSource source);

public Q_SLOTS:
  void btngeniusmodeClick();
  void btnadvanceClick();
  void btnprevClick();
  void btnNextClick();
  void btnsearchClick();
  void btncloseClick();
  void cbblanChange(int index);
  void chkadvanceClick();
  void lvdataColumnClick(int column);
  void lvdataSelectItem();
  void tmr1Timer();
  void btnQsetClick();
  void btnManualSetClick();
  void lbl21Click();
  // Page 3's check is only a read: the user may stop waiting for it.
  void btnCheckCancelClick();
  void AppleImgClick();
  void AndroidImgClick();

protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

private:
  // How a page was reached: a page may do more when the user moves forward onto it.
  enum class Arrival { Next, Prev };
  enum class NextButton { Enabled, Disabled, AsCheckLeftIt, WithChosenRow };
  // One row per page: everything showing that page sets, the same for Next, Prev and the
  // mode buttons. Entering a page applies its row in one order: page, title, buttons, search
  // on or off, then what the page does on arrival.
  using Action = void (TfrmDev::*)();
  struct Step
  {
    QWidget *Ui::TfrmDev::*panel;
    QString TfrmDev::*title;
    bool searches;     // the sockets and the timer; page 2 alone searches
    bool buttonsShown; // Prev and Next; the start page has its mode buttons instead
    NextButton next;
    bool (TfrmDev::*admit)() = nullptr; // on Next: false keeps the user where they are
    Action onNext = nullptr;            // after the page shows, when reached by Next
    Action onPrev = nullptr;            // after the page shows, when reached by Prev
  };
  static constexpr int kLastStep = 4;
  // The pages, in step order (WizardSteps.cpp).
  static const Step &StepRow(int step);
  // Shows the page of `step` as its row says; false (and nothing changed) when it refuses.
  bool enterStep(int step, Arrival how);
  bool takeChosenCamera();
  // Page 2's Next: on once a camera is chosen, its tool tip saying why while it is off.
  void updateNextForChoice();
  void checkChosenCamera();

  void FormCreate();
  void FormShow();
  void FormClose();
  void ApplyLanguage();
  // The texts of the pages, their messages and the set flow in the current language
  // (WizardTexts.cpp).
  void loadTexts();
  void LoadConnectPictures();
  void CreateSearchers();
  void FreeSearchers();
  void showSearchTrouble(const QStringList &reasons);
  void showPage(QWidget *page);
  void CloseFinder();
  void ShowSetIPPage(const TDevInfo &info);
  void endCheck();
  // The set flow's words in the wizard's language.
  SetFlow::Texts setTexts() const;
  void fitWindow();

  std::unique_ptr<Ui::TfrmDev> ui;
  AppConfig m_config;
  SettingsStore m_store;
  bool m_mode = false; // advanced mode: the finder is shown
  int m_step = 0;
  TDevInfo olddata;                         // the chosen camera's record when page 3 opened
  std::unique_ptr<WizardSearch> m_search;   // from the form's creation on
  std::unique_ptr<PageAccessCheck> m_check; // page 3's access check
  std::unique_ptr<FinderHost> m_host;       // advanced mode's finder
  std::unique_ptr<WindowPlacement> m_place;
  bool m_shown = false;
  bool m_closing = false;
  std::unique_ptr<WizardSet> m_set; // page 3's sets, from the form's creation on

  // Language texts (ApplyLanguage).
  QString strselectmode, strfirst, strsec, strthird, strforth, strqhint, strtshi, strsetaccepted,
      strsetrefused, strnotset, strnothing, strdone;
};
