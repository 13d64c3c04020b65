/*
 * Pairs a family number with one of its sockets, so that a test can reach that socket's channel in
 * a SearchSession or ask whether it is active.
 */
#pragma once

#include "core/Families.h"
#include "discovery/search/SearchSession.h"
#include "discovery/search/UdpChannel.h"

// The five families' sockets by name, for tests that switch or watch them one by one.
struct NamedSocket
{
  int family;
  FamilySocket which;
};

namespace Sock {
constexpr NamedSocket K5Listener{FamilyType::K5, FamilySocket::Reply};
constexpr NamedSocket K5Sender{FamilyType::K5, FamilySocket::Query};
constexpr NamedSocket K8{FamilyType::K8, FamilySocket::Query};
constexpr NamedSocket K9{FamilyType::K9, FamilySocket::Query};
constexpr NamedSocket W{FamilyType::W, FamilySocket::Query};
constexpr NamedSocket W4Sender{FamilyType::W4, FamilySocket::Query};
constexpr NamedSocket W4Receiver{FamilyType::W4, FamilySocket::Reply};
// K5 and W4 appear twice, with Query and Reply; K8, K9 and W have Query alone. A constant added
// above must be listed here too, or loops over the array miss it.
constexpr NamedSocket kAll[] = {K5Listener, K5Sender, K8, K9, W, W4Sender, W4Receiver};
} // namespace Sock

inline UdpChannel &SocketOf(SearchSession &session, NamedSocket s)
{
  // The session must hold s.family, since the lookup's result is dereferenced directly.
  return session.family(s.family)->socket(s.which);
}

inline bool IsActive(SearchSession &session, NamedSocket s)
{
  return session.isActive(s.family, s.which);
}
