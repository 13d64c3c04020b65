#include "discovery/SearchSession.h"

#include "core/Families.h"
#include "discovery/K5Codec.h"
#include "discovery/SearchK5.h"
#include "discovery/SearchK8.h"
#include "discovery/SearchK9.h"
#include "discovery/SearchW.h"
#include "discovery/SearchW4.h"

SearchSession::SearchSession(ListLayout layout, const AppConfig &config, QObject *parent)
    : QObject(parent), m_endpoints(config.endpoints), m_list(layout)
{
  const bool wizard = layout == ListLayout::Wizard;
  m_k5 = std::make_unique<TNewSearchK5>(m_list, m_k5Listener, m_k5Sender, m_endpoints);
  m_k5->setTag(wizard);
  m_k5->setClientID(K5Codec::NewClientId());
  m_k8 = std::make_unique<TMYSearchK8>(m_list, m_k8Udp, m_endpoints);
  m_k8->setTag(wizard);
  m_k9 = std::make_unique<TSearchK9>(m_list, m_k9Udp, m_endpoints);
  m_k9->setFlag(wizard);
  m_w = std::make_unique<TSearchW>(m_list, m_wUdp, m_endpoints);
  m_w->setTag(wizard);
  m_w4 = std::make_unique<TW4Search>(m_list, m_w4Sender, m_w4Receiver, m_endpoints, config.w4ScrambleKey);
  m_w4->setTag(wizard);
  connect(&m_timer, &QTimer::timeout, this, &SearchSession::tick);
}

SearchSession::~SearchSession() = default;

bool SearchSession::open(QString *error)
{
  auto fail = [&](const UdpChannel &channel) {
    if (error)
      *error = channel.errorString();
    close();
    return false;
  };
  struct Binding
  {
    UdpChannel &channel;
    quint16 port;
  };
  const Binding bindings[] = {
      {m_k5Sender, m_endpoints.k5SendPort}, {m_k8Udp, m_endpoints.k8LocalPort},
      {m_k9Udp, m_endpoints.k9LocalPort},   {m_wUdp, m_endpoints.wLocalPort},
      {m_w4Sender, m_endpoints.w4SendPort}, {m_w4Receiver, m_endpoints.w4ReceivePort}};
  for (const Binding &b : bindings)
    if (!b.channel.bind(b.port))
      return fail(b.channel);
  if (!m_k5Listener.bindMulticast(QHostAddress(m_endpoints.k5Group), m_endpoints.k5GroupPort))
    return fail(m_k5Listener);
  return true;
}

void SearchSession::close()
{
  m_timer.stop();
  for (UdpChannel *c : channels())
    c->close();
}

void SearchSession::renewK5ClientId()
{
  m_k5->setClientID(K5Codec::NewClientId());
}

void SearchSession::searchCycle()
{
  const auto &order = m_list.layout() == ListLayout::Wizard ? kWizardSearchOrder : kFinderSearchOrder;
  for (int type : order) {
    switch (type) {
    case FamilyType::K5:
      m_k5->FindDev();
      break;
    case FamilyType::K8:
      m_k8->FindDev();
      break;
    case FamilyType::K9:
      m_k9->FindDev();
      break;
    case FamilyType::W:
      m_w->FindDev();
      break;
    case FamilyType::W4:
      m_w4->FindDev();
      break;
    }
  }
}

std::array<UdpChannel *, 7> SearchSession::channels()
{
  return {&m_k5Listener, &m_k5Sender, &m_k8Udp, &m_k9Udp, &m_wUdp, &m_w4Sender, &m_w4Receiver};
}

quint64 SearchSession::datagramsReceived() const
{
  quint64 n = 0;
  for (const UdpChannel *c : const_cast<SearchSession *>(this)->channels())
    n += c->datagramsReceived();
  return n;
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
