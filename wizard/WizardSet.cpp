#include "wizard/WizardSet.h"

#include "camweb/FamilyWeb.h"
#include "core/AddressText.h"
#include "core/RecordText.h"
#include "discovery/search/SearchSession.h"
#include "discovery/set/SetConflicts.h"
#include "discovery/set/SubnetAddress.h"
#include "finder/DetailsReader.h"
#include "gui/ModalSeam.h"
#include "gui/SetWarning.h"
#include "gui/UserPrompts.h"
#include "wizard/LocalAdapter.h"
#include "wizard/ManualSetIP.h"
#include "wizard/WizardSearch.h"

#include <QDialog>

WizardSet::WizardSet(QWidget &window, const AppConfig &config, WizardSearch &search,
                     std::function<bool()> stillWanted)
    : m_window(window), m_config(config), m_search(search), m_stillWanted(std::move(stillWanted)),
      m_adapters(&GetAdapterList), m_reader(std::make_unique<DetailsReader>(window, config))
{
  connect(m_reader.get(), &DetailsReader::finished, this, &WizardSet::detailsRead);
  m_search.setSetFlowMaker([this](SearchSession &session) { return makeFlow(session); });
}

WizardSet::~WizardSet() = default;

void WizardSet::setTexts(Texts texts)
{
  m_texts = std::move(texts);
  if (SetFlow *flow = m_search.setFlow())
    flow->setTexts(m_texts.flow);
}

std::unique_ptr<SetFlow> WizardSet::makeFlow(SearchSession &session)
{
  auto flow = std::make_unique<SetFlow>(m_window, session, m_config, SetCaller::Wizard, m_texts.flow,
                                        WebSetters(WebLimits::FromConfig(m_config)));
  // Until the result: the set buttons are off (a second set would be ignored) and the cursor
  // shows the wait, on whichever page the user goes to meanwhile.
  flow->blockWhileWaiting(m_blocked);
  if (m_keys)
    flow->keepKeysIn(*m_keys);
  connect(flow.get(), &SetFlow::started, this, [this] {
    m_wentOut = false;
    Q_EMIT started();
  });
  connect(flow.get(), &SetFlow::sent, this, [this] { m_wentOut = true; });
  SetFlow *f = flow.get();
  connect(f, &SetFlow::waitingChanged, this, [this, f] {
    if (!f->waiting())
      Q_EMIT ended();
  });
  return flow;
}

bool WizardSet::idle() const
{
  return m_search.setFlow() && !m_search.setFlow()->isRunning();
}

PcSubnet WizardSet::pcSubnetFor(const TDevInfo &camera) const
{
  AdapterList cards;
  m_adapters(cards);
  PcSubnet pc;
  if (const AdapterRecord *card = AdapterForCamera(cards, camera))
    pc = {QString::fromLatin1(card->ip()), QString::fromLatin1(card->mask()),
          QString::fromLatin1(card->gateway())};
  FreeAdapterList(cards);
  return pc;
}

std::vector<QString> WizardSet::takenAddresses(const TDevInfo &camera) const
{
  std::vector<QString> taken;
  if (SearchSession *s = m_search.session())
    for (const ListedCamera &other : ListedCameras(s->list(), camera))
      taken.push_back(other.address);
  for (const PcAddress &own : PcAddressesNow(m_adapters))
    taken.push_back(own.address);
  return taken;
}

void WizardSet::oneKey(const TDevInfo &chosen, const QString &shownIp)
{
  if (!idle())
    return;
  const std::optional<QString> proposed =
      ProposeSubnetAddress(shownIp, pcSubnetFor(chosen), takenAddresses(chosen));
  if (!proposed) {
    ShowMsgBox(&m_window, m_texts.noPcAddress, m_texts.caption, MsgBox::Ok | MsgBox::IconWarning);
    return;
  }
  const QString &newIp = *proposed;
  if (newIp == shownIp) {
    ShowMsgBox(&m_window, m_texts.sameAddress, m_texts.caption, MsgBox::Ok | MsgBox::IconWarning);
    return;
  }
  withDetails(chosen, AccountUse::WizardOneKey,
              [this, newIp](const TDevInfo &camera, const std::optional<Account> &known) {
                // Only the address moves; mask, gateway and DNS stay the camera's.
                TDevInfo next = camera;
                next.szIP = RecordBytes(next, newIp);
                if (confirm(camera, next))
                  send(camera, next, AccountUse::WizardOneKey, known);
              });
}

void WizardSet::manual(const TDevInfo &chosen)
{
  if (!idle())
    return;
  withDetails(
      chosen, AccountUse::WizardManual, [this](const TDevInfo &camera, const std::optional<Account> &known) {
        AdapterList cards;
        m_adapters(cards);
        TfrmManualSetIP dialog(camera, AdapterForCamera(cards, camera), takenAddresses(camera), &m_window);
        FreeAdapterList(cards);
        if (RunModal(dialog) != QDialog::Accepted)
          return;
        const TDevInfo next = dialog.NData();
        if (confirm(camera, next))
          send(camera, next, AccountUse::WizardManual, known);
      });
}

void WizardSet::withDetails(const TDevInfo &camera, AccountUse use, DetailsThen then)
{
  if (!DetailsReader::needed(camera))
    return then(camera, std::nullopt);
  // Its settings come with its account: read first (the prompt asks), then the set goes from
  // what was read, with the same account.
  m_afterRead = std::move(then);
  m_reader->forgetValues(camera);
  m_reader->start(camera, use);
  if (!m_reader->reading(camera))
    m_afterRead = nullptr; // the prompt was cancelled
}

void WizardSet::detailsRead(const TDevInfo &listed, bool ok, const QString &problem)
{
  DetailsThen then = std::move(m_afterRead);
  m_afterRead = nullptr;
  if (!ok) {
    ShowMsgBox(&m_window, problem, m_texts.caption, MsgBox::Ok | MsgBox::IconWarning);
    return;
  }
  const TDevInfo *read = m_reader->readOf(listed);
  if (then && read && m_stillWanted())
    then(*read, m_reader->accountOf(listed));
}

bool WizardSet::confirm(const TDevInfo &oldInfo, const TDevInfo &newInfo)
{
  SearchSession *s = m_search.session();
  return ConfirmSetDespite(
      &m_window, CheckPlannedSet(oldInfo, newInfo, s ? &s->list() : nullptr, PcAddressesNow(m_adapters)),
      m_texts.caption);
}

void WizardSet::send(const TDevInfo &oldInfo, const TDevInfo &newInfo, AccountUse use,
                     const std::optional<Account> &known)
{
  SetFlow *flow = m_search.setFlow();
  if (!flow || !flow->start(oldInfo, newInfo, use, AllSetFields(), known))
    return;
  m_sent = newInfo;
  // Only now, after the operation switched off the sockets it used for the command.
  if (m_wentOut)
    Q_EMIT wentOut();
}
