#include "discovery/search/SearchW.h"

#include "discovery/codecs/WCodec.h"
#include "discovery/list/ListSink.h"
#include "discovery/search/CommandTarget.h"
#include "discovery/search/UdpChannel.h"

TSearchW::TSearchW(DeviceList &list, UdpChannel &udp, const DiscoveryEndpoints &endpoints, QObject *parent)
    : QObject(parent), m_list(list), m_udp(udp), m_target(endpoints.broadcastAddress),
      m_port(endpoints.wRemotePort)
{
  // The reply record lives in the handler and is read into again and again: an unchanged
  // reply allocates nothing.
  connect(&m_udp, &UdpChannel::datagramReceived, this,
          [this, reply = TDevInfo{}](const QByteArray &data) mutable {
            if (WCodec::ParseReply(data, reply))
              SinkReply(m_list, m_tag ? ListLayout::Wizard : ListLayout::Finder, reply,
                        m_udp.lastInterfaceIndex(), m_udp.lastRoutedFrom());
          });
}

void TSearchW::FindDev()
{
  m_udp.sendTo(WCodec::SearchRequest(), m_target, m_port);
}

QString TSearchW::SendSetCmd(const QByteArray &szUser, const QByteArray &szPwd, const TDevInfo &Info,
                             const TDevInfo &OldInfo)
{
  const WCodec::SetRequest req = WCodec::BuildSetRequest(szUser, szPwd, Info);
  if (!req.error.isEmpty())
    return req.error;
  if (!m_udp.sendTo(req.datagram, CommandTarget(OldInfo, m_target), m_port))
    return m_udp.errorString();
  return {};
}
