#include "discovery/search/SearchK5.h"

#include "discovery/codecs/K5Codec.h"
#include "discovery/list/ListSink.h"
#include "discovery/search/UdpChannel.h"

TNewSearchK5::TNewSearchK5(DeviceList &list, UdpChannel &listener, UdpChannel &sender,
                           const DiscoveryEndpoints &endpoints, QObject *parent)
    : QObject(parent), m_list(list), m_sender(sender), m_group(endpoints.k5Group),
      m_port(endpoints.k5GroupPort)
{
  // The reply record lives in the handler and is read into again and again: an unchanged
  // reply allocates nothing.
  connect(&listener, &UdpChannel::datagramReceived, this,
          [this, &listener, reply = TDevInfo{}](const QByteArray &data) mutable {
            if (K5Codec::ParseReply(data, m_clientId, reply))
              SinkReply(m_list, m_tag ? ListLayout::Wizard : ListLayout::Finder, reply,
                        listener.lastInterfaceIndex());
          });
}

void TNewSearchK5::FindDev()
{
  if (!m_clientId.isEmpty())
    m_sender.sendTo(K5Codec::SearchRequest(m_clientId), m_group, m_port);
}

bool TNewSearchK5::SetK5Params(const TDevInfo &newdevinfo, const TDevInfo &olddevinfo, const QByteArray &user,
                               const QByteArray &pwd, QString *error, int *sent)
{
  const K5Codec::SetCommands cmds = K5Codec::BuildSetCommands(newdevinfo, olddevinfo, m_clientId, user, pwd);
  QString problem = cmds.error;
  int count = 0;
  for (const QByteArray &d : cmds.datagrams) {
    if (m_sender.sendTo(d, m_group, m_port))
      ++count;
    else if (problem.isEmpty())
      problem = m_sender.errorString();
  }
  if (error)
    *error = problem;
  if (sent)
    *sent = count;
  return false;
}
