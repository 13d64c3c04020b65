#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "discovery/list/DeviceList.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTimer>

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

  // The three detail queries, each sent at once. A selected row asks for all three through
  // QueryDetails, which keeps the cameras' spacing between them.
  void GetOtherParams(const TDevInfo &dev, quint16 cmd);
  void GetSoftVersion(const TDevInfo &dev, quint16 cmd);
  void GetWebUIVersion(const TDevInfo &dev, quint16 cmd);

  // Asks the cameras for their details: the other parameters, 10 ms later the software
  // versions, 100 ms later the web versions, and 100 ms after that detailsQueried() is
  // emitted. Timers, not sleeps: the caller's event loop keeps running, and the answers arrive
  // as WM_DEVINFO_K8 meanwhile. A new call replaces a sequence still under way.
  void QueryDetails(const QList<TDevInfo> &devs);
  bool isQueryingDetails() const { return m_detailTimer.isActive(); }

  // Broadcasts the modify request: the old settings address the camera, the new replace them.
  // No answer comes; later search replies show the result. Returns why nothing was sent, or an
  // empty text.
  QString ModifyDevParams(const TDevInfo &oldinfo, const TDevInfo &newinfo, quint16 cmd);

Q_SIGNALS:
  // A row's record received details from a partial reply; dev is the row's record, valid
  // during the (synchronous) call only.
  void WM_DEVINFO_K8(const TDevInfo *dev);
  // The last query of QueryDetails had its time to be answered.
  void detailsQueried();

private:
  void onDatagram(const QByteArray &data);
  ListLayout layout() const { return m_tag ? ListLayout::Wizard : ListLayout::Finder; }

  DeviceList &m_list;
  UdpChannel &m_udp;
  QHostAddress m_target;
  quint16 m_port;
  bool m_tag = false;

  void nextDetailStep();
  QList<TDevInfo> m_detailTargets;
  int m_detailStep = 0;
  QTimer m_detailTimer;
};
