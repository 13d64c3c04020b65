#include "discovery/search/SearchSession.h"

#include "core/Families.h"
#include "discovery/search/FamilySearches.h"
#include "discovery/search/UdpChannel.h"

#include <QNetworkInterface>

SearchSession::SearchSession(ListLayout layout, const AppConfig &config, QObject *parent)
    : QObject(parent), m_endpoints(config.endpoints), m_config(config), m_list(layout),
      m_sweep([this](quint32 address, int family) { return queryTarget(address, family); })
{
  m_families = MakeFamilySearches({m_list, m_endpoints, m_config, [this](quint32 address) {
                                     return isOnLink(address) || m_sweep.targets().contains(address);
                                   }});
  for (const auto &f : m_families) {
    connect(f.get(), &FamilySearch::detailsArrived, this, &SearchSession::detailsArrived);
    connect(f.get(), &FamilySearch::detailsQueried, this, &SearchSession::detailsQueried);
    // A family that cannot be searched by address never has a routed camera.
    if (!f->unicastLimit().isEmpty())
      continue;
    for (FamilySocket s : f->sockets())
      f->socket(s).setSenderCheck([this, family = f.get()](const QHostAddress &sender) {
        return isRouted(family, sender) ? UdpChannel::SenderVerdict::Routed
                                        : UdpChannel::SenderVerdict::Local;
      });
  }
  connect(&m_timer, &QTimer::timeout, this, &SearchSession::tick);
  setTargets(SearchTargets::Parse(config.searchTargets));
  setTargetRate(config.targetRatePerSecond);
}

void SearchSession::setTargets(const TargetList &targets)
{
  m_sweep.setTargets(targets.ok() ? targets : TargetList{});
}

void SearchSession::setTargetRate(int datagramsPerSecond)
{
  m_sweep.setRate(datagramsPerSecond);
}

QList<SearchSession::Problem> SearchSession::unicastLimits()
{
  QList<Problem> limits;
  for (FamilySearch *f : inSearchOrder())
    if (const QString why = f->unicastLimit(); !why.isEmpty())
      limits.append({f->type(), why});
  return limits;
}

int SearchSession::queryTarget(quint32 address, int family)
{
  int sent = 0;
  const QHostAddress to(address);
  for (FamilySearch *f : inSearchOrder())
    if ((family == 0 || f->type() == family) && f->socket(FamilySocket::Query).isActive())
      sent += f->unicastQuery(to);
  return sent;
}

bool SearchSession::isOnLink(quint32 address)
{
  if (m_onLink)
    return m_onLink(address);
  if (!m_subnetsAge.isValid() || m_subnetsAge.hasExpired(1000)) {
    m_subnetsAge.start();
    m_subnets.clear();
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces())
      if (i.flags().testFlag(QNetworkInterface::IsUp))
        for (const QNetworkAddressEntry &e : i.addressEntries())
          if (e.ip().protocol() == QAbstractSocket::IPv4Protocol)
            m_subnets.append({e.ip().toIPv4Address(), e.netmask().toIPv4Address()});
  }
  for (const Subnet &s : std::as_const(m_subnets))
    if ((address & s.mask) == (s.address & s.mask))
      return true;
  return false;
}

bool SearchSession::isRouted(FamilySearch *f, const QHostAddress &sender)
{
  bool v4 = false;
  const quint32 a = sender.toIPv4Address(&v4);
  if (!v4)
    return false;
  // Only an address we query is taken as routed; anything else answered a broadcast, so it
  // shares a wire with this PC whatever its address says.
  bool queried = m_sweep.targets().contains(a);
  for (qsizetype i = 0; !queried && i < m_routed.size(); ++i)
    queried = m_routed[i].family == f->type() && m_routed[i].address == a;
  return queried && !isOnLink(a);
}

SearchSession::~SearchSession() = default;

FamilySearch *SearchSession::family(int nDevType)
{
  for (const auto &f : m_families)
    if (f->type() == nDevType)
      return f.get();
  return nullptr;
}

bool SearchSession::setKeyMissing(int nDevType)
{
  const FamilySearch *f = family(nDevType);
  return f && f->setKeyMissing();
}

void SearchSession::setW4ScrambleKey(const std::array<std::uint8_t, 8> &key)
{
  m_config.w4ScrambleKey = key;
  if (FamilySearch *f = family(FamilyType::W4))
    f->setSetKey(key);
}

QList<SearchSession::Problem> SearchSession::open()
{
  QList<Problem> problems;
  for (const auto &f : m_families) {
    for (FamilySocket s : f->sockets()) {
      if (f->bind(s))
        continue;
      problems.append(
          {f->type(), tr("%1 cameras cannot be searched: %2")
                          .arg(QLatin1StringView(f->info().caption), f->socket(s).errorString())});
    }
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

bool SearchSession::isActive(int nDevType, FamilySocket which)
{
  FamilySearch *f = family(nDevType);
  return f && f->socket(which).isActive();
}

quint16 SearchSession::localPort(int nDevType, FamilySocket which)
{
  FamilySearch *f = family(nDevType);
  return f ? f->socket(which).localPort() : 0;
}

bool SearchSession::setActive(int nDevType, FamilySocket which, bool on, QString *error)
{
  FamilySearch *f = family(nDevType);
  if (!f)
    return false;
  UdpChannel &c = f->socket(which);
  if (!on) {
    c.close();
    return true;
  }
  if (c.isActive() || f->bind(which))
    return true;
  if (error)
    *error = c.errorString();
  return false;
}

QStringList SearchSession::setAllActive(bool on, const std::function<bool(const UdpChannel &)> &keep)
{
  QStringList trouble;
  for (FamilySearch *f : inSearchOrder())
    for (FamilySocket s : f->sockets()) {
      if (keep && keep(f->socket(s)))
        continue;
      QString error;
      if (!setActive(f->type(), s, on, &error) && on)
        trouble << error;
    }
  return trouble;
}

void SearchSession::close()
{
  m_timer.stop();
  m_sweep.stop();
  for (const auto &f : m_families)
    for (FamilySocket s : f->sockets())
      f->socket(s).close();
}

void SearchSession::startAfresh()
{
  for (const auto &f : m_families)
    f->startAfresh();
}

std::vector<FamilySearch *> SearchSession::inSearchOrder()
{
  const auto &order = m_list.layout() == ListLayout::Wizard ? kWizardSearchOrder : kFinderSearchOrder;
  std::vector<FamilySearch *> ordered;
  for (int type : order)
    if (FamilySearch *f = family(type))
      ordered.push_back(f);
  // A family without a place in the order searches last.
  for (const auto &f : m_families)
    if (std::find(ordered.begin(), ordered.end(), f.get()) == ordered.end())
      ordered.push_back(f.get());
  return ordered;
}

void SearchSession::searchCycle()
{
  for (FamilySearch *f : inSearchOrder()) {
    // An unbound socket would send from a port of the system's choosing, where no answer
    // is ever read.
    if (f->socket(FamilySocket::Query).isActive())
      f->search();
  }
  // Routed cameras already listed are asked again every cycle, so their rows stay.
  m_routed.clear();
  for (int i = 0; i < m_list.count(); ++i)
    if (const TDevInfo *rec = m_list.record(i); rec && rec->nRoutedFrom != 0)
      m_routed.append({rec->nRoutedFrom, rec->nDevType});
  m_sweep.cycle(m_routed);
}

quint64 SearchSession::datagramsReceived()
{
  quint64 n = 0;
  for (const auto &f : m_families)
    for (FamilySocket s : f->sockets())
      n += f->socket(s).datagramsReceived();
  return n;
}

bool SearchSession::queryDetails(const QList<TDevInfo> &cameras)
{
  bool asked = false;
  for (const auto &f : m_families) {
    QList<TDevInfo> own;
    for (const TDevInfo &rec : cameras)
      if (rec.nDevType == f->type())
        own.append(rec);
    if (!own.isEmpty() && f->queryDetails(own))
      asked = true;
  }
  return asked;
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
