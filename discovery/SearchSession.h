#pragma once

#include "core/AppConfig.h"
#include "discovery/DeviceList.h"
#include "discovery/UdpChannel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>

class TMYSearchK8;
class TNewSearchK5;
class TSearchK9;
class TSearchW;
class TW4Search;

// What a window owns to search: the sockets of every family, one search object per family,
// the device list and the 1000 ms timer whose tick runs one search cycle and then ages the
// rows. The finder, the wizard and the command-line tool all search through it.
class SearchSession : public QObject
{
  Q_OBJECT

public:
  SearchSession(ListLayout layout, const AppConfig &config, QObject *parent = nullptr);
  ~SearchSession() override;

  // The sockets, one by one, so that a window can switch a family's on and off.
  enum class Channel { K5Listener, K5Sender, K8, K9, W, W4Sender, W4Receiver };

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

  bool isActive(Channel channel);
  quint16 localPort(Channel channel);
  // Binds (on) or closes (off) one socket; false with the reason when it cannot be bound.
  bool setActive(Channel channel, bool on, QString *error = nullptr);

  // A fresh K5 client ID: answers to earlier K5 searches no longer count.
  void renewK5ClientId();

  // Every family's query once, in the window's order.
  void searchCycle();
  // Datagrams received on all sockets since the session was made (for figures and probes).
  quint64 datagramsReceived() const;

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
  ListLayout layout() const { return m_list.layout(); }
  TNewSearchK5 &k5() { return *m_k5; }
  TMYSearchK8 &k8() { return *m_k8; }
  TSearchK9 &k9() { return *m_k9; }
  TSearchW &w() { return *m_w; }
  TW4Search &w4() { return *m_w4; }

Q_SIGNALS:
  // A row's record received late details; `row` is the list's record, valid during the call.
  void detailsArrived(const TDevInfo *row);
  void detailsQueried();

private:
  std::array<UdpChannel *, 7> channels();
  UdpChannel &channel(Channel which);
  bool bindChannel(Channel which);
  // The family can send its query: its sending socket is bound.
  bool canSearch(int type);

  DiscoveryEndpoints m_endpoints;
  DeviceList m_list;
  UdpChannel m_k5Listener{UdpChannel::kLargeBufferSize};
  UdpChannel m_k5Sender;
  UdpChannel m_k8Udp;
  UdpChannel m_k9Udp{UdpChannel::kLargeBufferSize};
  UdpChannel m_wUdp;
  UdpChannel m_w4Sender;
  UdpChannel m_w4Receiver;
  std::unique_ptr<TNewSearchK5> m_k5;
  std::unique_ptr<TMYSearchK8> m_k8;
  std::unique_ptr<TSearchK9> m_k9;
  std::unique_ptr<TSearchW> m_w;
  std::unique_ptr<TW4Search> m_w4;
  QTimer m_timer;
};
