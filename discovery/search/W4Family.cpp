#include "discovery/search/W4Family.h"

#include "core/AnsiCodec.h"

namespace {

QString silence()
{
  return W4Family::tr("the camera did not accept the user name and password (wrong account, or no answer); "
                      "the settings were not sent");
}

} // namespace

W4Family::W4Family(const FamilyContext &context)
    : FamilySearch(Family(FamilyType::W4)), m_endpoints(context.endpoints),
      m_search(context.list, m_sender, m_receiver, context.endpoints, context.config.w4ScrambleKey)
{
  m_search.setTag(context.list.layout() == ListLayout::Wizard);
  m_search.setSettingsWindow(context.config.setAnswerTimeoutMs);
  connect(&m_search, &TW4Search::settingsSent, this, [this](bool ok, const QString &error) {
    if (ok)
      Q_EMIT setAnswered(SetOutcome::Acknowledged,
                         tr("the camera accepted the user name and password; the settings were sent"), {});
    else
      Q_EMIT setAnswered(
          SetOutcome::NotSent,
          tr("the camera accepted the user name and password, but the settings could not be sent: %1")
              .arg(error),
          {});
  });
  connect(&m_search, &TW4Search::settingsDropped, this,
          [this] { Q_EMIT setAnswered(SetOutcome::NoAnswer, silence(), {}); });
}

bool W4Family::bind(FamilySocket which)
{
  return which == FamilySocket::Query ? m_sender.bind(m_endpoints.w4SendPort)
                                      : m_receiver.bind(m_endpoints.w4ReceivePort);
}

int W4Family::unicastQuery(const QHostAddress &to)
{
  return m_sender.sendTo(W4Codec::SearchQuery(), to, m_endpoints.w4RemotePort) ? 1 : 0;
}

SetSend W4Family::sendSet(const TDevInfo &old, const TDevInfo &changed, const CameraAccount &account)
{
  QString problem;
  if (!m_search.UpdateParams(changed, old, ToAnsi(account.user), ToAnsi(account.password), &problem))
    return {SetSend::State::NotSent, problem};
  return {SetSend::State::AwaitingAnswer, silence()};
}
