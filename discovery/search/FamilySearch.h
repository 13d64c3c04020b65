#pragma once

#include "core/AppConfig.h"
#include "core/Families.h"
#include "core/SetResult.h"
#include "discovery/list/DeviceList.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

class UdpChannel;

// A camera's account as the user typed it; each family converts and trims it its own way.
struct CameraAccount
{
  QString user, password;
};

// A family's sockets by their job: the one its queries and sets leave through, and the one
// its cameras' answers arrive on. A family with one socket gives the same one for both.
enum class FamilySocket { Query, Reply };

// The most search cycles a family lets pass before a listed row follows its camera to a new
// address (one that first checks the old address waits this long for its silence).
inline constexpr int kMoveCheckCycles = 2;

// What a family's search needs from its window.
struct FamilyContext
{
  DeviceList &list; // replies land here, in the list's layout
  const DiscoveryEndpoints &endpoints;
  const AppConfig &config;
  // Whether a query that a camera's own message asks for (a Hello without service addresses)
  // may go to this address (IPv4, host order): one on this PC's networks or among the search
  // targets. Without it, such queries go nowhere.
  std::function<bool(quint32 address)> mayQuery = {};
};

// How a set stood the moment it left (or did not).
struct SetSend
{
  enum class State { NotSent, NothingToSend, Sent, AwaitingAnswer };
  State state = State::NotSent;
  QString text; // NotSent: why; AwaitingAnswer: what silence would mean
};

// One camera family as the engine knows it: its sockets, its query, its late details and its
// set command. Each family implements it in its own file and is registered once
// (FamilySearches.cpp); the session, the set operation and the windows only ask this.
class FamilySearch : public QObject
{
  Q_OBJECT

public:
  explicit FamilySearch(const FamilyInfo &info, QObject *parent = nullptr) : QObject(parent), m_info(info) {}

  const FamilyInfo &info() const { return m_info; }
  int type() const { return m_info.nDevType; }

  virtual UdpChannel &socket(FamilySocket which) = 0;
  // Binds that socket where the family's cameras expect it; false leaves the reason on it.
  virtual bool bind(FamilySocket which) = 0;
  // The family's sockets, each once, in the order they are switched on.
  QList<FamilySocket> sockets();

  // Sends the family's query once.
  virtual void search() = 0;
  // Sends the family's query to one address (a camera a broadcast cannot reach); the number of
  // datagrams that went out. A family whose cameras cannot answer across a router sends none.
  virtual int unicastQuery(const QHostAddress &to)
  {
    Q_UNUSED(to);
    return 0;
  }
  // Why the family's cameras cannot be found by address, in plain words; empty when they can.
  virtual QString unicastLimit() const { return {}; }
  // Answers to queries sent before this no longer count.
  virtual void startAfresh() {}
  // Asks these cameras (all of this family) for details they tell only when asked; false
  // when the family has none.
  virtual bool queryDetails(const QList<TDevInfo> &cameras)
  {
    Q_UNUSED(cameras);
    return false;
  }

  // Whether the camera answers a set; its answer comes through the Reply socket as
  // setAnswered().
  virtual bool answersSet() const { return false; }
  // Whether the family's set is a sequence of requests over the camera's web server (a
  // WebSetter) instead of sendSet's datagram.
  virtual bool setsOverWeb() const { return false; }
  // A key the family's sets are made with, shared with its cameras (W4's), given while the
  // search runs; `setKeyMissing` says a set would be refused for the want of one.
  virtual bool setKeyMissing() const { return false; }
  virtual void setSetKey(const std::array<std::uint8_t, 8> &key) { Q_UNUSED(key); }
  // Sends the set that turns `old` (the camera's record as listed) into `changed`.
  virtual SetSend sendSet(const TDevInfo &old, const TDevInfo &changed, const CameraAccount &account) = 0;

  // Which endpoints answer the family's query sent to `to` alone (a camera's identity, asked
  // before a set where its web server cannot tell it): `answer` follows once, on the event
  // loop, with the endpoint references heard from that address within a bounded wait. None
  // when the family has no such query, or it may not go now. The query goes through the Query
  // socket, which must be on.
  using EndpointsAnswer = std::function<void(const QStringList &endpoints)>;
  virtual void probeEndpoints(const QHostAddress &to, EndpointsAnswer answer);

Q_SIGNALS:
  // A row's record received late details; `row` is the list's record, valid during the call.
  void detailsArrived(const TDevInfo *row);
  // The last query of queryDetails() had its time to be answered.
  void detailsQueried();
  // The camera's answer to the set under way.
  void setAnswered(SetOutcome outcome, const QString &reason, const QString &replyText);

private:
  const FamilyInfo &m_info;
};
