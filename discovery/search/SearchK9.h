#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "discovery/codecs/K9Codec.h"
#include "discovery/list/DeviceList.h"

#include <QHostAddress>
#include <QObject>

class UdpChannel;

// Finds K9 cameras, keeps their rows in the list and sends the set command. The window owns
// the list and the socket (bound to the K9 port, 8192-byte buffer) and keeps them alive.
class TSearchK9 : public QObject
{
  Q_OBJECT

public:
  TSearchK9(DeviceList &list, UdpChannel &udp, const DiscoveryEndpoints &endpoints,
            QObject *parent = nullptr);

  // Layout flag: true for the wizard's layout.
  bool Flag() const { return m_flag; }
  void setFlag(bool wizardLayout) { m_flag = wizardLayout; }

  // Broadcasts the search query once.
  void FindDev();

  // Broadcasts the set command for the camera now at oldip and marks it pending; the answer
  // arrives as WM_K9_SETIP_REPLY. Only the account's password goes on the wire (code-page
  // bytes; given per call, never kept). Returns why nothing was sent, or an empty text.
  // routedFrom: the camera's routed address (TDevInfo::nRoutedFrom), where the command goes
  // instead of the broadcast; 0 for a camera on a local network.
  QString SetIP(const TDevInfo &newinfo, const QByteArray &oldip, const QByteArray &pwd,
                quint32 routedFrom = 0);
  bool isSetPending() const { return m_pending; }

Q_SIGNALS:
  // The status reply of a pending set command ("CTP/1.0 200 OK" or "CTP/1.0 401 Unauthorized").
  void WM_K9_SETIP_REPLY(const QString &text, bool accepted);

private:
  void onDatagram(const K9Codec::Message &m, const QHostAddress &sender);

  DeviceList &m_list;
  UdpChannel &m_udp;
  QHostAddress m_target;
  quint16 m_port;
  bool m_flag = false;
  bool m_pending = false;
  // Only the camera being set may answer it: at its old or at its new address.
  QHostAddress m_pendingOld, m_pendingNew;
};
