/*
 * Runs the K5 search over two sockets: m_search sends through one and takes answers from the
 * other, filling the shared list.
 */
#include "discovery/search/K5Family.h"

#include "core/AnsiCodec.h"
#include "discovery/codecs/K5Codec.h"

// Both sockets are declared before m_search, so they exist when it receives them and are destroyed
// after it.
K5Family::K5Family(const FamilyContext &context)
    : FamilySearch(Family(FamilyType::K5)), m_endpoints(context.endpoints),
      m_search(context.list, m_listener, m_sender, context.endpoints)
{
  m_search.setTag(context.list.layout() == ListLayout::Wizard);
  // The first search needs a client ID too, not only a restarted one.
  startAfresh();
}

bool K5Family::bind(FamilySocket which)
{
  if (which == FamilySocket::Query)
    return m_sender.bind(m_endpoints.k5SendPort);
  // A unicast "group" (simulated cameras on loopback) is heard on a plain socket.
  const QHostAddress group(m_endpoints.k5Group);
  return group.isMulticast() ? m_listener.bindMulticast(group, m_endpoints.k5ListenPort)
                             : m_listener.bind(m_endpoints.k5ListenPort);
}

void K5Family::startAfresh()
{
  m_search.setClientID(K5Codec::NewClientId());
}

SetSend K5Family::sendSet(const TDevInfo &old, const TDevInfo &changed, const CameraAccount &account)
{
  QString problem;
  int commands = 0;
  // The changed record goes first here, the reverse of this method's own order.
  m_search.SetK5Params(changed, old, ToAnsi(account.user), ToAnsi(account.password), &problem, &commands);
  if (!problem.isEmpty())
    return {SetSend::State::NotSent, problem};
  // With no problem reported, the count decides: 0 commands gives NothingToSend, 1 or more gives
  // Sent.
  return {commands == 0 ? SetSend::State::NothingToSend : SetSend::State::Sent, {}};
}

QString K5Family::unicastLimit() const
{
  return tr("K5 cameras answer only to their multicast group, which does not cross a router: they are "
            "found on this PC's own networks only");
}
