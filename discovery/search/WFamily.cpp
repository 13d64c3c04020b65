#include "discovery/search/WFamily.h"

#include "core/AnsiCodec.h"
#include "discovery/codecs/WCodec.h"

WFamily::WFamily(const FamilyContext &context)
    : FamilySearch(Family(FamilyType::W)), m_localPort(context.endpoints.wLocalPort),
      m_remotePort(context.endpoints.wRemotePort), m_search(context.list, m_udp, context.endpoints)
{
  m_search.setTag(context.list.layout() == ListLayout::Wizard);
}

bool WFamily::bind(FamilySocket)
{
  return m_udp.bind(m_localPort);
}

int WFamily::unicastQuery(const QHostAddress &to)
{
  return m_udp.sendTo(WCodec::SearchRequest(), to, m_remotePort) ? 1 : 0;
}

SetSend WFamily::sendSet(const TDevInfo &old, const TDevInfo &changed, const CameraAccount &account)
{
  const QString problem =
      m_search.SendSetCmd(ToAnsi(account.user.trimmed()), ToAnsi(account.password.trimmed()), changed, old);
  return {problem.isEmpty() ? SetSend::State::Sent : SetSend::State::NotSent, problem};
}
