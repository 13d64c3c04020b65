/*
 * Lists a family's sockets, naming one that does both jobs once.
 */
#include "discovery/FamilySearch.h"

QList<FamilySocket> FamilySearch::sockets()
{
  if (&socket(FamilySocket::Query) == &socket(FamilySocket::Reply))
    return {FamilySocket::Query};
  return {FamilySocket::Query, FamilySocket::Reply};
}
