#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "discovery/list/DeviceList.h"

#include <QHostAddress>
#include <QObject>

class UdpChannel;

// Finds K5 cameras by multicast and sends their set commands. Requests leave through the send
// socket; answers arrive on the multicast listener (joined to the group), and count only when
// they repeat this instance's client ID.
class TNewSearchK5 : public QObject
{
  Q_OBJECT

public:
  TNewSearchK5(DeviceList &list, UdpChannel &listener, UdpChannel &sender,
               const DiscoveryEndpoints &endpoints, QObject *parent = nullptr);

  bool Tag() const { return m_tag; }
  void setTag(bool wizardLayout) { m_tag = wizardLayout; }

  // Must be set before the first search; a new one makes answers to earlier searches invalid.
  QByteArray ClientID() const { return m_clientId; }
  void setClientID(const QByteArray &id) { m_clientId = id; }

  void FindDev();

  // Sends, back to back, the commands for what changed between the records, with the camera's
  // account (code-page bytes; given per call, never kept). No command is
  // acknowledged, so the result is always false (the row is refreshed by later answers);
  // error receives why nothing was sent, if so, and sent the number of commands that left
  // (0 with no error: nothing had changed).
  bool SetK5Params(const TDevInfo &newdevinfo, const TDevInfo &olddevinfo, const QByteArray &user,
                   const QByteArray &pwd, QString *error = nullptr, int *sent = nullptr);

private:
  DeviceList &m_list;
  UdpChannel &m_sender;
  QHostAddress m_group;
  quint16 m_port;
  bool m_tag = false;
  QByteArray m_clientId;
};
