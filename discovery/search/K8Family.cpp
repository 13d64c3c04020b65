/*
 * Runs the K8 search, its detail queries and its sets through one socket, passing the search
 * object's signals on as the family's own.
 */
#include "discovery/search/K8Family.h"

#include "discovery/codecs/K8Codec.h"

K8Family::K8Family(const FamilyContext &context)
    : FamilySearch(Family(FamilyType::K8)), m_localPort(context.endpoints.k8LocalPort),
      m_remotePort(context.endpoints.k8RemotePort), m_search(context.list, m_udp, context.endpoints)
{
  m_search.setTag(context.list.layout() == ListLayout::Wizard);
  // Signal to signal: the row pointer passes straight through, so receivers must use it during the
  // call.
  connect(&m_search, &TMYSearchK8::WM_DEVINFO_K8, this, &FamilySearch::detailsArrived);
  connect(&m_search, &TMYSearchK8::detailsQueried, this, &FamilySearch::detailsQueried);
}

bool K8Family::bind(FamilySocket)
{
  // Both socket roles share this one, so the role asked for makes no difference.
  return m_udp.bind(m_localPort);
}

int K8Family::unicastQuery(const QHostAddress &to)
{
  return m_udp.sendTo(K8Codec::SearchRequest(), to, m_remotePort) ? 1 : 0;
}

bool K8Family::queryDetails(const QList<TDevInfo> &cameras)
{
  m_search.QueryDetails(cameras);
  return true;
}

SetSend K8Family::sendSet(const TDevInfo &old, const TDevInfo &changed, const CameraAccount &)
{
  // An empty text means the set went out; Sent promises no more, as no answer follows.
  const QString problem = m_search.ModifyDevParams(old, changed, K8Codec::Command::Modify);
  return {problem.isEmpty() ? SetSend::State::Sent : SetSend::State::NotSent, problem};
}
