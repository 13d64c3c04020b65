#pragma once

#include "core/AppConfig.h"
#include "core/PcAddress.h"
#include "hostnet/AdapterInventory.h"

#include <QString>

#include <memory>

class Simulator;
class SimWebServer;

// Simulated cameras of every family inside this process, on loopback only, and the settings
// that point a finder or wizard at them: anyone can try the windows with no camera, no root
// and no datagram leaving the machine. GUI tests and screenshots use it too.
class DemoNetwork
{
public:
  DemoNetwork();
  ~DemoNetwork();
  DemoNetwork(const DemoNetwork &) = delete;
  DemoNetwork &operator=(const DemoNetwork &) = delete;

  // Binds the cameras' ports; false with the reason.
  bool start(QString *error);
  // config with every discovery endpoint moved to the simulated cameras on 127.0.0.1.
  AppConfig redirect(AppConfig config) const;

  // The demo as a site the windows work in: this PC's one adapter is the demo adapter, on the
  // cameras' loopback subnet (GetAdapterList reports it alone until this object ends), and the
  // config it returns lets a set move a camera only within that subnet, so nothing a set does
  // can send anything off loopback. `--demo` opens it; tests of the demo as a user sees it too.
  AppConfig openSite(AppConfig config);
  // The demo adapter, as the adapter list and the set checks see it.
  static bool DemoAdapters(AdapterList &list);
  static PcAddress DemoAdapter();
  Simulator &simulator() { return *m_sim; }
  SimWebServer &web() { return *m_web; }

private:
  std::unique_ptr<Simulator> m_sim;
  std::unique_ptr<SimWebServer> m_web; // every camera's web pages
  quint16 m_k5ReplyPort = 0;
  quint16 m_onvifHelloPort = 0; // where the simulated standard cameras announce themselves
  quint16 m_w4ReplyPort = 0;
  bool m_siteOpen = false;
};
