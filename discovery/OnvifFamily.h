#pragma once

#include "discovery/FamilySearch.h"
#include "discovery/UdpChannel.h"
#include "discovery/WsdCodec.h"

#include <QStringList>

// Standard cameras of any maker, found by WS-Discovery: each search cycle probes the group
// (once for video transmitters, once for devices, since cameras list one or both) from the
// query socket, where the matches come back; the reply socket hears the group's Hello and Bye.
// Their device service (read and set) is a web exchange.
class OnvifFamily final : public FamilySearch
{
  Q_OBJECT

public:
  explicit OnvifFamily(const FamilyContext &context);

  UdpChannel &socket(FamilySocket which) override
  {
    return which == FamilySocket::Query ? m_query : m_listener;
  }
  bool bind(FamilySocket which) override;
  void search() override;
  int unicastQuery(const QHostAddress &to) override;
  bool setsOverWeb() const override { return true; }
  SetSend sendSet(const TDevInfo &old, const TDevInfo &changed, const CameraAccount &account) override;

private:
  int probe(const QHostAddress &to, quint16 port);
  bool isOurs(const QString &relatesTo) const;
  void onMatches(const QByteArray &data, const QHostAddress &sender);
  void onAnnouncement(const QByteArray &data, const QHostAddress &sender);
  void sink(const WsdCodec::Match &match, const QHostAddress &sender, int interfaceIndex, quint32 routedFrom);

  DeviceList &m_list;
  const DiscoveryEndpoints &m_endpoints;
  UdpChannel m_query{UdpChannel::kLargeBufferSize};
  UdpChannel m_listener{UdpChannel::kLargeBufferSize};
  QStringList m_recentProbes; // message ids of our latest probes, newest last
};
