#include "discovery/search/SearchK9.h"

#include "discovery/codecs/K9Codec.h"
#include "discovery/list/ListSink.h"
#include "discovery/search/UdpChannel.h"

TSearchK9::TSearchK9(DeviceList &list, UdpChannel &udp, const DiscoveryEndpoints &endpoints, QObject *parent)
    : QObject(parent), m_list(list), m_udp(udp), m_target(endpoints.broadcastAddress),
      m_port(endpoints.k9RemotePort)
{
  // The reply record lives in the handler and is read into again and again: an unchanged
  // reply allocates nothing.
  connect(&m_udp, &UdpChannel::datagramReceived, this,
          [this, reply = K9Codec::Message{}](const QByteArray &data, const QHostAddress &sender,
                                             quint16) mutable {
            K9Codec::Parse(data, reply);
            onDatagram(reply, sender);
          });
}

void TSearchK9::FindDev()
{
  m_udp.sendTo(K9Codec::SearchQuery(), m_target, m_port);
}

QString TSearchK9::SetIP(const TDevInfo &newinfo, const QByteArray &oldip, const QByteArray &pwd,
                         quint32 routedFrom)
{
  const K9Codec::SetCommand cmd = K9Codec::BuildSetCommand(newinfo, oldip, pwd);
  if (!cmd.error.isEmpty())
    return cmd.error;
  const QHostAddress to = routedFrom != 0 ? QHostAddress(routedFrom) : m_target;
  if (!m_udp.sendTo(cmd.datagram, to, m_port))
    return m_udp.errorString();
  // Replies are handled on this thread, so marking after the send cannot miss one.
  m_pendingOld = QHostAddress(QString::fromLatin1(oldip));
  m_pendingNew = QHostAddress(QString::fromLatin1(newinfo.szIP));
  m_pending = true;
  return {};
}

void TSearchK9::onDatagram(const K9Codec::Message &m, const QHostAddress &sender)
{
  switch (m.kind) {
  case K9Codec::Kind::SearchReply:
    SinkReply(m_list, m_flag ? ListLayout::Wizard : ListLayout::Finder, m.dev, m_udp.lastInterfaceIndex(),
              m_udp.lastRoutedFrom());
    break;
  case K9Codec::Kind::StatusReply: {
    const bool fromTarget = (!m_pendingOld.isNull() && sender.isEqual(m_pendingOld)) ||
                            (!m_pendingNew.isNull() && sender.isEqual(m_pendingNew));
    if (!m_pending || !fromTarget)
      return;
    m_pending = false;
    // A copy: the window may wait in a message box while later datagrams reuse the reply.
    const QString text = m.text;
    Q_EMIT WM_K9_SETIP_REPLY(text, m.accepted);
    break;
  }
  case K9Codec::Kind::Ignored:
    break;
  }
}
