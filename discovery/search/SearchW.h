#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "discovery/list/DeviceList.h"

#include <QHostAddress>
#include <QObject>

class UdpChannel;

// Finds W cameras, keeps their rows in the list and sends the (unacknowledged) set request.
// The socket is bound to the W port by the window; replies arrive on it.
class TSearchW : public QObject
{
  Q_OBJECT

public:
  TSearchW(DeviceList &list, UdpChannel &udp, const DiscoveryEndpoints &endpoints, QObject *parent = nullptr);

  // Layout flag: true for the wizard's layout.
  bool Tag() const { return m_tag; }
  void setTag(bool wizardLayout) { m_tag = wizardLayout; }

  // Broadcasts the search request once.
  void FindDev();

  // Broadcasts the set request built from Info (the new settings) with the given account.
  // OldInfo only says where it goes (a camera behind a router gets it at its address). Returns why nothing
  // was sent, or an empty text.
  QString SendSetCmd(const QByteArray &szUser, const QByteArray &szPwd, const TDevInfo &Info,
                     const TDevInfo &OldInfo);

private:
  DeviceList &m_list;
  UdpChannel &m_udp;
  QHostAddress m_target;
  quint16 m_port;
  bool m_tag = false;
};
