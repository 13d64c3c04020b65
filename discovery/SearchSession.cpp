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
  m_w4->setSettingsWindow(config.setAnswerTimeoutMs);
  connect(&m_timer, &QTimer::timeout, this, &SearchSession::tick);
  connect(m_k8.get(), &TMYSearchK8::WM_DEVINFO_K8, this, &SearchSession::detailsArrived);
  connect(m_k8.get(), &TMYSearchK8::detailsQueried, this, &SearchSession::detailsQueried);
}

SearchSession::~SearchSession() = default;

UdpChannel &SearchSession::channel(Channel which)
{
  return *channels()[static_cast<std::size_t>(which)];
}

bool SearchSession::bindChannel(Channel which)
{
  switch (which) {
  case Channel::K5Listener: {
    // A unicast "group" (simulated cameras on loopback) is heard on a plain socket.
    const QHostAddress group(m_endpoints.k5Group);
    return group.isMulticast() ? m_k5Listener.bindMulticast(group, m_endpoints.k5ListenPort)
                               : m_k5Listener.bind(m_endpoints.k5ListenPort);
  }
  case Channel::K5Sender:
    return m_k5Sender.bind(m_endpoints.k5SendPort);
  case Channel::K8:
    return m_k8Udp.bind(m_endpoints.k8LocalPort);
  case Channel::K9:
    return m_k9Udp.bind(m_endpoints.k9LocalPort);
  case Channel::W:
    return m_wUdp.bind(m_endpoints.wLocalPort);
  case Channel::W4Sender:
    return m_w4Sender.bind(m_endpoints.w4SendPort);
  case Channel::W4Receiver:
    return m_w4Receiver.bind(m_endpoints.w4ReceivePort);
  }
  return false;
}

QList<SearchSession::Problem> SearchSession::open()
{
  struct Use
  {
    Channel channel;
    int family;
  };
  static constexpr Use kUses[] = {{Channel::K5Sender, FamilyType::K5},  {Channel::K5Listener, FamilyType::K5},
                                  {Channel::K8, FamilyType::K8},        {Channel::K9, FamilyType::K9},
                                  {Channel::W, FamilyType::W},          {Channel::W4Sender, FamilyType::W4},
                                  {Channel::W4Receiver, FamilyType::W4}};
  QList<Problem> problems;
  for (const Use &use : kUses) {
    if (bindChannel(use.channel))
      continue;
    const FamilyInfo *family = FindFamily(use.family);
    problems.append({use.family, tr("%1 cameras cannot be searched: %2")
                                     .arg(QLatin1StringView(family ? family->caption : "?"),
                                          channel(use.channel).errorString())});
  }
  // Only a real network needs an adapter (simulated cameras on loopback do not).
  const bool network = QHostAddress(m_endpoints.broadcastAddress) == QHostAddress(QHostAddress::Broadcast);
  if (network && UdpChannel::broadcastInterfaces().isEmpty())
    problems.append({0, tr("no network adapter with an IPv4 address is up and "
                           "running, so no camera can answer")});
  return problems;
}

QString SearchSession::describe(const QList<Problem> &problems)
{
  QStringList lines;
  for (const Problem &p : problems)
    lines.append(p.text);
  return lines.join(u'\n');
}

bool SearchSession::isActive(Channel which)
{
  return channel(which).isActive();
}

quint16 SearchSession::localPort(Channel which)
{
  return channel(which).localPort();
}

bool SearchSession::setActive(Channel which, bool on, QString *error)
{
  UdpChannel &c = channel(which);
  if (!on) {
    c.close();
    return true;
  }
  if (c.isActive() || bindChannel(which))
    return true;
  if (error)
    *error = c.errorString();
  return false;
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

bool SearchSession::canSearch(int type)
{
  switch (type) {
  case FamilyType::K5:
    return m_k5Sender.isActive();
  case FamilyType::K8:
    return m_k8Udp.isActive();
  case FamilyType::K9:
    return m_k9Udp.isActive();
  case FamilyType::W:
    return m_wUdp.isActive();
  case FamilyType::W4:
    return m_w4Sender.isActive();
  }
  return false;
}

void SearchSession::searchCycle()
{
  const auto &order = m_list.layout() == ListLayout::Wizard ? kWizardSearchOrder : kFinderSearchOrder;
  for (int type : order) {
    // An unbound socket would send from a port of the system's choosing, where no answer
    // is ever read.
    if (!canSearch(type))
      continue;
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

bool SearchSession::queryDetails(const QList<TDevInfo> &cameras)
{
  QList<TDevInfo> k8;
  for (const TDevInfo &rec : cameras)
    if (rec.nDevType == FamilyType::K8)
      k8.append(rec);
  if (k8.isEmpty())
    return false;
  m_k8->QueryDetails(k8);
  return true;
}

void SearchSession::tick()
{
  searchCycle();
  m_list.age();
}

void SearchSession::startTimer(int intervalMs)
{
  // The first tick comes after one interval, not at once, and a running timer starts over.
  m_timer.start(intervalMs);
}

void SearchSession::stopTimer()
{
  // Only the ticks end here: unlike close(), this leaves the sockets open and does not stop
  // m_sweep.
  m_timer.stop();
}
