#include "discovery/SearchW4.h"

#include "discovery/ListSink.h"
#include "discovery/UdpChannel.h"

TW4Search::TW4Search(DeviceList &list, UdpChannel &sender, UdpChannel &receiver,
                     const DiscoveryEndpoints &endpoints, const W4Codec::ScrambleKey &key, QObject *parent)
    : QObject(parent), m_list(list), m_sender(sender), m_target(endpoints.broadcastAddress),
      m_port(endpoints.w4RemotePort), m_key(key)
{
  // The reply record lives in the handler and is read into again and again: an unchanged
  // reply allocates nothing.
  connect(
      &receiver, &UdpChannel::datagramReceived, this,
      [this, reply = W4Codec::Message{}](const QByteArray &data, const QHostAddress &from, quint16) mutable {
        W4Codec::Parse(data, reply);
        onDatagram(reply, from);
      });
}

void TW4Search::FindDev()
{
  m_sender.sendTo(W4Codec::SearchQuery(), m_target, m_port);
}

bool TW4Search::UpdateParams(const TDevInfo &newinfo, const TDevInfo &oldinfo, QString *error)
{
  const W4Codec::Commands cmds = W4Codec::BuildSetCommands(newinfo, oldinfo, m_user, m_pwd, m_key);
  QString problem = cmds.error;
  if (problem.isEmpty() && !m_sender.sendTo(cmds.credentials, m_target, m_port))
    problem = m_sender.errorString();
  if (error)
    *error = problem;
  if (!problem.isEmpty())
    return false;
  m_pendingSettings = cmds.settings;
  m_pendingCamera = QHostAddress(QString::fromLatin1(oldinfo.szIP));
  m_pendingSince.start();
  return true;
}

bool TW4Search::isSettingsPending() const
{
  return !m_pendingSettings.isEmpty() && m_pendingSince.isValid() &&
         m_pendingSince.elapsed() < kSettingsWindowMs;
}

void TW4Search::onDatagram(const W4Codec::Message &m, const QHostAddress &from)
{
  switch (m.kind) {
  case W4Codec::Kind::SearchReply:
    SinkReply(m_list, m_tag ? ListLayout::Wizard : ListLayout::Finder, m.dev);
    break;
  case W4Codec::Kind::SetAnswer:
    if (!isSettingsPending()) {
      m_pendingSettings.clear();
      return;
    }
    if (m_pendingCamera.isNull() || !from.isEqual(m_pendingCamera))
      return;
    m_sender.sendTo(m_pendingSettings, m_target, m_port);
    m_pendingSettings.clear();
    Q_EMIT settingsSent();
    break;
  case W4Codec::Kind::Ignored:
    break;
  }
}
