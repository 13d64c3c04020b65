#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "discovery/DeviceList.h"

#include <QHostAddress>
#include <QObject>

class UdpChannel;

// Finds K8 cameras, keeps their rows in the list, asks a selected camera for its details and
// sends the (unacknowledged) modify request. The window binds the socket to the K8 port and
// keeps the list and the socket alive.
class TMYSearchK8 : public QObject
{
  Q_OBJECT

public:
  TMYSearchK8(DeviceList &list, UdpChannel &udp, const DiscoveryEndpoints &endpoints,
              QObject *parent = nullptr);

  // Layout flag: true for the wizard's layout.
  bool Tag() const { return m_tag; }
  void setTag(bool wizardLayout) { m_tag = wizardLayout; }

  // Broadcasts the search request once.
  void FindDev();

  // The three detail queries for the camera of dev, sent in this order after a row is
  // selected. Each blocks the calling thread a little (10 ms, 100 ms, 100 ms) so the camera
  // can answer; the answers are handled once the event loop runs again.
  void GetOtherParams(const TDevInfo &dev, quint16 cmd);
  void GetSoftVersion(const TDevInfo &dev, quint16 cmd);
  void GetWebUIVersion(const TDevInfo &dev, quint16 cmd);

  // Broadcasts the modify request: the old settings address the camera, the new replace them.
  // No answer comes; later search replies show the result.
  void ModifyDevParams(const TDevInfo &oldinfo, const TDevInfo &newinfo, quint16 cmd);

Q_SIGNALS:
  // A row's record received details from a partial reply; dev is the row's record, valid
  // during the (synchronous) call only.
  void WM_DEVINFO_K8(const TDevInfo *dev);

private:
  void onDatagram(const QByteArray &data);
  ListLayout layout() const { return m_tag ? ListLayout::Wizard : ListLayout::Finder; }

  DeviceList &m_list;
  UdpChannel &m_udp;
  QHostAddress m_target;
  quint16 m_port;
  bool m_tag = false;
};
