#include "discovery/search/SearchW4.h"

#include "discovery/list/ListSink.h"
#include "discovery/search/CommandTarget.h"
#include "discovery/search/UdpChannel.h"

namespace {

constexpr int kDefaultSettingsWindowMs = 10000;

// Overwrites a buffer that held a password before it is released.
void wipe(QByteArray &secret)
{
  secret.fill('\0');
  secret.clear();
}

} // namespace

TW4Search::TW4Search(DeviceList &list, UdpChannel &sender, UdpChannel &receiver,
                     const DiscoveryEndpoints &endpoints, std::optional<W4Codec::ScrambleKey> key,
                     QObject *parent)
    : QObject(parent), m_list(list), m_sender(sender), m_target(endpoints.broadcastAddress),
      m_port(endpoints.w4RemotePort), m_key(key), m_sendPort(endpoints.w4SendPort)
{
  // The reply record lives in the handler and is read into again and again: an unchanged
  // reply allocates nothing.
  connect(&receiver, &UdpChannel::datagramReceived, this,
          [this, &receiver, reply = W4Codec::Message{}](const QByteArray &data, const QHostAddress &from,
                                                        quint16) mutable {
            W4Codec::Parse(data, reply);
            onDatagram(reply, from, receiver.lastInterfaceIndex(), receiver.lastRoutedFrom());
          });
  m_pendingTimer.setSingleShot(true);
  m_pendingTimer.setInterval(kDefaultSettingsWindowMs);
  connect(&m_pendingTimer, &QTimer::timeout, this, [this] {
    dropPending();
    Q_EMIT settingsDropped();
  });
}

void TW4Search::FindDev()
{
  m_sender.sendTo(W4Codec::SearchQuery(), m_target, m_port);
}

bool TW4Search::UpdateParams(const TDevInfo &newinfo, const TDevInfo &oldinfo, const QByteArray &user,
                             const QByteArray &pwd, QString *error)
{
  QString problem;
  W4Codec::Commands cmds;
  if (!m_key) {
    problem = tr("no W4 key is configured (setting \"W4ScrambleKey\", 16 hex digits)");
  } else {
    cmds = W4Codec::BuildSetCommands(newinfo, oldinfo, user, pwd, *m_key);
    problem = cmds.error;
  }
  const QHostAddress target = CommandTarget(oldinfo, m_target);
  if (problem.isEmpty() && !m_sender.sendTo(cmds.credentials, target, m_port))
    problem = m_sender.errorString();
  if (error)
    *error = problem;
  if (!problem.isEmpty()) {
    wipe(cmds.settings);
    return false;
  }
  dropPending();
  m_pendingSettings = cmds.settings;
  m_pendingCamera = QHostAddress(QString::fromLatin1(oldinfo.szIP));
  m_pendingTarget = target;
  m_pendingTimer.start();
  return true;
}

void TW4Search::dropPending()
{
  m_pendingTimer.stop();
  wipe(m_pendingSettings);
  m_pendingCamera.clear();
}

void TW4Search::onDatagram(const W4Codec::Message &m, const QHostAddress &from, int interfaceIndex,
                           quint32 routedFrom)
{
  switch (m.kind) {
  case W4Codec::Kind::SearchReply:
    SinkReply(m_list, m_tag ? ListLayout::Wizard : ListLayout::Finder, m.dev, interfaceIndex, routedFrom);
    break;
  case W4Codec::Kind::SetAnswer: {
    if (!isSettingsPending() || m_pendingCamera.isNull() || !from.isEqual(m_pendingCamera))
      return;
    // The cameras expect the settings from the port the credentials came from, even when the
    // window switched the send socket off meanwhile.
    bool sent = m_sender.isActive() || m_sender.bind(m_sendPort);
    QString problem = sent ? QString() : m_sender.errorString();
    if (sent && !m_sender.sendTo(m_pendingSettings, m_pendingTarget, m_port)) {
      sent = false;
      problem = m_sender.errorString();
    }
    dropPending();
    Q_EMIT settingsSent(sent, problem);
    break;
  }
  case W4Codec::Kind::Ignored:
    break;
  }
}
