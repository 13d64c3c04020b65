#pragma once

#include "core/AppConfig.h"
#include "discovery/list/DeviceList.h"
#include "discovery/search/FamilySearch.h"
#include "discovery/search/TargetSweep.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class UdpChannel;

// What a window owns to search: every family's search (its sockets and query), the device
// list and the 1000 ms timer whose tick runs one search cycle and then ages the rows. The
// finder, the wizard and the command-line tool all search through it.
class SearchSession : public QObject
{
  Q_OBJECT

public:
  SearchSession(ListLayout layout, const AppConfig &config, QObject *parent = nullptr);
  ~SearchSession() override;

  // A family that cannot search, and why, in plain words.
  struct Problem
  {
    int family = 0; // FamilyType; 0 when it concerns every family
    QString text;
  };

  // Binds every socket. A family whose socket cannot be bound (or whose group cannot be
  // joined) stays silent and is named in the result; the others search all the same.
  QList<Problem> open();
  // Every problem in one text, one line each.
  static QString describe(const QList<Problem> &problems);
  void close();

  // The family's search; nullptr for a number that is no family.
  FamilySearch *family(int nDevType);

  bool isActive(int nDevType, FamilySocket which);
  quint16 localPort(int nDevType, FamilySocket which);
  // Binds (on) or closes (off) one socket; false with the reason when it cannot be bound.
  bool setActive(int nDevType, FamilySocket which, bool on, QString *error = nullptr);
  // Every socket on or off, family by family in the search order; `keep` names sockets
  // left as they are. The reasons of the sockets that could not be bound.
  QStringList setAllActive(bool on, const std::function<bool(const UdpChannel &)> &keep = {});

  // Answers to the queries sent so far no longer count (a window that starts searching).
  void startAfresh();

  // Every family's query once, in the window's order, then the search by address goes on.
  void searchCycle();

  // Addresses searched one by one beside the broadcast (the settings' list at the start). A
  // camera that answers from one of them, off this PC's networks, is a routed camera
  // (TDevInfo::nRoutedFrom): its sets go to its address. Families that cannot be found this
  // way are named by unicastLimits().
  void setTargets(const TargetList &targets);
  void setTargetRate(int datagramsPerSecond);
  const TargetSweep &targetSweep() const { return m_sweep; }
  QList<Problem> unicastLimits();
  // Whether an address belongs to one of this PC's networks (tests put loopback hosts "behind
  // a router" with it). The default asks the system's interfaces.
  void setOnLinkCheck(std::function<bool(quint32 address)> check) { m_onLink = std::move(check); }
  // Datagrams received on all sockets since the session was made (for figures and probes).
  quint64 datagramsReceived();

  // Asks the cameras of families that tell some details only when asked (a selected row, or
  // every row for the command-line tool); the others are skipped. The answers arrive as
  // detailsArrived(), and detailsQueried() follows once the last query had its time. False
  // when none of them was asked.
  bool queryDetails(const QList<TDevInfo> &cameras);

  // One timer tick: a search cycle, then aging.
  void tick();
  void startTimer(int intervalMs = 1000);
  void stopTimer();

  DeviceList &list() { return m_list; }
  const AppConfig &config() const { return m_config; }
  // Whether a set of the family's cameras would be refused for the want of the key shared
  // with them (W4's), and that key given while the search runs.
  bool setKeyMissing(int nDevType);
  void setW4ScrambleKey(const std::array<std::uint8_t, 8> &key);
  ListLayout layout() const { return m_list.layout(); }

Q_SIGNALS:
  // A row's record received late details; `row` is the list's record, valid during the call.
  void detailsArrived(const TDevInfo *row);
  void detailsQueried();

private:
  // The families in the order the layout searches them.
  std::vector<FamilySearch *> inSearchOrder();
  int queryTarget(quint32 address, int family);
  bool isOnLink(quint32 address);
  bool isRouted(FamilySearch *f, const QHostAddress &sender);

  DiscoveryEndpoints m_endpoints;
  AppConfig m_config;
  DeviceList m_list;
  std::vector<std::unique_ptr<FamilySearch>> m_families;
  QTimer m_timer;
  TargetSweep m_sweep;
  std::function<bool(quint32)> m_onLink;
  QList<TargetSweep::Found> m_routed; // the routed cameras listed at the last cycle
  struct Subnet
  {
    quint32 address, mask;
  };
  QList<Subnet> m_subnets;
  QElapsedTimer m_subnetsAge;
};
