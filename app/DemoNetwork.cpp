#include "app/DemoNetwork.h"

#include "core/AnsiCodec.h"
#include "discovery/codecs/W4Codec.h"
#include "sim/FixedPorts.h"
#include "sim/SimConfig.h"
#include "sim/Simulator.h"
#include "sim/web/SimWebServer.h"

namespace {

// The demo's site: the PC on 127.0.0.1 in the cameras' /24, with the gateway and name server
// the cameras have (nothing answers there; they only make the settings complete).
const QString kPcAddress = QStringLiteral("127.0.0.1");
const QString kMask = QStringLiteral("255.255.255.0");
const QString kGateway = QStringLiteral("127.0.0.254");
const QString kDns = QStringLiteral("127.0.0.53");
const QString kAdapterName = QStringLiteral("Demo (loopback)");

CameraSetup camera(SimFamily family, const QString &id, const QString &name, const QString &ip)
{
  CameraSetup c = DefaultSetup(family);
  c.id = id;
  c.name = name;
  c.ip = ip;
  c.gateway = kGateway;
  c.dns1 = kDns;
  return c;
}

// Cameras of every family, with the kinds of names installers meet.
QList<CameraSetup> demoCameras(FixedPorts &ports)
{
  QList<CameraSetup> cams;
  CameraSetup k9 = camera(SimFamily::K9, QStringLiteral("02:53:49:4D:00:01"),
                          QStringLiteral("前门 Front door"), QString());
  k9.ddnsUser = QStringLiteral("M100");
  k9.ddnsServer = QStringLiteral("ddns.example.net");
  k9.serial = QStringLiteral("SIMK9000001"); // its replies carry one, as K8's do
  // A K5 camera names its MAC in every set, so it needs one to be set at all.
  CameraSetup k5 =
      camera(SimFamily::K5, QStringLiteral("SIMK5000000001"), QStringLiteral("Lobby"), QString());
  k5.mac = QStringLiteral("02:53:49:4B:35:01");
  cams << k9
       << camera(SimFamily::K9, QStringLiteral("02:53:49:4D:00:02"), QStringLiteral("<b>Yard</b>"), QString())
       << camera(SimFamily::W, QStringLiteral("SIMW000000001"), QStringLiteral("Warehouse"), QString()) << k5
       << camera(SimFamily::W4, QStringLiteral("02:53:49:34:00:01"), QStringLiteral("Porch"), QString())
       << camera(SimFamily::ONVIF, QStringLiteral("53494d4f-4e56-4946-8000-000000000001"),
                 QStringLiteral("大厅 Hall"), QString())
       << camera(SimFamily::ONVIF, QStringLiteral("53494d4f-4e56-4946-8000-000000000002"),
                 QStringLiteral("Garage"), QString())
       << camera(SimFamily::K8, QStringLiteral("025349380001"), QStringLiteral("Dock"), QString());
  // Each camera on an address of its own (all of 127/8 is loopback), its web pages on a free
  // port there.
  for (qsizetype i = 0; i < cams.size(); ++i) {
    cams[i].ip = QStringLiteral("127.0.0.%1").arg(11 + i);
    cams[i].httpPort = ports.tcp(QHostAddress(cams[i].ip));
  }
  cams.last().serial = QStringLiteral("53494D38000001");
  cams.last().version = QStringLiteral("S8.1");
  cams.last().webVersion = QStringLiteral("W1.0.0");
  return cams;
}

} // namespace

DemoNetwork::DemoNetwork() = default;
DemoNetwork::~DemoNetwork()
{
  if (m_siteOpen)
    SetProcessAdapterSource({});
  m_web.reset(); // before the cameras it serves
}

bool DemoNetwork::DemoAdapters(AdapterList &list)
{
  auto card = std::make_unique<AdapterRecord>();
  card->setName(kAdapterName.toLatin1());
  card->setIP(kPcAddress);
  card->setMask(kMask);
  card->setGateway(kGateway);
  card->setDns1(kDns);
  list.push_back(std::move(card));
  return true;
}

PcAddress DemoNetwork::DemoAdapter()
{
  return {kAdapterName, kPcAddress, kMask};
}

AppConfig DemoNetwork::openSite(AppConfig config)
{
  SetProcessAdapterSource(&DemoNetwork::DemoAdapters);
  m_siteOpen = true;
  config.setsConfinedTo = DemoAdapter();
  return config;
}

bool DemoNetwork::start(QString *error)
{
  FixedPorts ports;
  SimConfig config;
  config.cameras = demoCameras(ports);
  config.codePage = AnsiCodec::instance().codePage(); // the cameras speak the finder's code page
  for (SimFamily f :
       {SimFamily::K9, SimFamily::W, SimFamily::K5, SimFamily::W4, SimFamily::K8, SimFamily::ONVIF})
    config.ports.insert(f, 0);
  // Groups on loopback: nothing is joined, nothing leaves this machine.
  config.k5Group = QStringLiteral("127.0.0.1");
  config.onvifGroup = QStringLiteral("127.0.0.1");
  m_k5ReplyPort = ports.udp();
  m_w4ReplyPort = ports.udp();
  m_onvifHelloPort = ports.udp();
  config.onvifHelloPort = m_onvifHelloPort;
  config.k5ReplyPort = m_k5ReplyPort;
  config.w4ReplyPort = m_w4ReplyPort;
  m_sim = std::make_unique<Simulator>(config);
  if (!m_sim->start()) {
    if (error)
      *error = m_sim->errorString();
    return false;
  }
  m_web = std::make_unique<SimWebServer>();
  for (qsizetype i = 0; i < m_sim->cameraCount(); ++i) {
    if (!m_web->add(m_sim->camera(i))) {
      if (error)
        *error = m_web->errorString();
      return false;
    }
  }
  return true;
}

AppConfig DemoNetwork::redirect(AppConfig config) const
{
  DiscoveryEndpoints &e = config.endpoints;
  e.broadcastAddress = QStringLiteral("127.0.0.1");
  e.k5Group = QStringLiteral("127.0.0.1");
  e.onvifGroup = QStringLiteral("127.0.0.1");
  e.onvifPort = m_sim->port(SimFamily::ONVIF);
  e.onvifListenPort = m_onvifHelloPort;
  e.k9RemotePort = m_sim->port(SimFamily::K9);
  e.wRemotePort = m_sim->port(SimFamily::W);
  e.k5GroupPort = m_sim->port(SimFamily::K5);
  e.w4RemotePort = m_sim->port(SimFamily::W4);
  e.k8RemotePort = m_sim->port(SimFamily::K8);
  e.k5ListenPort = m_k5ReplyPort;
  e.w4ReceivePort = m_w4ReplyPort;
  e.k8LocalPort = e.k9LocalPort = e.wLocalPort = e.w4SendPort = e.k5SendPort = 0;
  // The simulated W4 cameras' key; a real network needs the maker's key in the settings.
  W4Codec::ScrambleKey key{};
  for (std::size_t i = 0; i < key.size(); ++i)
    key[i] = kDefaultW4Key[i];
  config.w4ScrambleKey = key;
  return config;
}
