#pragma once

#include "discovery/FamilySearch.h"
#include "discovery/RepeatedMatches.h"
#include "discovery/UdpChannel.h"
#include "discovery/WsdCodec.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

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
  QString probeId(quint64 serial) const;
  bool isOurs(const QString &relatesTo) const;
  void onMatches(const QByteArray &data, const QHostAddress &sender);
  void onAnnouncement(const QByteArray &data, const QHostAddress &sender);
  void sink(const WsdCodec::Match &match, const QHostAddress &sender, int interfaceIndex, quint32 routedFrom);

  DeviceList &m_list;
  const DiscoveryEndpoints &m_endpoints;
  UdpChannel m_query{UdpChannel::kLargeBufferSize};
  UdpChannel m_listener{UdpChannel::kLargeBufferSize};
  // Our probes' message ids: a random prefix and a serial number, so that a search by address,
  // which probes hundreds of addresses a second, needs no list of them to know its own.
  QString m_idPrefix;
  quint64 m_nextSerial = 0;
  struct Mark
  {
    qint64 ms;
    quint64 serial; // the first serial sent at or after ms
  };
  QList<Mark> m_marks; // about one a second, over the time matches are taken
  QElapsedTimer m_clock;
  RepeatedMatches m_repeats;
};
