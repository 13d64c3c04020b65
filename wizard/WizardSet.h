#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "core/SettingsStore.h"
#include "discovery/set/SubnetAddress.h"
#include "finder/AccountPrompt.h"
#include "finder/SetFlow.h"
#include "hostnet/AdapterInventory.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DetailsReader;
class QWidget;
class SearchSession;
class WizardSearch;

// Page 3's two sets of the chosen camera: the one-key set (the camera moved into this PC's
// subnet) and the manual one, each checked and then sent through the search's set flow in the
// wizard's words. A camera whose family tells its settings only with the account is read
// first, and set from what was read, with the same account.
class WizardSet : public QObject
{
  Q_OBJECT

public:
  // The window's texts, in its language.
  struct Texts
  {
    QString caption;     // of every message
    QString sameAddress; // the one-key set would not change the address
    QString noPcAddress; // this PC has no address to take the subnet from
    SetFlow::Texts flow;
  };

  // `window` owns the prompts and the messages; `search` makes a set flow here with each
  // session; `stillWanted`: the page that asked is still shown when a read ends.
  WizardSet(QWidget &window, const AppConfig &config, WizardSearch &search,
            std::function<bool()> stillWanted);
  ~WizardSet() override;

  void setTexts(Texts texts);
  // Where this PC's adapters come from (a fixed list in tests).
  void setAdapterSource(AdapterSource source) { m_adapters = std::move(source); }
  // Where a key a set needs and the user gives (W4's) is kept.
  void keepKeysIn(SettingsStore store) { m_keys = std::move(store); }
  // Controls that would start another set: disabled while one waits for its result.
  void blockWhileWaiting(QList<QWidget *> controls) { m_blocked = std::move(controls); }
  // What the last set sent.
  const TDevInfo &sentData() const { return m_sent; }

  // `camera`: the chosen camera as it was when the page opened; `shownIp`: its address as
  // the page shows it. Nothing while a set runs.
  void oneKey(const TDevInfo &camera, const QString &shownIp);
  void manual(const TDevInfo &camera);

Q_SIGNALS:
  // The account is given: the set goes out now.
  void started();
  // The command left: the camera shows its new values in a fresh search.
  void wentOut();
  // The wait for the result ended (before the result is shown).
  void ended();

private:
  std::unique_ptr<SetFlow> makeFlow(SearchSession &session);
  bool idle() const;
  // This PC's adapter on the network the camera was found on (else the first).
  PcSubnet pcSubnetFor(const TDevInfo &camera) const;
  // The other listed cameras' addresses and this PC's: not proposed for the camera.
  std::vector<QString> takenAddresses(const TDevInfo &camera) const;
  using DetailsThen = std::function<void(const TDevInfo &camera, const std::optional<Account> &known)>;
  void withDetails(const TDevInfo &camera, AccountUse use, DetailsThen then);
  void detailsRead(const TDevInfo &listed, bool ok, const QString &problem);
  // What is wrong with the new values, asked about; false when the user cancels.
  bool confirm(const TDevInfo &oldInfo, const TDevInfo &newInfo);
  void send(const TDevInfo &oldInfo, const TDevInfo &newInfo, AccountUse use,
            const std::optional<Account> &known);

  QWidget &m_window;
  const AppConfig &m_config;
  WizardSearch &m_search;
  std::function<bool()> m_stillWanted;
  Texts m_texts;
  QList<QWidget *> m_blocked;
  AdapterSource m_adapters;
  std::optional<SettingsStore> m_keys;
  std::unique_ptr<DetailsReader> m_reader; // a camera's settings read with its account
  DetailsThen m_afterRead;                 // the set waiting for that read
  TDevInfo m_sent;
  bool m_wentOut = false;
};
