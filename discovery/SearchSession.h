#pragma once

#include "core/AppConfig.h"
#include "discovery/DeviceList.h"
#include "discovery/UdpChannel.h"

#include <QObject>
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

  // Binds every socket; false with a message naming the port that could not be bound.
  bool open(QString *error);
  void close();

  // A fresh K5 client ID: answers to earlier K5 searches no longer count.
  void renewK5ClientId();

  // Every family's query once, in the window's order.
  void searchCycle();
  // Datagrams received on all sockets since the session was made (for figures and probes).
  quint64 datagramsReceived() const;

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

private:
  std::array<UdpChannel *, 7> channels();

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
