#pragma once

#include "discovery/codecs/WsdCodec.h"
#include "discovery/search/FamilySearch.h"
#include "discovery/search/RepeatedMatches.h"
#include "discovery/search/UdpChannel.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// Standard cameras of any maker, found by WS-Discovery: each search cycle probes the group
// (once for video transmitters, once for devices, since cameras list one or both) from the
// query socket, where the matches come back; the reply socket hears the group's Hello and Bye.
// Their device service (read and set) is a web exchange.
//
// Announcements are anyone's to send, so none of them may make the search a tool against
// others or move a camera: a Hello without service addresses brings at most one directed probe
// pair per endpoint and kDirectedPairsPerCycle pairs in all per search cycle, and only to an
// address on this PC's networks or among the search targets; a Hello naming a listed camera at
// another address only has the listed address asked; a Bye counts only from the listed address.
//
// Before a set whose device service cannot name its endpoint, the found address alone is
// probed (probeEndpoints): the pair counts against the same per-cycle limit and goes only where
// a Hello's directed probe may go; the answer is the endpoints our pair's matches from that
// address name within kEndpointProbeWaitMs.
//
// A camera is keyed by its endpoint reference, which cloned firmware repeats. When an answer to
// our probes names a listed endpoint at a new address:
// - if the listed address answered in this cycle too, both are cameras: the new address gets a
//   row of its own, marked as sharing the identity of the first (DeviceList); each row then ages
//   out on its own once its address stops answering;
// - otherwise the listed address is asked directly. An answer from it within kMoveCycles cycles
//   makes the new address a second camera as above; silence means the camera moved, and its row
//   takes the new address.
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
  void probeEndpoints(const QHostAddress &to, EndpointsAnswer answer) override;

private:
  int probe(const QHostAddress &to, quint16 port);
  QString probeId(quint64 serial) const;
  // The serial of one of our probes' ids, written exactly as we write it.
  std::optional<quint64> serialOf(const QString &relatesTo) const;
  bool isOurs(const QString &relatesTo) const;
  // Matches to an endpoint probe pair, from the address it went to.
  void hearEndpoints(const QString &relatesTo, quint32 from, const QList<WsdCodec::Match> &matches);
  void answerEndpointProbe(quint64 id);
  void onMatches(const QByteArray &data, const QHostAddress &sender);
  void onAnnouncement(const QByteArray &data, const QHostAddress &sender);
  void takeMatch(const WsdCodec::Match &match, const QHostAddress &sender, int interfaceIndex,
                 quint32 routedFrom);
  void onHello(const WsdCodec::Match &match, const QHostAddress &sender);
  void onBye(const WsdCodec::Match &match, const QHostAddress &sender);
  // A directed probe pair for an endpoint, when this cycle's limits and the address allow it.
  void directedProbe(const QByteArray &endpoint, const QHostAddress &to);
  // Answers from a new address whose listed address stayed silent: the camera moved.
  void settleMoves();

public:
  static constexpr int kDirectedPairsPerCycle = 50;
  static constexpr int kMoveCycles = kMoveCheckCycles;
  static constexpr int kEndpointProbeWaitMs = 2000;

private:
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

  std::function<bool(quint32)> m_mayQuery;
  quint64 m_cycle = 0;
  int m_directedPairs = 0;                            // directed probe pairs sent in this cycle
  QSet<QByteArray> m_directed;                        // endpoints probed directly in this cycle
  QSet<std::pair<QByteArray, QByteArray>> m_answered; // endpoint and address of this cycle's matches
  struct Move
  {
    TDevInfo rec; // the answer from the new address
    int interfaceIndex;
    quint32 routedFrom;
    QByteArray from; // the listed address, asked directly
    quint64 cycle;   // when the first such answer came
  };
  QHash<QByteArray, Move> m_moves; // by endpoint
  struct EndpointProbe
  {
    quint64 id;
    quint32 host;
    quint64 firstSerial, endSerial; // the pair's probe serials, [first, end)
    QStringList heard;
    QList<EndpointsAnswer> answers; // a second question while the pair is out joins it
  };
  QList<EndpointProbe> m_endpointProbes;
  quint64 m_nextEndpointProbe = 0;
};
