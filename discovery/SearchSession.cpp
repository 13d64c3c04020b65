#include "SearchSession.h"

#include "Families.h"
#include "SearchK9.h"
#include "SearchW.h"

SearchSession::SearchSession(ListLayout layout, const DiscoveryEndpoints &endpoints, QObject *parent)
    : QObject(parent), m_endpoints(endpoints), m_list(layout)
{
  const bool wizard = layout == ListLayout::Wizard;
  m_k9 = std::make_unique<TSearchK9>(m_list, m_k9Udp, m_endpoints);
  m_k9->setFlag(wizard);
  m_w = std::make_unique<TSearchW>(m_list, m_wUdp, m_endpoints);
  m_w->setTag(wizard);
  connect(&m_timer, &QTimer::timeout, this, &SearchSession::tick);
}

SearchSession::~SearchSession() = default;

bool SearchSession::open(QString *error)
{
  struct Binding
  {
    UdpChannel &channel;
    quint16 port;
  };
  const Binding bindings[] = {{m_k9Udp, m_endpoints.k9LocalPort}, {m_wUdp, m_endpoints.wLocalPort}};
  for (const Binding &b : bindings) {
    if (!b.channel.bind(b.port)) {
      if (error)
        *error = b.channel.errorString();
      close();
      return false;
    }
  }
  return true;
}

void SearchSession::close()
{
  m_timer.stop();
  m_k9Udp.close();
  m_wUdp.close();
}

void SearchSession::searchCycle()
{
  const auto &order = m_list.layout() == ListLayout::Wizard ? kWizardSearchOrder : kFinderSearchOrder;
  for (int type : order) {
    switch (type) {
    case FamilyType::K9:
      m_k9->FindDev();
      break;
    case FamilyType::W:
      m_w->FindDev();
      break;
    default:
      break;
    }
  }
}

void SearchSession::tick()
{
  searchCycle();
  m_list.age();
}

void SearchSession::startTimer(int intervalMs)
{
  m_timer.start(intervalMs);
}

void SearchSession::stopTimer()
{
  m_timer.stop();
}
