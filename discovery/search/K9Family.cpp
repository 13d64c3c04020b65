/*
 * Runs the K9 search and its sets through one socket. A set ends in two steps: sendSet reports
 * that an answer is awaited, then the camera's status reply arrives as setAnswered.
 */
#include "discovery/search/K9Family.h"

#include "core/AnsiCodec.h"
#include "discovery/codecs/K9Codec.h"

K9Family::K9Family(const FamilyContext &context)
    : FamilySearch(Family(FamilyType::K9)), m_localPort(context.endpoints.k9LocalPort),
      m_remotePort(context.endpoints.k9RemotePort), m_search(context.list, m_udp, context.endpoints)
{
  m_search.setFlag(context.list.layout() == ListLayout::Wizard);
  // The flag alone picks the outcome; the reply text is only passed along for display or logging.
  connect(&m_search, &TSearchK9::WM_K9_SETIP_REPLY, this, [this](const QString &text, bool accepted) {
    if (accepted)
      Q_EMIT setAnswered(SetOutcome::Acknowledged, tr("the camera accepted the settings"), text);
    else
      Q_EMIT setAnswered(SetOutcome::Refused,
                         tr("wrong user name or password: the camera refused the settings"), text);
  });
}

bool K9Family::bind(FamilySocket)
{
  return m_udp.bind(m_localPort);
}

int K9Family::unicastQuery(const QHostAddress &to)
{
  // At most one datagram leaves, so the count is 1 or 0.
  return m_udp.sendTo(K9Codec::SearchQuery(), to, m_remotePort) ? 1 : 0;
}

SetSend K9Family::sendSet(const TDevInfo &old, const TDevInfo &changed, const CameraAccount &account)
{
  // Only the password goes on the wire, without surrounding blanks.
  const QString problem =
      m_search.SetIP(changed, old.szIP, ToAnsi(account.password.trimmed()), old.nRoutedFrom);
  // A problem here means no answer will come, so the caller must not wait for setAnswered.
  if (!problem.isEmpty())
    return {SetSend::State::NotSent, problem};
  // The text is kept for the case of silence, not a failure already seen.
  return {SetSend::State::AwaitingAnswer, tr("the camera did not answer")};
}
