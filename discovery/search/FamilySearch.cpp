/*
 * Defaults for families that don't override them: distinct sockets and an empty endpoint answer.
 */
#include "discovery/search/FamilySearch.h"

#include <QTimer>

QList<FamilySocket> FamilySearch::sockets()
{
  if (&socket(FamilySocket::Query) == &socket(FamilySocket::Reply))
    return {FamilySocket::Query};
  return {FamilySocket::Query, FamilySocket::Reply};
}

void FamilySearch::probeEndpoints(const QHostAddress &, EndpointsAnswer answer)
{
  // Deferred so the callback never runs inside the caller's own call.
  QTimer::singleShot(0, this, [answer = std::move(answer)] { answer({}); });
}
