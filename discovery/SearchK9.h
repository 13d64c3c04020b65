#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "discovery/DeviceList.h"
#include "discovery/K9Codec.h"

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

  // The account for the next set command; only the password goes on the wire.
  QByteArray User() const { return m_user; }
  void setUser(const QByteArray &user) { m_user = user; }
  QByteArray Pwd() const { return m_pwd; }
  void setPwd(const QByteArray &pwd) { m_pwd = pwd; }

  // Broadcasts the search query once.
  void FindDev();

  // Broadcasts the set command for the camera now at oldip and marks it pending; the answer
  // arrives as WM_K9_SETIP_REPLY. Returns why nothing was sent, or an empty text.
  QString SetIP(const TDevInfo &newinfo, const QByteArray &oldip);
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
  QByteArray m_user, m_pwd;
  bool m_pending = false;
  // Only the camera being set may answer it: at its old or at its new address.
  QHostAddress m_pendingOld, m_pendingNew;
};
